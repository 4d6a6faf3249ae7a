// GNU mode's symbols held against GNU as on generated input: numeric local
// labels defined again and again across sections, equates given again,
// set to labels, to other equates, to the location and to symbols defined
// nowhere, bindings and visibility declared before or after a definition,
// common and local common symbols beside a `.bss` of the program's own,
// `.type` and `.size` with expressions, references of every kind to
// local, global, weak and undefined symbols, and the listings decompilers
// write (names in quotes, with "@" among them, declared by macros).
#include <set>

#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace gnu_symbols {

// `N:` over and over in code and data, reached backward and forward by
// branches and by data, also from another section: each reference names
// the nearest definition in the file, whatever its section.
std::string NumericLocalLabels(std::mt19937& rng) {
  std::string out = " .text\n";
  bool code = true;
  std::set<int> defined;
  for (int line = 0, lines = 10 + Draw(rng, 20); line < lines; ++line) {
    const int n = Draw(rng, 3) == 0 ? 10 + Draw(rng, 2) : Draw(rng, 3);
    const std::string number = std::to_string(n);
    switch (Draw(rng, 7)) {
      case 0:
        code = !code;
        out += code ? " .text\n" : Pick(rng, {" .data\n", " .section .rodata\n", " .section .x,\"aw\",@progbits\n"});
        break;
      case 1:
      case 2:
        out += number + ":" + (code ? " nop\n" : " .long " + number + "\n");
        defined.insert(n);
        break;
      default: {
        // A backward reference only where a definition went before.
        const std::string way = defined.count(n) != 0 && Chance(rng, 50) ? "b" : "f";
        if (code) {
          out += Pick(rng, {" b ", " bl ", " beq 0,", " bne+ 1,", " bdnz- "}) + number + way + "\n";
        } else {
          out += " .long " + number + way + Pick(rng, {"", "+4", "-8"}) + "\n";
        }
        break;
      }
    }
  }
  // Every forward reference finds a definition.
  out += " .text\n";
  for (int n : {0, 1, 2, 10, 11}) out += std::to_string(n) + ": nop\n";
  return out;
}

// The compilers' local names (`.L...`): labels in code, data and a merged
// section of strings, equates and `.lcomm` room, reached or not, declared
// global, weak or of a visibility, which decides whether they enter the
// symbol table.
std::string CompilerLocalNames(std::mt19937& rng) {
  std::string out;
  std::set<std::string> defined;
  for (int line = 0, lines = 6 + Draw(rng, 12); line < lines; ++line) {
    const std::string name = ".L" + std::to_string(Draw(rng, 8));
    const bool fresh = defined.insert(name).second;
    switch (Draw(rng, 8)) {
      case 0:
        if (fresh) out += " .text\n" + name + ": nop\n";
        break;
      case 1:
        if (fresh) out += " .data\n" + name + ": .long " + std::to_string(line) + "\n";
        break;
      case 2:
        if (fresh) out += " .section .rodata.str1.1,\"aMS\",@progbits,1\n" + name + ": .string \"ab\"\n";
        break;
      case 3:
        if (fresh) out += name + Pick(rng, {" = 5\n", " = .\n", " = ext+4\n"});
        break;
      case 4:
        if (fresh) out += " .lcomm " + name + "," + std::to_string(1 + Draw(rng, 8)) + "\n";
        break;
      case 5:
        defined.erase(name);
        out += Pick(rng, {" .hidden ", " .protected ", " .globl ", " .weak "}) + name + "\n";
        if (!fresh) defined.insert(name);
        break;
      default:
        if (!fresh) out += " .data\n .long " + name + Pick(rng, {"", "+1", "+4"}) + "\n";
        else defined.erase(name);
        break;
    }
  }
  return out;
}

