// Makes and reads a running Visual Studio of the instance folder from a
// shell, for trying the build driver by hand:
//
//   vsinstance new FOLDER SOLUTION PROJECT [CONFIGURATION...]
//        registers an instance whose solution holds PROJECT (configurations
//        Debug and Release unless given) and prints the instance file
//   vsinstance file INSTANCE PROJECT PATH        adds a file to the project
//   vsinstance global INSTANCE PROJECT NAME VALUE sets a Global (persistent)
//   vsinstance global-get INSTANCE PROJECT NAME   prints a Global's value
//   vsinstance nmake INSTANCE PROJECT ACTION LINE sets an NMake command line
//   vsinstance pane INSTANCE NAME                 prints an Output pane's text
//   vsinstance tasks INSTANCE                     prints the Task List, one item a line
//   vsinstance build INSTANCE PROJECT CONFIGURATION ACTION
//        runs the project's NMake line for ACTION (build, rebuild or clean)
//        as Visual Studio does, emptying the Build pane and the Task List first
//
// A command that cannot do what it is asked says why on standard error and
// ends with status 1; a command line it does not know, or an action Visual
// Studio does not have, ends with status 2.
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

#include "vx/vs/instance_folder.h"
#include "vx/vs/nmake.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/vs/text.h"

namespace {

using namespace vx::vs;

constexpr const char* kUsage =
    "usage: vsinstance new FOLDER SOLUTION PROJECT [CONFIGURATION...]\n"
    "       vsinstance file|global|global-get|nmake INSTANCE PROJECT ...\n"
    "       vsinstance pane INSTANCE NAME | tasks INSTANCE\n"
    "       vsinstance build INSTANCE PROJECT CONFIGURATION ACTION\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

// The commands, with the words each takes after its name.
struct Command {
  std::string_view name;
  int least, most;  // words after the command's name
  std::string_view words;
};
constexpr Command kCommands[] = {
    {"new", 3, 1000, "FOLDER SOLUTION PROJECT [CONFIGURATION...]"},
    {"file", 3, 3, "INSTANCE PROJECT PATH"},
    {"global", 4, 4, "INSTANCE PROJECT NAME VALUE"},
    {"global-get", 3, 3, "INSTANCE PROJECT NAME"},
    {"nmake", 4, 4, "INSTANCE PROJECT ACTION LINE"},
    {"pane", 2, 2, "INSTANCE NAME"},
    {"tasks", 1, 1, "INSTANCE"},
    {"build", 4, 4, "INSTANCE PROJECT CONFIGURATION ACTION"},
};

// The words after a command's name (counted from 1) that name something.
struct NamingWord {
  std::string_view command;
  int word;
  std::string_view what;
};
constexpr NamingWord kNamingWords[] = {
    {"new", 2, "solution"},      {"new", 3, "project file"}, {"file", 3, "file"},
    {"global", 3, "Global"},     {"global-get", 3, "Global"}, {"nmake", 3, "action"},
    {"build", 3, "configuration"},
};

// Why the command line cannot be run as it stands, naming the command, or
// empty when its command is known and has its words.
std::string CommandLineProblem(int argc, char** argv) {
  const std::string_view name = argv[1];
  for (const Command& c : kCommands) {
    if (c.name != name) continue;
    const int words = argc - 2;
    // The first word names the folder or the instance file every command
    // works in.
    if (words >= 1 && *argv[2] == '\0')
      return vx::options::EmptyWordRefusal(name == "new" ? "folder" : "instance");
    // A word that names something cannot be empty (a shell's unset
    // variable): taken as it stands it would make a solution, a project or
    // a Global without a name.
    for (const NamingWord& w : kNamingWords)
      if (w.command == name && words >= w.word && *argv[1 + w.word] == '\0')
        return vx::options::EmptyWordRefusal(w.what);
    if (name == "new")
      for (int i = 5; i < argc; ++i)
        if (*argv[i] == '\0') return vx::options::EmptyWordRefusal("configuration");
    if (words >= c.least && words <= c.most) return {};
    return std::string(name) + " takes " + std::string(c.words) + " (" + std::to_string(words) +
           (words == 1 ? " word" : " words") + " given)";
  }
  std::string known;
  for (const Command& c : kCommands) known += (known.empty() ? "" : ", ") + std::string(c.name);
  return "unknown command \"" + std::string(name) + "\" (" + known + ")";
}

// The actions of a makefile project's NMake lines.
bool KnownAction(const std::string& action) {
  return action == "build" || action == "rebuild" || action == "clean";
}

int UnknownAction(const std::string& action) {
  std::cerr << "vsinstance: unknown action \"" << action
            << "\": Visual Studio builds, rebuilds or cleans (build, rebuild, clean)\n";
  return 2;
}

int Fail(const std::string& why) {
  std::cerr << "vsinstance: " << why << "\n";
  return 1;
}

std::string NoProject(const std::filesystem::path& instance, const std::string& project) {
  return instance.string() + ": the solution holds no project \"" + project + "\"";
}

// Changes one project of the instance; says why when it has no such project.
int Change(const std::filesystem::path& instance, const std::string& project,
           const std::function<void(ProjectData&)>& change) {
  bool found = false;
  InstanceFolder(instance.parent_path()).Update(instance, [&](SolutionData& s) {
    ProjectData* p = s.Find(Widen(project));
    if (p == nullptr) return false;
    change(*p);
    found = true;
    return true;
  });
  return found ? 0 : Fail(NoProject(instance, project));
}

// Prints a Global as the add-in or the build driver would read it: text as
// it stands, a number in decimal, an empty value as an empty line.
int GlobalGet(const InstanceFolder& folder, const std::filesystem::path& instance, const std::string& project,
              const std::string& name) {
  SolutionData s = folder.Read(instance);
  const ProjectData* p = s.Find(Widen(project));
  if (p == nullptr) return Fail(NoProject(instance, project));
  auto global = p->globals.find(Widen(name));
  if (global == p->globals.end()) return Fail("the project has no Global \"" + name + "\"");
  if (const auto* text = std::get_if<std::wstring>(&global->second.value)) std::cout << Narrow(*text);
  if (const auto* number = std::get_if<int32_t>(&global->second.value)) std::cout << *number;
  std::cout << "\n";
  return 0;
}

int Run(int argc, char** argv) {
  if (argc == 2 && vx::files::AsksForHelp(argv[1])) {
    std::cout << kUsage;
    return 0;
  }
  if (argc < 2) return Usage();
  if (std::string problem = CommandLineProblem(argc, argv); !problem.empty()) {
    std::cerr << "vsinstance: " << problem << "\n";
    return Usage();
  }
  const std::string command = argv[1];
  // An action Visual Studio does not have is bad usage, named before any
  // file is read.
  if (command == "nmake" && !KnownAction(argv[4])) return UnknownAction(argv[4]);
  if (command == "build" && !KnownAction(argv[5])) return UnknownAction(argv[5]);
  if (command == "new" && argc >= 5) {
    SolutionData s;
    s.fullName = Widen(argv[3]);
    ProjectData& p = s.projects.emplace_back();
    p.fullName = Widen(argv[4]);
    std::string file = argv[4];
    p.uniqueName = Widen(file.substr(file.find_last_of("/\\") + 1));
    p.name = p.uniqueName.substr(0, p.uniqueName.rfind(L'.'));
    for (int i = 5; i < argc; ++i) p.configurations.push_back(Widen(argv[i]));
    if (p.configurations.empty()) p.configurations = {L"Debug", L"Release"};
    p.activeConfiguration = p.configurations.front();
    std::cout << InstanceFolder(argv[2]).Register(s).string() << "\n";
    return 0;
  }
  const std::filesystem::path instance = argv[2];
  // Every other command reads or changes an instance file: one that cannot
  // be read is named with the reason before anything is tried.
  if (std::string why = vx::files::InputProblem(instance.string()); !why.empty())
    return Fail("cannot read '" + instance.string() + "': " + why);
  // A file that is no instance is named before its folder is locked, so
  // that no lock file is left beside a user's own file.
  if (std::string why = NotAnInstanceFile(instance); !why.empty()) return Fail(why);
  if (command == "file" && argc == 5)
    return Change(instance, argv[3], [&](ProjectData& p) { p.files.push_back({Widen(argv[4]), {}}); });
  if (command == "global" && argc == 6)
    return Change(instance, argv[3], [&](ProjectData& p) { p.globals[Widen(argv[4])] = {Widen(argv[5]), true}; });
  if (command == "nmake" && argc == 6)
    return Change(instance, argv[3], [&](ProjectData& p) { p.nmake[Widen(argv[4])] = Widen(argv[5]); });
  InstanceFolder folder(instance.parent_path());
  if (command == "global-get" && argc == 5) return GlobalGet(folder, instance, argv[3], argv[4]);
  if (command == "pane" && argc == 4) {
    SolutionData s = folder.Read(instance);
    if (!s.damage.empty()) std::cerr << "vsinstance: warning: " << s.damage << "\n";
    auto pane = s.panes.find(Widen(argv[3]));
    if (pane == s.panes.end()) return Fail("the instance has no Output pane \"" + std::string(argv[3]) + "\"");
    std::cout << Narrow(pane->second);
    return 0;
  }
  if (command == "tasks" && argc == 3) {
    const SolutionData s = folder.Read(instance);
    if (!s.damage.empty()) std::cerr << "vsinstance: warning: " << s.damage << "\n";
    for (const TaskItem& t : s.tasks)
      std::cout << Narrow(t.subcategory) << "\t" << t.priority << "\t" << Narrow(t.file) << "\t" << t.line << "\t"
                << Narrow(t.description);
    return 0;
  }
  if (command == "build" && argc == 6) {
    const std::string action = argv[5];
    std::string why;
    int status = RunNMake(folder, instance, Widen(argv[3]), Widen(argv[4]), Widen(action), &why);
    return status < 0 ? Fail(why) : status;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::RemovePartialOutputsOnSignal();
  vx::files::CloseStandardOutputAtExit("vsinstance");
  int status = 1;
  try {
    status = Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vsinstance: " << e.what() << "\n";
  }
  // What it printed is part of its answer: standard output that cannot be
  // written fails the command.
  if (std::string why = vx::files::CloseStandardOutput(); !why.empty()) {
    std::cerr << "vsinstance: cannot write 'standard output': " << why << "\n";
    return status == 0 ? 1 : status;
  }
  return status;
}
