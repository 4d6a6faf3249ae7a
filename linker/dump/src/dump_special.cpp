// The listings of the special sections: the tool chain's ".comment",
// ".note", ".dynamic", ".PPC.EMB.seginfo" and the traceback tables.
#include <algorithm>
#include <cstdio>

#include "byte_order.h"
#include "dump_internal.h"
#include "vx/target/processors.h"

namespace vx::linker::dump {
namespace {

// The name the comment header's processor number stands for in the
// linker's list; the dump calls "any other processor" Generic.
std::string_view ProcessorName(int number) {
  // The caller prints the result with "%s" through data(), so each text returned here has to be
  // NUL-terminated. This number is tested before the lookup, so a name the processor list may hold
  // for it is not shown.
  if (number == vx::target::kLinkerOtherProcessor) return "Generic";
  if (auto row = vx::target::ProcessorByLinkerCode(number)) return row->name;
  return "Unknown CPU";
}

// The processor number of a comment's stored code, by the comment's version.
int MapCommentProcessor(int version, int code) {
  // The stored code is the place in the list, the element is the processor number. The same code
  // means different processors in different versions: code 7 gives 9 in versions 1 to 3 but 8 in
  // versions 4 to 6. An insertion in a list would therefore shift the meaning of every later code.
  static constexpr int v1[] = {0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14, 17, 20};
  static constexpr int v3[] = {0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 20};
  static constexpr int v4[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 20};
  static constexpr int v5[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20};
  // A code past the end of its version's list gives -1 rather than a read outside the array.
  auto pick = [code](const int* list, int n) { return code >= 0 && code < n ? list[code] : -1; };
  switch (version) {
    case 1:
    case 2: return pick(v1, static_cast<int>(std::size(v1)));
    case 3: return pick(v3, static_cast<int>(std::size(v3)));
    case 4: return pick(v4, static_cast<int>(std::size(v4)));
    case 5:
    case 6: return pick(v5, static_cast<int>(std::size(v5)));
    case 7:
    case 8:
      // Here the code is the number itself up to 17; number 18 is skipped, so 18 gives 19 and 19
      // gives 20.
      if (code >= 0 && code <= 17) return code;
      if (code == 18) return 19;
      if (code == 19) return 20;
      return -1;
    case 9: return code >= 0 && code <= 21 ? code : -1;
    // Versions not listed above pass the code through unchanged.
    default: return code;
  }
}

const char* ComplianceText(unsigned bits) {
  static const char* const kTexts[] = {
      "PPC EABI compliant",
      "Non-PPC EABI compliant: used #pragma incompatible_return_small_structs",
      "Non-PPC EABI compliant: used #pragma incompatible_sfpe_double_params",
      "Non-PPC EABI compliant: used #pragma incompatible_return_small_structs\n\t\t\t\t\t\tand "
      "#pragma incompatible_sfpe_double_params",
      "Non-PPC EABI compliant: used #pragma unsafe_global_reg_vars",
      "Non-PPC EABI compliant: used #pragma incompatible_return_small_structs\n\t\t\t\t\t\tand "
      "#pragma unsafe_global_reg_vars",
      "Non-PPC EABI compliant: used #pragma incompatible_sfpe_double_params\n\t\t\t\t\t\tand "
      "#pragma unsafe_global_reg_vars",
      "Non-PPC EABI compliant: used #pragma incompatible_return_small_structs,\n\t\t\t\t\t\t#pragma "
      "incompatible_sfpe_double_params and #pragma unsafe_global_reg_vars",
  };
  return bits < std::size(kTexts) ? kTexts[bits] : "";
}

const char* ProducerText(int version, uint8_t producer) {
  // Before version 8 the producer byte is not consulted at all.
  if (version < 8 || producer == 1) return "VX Compiler generated";
  if (producer == 2) return "VX Linker generated unoptimized partial link";
  if (producer == 3) return "VX Linker generated optimized partial link";
  return "";
}

// Bytes in rows of 16 as the byte listing shows them; rows after the first
// start with `lead`.
void HexRows(Dump& d, const uint8_t* bytes, uint32_t size, const char* first, const char* lead) {
  // For 20 bytes this writes two rows, the second with 4 bytes and 12 blank cells. No row ends its
  // own line: `lead` has to bring the line break for the next row, and the caller ends the last
  // one. Zero bytes write nothing, not even `first`.
  for (uint32_t row = 0; row < size; row += 16) {
    char line[160];
    int n = std::snprintf(line, sizeof line, "%s", row == 0 ? first : lead);
    for (uint32_t col = 0; col < 16; ++col) {
      if (col == 8) n += std::snprintf(line + n, sizeof line - size_t(n), "  ");
      if (row + col < size)
        n += std::snprintf(line + n, sizeof line - size_t(n), "%.2X ", bytes[row + col]);
      else
        n += std::snprintf(line + n, sizeof line - size_t(n), "   ");
    }
    // Overwrites the terminator snprintf left; none is needed from here on, since the row is
    // appended by its length.
    line[n++] = '\'';
    // Stops at the last real byte, so on a short row the closing quote follows the text directly,
    // while the blank cells keep the opening quote in its column.
    for (uint32_t col = 0; col < 16 && row + col < size; ++col) {
      uint8_t b = bytes[row + col];
      line[n++] = b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.';
    }
    line[n++] = '\'';
    AppendDumpText(d, line, static_cast<size_t>(n), kLineSize);
  }
}

// Rounds up to a multiple of 4 (5 gives 8). Done in 64 bits so that a size such as 0xFFFFFFFF
// becomes 0x100000000 instead of wrapping to 0 and slipping past the bounds checks.
uint64_t Pad4Wide(uint32_t n) { return (uint64_t{n} + 3) & ~uint64_t{3}; }

}  // namespace

void DumpCommentSection(Dump& d, Image& im, Section& s) {
  Emit(d, kLineSize, "\r\n==> %s", s.name);
  s.done = true;
  // A section shorter than the 22-byte header leaves the rest zero, so missing fields read as 0.
  // With 11 bytes, for instance, the version is 0 and the listing ends before the entries.
  uint8_t head[22] = {};
  std::memcpy(head, s.bytes, std::min<uint32_t>(s.Size(), sizeof head));
  int v = static_cast<int8_t>(head[11]);
  // The magic word is bounded to 11 characters because the version byte follows it with no
  // terminator guaranteed between them.
  Emit(d, kLineSize,
       "\r\nMagicWord: %.*s\r\nComment section version: %d\r\nCompiler version: %d.%d.%d\r\n%s"
       "\r\nPooled data: %s\r\n",
       11, reinterpret_cast<const char*>(head), v, static_cast<int8_t>(head[12]),
       static_cast<int8_t>(head[13]), static_cast<int8_t>(head[14]), ProducerText(v, head[15]),
       head[16] != 0 ? "true" : "false");
  if (v >= 8) Emit(d, kLineSize, "%s\r\n", ComplianceText(head[21]));
  if (v > 1) {
    Emit(d, kLineSize, "FP Support: %s\r\n",
         head[17] == 0 ? "None" : head[17] == 1 ? "Software" : "Hardware");
    // The swap is made on the local copy; the header in the section itself stays in file order.
    uint16_t code = Load<uint16_t>(head + 18);
    if (im.swap) code = vx::target::Swap16(code);
    Emit(d, kLineSize, "Processor: %s\r\n", ProcessorName(MapCommentProcessor(v, code)).data());
  }
  if (v < 6) return;
  // This byte is the offset of the first entry. With a section of 64 bytes and an offset of 44,
  // the 20 bytes left hold two entries of 8 and the last 4 bytes are ignored.
  uint32_t h = head[20];
  if (h >= s.Size()) return;
  uint32_t count = (s.Size() - h) / 8;
  if (count == 0) return;
  bool detail = d.settings.showDetail != 0;
  if (detail) Emit(d, kLineSize, "    entry  align  flags\r\n");
  static const char* const kFlags[] = {"Not_VX_Built", "export", "internal", "force_active",
                                       "pooled_anchor"};
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t* e = s.bytes + h + i * 8;
    // Only the first word is turned; the bytes at 4 and 5 are read singly and have no byte order.
    // This comes before the test of `detail` because the entries must be converted even when they
    // are not listed.
    if (im.swap && !s.converted) Store(e, vx::target::Swap32(Load<uint32_t>(e)));
    if (!detail) continue;
    char line[kLineSize];
    int n = std::snprintf(line, sizeof line, "    [% 4i]  % 4i", static_cast<int>(i),
                          static_cast<int>(Load<uint32_t>(e)));
    // Each set bit adds its name, lowest bit first: a flags byte of 6 shows "export" and then
    // "internal".
    for (unsigned bit = 0; bit < 5; ++bit)
      if (e[5] & (1u << bit)) n += std::snprintf(line + n, sizeof line - size_t(n), "  %s", kFlags[bit]);
    n += std::snprintf(line + n, sizeof line - size_t(n), "   %s\r\n",
                       e[4] == 13 ? "MULTIDEF" : e[4] == 14 ? "OVERLOAD" : "");
    AppendDumpText(d, line, static_cast<size_t>(n), sizeof line);
  }
  // Keeps a second pass from swapping the entries back to file order.
  s.converted = true;
}

