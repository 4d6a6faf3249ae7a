// The listings of a section's contents: the code listing, one disassembled
// word a line with function labels ("Hunk" lines) and relocated operands
// shown as symbol names, and the data listing, bytes in groups of four with
// symbol labels and a text column.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "byte_order.h"
#include "dump_internal.h"
#include "vx/disasm/ppc_disasm.h"
#include "vx/target/ppc_relocations.h"

namespace vx::linker::dump {
namespace {

namespace dis = vx::disasm;

// What the disassembler's lookup needs of the section being listed; the
// lookup gets it back as the disassembler's cookie.
struct CodeListing {
  Dump* d;
  Image* im;
  const Section* section;
  const Section* relocations;  // null when the section has none
  uint32_t entrySize;
  uint32_t relocationCount;
  uint32_t nextRelocation;
  uint32_t offset;             // of the word being disassembled
  bool hideComment;
};

// The symbol of the next unused relocation when it lies in the word at
// `offset`, written to `out` (kLookupScratchSize bytes): its name (at most
// 290 characters of it), the addend, its @l, @h or @ha; then `register`
// in brackets when it is not 0. Relocations are used strictly in offset
// order; those of earlier words that asked for none (a zero word left out,
// a data word read as an invalid or register-only instruction) are passed
// here, so that the later ones still reach their words, and so are those
// that only mark an instruction, whose operand is another relocation's.
const char* RelocationOperandText(CodeListing& c, uint32_t offset, int32_t addend, char* out,
                                  uint16_t baseRegister = 0) {
  if (c.relocations == nullptr) return nullptr;
  const uint32_t address = c.section->header.sh_addr + offset;
  const uint8_t* at = nullptr;
  uint32_t rOffset = 0;
  for (;; ++c.nextRelocation) {
    if (c.nextRelocation >= c.relocationCount) return nullptr;
    at = c.relocations->bytes + uint64_t{c.nextRelocation} * c.entrySize;
    rOffset = Load<uint32_t>(at);
    if ((rOffset & ~3u) >= address && !vx::target::MarksOnly(Load<uint32_t>(at + 4) & 0xFF)) break;
  }
  if ((rOffset & ~3u) != address) return nullptr;
  const uint32_t info = Load<uint32_t>(at + 4);
  PrefetchRelocationSymbols(*c.relocations, c.entrySize, c.nextRelocation, c.relocationCount);
  const char* name = SymbolDisplayName(*c.d, *c.im, c.relocations->linked, info >> 8);
  // "%.*s+%ld" / "%.*s-%ld" / "%.*s" with 290, the suffix, "(r%hu)".
  static_assert(dis::kLookupScratchSize > 290 + 12 + 3 + 8);
  size_t n = strnlen(name, 290);
  std::memcpy(out, name, n);
  auto decimal = [&](uint64_t v) {
    char digits[20];
    size_t k = 0;
    do digits[k++] = static_cast<char>('0' + v % 10);
    while ((v /= 10) != 0);
    while (k > 0) out[n++] = digits[--k];
  };
  if (addend != 0) {
    out[n++] = addend > 0 ? '+' : '-';
    decimal(addend > 0 ? static_cast<uint64_t>(addend) : 0 - static_cast<uint64_t>(int64_t{addend}));
  }
  const char* suffix = "";
  switch (info & 0xFF) {
    case vx::target::R_PPC_ADDR16_LO:
      suffix = "@l";
      break;
    case vx::target::R_PPC_ADDR16_HI:
      suffix = "@h";
      break;
    case vx::target::R_PPC_ADDR16_HA:
      suffix = "@ha";
      break;
    default: break;
  }
  for (; *suffix != 0; ++suffix) out[n++] = *suffix;
  if (baseRegister != 0) {
    out[n++] = '(';
    out[n++] = 'r';
    decimal(baseRegister);
    out[n++] = ')';
  }
  out[n] = 0;
  ++c.nextRelocation;
  return out;
}

const char* CodeListingLookup(intptr_t cookie, const uint8_t*, intptr_t, uint8_t kind,
                              int32_t value, uint16_t extra, char* scratch) {
  CodeListing& c = *reinterpret_cast<CodeListing*>(cookie);
  uint32_t offset = c.offset;
  const char* found = nullptr;
  switch (kind) {
    case 2:
    case 3:
      return RelocationOperandText(c, offset, value, scratch);
    case 4:
      return RelocationOperandText(c, offset, 0, scratch);
    case 5:
    case 8:
      found = RelocationOperandText(c, offset, static_cast<int32_t>(value - static_cast<int32_t>(offset)),
                                    scratch);
      if (found != nullptr) c.hideComment = true;
      return found;
    case 6:
      return RelocationOperandText(c, offset, value, scratch, extra);
    case 7:
      found = dis::SprName(static_cast<uint32_t>(value), c.d->processorMask);
      break;
    case 12:
      found = dis::DcrName(static_cast<uint32_t>(value), c.d->processorMask);
      break;
    default:
      break;
  }
  if (found == nullptr) return nullptr;
  std::snprintf(scratch, dis::kLookupScratchSize, "%s", found);
  return scratch;
}

// The labels of a listing: ".symtab" symbols of the section, walked in
// value order.
class Labels {
 public:
  Labels(Dump& d, Image& im, const Section& s)
      : d_(d), im_(im), places_(SymbolsOfSection(im, s.index)) {}

