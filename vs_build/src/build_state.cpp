/*
 * Collects a build's settings as token lists and single paths, then writes them out as the option
 * text the tools are given. The Add methods of the lists strip enclosing quotes as items come in,
 * and the Append methods put quotes back around paths as they write. Compiler and linker options
 * are also searched for settings held in fields of their own, such as the output file. The Append
 * methods add to the end of the caller's string, so the order of calls is the order of the
 * options. They escape nothing, which is why UnquotablePath can be asked beforehand.
 */
#include "build_state.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "output.h"
#include "source_trees.h"
#include "vx/paths.h"
#include "vx/tool_step.h"

namespace vx::vsb {
namespace {

// Recursion is stored as an extra item ahead of the folder, so Count() is not the number of
// folders and the two items must stay adjacent and in this order.
void AddInclude(TokenList& list, std::string_view path, bool recursive) {
  if (recursive) list.Add(kRecursiveItem, false);
  list.Add(path, true);
}

void Quoted(std::string& out, std::string_view text) {
  out += '"';
  out += text;
  out += '"';
}

// Items go out unquoted, so one item holding several words stays several options.
void AppendEach(std::string& out, const TokenList& list) {
  out.reserve(out.size() + 260 * static_cast<size_t>(list.Count()));
  for (int32_t i = 0; i < list.Count(); ++i) {
    out += list.Item(i);
    out += ' ';
  }
}

// With the items Recursive, C:\a, C:\b, mode 0 gives -ir "C:\a" -i "C:\b", while mode 1 writes -I
// for both and the marker has no effect.
void AppendIncludes(std::string& out, const TokenList& list, int mode) {
  out.reserve(out.size() + 260 * static_cast<size_t>(list.Count()));
  bool recursive = false;
  for (int32_t i = 0; i < list.Count(); ++i) {
    if (list.Item(i) == kRecursiveItem) {
      recursive = true;
      continue;
    }
    out += mode == 0 ? (recursive ? "-ir " : "-i ") : "-I ";
    Quoted(out, list.Item(i));
    out += ' ';
    // A marker applies to the next folder alone.
    recursive = false;
  }
}

// The value after a switch: the rest of its option, blanks inside kept
// (a path such as C:\My Games\out.elf), the blanks around it dropped and
// one pair of enclosing double quotes removed.
std::string ValueAfter(std::string_view text, size_t switchEnd) {
  size_t start = text.find_first_not_of(" \t", switchEnd);
  // Nothing but blanks after the switch gives an empty value, which both callers take as "keep the
  // present setting".
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  std::string value(text.substr(start, end + 1 - start));
  // The size test keeps a lone quote, which is both front and back, from making size() - 2 wrap
  // around.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return value;
}

// The path made full against the current folder, "." and ".." resolved.
std::string FullPath(const std::string& path) {
  // Only relative paths are rewritten; the others return exactly as given, with any ".." still in
  // them.
  if (paths::DriveLength(path) != 0 || (!path.empty() && paths::IsSeparator(path[0]))) return path;
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(paths::Native(path), ec);
  if (ec) return path;
  return full.lexically_normal().string();
}

}  // namespace

void TokenList::Add(std::string_view text, bool isPath) {
  std::string item(text);
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
  // Runs after the quotes are gone, so that "C:\inc\" in quotes ends as C:\inc; with the quotes
  // still on, the last character would be the quote and the separator would stay.
  if (isPath && !item.empty() && (item.back() == '\\' || item.back() == '/')) item.pop_back();
  items_.push_back(std::move(item));
}

void BuildState::AddSystemInclude(std::string_view path, bool recursive) {
  AddInclude(systemIncludes, path, recursive);
}
void BuildState::AddUserInclude(std::string_view path, bool recursive) { AddInclude(userIncludes, path, recursive); }

// Expects one option per call, because everything after "-o " is taken as the file name. Such text
// never reaches ldFlags.
void BuildState::AddLinkerOption(std::string_view text) {
  if (size_t at = text.find("-o "); at != std::string_view::npos) {
    // A "-o " without a file after it names no output; the default stays.
    std::string word = ValueAfter(text, at + 2);
    if (!word.empty()) {
      // Expansion comes first because FullPath decides by how the path begins.
      trees_->Expand(word);
      outputFile = FullPath(word);
    }
    return;
  }
  // These two options set the project type and are still passed on to the linker; if one text
  // holds both, the application wins.
  if (text.find("-library") != std::string_view::npos) projectType = kLibraryProject;
  if (text.find("-application") != std::string_view::npos) projectType = kApplicationProject;
  ldFlags.Add(text, false);
}

void BuildState::AddCompilerOption(std::string_view text) {
  if (text.find("-lcf") != std::string_view::npos) return;
  if (size_t at = text.find("-prefix"); at != std::string_view::npos) {
    // 7 is the length of "-prefix". Unlike the output file, the prefix file is not made a full
    // path.
    std::string word = ValueAfter(text, at + 7);
    if (!word.empty()) {
      trees_->Expand(word);
      prefixFile = word;
    }
    return;
  }
  ccFlags.Add(text, false);
}

// Names must match in case, and an unknown one leaves the target as it was.
void BuildState::SetTarget(std::string_view name) {
  if (name == "PS2") target = kTargetPs2;
  else if (name == "GCN" || name == "GameCube") target = kTargetGcn;
  else if (name == "Xbox") target = kTargetXbox;
  else if (name == "PC" || name == "Win32") target = kTargetPc;
}

void BuildState::SetApplication(int index, std::string_view path) {
  if (index < 0 || index >= kAppCount) return;
  appPaths[static_cast<size_t>(index)] = std::string(path);
  // A string_view need not end in a null character, which %s requires, hence the copy.
  std::string copy(path);
  output_->VerbosePrintf("Set Application %d <%s> to '%s'\n", index, kApplicationNames[static_cast<size_t>(index)],
                copy.c_str());
}

void BuildState::SetApplicationByName(std::string_view name, std::string_view path) {
  for (int i = 0; i < kAppCount; ++i)
    if (name == kApplicationNames[static_cast<size_t>(i)]) {
      SetApplication(i, path);
      return;
    }
}

// The pointer refers to the stored string, so it holds only until that application is set again or
// the state is gone.
const char* BuildState::GetApplication(int index) const {
  if (index < 0 || index >= kAppCount || !appPaths[static_cast<size_t>(index)]) return nullptr;
  return appPaths[static_cast<size_t>(index)]->c_str();
}

std::string BuildState::ApplicationProblem(int index) const {
  const char* path = GetApplication(index);
  // An application set to an empty path is not null, so both cases are tested.
  if (path == nullptr || *path == '\0') return "no path is set for it";
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(paths::Native(path), ec);
  if (ec) return ec.message();
  // Tested before the regular-file check so that a folder gets the system's own message, not the
  // general one.
  if (std::filesystem::is_directory(status)) return std::strerror(EISDIR);
  if (!std::filesystem::is_regular_file(status)) return "it is not a file";
  return {};
}

void BuildState::AddFileMapping(std::string_view kindName, std::string_view extension) {
  for (int i = 0; i < kKindCount; ++i)
    if (kindName == kFileKindNames[static_cast<size_t>(i)]) {
      // A set keeps a repeated mapping from being stored twice; extensions are compared exactly,
      // case included.
      extensionSets[static_cast<size_t>(i)].insert(std::string(extension));
      std::string copy(extension);
      output_->VerbosePrintf("Add file mapping '%s' to %d <%s> to \n", copy.c_str(), i,
                    kFileKindNames[static_cast<size_t>(i)]);
      return;
    }
}

bool BuildState::IsMapped(int kind, std::string_view extension) const {
  if (kind < 0 || kind >= kKindCount) return false;
  const auto& set = extensionSets[static_cast<size_t>(kind)];
  return set.find(std::string(extension)) != set.end();
}

// Defines and flags are not looked at, since they are written without quotes. The result points
// into this state and can dangle once the lists change.
const std::string* BuildState::UnquotablePath() const {
  auto holds = [](const std::string& path) { return !tool_step::Quotable(path); };
  for (const std::string* one : {&pchFile, &outputFile, &outputFolder, &prefixFile, &lcfFile})
    if (holds(*one)) return one;
  for (const TokenList* list :
       {&systemIncludes, &userIncludes, &libraryPaths, &cppSources, &asmSources, &vuSources, &objects, &libraries})
    for (int32_t i = 0; i < list->Count(); ++i)
      if (holds(list->Item(i))) return &list->Item(i);
  return nullptr;
}

void BuildState::AppendDefineOptions(std::string& out) const {
  out.reserve(out.size() + 260 * static_cast<size_t>(defines.Count()));
  for (int32_t i = 0; i < defines.Count(); ++i) {
    out += "-d ";
    out += defines.Item(i);
    out += ' ';
  }
}
void BuildState::AppendUserIncludeOptions(std::string& out, int mode) const { AppendIncludes(out, userIncludes, mode); }
void BuildState::AppendSystemIncludeOptions(std::string& out, int mode) const {
  AppendIncludes(out, systemIncludes, mode);
}
void BuildState::AppendCompilerFlagOptions(std::string& out) const { AppendEach(out, ccFlags); }
void BuildState::AppendAsmFlagOptions(std::string& out) const { AppendEach(out, asmFlags); }
void BuildState::AppendVuFlagOptions(std::string& out) const { AppendEach(out, vuFlags); }
void BuildState::AppendLinkerFlagOptions(std::string& out) const { AppendEach(out, ldFlags); }

void BuildState::AppendObjectOptions(std::string& out) const {
  out.reserve(out.size() + 260 * static_cast<size_t>(objects.Count()));
  for (int32_t i = 0; i < objects.Count(); ++i) {
    Quoted(out, objects.Item(i));
    out += ' ';
  }
}

void BuildState::AppendLibraryOptions(std::string& out) const {
  out.reserve(out.size() + 260 * static_cast<size_t>(libraries.Count()));
  for (int32_t i = 0; i < libraries.Count(); ++i) {
    const std::string& library = libraries.Item(i);
    // A bare name is written as -l "name", while a library with a folder part is given by its
    // quoted path alone.
    if (paths::FolderPart(library).empty()) out += "-l ";
    Quoted(out, library);
    out += ' ';
  }
}

void BuildState::AppendLibraryPathOptions(std::string& out) const {
  for (int32_t i = 0; i < libraryPaths.Count(); ++i) {
    // Search folders share the "-l " switch with bare library names.
    out += "-l ";
    Quoted(out, libraryPaths.Item(i));
    out += ' ';
  }
}

// Writes no blank at the end, unlike the list options, so a caller adding more must separate it.
void BuildState::AppendPrefixOption(std::string& out) const {
  if (prefixFile.empty()) return;
  out += "-prefix ";
  Quoted(out, prefixFile);
}

void BuildState::AppendOutputFolderOption(std::string& out) const {
  if (outputFolder.empty()) return;
  out += "-o ";
  Quoted(out, outputFolder);
  out += ' ';
}

void BuildState::AppendLcfOption(std::string& out) const {
  if (lcfFile.empty()) return;
  // Only this target takes a switch before the file; for the others the quoted path stands alone.
  // No blank follows here either.
  if (target == kTargetGcn) out += "-lcf ";
  Quoted(out, lcfFile);
}

}  // namespace vx::vsb
