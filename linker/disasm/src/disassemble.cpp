// The entry: options, output texts, operand and number formatting, record
// search and the invalid-word form.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "decoder.h"
#include "vx/target/byte_order.h"

namespace vx::disasm::detail {

// The three text buffers must be non-null, because their first bytes are set here; their earlier
// contents don't matter. The bias is added in unsigned arithmetic, so a negative one works, and
// the sum is cut to 32 bits: a pointer of 0x5000 with a bias of -0x1000 gives address 0x4000.
// Options without a processor bit select processor::kDefault.
Context::Context(const std::uint8_t* wordPointer, std::intptr_t bias, DisassemblerOptions opts,
                 char* mnemonic, char* operands, char* comment, std::intptr_t cookie,
                 DisassemblerLookup lookup)
    : options(opts),
      mask((opts & kProcessorMaskBits) != 0 ? (opts & kProcessorMaskBits) : processor::kDefault),
      prefix((opts & kOptionCStyleNumbers) != 0 ? "0x" : "$"),
      simplified((opts & kOptionBasicMnemonics) == 0),
      address(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(wordPointer) +
                                         static_cast<std::uintptr_t>(bias))),
      wordPointer_(wordPointer),
      bias_(bias),
      mnemonic_(mnemonic),
      operands_(operands),
      comment_(comment),
      cookie_(cookie),
      lookup_(lookup) {
  mnemonic_[0] = operands_[0] = comment_[0] = '\0';
}

// The binary search needs a table sorted by ascending xo; in an unsorted one a record that exists
// can be missed. A miss rejects the word here and returns nullptr, which Accept takes, so callers
// need no check between the two calls.
const InstructionRecord* Context::Find(RecordTable table, std::uint32_t key) {
  auto it = std::lower_bound(table.begin(), table.end(), key,
                             [](const InstructionRecord& r, std::uint32_t k) { return r.xo < k; });
  if (it == table.end() || it->xo != key) {
    Reject();
    return nullptr;
  }
  return &*it;
}

// When this returns false the word is already rejected, by Find for a null record or here, so a
// decoder can simply return. A record flagged kClass64Only needs the 64-bit option on top of the
// processor match. Record flags reach the status only if statusFlags has them too.
bool Context::Accept(const InstructionRecord* record, std::uint32_t statusFlags) {
  if (record == nullptr) return false;
  if (!HasMask(record->mask) ||
      ((record->flags & kClass64Only) != 0 && (options & kOption64Bit) == 0)) {
    Reject();
    return false;
  }
  status |= static_cast<DisassemblyStatus>(record->flags & statusFlags);
  return true;
}

// Each call writes the buffer from its start, so a later name replaces an earlier one. Decoders
// rely on this when they set the general mnemonic first and then find a simplified one.
void Context::Mnemonic(std::initializer_list<const char*> parts) {
  TextBuilder t(mnemonic_, kTextSize);
  for (const char* part : parts) t.Str(part);
  t.End();
}

// Shows a 16-bit immediate as two characters: 0x4142 gives 'AB', or 'BA' with the little-endian
// option. One unprintable byte is enough to leave the comment as it was, so 0x0041 shows nothing.
void Context::CharacterComment(std::uint32_t value16) {
  unsigned high = (value16 >> 8) & 0xFF;
  unsigned low = value16 & 0xFF;
  auto printable = [](unsigned c) { return c >= 0x20 && c <= 0x7E; };
  if (!printable(high) || !printable(low)) return;
  // The bytes show in the order they have in memory.
  if ((options & kOptionLittleEndian) != 0) std::swap(high, low);
  TextBuilder t(comment_, kTextSize);
  t.Str("; '").Char(static_cast<char>(high)).Char(static_cast<char>(low)).Char('\'').End();
}

// Operands are separated by a comma alone; a text that would pass 511
// characters is cut and ends in "...".
void Context::AppendOperand(const char* text) {
  // The last index of the buffer is kept for the terminator, so position_ may reach kLast but not
  // pass it.
  constexpr std::size_t kLast = kTextSize - 1;
  if (position_ > 0 && position_ < kLast) operands_[position_++] = ',';
  for (; *text != '\0'; ++text) {
    // After a cut position_ stays at kLast, so a later operand adds no comma and just writes the
    // same three dots again.
    if (position_ >= kLast) {
      operands_[kLast - 3] = operands_[kLast - 2] = operands_[kLast - 1] = '.';
      position_ = kLast;
      break;
    }
    operands_[position_++] = *text;
  }
  operands_[position_] = '\0';
}

