// The agreement of an object's own tables with one another: what each
// index in a section header, a group's list of members or a symbol names
// must be there and be of the kind the index means. The linker follows
// only some of these indices, but an object in which one names the wrong
// thing was damaged or was never made by a compiler: linking it as if
// nothing were wrong would make a program without part of its code, or
// with the wrong part, and no word of why.
#pragma once

#include <cstdint>
#include <string>

namespace vx::linker {

// Why the tables of an object contradict one another, naming the section
// (or symbol) at fault; empty when they agree. The ELF and section headers
// are in host order and were found whole inside the image (each section's
// bytes inside it, its name inside the section-name table, section
// `namesIndex`); the contents of the sections (group lists, symbols) are
// still in the order `big` says.
std::string ObjectTablesProblem(const uint8_t* image, uint32_t size, uint32_t count, uint32_t namesIndex,
                                bool big);

}  // namespace vx::linker
