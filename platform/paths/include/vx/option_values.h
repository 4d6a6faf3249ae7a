// Option values that cannot be meant: an empty value given to an option
// that names a file, a folder or a symbol. A shell hands a program an empty
// word for an unset variable ("-o $OUT"); taken as "not given", it would
// write the default output or leave the option out without a word. Every
// program refuses it the same way, as bad usage, naming the option.
#pragma once

#include <string>
#include <string_view>

namespace vx::options {

// The refusal of an empty value given to `option`, which names a `what`
// ("file", "folder", ...): "-o '': an empty name names no file".
inline std::string EmptyValueRefusal(std::string_view option, std::string_view what) {
  return std::string(option) + " '': an empty name names no " + std::string(what);
}

}  // namespace vx::options
