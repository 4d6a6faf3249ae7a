// The command-line tool: words from the command line and from a file.
#include <gtest/gtest.h>

#include <string>

#include "vx/testing/test_support.h"

namespace {

using vx::testing::RunProgram;
using vx::testing::ScratchFolder;

// One run of the tool: the words that follow the program name, and the exact standard output
// expected, line ends and column padding included.
struct ToolCase {
  std::vector<std::string> args;
  std::string out;
};

TEST(VxdisasmTool, PrintsWordsUnderTheOptions) {
  // 0x7C70FAA6 appears three times because its text depends on the options: its SPR field holds
  // 0x21F, whose two five-bit halves are stored swapped, giving 0x3F0 = 1008. That reads as HID0
  // for gekko, as mfdbsr for 403, and as plain spr1008 once --basic overrides --names. An invalid
  // opcode is still a successful run, listed as dc.l.
  const ToolCase cases[] = {
      {{"0x7C6802A6"}, "00000000: 7C6802A6  mflr     r3\n"},
      {{"--basic", "0x7C6802A6"}, "00000000: 7C6802A6  mfspr    r3,spr8\n"},
      {{"--cpu", "gekko", "--names", "0x7C70FAA6"}, "00000000: 7C70FAA6  mfspr    r3,HID0\n"},
      {{"--cpu", "403", "--names", "0x7C70FAA6"}, "00000000: 7C70FAA6  mfdbsr   r3\n"},
      {{"--cpu", "gekko", "--names", "--basic", "0x7C70FAA6"},
       "00000000: 7C70FAA6  mfspr    r3,spr1008\n"},
      {{"--c-style", "--address", "0x100", "0x41820008"},
       "00000100: 41820008  beq      $+8                     ; 0x00000108\n"},
      {{"--plain-regs", "0x80610008", "0x38620008"},
       "00000000: 80610008  lwz      r3,8(r1)\n00000004: 38620008  addi     r3,r2,8\n"},
      {{"0xE8640008"},
       "00000000: E8640008  dc.l     0xe8640008              ; Invalid opcode '.d..'\n"},
      {{"--64", "0xE8640008"}, "00000000: E8640008  ld       r3,8(r4)\n"},
      {{"--little-endian", "--status", "0x4E800020"}, "00000000: 4E800020  blr  [status 9]\n"},
  };
  ScratchFolder scratch;
  for (const ToolCase& c : cases) {
    std::vector<std::string> args = {VXDISASM_PROGRAM};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = RunProgram(args, scratch.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The last argument is an instruction word, so it tells which case failed; args must therefore
    // not be empty.
    EXPECT_EQ(r.out, c.out) << c.args.back();
  }
}

TEST(VxdisasmTool, ReadsAFileFromAnOffset) {
  ScratchFolder scratch;
  // The length is passed because the bytes contain zeros: without it the string would end after
  // the third byte.
  scratch.Write("code.bin", std::string("\xFF\xFF\x60\x00\x00\x00\x4E\x80\x00\x20", 10));
  // Skipping the two FF bytes leaves eight, so two words. Addresses count from the start of the
  // file, not from the offset, hence 00000002 and 00000006.
  auto r = RunProgram({VXDISASM_PROGRAM, "--file", scratch / "code.bin", "--offset", "2"},
                      scratch.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "00000002: 60000000  nop\n00000006: 4E800020  blr\n");
}

// Bytes at the end of a file that fill no word are listed as data, never
// dropped; a count of words that stops before them leaves them out.
TEST(VxdisasmTool, ListsTheBytesAFileEndsWith) {
  // With seven bytes and offset 1, the word covers bytes 1 to 4 and the tail AB CD is listed at 5.
  const struct {
    std::string bytes;
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {std::string("\x60\x00\x00\x00\xAB", 5), {}, "00000000: 60000000  nop\n00000004: AB        .byte    0xab\n"},
      {std::string("\x60\x00\x00\x00\x12\x34\x56", 7), {},
       "00000000: 60000000  nop\n00000004: 123456    .byte    0x12,0x34,0x56\n"},
      {std::string("\x4E\x80", 2), {}, "00000000: 4E80      .byte    0x4e,0x80\n"},
      {std::string("\xFF\x60\x00\x00\x00\xAB\xCD", 7), {"--offset", "1"},
       "00000001: 60000000  nop\n00000005: ABCD      .byte    0xab,0xcd\n"},
      {std::string("\x60\x00\x00\x00\x12\x34", 6), {"--count", "1"}, "00000000: 60000000  nop\n"},
      {std::string("\x60\x00\x00\x00", 4), {}, "00000000: 60000000  nop\n"},
  };
  ScratchFolder scratch;
  for (const auto& c : cases) {
    // The same name is reused, so the old contents must be replaced whole: the two-byte case
    // follows a seven-byte one.
    scratch.Write("code.bin", c.bytes);
    std::vector<std::string> args = {VXDISASM_PROGRAM, "--file", scratch / "code.bin"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = RunProgram(args, scratch.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.bytes.size() << " bytes";
  }
}

// Exit code 2 means the command line was refused, 1 that the file could not be read. The word
// after z80 is a valid number, so the processor name alone causes that refusal.
TEST(VxdisasmTool, RefusesBadArguments) {
  ScratchFolder scratch;
  EXPECT_EQ(RunProgram({VXDISASM_PROGRAM, "--cpu", "z80", "0"}, scratch.path()).exitCode, 2);
  EXPECT_EQ(RunProgram({VXDISASM_PROGRAM, "nonsense"}, scratch.path()).exitCode, 2);
  EXPECT_EQ(
      RunProgram({VXDISASM_PROGRAM, "--file", scratch / "missing.bin"}, scratch.path()).exitCode,
      1);
}

}  // namespace
