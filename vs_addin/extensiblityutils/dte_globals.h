// Reading and writing a project's Globals: named text values that Visual
// Studio keeps per project, persisted into the project file or kept only
// while it is open. Shared by the add-in and the build driver. No caching
// and no state: every call goes straight to Visual Studio. None of these
// saves the project; SaveProject does, after a batch of writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vx/vs/automation.h"

namespace vx::dte {

// Reads a Global after asking whether it exists, so a missing Global is
// never read. `result` is emptied first. True when the value was read. A
// null `globals` answers false.
bool GetGlobalValue(vs::Globals* globals, std::wstring_view globalName, vs::Variant& result);

// The Global's text; `result` is left as it was when the Global cannot be
// read. A value that is not text (left by some other tool) counts as
// absent: every reader of this system expects text.
bool GetGlobalString(vs::Globals* globals, std::wstring_view globalName, std::wstring& result);

// Writes the value, creating the Global, and then, only if that worked,
// whether it persists. True when both writes succeeded.
bool SetGlobalValue(vs::Globals* globals, std::wstring_view globalName, std::wstring_view value,
                    bool persist);
// The multibyte form: converts `value`, then `globalName`, to wide text.
bool SetGlobalValue(vs::Globals* globals, std::string_view globalName, std::string_view value,
                    bool persist);

// Saves the project after its Globals were written: under its full name,
// else through the C++ project engine, else by marking it unsaved so that
// Visual Studio saves it later. Answers which of the three happened.
enum class SaveRoute { kFullName, kProjectEngine, kMarkedUnsaved, kFailed };
SaveRoute SaveProject(vs::Project* project);

// The pieces of a settings option line, each without the "-" that opened
// it: a "-" opens an option at the start of the line or after a blank or
// tab, so a value holding a hyphen (C:\my-game\x.h) or a blank
// (C:\My Games\out.elf) stays in its option. Runs of openers and empty
// pieces are skipped; text before the first opener is a piece too.
template <class Char>
std::vector<std::basic_string<Char>> SplitOptionLine(std::basic_string_view<Char> text) {
  std::vector<std::basic_string<Char>> pieces;
  std::basic_string<Char> piece;
  bool opened = false;  // the character before opened an option
  for (size_t i = 0; i < text.size(); ++i) {
    bool opens = text[i] == Char('-') &&
                 (i == 0 || opened || text[i - 1] == Char(' ') || text[i - 1] == Char('\t'));
    if (opens) {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece += text[i];
    }
    opened = opens;
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace vx::dte
