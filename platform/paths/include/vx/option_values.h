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
#include <ostream>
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

// The command line of a program whose options take values, read word by
// word, with the answers of the one contract every command line keeps:
// Next gives the next word; Value takes the value of the option it gave
// from the word after it, as TakeValue does, and refuses one that is
// missing or refused; Help prints the usage on `out` and answers 0; Usage
// prints it on `err` and Refuse "PROGRAM: WHY" there, and both answer 2,
// bad usage.
class CommandLine {
 public:
  CommandLine(int argc, char** argv, std::string_view program, std::string_view usage, std::ostream& out,
              std::ostream& err)
      : argc_(argc), argv_(argv), program_(program), usage_(usage), out_(out), err_(err) {}

  // The next word in `word`; false after the last.
  bool Next(std::string& word) {
    if (++at_ >= argc_) return false;
    word = argv_[at_];
    return true;
  }
  // The value of the option Next gave, in `into`: 0, or Refuse's answer.
  int Value(std::string_view what, std::string* into) {
    std::string refusal;
    std::optional<std::string> value = TakeValue(argc_, argv_, &at_, what, &refusal);
    if (!value) return Refuse(refusal);
    *into = std::move(*value);
    return 0;
  }
  int Help() const {
    out_ << usage_;
    return 0;
  }
  int Usage() const {
    err_ << usage_;
    return 2;
  }
  int Refuse(std::string_view why) const {
    err_ << program_ << ": " << why << "\n";
    return 2;
  }

 private:
  int argc_;
  char** argv_;
  int at_ = 0;
  std::string_view program_, usage_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace vx::options
