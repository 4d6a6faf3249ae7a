// The DWARF 1 walker of ".debug" sections. The dump lists the entries with
// it; the link converts a section's values between the target's byte order
// and the host's with it, in either direction. Every value is checked
// against the section before it is touched, so a broken section ends the
// request with a message instead of reading or writing outside it.
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "dump_service.h"
#include "dump_dwarf_names.h"
#include "messages.h"

namespace vx::linker {
namespace {

constexpr char kModule[] = "DumpDWARF";
constexpr size_t kLineLimit = 5072;

constexpr uint16_t kAtElementList = 0xF4;
constexpr uint16_t kAtFundType = 0x55;
constexpr uint16_t kAtLanguage = 0x136;
constexpr uint16_t kAtModFundType = 0x63;
constexpr uint16_t kAtModUserType = 0x83;
constexpr uint16_t kAtUserDefType = 0x72;
constexpr uint16_t kAtSubscrData = 0xA3;
constexpr uint16_t kAtLocation = 0x23;

bool IsLocationAttribute(uint16_t attribute) {
  switch (attribute) {
    case kAtLocation:
    case 0x2A3:   // return address
    case 0x2013:  // restore SP
    case 0x293:   // pure virtual, block form
    case 0x303:   // virtual, block form
    case 0x2343:  // DWARF 2 location
      return true;
    default:
      return false;
  }
}

class Walker {
 public:
  Walker(Linker& lk, uint8_t* data, uint32_t size, bool list, bool convert, DumpOutput output,
         DumpErrorHandler onError, bool convertAfterRead, const char* name)
      : lk_(lk),
        data_(data),
        size_(data != nullptr ? size : 0),
        list_(list && output.append != nullptr),
        swap_(convert && lk.SwapNeeded()),
        output_(output),
        onError_(onError),
        afterRead_(convertAfterRead),
        name_(name != nullptr ? name : "") {}

  void Run() {
    if (list_) Print("\r\n********* DWARF Information *********\r\n");
    uint64_t o = 0;
    while (o < size_) {
      int32_t length = static_cast<int32_t>(Read32(o, __LINE__));
      if (length < 8) {
        if (list_) Print("%08" PRIx32 ":<%" PRId32 ">\r\n", static_cast<uint32_t>(o), length);
        if (length <= 0) {
          // A length that does not move the walk forward would never end it.
          Error(__LINE__);
          return;
        }
        o += static_cast<uint64_t>(length);
        continue;
      }
      uint64_t end = o + static_cast<uint64_t>(length);
      uint16_t tag = Read16(o + 4, __LINE__);
      if (list_)
        Print("%08" PRIx32 ":<%" PRId32 ">%s\r\n", static_cast<uint32_t>(o), length,
              dwarf::TagName(tag));
      if (tag != 0) {
        uint64_t p = o + 6;
        while (p < end) p = Attribute(p);
      }
      o = end;
    }
  }

 private:
  // Counted error 136 for a value of `length` bytes at `offset` that does
  // not lie wholly within the section; the request ends.
  void Check(uint64_t offset, uint64_t length, int line) {
    if (offset <= size_ && length <= size_ - offset) return;
    ReportCountedError(lk_, kMsgDwarfPointerOutside,
                       {static_cast<uint32_t>(offset), name_, uint32_t{0}, size_,
                        static_cast<int32_t>(line), kModule});
    ReportError(lk_, kMsgLinkFailed, kAbortDescribed);
  }

  void Error(int line) {
    if (onError_ != nullptr) onError_(lk_, kModule, line);
  }

  // Reads a value, converting it in the walk's direction.
  uint32_t Read32(uint64_t offset, int line, bool convertIt = true) {
    Check(offset, 4, line);
    uint8_t* p = data_ + offset;
    bool flip = convertIt && swap_;
    if (flip && !afterRead_) Flip(p, 4);
    uint32_t v;
    std::memcpy(&v, p, 4);
    if (flip && afterRead_) Flip(p, 4);
    return v;
  }

  uint16_t Read16(uint64_t offset, int line) {
    Check(offset, 2, line);
    uint8_t* p = data_ + offset;
    if (swap_ && !afterRead_) Flip(p, 2);
    uint16_t v;
    std::memcpy(&v, p, 2);
    if (swap_ && afterRead_) Flip(p, 2);
    return v;
  }

  uint8_t Read8(uint64_t offset, int line) {
    Check(offset, 1, line);
    return data_[offset];
  }

  static void Flip(uint8_t* p, size_t n) {
    for (size_t i = 0, j = n - 1; i < j; ++i, --j) {
      uint8_t t = p[i];
      p[i] = p[j];
      p[j] = t;
    }
  }

  // The length of the NUL-terminated text at `offset`, its NUL within the
  // section.
  uint64_t TextLength(uint64_t offset, int line) {
    Check(offset, 1, line);
    const void* nul = std::memchr(data_ + offset, 0, size_ - offset);
    if (nul == nullptr) Check(offset, size_ - offset + 1, line);
    return static_cast<uint64_t>(static_cast<const uint8_t*>(nul) - (data_ + offset));
  }

