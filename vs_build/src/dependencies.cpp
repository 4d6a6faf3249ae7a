#include "dependencies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "vx/make_deps.h"
#include "vx/paths.h"
#include "vx/read_input.h"
#include "vx/text.h"
#include "vx/tool_step.h"

namespace vx::vsb {
namespace {

// The first line of a dependency file is read into a buffer of this size.
constexpr size_t kFirstLineSize = 16384;

bool ModifiedTime(const std::string& path, timespec& when) {
  return make_deps::ModificationTime(paths::Native(path), when);
}

bool Exists(const std::string& path) { return ::access(paths::Native(path).c_str(), F_OK) == 0; }
bool Readable(const std::string& path) { return ::access(paths::Native(path).c_str(), R_OK) == 0; }

std::string TimeText(time_t when) { return vx::text::LocalTimeText(when, "%a %b %d %H:%M:%S %Y\n"); }

// Prints a file's name and time, detail that exists only in verbose mode.
void ShowTime(Driver& d, const char* label, const std::string& path, const timespec& when) {
  bool on = d.output.IsVerbose();
  d.output.VerbosePrintfIf(on, "%s: %s\n", label, path.c_str());
  d.output.VerbosePrintfIf(on, "\tmodified: %s\n", TimeText(when.tv_sec).c_str());
}

std::string InOutputFolder(const Driver& d, const std::string& path) {
  if (path.empty() || paths::IsSeparator(path[0]) || paths::DriveLength(path) != 0) return path;
  return paths::Join(d.state.GetOutputFolder(), path);
}

std::string NameWithoutExtension(const std::string& source) {
  return std::string(paths::Stem(source));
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
  bool on = out.IsVerbose();
  out.VerbosePrintf("Checking dependencies on %s\n", r.source.c_str());
  timespec objectTime{}, sourceTime{}, dependencyTime{};
  if (!Exists(r.object)) {
    out.VerbosePrintfIf(on, "Rebuild: missing object file %s\n", r.object.c_str());
    return true;
  }
  if (!ModifiedTime(r.object, objectTime)) {
    out.VerbosePrintf("Rebuild: Stat failure on object file %s\n", r.object.c_str());
    return true;
  }
  ShowTime(d, "Object file", r.object, objectTime);
  WarnOfFutureTime(d, r.object, objectTime);
  if (!ModifiedTime(r.source, sourceTime)) {
    out.VerbosePrintf("Rebuild: Stat failure on source file %s\n", r.source.c_str());
    return true;
  }
  ShowTime(d, "Source file", r.source, sourceTime);
  if (make_deps::Later(sourceTime, objectTime)) {
    out.VerbosePrintf("Rebuild: Dependency on source file %s\n", r.source.c_str());
    return true;
  }
  if (!Readable(r.dependencyFile)) {
    // The dependency file is what tells which headers the object was made
    // from; without it a changed header would go unnoticed.
    if (expectsDependencyFile) {
      out.VerbosePrintf("Rebuild: missing dependency file %s\n", r.dependencyFile.c_str());
      return true;
    }
    out.VerbosePrintf("No Rebuild: Source file %s\n", r.source.c_str());
    return false;
  }
  // A dependency file that cannot tell what the object was made from (cut
  // short, empty, not in make's form) is as good as missing.
  const make_deps::DependencyFile deps = make_deps::ReadDependencyFile(paths::Native(r.dependencyFile));
  if (!deps.problem.empty()) {
    out.VerbosePrintf("Rebuild: the dependency file %s cannot be used: %s\n", r.dependencyFile.c_str(),
                      deps.problem.c_str());
    return true;
  }
  for (const std::string& name : deps.names) {
    std::string path = InOutputFolder(d, name);
    if (!ModifiedTime(path, dependencyTime)) {
      // make stops on a prerequisite it cannot find; the object is built
      // again, but never without a word (a ';' or '|' in a header's path
      // reads as a name that does not exist).
      out.ReportProblem("Warning: " + path + ", named in the dependency file " + r.dependencyFile +
                        ", cannot be found; " + r.source + " is compiled again\n");
      return true;
    }
    ShowTime(d, "Dependency file", path, dependencyTime);
    WarnOfFutureTime(d, path, dependencyTime);
    if (make_deps::Later(dependencyTime, objectTime)) {
      out.VerbosePrintf("Rebuild: Dependency on file %s\n", path.c_str());
      return true;
    }
  }
  out.VerbosePrintf("No Rebuild: Source file %s\n", r.source.c_str());
  return false;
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

std::vector<std::string> LinkInputs(const Driver& d) {
  const BuildState& s = d.state;
  std::vector<std::string> names;
  if (!s.lcfFile.empty()) names.push_back(s.lcfFile);
  for (const TokenList* list : {&s.objects, &s.libraries})
    for (int32_t i = 0; i < list->Count(); ++i) names.push_back(list->Item(i));
  return names;
}

std::string RecordLinkInputs(const Driver& d) {
  return tool_step::WriteStepFile(paths::Native(LinkInputsRecord(d)), make_deps::InputListText(LinkInputs(d)),
                                  "record of the link's inputs");
}

bool CheckLinkDependencies(Driver& d, const std::string& outputFile) {
  if (!d.checkDependencies) return true;
  Output& out = d.output;
  out.VerbosePrintf("Checking linker dependencies on %s\n", outputFile.c_str());
  timespec outputTime{}, when{};
  if (!Exists(outputFile)) {
    out.VerbosePrintf("Link: missing link file %s\n", outputFile.c_str());
    return true;
  }
  if (!ModifiedTime(outputFile, outputTime)) {
    out.VerbosePrintf("Link: Stat failure on linked file %s\n", outputFile.c_str());
    return true;
  }
  ShowTime(d, "Linked file", outputFile, outputTime);
  WarnOfFutureTime(d, outputFile, outputTime);
  // A source added to the project, removed from it or renamed changes what
  // is linked without making any input newer than the program.
  const std::string record = LinkInputsRecord(d);
  // A record cut short (empty after a power cut) is no record: the program
  // is linked again.
  const make_deps::DependencyFile recorded = make_deps::ReadDependencyFile(paths::Native(record), true);
  if (!recorded.problem.empty()) {
    out.VerbosePrintf("Link: no record of the inputs of the last link %s (%s)\n", record.c_str(),
                      recorded.problem.c_str());
    return true;
  }
  if (std::string change = make_deps::InputsChange(recorded.names, LinkInputs(d));
      !change.empty()) {
    out.VerbosePrintf("Link: the inputs changed since the last link: %s\n", change.c_str());
    return true;
  }
  struct Inputs {
    std::vector<std::string> names;
    const char* label;
    const char* statFailure;
    const char* newer;
  };
  std::vector<std::string> commandFile;
  if (!d.state.lcfFile.empty()) commandFile.push_back(d.state.lcfFile);
  auto items = [](const TokenList& list) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.Count(); ++i) names.push_back(list.Item(i));
    return names;
  };
  for (const Inputs& inputs :
       {Inputs{items(d.state.objects), "object file", "Link: Stat failure on object file %s\n",
               "Link: Dependency on object file %s\n"},
        Inputs{items(d.state.libraries), "Library file", "Link: Stat failure on library file %s\n",
               "Link: Dependency on library file %s\n"},
        Inputs{commandFile, "Linker command file", "Link: Stat failure on linker command file %s\n",
               "Link: Dependency on linker command file %s\n"}}) {
    for (const std::string& name : inputs.names) {
      std::string path = InOutputFolder(d, name);
      if (!ModifiedTime(path, when)) {
        out.VerbosePrintf(inputs.statFailure, path.c_str());
        return true;
      }
      ShowTime(d, inputs.label, path, when);
      if (make_deps::Later(when, outputTime)) {
        out.VerbosePrintf(inputs.newer, path.c_str());
        return true;
      }
    }
  }
  out.VerbosePrintf("No Link: file %s\n", outputFile.c_str());
  return false;
}

}  // namespace vx::vsb
