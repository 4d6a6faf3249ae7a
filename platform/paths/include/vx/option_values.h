// Reading a program's command line: the values of its options and the
// words that name its files. Every program takes them through these few
// routines, so that a mistake is refused the same way everywhere, as bad
// usage naming the option or the word.
//
// An empty value cannot be meant for an option that names a file, a
// folder or a symbol: a shell hands a program an empty word for an unset
// variable ("-o $OUT"), and taken as "not given" it would write the
// default output or leave the option out without a word. An empty word
// where a file is named ("vxasm ''") names itself in the refusal, and an
// option given last, with no word after it, is refused rather than read as
// the file that should have followed it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::options {

// The refusal of an empty value given to `option`, which names a `what`
// ("file", "folder", ...): "-o '': an empty name names no file".
inline std::string EmptyValueRefusal(std::string_view option, std::string_view what) {
  return std::string(option) + " '': an empty name names no " + std::string(what);
}

// The refusal of an empty word given where a `what` is named:
// "'': an empty name names no file".
inline std::string EmptyWordRefusal(std::string_view what) {
  return "'': an empty name names no " + std::string(what);
}

// The refusal of an option given without its value.
inline std::string MissingValueRefusal(std::string_view option) {
  return std::string(option) + " needs a value";
}

// The value of the option argv[*i], the word after it, moving *i past it.
// When the option names a `what` (not empty: "file", "folder", "symbol"),
// an empty value is refused too. Nothing, with `refusal` saying why, when
// the value is missing or refused.
inline std::optional<std::string> TakeValue(int argc, char** argv, int* i, std::string_view what,
                                            std::string* refusal) {
  const std::string_view option = argv[*i];
  if (*i + 1 >= argc) {
    *refusal = MissingValueRefusal(option);
    return std::nullopt;
  }
  std::string value = argv[*i + 1];
  if (value.empty() && !what.empty()) {
    *refusal = EmptyValueRefusal(option, what);
    return std::nullopt;
  }
  ++*i;
  return value;
}

}  // namespace vx::options