void DumpNoteSection(Dump& d, Image& im, Section& s) {
  Emit(d, kLineSize, "\r\n==> %s", s.name);
  s.done = true;
  if (!s.HasBytes()) return;
  uint32_t size = s.Size();
  // 64 bits wide, as the padded sizes added to it can exceed 32 bits; a wrapped offset could send
  // the walk back to an earlier note.
  uint64_t o = 0;
  bool first = true;
  while (o < size) {
    // A note must hold its header, name and descriptor; one that does not
    // (or whose sizes wrap) ends the listing with an error.
    if (size - o < 12) BadImage(d, "A note at offset %u of .note is cut short.", static_cast<uint32_t>(o));
    uint8_t* n = s.bytes + o;
    // Just the three header words are turned, and before the sizes are read from them. Name and
    // descriptor stay as the file has them, so the descriptor is shown in file byte order.
    if (im.swap && !s.converted) SwapLongArray(n, 12);
    uint32_t namesz = Load<uint32_t>(n), descsz = Load<uint32_t>(n + 4), type = Load<uint32_t>(n + 8);
    // With a name of 5 bytes and a descriptor of 4, a note at offset 0 has its name at 12, its
    // descriptor at 20 and its end at 24.
    uint64_t nameEnd = o + 12 + Pad4Wide(namesz);
    uint64_t end = nameEnd + Pad4Wide(descsz);
    // The padding after the last part need not be there.
    if (o + 12 + uint64_t{namesz} > size || (descsz != 0 && nameEnd + uint64_t{descsz} > size))
      BadImage(d, "A note at offset %u of .note is cut short.", static_cast<uint32_t>(o));
    // The descriptor's last row has no line end; this break closes it, and the one that opens the
    // next note's text then leaves an empty line.
    if (!first) Emit(d, kLineSize, "\r\n");
    first = false;
    const char* name = reinterpret_cast<const char*>(n + 12);
    // Stops at the terminator if `namesz` counts one, and otherwise at `namesz`, which the check
    // above has kept inside the section.
    int nameLength = static_cast<int>(strnlen(name, namesz));
    Emit(d, kTableLineSize,
         "\r\nnamesz:   %ld\r\ndescsz:   %ld\r\ntype:     %ld\r\nname:     %.*s\r\n",
         static_cast<long>(static_cast<int32_t>(namesz)), static_cast<long>(static_cast<int32_t>(descsz)),
         static_cast<long>(static_cast<int32_t>(type)), nameLength, name);
    if (descsz != 0) {
      Emit(d, kLineSize, "desc:");
      HexRows(d, s.bytes + nameEnd, descsz, "     ", "\r\n          ");
    }
    // May lie past the section when the final padding is left out; the loop then simply ends.
    o = end;
  }
  s.converted = true;
}