// Equates given again with `=`, `.set` and `.equ`, used before and after
// each value; set to a constant, to a label with an offset, to the
// location, to another equate, to a difference of labels and to a symbol
// defined nowhere; `.equiv` once; and `.globl`, `.weak`, `.hidden` and
// `.local` declared before or after the definitions.
std::string EquatesAndBindings(std::mt19937& rng) {
  std::string out = " .data\nx0: .long 0\nx1: .long 1\n";
  const char* const kNames[] = {"e0", "e1", "e2", "e$3", "e.4"};
  std::set<std::string> usable;  // equates with a value so far
  std::set<std::string> declared;
  int fresh = 0;
  for (int line = 0, lines = 8 + Draw(rng, 14); line < lines; ++line) {
    const std::string name = Pick(rng, kNames);
    switch (Draw(rng, 8)) {
      case 0:
      case 1:
      case 2: {
        std::string value;
        switch (Draw(rng, 7)) {
          case 0: value = std::to_string(Draw(rng, 100)); break;
          case 1: value = Pick(rng, {"x0", "x1"}) + "+" + std::to_string(4 * Draw(rng, 4)); break;
          case 2: value = "."; break;
          case 3: value = ". - 4"; break;
          case 4: value = "x1 - x0"; break;
          case 5: value = Pick(rng, {"ext", "ext+8", "ext2-4"}); break;
          default: {
            // Another equate's value as it stands now.
            if (usable.empty() || usable.count(name) != 0) {
              value = "3";
            } else {
              auto it = usable.begin();
              std::advance(it, Draw(rng, static_cast<int>(usable.size())));
              value = *it + "+1";
            }
            break;
          }
        }
        switch (Draw(rng, 3)) {
          case 0: out += name + " = " + value + "\n"; break;
          case 1: out += " .set " + name + ", " + value + "\n"; break;
          default: out += " .equ " + name + "," + value + "\n"; break;
        }
        usable.insert(name);
        break;
      }
      case 3:
      case 4:
        if (usable.count(name) != 0) out += " .long " + name + "\n";
        else out += " .long " + std::to_string(line) + "\n";
        break;
      case 5: {
        // Each name declared once, with one binding.
        if (!declared.insert(name).second) break;
        out += Pick(rng, {" .globl ", " .weak ", " .hidden ", " .protected ", " .globl "}) + name + "\n";
        break;
      }
      case 6: {
        const std::string f = "q" + std::to_string(fresh++);
        if (Chance(rng, 50)) out += " .local " + f + "\n";
        out += " .equiv " + f + ", " + Pick(rng, {"x1+4", "7", ".", "x1-x0"}) + "\n .long " + f + "\n";
        break;
      }
      default: out += " .long " + std::to_string(line) + "\n"; break;
    }
  }
  // Reached from code too, by their last values.
  out += " .text\n";
  for (const std::string& name : usable) out += " lis 3," + name + "@ha\n";
  return out;
}

