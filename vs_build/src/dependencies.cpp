#include "dependencies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "vx/make_deps.h"
#include "vx/paths.h"
#include "vx/read_input.h"
#include "vx/step_check.h"
#include "vx/text.h"

namespace vx::vsb {
namespace {

// The first line of a dependency file is read into a buffer of this size.
constexpr size_t kFirstLineSize = 16384;

bool Readable(const std::string& path) { return ::access(paths::Native(path).c_str(), R_OK) == 0; }

std::string TimeText(time_t when) { return vx::text::LocalTimeText(when, "%a %b %d %H:%M:%S %Y\n"); }

// Prints a file's name and time, detail that exists only in verbose mode
// (where the time's text, the local time's, is worth making).
void ShowTime(Driver& d, const char* label, const std::string& path, const timespec& when) {
  if (!d.output.IsVerbose()) return;
  d.output.VerbosePrintf("%s: %s\n", label, path.c_str());
  d.output.VerbosePrintf("\tmodified: %s\n", TimeText(when.tv_sec).c_str());
}

std::string InOutputFolder(const Driver& d, const std::string& path) {
  if (path.empty() || paths::IsSeparator(path[0]) || paths::DriveLength(path) != 0) return path;
  return paths::Join(d.state.GetOutputFolder(), path);
}

std::string NameWithoutExtension(const std::string& source) {
  return std::string(paths::Stem(source));
}

// The check's own reason, as ninja's explain gives it, in verbose mode only.
void Explain(Driver& d, const step_check::Verdict& v) {
  d.output.VerbosePrintfIf(d.output.IsVerbose(), "Explain: %s\n", step_check::Explain(v).c_str());
}

// make's warning for a file dated in the future, which makes every
// comparison of times with it wrong.
void WarnOfFutureTime(Driver& d, const std::string& path, const timespec& when) {
  if (std::string warning = make_deps::FutureTimeWarning(path, when); !warning.empty())
    d.output.ReportProblem("Warning: " + warning + "; Clock skew detected. Your build may be incomplete.\n");
}

}  // namespace

DependencyRecord DeriveObjectNames(const Driver& driver, const std::string& source) {
  DependencyRecord r{source, {}, {}};
  if (source.find_first_of("/\\.") == std::string::npos) return r;
  std::string name = NameWithoutExtension(source);
  r.object = paths::Join(driver.state.GetOutputFolder(), name + ".o");
  r.dependencyFile = paths::Join(driver.state.GetOutputFolder(), name + ".d");
  return r;
}

DependencyRecord FindPrecompileTarget(const Driver& driver, const std::string& pchFile) {
  std::string name = NameWithoutExtension(pchFile);
  DependencyRecord r{pchFile, std::string(paths::FolderPart(pchFile)) + name + ".mch",
                     paths::Join(driver.state.GetOutputFolder(), name + ".d")};
  if (!Readable(r.object) && Readable(r.dependencyFile)) {
    // Only the first line is wanted: no more than its buffer is read.
    std::string line;
    vx::files::ReadInput(paths::Native(r.dependencyFile), kFirstLineSize - 1, &line);
    line = line.substr(0, line.find('\n'));
    std::istringstream pieces(line);
    for (std::string piece; std::getline(pieces, piece, ':');)
      if (!piece.empty()) {
        r.object = piece;
        break;
      }
  }
  return r;
}

bool CheckCompileDependencies(Driver& d, const DependencyRecord& r, bool expectsDependencyFile) {
  Output& out = d.output;
  out.VerbosePrintf("Checking dependencies on %s\n", r.source.c_str());
  // The dependency file is what tells which headers the object was made
  // from; without it a changed header would go unnoticed, unless the tool
  // writes none.
  const step_check::Step step{.output = r.object,
                              .source = r.source,
                              .list = r.dependencyFile,
                              .listRequired = expectsDependencyFile,
                              .locate = [&](const std::string& name) { return InOutputFolder(d, name); },
                              .dates = &d.dates};
  const step_check::Verdict v = step_check::Check(step, [&](const step_check::Seen& seen) {
    switch (seen.role) {
      case step_check::Role::kOutput:
        ShowTime(d, "Object file", seen.path, seen.when);
        WarnOfFutureTime(d, seen.path, seen.when);
        break;
      case step_check::Role::kSource: ShowTime(d, "Source file", seen.path, seen.when); break;
      default:
        ShowTime(d, "Dependency file", seen.path, seen.when);
        WarnOfFutureTime(d, seen.path, seen.when);
        break;
    }
  });
  const bool source = v.role == step_check::Role::kSource;
  Explain(d, v);
  using step_check::Why;
  switch (v.why) {
    case Why::kUpToDate: out.VerbosePrintf("No Rebuild: Source file %s\n", r.source.c_str()); return false;
    case Why::kOutputMissing:
      out.VerbosePrintfIf(out.IsVerbose(), "Rebuild: missing object file %s\n", r.object.c_str());
      break;
    // A power cut right after a compile can leave the object empty with a
    // fresh time: as good as missing.
    case Why::kOutputEmpty: out.VerbosePrintf("Rebuild: empty object file %s\n", r.object.c_str()); break;
    case Why::kOutputUndated: out.VerbosePrintf("Rebuild: Stat failure on object file %s\n", r.object.c_str()); break;
    case Why::kListMissing:
      out.VerbosePrintf("Rebuild: missing dependency file %s\n", r.dependencyFile.c_str());
      break;
    // A dependency file that cannot tell what the object was made from (cut
    // short, empty, not in make's form) is as good as missing. (Changed
    // inputs are a link's reason, never a compile's.)
    case Why::kListUnusable:
    case Why::kInputsChanged:
      out.VerbosePrintf("Rebuild: the dependency file %s cannot be used: %s\n", r.dependencyFile.c_str(),
                        v.detail.c_str());
      break;
    case Why::kPrerequisiteMissing:
      if (source) {
        out.VerbosePrintf("Rebuild: Stat failure on source file %s\n", r.source.c_str());
        break;
      }
      // make stops on a prerequisite it cannot find; the object is built
      // again, but never without a word (a ';' or '|' in a header's path
      // reads as a name that does not exist).
      out.ReportProblem("Warning: " + v.path + ", named in the dependency file " + r.dependencyFile +
                        ", cannot be found; " + r.source + " is compiled again\n");
      break;
    case Why::kNewer:
      if (source) out.VerbosePrintf("Rebuild: Dependency on source file %s\n", r.source.c_str());
      else out.VerbosePrintf("Rebuild: Dependency on file %s\n", v.path.c_str());
      break;
  }
  return true;
}

bool NeedsBuild(Driver& d, const std::string& source, bool expectsDependencyFile) {
  if (!d.checkDependencies) return true;
  return CheckCompileDependencies(d, DeriveObjectNames(d, source), expectsDependencyFile);
}

bool NeedsPrecompile(Driver& d, const std::string& pchFile) {
  if (!d.checkDependencies) return true;
  return CheckCompileDependencies(d, FindPrecompileTarget(d, pchFile), true);
}

std::string LinkInputsRecord(const Driver& d) { return paths::Join(d.state.GetOutputFolder(), "LinkerInputs.vxl"); }

namespace {

// The kinds of a link's inputs, as the check tells them apart.
enum LinkInputKind { kObjectInput, kLibraryInput, kCommandFileInput };

// The inputs of the link, in the order it takes them, each with its kind.
std::vector<step_check::LinkInput> LinkInputList(const Driver& d) {
  const BuildState& s = d.state;
  std::vector<step_check::LinkInput> inputs;
  if (!s.lcfFile.empty()) inputs.push_back({s.lcfFile, kCommandFileInput});
  for (int32_t i = 0; i < s.objects.Count(); ++i) inputs.push_back({s.objects.Item(i), kObjectInput});
  for (int32_t i = 0; i < s.libraries.Count(); ++i) inputs.push_back({s.libraries.Item(i), kLibraryInput});
  return inputs;
}

std::vector<std::string> Names(const std::vector<step_check::LinkInput>& inputs) {
  std::vector<std::string> names;
  for (const step_check::LinkInput& input : inputs) names.push_back(input.path);
  return names;
}

}  // namespace

std::vector<std::string> LinkInputs(const Driver& d) { return Names(LinkInputList(d)); }

namespace {

// The map the linker options ask for, or "" when they ask for none.
std::string RequestedMap(const Driver& d, const std::string& outputFile) {
  const TokenList& flags = d.state.ldFlags;
  for (int32_t i = 0; i < flags.Count(); ++i)
    if (step_check::AsksForMap(flags.Item(i))) return step_check::LinkMap(outputFile);
  return {};
}

}  // namespace

std::string RecordLinkInputs(const Driver& d) {
  return step_check::LinkRecord(LinkInputsRecord(d)).Write(LinkInputs(d), "record of the link's inputs");
}

bool CheckLinkDependencies(Driver& d, const std::string& outputFile) {
  if (!d.checkDependencies) return true;
  Output& out = d.output;
  out.VerbosePrintf("Checking linker dependencies on %s\n", outputFile.c_str());
  // The record keeps the inputs in the order the link takes them; their
  // times are compared objects first, then libraries, then the linker
  // command file.
  struct Kind {
    const char* label;
    const char* statFailure;
    const char* newer;
  };
  static constexpr Kind kKinds[] = {
      {"object file", "Link: Stat failure on object file %s\n", "Link: Dependency on object file %s\n"},
      {"Library file", "Link: Stat failure on library file %s\n", "Link: Dependency on library file %s\n"},
      {"Linker command file", "Link: Stat failure on linker command file %s\n",
       "Link: Dependency on linker command file %s\n"}};
  // A source added to the project, removed from it or renamed changes what
  // is linked without making any input newer than the program.
  const std::vector<step_check::LinkInput> inputs = LinkInputList(d);
  step_check::LinkStep step{
      .output = outputFile, .record = LinkInputsRecord(d), .names = Names(inputs), .inputs = {}, .dates = &d.dates};
  for (const step_check::LinkInput& input : inputs) step.inputs.push_back({InOutputFolder(d, input.path), input.group});
  if (std::string map = RequestedMap(d, outputFile); !map.empty()) step.alsoWritten.push_back(map);
  std::stable_sort(step.inputs.begin(), step.inputs.end(),
                   [](const step_check::LinkInput& a, const step_check::LinkInput& b) { return a.group < b.group; });
  const step_check::Verdict v = step_check::CheckLink(step, [&](const step_check::Seen& seen) {
    if (seen.role == step_check::Role::kOutput) {
      ShowTime(d, "Linked file", seen.path, seen.when);
      WarnOfFutureTime(d, seen.path, seen.when);
    } else {
      ShowTime(d, kKinds[seen.group].label, seen.path, seen.when);
    }
  });
  Explain(d, v);
  using step_check::Why;
  switch (v.why) {
    case Why::kUpToDate: out.VerbosePrintf("No Link: file %s\n", outputFile.c_str()); return false;
    // The program, or the map the link was asked for.
    case Why::kOutputMissing: out.VerbosePrintf("Link: missing link file %s\n", v.path.c_str()); break;
    case Why::kOutputUndated: out.VerbosePrintf("Link: Stat failure on linked file %s\n", v.path.c_str()); break;
    case Why::kOutputEmpty: out.VerbosePrintf("Link: empty link file %s\n", v.path.c_str()); break;
    // A record cut short (empty after a power cut) is no record.
    case Why::kListMissing:
    case Why::kListUnusable:
      out.VerbosePrintf("Link: no record of the inputs of the last link %s (%s)\n", v.path.c_str(), v.detail.c_str());
      break;
    case Why::kInputsChanged:
      out.VerbosePrintf("Link: the inputs changed since the last link: %s\n", v.detail.c_str());
      break;
    case Why::kPrerequisiteMissing: out.VerbosePrintf(kKinds[v.group].statFailure, v.path.c_str()); break;
    case Why::kNewer: out.VerbosePrintf(kKinds[v.group].newer, v.path.c_str()); break;
  }
  return true;
}

}  // namespace vx::vsb