void DumpDynamicSection(Dump& d, Image& im, Section& s) {
  // The whole section is turned at once, before the walk, since tags and values alike are 32-bit
  // words.
  if (im.swap && !s.converted && s.HasBytes()) {
    SwapLongArray(s.bytes, s.Size());
    s.converted = true;
  }
  // The tag is the index, 0 to 23, so the order of the names must not change.
  static const char* const kTags[] = {
      "DT_NULL",    "DT_NEEDED", "DT_PLTRELSZ", "DT_PLTGOT",  "DT_HASH",    "DT_STRTAB",
      "DT_SYMTAB",  "DT_RELA",   "DT_RELASZ",   "DT_RELAENT", "DT_STRSZ",   "DT_SYMENT",
      "DT_INIT",    "DT_FINI",   "DT_SONAME",   "DT_RPATH",   "DT_SYMBOLIC", "DT_REL",
      "DT_RELSZ",   "DT_RELENT", "DT_PLTREL",   "DT_DEBUG",   "DT_TEXTREL", "DT_JMPREL"};
  Emit(d, kTableLineSize, "\r\n==> %s\r\n", s.name);
  Emit(d, kTableLineSize, "    entry  d_tag        d_un\r\n");
  // Bytes after the last whole 8-byte entry are ignored. The walk covers the full section and does
  // not stop at a DT_NULL entry.
  uint32_t count = s.HasBytes() ? s.Size() / 8 : 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t tag = Load<uint32_t>(s.bytes + i * 8), value = Load<uint32_t>(s.bytes + i * 8 + 4);
    const char* name = tag < std::size(kTags) ? kTags[tag] : "<unknown>";
    // DT_NULL, DT_SYMBOLIC, DT_TEXTREL and tags past the table are listed without their value.
    if (tag == 0 || tag == 16 || tag == 22 || tag > 23)
      Emit(d, kTableLineSize, "    [% 4i] %-12s <ignored>\r\n", static_cast<int>(i), name);
    else
      Emit(d, kTableLineSize, "    [% 4i] %-12s %08x\r\n", static_cast<int>(i), name, value);
  }
}

