// The staleness check of a build step and the record of a link's inputs;
// the rules are told in step_check.h.
#include "vx/step_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "vx/paths.h"
#include "vx/tool_step.h"

namespace vx::step_check {
namespace {

bool Exists(const std::string& path) { return ::access(paths::Native(path).c_str(), F_OK) == 0; }

// The file's time and whether it is a file with nothing in it (a device or
// a FIFO that reads empty is none).
bool Look(const std::string& path, timespec& when, bool& empty) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  when = st.st_mtim;
  empty = S_ISREG(st.st_mode) && st.st_size == 0;
  return true;
}

bool Dated(const std::string& path, timespec& when, Dates* dates, bool* empty = nullptr) {
  if (dates != nullptr) return dates->Date(paths::Native(path), when, empty);
  bool nothing = false;
  if (!Look(paths::Native(path), when, nothing)) return false;
  if (empty != nullptr) *empty = nothing;
  return true;
}

Verdict Due(Why why, const std::string& output, std::string path, std::string detail = {}) {
  Verdict v;
  v.why = why;
  v.output = output;
  v.path = std::move(path);
  v.detail = std::move(detail);
  return v;
}

// The time of `file`, one the step writes (its output, or another file it
// writes beside it), or the verdict that it is missing, cannot be dated or
// is empty.
bool DateOutput(const std::string& output, const std::string& file, timespec& when, Verdict& verdict,
                Dates* dates) {
  bool empty = false;
  if (!Dated(file, when, dates, &empty)) {
    verdict = errno == ENOENT || errno == ENOTDIR ? Due(Why::kOutputMissing, output, file)
                                                  : Due(Why::kOutputUndated, output, file, std::strerror(errno));
    return false;
  }
  if (empty) {
    verdict = Due(Why::kOutputEmpty, output, file);
    return false;
  }
  return true;
}

// Compares one prerequisite with the output: false with the verdict when it
// makes the step due.
bool Compare(const std::string& path, Role role, int group, const std::string& list, const timespec& outputTime,
             const std::string& output, Verdict& verdict, const Observer& seen, Dates* dates) {
  timespec when{};
  Why why = Why::kUpToDate;
  if (!Dated(path, when, dates)) {
    why = Why::kPrerequisiteMissing;
  } else {
    if (seen) seen({role, path, when, group});
    if (make_deps::Later(when, outputTime)) why = Why::kNewer;
  }
  if (why == Why::kUpToDate) return true;
  verdict = Due(why, output, path);
  verdict.role = role;
  verdict.group = group;
  verdict.list = list;
  return false;
}

}  // namespace

bool Dates::Date(const std::string& path, timespec& when, bool* empty) {
  auto it = known_.find(path);
  if (it == known_.end()) {
    Known k{0, {}, false};
    if (!Look(path, k.when, k.empty)) k.error = errno;
    it = known_.emplace(path, k).first;
  }
  if (it->second.error != 0) {
    errno = it->second.error;
    return false;
  }
  when = it->second.when;
  if (empty != nullptr) *empty = it->second.empty;
  return true;
}

std::string Explain(const Verdict& v) {
  const char* list = v.link ? "record of the last link's inputs" : "dependency file";
  switch (v.why) {
    case Why::kUpToDate: return v.output + " up to date";
    case Why::kOutputMissing: return "output " + v.path + " missing";
    case Why::kOutputUndated: return "output " + v.path + " cannot be dated: " + v.detail;
    case Why::kOutputEmpty: return "output " + v.path + " empty";
    case Why::kListMissing: return std::string(list) + " " + v.path + " missing";
    case Why::kListUnusable:
      return std::string(list) + " " + v.path + " unusable (" + v.detail + ")" +
             (v.link ? "" : ": the source is always a prerequisite");
    case Why::kInputsChanged: return "link inputs changed (" + v.detail + ")";
    case Why::kPrerequisiteMissing:
      return (v.role == Role::kSource ? "source " : "input ") + v.path +
             (v.list.empty() ? std::string() : ", named in " + v.list + ",") + " missing";
    case Why::kNewer:
      return (v.role == Role::kSource ? "source " : "input ") + v.path + " newer than " + v.output;
  }
  return {};
}