// `.comm`, `.lcomm` and a common declared `.local`, with and without an
// alignment, among the statements of the program's own `.bss` (of
// subsections too), with `.type` and `.size` given by expressions before
// and after the labels they describe.
std::string CommonsAndSizes(std::mt19937& rng) {
  std::string out = " .text\n";
  int commons = 0, labels = 0;
  std::string section = ".text";
  for (int line = 0, lines = 8 + Draw(rng, 14); line < lines; ++line) {
    const std::string size = std::to_string(1 + Draw(rng, 20));
    const std::string align = Pick(rng, {"", ",1", ",2", ",4", ",8", ",16"});
    switch (Draw(rng, 9)) {
      case 0: out += " .comm c" + std::to_string(commons++) + "," + size + align + "\n"; break;
      case 1: out += " .lcomm c" + std::to_string(commons++) + "," + size + align + "\n"; break;
      case 2: {
        const std::string c = "c" + std::to_string(commons++);
        out += " .local " + c + "\n .comm " + c + "," + size + align + "\n";
        break;
      }
      case 3:
        section = Pick(rng, {".bss", ".data", ".text", ".bss"});
        out += " " + section + (section == ".bss" && Chance(rng, 30) ? " " + std::to_string(Draw(rng, 3)) : "") + "\n";
        break;
      case 4:
      case 5: {
        // A label with its type and size, each given before or after.
        const std::string l = "l" + std::to_string(labels++);
        const std::string kind = section == ".text" ? Pick(rng, {"@function", "%function", "STT_FUNC", "\"function\""})
                                                    : Pick(rng, {"@object", "#object", "STT_OBJECT", "@notype"});
        const std::string type = " .type " + l + "," + kind + "\n";
        const bool typeFirst = Chance(rng, 50);
        if (typeFirst) out += type;
        if (Chance(rng, 30)) out += " .globl " + l + "\n";
        out += l + ":\n";
        const int words = 1 + Draw(rng, 3);
        for (int w = 0; w < words; ++w)
          out += section == ".bss" ? " .space 4\n" : section == ".text" ? " nop\n" : " .long " + size + "\n";
        if (!typeFirst) out += type;
        const std::string sizes[] = {".-" + l, "4*3", "(.-" + l + ")/2+1"};
        out += " .size " + l + ", " + sizes[Draw(rng, 3)] + "\n";
        break;
      }
      case 6: out += section == ".bss" ? " .space " + size + "\n" : section == ".text" ? " nop\n" : " .byte 1\n"; break;
      case 7:
        if (section == ".bss") out += " .p2align " + std::to_string(Draw(rng, 4)) + "\n";
        break;
      default:
        if (commons > 0) {
          const std::string c = "c" + std::to_string(Draw(rng, commons));
          out += section == ".text" ? " lis 3," + c + "+4@ha\n" : section == ".bss" ? "" : " .long " + c + "\n";
        }
        break;
    }
  }
  out += " .data\n";
  for (int c = 0; c < commons; ++c) out += " .long c" + std::to_string(c) + "\n";
  for (int l = 0; l < labels; ++l) out += " .long l" + std::to_string(l) + "\n";
  return out;
}

// References to local, global and weak labels and to symbols defined
// nowhere: branches of each kind, `@ha`, `@l` and `@h` of a symbol with an
// offset and of a difference, and data of each; the binding declared
// before the label, after it, or after the references (GCC writes
// `#pragma weak` at the end of the file).
std::string ReferencesToSymbols(std::mt19937& rng) {
  const char* const kNames[] = {"f0", "f1", "f$2", "f.3", "d0", "d1"};
  std::string head, tail;
  for (const char* name : kNames) {
    const std::string b = Pick(rng, {"", "", " .globl ", " .weak "});
    if (b.empty()) continue;
    (Chance(rng, 50) ? head : tail) += b + name + "\n";
  }
  std::string out = head + " .text\n";
  auto target = [&] { return Chance(rng, 20) ? Pick(rng, {"u0", "u1"}) : Pick(rng, {"f0", "f1", "f$2", "f.3"}); };
  for (int f = 0; f < 4; ++f) {
    out += std::string(kNames[f]) + ":\n";
    for (int i = 0, n = 2 + Draw(rng, 5); i < n; ++i) {
      switch (Draw(rng, 7)) {
        case 0: out += " bl " + target() + "\n"; break;
        case 1: out += " b " + target() + Pick(rng, {"", "+4", "-4"}) + "\n"; break;
        case 2: out += Pick(rng, {" beq 0,", " bne+ 1,", " bdnz- ", " beql 7,"}) + target() + "\n"; break;
        case 3: {
          const std::string d = Pick(rng, {"d0", "d1", "u0"}) + Pick(rng, {"", "+4", "+0x8000", "-2"});
          out += " lis 3," + d + "@ha\n addi 3,3," + d + "@l\n";
          break;
        }
        case 4: out += " lis 4," + Pick(rng, {"(d1-d0)@h", "(d1-d0+0x12345)@ha", "(f1-f0)@l"}) + "\n"; break;
        case 5: out += " li 5," + Pick(rng, {"d1-d0", "f1-f0", "(d1-d0)@l"}) + "\n"; break;
        default: out += " nop\n"; break;
      }
    }
    out += " blr\n";
  }
  out += " .data\nd0: .long 1\n";
  for (int i = 0, n = 2 + Draw(rng, 5); i < n; ++i)
    out += " .long " + Pick(rng, {"f0", "f1+4", "f$2", "d0+8", "d1", "u0", "u1+12", "d1-d0", "f1-f0", "f.3-4"}) + "\n";
  out += "d1: .long d0, d1\n .short d1-d0\n .byte d1-d0\n";
  return out + tail;
}

