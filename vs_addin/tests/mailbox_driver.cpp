// A stand-in for the build driver's side of the Run/Debug hand-over, run
// as its own process by the Visual Studio stand-in's build: it finds the
// running Visual Studio holding the solution through the running-instance
// folder, takes the request out of the post-build mailbox and, when the
// "build" succeeds, leaves the command line that starts TOOL on OUTPUT.
//
//   vs_mailbox_driver SOLUTION PROJECT TOOL OUTPUT [fail]
//   vs_mailbox_driver FILE      (the launched tool: appends "launched" to FILE)
#include <fstream>
#include <iostream>
#include <string>

#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

int main(int argc, char** argv) {
  using namespace vx::vs;
  if (argc == 2) {
    std::ofstream(argv[1], std::ios::app) << "launched\n";
    return 0;
  }
  if (argc < 5) return 2;
  std::optional<InstanceFolder> folder = InstanceFolder::FromEnvironment();
  if (!folder) return 3;
  std::wstring solution = Widen(argv[1]), projectPath = Widen(argv[2]);
  for (const auto& instance : folder->Instances()) {
    try {
      if (folder->Read(instance).fullName != solution) continue;
    } catch (const InstanceError& e) {
      std::cerr << e.what() << "\n";
      continue;
    }
    std::unique_ptr<Project> project = folder->OpenProject(instance, projectPath);
    Globals* globals = project->GetGlobals();
    if (globals == nullptr) return 4;
    Variant request;
    globals->GetVariableValue(L"VX PostBuild Event", request);
    globals->SetVariableValue(L"VX PostBuild Event", std::wstring());
    globals->SetVariablePersists(L"VX PostBuild Event", false);
    if (argc > 5) return 1;  // the build failed
    const std::wstring* text = std::get_if<std::wstring>(&request);
    if (text != nullptr && (*text == L"RUN" || *text == L"DEBUG")) {
      std::wstring command = L"\"" + Widen(argv[3]) + L"\" \"" + Widen(argv[4]) + L"\"";
      globals->SetVariableValue(L"VX PostBuild Event", command);
    }
    return 0;
  }
  return 5;  // no running Visual Studio holds the solution
}