Verdict Check(const Step& step, const Observer& seen) {
  Verdict verdict;
  verdict.output = step.output;
  timespec outputTime{};
  if (!DateOutput(step.output, step.output, outputTime, verdict, step.dates)) return verdict;
  make_deps::DependencyFile list;
  bool listed = false;
  if (!step.list.empty()) {
    list = make_deps::ReadDependencyFile(paths::Native(step.list), step.oneNameALine);
    listed = list.problem.empty() || Exists(step.list);
    if (!listed) list = {};
  }
  if (!step.list.empty() && !listed && step.listRequired) return Due(Why::kListMissing, step.output, step.list);
  if (seen) seen({Role::kOutput, step.output, outputTime});
  // A list that cannot tell what the output was made from (cut short by a
  // power cut, empty, not in make's form) is as good as missing.
  if (listed && !list.problem.empty()) return Due(Why::kListUnusable, step.output, step.list, list.problem);
  // The source is always one of the output's prerequisites, as in make's
  // own rule, whatever the list says.
  if (!step.source.empty() &&
      !Compare(step.source, Role::kSource, 0, step.list, outputTime, step.output, verdict, seen, step.dates))
    return verdict;
  auto locate = [&](const std::string& name) { return step.locate ? step.locate(name) : name; };
  for (const std::string& name : list.names)
    if (!Compare(locate(name), Role::kListed, 0, step.list, outputTime, step.output, verdict, seen, step.dates))
      return verdict;
  // Order-only prerequisites must exist; their times do not count.
  for (const std::string& name : list.orderOnly) {
    const std::string path = locate(name);
    if (!Exists(path)) {
      verdict = Due(Why::kPrerequisiteMissing, step.output, path);
      verdict.role = Role::kOrderOnly;
      verdict.list = step.list;
      return verdict;
    }
  }
  return verdict;
}

namespace {

Verdict LinkVerdict(const LinkStep& step, const Observer& seen) {
  Verdict verdict;
  verdict.output = step.output;
  timespec outputTime{};
  if (!DateOutput(step.output, step.output, outputTime, verdict, step.dates)) return verdict;
  // A map the link was asked for, gone or left empty, is made again as the
  // program would be; its time does not count, as the link writes it with
  // the program.
  for (const std::string& file : step.alsoWritten) {
    timespec when{};
    if (!DateOutput(step.output, file, when, verdict, step.dates)) return verdict;
  }
  if (seen) seen({Role::kOutput, step.output, outputTime});
  // A record cut short (empty after a power cut) is no record: the program
  // is linked again.
  const make_deps::DependencyFile recorded = make_deps::ReadDependencyFile(paths::Native(step.record), true);
  if (!recorded.problem.empty())
    return Due(Exists(step.record) ? Why::kListUnusable : Why::kListMissing, step.output, step.record,
               recorded.problem);
  if (std::string change = make_deps::InputsChange(recorded.names, step.names); !change.empty())
    return Due(Why::kInputsChanged, step.output, step.record, change);
  for (const LinkInput& input : step.inputs)
    if (!Compare(input.path, Role::kInput, input.group, {}, outputTime, step.output, verdict, seen, step.dates))
      return verdict;
  return verdict;
}

}  // namespace

std::string LinkRecord::Clear() const {
  if (std::string why = tool_step::ClearPlace(paths::Native(path_)); !why.empty())
    return "cannot remove the earlier " + path_ + ": " + why;
  return {};
}

std::string LinkRecord::Write(const std::vector<std::string>& names, std::string_view what) const {
  return tool_step::WriteStepFile(paths::Native(path_), make_deps::InputListText(names), what);
}

bool AsksForMap(std::string_view option) {
  const size_t start = option.find_first_not_of(" \t");
  return start != std::string_view::npos && option.substr(start, option.find_last_not_of(" \t") + 1 - start) == "-map";
}

std::string LinkMap(std::string_view program) {
  return std::string(paths::FolderPart(program)) + std::string(paths::Stem(program)) + ".xMAP";
}

Verdict CheckLink(const LinkStep& step, const Observer& seen) {
  Verdict verdict = LinkVerdict(step, seen);
  verdict.link = true;
  return verdict;
}

std::vector<SharedObject> SharedObjects(const std::vector<ObjectStep>& steps) {
  std::map<std::string, const std::string*> sourceOf;
  std::vector<SharedObject> shared;
  for (const ObjectStep& step : steps) {
    auto [at, added] = sourceOf.emplace(step.object, &step.source);
    if (added || *at->second == step.source) continue;
    shared.push_back({*at->second, step.source, step.object});
  }
  return shared;
}

}  // namespace vx::step_check
