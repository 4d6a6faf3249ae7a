// The exception tables of "extab": one table per symbol of the section,
// converted to host order for a big-endian target and listed in words. A
// table is read only within its symbol's size and its section.
#include <algorithm>
#include <cstdio>
#include <string>

#include "dump_internal.h"
#include "vx/text.h"

namespace vx::linker::dump {
namespace {

// Walks the symbols of a section twice with the same helpers: ConvertExceptionTables swaps the
// fields of each table in place, and DumpExceptionTables lists them. ForEachTable picks the
// symbols, TableOf cuts a Table out of the section's bytes, and ConvertRanges and kActions tell
// both passes where ranges end and how long actions are. For an image that needs swapping,
// conversion has to come first, because the listing reads fields in host order. The section's
// converted flag keeps the bytes from being swapped twice.
enum : uint16_t { kFlagCr = 1 << 5, kFlagFramePointer = 1 << 4, kFlagLargeFrame = 1 << 3 };

// A span to swap, with its offset counted from the kind byte of the action. Width 0 marks an
// unused slot, which is what the entries left out of an initializer become.
struct Field {
  uint8_t offset;
  uint8_t width;
};

struct ActionLayout {
  // Counts the kind and flag bytes too, so it is the step to the next action: a NULL action is 2
  // bytes long. Only kind 15 is longer than its size here.
  uint8_t size;
  Field fields[5];
};

// Sizes and fields after the kind and flag bytes, by kind (0 to 16).
constexpr ActionLayout kActions[17] = {
    {2, {}},                                              // NULL
    {4, {{2, 2}}},                                        // BRANCH
    {8, {{2, 2}, {4, 4}}},                                // DESTROYLOCAL
    {12, {{2, 2}, {4, 2}, {8, 4}}},                       // DESTROYLOCALCOND
    {8, {{2, 2}, {4, 4}}},                                // DESTROYLOCALPOINTER
    {12, {{2, 2}, {4, 2}, {6, 2}, {8, 4}}},               // DESTROYLOCALARRAY
    {12, {{2, 2}, {4, 4}, {8, 4}}},                       // DESTROYBASE
    {12, {{2, 2}, {4, 4}, {8, 4}}},                       // DESTROYMEMBER
    {16, {{2, 2}, {4, 2}, {8, 4}, {12, 4}}},              // DESTROYMEMBERCOND
    {20, {{2, 2}, {4, 4}, {8, 4}, {12, 4}, {16, 4}}},     // member array
    {8, {{2, 2}, {4, 4}}},                                // DELETEPOINTER
    {12, {{2, 2}, {4, 2}, {8, 4}}},                       // DELETEPOINTERCOND
    {12, {{4, 4}, {8, 2}, {10, 2}}},                      // CATCHBLOCK (Small)
    {4, {{2, 2}}},                                        // ACTIVECATCHBLOCK
    {2, {}},                                              // TERMINATE
    {12, {{2, 2}, {4, 4}, {8, 4}}},                       // the thrown-types action
    {16, {{4, 4}, {8, 4}, {12, 4}}},                      // CATCHBLOCK (Large)
};

// Swaps in place; a width other than 2 or 4 leaves the bytes alone.
void Flip(uint8_t* p, uint32_t width) {
  if (width == 2)
    Store(p, vx::target::Swap16(Load<uint16_t>(p)));
  else if (width == 4)
    Store(p, vx::target::Swap32(Load<uint32_t>(p)));
}

// A table: [0, size) of `at`, already cut to its section.
struct Table {
  uint8_t* at;
  uint32_t size;
  // The sum is made in 64 bits so that it cannot wrap: in 32 bits, offset 0xFFFFFFFE plus width 4
  // would give 2 and pass. A field that ends exactly at size fits.
  bool Has(uint64_t offset, uint64_t width) const { return offset + width <= size; }
  // The readers check no bounds and swap nothing: call Has first, and convert the table first if
  // its image needs it.
  uint16_t U16(uint32_t o) const { return Load<uint16_t>(at + o); }
  int16_t I16(uint32_t o) const { return Load<int16_t>(at + o); }
  uint32_t U32(uint32_t o) const { return Load<uint32_t>(at + o); }
};

// Where the range list ends (after its terminator) for the flags given.
uint32_t ConvertRanges(Table t, bool large, bool convert) {
  // The large form leaves bytes 2 and 3 after the flags unread. Its entries hold a 4-byte start, a
  // 2-byte length and a 2-byte action offset; the small form has 2-byte start, end and action
  // offset.
  uint32_t o = large ? 4 : 2;
  uint32_t entry = large ? 8 : 6;
  while (t.Has(o, large ? 4 : 2)) {
    if (convert) Flip(t.at + o, large ? 4 : 2);
    uint32_t first = large ? t.U32(o) : t.U16(o);
    // A zero start ends the list, and the terminator is only as wide as a start. With one small
    // entry, the entry takes bytes 2 to 7, the terminator 8 and 9, and the result is 10.
    if (first == 0) return o + (large ? 4 : 2);
    // For a cut entry, or a list without terminator, the result is the table's size, so the
    // caller's action loop finds no room and reads nothing.
    if (!t.Has(o, entry)) return t.size;
    if (convert) {
      if (large) {
        Flip(t.at + o + 4, 2);
        Flip(t.at + o + 6, 2);
      } else {
        Flip(t.at + o + 2, 2);
        Flip(t.at + o + 4, 2);
      }
    }
    o += entry;
  }
  return t.size;
}

void ConvertTable(Table t) {
  if (!t.Has(0, 2)) return;
  // The flags must be swapped before the large-frame bit is tested, since that bit decides the
  // layout of everything up to the actions.
  Flip(t.at, 2);
  bool large = (t.U16(0) & kFlagLargeFrame) != 0;
  uint32_t o = ConvertRanges(t, large, true);
  while (t.Has(o, 2)) {
    // The top bit is not part of the kind; DumpTable shows it as a dot after the action.
    uint8_t kind = t.at[o] & 0x7F;
    // A NULL action or an unknown kind ends the conversion; what follows
    // keeps the file's byte order.
    if (kind == 0 || kind > 16) return;
    const ActionLayout& a = kActions[kind];
    if (!t.Has(o, a.size)) return;
    for (const Field& f : a.fields)
      if (f.width != 0) Flip(t.at + o + f.offset, f.width);
    uint32_t size = a.size;
    // A kind 15 action is followed by 4-byte words, with their count at offset 2. The field loop
    // above has already put that count in host order. With 3 words, the action takes 12 + 12 = 24
    // bytes.
    if (kind == 15) {
      uint64_t types = t.U16(o + 2);
      if (!t.Has(o + size, types * 4)) return;
      for (uint32_t i = 0; i < types; ++i) Flip(t.at + o + size + 4 * i, 4);
      size += static_cast<uint32_t>(types * 4);
    }
    o += size;
  }
}

// The table of a symbol, cut to its section; false when it starts outside.
bool TableOf(const Section& s, const Elf32Sym& sym, Table* out) {
  if (!s.HasBytes()) return false;
  uint32_t start = sym.st_value - s.header.sh_addr;
  // The subtraction above wraps for a symbol below the section, so the address itself is compared
  // as well. An accepted start is less than the section size, which keeps the next subtraction
  // from wrapping.
  if (sym.st_value < s.header.sh_addr || start >= s.Size()) return false;
  // A symbol that reaches past the section is cut: start 0xF0 and size 0x40 in a section of 0x100
  // bytes leave 0x10.
  uint32_t size = std::min(sym.st_size, s.Size() - start);
  *out = Table{s.bytes + start, size};
  return true;
}

template <class F>
void ForEachTable(Image& im, const Section& s, F f) {
  // The values are positions in im.order, not symbol numbers; the number to read comes from the
  // entry there.
  for (uint32_t i : SymbolsOfSection(im, s.index)) {
    Elf32Sym sym;
    if (i == 0 || !ReadSymbol(im, im.symtab, im.order[i].number, &sym)) continue;
    // The low four bits of st_info are the ELF symbol type. A section symbol stands for the
    // section as a whole and would otherwise be taken for a table.
    if ((sym.st_info & 15) == kSttSection) continue;
    f(sym);
  }
}

// Gathers the pieces of a line until Flush hands them to the dump in one call. Text added after
// the last Flush is lost, so each path in DumpTable ends with one.
class Line {
 public:
  // The attribute counts the implicit this as argument 1, so the format is 2 and the values start
  // at 3.
  __attribute__((format(printf, 2, 3))) void Add(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vx::text::AppendFormatV(text_, format, args);
    va_end(args);
  }
  void Flush(Dump& d) {
    AppendDumpText(d, text_.data(), text_.size(), kTableLineSize);
    text_.clear();
  }