  __attribute__((format(printf, 2, 3))) void Print(const char* format, ...) {
    char line[kLineLimit];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n < 0) return;
    // A text longer than the line buffer goes to the output as such, which
    // refuses it; nothing is ever written past the buffer.
    output_.append(output_.context, line, static_cast<size_t>(n), sizeof line - 1);
  }

  // Raw text of any length, in pieces that each fit a line buffer.
  void PrintText(const uint8_t* text, uint64_t length) {
    while (length > 0) {
      size_t piece = length < kLineLimit ? static_cast<size_t>(length) : kLineLimit;
      output_.append(output_.context, reinterpret_cast<const char*>(text), piece, kLineLimit);
      text += piece;
      length -= piece;
    }
  }

  // One attribute at `p`; returns the position after it.
  uint64_t Attribute(uint64_t p) {
    uint16_t attribute = Read16(p, __LINE__);
    p += 2;
    if (list_) Print("    %s", dwarf::AttributeName(attribute));
    switch (attribute & 0xF) {
      case 1: {  // address
        if (list_) {
          Print("(%08" PRIx32 ")\r\n", Read32(p, __LINE__));
        } else {
          Check(p, 4, __LINE__);
        }
        return p + 4;
      }
      case 2: {  // reference
        uint32_t v = Read32(p, __LINE__);
        if (list_) Print("(%08" PRIx32 ")\r\n", v);
        return p + 4;
      }
      case 3: {  // block of a 16-bit length
        uint64_t next = Block(p, attribute);
        if (list_) Print("\r\n");
        return next;
      }
      case 4: {  // block of a 32-bit length
        uint32_t length = Read32(p, __LINE__);
        if (list_) Print("(<%d>", static_cast<int>(length));
        uint64_t start = p + 4;
        if (attribute == kAtElementList) {
          // {value, name} pairs; the values stay as they are unless listed.
          int64_t left = static_cast<int32_t>(length);
          uint64_t q = start;
          while (left > 0) {
            uint32_t value = Read32(q, __LINE__, list_);
            uint64_t n = TextLength(q + 4, __LINE__);
            if (list_) {
              Print("(%x=", value);
              PrintText(data_ + q + 4, n);
              Print(")");
            }
            q += 4 + n + 1;
            left -= static_cast<int64_t>(4 + n + 1);
          }
        }
        if (list_) Print(")\r\n");
        return start + length;
      }
      case 5: {  // two bytes
        uint16_t v = Read16(p, __LINE__);
        if (list_) {
          if (attribute == kAtFundType)
            Print("(%s)\r\n", dwarf::FundamentalTypeName(v));
          else
            Print("(%02x)\r\n", static_cast<unsigned>(static_cast<int32_t>(static_cast<int16_t>(v))));
        }
        return p + 2;
      }
      case 6: {  // four bytes
        uint32_t v = Read32(p, __LINE__);
        if (list_) {
          if (attribute == kAtLanguage)
            Print("(%s)\r\n", dwarf::LanguageName(v & 0xFF));
          else
            Print("(%08" PRIx32 ")\r\n", v);
        }
        return p + 4;
      }
      case 7: {  // eight bytes, a double
        Check(p, 8, __LINE__);
        if (swap_) Flip(data_ + p, 8);
        if (list_) {
          double d;
          std::memcpy(&d, data_ + p, 8);
          Print("%G\r\n", d);
        }
        return p + 8;
      }
      case 8: {  // text
        uint64_t n = TextLength(p, __LINE__);
        if (list_) {
          Print("(");
          PrintText(data_ + p, n);
          Print(")\r\n");
        }
        return p + n + 1;
      }
      default:
        if (list_) Print("\r\n");
        return p;
    }
  }

  // A block of a 16-bit length at `p` (the length first); returns the
  // position after the block.
  uint64_t Block(uint64_t p, uint16_t attribute) {
    uint16_t length = Read16(p, __LINE__);
    if (list_) Print("(<%d>", length);
    uint64_t start = p + 2;
    uint64_t end = start + length;
    BlockBody(start, end, attribute);
    if (list_) Print(")");
    return end;
  }

  void BlockBody(uint64_t q, uint64_t end, uint16_t attribute) {
    if (IsLocationAttribute(attribute)) {
      Location(q, end);
    } else if (attribute == kAtModUserType) {
      for (; q < end && end - q > 4; ++q)
        if (list_) Print("%s ", dwarf::ModifierName(Read8(q, __LINE__)));
      uint32_t v = Read32(q, __LINE__);
      if (list_) Print("(%06" PRIx32 ")", v);
    } else if (attribute == kAtModFundType) {
      for (; q < end && end - q > 2; ++q)
        if (list_) Print("%s ", dwarf::ModifierName(Read8(q, __LINE__)));
      uint16_t v = Read16(q, __LINE__);
      if (list_) Print("%s", dwarf::FundamentalTypeName(v));
    } else if (attribute == kAtSubscrData) {
      Subscripts(q, end);
    } else {
      Bytes(q, end);
    }
  }