// Fields are read as they lie and nothing is converted here, so the entries must already be in
// host order. The linked section is the table of segment names; without one the name column is
// dropped and the name offsets are not read.
void DumpSegInfo(Dump& d, Section& s) {
  Emit(d, kTableLineSize, "\r\n==> %s\r\n", s.name);
  const Section* names = s.linked;
  if (names != nullptr)
    Emit(d, kTableLineSize,
         "    entry   is_rom_copy  name             ram index (valid only if is_rom_copy is 1)\r\n");
  else
    Emit(d, kTableLineSize,
         "    entry   is_rom_copy   ram index (valid only if is_rom_copy is 1)\r\n");
  // An entry takes 12 bytes: two 16-bit fields, the name offset at 4 and the RAM index at 8.
  uint32_t count = s.HasBytes() ? s.Size() / 12 : 0;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = s.bytes + i * 12;
    int number = Load<uint16_t>(e), rom = Load<uint16_t>(e + 2);
    int ram = static_cast<int>(Load<uint32_t>(e + 8));
    if (names != nullptr)
      Emit(d, kTableLineSize, "    [% 4i]  %i            %-13s %4i \r\n", number, rom,
           StringAt(d, names, Load<uint32_t>(e + 4), "A segment name lies outside its table (offset %u)."),
           ram);
    else
      Emit(d, kTableLineSize, "    [% 4i]  %i  \t       %4i \r\n", number, rom, ram);
  }
}

