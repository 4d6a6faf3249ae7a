// The linker's numbered messages, listed once: each row gives the name the
// code reports by, the entry's number in the "Linker Strings" list ('STR#'
// 11001) and its text. The enumeration and the list the plug-in carries
// derive from the rows below.
//
// The texts are kept byte for byte as the linker has always shown them, odd
// spellings included, because users and scripts match on them; "\r" is a
// real carriage return that breaks a message into lines. Entry 49 is
// reserved and never reported. Entries 143 to 152 are this linker's own
// additions, worded in the list's style: an input section whose alignment is
// not a power of two, a section that overflows its memory or runs past the
// end of the address space (its bytes counted as "1 byte", "2 bytes"), a
// command file that moves '.' backwards, warnings past the limit that were
// not shown, a constructor or destructor table that the command file gives
// no section, a symbol set from '.' inside an output section, where '.'
// is read when the section is laid out whole (its end), an output section
// that takes both code and data, one a file with MEMORY leaves in the
// default memory, and a fill value wider than the 16 bits written.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

namespace vx::linker {

// Turns one macro table into three things by passing it a different X each time: enumerators, an
// array of texts, and an array of numbers that exists only while compiling. X gets a name, a
// number and a text and must supply its own comma, as nothing separates the rows. The assertion at
// the end ties the three together, so that a message's value less one is the index of its text. A
// new row goes last with the next number, and kLinkerStringCount rises with it. Keep a backslash
// after every row but the last, and put no // comment among them: it would swallow the rows that
// follow.
#define VX_LINKER_MESSAGE_LIST(X)                                                                 \
  X(kMsgCantWriteApplication, 1, "Can't write application '%p'.")                                 \
  X(kMsgCantCopyResourceFile, 2, "Can't copy resource file '%p'.")                                \
  X(kMsgCantReadExportFile, 3, "Can't read export file '%p'.")                                    \
  X(kMsgCantWriteExportFile, 4, "Can't write export file '%p'.")                                  \
  X(kMsgCantWriteLinkMap, 5, "Can't write link map '%p'.")                                        \
  X(kMsgCantWriteSymFile, 6, "Can't write SYM file '%p'.")                                        \
  X(kMsgCantImportXcoff, 7, "Can't import XCOFF file '%p'.")                                      \
  X(kMsgNotXcoff, 8, "'%p' is not a valid XCOFF file.")                                           \
  X(kMsgUnsupportedXcoffRelocation, 9, "unsupported XCOFF relocation (%n,%n,%n) in '%p'")         \
  X(kMsgCantImportPef, 10, "Can't import PEF shared library '%p'.")                               \
  X(kMsgNotPef, 11, "'%p' is not a valid PEF shared library.")                                    \
  X(kMsgInvalidObjectCode, 12, "Invalid object code.")                                            \
  X(kMsgLinkFailed, 13, "Link failed.")                                                           \
  X(kMsgCantWriteLibrary, 14, "Can't write library file '%p'.")                                   \
  X(kMsgUndefined, 15, "undefined: '%s'")                                                         \
  X(kMsgReferencedFrom, 16, "Referenced from '%s' in %c")                                         \
  X(kMsgMultiplyDefined, 17, "multiply-defined: '%s'%c in %c")                                    \
  X(kMsgEntryNotDescriptor, 18, "Link Warning : entry-point '%s' is not a descriptor")            \
  X(kMsgIgnoredSymbol, 19, "Link Warning : ignored: '%s'%c in %c")                                \
  X(kMsgPreviouslyDefined, 20, "Previously defined in %c")                                        \
  X(kMsgExportUndefined, 21, "export symbol '%c' is undefined")                                   \
  X(kMsgExportSyntax, 22, "syntax error on line %n of export file %p")                            \
  X(kMsgTocTooBig, 23, "TOC size of %n bytes exceeds 64K limit")                                  \
  X(kMsgCrossTocCall, 24, "cross-TOC call from '%s' to '%s' has no TOC reload slot")              \
  X(kMsgTooManyErrors, 25, "too many link errors")                                                \
  X(kMsgLinking, 26, "Linking: \"%p\"")                                                           \
  X(kMsgCopying, 27, "Copying: \"%p\"")                                                           \
  X(kMsgWriting, 28, "Writing: \"%p\"")                                                           \
  X(kMsgCantReadLibrary, 29, "Can't read library file '%p'.")                                     \
  X(kMsgNotLibrary, 30, "'%p' is not a valid library file.")                                      \
  X(kMsgNoMainEntry, 31, "application has no main entry-point")                                   \
  X(kMsgCodeResourceTermination, 32, "code resource must not have a termination entry-point")     \
  X(kMsgLibraryHasResources, 33, "library must not contain any resource files")                   \
  X(kMsgDuplicateResource, 34, "Link Warning : ignored duplicate resource '%c'(%n) in '%p'")      \
  X(kMsgWritingKind, 35, "Writing: \"%p\" (%c)")                                                  \
  X(kMsgMissingVtable, 36, "missing vtable '%s'")                                                 \
  X(kMsgCheckVirtuals, 37, "Check that all virtual functions and static members are defined")     \
  X(kMsgSaveFileAs, 38, "Save File as...")                                                        \
  X(kMsgSmallData64K, 39, "64K bytes overflow in the %c or %c section.")                          \
  X(kMsgOptimizing, 40, "Optimizing: \"%p\"")                                                     \
  X(kMsgLayout, 41, "Layout: \"%p\" (%c)")                                                        \
  X(kMsgSectionOverlap, 42, "Overlap of the %s section and %s section.")                          \
  X(kMsgMipsPcrel16Overflow, 43, "Relocation overflow in file %c (R_MIPS_PCREL16)")               \
  X(kMsgOverlayCall, 44, "Illegal call across overlay sections from %c to %c.")                   \
  X(kMsgCalling, 45, "%c calling %c.")                                                            \
  X(kMsgBadElfIdent, 46, "Incorrect ELF header - e_ident[%c] in file %c %c")                      \
  X(kMsgClassMismatch, 47,                                                                        \
    "The project and the file %c %c do not have the same Class Identifier.\r"                     \
    "Cannot mix 32 bit and 64 bit code.")                                                         \
  X(kMsgEndianMismatch, 48,                                                                       \
    "The project and the file %c %c do not have the same endianness.\r"                           \
    "Cannot mix little and big endian.")                                                          \
  X(kMsgReserved49, 49, "")                                                                       \
  X(kMsgSmallDataRelocation, 50,                                                                  \
    "Small data relocation (%n) in function '%s'\r"                                               \
    "in referencing file '%c'%c%c%c\r"                                                            \
    "requires that symbol '%s'\r"                                                                 \
    "in symbol definition file '%c'%c%c%c\r"                                                      \
    "be in a small data section but is in %c;")                                                   \
  X(kMsgInternalLinkerError, 51, "internal linker error: File: '%c' Line: %n.")                   \
  X(kMsgInternalDisassemblerError, 52, "internal disassembler error: File: '%c' Line: %n.")       \
  X(kMsgInternalImporterError, 53, "internal importer error: File: '%c' Line: %n.")               \
  X(kMsgWrongMachine, 54, "'%c'%c%c%c is not a %c object file.")                                  \
  X(kMsgBadObjectVersion, 55, "Illegal object file version.")                                     \
  X(kMsgWrongEncoding, 56, "Incompatible target encoding: file '%c' is %c endian.")               \
  X(kMsgNotElf, 57, "'%c' is not a valid ELF file or library.")                                   \
  X(kMsgMissingSymbolEntry, 58,                                                                   \
    "*** Internal Error - Missing symbol table entry for\r'%c'\rin file %c ***")                  \
  X(kMsgUnknownSection, 59, "Unknown section '%c'.")                                              \
  X(kMsgUnsupportedRelocation, 60,                                                                \
    "Unsupported ELF relocation (%n)\rof symbol '%s'\rin '%c'%c%c%c.")                            \
  X(kMsgErrorProcessingFile, 61, "Error processing file '%c'.")                                   \
  X(kMsgCorruptLibrary, 62, "Corrupted library file '%c'.")                                       \
  X(kMsgCommonBigger, 63,                                                                         \
    "Size of Common symbol '%s' in file %c\r"                                                     \
    "is bigger than non-Common symbol defined in file %c.")                                       \
  X(kMsgUnexpectedSymbolType, 64, "Unexpected object type (st_info) for '%c' in file %c.")        \
  X(kMsgMissingInFile, 65, "Missing %c in file %c.")                                              \
  X(kMsgSmallDataRelocationFault, 66,                                                             \
    "%c for small data relocation (%n)\rof symbol '%s'\rin '%c'%c%c%c.")                          \
  X(kMsgRelocationOutOfRange, 67,                                                                 \
    "Relocation (%n) of symbol '%s'\rin '%c'%c%c%c\ris out of range.")                            \
  X(kMsgDumpWrittenToDisk, 68,                                                                    \
    "Not enough room in heap to build dump file in RAM so it was written\r"                       \
    "to disk instead.  Please see 'DumpELF.dump' in the project directory.")                      \
  X(kMsgDisassemblyFailed, 69, "Disassembly failed.")                                             \
  X(kMsgDisassemblyIncomplete, 70, "Disassembly failed.  'DumpELF.dump' may not be complete.")    \
  X(kMsgOneCommandFile, 71, "Projects can support only one linker command file.")                 \
  X(kMsgCommandFileExpected, 72, "Linker command file expected in project.")                      \
  X(kMsgLcfUnsupportedOperator, 73, "Unsupported operator '%c' in command file at line '%n'.")    \
  X(kMsgLcfExpectedOperator, 74, "Expected operator '%c' or '%c' in command file at line '%n'.")  \
  X(kMsgLcfUndeclaredMemory, 75,                                                                  \
    "'%c' wasn't declared as a memory name in command file (see line '%n').")                     \
  X(kMsgLcfExpectedSectionOrMemory, 76,                                                           \
    "'%c' expected a section or memory name in command file at line '%n'.")                       \
  X(kMsgLcfExpectedAfter, 77, "'%c' expected '%c' in command file at line '%n'.")                 \
  X(kMsgLcfExpectedNumber, 78, "Expected a number in command file at line '%n'.")                 \
  X(kMsgLcfNumberAfter, 79, "'%c' expected a number in command file at line '%n'.")               \
  X(kMsgLcfExpectedOrigin, 80, "'MEMORY' expected 'origin' in command file at line '%n'.")        \
  X(kMsgLcfExpectedIdentifier, 81, "Expected an identifier in command file at line '%n'.")        \
  X(kMsgLcfUnexpectedToken, 82, "Unexpected identifier or number in command file at line '%n'.")  \
  X(kMsgLcfExpectedMemory, 83, "Expected a prior 'MEMORY' command in command file at line '%n'.") \
  X(kMsgLcfUnknownSectionType, 84, "Unknown section type in command file at line '%n'.")          \
  X(kMsgLcfSyntaxError, 85, "Syntax error in command file at line '%n'.")                         \
  X(kMsgLcfExpected, 86, "'%c' expected in command file at line '%n'.")                           \
  X(kMsgLcfNotExpected, 87, "'%c' not expected in command file at line '%n'.")                    \
  X(kMsgLcfUnclosedComment, 88, "Expected '*/' in linker command file at line '%n'.")             \
  X(kMsgLcfDuplicateDirective, 89, "Linker command file can have only one %c directive.")         \
  X(kMsgLcfDotOutsideSections, 90, "'.' can only be used within the SECTIONS directive.")         \
  X(kMsgLcfSectionNotListable, 91,                                                                \
    "Section '%c' can not be listed as input or output section in linker command file.")          \
  X(kMsgLcfMixedBss, 92,                                                                          \
    "Can not mix BSS section '%c' with non-BSS section '%c' in linker command file.")             \
  X(kMsgLcfMixedPredefined, 93,                                                                   \
    "Can not mix dissimiliar sections in linker command file \r"                                  \
    "if one has predefined semantics ('%c' and '%c').")                                           \
  X(kMsgUnknownSectionIgnored, 94, "Section '%c' is unknown. Section ignored.")                   \
  X(kMsgNoInputForSection, 95, "No linker command file input for section '%c' in file '%c'.")     \
  X(kMsgAddressOutOfMemory, 96,                                                                   \
    "Address for section '%c' (%c) is out of range for its memory \rspec"                         \
    "ification (org = %c, len = %c).")                                                            \
  X(kMsgArchiveMemberMissing, 97,                                                                 \
    "Input archive '%c' was listed with member '%c' in linker command file \r"                    \
    "but there doesn't appear to be such a member.")                                              \
  X(kMsgLcfInputEmpty, 98,                                                                        \
    "Input for section '%c' in linker command file is missing both object files and "             \
    "section names.")                                                                             \
  X(kMsgGeneratedSymbolBad, 99,                                                                   \
    "Linker generated symbol '%c' doesn't have a good value.\r"                                   \
    "Please see map file and linker command file.")                                               \
  X(kMsgBssAlignWithDot, 100,                                                                     \
    "Can not align BSS section '%c' with '.'.  Use 'ALIGN' in linker command file instead.")      \
  X(kMsgSinitBeforeMain, 101,                                                                     \
    "Function '__sinit' must be called before 'main'.\r"                                          \
    "Please see __ppc_eabi_init for example.")                                                    \
  X(kMsgNoInputForSectionType, 102,                                                               \
    "No linker command file input for section '%c' of type '%c' in file '%c'.\r"                  \
    "'%c' will be input for output section '%c'.")                                                \
  X(kMsgSmallDataOwnOutput, 103,                                                                  \
    "Small data sections must have their own output sections specified in the linker "            \
    "command file.\r"                                                                             \
    "Can not put section '%c' of file '%c' into output section '%c'.")                            \
  X(kMsgSmallDataNoOutput, 104,                                                                   \
    "Small data sections must have their own output sections specified in the linker "            \
    "command file.\r"                                                                             \
    "No linker command file output section '%c'.")                                                \
  X(kMsgOutputSectionCreated, 105,                                                                \
    "No linker command file input for section '%c' in file '%c'.\r"                               \
    "Output section '%c' will be created.")                                                       \
  X(kMsgSymbolAlsoGenerated, 106,                                                                 \
    "Symbol '%s' defined in '%c'%c%c%c is also defined as a linker generated symbol.\r"           \
    "The linker generated symbol will be used.")                                                  \
  X(kMsgStaticAlsoGenerated, 107,                                                                 \
    "Possible error in that static symbol '%s' defined in '%c'%c%c%c is also defined as "         \
    "a linker generated symbol.")                                                                 \
  X(kMsgGeneratedRedefined, 108,                                                                  \
    "Auto-generated linker defined symbol '%c' has also been explicitly defined in the "          \
    "linker command file.\r"                                                                      \
    "The linker command file version will be used.")                                              \
  X(kMsgGeneratedDefinedTwice, 109,                                                               \
    "The linker command file defines linker generated symbol '%c' more than once.\r"              \
    "The first instance will be used.")                                                           \
  X(kMsgLcfDuplicateOutputSection, 110,                                                           \
    "Multiple output section name '%c' not allowed in linker command file.")                      \
  X(kMsgLcfDuplicateMemory, 111, "Multiple MEMORY name '%c' not allowed in linker command file.") \
  X(kMsgLcfUndefinedSymbol, 112,                                                                  \
    "Undefined '%c' referenced in linker command file.\rSymbol will be given 0 value.")           \
  X(kMsgSmallDataOrder, 113,                                                                      \
    "Related small data sections must be contiguous and in the proper order in the\r"             \
    "linker command file.  Should have '%c' and then '%c'.")                                      \
  X(kMsgLcfExcludeBeforeSections, 114,                                                            \
    "EXCLUDE directive must occur after SECTIONS directive in linker command file.")              \
  X(kMsgIncompatibleOutputType, 115,                                                              \
    "Linker command file output section '%c' has type '%c' which is incompatible with\r"          \
    "section '%c' in file '%c'.\r"                                                                \
    "Add an input for this section with a more appropriate type.")                                \
  X(kMsgForceActiveMissing, 116,                                                                  \
    "FORCEACTIVE symbol '%s' is either not a global symbol or doesn't exist.  Ignored.")          \
  X(kMsgLcfSectionNameNotAllowed, 117, "Section name '%c' not allowed in linker command file.")   \
  X(kMsgLcfSectionsMissing, 118, "SECTIONS directive is missing in linker command file.")         \
  X(kMsgLcfBadAddressPart, 119,                                                                   \
    "Address part of section name '%c' is allowed 1 - 8 hexidecimal digits.")                     \
  X(kMsgWrapAround, 120, "'%c' and '%c' wrap around themselves.")                                 \
  X(kMsgGeneratedNotRedefinable, 121,                                                             \
    "Auto-generated linker definition symbol '%c' may not be redefined in\r"                      \
    "the linker command file; redefinition will be ignored.")                                     \
  X(kMsgFloatSettingsMismatch, 122,                                                               \
    "Floating point settings of project file '%c%c%c' does not match project settings.")          \
  X(kMsgCtorsBeforeMain, 123,                                                                     \
    "Static initializers must be called before 'main'.\r"                                         \
    "Please see '_ctors' in __ppc_eabi_init for example.")                                        \
  X(kMsgDtorsInExit, 124,                                                                         \
    "Destructors must be called in 'exit'.\r"                                                     \
    "Please see '_dtors' in __ppc_eabi_init for example.")                                        \
  X(kMsgMissingExceptionRuntime, 125, "Missing runtime file in project '__init_cpp_exceptions'.") \
  X(kMsgArchiveMemberEmpty, 126, "Archive '%c' has header but no content for member '%c'.")       \
  X(kMsgOptimizedPartialLink, 127,                                                                \
    "Optimized Partial Link '%c%c%c' shouldn't be used as linker input.\r"                        \
    "Use an unoptimized version instead.")                                                        \
  X(kMsgIncompatibleFiles, 128,                                                                   \
    "'%c%c%c' is not compatible with '%c%c%c'.\rFirst file is %s\rand second file is %s.")        \
  X(kMsgFileMissingFromProject, 129, "%c file '%c' is missing from project.")                     \
  X(kMsgDirectiveOnlyExecutable, 130,                                                             \
    "%c linker command file directive is only for executable files.\r"                            \
    "'%c' is not an executable file.")                                                            \
  X(kMsgIncludeDwarfOneFile, 131, "Only one file can be passed to INCLUDEDWARF.")                 \
  X(kMsgPanelIncompatible, 132, "%c preference panel is incompatible with this linker.")          \
  X(kMsgRamBufferOverlap, 133,                                                                    \
    "Overlap of the RAM buffer address of %s section and the ROM address of %s section.")         \
  X(kMsgRomImageOverlap, 134,                                                                     \
    "Overlap of the ROM image address of %s section with executable address of %s section.")      \
  X(kMsgSmallDataNotContiguous, 135,                                                              \
    "Related small data sections must be contiguous in memory.\r"                                 \
    "Must have '%c' and then '%c'.")                                                              \
  X(kMsgDwarfPointerOutside, 136,                                                                 \
    "Ptr %h of '%s'\r"                                                                            \
    "doesn't fit within the start of DWARF info (%h) and its end (%h).  Line %n of %s.")          \
  X(kMsgLcfMissing, 137, "linker command file '%c' is missing from project.")                     \
  X(kMsgLcfMemberMissing, 138, "linker command file '%c(%c)' is missing from project.")           \
  X(kMsgLcfMixedCompression, 139,                                                                 \
    "Can not mix compressed and uncompressed sections in linker command file ('%c' and "          \
    "'%c').")                                                                                     \
  X(kMsgEntrySectionUncompressed, 140,                                                            \
    "In the .lcf file, please specify an uncompressed TEXT section with the same name as "        \
    "the section of your entry point.")                                                           \
  X(kMsgEntrySectionUncompressedRom, 141,                                                         \
    "In the .lcf file, please specify an uncompressed TEXT section in ROM with the same "         \
    "name as the section of your entry point.")                                                   \
  X(kMsgSmallDataThresholds, 142,                                                                 \
    "referencing file may have been compiled with different small data thresholds than "          \
    "the symbol definition file\r"                                                                \
    "or the extern declaration for symbol is inconsistent with the symbol's definition.")         \
  X(kMsgBadAlignment, 143,                                                                        \
    "Section '%c' in '%c'%c%c%c has an invalid alignment (%n).\r"                                 \
    "An alignment of 4 will be used.")                                                            \
  X(kMsgRegionOverflow, 144,                                                                      \
    "Section '%c' does not fit in memory '%c' (org = %c, len = %c).\r"                            \
    "It overflows the memory by %c.")                                                             \
  X(kMsgAddressSpaceWrap, 145,                                                                    \
    "Section '%c' in memory '%c' runs past the end of the 4 GB address space \r"                  \
    "(address %c, size %c) by %c.")                                                               \
  X(kMsgLcfDotBackwards, 146,                                                                     \
    "'.' can not move backwards in linker command file '%c' at line '%n':\r"                      \
    "it is %h and would be set to %h.")                                                           \
  X(kMsgWarningsNotShown, 147, "Warnings past the limit of %n not shown: %n.")                    \
  X(kMsgTableSectionMissing, 148,                                                                 \
    "Linker generated symbol '%c' is referenced, but linker command file '%c' has no output \r"   \
    "section '%c' for its table.")                                                               \
  X(kMsgLcfDotInSection, 149,                                                                     \
    "Symbol '%c' is defined with '.' inside output section '%c' in command file at line '%n',\r" \
    "where '.' is the end of the section.  Use '%c' for its start or '%c' for its end.")      \
  X(kMsgCodeTakesData, 150,                                                                       \
    "Output section '%c' takes code and data: section '%c' of '%c'%c%c%c makes it writable and "  \
    "executable.\rName the sections a file's entry takes ('FILE(.text)') or give the output "     \
    "section its kind ('(TEXT)').")                                                               \
  X(kMsgDefaultMemory, 151,                                                                       \
    "Output section '%c' is in no memory of MEMORY: it is placed in the default memory, at %h.\r" \
    "Add '> NAME' with a memory of MEMORY to it or to its GROUP.")                                \
  X(kMsgLcfFillTooWide, 152,                                                                      \
    "Fill value %h of output section '%c' in command file at line '%n' has more than 16 bits:\r"  \
    "its low 16 bits, %h, are written, the low byte first.")

// A message of the list, by name; its value is the entry number.
enum LinkerMessage : int16_t {
// Keeps the name and number of a row and drops its text: the row of kMsgLinkFailed becomes
// `kMsgLinkFailed = 13,`. The value comes from the number written in the row, not from its
// position, so moving a row does not change what its name stands for. A number that does not fit
// int16_t does not compile, nor does a name used twice. A number used twice would pass here, as
// two enumerators may share a value; the assertion at the end of the header refuses it.
#define VX_LINKER_MESSAGE_ENUM(name, number, text) name = number,
  // The macro is passed by its bare name and expands only once the list puts a row's parentheses
  // after it, so it must still be defined at this line and can be undefined straight after. The
  // result runs from kMsgCantWriteApplication = 1 to kMsgLcfFillTooWide = 152, and the comma after
  // the last enumerator is allowed. No message has the value 0. The enumeration is unscoped, so
  // the names stand directly in the namespace and convert to integers without a cast.
  VX_LINKER_MESSAGE_LIST(VX_LINKER_MESSAGE_ENUM)
#undef VX_LINKER_MESSAGE_ENUM
};

// The number under which linker_strings.h makes the texts an item of the description image,
// together with the list's name. It identifies the list as a whole and is no message number: an
// entry is found by this number and its own, which counts from 1 within the list.
inline constexpr int16_t kLinkerStringsList = 11001;
// Written by hand rather than derived from the rows, so it has to change with them. It fixes the
// size of kLinkerStringTexts, and the two ways of getting it wrong show up differently. With a
// 153rd row and the count still 152, the array has too many initializers and does not compile.
// With the count at 153 and only 152 rows, the array compiles and its last entry is an empty text;
// the comparison of sizes in the assertion below is what stops that build.
inline constexpr int kLinkerStringCount = 152;

// Entry n at index n - 1.
inline constexpr std::string_view kLinkerStringTexts[kLinkerStringCount] = {
#define VX_LINKER_MESSAGE_TEXT(name, number, text) text,
    VX_LINKER_MESSAGE_LIST(VX_LINKER_MESSAGE_TEXT)
#undef VX_LINKER_MESSAGE_TEXT
};

// The rows are numbered 1, 2, ... without a gap, so the text of entry n is
// at index n - 1; every entry fits a counted string.
static_assert([] {
  // The array has no size of its own, so its length is the true number of rows, which
  // kLinkerStringTexts cannot tell because its length is kLinkerStringCount whatever the rows are.
  // The elements are int, so each number is compared as the row gives it. The array lives inside a
  // lambda that is evaluated while compiling: it leaves nothing in the program, and the check is
  // made again in each source file that includes this header.
  constexpr int numbers[] = {
#define VX_LINKER_MESSAGE_NUMBER(name, number, text) number,
      VX_LINKER_MESSAGE_LIST(VX_LINKER_MESSAGE_NUMBER)
#undef VX_LINKER_MESSAGE_NUMBER
  };
  // This has to come before the loop, which goes up to kLinkerStringCount and not to the end of
  // `numbers`: with fewer rows than the count it would read past the array, and the build would
  // stop on that read instead of on a plain false. The test is also what finds a missing row,
  // since the entry left empty in kLinkerStringTexts has size 0 and would pass the length test
  // below.
  if (std::size(numbers) != kLinkerStringCount) return false;
  // Index i must hold row i + 1, which rules out gaps, repeats and rows out of order at once. If
  // rows 12 and 13 changed places, i = 11 would find 13 where 12 is due, and kMsgInvalidObjectCode
  // would otherwise have looked up "Link failed.". The limit of 255 is the most that the single
  // length byte in front of a counted string can express. The length is that of the text as
  // listed: adjacent literals are joined first, and "\r" counts as one character. The empty entry
  // 49 passes with size 0.
  for (int i = 0; i < kLinkerStringCount; ++i)
    if (numbers[i] != i + 1 || kLinkerStringTexts[i].size() > 255) return false;
  // Reached only when the count, the order and the lengths all hold; otherwise the lambda gives
  // false and the build stops. From here on code may take a message's value less one as an index
  // into kLinkerStringTexts without searching, from 0 for kMsgCantWriteApplication to 151 for
  // kMsgLcfFillTooWide. The wording is not checked: a changed letter or a changed '%' mark in a
  // text still compiles, so such an edit has to be compared by eye with the code that reports the
  // message.
  return true;
}());

}  // namespace vx::linker
