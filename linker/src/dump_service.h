// What the linker asks of the ELF dump: dump a file's data chain into a
// text, demangle a symbol name, walk the DWARF 1 entries of a section.
#pragma once

#include <cstddef>
#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Dumps a data chain (one ELF file of kind 4, stored object data of kind 5,
// or the members of an `ar` archive of kind 1) into a text. The text's
// handle goes to *dumpText when it stays in memory; when memory runs short
// it goes to `dumpFile` ("DumpELF.dump") instead. 0 when the dump completed,
// -108 when not even its first buffer could be had, else the abort code
// (already reported).
int16_t DumpElfFile(Linker& lk, DataChainNode* chain, Handle* dumpText, const char* fullPath,
                    const FileSpec& dumpFile);

// Symbol names (functions, static data, operators, constructors and
// destructors) and bare type names in readable C++. What cannot be read
// comes back unchanged; at most size - 1 characters and a NUL are written,
// nothing when size is 0.
void Demangle(const char* name, char* out, size_t size);
void DemangleTypeName(const char* name, char* out, size_t size);

// The record other programs hand to the exported demangler.
struct UnmangleRequest {
  uint32_t reserved0;
  const char* name;  // NUL-terminated mangled name
  char* out;
  int32_t size;      // bytes at `out`; negative is refused
  uint8_t mode;      // 0, 1, 6: a symbol name; other values: a type name
  uint8_t reserved17;
  uint8_t version;   // must be 2
};
// 3 when the request is refused (null pointers, negative size, wrong
// version), else 0.
int32_t UnmangleForRequest(const UnmangleRequest* request);

// Where a listing's lines go: `length` bytes of text from a line buffer of
// `limit` bytes, handed to `append` with the `context` it came with.
struct DumpOutput {
  using Append = void (*)(void* context, const char* text, size_t length, size_t limit);
  constexpr DumpOutput(std::nullptr_t = nullptr) {}  // no listing
  constexpr DumpOutput(Append to, void* with) : append(to), context(with) {}
  Append append = nullptr;
  void* context = nullptr;
};
using DumpErrorHandler = void (*)(Linker& lk, const char* source, int position);

// Walks the DWARF 1 entries of a ".debug" section in memory. With `list`
// set, lines of every entry go to `output` (none otherwise). With `convert`
// set and a big-endian target, each field is converted in place between
// the file's byte order and the host's: `convertAfterRead` clear converts a
// field and then reads it (file order in, host order out), set reads it and
// then converts it (host order in, file order out); the two walks leave the
// bytes as they were. Address values (FORM_ADDR) and the values of
// enumeration element lists are converted only while listing. An entry
// length below 1 calls `onError` (the walk ends if it returns); a field that
// does not lie within the section is counted error 136 and the request ends
// with "Link failed." (code 2).
void DumpDwarf(Linker& lk, uint8_t* data, uint32_t size, bool list, bool convert,
               DumpOutput output, DumpErrorHandler onError, bool convertAfterRead,
               const char* name);

}  // namespace vx::linker