  // The next symbol of this section at `address`, or false; symbols below
  // it are passed for good.
  bool Next(uint32_t address, Elf32Sym* out) {
    while (pos_ < places_.size()) {
      Elf32Sym sym;
      if (!Label(pos_, &sym) || sym.st_value < address) {
        ++pos_;
        continue;
      }
      if (sym.st_value > address) return false;
      ++pos_;
      *out = sym;
      if (pos_ + 2 * kPrefetchAhead < places_.size())
        PrefetchSymbol(im_.symtab, im_.order[places_[pos_ + 2 * kPrefetchAhead]].number);
      if (pos_ + kPrefetchAhead < places_.size())
        PrefetchSymbolName(im_.symtab, im_.order[places_[pos_ + kPrefetchAhead]].number);
      return true;
    }
    return false;
  }

  // The address of the next label at or after `address`, if any.
  bool Upcoming(uint32_t address, uint32_t* at) {
    for (size_t p = pos_; p < places_.size(); ++p) {
      Elf32Sym sym;
      if (!Label(p, &sym) || sym.st_value < address) continue;
      *at = sym.st_value;
      return true;
    }
    return false;
  }

  const char* Name(const Elf32Sym& sym) { return SymbolName(d_, im_, sym); }

 private:
  // The symbol at place `p` of the section's list, when it labels a place
  // (a section symbol does not).
  bool Label(size_t p, Elf32Sym* sym) {
    return ReadSymbol(im_, im_.symtab, im_.order[places_[p]].number, sym) &&
           (sym->st_info & 15) != kSttSection;
  }

