// Reading a project's settings Globals for one configuration and target
// into the build state, and the one-time conversion of the older layout
// (one configuration list and one applications value per project) into the
// per-target layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "build_state.h"
#include "vx/text.h"
#include "vx/vs/automation.h"

namespace vx::vsb {

inline constexpr char kGcnDefaultMappings[] =
    "Compiler=.c;.cp;.cpp;.cc;.cxx;.i;.ii;.pch;.pch++|Linker=.lib;.a;.obj;.o|Assembler=.s|"
    "Preprocess=.c;.cp;.cpp;.cc;.cxx;.i;.ii;.pch;.pch++;.h;.hpp|"
    "Disassembler=.c;.cp;.cpp;.cc;.cxx;.i;.ii;.lib;.a;.obj;.o;.elf;.plf|Ignored=.h;.hpp;.txt";
inline constexpr char kOtherDefaultMappings[] =
    "Compiler=.c;.c++;.cc;.cp;.cpp;.pch;.pch++|Linker=.a;.lib;.o;.obj|Assembler=.asm;.src;.s|"
    "VUAssembler=.dsm;.vcl;.vsm|Preprocess=.c;.c++;.cc;.cp;.cpp;.pch;.pch++;.h;.h++;.hpp|"
    "Disassembler=.c;.c++;.cc;.cp;.cpp;.a;.lib;.o;.obj|Ignored=.h;.h++;.hpp;.txt";

// The non-empty runs of text between separators.
using vx::text::SplitAt;
// An entry's name (before the first blank, tab or "=") and value (after the
// first "=", leading blanks and tabs removed).
struct Entry {
  std::string name;
  std::string value;
};
Entry SplitEntry(std::string_view entry);
// Options cut where a "-" opens one (at the start or after a blank), each
// given its "-" back.
std::vector<std::string> SplitOptions(std::string_view text);

// Why a project's settings cannot be built with.
struct SettingsProblem {
  enum Kind {
    kNone,
    // No settings for this configuration and target: the build state is
    // unchanged, and the user is told to set the project up.
    kNotSet,
    // A value that is there cannot be read: the build fails naming it.
    kUnreadable,
  };
  Kind kind = kNone;
  std::string cause;  // one sentence naming the Global and what is wrong
};

// False when the project's settings cannot be built with; `problem` (when
// given) then says why. Every key is read before a value that cannot be
// read is reported, so all such values are named at once.
bool ReadProjectGlobals(vs::Project* project, const std::string& configuration, const std::string& target,
                        BuildState& state, SettingsProblem* problem = nullptr);
// Moves a project of the older layout to the per-target keys of its
// "VX:Target", or of `commandLineTarget` (then written as its target) when
// it names none; a per-target key that already exists keeps its value.
// Answers why the project was left as it was, empty when it was converted.
std::string UpgradeProjectGlobals(vs::Project* project, const std::string& commandLineTarget);
// The "VX:MAPPINGS:" value the layout upgrade writes for `target`, and
// what a project without that Global is built with.
const char* DefaultMappings(std::string_view target);
// Whether the default mappings of `target` send files of `extension` to a
// compiler or an assembler: a file of such an extension that a project's
// own mappings send nowhere is a source left unbuilt, not a note.
bool DefaultsBuild(std::string_view target, std::string_view extension);
// What is wrong with a "VX:MAPPINGS:" value, empty when it can be read:
// groups KIND=.EXT;.EXT... separated by "|", each KIND one of kFileKindNames.
std::string MappingsFault(std::string_view value);

}  // namespace vx::vsb
