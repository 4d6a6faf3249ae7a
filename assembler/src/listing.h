// The listing file (every listed statement with its address, bytes and
// fields; bytes not known in pass 1 patched after phase 2) and the
// preprocessed text of preprocess-only requests.
#pragma once

#include <cstdint>
#include <string>

#include "assembler.h"

namespace vx::assembler {

// How a statement shows in the listing.
enum class ListKind : uint8_t {
  kNever,     // not listed (macro, include, DWARF directives, ...)
  kPlain,     // no address: no object, fill and alignment objects
  kBytes,     // address and the bytes it produced
  kEquate,    // the equate's value in the address column
};

struct Listing {
  bool open = false;
  int16_t volume = 0;
  int32_t folder = 0;
  std::string name;
  int16_t ref = 0;
  std::string text;       // written to the file when it is closed
};

// Creates the listing file in the target's output folder.
void OpenListingFile(Assembler& as);
// True while statements are listed (the file is open and `list` is on).
bool Listed(const Assembler& as);
// Writes the line(s) of one statement; answers where the bytes column of
// the first line stands (for a later fix-up).
size_t ListStatement(Assembler& as, const Statement& st, ListKind kind, uint32_t address,
                     const uint8_t* bytes, size_t count, bool known);
// Rewrites a bytes column, or an equate's value, written earlier.
void FixupListingBytes(Assembler& as, size_t at, const uint8_t* bytes, size_t count);
void FixupListingEquate(Assembler& as, size_t at, uint32_t value);
// Writes and closes the listing file.
void CloseListingFile(Assembler& as);
// After an abort: a listing being written is closed and deleted.
void AbandonListing(Assembler& as);

// One statement of the preprocessed text.
void WritePreprocessedLine(Assembler& as, const Statement& st);

}  // namespace vx::assembler
