// Sections are listed newest first, each followed at once by its relocation
// section; locals precede globals in the symbol table, in creation order.
// Every field is written in the output byte order of the assembly.
#include "elf_writer.h"

#include <cstring>
#include <string>

#include "messages.h"

namespace vx::assembler {

namespace {

class Writer {
 public:
  explicit Writer(bool big) : big_(big) {}
  void U8(uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) {
    if (big_) { U8(v >> 8); U8(v); } else { U8(v); U8(v >> 8); }
  }
  void U32(uint32_t v) {
    if (big_) { U16(v >> 16); U16(v & 0xFFFF); } else { U16(v & 0xFFFF); U16(v >> 16); }
  }
  void Bytes(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  void PadTo(size_t alignment) {
    while (out.size() % alignment) out.push_back(0);
  }
  void Put32(size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k)
      out[at + static_cast<size_t>(big_ ? k : 3 - k)] = static_cast<uint8_t>(v >> (24 - 8 * k));
  }
  void Put16(size_t at, uint32_t v) {
    out[at + (big_ ? 0 : 1)] = static_cast<uint8_t>(v >> 8);
    out[at + (big_ ? 1 : 0)] = static_cast<uint8_t>(v);
  }
  std::vector<uint8_t> out;

 private:
  bool big_;
};

struct Header {
  uint32_t name = 0, type = 0, flags = 0, addr = 0, offset = 0, size = 0, link = 0, info = 0,
           align = 0, entsize = 0;
};

bool Included(const Assembler& as, const Section& s) {
  if (s.kind == kAbsoluteSection) return false;
  if ((s.kind == kDebug || s.kind == kLine) && !as.DebugInfo()) return false;
  return true;
}

bool Enters(const Assembler& as, const Symbol& s) {
  if (!(s.flags & kEmit)) return false;
  if (s.kind == kSectionSym && !Included(as, *s.section)) return false;
  return true;
}

bool IsGlobalBinding(const Symbol& s) {
  return s.kind != kSectionSym && (s.flags & (kGlobal | kExternal | kWeak | kCommon));
}

void TypeAndFlags(const Section& s, uint32_t* type, uint32_t* flags) {
  switch (s.kind) {
    case kText: *type = 1; *flags = 6; break;
    case kData: case kSdata: case kSdata0: *type = 1; *flags = 3; break;
    case kRodata: case kSdata2: *type = 1; *flags = 2; break;
    case kBss: case kSbss: case kSbss2: case kSbss0: *type = 8; *flags = 3; break;
    case kDebug: case kLine: *type = 1; *flags = 0; break;
    default: *type = s.userType; *flags = s.userFlags; break;
  }
  if (s.forceActive) *flags |= 0x20000000;
}

}  // namespace

std::vector<uint8_t> WriteElfObject(Assembler& as) {
  Writer w(as.bigEndian);
  std::vector<Section*> order;
  for (auto it = as.sections.rbegin(); it != as.sections.rend(); ++it)
    if (Included(as, *it)) order.push_back(&*it);

  // Symbol indices: locals from 2, then globals, externals and weak ones.
  std::vector<Symbol*> table;
  for (Symbol& s : as.symbols)
    if (Enters(as, s) && !IsGlobalBinding(s)) table.push_back(&s);
  size_t firstGlobal = table.size() + 2;
  for (Symbol& s : as.symbols)
    if (Enters(as, s) && IsGlobalBinding(s)) table.push_back(&s);
  for (size_t i = 0; i < table.size(); ++i) table[i]->tableIndex = static_cast<uint32_t>(i + 2);

  w.out.resize(52, 0);  // the header, written last
  std::vector<uint32_t> offsets(order.size(), 0);
  for (size_t i = 0; i < order.size(); ++i) {
    Section& s = *order[i];
    if (!s.HasContents()) continue;
    w.PadTo(4);
    offsets[i] = static_cast<uint32_t>(w.out.size());
    std::vector<uint8_t> bytes = s.bytes;
    bytes.resize(s.size, 0);
    w.Bytes(bytes.data(), bytes.size());
  }

  // Section names and header indices.
  w.PadTo(4);
  uint32_t shstrOffset = static_cast<uint32_t>(w.out.size());
  std::string shstr(1, '\0');
  auto addName = [&](const std::string& n) {
    uint32_t at = static_cast<uint32_t>(shstr.size());
    shstr += n;
    shstr += '\0';
    return at;
  };
  uint32_t nameShstrtab = addName(".shstrtab"), nameStrtab = addName(".strtab"),
           nameSymtab = addName(".symtab");
  uint32_t index = 4;
  for (Section* s : order) {
    s->nameOffset = addName(s->name);
    s->headerIndex = index++;
    if (!s->relocations.empty()) {
      s->relaNameOffset = addName(".rela" + s->name);
      s->relaIndex = index++;
    }
  }
  w.Bytes(shstr.data(), shstr.size());

  w.PadTo(4);
  uint32_t strOffset = static_cast<uint32_t>(w.out.size());
  std::string str(1, '\0');
  uint32_t fileName = static_cast<uint32_t>(str.size());
  str += as.SourceName();
  str += '\0';
  for (Symbol* s : table) {
    if (s->kind == kSectionSym) {
      s->nameOffset = 0;
      continue;
    }
    s->nameOffset = static_cast<uint32_t>(str.size());
    str += s->spelling;
    str += '\0';
  }
  w.Bytes(str.data(), str.size());

  w.PadTo(4);
  uint32_t symOffset = static_cast<uint32_t>(w.out.size());
  for (int k = 0; k < 16; ++k) w.U8(0);
  w.U32(fileName); w.U32(0); w.U32(0); w.U8(4); w.U8(0); w.U16(0xFFF1);
  for (Symbol* s : table) {
    uint32_t binding = IsGlobalBinding(*s) ? 1 : 0;
    uint32_t value = static_cast<uint32_t>(s->value), size = 0, info, shndx;
    if (s->flags & kCommon) {
      value = s->alignment;
      size = s->size;
    } else if (s->kind == kSectionSym) {
      value = 0;
      size = s->section->size;
    } else if (s->flags & kHasSize) {
      size = s->size;
    }
    if (s->kind == kSectionSym) info = binding * 16 + 3;
    else if (s->flags & kWeak) info = 0x20 + s->type;
    else info = binding * 16 + s->type;
    if (s->flags & kCommon) shndx = 0xFFF2;
    else if ((s->flags & kDefined) && s->section != nullptr && s->section->kind != kAbsoluteSection)
      shndx = s->section->headerIndex;
    else if (s->flags & kDefined) shndx = 0xFFF1;
    else shndx = 0;
    if (!(s->flags & kDefined) && !(s->flags & kCommon)) value = 0;
    w.U32(s->nameOffset); w.U32(value); w.U32(size); w.U8(info); w.U8(0); w.U16(shndx);
  }
  uint32_t symSize = static_cast<uint32_t>(w.out.size()) - symOffset;

  std::vector<uint32_t> relaOffsets(order.size(), 0);
  for (size_t i = 0; i < order.size(); ++i) {
    Section& s = *order[i];
    if (s.relocations.empty()) continue;
    w.PadTo(4);
    relaOffsets[i] = static_cast<uint32_t>(w.out.size());
    for (const Relocation& r : s.relocations) {
      uint32_t sym = r.symbol != nullptr ? r.symbol->tableIndex : 0;
      w.U32(r.offset);
      w.U32(sym << 8 | r.type);
      w.U32(static_cast<uint32_t>(r.addend));
    }
  }

  w.PadTo(4);
  uint32_t shoff = static_cast<uint32_t>(w.out.size());
  auto header = [&](const Header& h) {
    w.U32(h.name); w.U32(h.type); w.U32(h.flags); w.U32(h.addr); w.U32(h.offset);
    w.U32(h.size); w.U32(h.link); w.U32(h.info); w.U32(h.align); w.U32(h.entsize);
  };
  header({});
  header({.name = nameShstrtab, .type = 3, .offset = shstrOffset,
          .size = static_cast<uint32_t>(shstr.size()), .align = 1});
  header({.name = nameStrtab, .type = 3, .offset = strOffset,
          .size = static_cast<uint32_t>(str.size()), .align = 1});
  header({.name = nameSymtab, .type = 2, .offset = symOffset, .size = symSize, .link = 2,
          .info = static_cast<uint32_t>(firstGlobal), .align = 4, .entsize = 16});
  uint32_t count = 4;
  for (size_t i = 0; i < order.size(); ++i) {
    Section& s = *order[i];
    Header h{.name = s.nameOffset, .offset = offsets[i], .size = s.size, .align = s.alignment};
    TypeAndFlags(s, &h.type, &h.flags);
    if (!s.HasContents()) h.offset = shoff;
    header(h);
    ++count;
    if (!s.relocations.empty()) {
      header({.name = s.relaNameOffset, .type = 4, .offset = relaOffsets[i],
              .size = static_cast<uint32_t>(s.relocations.size() * 12), .link = 3,
              .info = s.headerIndex, .align = 4, .entsize = 12});
      ++count;
    }
  }

  // The header, now that every offset is known.
  std::vector<uint8_t> body = std::move(w.out);
  Writer h(as.bigEndian);
  const uint8_t ident[16] = {0x7F, 'E', 'L', 'F', 1, static_cast<uint8_t>(as.bigEndian ? 2 : 1), 1};
  h.Bytes(ident, 16);
  h.U16(1); h.U16(20); h.U32(1); h.U32(0); h.U32(0); h.U32(shoff); h.U32(0x80000000);
  h.U16(52); h.U16(0); h.U16(0); h.U16(40); h.U16(count); h.U16(1);
  std::memcpy(body.data(), h.out.data(), 52);

  for (const Section* s : order) {
    switch (s->kind) {
      case kText: as.totals.code += static_cast<int32_t>(s->size); break;
      case kBss: case kSbss: as.totals.uninitialized += static_cast<int32_t>(s->size); break;
      case kData: case kRodata: case kSdata: case kSdata2:
        as.totals.initialized += static_cast<int32_t>(s->size);
        break;
      default: break;
    }
  }
  return body;
}

}  // namespace vx::assembler