  Dump& d_;
  Image& im_;
  std::span<const uint32_t> places_;
  size_t pos_ = 0;
};


}  // namespace

void DumpCodeSection(Dump& d, Image& im, Section& s) {
  Emit(d, kLineSize, "\r\n==> %s", s.name);
  CodeListing listing{&d, &im, &s, nullptr, 12, 0, 0, 0, false};
  Section* rel = s.linked;
  if (rel != nullptr && (rel->header.sh_type == kShtRel || rel->header.sh_type == kShtRela) &&
      rel->HasBytes()) {
    listing.relocations = rel;
    listing.entrySize = rel->header.sh_type == kShtRela ? sizeof(Elf32Rela) : sizeof(Elf32Rel);
    listing.relocationCount = rel->Size() / listing.entrySize;
  }
  const DumpSettings& set = d.settings;
  Labels labels(d, im, s);
  uint32_t functionOffset = 0;
  uint32_t size = s.HasBytes() ? s.Size() : 0;
  for (uint32_t offset = 0; size >= 4 && offset <= size - 4; offset += 4) {
    uint32_t address = s.header.sh_addr + offset;
    Elf32Sym sym;
    while (labels.Next(address, &sym)) {
      // "\r\n\r\nHunk:\tKind=%s     Name=\"%s\"  Size=%ld"
      LineText<kCodeLineSize> hunk;
      hunk.Text((sym.st_info >> 4) == 0 ? "\r\n\r\nHunk:\tKind=HUNK_LOCAL_CODE     Name=\""
                                         : "\r\n\r\nHunk:\tKind=HUNK_GLOBAL_CODE     Name=\"");
      hunk.Text(labels.Name(sym));
      hunk.Text("\"  Size=");
      hunk.Decimal(sym.st_size);
      hunk.AppendTo(d);
      if ((sym.st_info & 15) == kSttFunc) functionOffset = 0;
    }
    listing.hideComment = false;
    listing.offset = offset;
    uint8_t* word = s.bytes + offset;
    if (Load<uint32_t>(word) == 0 && !set.showDetail) {
      functionOffset += 4;
      continue;
    }
    // The disassembler ends each text; clearing 1.5 KB a word would cost
    // more than decoding it.
    char mnemonic[dis::kTextSize], operands[dis::kTextSize], comment[dis::kTextSize];
    uint32_t length = 0;
    dis::DisassemblyStatus status = dis::DisassembleWord(
        word, static_cast<intptr_t>(offset) - reinterpret_cast<intptr_t>(word),
        d.disassemblerOptions, mnemonic, operands, comment, reinterpret_cast<intptr_t>(&listing),
        &length,
        &CodeListingLookup);
    if (im.swap) {
      uint32_t v = vx::target::Swap32(Load<uint32_t>(word));
      Store(word, v);
    }
    uint32_t value = Load<uint32_t>(word);
    if (status & dis::kStatusBranch) {
      // Relative targets read as *+8 or *-12.
      for (char* p = operands; *p != 0; ++p)
        if (p[0] == '$' && (p[1] == '+' || p[1] == '-')) p[0] = '*';
    } else if (status & dis::kStatusDecoded) {
      listing.hideComment = true;
    }
    const char* shownComment = listing.hideComment ? "" : comment;
    LineText<kCodeLineSize> line;
    line.Text("\r\n");
    if (!set.hideInstructionBytes) {
      line.Hex8(address);
      line.Text(": ");
      if (set.showDetail) {
        line.Hex8(functionOffset);
        line.Text(": ");
      }
      line.Hex8(value);
      line.Text("  ");
    }
    line.Padded(mnemonic, 8);
    line.Text(" ");
    // Blanks that would end the line are cut: none are put after the
    // operands when no comment follows.
    if (shownComment[0] != 0) {
      line.Padded(operands, 24);
      line.Text(shownComment);
    } else {
      line.Text(operands);
    }
    line.CutTrailingBlanks();
    line.AppendTo(d);
    functionOffset += 4;
  }
  AppendDumpText(d, "\r\n", 2, kLineSize);
}

namespace {

// One row of the data listing as it is being built.
class DataRows {
 public:
  DataRows(Dump& d, bool hasBytes) : d_(d), hasBytes_(hasBytes) {}

  bool Open() const { return open_; }

  // Starts a row at `address` whose first byte takes column `column`.
  void Start(uint32_t address, uint32_t column) {
    n_ = 0;
    Put("\r\n%.8lX: ", static_cast<unsigned long>(address));
    for (uint32_t i = 0; i < Units(column); ++i) Put("  ");
    column_ = column;
    textFrom_ = column;
    open_ = true;
  }

  void Byte(uint8_t b) {
    // Written digit by digit: a listing of a large section is millions of
    // bytes, and a format call for each was most of its time.
    static constexpr char kHex[] = "0123456789ABCDEF";
    if (column_ > 0 && column_ % 4 == 0) {
      line_[n_++] = ' ';
      line_[n_++] = ' ';
    }
    line_[n_++] = kHex[b >> 4];
    line_[n_++] = kHex[b & 15];
    text_[column_++] = b;
  }

  bool Full() const { return column_ == 16; }