 private:
  std::string text_;
};

void DumpTable(Dump& d, Image& im, const Elf32Sym& sym, Table t) {
  Line line;
  // This is the size the symbol states, which may exceed the size the table was cut to.
  line.Add("\r\nException Table Name=\"%s\"  Size=%ld", SymbolName(d, im, sym),
           static_cast<long>(sym.st_size));
  line.Flush(d);
  if (!t.Has(0, 2)) {
    line.Add("\r\n");
    line.Flush(d);
    return;
  }
  uint16_t flags = t.U16(0);
  // The top five bits count general registers and the next five floating-point registers, both
  // saved up to number 31. Flags 0x18A0 give 3 and 2 plus the CR bit, listed as
  // "r29-r31/fp30-fp31/CR".
  uint32_t gprs = flags >> 11, fprs = (flags >> 6) & 31;
  bool cr = (flags & kFlagCr) != 0, large = (flags & kFlagLargeFrame) != 0;
  const char* base = (flags & kFlagFramePointer) != 0 ? "FP" : "SP";
  line.Add("\r\n\t\tSaved Registers:        ");
  // Stays empty until something is listed, so it serves both as separator and, below, as the test
  // for "none". The comma operator keeps each assignment under the same condition as its Add.
  const char* sep = "";
  if (gprs == 1) line.Add("r31"), sep = "/";
  else if (gprs >= 2) line.Add("r%d-r31", static_cast<int>(32 - gprs)), sep = "/";
  if (fprs == 1) line.Add("%sfp31", sep), sep = "/";
  else if (fprs >= 2) line.Add("%sfp%d-fp31", sep, static_cast<int>(32 - fprs)), sep = "/";
  if (cr) line.Add("%sCR", sep), sep = "/";
  if (large) line.Add("%sLarge Frame", sep), sep = "/";
  if (*sep == 0) line.Add("none");
  line.Add("\r\n\t\tHas Frame Pointer:       %s", (flags & kFlagFramePointer) != 0 ? "Yes" : "No");
  line.Flush(d);

  uint32_t o = large ? 4 : 2;
  for (;;) {
    if (large) {
      if (!t.Has(o, 4) || t.U32(o) == 0 || !t.Has(o, 8)) break;
      uint32_t start = t.U32(o), length = t.U16(o + 4), action = t.U16(o + 6);
      // The large form stores a length where the small one stores an end: start 0x100 and length
      // 0x20 print as 00000100:00000120. A zero length is listed as a single PC.
      if (length == 0)
        line.Add("\r\n\t\tPC=%.8X              Action=%.6X", start, action);
      else
        line.Add("\r\n\t\tPC=%.8X:%.8X     Action=%.6X", start, start + length, action);
      o += 8;
    } else {
      if (!t.Has(o, 2) || t.U16(o) == 0 || !t.Has(o, 6)) break;
      uint32_t start = t.U16(o), end = t.U16(o + 2), action = t.U16(o + 4);
      if (start == end)
        line.Add("\r\n\t\tPC=%.8X              Action=%.6X", start, action);
      else
        line.Add("\r\n\t\tPC=%.8X:%.8X     Action=%.6X", start, end, action);
      o += 6;
    }
    line.Flush(d);
  }
  // The loop above stops at the terminator without stepping over it, so the list is walked again
  // to find the first action. Nothing may be swapped here, as the fields are already in host
  // order.
  o = ConvertRanges(t, large, false);

  // Value 8 prints as "8(SP)" for a frame slot, and 31 as "r31" for a register.
  auto where = [&](long value, bool reg) {
    if (reg) line.Add("r%ld", value);
    else line.Add("%ld(%s)", value, base);
  };
  // With object 12 and offset 4, this prints "4(r12)" when a register holds the object and
  // "12(SP)+4" when it is found through the frame.
  auto member = [&](uint32_t objectAt, uint32_t offsetAt, bool reg) {
    long object = t.I16(objectAt), offset = static_cast<int32_t>(t.U32(offsetAt));
    if (reg) line.Add("%ld(r%ld)", offset, object);
    else line.Add("%ld(%s)+%ld", object, base, offset);
  };
  while (t.Has(o, 2)) {
    uint8_t byte0 = t.at[o], flagsByte = t.at[o + 1];
    uint8_t kind = byte0 & 0x7F;
    // 0x80 is kind 0 with the top bit set; it ends the listing without a line of its own, whereas
    // a plain 0 is listed as NULL.
    if (kind > 16 || byte0 == 0x80) break;
    const ActionLayout& a = kActions[kind];
    if (!t.Has(o, a.size)) break;
    unsigned long at = o;
    // These bits say that an operand is in a register. Where an action has both an object or
    // pointer and a condition, as kinds 8 and 11 do, the 0x80 bit belongs to the condition and
    // 0x40 to the other operand.
    bool reg = (flagsByte & 0x80) != 0, reg2 = (flagsByte & 0x40) != 0;
    uint32_t size = a.size;
    switch (kind) {
      case 0:
        line.Add("\r\n%.6lX: NULL %.4lX", at, 0ul);
        break;
      case 1:
        line.Add("\r\n%.6lX: BRANCH                   Action=%.6lX", at,
                 static_cast<unsigned long>(t.U16(o + 2)));
        break;
      case 2:
        line.Add("\r\n%.6lX: DESTROYLOCAL             Local=%ld(%s)", at,
                 static_cast<long>(t.I16(o + 2)), base);
        break;
      case 3:
        line.Add("\r\n%.6lX: DESTROYLOCALCOND         Local=%ld(%s)", at,
                 static_cast<long>(t.I16(o + 4)), base);
        if (flagsByte == 0) line.Add("  Cond=%ld(%s)", static_cast<long>(t.I16(o + 2)), base);
        else line.Add("  Cond=r%ld", static_cast<long>(t.I16(o + 2)));
        break;
      case 4:
      case 10:
        line.Add(kind == 4 ? "\r\n%.6lX: DESTROYLOCALPOINTER      Pointer="
                           : "\r\n%.6lX: DELETEPOINTER            Pointer=",
                 at);
        where(t.I16(o + 2), reg);
        break;
      case 5:
        line.Add("\r\n%.6lX: DESTROYLOCALARRAY        Array=%ld(%s)  Elements=%ld  Size=%ld", at,
                 static_cast<long>(t.I16(o + 2)), base, static_cast<long>(t.U16(o + 4)),
                 static_cast<long>(t.U16(o + 6)));
        break;
      case 6:
      case 7:
      case 9:
        line.Add(kind == 6 ? "\r\n%.6lX: DESTROYBASE              Member="
                           : "\r\n%.6lX: DESTROYMEMBER            Member=",
                 at);
        member(o + 2, o + 4, reg);
        // Kind 9 shares the member text and the first two operands with kind 7, then adds a count
        // and a size. Its last word, at offset 16, is not listed.
        if (kind == 9)
          line.Add("Elements=%ld  Size=%ld", static_cast<long>(static_cast<int32_t>(t.U32(o + 8))),
                   static_cast<long>(static_cast<int32_t>(t.U32(o + 12))));
        break;
      case 8:
        line.Add("\r\n%.6lX: DESTROYMEMBERCOND        Member=", at);
        member(o + 4, o + 8, reg2);
        line.Add("  Cond=");
        where(t.I16(o + 2), reg);
        break;
      case 11:
        line.Add("\r\n%.6lX: DELETEPOINTERCOND        Pointer=", at);
        where(t.I16(o + 4), reg2);
        line.Add("  Cond=");
        where(t.I16(o + 2), reg);
        break;
      case 12:
        line.Add("\r\n%.6lX: CATCHBLOCK (Small)       Local=%ld(%s)  PC=%.8lX  catch_type_addr=%.8lX",
                 at, static_cast<long>(t.I16(o + 10)), base, static_cast<unsigned long>(t.U16(o + 8)),
                 static_cast<unsigned long>(t.U32(o + 4)));
        break;
      case 13:
        line.Add("\r\n%.6lX: ACTIVECATCHBLOCK         Local=%ld(%s)", at,
                 static_cast<long>(t.I16(o + 2)), base);
        break;
      case 14:
        line.Add("\r\n%.6lX: TERMINATE", at);
        break;
      case 15: {
        uint32_t types = t.U16(o + 2);
        line.Add("\r\n%.6lX: SPECIFICATION            Local=%ld(%s)  PC=%.8lX  Types=%ld", at,
                 static_cast<long>(static_cast<int32_t>(t.U32(o + 8))), base,
                 static_cast<unsigned long>(t.U32(o + 4)), static_cast<long>(types));
        // Only the count of the type words is listed; the words themselves are stepped over here
        // so that the next action is found.
        size += types * 4;
        break;
      }
      case 16:
        line.Add("\r\n%.6lX: CATCHBLOCK (Large)       Local=%ld(%s)  PC=%.8lX  catch_type_addr=%.8lX",
                 at, static_cast<long>(static_cast<int32_t>(t.U32(o + 12))), base,
                 static_cast<unsigned long>(t.U32(o + 8)), static_cast<unsigned long>(t.U32(o + 4)));
        break;
      default:
        break;
    }
    if (byte0 & 0x80) line.Add(".");
    line.Flush(d);
    o += size;
  }
  line.Add("\r\n");
  line.Flush(d);
}

}  // namespace

void ConvertExceptionTables(Image& im, Section& s) {
  if (!im.swap || s.converted || !s.HasBytes() || s.Size() == 0) return;
  // Two symbols on one table convert it once; the symbols come in value
  // order, so such symbols follow each other.
  bool any = false;
  uint32_t previous = 0;
  ForEachTable(im, s, [&](const Elf32Sym& sym) {
    Table t;
    if (!TableOf(s, sym, &t)) return;
    uint32_t start = static_cast<uint32_t>(t.at - s.bytes);
    // Swapping a table again would restore the file's order. The any flag is needed because 0 is a
    // valid start: without it, a first table at the section's beginning would equal the initial
    // previous and be skipped.
    if (any && start == previous) return;
    any = true;
    previous = start;
    ConvertTable(t);
  });
  s.converted = true;
}

void DumpExceptionTables(Dump& d, Image& im, const Section& s) {
  Emit(d, kLineSize, "\r\n==> %s\r\n", s.name);
  if (!s.HasBytes() || s.Size() == 0) return;
  // Symbols that share a table are each listed here, since reading it twice changes nothing.
  ForEachTable(im, s, [&](const Elf32Sym& sym) {
    Table t;
    if (TableOf(s, sym, &t)) DumpTable(d, im, sym, t);
  });
}

}  // namespace vx::linker::dump
