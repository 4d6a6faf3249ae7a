// PowerPC instruction disassembler: one 32-bit instruction word in, a
// mnemonic, an operand list and a comment out. The ELF dump calls it once per
// word of an executable section and names registers, symbols and addresses
// through the lookup callback.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::disasm {

// Bits of the options word given on every call.
using DisassemblerOptions = std::uint32_t;
inline constexpr DisassemblerOptions kProcessorMaskBits = 0x000FFFFF;
inline constexpr DisassemblerOptions kOptionCStyleNumbers =
    0x04000000;  // "0x" prefix, r2 not "rtoc"
inline constexpr DisassemblerOptions kOptionBasicMnemonics = 0x08000000;  // no simplified mnemonics
inline constexpr DisassemblerOptions kOptionPlainRegisters = 0x10000000;  // every GPR prints "r%d"
inline constexpr DisassemblerOptions kOption64Bit = 0x40000000;         // accept 64-bit-only words
inline constexpr DisassemblerOptions kOptionLittleEndian = 0x80000000;  // word stored little-endian

// `ProcessorMask` bits (options bits 0-19): which processors' instructions
// are accepted.
using ProcessorMask = std::uint32_t;
namespace processor {
inline constexpr ProcessorMask kCommon = 0x1;
inline constexpr ProcessorMask k601 = 0x2;
inline constexpr ProcessorMask k602 = 0x4;
inline constexpr ProcessorMask k603 = 0x8;
inline constexpr ProcessorMask k604 = 0x10;
inline constexpr ProcessorMask k401 = 0x20;
inline constexpr ProcessorMask k403 = 0x40;
inline constexpr ProcessorMask k8xx = 0x80;  // 801, 821, 860
inline constexpr ProcessorMask k823 = 0x100;
inline constexpr ProcessorMask k850 = 0x200;
inline constexpr ProcessorMask k5xx = 0xC00;   // 505, 509, 555
inline constexpr ProcessorMask k750 = 0x1000;  // 740, 750
inline constexpr ProcessorMask k64Bit = 0x2000;
inline constexpr ProcessorMask k8240 = 0x4000;
inline constexpr ProcessorMask k8260 = 0x8000;
inline constexpr ProcessorMask k7400 = 0x90000;     // AltiVec
inline constexpr ProcessorMask kGekko = 0x20000;    // paired single
inline constexpr ProcessorMask kDefault = 0x6FFFD;  // used when the mask bits are 0
}  // namespace processor

// The result: 0 when the word is not an instruction of the selected processors.
using DisassemblyStatus = std::uint16_t;
inline constexpr DisassemblyStatus kStatusDecoded = 0x1;
inline constexpr DisassemblyStatus kStatusSupervisor = 0x2;
inline constexpr DisassemblyStatus kStatusOptional = 0x4;
inline constexpr DisassemblyStatus kStatusBranch = 0x8;

// What the value handed to the lookup callback is.
enum LookupKind : std::uint8_t {
  kLookupGeneralRegister = 0,
  kLookupFloatRegister = 1,
  kLookupUnsigned16 = 2,
  kLookupSmallNumber = 3,
  kLookupAbsoluteAddress = 4,
  kLookupDisplacement = 6,  // extra = base register
  kLookupSpecialRegister = 7,
  kLookupBranchTarget = 8,  // value = instruction address + displacement
  kLookupDeviceControlRegister = 12,
  kLookupVectorRegister = 15,
};

// Sizes of the caller's three text buffers and of the lookup's scratch buffer.
inline constexpr std::size_t kTextSize = 512;
inline constexpr std::size_t kLookupScratchSize = 512;

// Returns a text to print in place of the default, or nullptr. `scratch`
// holds kLookupScratchSize bytes the callback may fill and return.
using DisassemblerLookup = const char* (*)(std::intptr_t cookie, const std::uint8_t* wordPointer,
                                           std::intptr_t bias, std::uint8_t kind,
                                           std::int32_t value, std::uint16_t extra, char* scratch);

// Disassembles the four bytes at wordPointer. wordPointer + bias is the
// instruction's address. mnemonic, operands and comment are kTextSize-byte
// buffers; length is set to 4. Re-entrant: all state lives in the call.
DisassemblyStatus DisassembleWord(const std::uint8_t* wordPointer, std::intptr_t bias,
                                  DisassemblerOptions options, char* mnemonic, char* operands,
                                  char* comment, std::intptr_t cookie, std::uint32_t* length,
                                  DisassemblerLookup lookup);

// The processor mask for a "PPC EABI CodeGen" processor code (0 "401" ...
// 20 generic, 21 "7400", 22 "gekko"); any other code gives 0 (the default).
ProcessorMask ProcessorMaskFromCode(int code);

// The processor code for a name such as "750" or "gekko"; -1 when unknown.
int ProcessorCodeFromName(const char* name);

// Upper-case names of special-purpose and device-control registers for a
// processor mask, as the code listing shows them: the first row of that
// number whose processors meet the mask, else the number's last row, else
// nullptr. The Gekko is a 750 derivative and takes the 750 rows.
const char* SprName(std::uint32_t number, ProcessorMask processorMask);
const char* DcrName(std::uint32_t number, ProcessorMask processorMask);

}  // namespace vx::disasm