  // Pads the row to its 19 column units and adds the text column.
  void Finish() {
    for (uint32_t i = Units(column_); i < 19; ++i) Put("  ");
    Put(" ");
    if (hasBytes_) {
      Put("'");
      for (uint32_t i = 0; i < 16; ++i) {
        uint8_t b = text_[i];
        char c = i >= textFrom_ && i < column_ ? (b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.') : ' ';
        line_[n_++] = c;
      }
      Put("'");
    }
    Flush();
    open_ = false;
  }

  // Leaves the row as it stands (the listing is elided).
  void Abandon() {
    Flush();
    open_ = false;
  }

  void Flush() {
    if (n_ > 0) AppendDumpText(d_, line_, n_, kTableLineSize);
    n_ = 0;
  }

 private:
  // Column units a row has used once `column` bytes are in it: the bytes
  // and the gaps between their groups.
  static uint32_t Units(uint32_t column) { return column == 0 ? 0 : column + (column - 1) / 4; }

  __attribute__((format(printf, 2, 3))) void Put(const char* format, ...) {
    va_list args;
    va_start(args, format);
    int k = std::vsnprintf(line_ + n_, sizeof line_ - n_, format, args);
    va_end(args);
    if (k > 0) n_ = std::min(n_ + static_cast<size_t>(k), sizeof line_ - 1);
  }

  Dump& d_;
  bool hasBytes_;
  bool open_ = false;
  char line_[256];
  size_t n_ = 0;
  uint32_t column_ = 0;
  uint32_t textFrom_ = 0;
  uint8_t text_[16] = {};
};

}  // namespace

void DumpDataSection(Dump& d, Image& im, const Section& s, bool hasBytes) {
  Emit(d, kTableLineSize, "\r\n==> %s", s.name);
  uint32_t length = s.Size();
  if (length == 0) {
    // An empty section is listed as long as its section symbol says, but
    // nothing past the section is read: the bytes show as zeros.
    const std::span<const uint32_t> places = SymbolsOfSection(im, s.index);
    for (size_t k = places.size(); k-- > 0;) {
      const uint32_t i = places[k];
      if (i == 0) continue;
      Elf32Sym sym;
      if (ReadSymbol(im, im.symtab, im.order[i].number, &sym) && (sym.st_info & 15) == kSttSection) {
        length = sym.st_size;
        break;
      }
    }
    hasBytes = false;
  }
  if (!s.HasBytes()) hasBytes = false;
  // Past 256 bytes from its last label a run is summarised as " ... ":
  // always without detail, and under detail too where the file holds no
  // bytes for it. Zero fill costs the file nothing, so it may claim
  // gigabytes (an ".lcomm" of 512 MB, a ".bss" of a big array); listed in
  // full it would take as long and as much room as that.
  const bool summarised = d.settings.showDetail == 0 || !hasBytes;
  Labels labels(d, im, s);
  DataRows row(d, hasBytes);
  uint32_t sinceLabel = 0;
  bool elided = false;
  for (uint32_t offset = 0; offset < length; ++offset) {
    uint32_t address = s.header.sh_addr + offset;
    Elf32Sym sym;
    bool labelled = false;
    while (labels.Next(address, &sym)) {
      if (row.Open()) {
        if (elided) row.Abandon();
        else row.Finish();
      }
      Emit(d, kTableLineSize, "\r\n%s:", labels.Name(sym));
      labelled = true;
    }
    if (labelled) {
      sinceLabel = 0;
      elided = false;
    }
    if (!elided && summarised && sinceLabel > 256) {
      row.Abandon();
      AppendDumpText(d, " ... ", 5, kTableLineSize);
      elided = true;
    }
    if (elided) {
      // Nothing more shows until the next label: go straight to it.
      uint32_t next = 0;
      if (!labels.Upcoming(address, &next) || next <= address || next - s.header.sh_addr >= length)
        break;
      sinceLabel += next - s.header.sh_addr - offset;
      offset = next - s.header.sh_addr - 1;
      continue;
    }
    if (!row.Open()) row.Start(address, offset % 16);
    row.Byte(hasBytes ? s.bytes[offset] : 0);
    ++sinceLabel;
    if (row.Full()) row.Finish();
  }
  if (row.Open()) {
    if (elided) row.Abandon();
    else row.Finish();
  }
  AppendDumpText(d, "\r\n", 2, kTableLineSize);
}

}  // namespace vx::linker::dump
