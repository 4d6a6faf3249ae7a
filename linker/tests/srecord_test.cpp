// S-record files: the record format and line lengths through the writer's
// own calls, the settings it refuses before making a file, and whole links
// whose records srec_cat reads without a complaint and whose data equal
// what GNU objcopy -O srec makes of the same executable.
#include "srecord.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::LinkInputs;
using testing::ReadBytes;
using testing::RunTool;
using testing::WholeLinks;
using vx::testing::ReadText;

constexpr char kSrecCat[] = "/usr/bin/srec_cat";

// The data of an S-record file by address, read by the test itself; a line
// whose count or checksum does not hold is a test failure.
std::map<uint32_t, uint8_t> SRecordData(const std::string& text, uint32_t* start = nullptr) {
  std::map<uint32_t, uint8_t> data;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    EXPECT_EQ(line[0], 'S') << line;
    int type = line[1] - '0';
    std::vector<uint8_t> b;
    for (size_t i = 2; i + 1 < line.size(); i += 2)
      b.push_back(static_cast<uint8_t>(std::stoul(line.substr(i, 2), nullptr, 16)));
    EXPECT_EQ(size_t{b[0]} + 1, b.size()) << line;
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i) sum += b[i];
    EXPECT_EQ(static_cast<uint8_t>(~sum), b.back()) << line;
    int width = type == 1 || type == 9   ? 2
                : type == 2 || type == 8 ? 3
                : type == 3 || type == 7 ? 4
                                         : 2;
    uint32_t address = 0;
    for (int i = 0; i < width; ++i) address = address << 8 | b[1 + static_cast<size_t>(i)];
    if (type >= 1 && type <= 3)
      for (size_t i = 1 + static_cast<size_t>(width); i + 1 < b.size(); ++i) data[address++] = b[i];
    if (type >= 7 && type <= 9 && start != nullptr) *start = address;
  }
  return data;
}

// The bytes an ELF file's loadable program headers place, by address.
std::map<uint32_t, uint8_t> LoadedBytes(const std::vector<uint8_t>& f) {
  std::map<uint32_t, uint8_t> out;
  if (f.size() < 52) return out;
  bool big = f[5] == 2;
  auto u32 = [&](size_t at) -> uint32_t {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= uint32_t{f.at(at + static_cast<size_t>(big ? 3 - i : i))} << (8 * i);
    return v;
  };
  auto u16 = [&](size_t at) -> uint32_t {
    return big ? uint32_t{f.at(at)} << 8 | f.at(at + 1) : uint32_t{f.at(at + 1)} << 8 | f.at(at);
  };
  uint32_t phoff = u32(28), phnum = u16(44);
  for (uint32_t i = 0; i < phnum; ++i) {
    size_t h = phoff + i * 32;
    if (u32(h) != 1) continue;  // PT_LOAD
    uint32_t offset = u32(h + 4), vaddr = u32(h + 8), filesz = u32(h + 16);
    for (uint32_t k = 0; k < filesz; ++k) out[vaddr + k] = f.at(offset + k);
  }
  return out;
}

std::vector<std::string> SplitLines(const std::string& text, const std::string& end) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size())
    out.push_back(text.substr(from, at - from));
  EXPECT_EQ(from, text.size()) << "text after the last line end";
  return out;
}

class SRecords : public LinkInputs {
 protected:
  void SetUp() override {
    LinkInputs::SetUp();
    panels_.linker.generateSRecords = 1;
    panels_.linker.srecLineLength = 36;
    panels_.linker.srecLineEnd = 1;  // CR LF
  }
  // Runs a link whose output step is a stand-in that makes its records
  // through the writer's calls.
  int32_t Write(void (*records)(Linker&)) {
    Install(panels_);
    firstEvent_ = host_.events().size();
    records_ = records;
    return RunLink([](Linker& l) {
             OpenLink(l);
             WriteBytes(l.run.outputFile, "ELF!", 4);
             records_(l);
           })
        .doneResult;
  }
  static inline void (*records_)(Linker&) = nullptr;
};