  void Bytes(uint64_t q, uint64_t end) {
    for (; q < end; ++q) {
      uint8_t b = Read8(q, __LINE__);
      if (list_) Print("%02x ", b);
    }
  }

  // Location operations up to `end`; returns the position after them.
  uint64_t Location(uint64_t q, uint64_t end) {
    while (q < end) {
      uint8_t op = Read8(q, __LINE__);
      ++q;
      if (list_) Print(" %s", dwarf::LocationOpName(op));
      switch (op) {
        case 1:     // register
        case 2:     // base register
        case 4:     // constant
        case 0x80:  // floating-point register
        case 0x81: {
          uint32_t v = Read32(q, __LINE__);
          if (list_) Print("(%ld)", static_cast<long>(static_cast<int32_t>(v)));
          q += 4;
          break;
        }
        case 3: {  // address
          uint32_t v = Read32(q, __LINE__);
          if (list_) Print("(%08" PRIx32 ")", v);
          q += 4;
          break;
        }
        case 0x93: {  // piece
          uint8_t v = Read8(q, __LINE__);
          if (list_) Print("(%0x)", v);
          q += 1;
          break;
        }
        case 0xE0: {
          uint32_t v = Read32(q, __LINE__);
          if (list_) Print("(%0" PRIx32 ")", v);
          q += 4;
          break;
        }
        default:
          break;
      }
    }
    return q;
  }

  // The subscript data of an array type: format entries up to `end`.
  void Subscripts(uint64_t q, uint64_t end) {
    bool named = false;
    while (q < end) {
      uint8_t format = Read8(q, __LINE__);
      ++q;
      if (format != 8 && !named) {
        if (list_) Print(" %s: ", dwarf::SubscriptFormatName(format));
        named = true;
      }
      switch (format) {
        case 0: {  // constant bounds
          uint16_t type = Read16(q, __LINE__);
          uint32_t low = Read32(q + 2, __LINE__);
          uint32_t high = Read32(q + 6, __LINE__);
          if (list_)
            Print("%s [%ld:%ld]", dwarf::FundamentalTypeName(type),
                  static_cast<long>(static_cast<int32_t>(low)),
                  static_cast<long>(static_cast<int32_t>(high)));
          q += 10;
          break;
        }
        case 1: {  // constant low bound, computed high bound
          uint16_t type = Read16(q, __LINE__);
          uint32_t low = Read32(q + 2, __LINE__);
          if (list_)
            Print("%s [%ld:", dwarf::FundamentalTypeName(type),
                  static_cast<long>(static_cast<int32_t>(low)));
          q = Block(q + 6, kAtLocation);
          if (list_) Print("]");
          break;
        }
        case 2: {  // computed low bound, constant high bound
          uint16_t type = Read16(q, __LINE__);
          if (list_) Print("%s [", dwarf::FundamentalTypeName(type));
          q = Block(q + 2, kAtLocation);
          uint32_t high = Read32(q, __LINE__);
          if (list_) Print(":%ld]", static_cast<long>(static_cast<int32_t>(high)));
          q += 4;
          break;
        }
        case 3: {  // both bounds computed
          uint16_t type = Read16(q, __LINE__);
          if (list_) Print("%s [", dwarf::FundamentalTypeName(type));
          q = Block(q + 2, kAtLocation);
          if (list_) Print(":");
          q = Block(q, kAtLocation);
          if (list_) Print("]");
          break;
        }
        case 8: {  // element type: must end the block
          if (list_) Print(" %s: ", dwarf::SubscriptFormatName(format));
          named = false;
          uint16_t attribute = Read16(q, __LINE__);
          q += 2;
          if (list_) Print("%s", dwarf::AttributeName(attribute));
          if (attribute == kAtFundType) {
            uint16_t v = Read16(q, __LINE__);
            if (list_) Print("(%s)", dwarf::FundamentalTypeName(v));
            q += 2;
          } else if (attribute == kAtModFundType || attribute == kAtModUserType) {
            q = Block(q, attribute);
          } else if (attribute == kAtUserDefType) {
            uint32_t v = Read32(q, __LINE__);
            if (list_) Print("(%06" PRIx32 ")", v);
            q += 4;
          } else {
            if (list_) Print("Unknown element type: %ld\r\n", static_cast<long>(attribute));
            Error(__LINE__);
            return;
          }
          if (q != end) {
            Error(__LINE__);
            return;
          }
          break;
        }
        default:  // user-defined index types and unknown formats: as bytes
          named = false;
          Bytes(q, end);
          return;
      }
    }
  }

  Linker& lk_;
  uint8_t* data_;
  uint32_t size_;
  bool list_;
  bool swap_;
  DumpOutput output_;
  DumpErrorHandler onError_;
  bool afterRead_;
  const char* name_;
};

}  // namespace

void DumpDwarf(Linker& lk, uint8_t* data, uint32_t size, bool list, bool convert,
               DumpOutput output, DumpErrorHandler onError, bool convertAfterRead,
               const char* name) {
  Walker(lk, data, size, list, convert, output, onError, convertAfterRead, name).Run();
}

}  // namespace vx::linker
