#include "vx/vs/nmake.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>

#include "vx/vs/text.h"
#include "vx/words.h"

extern char** environ;

namespace vx::vs {
namespace {

std::wstring Expand(const std::wstring& word, const NMakeMacros& m) {
  std::wstring out;
  size_t at = 0;
  while (at < word.size()) {
    size_t open = word.find(L"$(", at);
    size_t close = open == std::wstring::npos ? std::wstring::npos : word.find(L')', open);
    if (close == std::wstring::npos) {
      out += word.substr(at);
      break;
    }
    out += word.substr(at, open - at);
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
  for (const std::string& word : words::SplitQuoted(Narrow(line))) args.push_back(Narrow(Expand(Widen(word), macros)));
  return args;
}

int RunNMake(const InstanceFolder& folder, const std::filesystem::path& instance,
             const std::wstring& projectFullName, const std::wstring& configuration, const std::wstring& action) {
  std::vector<std::string> args;
  try {
    SolutionData s = folder.Read(instance);
    const ProjectData* p = s.Find(projectFullName);
    if (p == nullptr) return -1;
    auto line = p->nmake.find(action);
    if (line == p->nmake.end()) return -1;
    args = ExpandNMakeLine(line->second, {s.fullName, p->fullName, configuration});
  } catch (const InstanceError&) {
    return -1;
  }
  if (args.empty()) return -1;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