// What decompilers of console programs write for GNU as to build again
// (their listings of functions and data): register numbers as equates,
// macros that declare, type, size and label a name in quotes by its
// visibility (`.\visibility "\name"`), names that begin with or hold "@"
// (a C++ function's exception tables, `"@etb_8000"`), jump tables as a
// function plus the distance to a local label, small data reached by
// `@sda21`, constructors' tables, strings, floats and room.
std::string DecompilerListings(std::mt19937& rng) {
  std::string out;
  for (int r : {0, 1, 2, 3, 4, 5, 12, 13, 31}) out += ".set r" + std::to_string(r) + ", " + std::to_string(r) + "\n";
  out += ".set f0, 0\n.set f1, 1\n.set HID2, 920\n.set cr1eq, 6\n";
  for (const char* kind : {"fn", "obj", "sym"}) {
    out += ".macro ." + std::string(kind) + " name, visibility=global\n.\\visibility \"\\name\"\n";
    if (std::string(kind) != "sym") out += ".type \"\\name\", @" + std::string(kind == std::string("fn") ? "function" : "object") + "\n";
    out += "\"\\name\":\n.endm\n.macro .end" + std::string(kind) + " name\n.size \"\\name\", . - \"\\name\"\n.endm\n";
  }
  out += ".macro .rel name, label\n.4byte \"\\name\" + (\"\\label\" - \"\\name\")\n.endm\n";
  // The functions, some named with "@" (a quoted name), and the local
  // labels of each.
  const int functions = 2 + Draw(rng, 3);
  std::vector<std::string> names;
  for (int f = 0; f < functions; ++f)
    names.push_back(Chance(rng, 30) ? "@" + std::to_string(30 + f) + "@fn_" + std::to_string(f) + "__3FooFv"
                                    : "fn_8000" + std::to_string(1000 + f));
  auto visibility = [&] { return Pick(rng, {"global", "local", "weak", "global"}); };
  std::vector<std::pair<std::string, std::string>> jumps;  // a function and one of its labels
  int labels = 0;
  out += ".text\n.balign 4\n";
  for (int f = 0; f < functions; ++f) {
    const std::string& name = names[static_cast<size_t>(f)];
    out += ".fn \"" + name + "\", " + visibility() + "\n";
    out += "\tstwu r1, -0x18(r1)\n\tmflr r0\n";
    for (int i = 0, n = 2 + Draw(rng, 6); i < n; ++i) {
      const std::string label = ".L_8000" + std::to_string(5000 + labels++);
      switch (Draw(rng, 9)) {
        case 0: out += "\tbl \"" + names[static_cast<size_t>(Draw(rng, functions))] + "\"\n"; break;
        case 1: out += "\tbl " + Pick(rng, {"OSReport", "memcpy", "\"__ct__3FooFv\""}) + "\n"; break;
        case 2: out += "\tlwz r3, lbl_sdata" + std::string(Chance(rng, 50) ? "+0x4" : "") + "@sda21(r13)\n"; break;
        case 3: out += "\tlfs f1, lbl_sdata2@sda21(r2)\n\tli r4, lbl_sdata@sda21\n"; break;
        case 4: out += "\tlis r3, jumptable_0@ha\n\taddi r3, r3, jumptable_0@l\n"; break;
        case 5: out += "\tlfd f0, 0x8(r1)\n\tmfspr r3, HID2\n\tcrclr cr1eq\n"; break;
        case 6: out += "\tcmpwi r3, 0x0\n\t" + Pick(rng, {"beq", "bne-", "blt+", "b"}) + " " + label + "\n"; break;
        default: break;
      }
      out += label + ":\n";
      jumps.emplace_back(name, label);
    }
    out += "\tmtlr r0\n\taddi r1, r1, 0x18\n\tblr\n.endfn \"" + name + "\"\n";
  }
  // Each function's exception table, an object of a name with "@".
  for (int f = 0; f < functions; ++f) {
    if (!Chance(rng, 50)) continue;
    const std::string table = "@etb_8000" + std::to_string(4000 + f);
    out += ".section extab, \"a\"\n.balign 4\n.obj \"" + table + "\", local\n.hidden \"" + table + "\"\n";
    out += "\t.4byte 0x28080000\n\t.4byte \"" + names[static_cast<size_t>(Draw(rng, functions))] + "\"\n";
    out += ".endobj \"" + table + "\"\n.section extabindex, \"a\"\n.balign 4\n";
    out += ".obj \"@eti_8000" + std::to_string(4000 + f) + "\", local\n\t.4byte \"" + names[static_cast<size_t>(f)] +
           "\"\n\t.4byte 0x104\n\t.4byte \"" + table + "\"\n.endobj \"@eti_8000" + std::to_string(4000 + f) + "\"\n";
  }
  out += ".data\n.balign 8\n.obj jumptable_0, local\n";
  for (int i = 0, n = 1 + Draw(rng, 5); i < n; ++i) {
    const auto& [function, label] = jumps[static_cast<size_t>(Draw(rng, static_cast<int>(jumps.size())))];
    out += Chance(rng, 70) ? "\t.rel \"" + function + "\", " + label + "\n" : "\t.4byte \"" + function + "\"+0x8\n";
  }
  out += ".endobj jumptable_0\n.obj lbl_data, " + visibility() + "\n\t.string \"" +
         Pick(rng, {"Foo.cpp", "a\\\"b\\n", ""}) + "\"\n\t.balign 4\n\t.float " + Pick(rng, {"0.5", "-1.0", "3.4028235e+38"}) +
         "\n\t.double " + Pick(rng, {"4503601774854144.0", "0.0", "-0.0"}) + "\n.endobj lbl_data\n";
  out += ".section .ctors, \"a\"\n.balign 4\n\t.4byte \"" + names[0] + "\"\n";
  out += ".section .sdata, \"wa\"\n.balign 8\n.obj lbl_sdata, " + visibility() + "\n\t.4byte 0, 1\n.endobj lbl_sdata\n";
  out += ".section .sdata2, \"a\"\n.balign 8\n.obj lbl_sdata2, local\n\t.float 1.5\n.endobj lbl_sdata2\n";
  out += ".section .sbss, \"wa\", @nobits\n.balign 8\n.sym lbl_sbss, " + visibility() + "\n\t.skip 0x8\n.endsym lbl_sbss\n";
  out += ".section .bss, \"wa\", @nobits\n.balign 8\n.obj lbl_bss, " + visibility() + "\n\t.skip 0x" +
         std::to_string(10 + Draw(rng, 80)) + "\n.endobj lbl_bss\n";
  return out;
}

constexpr GeneratorRow kSymbolRows[] = {
    {"numeric local labels", NumericLocalLabels},
    {"equates and bindings", EquatesAndBindings},
    {"commons and sizes", CommonsAndSizes},
    {"references to symbols", ReferencesToSymbols},
    {"the compilers' local names", CompilerLocalNames},
    {"decompilers' listings", DecompilerListings},
};

TEST_F(GnuDifferential, SymbolsAndLabelsAreGnuAsS) { Check(kSymbolRows); }

}  // namespace gnu_symbols
}  // namespace
}  // namespace vx::assembler::testing
