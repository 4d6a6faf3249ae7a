// Makes and reads a running Visual Studio of the instance folder from a
// shell, for trying the build driver by hand:
//
//   vsinstance new FOLDER SOLUTION PROJECT [CONFIGURATION...]
//        registers an instance whose solution holds PROJECT (configurations
//        Debug and Release unless given) and prints the instance file
//   vsinstance file INSTANCE PROJECT PATH        adds a file to the project
//   vsinstance global INSTANCE PROJECT NAME VALUE sets a Global (persistent)
//   vsinstance nmake INSTANCE PROJECT ACTION LINE sets an NMake command line
//   vsinstance pane INSTANCE NAME                 prints an Output pane's text
//   vsinstance tasks INSTANCE                     prints the Task List, one item a line
//   vsinstance build INSTANCE PROJECT CONFIGURATION ACTION
//        runs the project's NMake line for ACTION as Visual Studio does
#include <functional>
#include <iostream>
#include <string>

#include "vx/vs/instance_folder.h"
#include "vx/vs/nmake.h"
#include "vx/vs/text.h"

namespace {

using namespace vx::vs;

int Usage() {
  std::cerr << "usage: vsinstance new FOLDER SOLUTION PROJECT [CONFIGURATION...]\n"
               "       vsinstance file|global|nmake INSTANCE PROJECT ...\n"
               "       vsinstance pane INSTANCE NAME | tasks INSTANCE\n"
               "       vsinstance build INSTANCE PROJECT CONFIGURATION ACTION\n";
  return 2;
}

// Changes one project of the instance; false when it has no such project.
bool Change(const std::filesystem::path& instance, const std::string& project,
            const std::function<void(ProjectData&)>& change) {
  bool found = false;
  InstanceFolder(instance.parent_path()).Update(instance, [&](SolutionData& s) {
    ProjectData* p = s.Find(Widen(project));
    if (p == nullptr) return false;
    change(*p);
    found = true;
    return true;
  });
  return found;
}

int Run(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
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
  if (command == "file" && argc == 5)
    return Change(instance, argv[3], [&](ProjectData& p) { p.files.push_back({Widen(argv[4]), {}}); }) ? 0 : 1;
  if (command == "global" && argc == 6)
    return Change(instance, argv[3], [&](ProjectData& p) { p.globals[Widen(argv[4])] = {Widen(argv[5]), true}; }) ? 0
                                                                                                                   : 1;
  if (command == "nmake" && argc == 6)
    return Change(instance, argv[3], [&](ProjectData& p) { p.nmake[Widen(argv[4])] = Widen(argv[5]); }) ? 0 : 1;
  InstanceFolder folder(instance.parent_path());
  if (command == "pane" && argc == 4) {
    SolutionData s = folder.Read(instance);
    auto pane = s.panes.find(Widen(argv[3]));
    if (pane == s.panes.end()) return 1;
    std::cout << Narrow(pane->second);
    return 0;
  }
  if (command == "tasks" && argc == 3) {
    for (const TaskItem& t : folder.Read(instance).tasks)
      std::cout << Narrow(t.subcategory) << "\t" << t.priority << "\t" << Narrow(t.file) << "\t" << t.line << "\t"
                << Narrow(t.description);
    return 0;
  }
  if (command == "build" && argc == 6) {
    int status = RunNMake(folder, instance, Widen(argv[3]), Widen(argv[4]), Widen(argv[5]));
    return status < 0 ? 1 : status;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "vsinstance: " << e.what() << "\n";
    return 1;
  }
}
