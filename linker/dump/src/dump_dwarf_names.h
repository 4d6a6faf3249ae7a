// Names of DWARF 1 codes as the dump lists them; a code without a name
// gives its family's text for unnamed values ("TAG_<unknown>", ...).
#pragma once

#include <cstdint>

namespace vx::linker::dwarf {

const char* TagName(uint32_t tag);
const char* AttributeName(uint32_t attribute);
const char* FundamentalTypeName(uint32_t type);
const char* LocationOpName(uint32_t op);
const char* SubscriptFormatName(uint32_t format);
const char* LanguageName(uint32_t language);
const char* ModifierName(uint32_t modifier);

}  // namespace vx::linker::dwarf
