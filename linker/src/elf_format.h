// The ELF32 records as the linker and the dump read and write them, and the
// `ar` member header: the tool chain's one definition, kept in the host's
// byte order while the linker works on them and converted to the target's
// (byte_order.h).
#pragma once

#include "vx/target/elf32.h"

namespace vx::linker {

using vx::target::ArHeader;
using vx::target::Elf32Ehdr;
using vx::target::Elf32Phdr;
using vx::target::Elf32Rel;
using vx::target::Elf32Rela;
using vx::target::Elf32Shdr;
using vx::target::Elf32Sym;
using vx::target::SegInfoEntry;
using vx::target::kArchiveMagic;
using vx::target::kEfPpcEmb;
using vx::target::kElfClass32;
using vx::target::kElfClass64;
using vx::target::kElfData2Lsb;
using vx::target::kElfData2Msb;
using vx::target::kElfMagic;
using vx::target::kEmPowerPC;
using vx::target::kEmTakenAsPowerPC;
using vx::target::kEtDyn;
using vx::target::kEtExec;
using vx::target::kEtRel;
using vx::target::kEvCurrent;
using vx::target::kShfAlloc;
using vx::target::kShfCompressed;
using vx::target::kShfExec;
using vx::target::kShfGroup;
using vx::target::kShfMerge;
using vx::target::kShfStrings;
using vx::target::kShfWrite;
using vx::target::kShnAbs;
using vx::target::kShnCommon;
using vx::target::kShnLoReserve;
using vx::target::kShnUndef;
using vx::target::kShnXindex;
using vx::target::kShtDynamic;
using vx::target::kShtDynsym;
using vx::target::kShtGroup;
using vx::target::kShtNobits;
using vx::target::kShtNull;
using vx::target::kShtProgbits;
using vx::target::kShtRel;
using vx::target::kShtRela;
using vx::target::kShtStrtab;
using vx::target::kShtSymtab;
using vx::target::kShtSymtabShndx;
using vx::target::kShtTraceback;
using vx::target::kStbGlobal;
using vx::target::kStbGnuUnique;
using vx::target::kStbLocal;
using vx::target::kStbWeak;
using vx::target::kSttFile;
using vx::target::kSttFunc;
using vx::target::kSttNoType;
using vx::target::kSttObject;
using vx::target::kSttSection;

}  // namespace vx::linker
