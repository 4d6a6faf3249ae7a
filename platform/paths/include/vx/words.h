// Cutting a command line into words the way a Windows program's start-up
// code cuts its own: blanks, tabs and line ends separate words, double
// quotes group blanks into a word and are dropped, and backslashes are
// plain characters except right before a double quote, where each pair
// stands for one backslash and an odd one left over makes the quote a
// plain character. Nothing else is interpreted ("$F" stays "$F"). Used
// wherever such a text becomes a program's argument list, so that no shell
// ever reads it and every program cuts a line alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::words {

inline std::vector<std::string> SplitCommandLine(std::string_view line) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::vector<std::string> words;
  size_t i = 0;
  for (;;) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string word;
    bool quoted = false;
    while (i < line.size() && (quoted || !blank(line[i]))) {
      if (line[i] == '\\') {
        size_t slashes = 0;
        while (i < line.size() && line[i] == '\\') ++slashes, ++i;
        if (i < line.size() && line[i] == '"') {
          word.append(slashes / 2, '\\');
          if (slashes % 2 == 1) {
            word += '"';
            ++i;
          }
        } else {
          word.append(slashes, '\\');
        }
      } else if (line[i] == '"') {
        quoted = !quoted;
        ++i;
      } else {
        word += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace vx::words
