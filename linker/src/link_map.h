// The link map: a CR LF text file beside the output, written line by line
// while the link runs, so that a failed link leaves the lines written so far.
#pragma once

#include <cstdint>
#include <string_view>

#include "linker.h"

namespace vx::linker {

// The buffer most map lines are formatted in; a longer line is written
// whole all the same.
inline constexpr int kMapLineSize = 5120;

const char* SymbolTypeText(uint8_t info);     // low four bits of st_info
const char* SymbolBindingText(uint8_t info);  // high four bits

void OpenLinkMap(Linker& lk);
// Formats one piece of the map (printf style) and writes it at once; does
// nothing when the map is off.
void MapPrintf(Linker& lk, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends `count` blanks to the map (an indent of any depth), with no
// formatting.
void MapBlanks(Linker& lk, size_t count);
// The indent of a line of the dead-stripping walk at `depth`: a blank for
// each level and one more, then the depth and "] ".
void MapWalkIndent(Linker& lk, int32_t depth);
// The walk's line of a symbol entered at `depth` (its record and its
// object): the indent, the name, its type and binding, the file and the
// member; then, for a name other records carry, those superseded
// ("UNREFERENCED DUPLICATE"). The line waits a few lines while what it
// reads is asked for; any other piece of the map makes the lines waiting
// first, as does making or superseding a record (symbols.cpp).
void MapWalkLine(Linker& lk, const LinkSymbol& record, const ObjectFileEntry& object,
                 int32_t depth);
// Makes the walk's lines still waiting: the walk is over (what they read
// may change after it), a record is about to be made or superseded (a
// line lists its name's superseded records) or the link is over (the
// inputs they read are about to be released). A failed write fails the
// link unless the link is over.
void MakeWaitingWalkLines(Linker& lk, bool linkOver);
inline void CatchUpLinkMap(Linker& lk, bool linkOver = false) {
  if (lk.run.mapText.Waiting() != 0) MakeWaitingWalkLines(lk, linkOver);
}
// A name as a format shows a missing one.
inline std::string_view MapName(const char* name) { return name != nullptr ? name : "(null)"; }
void FlushLinkMap(Linker& lk);
void CloseLinkMap(Linker& lk);
void WriteLayoutHeader(Linker& lk, const char* sectionName);
void WriteLayoutLine(Linker& lk, uint32_t start, uint32_t size, uint32_t virtualAddress,
                     int32_t number, const char* symbol, const char* file, const char* member);

}  // namespace vx::linker
