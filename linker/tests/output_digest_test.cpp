// Every byte the tools make of a fixed set of projects, held against
// digests taken when the output was known good. The projects (tests/digest)
// are assembled with vxasm in both byte orders and with debugging data,
// made into a library, linked with a command file, a link map and
// S-records, and dumped; a change to any output, however small, shows up
// here by name. When an output is meant to change, the failure prints the
// new digest to put in the table.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "vx/testing/test_support.h"

namespace vx::linker {
namespace {

// 64-bit FNV-1a with the length beside it: enough to tell any change of an
// output from a known one, which is all the digest has to do.
std::string OutputDigest(const std::string& bytes) {
  uint64_t h = 0xcbf2'9ce4'8422'2325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x0000'0100'0000'01b3ULL;
  }
  char text[40];
  std::snprintf(text, sizeof text, "%zu:%016llx", bytes.size(), static_cast<unsigned long long>(h));
  return text;
}

// A dump names the file it reads by its full path; the scratch folder's
// name differs from run to run, so it becomes "<dir>".
std::string WithoutFolder(std::string text, const std::string& folder) {
  for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
    text.replace(at, folder.size(), "<dir>");
  return text;
}

// One run of a tool; `output` is the file whose bytes are digested, or
// empty for the tool's standard output.
struct DigestStep {
  const char* output;
  std::vector<std::string> args;  // after the program; "@x" names scratch file x
  const char* digest;
};

enum class DigestTool { kAsm, kLd, kDump };

struct DigestRow {
  const char* what;
  DigestTool tool;
  DigestStep step;
};

const DigestRow kDigestRows[] = {
    // Objects, big-endian with debugging data and little-endian.
    {"start.o",
     DigestTool::kAsm,
     {"start.o", {"@start.s", "-o", "@start.o", "-g"}, "1204:c46dc8fa7cf086b0"}},
    {"main.o",
     DigestTool::kAsm,
     {"main.o", {"@main.s", "-o", "@main.o", "-g"}, "1124:cfcdce8bcc63ce6c"}},
    {"lib.o",
     DigestTool::kAsm,
     {"lib.o", {"@lib.s", "-o", "@lib.o", "-g"}, "1020:49f4e5258b6cb0f4"}},
    {"start.le.o",
     DigestTool::kAsm,
     {"start.le.o", {"@start.s", "-o", "@start.le.o", "--little-endian"}, "788:8bedbfe380dce3eb"}},
    {"main.le.o",
     DigestTool::kAsm,
     {"main.le.o", {"@main.s", "-o", "@main.le.o", "--little-endian"}, "688:c808c5c66bbde800"}},
    {"lib.le.o",
     DigestTool::kAsm,
     {"lib.le.o", {"@lib.s", "-o", "@lib.le.o", "--little-endian"}, "644:672fd639678aed40"}},
    // A library project, then a program that takes a member from it.
    {"lib.a",
     DigestTool::kLd,
     {"lib.a", {"-o", "@lib.a", "--library", "@lib.o"}, "1178:84ce7ad08f5f125e"}},
    {"app.elf",
     DigestTool::kLd,
     {"app.elf",
      {"-o", "@app.elf", "-g", "--map", "--srec", "@start.o", "@main.o", "@lib.a", "@app.lcf"},
      "1464:2d17cc1544265455"}},
    {"app.MAP", DigestTool::kLd, {"app.MAP", {}, "3714:e2dafc451ce2cfe8"}},
    {"app.sxr", DigestTool::kLd, {"app.sxr", {}, "488:957f229e50675b88"}},
    {"le.elf",
     DigestTool::kLd,
     {"le.elf",
      {"-o", "@le.elf", "--little-endian", "--map", "@start.le.o", "@main.le.o", "@lib.le.o"},
      "952:ddc833a85de153b9"}},
    {"le.MAP", DigestTool::kLd, {"le.MAP", {}, "7731:f5ee73fcb8f7469c"}},
    // Dumps of each kind of file.
    {"dump of app.elf", DigestTool::kDump, {"", {"@app.elf"}, "8712:8b56ed486f86b095"}},
    {"detailed dump of app.elf",
     DigestTool::kDump,
     {"", {"--detail", "@app.elf"}, "11276:5a2d22d204ac530c"}},
    {"dump of le.elf", DigestTool::kDump, {"", {"@le.elf"}, "6061:9e1488d1ee518302"}},
    {"dump of lib.a", DigestTool::kDump, {"", {"@lib.a"}, "5327:9af870884446b844"}},
    {"detailed dump of main.o",
     DigestTool::kDump,
     {"", {"--detail", "@main.o"}, "7022:5e3e38822fbd5e6b"}},
    {"dump of main.le.o",
     DigestTool::kDump,
     {"", {"--basic", "@main.le.o"}, "3728:b67272875121bc50"}},
};

TEST(OutputDigests, EveryOutputOfTheFixedProjectsMatchesItsDigest) {
  vx::testing::ScratchFolder scratch;
  const std::filesystem::path fixtures = std::filesystem::path(__FILE__).parent_path() / "digest";
  for (const char* name : {"start.s", "main.s", "lib.s", "app.lcf"})
    std::filesystem::copy_file(fixtures / name, scratch.path() / name);
  const std::string folder = scratch.path().string();

  for (const DigestRow& row : kDigestRows) {
    SCOPED_TRACE(row.what);
    std::string out;
    if (!row.step.args.empty()) {
      std::vector<std::string> argv{row.tool == DigestTool::kAsm  ? VXASM_PROGRAM
                                    : row.tool == DigestTool::kLd ? VXLD_PROGRAM
                                                                  : VXDUMP_PROGRAM};
      for (const std::string& a : row.step.args)
        argv.push_back(a.starts_with("@") ? scratch / a.substr(1) : a);
      vx::testing::ProgramResult r = vx::testing::RunProgram(argv, scratch.path());
      ASSERT_EQ(r.exitCode, 0) << r.err;
      out = r.out;
    }
    std::string bytes = *row.step.output ? vx::testing::ReadText(scratch / row.step.output)
                                         : WithoutFolder(out, folder);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(OutputDigest(bytes), row.step.digest);
  }
}

}  // namespace
}  // namespace vx::linker
