// One run of the build driver: its output, source trees and processed
// settings, and the Visual Studio objects it attached to. Everything the
// driver's steps need is reached through the one object of the run, which
// they take by reference.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "build_state.h"
#include "output.h"
#include "source_trees.h"
#include "vx/step_check.h"
#include "vx/vs/automation.h"
#include "vx/vs/instance_folder.h"

namespace vx::vsb {

struct Driver {
  Driver() = default;
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Output output;
  SourceTrees trees;
  BuildState state{output, trees};
  // Off for rebuilds and for builds of listed files: every source is built
  // and the output linked without a look at file times.
  bool checkDependencies = true;
  // The file times the dependency checks dated since a tool last ran.
  step_check::Dates dates;
  // Files of the file list that no mapping sends to a tool, and their paths.
  int unmappedFiles = 0;
  std::vector<std::string> unmappedPaths;

  // The running Visual Studio the driver attached to: the instance folder,
  // the instance (empty when none was found), whether it holds the
  // solution, the project of the command line and the "Build" pane.
  std::optional<vs::InstanceFolder> vsFolder;
  std::filesystem::path dte;
  bool solutionFound = false;
  std::unique_ptr<vs::Project> project;
  std::unique_ptr<vs::OutputPane> buildPane;
  // Why no project was attached to, for the user: empty once it was.
  std::string attachProblem;
  // Why the build could not start in the instance (its file could not be
  // written): the build then stops, as its messages would be lost.
  std::string paneProblem;
};

}  // namespace vx::vsb
