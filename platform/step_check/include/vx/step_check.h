// Whether a build step is due, and why: the one staleness check of the
// build drivers, and the one record of a link's inputs.
//
// A step is due, in this order of reasons (the first that holds is the one
// given, as ninja's explain names one):
//   - its output is missing, or its time cannot be read;
//   - its output is an empty file: a tool writes without a sync, so a power
//     cut right after a step can leave the output empty with a fresh time
//     (nothing a build makes is empty when whole), which is as good as
//     missing, as an empty list is;
//   - the list of what it was made from (a compiler's dependency file, the
//     record of a link's inputs) is missing where one is required, or
//     cannot tell what the output was made from (unreadable, too long,
//     empty or cut short, not in make's form): a compiler names at least
//     the source, so a list naming nothing is as good as none;
//   - for a link, the inputs are not those the last good link recorded (a
//     source added, removed or renamed changes what is linked without
//     making any file newer than the program);
//   - a prerequisite (the source first, then the names listed, or the
//     link's inputs) cannot be found, or was modified strictly later than
//     the output, at the file system's full precision;
//   - an order-only prerequisite of the list cannot be found (its time
//     never makes the output out of date, as in make).
// Each driver words the reason itself, where it says why today; Explain
// gives it in a build log's terms.
//
// Names are checked in the form the file system takes (paths::Native);
// reasons carry them as the driver gave them. The list is read without a
// look first whether it is there: only a list that cannot be read is
// looked for, to tell a missing one from an unusable one.
#pragma once

#include <time.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "vx/make_deps.h"

namespace vx::step_check {

// What a file was to the step.
enum class Role {
  kOutput,
  kSource,     // the step's source, always a prerequisite
  kListed,     // a prerequisite the list named
  kOrderOnly,  // an order-only prerequisite the list named
  kInput,      // an input of a link (its `group` tells which kind)
};

// A file the check dated, for a driver that shows the times it compared
// (and warns of one in the future).
struct Seen {
  Role role;
  std::string path;
  timespec when;
  int group = 0;
};
using Observer = std::function<void(const Seen&)>;

enum class Why {
  kUpToDate,
  kOutputMissing,        // `path`: the output, or another file the step writes
  kOutputUndated,        // `path`'s time cannot be read (`detail`)
  kOutputEmpty,          // `path`: as kOutputMissing, a file with nothing in it
  kListMissing,          // `path`: the dependency file or record (`detail`)
  kListUnusable,         // `path`: the list; `detail`: what is wrong with it
  kInputsChanged,        // `path`: the record; `detail`: make_deps::InputsChange
  kPrerequisiteMissing,  // `path` (`role`, `group`) cannot be found
  kNewer,                // `path` (`role`, `group`) is newer than the output
};

struct Verdict {
  Why why = Why::kUpToDate;
  std::string output;
  std::string path;
  std::string detail;
  Role role = Role::kOutput;
  int group = 0;
  // The list the prerequisite came from, when one named it.
  std::string list;
  // The verdict of a link (CheckLink): its list is the record.
  bool link = false;

  bool Due() const { return why != Why::kUpToDate; }
};

// The reason in a build log's words, as ninja's explain gives it: "output
// main.o missing", "output main.o empty", "input inc/a.h newer than
// main.o", "dependency file main.d unusable (it is empty): the source is
// always a prerequisite", "link inputs changed (b.o added)", "main.o up to
// date".
std::string Explain(const Verdict& verdict);

// The times of the files a build's checks dated, so that a header a
// thousand sources include, or an object the compile's check dated and the
// link takes, is looked up once, as make looks up each file once. A build
// forgets them whenever a tool runs, as the tool may make or change any
// file.
class Dates {
 public:
  // The modification time of `path` (as the file system takes it); false,
  // with errno as the look-up left it, when it has none. `empty`, when
  // given, tells whether it is a file with nothing in it.
  bool Date(const std::string& path, timespec& when, bool* empty = nullptr);
  void Forget() { known_.clear(); }

 private:
  struct Known {
    int error;
    timespec when;
    bool empty;
  };
  std::unordered_map<std::string, Known> known_;
};

// A step that makes `output` from `source` (none when empty) and the files
// the list names.
struct Step {
  std::string output;
  std::string source;
  // The list of what the output was made from: a dependency file in make's
  // form, or a list of one name a line. Empty: none.
  std::string list;
  bool oneNameALine = false;
  // A missing list makes the step due; otherwise only the source counts.
  bool listRequired = true;
  // Where a listed name is found (a driver that reads names relative to
  // its output folder); the name as it stands when not set.
  std::function<std::string(const std::string&)> locate;
  // The times dated so far, when the driver keeps them; else each file is
  // looked up.
  Dates* dates = nullptr;
};

Verdict Check(const Step& step, const Observer& seen = {});

// One input of a link, in the order the driver compares them.
struct LinkInput {
  std::string path;
  int group = 0;  // the driver's kind of input (object, library, ...)
};

// The record of the inputs of a program's last good link: one name a line,
// in the order the link took them (make_deps::InputListText). A link
// clears it before it runs and writes it only when it succeeded, so that a
// failed or stopped link leaves none and the next build links again.
class LinkRecord {
 public:
  explicit LinkRecord(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  // Before the link: "" or "cannot remove the earlier PATH: REASON".
  std::string Clear() const;
  // After a good link: "" or "cannot write the WHAT PATH: REASON".
  std::string Write(const std::vector<std::string>& names, std::string_view what) const;

 private:
  std::string path_;
};

// A link of `output` whose inputs are `names` as the record keeps them, and
// `inputs` as their times are compared.
struct LinkStep {
  std::string output;
  std::string record;
  std::vector<std::string> names;
  std::vector<LinkInput> inputs;
  // The other files the link writes and the build asked for (a map): one
  // missing or empty makes the link due, as a missing program does.
  std::vector<std::string> alsoWritten;
  Dates* dates = nullptr;  // as Step::dates
};

Verdict CheckLink(const LinkStep& step, const Observer& seen = {});

// The map the tool chain's linker writes when one of its options asks for
// it ("-map", blanks around it aside): the program's name with ".xMAP" in
// place of its extension, beside it. Both drivers pass the option through;
// a link asked for a map is due while the map is missing or empty.
bool AsksForMap(std::string_view option);
std::string LinkMap(std::string_view program);

// A compile step of a build: its source and the object it writes.
struct ObjectStep {
  std::string source;
  std::string object;
};

// Two sources of a build that would write one object: the second over the
// first, and the link would take it twice.
struct SharedObject {
  std::string first;
  std::string second;
  std::string object;
};

// Every source, in the order given, whose object an earlier source writes
// already, paired with the first source that writes it; a source given
// twice is one source. A build with any such pair is refused, naming both.
std::vector<SharedObject> SharedObjects(const std::vector<ObjectStep>& steps);

}  // namespace vx::step_check
