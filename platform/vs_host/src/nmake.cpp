/*
 * Runs the NMake command line that a solution instance stores for one action of a project, and
 * reports how it ended. RunNMake reads the instance, picks the line, has ExpandNMakeLine turn it
 * into arguments and FindNMakeProgram resolve the first of them, announces the build to the
 * folder, and only then starts the tool. Failures met on the way become -1 with a text in `why`.
 * NMakeBuilder wraps the same path as a callback that answers only whether the build succeeded.
 */
#include "vx/vs/nmake.h"


#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "vx/paths.h"
#include "vx/tool_step.h"
#include "vx/vs/text.h"
#include "vx/words.h"

namespace vx::vs {
namespace {

// Works in one pass from left to right, so a "$(" inside a substituted value is not expanded
// again. An unknown name is copied as written, which lets FindNMakeProgram name it in its message.
std::wstring Expand(const std::wstring& word, const NMakeMacros& m) {
  std::wstring out;
  size_t at = 0;
  while (at < word.size()) {
    size_t open = word.find(L"$(", at);
    size_t close = open == std::wstring::npos ? std::wstring::npos : word.find(L')', open);
    // With no "$(" left, or one that is never closed, the rest of the word is literal text.
    if (close == std::wstring::npos) {
      out += word.substr(at);
      break;
    }
    out += word.substr(at, open - at);
    // In "a$(X)b" open is 1 and close is 4, so the name is the one character at 3 and the scan
    // goes on at 5.
    std::wstring name = word.substr(open + 2, close - open - 2);
    if (name == L"SolutionPath") out += m.solutionPath;
    else if (name == L"ProjectPath") out += m.projectPath;
    else if (name == L"ConfigurationName") out += m.configuration;
    else if (name == L"PlatformName") out += m.platform;
    else if (const char* env = std::getenv(Narrow(name).c_str()); name == L"VX_NET_INTEGRATION" && env != nullptr)
      out += Widen(env);
    else out += word.substr(open, close - open + 1);
    at = close + 1;
  }
  return out;
}

}  // namespace

std::vector<std::string> ExpandNMakeLine(const std::wstring& line, const NMakeMacros& macros) {
  std::vector<std::string> args;
  // The line is split before the macros are expanded, so a project path with spaces in it stays
  // one argument.
  for (const std::string& word : words::SplitCommandLine(Narrow(line))) args.push_back(Narrow(Expand(Widen(word), macros)));
  return args;
}

namespace {

bool IsFile(const std::string& path) {
  // The error_code form makes a path that cannot be examined count as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The word itself, else without a trailing ".exe" in any letter case.
std::string WithOrWithoutExe(const std::string& path) {
  if (IsFile(path)) return path;
  if (path.size() > 4) {
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == ".exe" && IsFile(path.substr(0, path.size() - 4))) return path.substr(0, path.size() - 4);
  }
  return {};
}

// Names the macros of `word` that were left unexpanded.
std::string UnexpandedMacros(const std::string& word) {
  std::string names;
  // The search resumes just past each "$(", so "$(A)x$(B)" gives "$(A), $(B)".
  for (size_t open = word.find("$("); open != std::string::npos; open = word.find("$(", open + 2)) {
    size_t close = word.find(')', open);
    if (close == std::string::npos) break;
    if (!names.empty()) names += ", ";
    names += word.substr(open, close - open + 1);
  }
  return names;
}

std::string Join(const std::vector<std::wstring>& names) {
  std::string text;
  for (const std::wstring& n : names) text += (text.empty() ? "" : ", ") + Narrow(n);
  return text.empty() ? "none" : text;
}

}  // namespace

// Returns the path found, or an empty string with `why` filled in; `why` is left alone on success.
// A name with a slash is tried as it stands, any other in the PATH folders in order, the first hit
// winning.
std::string FindNMakeProgram(const std::string& word, std::string& why) {
  std::string program = paths::Native(word);
  if (program.empty()) {
    why = "the line names no program";
    return {};
  }
  std::string found;
  if (program.find('/') != std::string::npos) {
    found = WithOrWithoutExe(program);
  } else if (const char* path = std::getenv("PATH")) {
    std::string folders = path;
    // The bound is <= so that an empty last entry counts too: for "/a:" the second round starts at
    // 3, the size, and yields an empty folder, tried as ".".
    for (size_t start = 0; found.empty() && start <= folders.size();) {
      size_t end = folders.find(':', start);
      if (end == std::string::npos) end = folders.size();
      std::string folder = folders.substr(start, end - start);
      found = WithOrWithoutExe(paths::Join(folder.empty() ? "." : folder, program));
      start = end + 1;
    }
  }
  if (!found.empty()) return found;
  why = "cannot find the program \"" + word + "\"";
  if (std::string macros = UnexpandedMacros(word); !macros.empty())
    why += ": " + macros + " was not expanded (not a macro of the build, nor set in the environment)";
  else if (program.find('/') == std::string::npos)
    why += " on PATH";
  return {};
}

// Returns the tool's own exit value once it has exited, even a nonzero one, and then leaves `why`
// untouched. `why` may be null.
int RunNMake(const InstanceFolder& folder, const std::filesystem::path& instance,
             const std::wstring& projectFullName, const std::wstring& configuration, const std::wstring& action,
             std::string* why) {
  std::string reason;
  auto fail = [&](const std::string& text) {
    if (why != nullptr) *why = instance.string() + ": " + text;
    return -1;
  };
  // Declared outside the try block because the solution data and `p`, which points into it, are
  // gone by the time the tool runs.
  std::vector<std::string> args;
  try {
    SolutionData s = folder.Read(instance);
    const ProjectData* p = s.Find(projectFullName);
    if (p == nullptr) {
      std::vector<std::wstring> names;
      for (const ProjectData& other : s.projects) names.push_back(other.fullName);
      return fail("the solution holds no project \"" + Narrow(projectFullName) + "\" (it holds: " + Join(names) +
                  ")");
    }
    auto line = p->nmake.find(action);
    if (line == p->nmake.end()) {
      std::vector<std::wstring> actions;
      for (const auto& [name, text] : p->nmake) actions.push_back(name);
      return fail("the project has no NMake " + Narrow(action) + " line (it has: " + Join(actions) + ")");
    }
    args = ExpandNMakeLine(line->second, {s.fullName, p->fullName, configuration});
    if (args.empty()) return fail("the project's NMake " + Narrow(action) + " line is empty");
    args[0] = FindNMakeProgram(args[0], reason);
    if (args[0].empty()) return fail(reason);
    // This comes after the checks above, so a line that cannot be run leaves the earlier build's
    // pane and tasks in place, and before the tool starts, so its output is not emptied away.
    folder.StartBuild(instance);
  } catch (const std::exception& e) {
    if (why != nullptr) *why = e.what();  // names the instance file already
    return -1;
  }
  // The line learns that this build has emptied the pane already.
  const vx::tool_step::ToolEnd end = vx::tool_step::RunTool(
      {.argv = args,
       .environment = {std::string(kBuildingInstanceVariable) + "=" + std::filesystem::absolute(instance).string()}});
  if (end.kind == vx::tool_step::ToolEnd::kExited) return end.value;
  if (end.kind == vx::tool_step::ToolEnd::kNotStarted) return fail("cannot start " + args[0] + ": " + end.reason);
  return fail(vx::tool_step::DescribeFailure(args[0], end));
}

// The callback holds its own copies of the folder and path, and reads the instance anew on each
// call. It turns the unique name into the full name RunNMake looks up; an unknown project or an
// unreadable instance gives false.
MemoryDte::Builder NMakeBuilder(InstanceFolder folder, std::filesystem::path instance) {
  return [folder, instance](const std::wstring& configuration, const std::wstring& uniqueName) {
    std::wstring fullName;
    try {
      for (const ProjectData& p : folder.Read(instance).projects)
        if (p.uniqueName == uniqueName) fullName = p.fullName;
    } catch (const InstanceError&) {
      return false;
    }
    return !fullName.empty() && RunNMake(folder, instance, fullName, configuration, L"build") == 0;
  };
}

}  // namespace vx::vs