// Joins a fixed prefix and a number without asking the lookup: "cr" and 3 give cr3, and an empty
// prefix gives the bare number.
void Context::AppendOperand(const char* prefix, std::uint32_t number) {
  char text[32];
  TextBuilder t(text, sizeof text);
  t.Str(prefix).Unsigned(number).End();
  AppendOperand(text);
}

// The whole formatted text counts as one operand, even with a comma inside it, and is cut at 63
// characters.
void Context::OperandF(const char* format, ...) {
  char text[64];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  AppendOperand(text);
}

// A null result means the caller must format the value itself. The callback is handed scratch_,
// which all lookups of this context share, so callers copy the returned text into the operands
// before they look up another.
const char* Context::Lookup(LookupKind kind, std::int32_t value, std::uint16_t extra) {
  if (lookup_ == nullptr) return nullptr;
  return lookup_(cookie_, wordPointer_, bias_, kind, value, extra, scratch_);
}

// The buffer must hold 32 bytes. The result may be the lookup's text, a literal or the buffer
// itself, so use it while the buffer lives and don't assume that the buffer was filled. The lookup
// comes before the built-in names rsp and rtoc; C-style numbers turn off rtoc but not rsp.
const char* Context::NameRegister(std::uint32_t number, char* buffer) {
  if (number > 31) return "????";
  if (const char* text = Lookup(kLookupGeneralRegister, static_cast<std::int32_t>(number), 0))
    return text;
  if ((options & kOptionPlainRegisters) == 0) {
    if (number == 1) return "rsp";
    if (number == 2 && (options & kOptionCStyleNumbers) == 0) return "rtoc";
  }
  TextBuilder t(buffer, 32);
  t.Char('r').Unsigned(number).End();
  return buffer;
}

void Context::Gpr(std::uint32_t number) {
  char buffer[32];
  AppendOperand(NameRegister(number, buffer));
}

void Context::Register(LookupKind kind, std::uint32_t number, const char* prefix) {
  if (const char* text = Lookup(kind, static_cast<std::int32_t>(number), 0))
    return AppendOperand(text);
  AppendOperand(prefix, number);
}

void Context::Fpr(std::uint32_t number) { Register(kLookupFloatRegister, number, "fp"); }
void Context::Vr(std::uint32_t number) { Register(kLookupVectorRegister, number, "vr"); }

void Context::Number(LookupKind kind, std::int32_t value) {
  // In basic mode special and device-control registers skip the lookup and show as plain numbers,
  // such as spr8. The other kinds ask it in both modes.
  if ((kind != kLookupSpecialRegister && kind != kLookupDeviceControlRegister) || simplified) {
    if (const char* text = Lookup(kind, value, 0)) return AppendOperand(text);
  }
  auto u = static_cast<std::uint32_t>(value);
  char text[32];
  TextBuilder t(text, sizeof text);
  switch (kind) {
    case kLookupUnsigned16:
      // A negative value becomes a large unsigned one and takes 8 digits; values up to 0xFFFF take
      // 4.
      t.Str(prefix).Hex(u, u > 0xFFFF ? 8 : 4, false);
      break;
    case kLookupAbsoluteAddress:
      t.Str("0x").Hex(u, 8, true);
      break;
    case kLookupSpecialRegister:
      t.Str("spr").Unsigned(u);
      break;
    case kLookupBranchTarget: {
      // The target is shown relative to the instruction's own address. Unsigned subtraction
      // followed by the cast gives the signed distance: target 0x1000 seen from 0x1010 gives $-16,
      // and a branch to itself gives $+0.
      auto displacement = static_cast<std::int32_t>(u - address);
      t.Char('$');
      if (displacement >= 0) t.Char('+');
      t.Signed(displacement);
      break;
    }
    case kLookupDeviceControlRegister:
      t.Str("dcr").Unsigned(u);
      break;
    default:
      t.Signed(value);
      break;
  }
  t.End();
  AppendOperand(text);
}

