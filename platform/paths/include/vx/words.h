// Cutting a command or option text into words the way the system's own
// command lines are written: blanks and tabs separate words, double quotes
// group blanks into a word and are dropped. Used where such a text becomes
// a program's argument list, so no shell ever reads it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::words {

inline std::vector<std::string> SplitQuoted(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace vx::words