void DumpTracebackTables(Dump& d, Image& im, Section& s) {
  Emit(d, kTableLineSize, "\r\n==> %s\r\n", s.name);
  if (!s.HasBytes()) return;
  uint32_t size = s.Size();
  uint64_t o = 0;
  int previousFamily = 0;
  bool previousListed = false;
  for (int number = 0; o < size; ++number) {
    uint8_t* e = s.bytes + o;
    // A single byte, so it can be read before the entry is converted, and it decides which layout
    // to convert.
    uint8_t form = e[0];
    // An entry of another form cannot be measured: the listing ends there.
    if (form < 1 || form > 3) break;
    uint32_t head = form == 1 ? 20 : form == 2 ? 8 : 12;
    if (size - o < head) BadImage(d, "A traceback entry at offset %u is cut short.", static_cast<uint32_t>(o));
    bool convert = im.swap && !s.converted;
    // The fixed part is turned first because the offset counts are in it. The offsets follow only
    // after `end` has been checked, so that a bad count cannot make the swap write past the
    // section.
    if (convert) {
      if (form == 1) SwapTracebackEntryEx(e);
      else if (form == 2) SwapShortTracebackEntry(e);
      else SwapTracebackEntry(e);
    }
    // Form 2 keeps 16-bit offsets, the others 32-bit ones. The counts are 64 bits wide because
    // form 1 takes two full 32-bit counts, whose sum times 4 would overflow 32 bits.
    uint64_t exits = 0, others = 0, width = form == 2 ? 2 : 4;
    if (form == 1) exits = Load<uint32_t>(e + 12), others = Load<uint32_t>(e + 16);
    else if (form == 2) exits = e[1];
    else exits = Load<uint16_t>(e + 2);
    uint64_t end = o + head + (exits + others) * width;
    if (end > size) BadImage(d, "A traceback entry at offset %u is cut short.", static_cast<uint32_t>(o));
    // Forms 2 and 3 share a heading; form 1 has one more column.
    int family = form == 1 ? 1 : 2;
    if (number == 0 || previousListed || family != previousFamily)
      Emit(d, kTableLineSize, form == 1
               ? "    entry   offset    type size     addr     procexits noninstrumentables\r\n"
               : "    entry   offset    type size     addr     procexits\r\n");
    uint8_t* offsets = e + head;
    // The second group of offsets directly follows the first, so one loop turns both.
    if (convert) {
      for (uint64_t i = 0; i < exits + others; ++i) {
        uint8_t* p = offsets + i * width;
        if (width == 2)
          Store(p, vx::target::Swap16(Load<uint16_t>(p)));
        else
          Store(p, vx::target::Swap32(Load<uint32_t>(p)));
      }
    }
    if (form == 1)
      Emit(d, kTableLineSize, "    [% 4i]  %08x  %4i %08x %08x %9i %18i\r\n", number,
           static_cast<uint32_t>(o), form, Load<uint32_t>(e + 4), Load<uint32_t>(e + 8),
           static_cast<int>(exits), static_cast<int>(others));
    else if (form == 2)
      Emit(d, kTableLineSize, "    [% 4i]  %08x  %4i %04x     %08x %9i\r\n", number,
           static_cast<uint32_t>(o), form, Load<uint16_t>(e + 2), Load<uint32_t>(e + 4),
           static_cast<int>(exits));
    else
      Emit(d, kTableLineSize, "    [% 4i]  %08x  %4i %08x %08x %9i\r\n", number,
           static_cast<uint32_t>(o), form, Load<uint32_t>(e + 4), Load<uint32_t>(e + 8),
           static_cast<int>(exits));
    if (exits > 0) {
      Emit(d, kTableLineSize, "    non-standand exit offsets\r\n");
      for (uint64_t i = 0; i < exits; ++i) {
        if (width == 2) Emit(d, kTableLineSize, "    %04x\r\n", Load<uint16_t>(offsets + i * 2));
        else Emit(d, kTableLineSize, "    %08x\r\n", Load<uint32_t>(offsets + i * 4));
      }
    }
    if (others > 0) {
      Emit(d, kTableLineSize, "    non-instrumentable procedure offsets\r\n");
      // Only form 1 sets `others`, so these offsets are always 4 bytes wide and start after the
      // `exits` ones.
      for (uint64_t i = 0; i < others; ++i)
        Emit(d, kTableLineSize, "    %08x\r\n", Load<uint32_t>(offsets + (exits + i) * 4));
    }
    // Listed offsets break up the columns, so the next entry gets the heading again.
    previousListed = exits + others > 0;
    previousFamily = family;
    // Entries start on multiples of 4: a form 2 entry at 0 with 3 exits ends at 8 + 6 = 14, and
    // the next begins at 16.
    o = (end + 3) & ~uint64_t{3};
  }
  s.converted = true;
}

}  // namespace vx::linker::dump
