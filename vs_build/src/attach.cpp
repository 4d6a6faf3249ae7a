#include "attach.h"

#include "vx/vs/text.h"

namespace vx::vsb {

void FindVisualStudio(Driver& d, const std::string& solutionPath, const std::string& projectPath) {
  d.vsFolder = vs::InstanceFolder::FromEnvironment();
  if (!d.vsFolder) {
    d.attachProblem = std::string("the environment variable ") + vs::kInstanceFolderVariable +
                      " is not set, so no running Visual Studio can be found.";
    return;
  }
  std::wstring solution = vs::Widen(solutionPath), projectName = vs::Widen(projectPath);
  vs::SolutionData data;
  std::string unreadable;
  for (const auto& instance : d.vsFolder->Instances()) {
    try {
      data = d.vsFolder->Read(instance);
    } catch (const vs::InstanceError& e) {
      unreadable += std::string(unreadable.empty() ? "" : "; ") + e.what();
      continue;  // an instance that cannot be read holds no solution we can use
    }
    if (data.fullName != solution) continue;
    d.dte = instance;
    d.solutionFound = true;
    d.output.VerbosePrintf("Found the build solution and dte objects.\n");
    break;
  }
  if (!d.solutionFound) {
    d.output.VerbosePrintf("Did not find the build solution referenceing unknown dte object (Must be debugging).\n");
    if (auto active = d.vsFolder->Active()) d.dte = *active;
    d.attachProblem = "no running Visual Studio (instance folder " + d.vsFolder->folder().string() +
                      ") has the solution " + solutionPath + " open" +
                      (unreadable.empty() ? "" : " (unreadable instances: " + unreadable + ")") + ".";
    return;
  }
  for (const vs::ProjectData& p : data.projects)
    if (p.fullName == projectName) {
      d.output.VerbosePrintf("Found build project object.\n");
      d.project = d.vsFolder->OpenProject(d.dte, p.fullName);
      break;
    }
  if (!d.project) d.attachProblem = "the solution " + solutionPath + " holds no project " + projectPath + ".";
}

void GetBuildPane(Driver& d) {
  if (!d.vsFolder || d.dte.empty()) return;
  // Visual Studio empties the pane and the Task List when it starts a
  // build; a driver run by hand starts its build itself, so that earlier
  // runs' messages do not pile up and make every later run costlier.
  const bool startBuild = !vs::InstanceFolder::InBuildOf(d.dte);
  try {
    d.buildPane = d.vsFolder->OpenBuildPane(d.dte, L"Build", startBuild);
  } catch (const vs::InstanceError& e) {
    // The pane is then not had either: the output goes to the console,
    // and a build that had to start itself stops saying why (a full disk,
    // say).
    if (startBuild) d.paneProblem = e.what();
    return;
  }
  d.output.SetBuildPane(d.buildPane.get());
}

void ReleaseBuildPane(Driver& d) {
  if (!d.buildPane) return;
  d.output.Flush();
  d.buildPane->ForceItemsToTaskList();
  d.output.SetBuildPane(nullptr);
  d.buildPane.reset();
}

void ReleaseVisualStudio(Driver& d) {
  d.project.reset();
  d.solutionFound = false;
  d.dte.clear();
}

}  // namespace vx::vsb
