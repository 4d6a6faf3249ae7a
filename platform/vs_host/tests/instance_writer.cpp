// Writes COUNT Globals named PREFIX0, PREFIX1, ... into a project of a
// registered instance, one write at a time, as a process of its own.
//
//   vs_instance_writer INSTANCE-FILE PROJECT PREFIX COUNT
#include <cstdlib>
#include <string>

#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

int main(int argc, char** argv) {
  using namespace vx::vs;
  if (argc != 5) return 2;
  std::filesystem::path instance = argv[1];
  InstanceFolder folder(instance.parent_path());
  std::unique_ptr<Project> project = folder.OpenProject(instance, Widen(argv[2]));
  Globals* globals = project->GetGlobals();
  if (globals == nullptr) return 3;
  int count = std::atoi(argv[4]);
  for (int i = 0; i < count; ++i)
    if (!globals->SetVariableValue(Widen(argv[3] + std::to_string(i)), std::wstring(L"v"))) return 1;
  return 0;
}
