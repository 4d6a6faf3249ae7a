// vxsteps: a build driver reduced to the step rule, for the step rule's
// own tests. `vxsteps TOOL OUTPUT...` runs `TOOL OUTPUT` for each OUTPUT as
// a build driver runs its compiler for each source: the output is cleared
// first, kept when the tool succeeded and wrote it, removed otherwise, and
// a failed step does not stop the next. Exits 1 when a step failed; a stop
// signal undoes the step in progress and ends it by that signal.
#include <cstdio>
#include <iostream>

#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/tool_step.h"

namespace {
constexpr const char* kUsage = "usage: vxsteps TOOL OUTPUT...\n";
}  // namespace

int main(int argc, char** argv) {
  namespace step = vx::tool_step;
  vx::files::CloseStandardOutputAtExit("vxsteps");
  if (argc == 2 && vx::files::AsksForHelp(argv[1])) {
    std::cout << kUsage;
    return 0;
  }
  if (argc < 3) {
    std::cerr << kUsage;
    return 2;
  }
  return step::RunCatchingStops([&] {
    int status = 0;
    for (int k = 2; k < argc; ++k) {
      step::StepOutputs outputs({argv[k]});
      std::string problem = outputs.Clear();
      if (problem.empty()) {
        const step::ToolEnd end = step::RunTool({.argv = {argv[1], argv[k]}});
        if (end.kind == step::ToolEnd::kStopped) throw step::StopRequested{end.value};
        problem = end.Succeeded() ? outputs.Check(argv[1]) : step::DescribeFailure(argv[1], end);
      }
      if (problem.empty()) {
        outputs.Keep();
        continue;
      }
      std::fprintf(stderr, "vxsteps: %s\n", problem.c_str());
      status = 1;
    }
    return status;
  });
}
