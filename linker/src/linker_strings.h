// The "Linker Strings" message list as the plug-in carries it in its
// description resource ('STR#' 11001). Entry n lives at index n - 1. The
// texts are kept byte for byte as the linker has always shown them, odd
// spellings included, because users and scripts match on them; "\r" is a
// real carriage return that breaks a message into lines. Entry 49 is
// reserved and empty. Entry 143 (an input section whose alignment is not a
// power of two) is this linker's own addition, worded in the list's style.
#pragma once

#include <string_view>

#include "messages.h"
#include "vx/plugin/resource_fork.h"

namespace vx::linker {

inline constexpr std::string_view kLinkerStringTexts[kLinkerStringCount] = {
    "Can't write application '%p'.",  // 1
    "Can't copy resource file '%p'.",  // 2
    "Can't read export file '%p'.",  // 3
    "Can't write export file '%p'.",  // 4
    "Can't write link map '%p'.",  // 5
    "Can't write SYM file '%p'.",  // 6
    "Can't import XCOFF file '%p'.",  // 7
    "'%p' is not a valid XCOFF file.",  // 8
    "unsupported XCOFF relocation (%n,%n,%n) in '%p'",  // 9
    "Can't import PEF shared library '%p'.",  // 10
    "'%p' is not a valid PEF shared library.",  // 11
    "Invalid object code.",  // 12
    "Link failed.",  // 13
    "Can't write library file '%p'.",  // 14
    "undefined: '%s'",  // 15
    "Referenced from '%s' in %c",  // 16
    "multiply-defined: '%s'%c in %c",  // 17
    "Link Warning : entry-point '%s' is not a descriptor",  // 18
    "Link Warning : ignored: '%s'%c in %c",  // 19
    "Previously defined in %c",  // 20
    "export symbol '%c' is undefined",  // 21
    "syntax error on line %n of export file %p",  // 22
    "TOC size of %n bytes exceeds 64K limit",  // 23
    "cross-TOC call from '%s' to '%s' has no TOC reload slot",  // 24
    "too many link errors",  // 25
    "Linking: \"%p\"",  // 26
    "Copying: \"%p\"",  // 27
    "Writing: \"%p\"",  // 28
    "Can't read library file '%p'.",  // 29
    "'%p' is not a valid library file.",  // 30
    "application has no main entry-point",  // 31
    "code resource must not have a termination entry-point",  // 32
    "library must not contain any resource files",  // 33
    "Link Warning : ignored duplicate resource '%c'(%n) in '%p'",  // 34
    "Writing: \"%p\" (%c)",  // 35
    "missing vtable '%s'",  // 36
    "Check that all virtual functions and static members are defined",  // 37
    "Save File as...",  // 38
    "64K bytes overflow in the %c or %c section.",  // 39
    "Optimizing: \"%p\"",  // 40
    "Layout: \"%p\" (%c)",  // 41
    "Overlap of the %s section and %s section.",  // 42
    "Relocation overflow in file %c (R_MIPS_PCREL16)",  // 43
    "Illegal call across overlay sections from %c to %c.",  // 44
    "%c calling %c.",  // 45
    "Incorrect ELF header - e_ident[%c] in file %c %c",  // 46
    "The project and the file %c %c do not have the same Class Identifier.\r"
    "Cannot mix 32 bit and 64 bit code.",  // 47
    "The project and the file %c %c do not have the same endianness.\r"
    "Cannot mix little and big endian.",  // 48
    "",  // 49: reserved, never reported
    "Small data relocation (%n) in function '%s'\r"
    "in referencing file '%c'%c%c%c\r"
    "requires that symbol '%s'\r"
    "in symbol definition file '%c'%c%c%c\r"
    "be in a small data section but is in %c;",  // 50
    "internal linker error: File: '%c' Line: %n.",  // 51
    "internal disassembler error: File: '%c' Line: %n.",  // 52
    "internal importer error: File: '%c' Line: %n.",  // 53
    "'%c'%c%c%c is not a %c object file.",  // 54
    "Illegal object file version.",  // 55
    "Incompatible target encoding: file '%c' is %c endian.",  // 56
    "'%c' is not a valid ELF file or library.",  // 57
    "*** Internal Error - Missing symbol table entry for\r'%c'\rin file %c ***",  // 58
    "Unknown section '%c'.",  // 59
    "Unsupported ELF relocation (%n)\rof symbol '%s'\rin '%c'%c%c%c.",  // 60
    "Error processing file '%c'.",  // 61
    "Corrupted library file '%c'.",  // 62
    "Size of Common symbol '%s' in file %c\r"
    "is bigger than non-Common symbol defined in file %c.",  // 63
    "Unexpected object type (st_info) for '%c' in file %c.",  // 64
    "Missing %c in file %c.",  // 65
    "%c for small data relocation (%n)\rof symbol '%s'\rin '%c'%c%c%c.",  // 66
    "Relocation (%n) of symbol '%s'\rin '%c'%c%c%c\ris out of range.",  // 67
    "Not enough room in heap to build dump file in RAM so it was written\r"
    "to disk instead.  Please see 'DumpELF.dump' in the project directory.",  // 68
    "Disassembly failed.",  // 69
    "Disassembly failed.  'DumpELF.dump' may not be complete.",  // 70
    "Projects can support only one linker command file.",  // 71
    "Linker command file expected in project.",  // 72
    "Unsupported operator '%c' in command file at line '%n'.",  // 73
    "Expected operator '%c' or '%c' in command file at line '%n'.",  // 74
    "'%c' wasn't declared as a memory name in command file (see line '%n').",  // 75
    "'%c' expected a section or memory name in command file at line '%n'.",  // 76
    "'%c' expected '%c' in command file at line '%n'.",  // 77
    "Expected a number in command file at line '%n'.",  // 78
    "'%c' expected a number in command file at line '%n'.",  // 79
    "'MEMORY' expected 'origin' in command file at line '%n'.",  // 80
    "Expected an identifier in command file at line '%n'.",  // 81
    "Unexpected identifier or number in command file at line '%n'.",  // 82
    "Expected a prior 'MEMORY' command in command file at line '%n'.",  // 83
    "Unknown section type in command file at line '%n'.",  // 84
    "Syntax error in command file at line '%n'.",  // 85
    "'%c' expected in command file at line '%n'.",  // 86
    "'%c' not expected in command file at line '%n'.",  // 87
    "Expected '*/' in linker command file at line '%n'.",  // 88
    "Linker command file can have only one %c directive.",  // 89
    "'.' can only be used within the SECTIONS directive.",  // 90
    "Section '%c' can not be listed as input or output section in linker command file.",  // 91
    "Can not mix BSS section '%c' with non-BSS section '%c' in linker command file.",  // 92
    "Can not mix dissimiliar sections in linker command file \r"
    "if one has predefined semantics ('%c' and '%c').",  // 93
    "Section '%c' is unknown. Section ignored.",  // 94
    "No linker command file input for section '%c' in file '%c'.",  // 95
    "Address for section '%c' (%c) is out of range for its memory \rspec"
    "ification (org = %c, len = %c).",  // 96
    "Input archive '%c' was listed with member '%c' in linker command file \r"
    "but there doesn't appear to be such a member.",  // 97
    "Input for section '%c' in linker command file is missing both object files and "
    "section names.",  // 98
    "Linker generated symbol '%c' doesn't have a good value.\r"
    "Please see map file and linker command file.",  // 99
    "Can not align BSS section '%c' with '.'.  Use 'ALIGN' in linker command file instead.",  // 100
    "Function '__sinit' must be called before 'main'.\r"
    "Please see __ppc_eabi_init for example.",  // 101
    "No linker command file input for section '%c' of type '%c' in file '%c'.\r"
    "'%c' will be input for output section '%c'.",  // 102
    "Small data sections must have their own output sections specified in the linker "
    "command file.\r"
    "Can not put section '%c' of file '%c' into output section '%c'.",  // 103
    "Small data sections must have their own output sections specified in the linker "
    "command file.\r"
    "No linker command file output section '%c'.",  // 104
    "No linker command file input for section '%c' in file '%c'.\r"
    "Output section '%c' will be created.",  // 105
    "Symbol '%s' defined in '%c'%c%c%c is also defined as a linker generated symbol.\r"
    "The linker generated symbol will be used.",  // 106
    "Possible error in that static symbol '%s' defined in '%c'%c%c%c is also defined as "
    "a linker generated symbol.",  // 107
    "Auto-generated linker defined symbol '%c' has also been explicitly defined in the "
    "linker command file.\r"
    "The linker command file version will be used.",  // 108
    "The linker command file defines linker generated symbol '%c' more than once.\r"
    "The first instance will be used.",  // 109
    "Multiple output section name '%c' not allowed in linker command file.",  // 110
    "Multiple MEMORY name '%c' not allowed in linker command file.",  // 111
    "Undefined '%c' referenced in linker command file.\rSymbol will be given 0 value.",  // 112
    "Related small data sections must be contiguous and in the proper order in the\r"
    "linker command file.  Should have '%c' and then '%c'.",  // 113
    "EXCLUDE directive must occur after SECTIONS directive in linker command file.",  // 114
    "Linker command file output section '%c' has type '%c' which is incompatible with\r"
    "section '%c' in file '%c'.\r"
    "Add an input for this section with a more appropriate type.",  // 115
    "FORCEACTIVE symbol '%s' is either not a global symbol or doesn't exist.  Ignored.",  // 116
    "Section name '%c' not allowed in linker command file.",  // 117
    "SECTIONS directive is missing in linker command file.",  // 118
    "Address part of section name '%c' is allowed 1 - 8 hexidecimal digits.",  // 119
    "'%c' and '%c' wrap around themselves.",  // 120
    "Auto-generated linker definition symbol '%c' may not be redefined in\r"
    "the linker command file; redefinition will be ignored.",  // 121
    "Floating point settings of project file '%c%c%c' does not match project settings.",  // 122
    "Static initializers must be called before 'main'.\r"
    "Please see '_ctors' in __ppc_eabi_init for example.",  // 123
    "Destructors must be called in 'exit'.\r"
    "Please see '_dtors' in __ppc_eabi_init for example.",  // 124
    "Missing runtime file in project '__init_cpp_exceptions'.",  // 125
    "Archive '%c' has header but no content for member '%c'.",  // 126
    "Optimized Partial Link '%c%c%c' shouldn't be used as linker input.\r"
    "Use an unoptimized version instead.",  // 127
    "'%c%c%c' is not compatible with '%c%c%c'.\rFirst file is %s\rand second file is %s.",  // 128
    "%c file '%c' is missing from project.",  // 129
    "%c linker command file directive is only for executable files.\r"
    "'%c' is not an executable file.",  // 130
    "Only one file can be passed to INCLUDEDWARF.",  // 131
    "%c preference panel is incompatible with this linker.",  // 132
    "Overlap of the RAM buffer address of %s section and the ROM address of %s section.",  // 133
    "Overlap of the ROM image address of %s section with executable address of %s section.",  // 134
    "Related small data sections must be contiguous in memory.\r"
    "Must have '%c' and then '%c'.",  // 135
    "Ptr %h of '%s'\r"
    "doesn't fit within the start of DWARF info (%h) and its end (%h).  Line %n of %s.",  // 136
    "linker command file '%c' is missing from project.",  // 137
    "linker command file '%c(%c)' is missing from project.",  // 138
    "Can not mix compressed and uncompressed sections in linker command file ('%c' and "
    "'%c').",  // 139
    "In the .lcf file, please specify an uncompressed TEXT section with the same name as "
    "the section of your entry point.",  // 140
    "In the .lcf file, please specify an uncompressed TEXT section in ROM with the same "
    "name as the section of your entry point.",  // 141
    "referencing file may have been compiled with different small data thresholds than "
    "the symbol definition file\r"
    "or the extern declaration for symbol is inconsistent with the symbol's definition.",  // 142
    "Section '%c' in '%c'%c%c%c has an invalid alignment (%n).\r"
    "An alignment of 4 will be used.",  // 143
};

// Every entry must fit a counted string.
static_assert([] {
  for (std::string_view t : kLinkerStringTexts)
    if (t.size() > 255) return false;
  return true;
}());

inline constexpr char kLinkerStringsName[] = "Linker Strings";

// The list as an item of a description image.
inline constexpr vx::res::Item kLinkerStringsItem =
    vx::res::StringListItem(kLinkerStringsList, kLinkerStringsName, kLinkerStringTexts);

}  // namespace vx::linker
