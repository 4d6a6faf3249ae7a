// Reading dependency files in make's form: the rules a compiler writes
// ("obj.o: src.c inc/a.h \" continued on the next line), read as GNU make
// reads a makefile, so that a build driver sees the same targets and
// prerequisites make would. And the record of a link's inputs, which tells
// the next build whether the set of files to link has changed.
//
// The reading, in make's order:
//   1. Logical lines: a newline after an odd number of backslashes joins the
//      next line; the backslash, the newline and the blanks around them
//      become one blank (also inside a comment, which then runs on). A
//      carriage return before a line end (a file written on Windows) is
//      dropped.
//   2. Comments: an unescaped '#' ends the line; "\#" is a literal '#'.
//   3. A line starting with a tab after a rule is a recipe and is skipped, as
//      are blank lines, variable assignments ("X = y", "X := y") and lines
//      without a ':'.
//   4. Targets are the names before the first unescaped ':' ("::" is the same
//      rule kind for our purpose; a drive's "C:\" or "C:/" is no separator,
//      as in make on the hosts that have drives); prerequisites the names
//      after it, up to the first ';' (the recipe; a backslash does not
//      keep a ';' from opening it). A target-specific assignment ("t: X =
//      y", "t: export X := y": one word and an assignment operator) adds
//      no prerequisites; a '=' inside a name ("main.o: main.c
//      sdk=1/os.h") is part of the name. The names after the first
//      unescaped '|' are order-only prerequisites: they must exist, but
//      their times never make the target out of date; a further '|' there
//      is a letter of a name, as make reads it. A name that is both an
//      ordinary and an order-only prerequisite of a target is ordinary.
//   5. Names are separated by blanks or tabs; a backslash escapes the blank,
//      ':', '#' or '|' after it, and of a run of backslashes before such
//      a character (or before a ';') half are dropped (an odd run escapes
//      it). Other backslashes are part of the name ("dir\file.h" stays as
//      written).
//   6. "$$" is a literal '$'; any other variable reference ("$(X)", "${X}",
//      "$X") names nothing a dependency file defines and reads as empty; a
//      '$' that ends the line stays.
// The reader never throws on odd input: what make would refuse is skipped.
//
// A compiler's dependency file is read the same way with one addition: it
// holds no recipes, and the kit's own compiler and assemblers continue a
// rule on lines indented by a tab without always ending the line before
// with a backslash, so an indented line after a rule that is no rule of its
// own names more prerequisites of that rule. gcc's and clang's files
// (every name on the target line, lines continued with a backslash and
// indented by blanks, the empty rules "a.h:" of -MP) read as make reads
// them.
//
// Whether a target is out of date is decided, as make decides it, by a
// prerequisite modified strictly later than the target, with the times the
// file system keeps at their full precision: an edit made in the second
// its object was written is still an edit.
#pragma once

#include <time.h>

#include <string>
#include <string_view>
#include <vector>

namespace vx::make_deps {

// The modification time of the file at `path` (a native path; a link is
// followed); false when it cannot be read.
bool ModificationTime(const std::string& path, timespec& when);

// Whether time `a` is later than time `b`.
bool Later(const timespec& a, const timespec& b);

struct MakeRule {
  std::vector<std::string> targets;
  std::vector<std::string> prerequisites;
  std::vector<std::string> orderOnly;
};

// The rules of a makefile, as make reads them.
std::vector<MakeRule> ParseMakeRules(std::string_view text);

// The rules of a compiler's dependency file (see above).
std::vector<MakeRule> ReadDependencyRules(std::string_view text);

// The files a compiler's dependency file says its target was made from: the
// prerequisites of every rule, in the order written, each once. The empty
// rules of -MP ("a.h:") add none; order-only prerequisites are not among
// them.
std::vector<std::string> DependencyNames(std::string_view text);

// The order-only prerequisites of a dependency file's rules, in the order
// written, each once, without those that are ordinary prerequisites too.
std::vector<std::string> OrderOnlyNames(std::string_view text);

// The names a dependency file lists, read the one bounded way, with why the
// file cannot tell what its target was made from ("" when it can): it
// cannot be read, it holds more than kMaxDependencyFile bytes, or it names
// no file at all (empty, cut short by a power cut, or not in make's form;
// every compiler names at least the source). A file with a problem is
// taken as missing: the target is built again. `oneNameALine`: the file is
// a record of a link's inputs (ReadInputList) instead.
inline constexpr size_t kMaxDependencyFile = size_t{64} << 20;
struct DependencyFile {
  std::vector<std::string> names;
  std::vector<std::string> orderOnly;  // OrderOnlyNames
  std::string problem;
};
DependencyFile ReadDependencyFile(const std::string& path, bool oneNameALine = false);

// A file dated after the present moment, in make's words ("File 'main.o'
// has modification time 99 s in the future"); "" when it is not. Such a
// time makes every comparison with it wrong, so the drivers warn of it as
// make does.
std::string FutureTimeWarning(const std::string& path, const timespec& when);

// The record of a link's inputs (the linker command file, the objects and
// libraries, in the order the link took them): one name a line. Reading
// skips empty lines and drops a carriage return before a line end.
std::vector<std::string> ReadInputList(std::string_view text);
std::string InputListText(const std::vector<std::string>& names);

// How the inputs `now` differ from those of the last link, `before`, for
// the build's log: empty when they are the same list; else "NAME added",
// "NAME removed" (the first such name) or "the order changed".
std::string InputsChange(const std::vector<std::string>& before, const std::vector<std::string>& now);

}  // namespace vx::make_deps
