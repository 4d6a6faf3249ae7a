// Writes COUNT Globals named PREFIX0, PREFIX1, ... into a project of a
// registered instance, one write at a time, as a process of its own; then,
// when MESSAGES is given, that many lines "PREFIX message N" to the Build
// pane, each with its Task List item, as a build reports its tools' messages.
//
//   vs_instance_writer INSTANCE-FILE PROJECT PREFIX COUNT [MESSAGES]
#include <cstdlib>
#include <string>

#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

int main(int argc, char** argv) {
  using namespace vx::vs;
  if (argc != 5 && argc != 6) return 2;
  std::filesystem::path instance = argv[1];
  InstanceFolder folder(instance.parent_path());
  std::unique_ptr<Project> project = folder.OpenProject(instance, Widen(argv[2]));
  Globals* globals = project->GetGlobals();
  if (globals == nullptr) return 3;
  int count = std::atoi(argv[4]);
  for (int i = 0; i < count; ++i)
    if (!globals->SetVariableValue(Widen(argv[3] + std::to_string(i)), std::wstring(L"v"))) return 1;
  if (argc == 6) {
    std::unique_ptr<OutputPane> pane = folder.OpenPane(instance, L"Build", true);
    if (pane == nullptr || !pane->Activate()) return 4;
    int messages = std::atoi(argv[5]);
    for (int i = 0; i < messages; ++i) {
      std::wstring text = Widen(argv[3] + std::string(" message ") + std::to_string(i) + "\n");
      if (!pane->OutputTaskItemString(text, 2, L"Compiler", 1, L"a.c", i, text, true)) return 5;
    }
    if (!pane->ForceItemsToTaskList()) return 6;
  }
  return 0;
}
