// The source files of one assembly: the main file, the prefix file and
// include files, each copied from the host into a text of our own at once
// so that the host's copy is given back before assembly starts, on a stack
// of at most 200 levels; lines are read from the innermost level.
#pragma once

#include <string>
#include <string_view>

#include "assembler.h"

namespace vx::assembler {

// Opens the host's main file as include level 0.
void OpenMainFile(Assembler& as);
// Opens a file found on the access paths as the next include level.
void PushInclude(Assembler& as, std::string_view name, bool prefix = false);

// The bytes of a file found on the access paths as an include file is
// (`.incbin`), made a dependency of the main file; false when none is found.
bool LoadBinaryFile(Assembler& as, const std::string& name, std::string* bytes);

// One physical line of the innermost file, as a view into the file's text
// (which stays as it is while the assembly lasts); false at the end of the
// input. What a file left open is reported where it ends.
bool ReadPhysicalLine(Assembler& as, std::string_view* line);

}  // namespace vx::assembler