TEST_F(SRecords, LinesFillToTheLineLengthAndSectionsEndShort) {
  ASSERT_EQ(Write([](Linker& l) {
              uint8_t bytes[64];
              for (int i = 0; i < 64; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
              SRecordStartLine(l, 0x00012340, 3);
              SRecordPutBytes(l, bytes, sizeof bytes);
              SRecordFlushLine(l);
              SRecordFlushLine(l);  // no open line: nothing
              SRecordStartLine(l, 0x8000FFFF, 3);
              SRecordPutWord(l, 0x44332211);
              SRecordFlushLine(l);
              WriteSRecordEnd(l, 0x00012340);
            }),
            0)
      << ::testing::PrintToString(Lines());
  std::string text = ReadText(Out("app.sxr"));
  std::vector<std::string> lines = SplitLines(text, "\r\n");
  ASSERT_EQ(lines.size(), 6u) << text;
  EXPECT_EQ(lines[0], "S0030000FC");
  // Line length 36: 30 data bytes and count 0x23 a full line.
  EXPECT_EQ(lines[1].substr(0, 12), "S32300012340");
  EXPECT_EQ(lines[1].size(), 2 + 2 + 8 + 60 + 2u);
  EXPECT_EQ(lines[2].substr(0, 12), "S3230001235E");
  EXPECT_EQ(lines[3].substr(0, 12), "S3090001237C");  // the 4 bytes left
  EXPECT_EQ(lines[4].substr(0, 20), "S3098000FFFF11223344");
  EXPECT_EQ(lines[5], "S7050001234096");
  uint32_t start = 0;
  auto data = SRecordData(text, &start);
  EXPECT_EQ(start, 0x00012340u);
  ASSERT_EQ(data.size(), 68u);
  EXPECT_EQ(data[0x00012340 + 63], static_cast<uint8_t>(63 * 7));
  auto r = RunTool(scratch_, {kSrecCat, Out("app.sxr"), "-o", scratch_ / "copy.srec"});
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(Clean());
}

TEST_F(SRecords, EveryLineEndsAsTheLinkerPanelSays) {
  const struct {
    uint8_t setting;
    const char* end;
  } cases[] = {{0, "\r"}, {1, "\r\n"}, {2, "\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.setting));
    panels_.linker.srecLineEnd = c.setting;
    ASSERT_EQ(Write([](Linker& l) {
                SRecordStartLine(l, 0x100, 3);
                SRecordPutBytes(l, "abc", 3);
                SRecordFlushLine(l);
                WriteSRecordEnd(l, 0x100);
              }),
              0);
    std::string text = ReadText(Out("app.sxr"));
    EXPECT_EQ(text, std::string("S0030000FC") + c.end + "S30800000100616263D0" + c.end +
                        "S70500000100F9" + c.end);
  }
}

// Settings the format cannot hold are refused before the file is made: a
// line too short to hold one data byte, one whose count would not fit its
// byte (and whose text would outgrow the line buffer), and an end of line
// outside the panel's three.
TEST_F(SRecords, LineLengthsAndLineEndsOutsideTheFormatAreRefused) {
  const struct {
    uint16_t length;
    uint8_t end;
    const char* why;
  } cases[] = {
      {0, 1, "The S-record line length is 0; it must be from 7 to 256."},
      {6, 1, "The S-record line length is 6; it must be from 7 to 256."},
      {257, 1, "The S-record line length is 257; it must be from 7 to 256."},
      {1000, 1, "The S-record line length is 1000; it must be from 7 to 256."},
      {36, 3, "The S-record end of line setting is 3; it must be 0 (CR), 1 (CR LF) or 2 (LF)."},
      {36, 255, "The S-record end of line setting is 255; it must be 0 (CR), 1 (CR LF) or 2 (LF)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    panels_.linker.srecLineLength = c.length;
    panels_.linker.srecLineEnd = c.end;
    EXPECT_EQ(Write([](Linker&) {}), kAbortDescribed);
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           std::string("Can't write application 'app.sxr'. | ") + c.why});
    EXPECT_FALSE(fs::exists(Out("app.sxr")));
    EXPECT_FALSE(fs::exists(Out("app.elf")));
  }
  // The bounds themselves are taken: one data byte a line, and 250.
  for (uint16_t length : {7, 256}) {
    SCOPED_TRACE(length);
    panels_.linker.srecLineLength = length;
    panels_.linker.srecLineEnd = 2;
    ASSERT_EQ(Write([](Linker& l) {
                std::vector<uint8_t> bytes(600, 0xA5);
                SRecordStartLine(l, 0x2000, 3);
                SRecordPutBytes(l, bytes.data(), static_cast<uint32_t>(bytes.size()));
                SRecordFlushLine(l);
                WriteSRecordEnd(l, 0x2000);
              }),
              0);
    std::string text = ReadText(Out("app.sxr"));
    std::vector<std::string> lines = SplitLines(text, "\n");
    size_t perLine = length - 6u;
    EXPECT_EQ(lines.size(), 2 + (600 + perLine - 1) / perLine);
    EXPECT_EQ(lines[1].size(), 2 + 2 + 8 + 2 * perLine + 2);
    EXPECT_EQ(SRecordData(text).size(), 600u);
    EXPECT_EQ(RunTool(scratch_, {kSrecCat, Out("app.sxr"), "-o", scratch_ / "copy.srec"}).err, "");
  }
  EXPECT_TRUE(Clean());
}

// Whole links: the records of our executable against GNU objcopy's of the
// same file. They differ only in the header record (objcopy names the file
// in it), the line lengths and the record types objcopy picks by address
// width; the data are compared by address. The program has padding between
// symbols and sections, odd sizes, small data and the start-up tables that
// follow the entry section's code. A command file may place it in memories
// of its own, whose records are still only the program's bytes.
constexpr char kProgram[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: bl helper\n lis r3,table@ha\n addi r3,r3,table@l\n"
    " lwz r4,counter@sda21(0)\n lwz r5,limit@sda21(0)\n blr\n .size __start,.-__start\n"
    " .type helper,@function\nhelper: blr\n .size helper,4\n"
    " .section .rodata\n .globl message\n .type message,@object\n"
    "message: .string \"odd\"\n .size message,4\n"
    " .data\n .globl table\n .type table,@object\n"
    "table: .long helper, counter, _rom_copy_info, _bss_init_info\n .byte 1,2,3\n"
    " .size table,19\n"
    " .globl after\n .type after,@object\n .balign 8\nafter: .long 5\n .size after,4\n"
    " .section .sdata,\"aw\"\n .globl counter\n .type counter,@object\n"
    "counter: .long 7\n .size counter,4\n"
    " .section .sdata2,\"a\"\n .globl limit\n .type limit,@object\n"
    "limit: .long 9\n .size limit,4\n"
    " .bss\n .globl area\n .type area,@object\narea: .space 32\n .size area,32\n";

struct SrecordLink {
  const char* what;
  bool little;
  bool romImage;  // ROM image at 0x100000, RAM buffer at 0x200000
  const char* commandFile = nullptr;
};
void PrintTo(const SrecordLink& c, std::ostream* os) { *os << c.what; }

// An exception index, sorted and followed by "_eti_init_info" in pass 2.
constexpr char kExceptions[] =
    " .text\n .globl f\n .type f,@function\nf: blr\n .size f,4\n"
    " .globl g\n .type g,@function\ng: nop\n blr\n .size g,8\n"
    " .globl __init_cpp_exceptions\n .type __init_cpp_exceptions,@function\n"
    "__init_cpp_exceptions: blr\n .size __init_cpp_exceptions,4\n"
    " .section extab,\"a\"\n .globl tab\n .type tab,@object\ntab: .long 0\n .size tab,4\n"
    " .section extabindex,\"a\"\n"
    " .globl ix_g\n .type ix_g,@object\nix_g: .long g, 8, tab\n .size ix_g,12\n"
    " .globl ix_f\n .type ix_f,@object\nix_f: .long f, 4, tab\n .size ix_f,12\n"
    " .data\n .globl info\n .type info,@object\ninfo: .long _eti_init_info\n .size info,4\n";

// Code and data in memories of their own, with a "." between them that
// moves the default memory's address, where nothing is placed.
constexpr char kTwoMemories[] =
    "MEMORY {\n  code : origin = 0x80003100, length = 0x10000\n"
    "  data : origin = 0x80400000, length = 0x10000\n}\n"
    "SECTIONS {\n  GROUP : { .text : {} extab : {} extabindex : {} .rodata : {} .sdata2 : {} }"
    " > code\n"
    "  . = . + 0x11;\n  GROUP : { .data : {} .sdata : {} .bss : {} } > data\n}\n";

class LinkedSRecords : public WholeLinks, public ::testing::WithParamInterface<SrecordLink> {};

// With a ROM image the records carry the RAM buffer copy, which is where
// the executable's first program header of each section loads it; objcopy
// places sections by their execution addresses, so there only the program
// headers are compared.
TEST_P(LinkedSRecords, DataEqualGnuObjcopysRecordsOfTheSameExecutable) {
  const bool little = GetParam().little;
  if (GetParam().romImage) {
    panels_.linker.generateRomImage = 1;
    panels_.linker.romImageAddress = 0x100000;
    panels_.linker.romImageBufferAddress = 0x200000;
  }
  if (GetParam().commandFile != nullptr) AddCommandFile(GetParam().commandFile);
  AddStub(Asm("program", kProgram, little));
  AddStub(Asm("exceptions", kExceptions, little));
  panels_.project.byteOrder = little ? 0 : 1;
  panels_.linker.generateSRecords = 1;
  panels_.linker.srecLineLength = 40;
  panels_.linker.srecLineEnd = 2;
  Install(panels_);
  ASSERT_EQ(Run(0, 0).doneResult, 0) << ::testing::PrintToString(Lines());
  std::string ours = ReadText(Out("app.sxr"));
  EXPECT_EQ(ours.rfind("S0030000FC\n", 0), 0u);
  EXPECT_EQ(RunTool(scratch_, {kSrecCat, Out("app.sxr"), "-o", scratch_ / "copy.srec"}).err, "");

  uint32_t ourStart = 0, gnuStart = 0;
  auto ourData = SRecordData(ours, &ourStart);
  EXPECT_FALSE(ourData.empty());
  EXPECT_EQ(ourData, LoadedBytes(ReadBytes(Out("app.elf"))));
  if (!GetParam().romImage) {
    RunTool(scratch_, {testing::kGnuObjcopy, "-O", "srec", "--srec-forceS3", Out("app.elf"),
                       scratch_ / "gnu.srec"});
    EXPECT_EQ(ourData, SRecordData(ReadText(scratch_ / "gnu.srec"), &gnuStart));
    EXPECT_EQ(ourStart, gnuStart);
  }
  EXPECT_TRUE(Clean());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedSRecords,
                         ::testing::Values(SrecordLink{"a big-endian program", false, false},
                                           SrecordLink{"a little-endian program", true, false},
                                           SrecordLink{"a program with a ROM image", false, true},
                                           SrecordLink{"a program in two memories", false, false,
                                                       kTwoMemories}));

// vxld's options: a library instead of a link, and the S-record lines.
TEST_F(LinkInputs, VxldWritesLibrariesAndSRecordsAsAsked) {
  std::string object = Asm("program", kProgram);
  std::string library = scratch_ / "libprogram.a";
  auto r =
      vx::testing::RunProgram({VXLD_PROGRAM, "--library", "-o", library, object}, scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(RunTool(scratch_, {testing::kGnuAr, "t", library}).out, "program.o\n");

  std::string exe = scratch_ / "program.elf";
  r = vx::testing::RunProgram(
      {VXLD_PROGRAM, "--srec", "--srec-line-length", "16", "--srec-eol", "crlf", "-o", exe, object},
      scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::string text = ReadText(scratch_ / "program.sxr");
  std::vector<std::string> lines = SplitLines(text, "\r\n");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1].size(), 2 + 2 + 8 + 2 * 10 + 2u);  // 16 - 6 data bytes
  EXPECT_EQ(SRecordData(text), LoadedBytes(ReadBytes(exe)));

  for (std::vector<std::string> bad : {std::vector<std::string>{"--srec-line-length", "x"},
                                       {"--srec-eol", "lfcr"},
                                       {"--library", "--partial"}}) {
    std::vector<std::string> args{VXLD_PROGRAM};
    args.insert(args.end(), bad.begin(), bad.end());
    args.insert(args.end(), {"-o", exe, object});
    EXPECT_EQ(vx::testing::RunProgram(args, scratch_.path()).exitCode, 2) << bad[0];
  }
  // A length the format cannot hold is bad usage, refused before the link
  // (the linker's own refusal of the panel's setting is tested above).
  r = vx::testing::RunProgram(
      {VXLD_PROGRAM, "--srec", "--srec-line-length", "300", "-o", exe, object}, scratch_.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("--srec-line-length 300: not the bytes a record holds after its S3, a number "
                       "from 7 to 256"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace vx::linker