void Context::Displacement(std::int32_t value, std::uint32_t base) {
  if (const char* text = Lookup(kLookupDisplacement, value, static_cast<std::uint16_t>(base)))
    return AppendOperand(text);
  char buffer[32];
  const char* reg = NameRegister(base, buffer);
  // The register text may come from the lookup; it is cut to fit.
  char text[96];
  // With one byte held back, the text has at most 94 characters, so the parenthesis lands at index
  // 94 at the latest and the terminator at 95, the end of the array.
  TextBuilder t(text, sizeof text - 1);
  t.Signed(value).Char('(').Str(reg);
  t.End();
  // Room for the closing parenthesis is kept back above.
  std::size_t n = std::strlen(text);
  text[n] = ')';
  text[n + 1] = '\0';
  AppendOperand(text);
}

namespace {

void InvalidOpcode(Context& c, Fields) { c.Reject(); }

// Decoder by primary opcode; a missing one makes the word invalid.
constexpr Decoder kPrimary[64] = {
    InvalidOpcode,
    InvalidOpcode,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 0-3
    DecodePairedSingle,
    InvalidOpcode,
    InvalidOpcode,
    DecodeImmediateForm,  // 4-7
    DecodeImmediateForm,
    InvalidOpcode,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 8-11
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 12-15
    DecodeBranchConditional,
    DecodeSystemCall,
    DecodeBranch,
    DecodeOpcode19,  // 16-19
    DecodeRotate,
    DecodeRotate,
    DecodeRotate,
    DecodeRotate,  // 20-23
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 24-27
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeRotate64,
    DispatchOpcode31,  // 28-31
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 32-35
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 36-39
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 40-43
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 44-47
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 48-51
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeImmediateForm,  // 52-55
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeDoublewordLoadStore,
    DecodeFloatArithmetic,  // 56-59
    DecodeImmediateForm,
    DecodeImmediateForm,
    DecodeDoublewordLoadStore,
    DispatchOpcode63,  // 60-63
};

}  // namespace

// Reads one word, lets the decoder for its primary opcode fill the texts, and replaces them all if
// the word was rejected. The length is 4 in either case. The bits that the decoders read are
// gathered in usedBits.
DisassemblyStatus DisassembleWordTraced(const std::uint8_t* wordPointer, std::intptr_t bias,
                                        DisassemblerOptions options, char* mnemonic, char* operands,
                                        char* comment, std::intptr_t cookie, std::uint32_t* length,
                                        DisassemblerLookup lookup, std::uint32_t* usedBits) {
  *length = 4;
  Context c(wordPointer, bias, options, mnemonic, operands, comment, cookie, lookup);
  const std::uint8_t* b = wordPointer;
  std::uint32_t word = vx::target::Read32(b, (options & kOptionLittleEndian) == 0);
  *usedBits = 0;
  Fields f{word, usedBits};
  kPrimary[f.Opcd()](c, f);
  // A decoder may reject after it has written a mnemonic or some operands, so all three texts are
  // rewritten from the start. The word is shown in the chosen byte order, the characters in memory
  // order.
  if (c.status == 0) {
    auto shown = [](std::uint8_t ch) {
      return ch >= 0x20 && ch <= 0x7E ? static_cast<char>(ch) : '.';
    };
    TextBuilder(mnemonic, kTextSize).Str("dc.l").End();
    TextBuilder(operands, kTextSize).Str("0x").Hex(word, 8, false).End();
    TextBuilder(comment, kTextSize)
        .Str("; Invalid opcode '")
        .Char(shown(b[0]))
        .Char(shown(b[1]))
        .Char(shown(b[2]))
        .Char(shown(b[3]))
        .Char('\'')
        .End();
  }
  return c.status;
}

}  // namespace vx::disasm::detail

namespace vx::disasm {

DisassemblyStatus DisassembleWord(const std::uint8_t* wordPointer, std::intptr_t bias,
                                  DisassemblerOptions options, char* mnemonic, char* operands,
                                  char* comment, std::intptr_t cookie, std::uint32_t* length,
                                  DisassemblerLookup lookup) {
  // The trace needs somewhere to write; this entry drops the result.
  std::uint32_t used;
  return detail::DisassembleWordTraced(wordPointer, bias, options, mnemonic, operands, comment,
                                       cookie, length, lookup, &used);
}

}  // namespace vx::disasm
