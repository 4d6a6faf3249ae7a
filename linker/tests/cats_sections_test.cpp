// The ".kvcats" records that go with code: only the records of kept
// functions reach the output, relocated and each padded to 4 bytes, and a
// partial link carries their relocations moved up past dropped records.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;
using testing::RunTool;

// __start calls f and h; g is called by nobody. The cats section holds a
// kind-1 record for g (20 bytes), a kind-2 record for f with a count of 3
// (14 bytes, 16 with padding) and a kind-3 record for h with a count of 1
// (16 bytes).
constexpr char kCatsCode[] =
    " .text\n .globl __start\n .type __start,@function\n__start: bl f\n bl h\n blr\n"
    " .size __start,.-__start\n"
    " .globl g\n .type g,@function\ng: nop\n blr\n .size g,8\n"
    " .globl f\n .type f,@function\nf: blr\n .size f,4\n"
    " .globl h\n .type h,@function\nh: blr\n .size h,4\n"
    " .section .kvcats,\"o\",@0xCA2A82C2,.text\n"
    " .byte 1,0,0,0\n .long 0x01020304\n .long g\n .long 0,0\n"
    " .byte 2,3\n .short 0x0506\n .long f\n .byte 9,8,7,6,5,4\n .p2align 2\n"
    " .byte 3,0\n .short 1\n .long 0x11223344\n .long h\n .long 0x55667788\n";

// The contents of a section as readelf dumps them.
std::vector<uint8_t> SectionBytes(const std::string& readelf) {
  std::vector<uint8_t> out;
  std::istringstream in(readelf);
  std::string line;
  std::regex row(R"(^\s+0x[0-9a-f]{8} ((?:[0-9a-f]{2,8} ?){1,4}))");
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    std::string hex;
    for (char c : m[1].str())
      if (c != ' ') hex += c;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

using testing::SymbolValue;

std::vector<uint8_t> Be(uint32_t v) {
  return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
std::vector<uint8_t> Le(uint32_t v) {
  return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// The records of f and h, relocated.
std::vector<uint8_t> KeptRecords(uint32_t f, uint32_t h, bool little) {
  auto word = little ? &Le : &Be;
  std::vector<uint8_t> want{2, 3};
  for (auto part : {little ? std::vector<uint8_t>{6, 5} : std::vector<uint8_t>{5, 6}, word(f),
                    std::vector<uint8_t>{9, 8, 7, 6, 5, 4, 0, 0}, std::vector<uint8_t>{3, 0},
                    little ? std::vector<uint8_t>{1, 0} : std::vector<uint8_t>{0, 1},
                    word(0x11223344), word(h), word(0x55667788)})
    want.insert(want.end(), part.begin(), part.end());
  return want;
}

class CatsSections : public LinkInputs {
 protected:
  int32_t LinkAll(const std::vector<std::string>& objects, bool little, bool partial) {
    for (const std::string& o : objects) AddStub(o);
    if (little) panels_.project.byteOrder = 0;
    if (partial) {
      panels_.project.projectType = 2;
      panels_.SetOutputName("part.o");
    }
    Install(panels_);
    firstEvent_ = host_.events().size();
    const auto& r = Run(0, 0);
    return r.doneResult;
  }
  std::string Readelf(const std::vector<std::string>& args) {
    std::vector<std::string> all{testing::kGnuReadelf, "-W"};
    all.insert(all.end(), args.begin(), args.end());
    auto r = RunTool(scratch_, all);
    EXPECT_EQ(r.err, "");
    return r.out;
  }
  std::string WithCompilerData(const std::string& name, const std::string& source, bool little) {
    std::string o = Asm(name, source, little);
    AddComment(o, testing::CommentHeader(11));
    return o;
  }
};

struct OrderCase {
  const char* what;
  bool little;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

class CatsOfKeptCode : public CatsSections, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CatsOfKeptCode, HoldOnlyTheRecordsOfLiveFunctions) {
  const bool little = GetParam().little;
  ASSERT_EQ(LinkAll({WithCompilerData("main", kCatsCode, little)}, little, false), 0)
      << ::testing::PrintToString(Lines());
  std::string file = Out("app.elf");
  std::string symbols = Readelf({"-s", file});
  uint32_t f = SymbolValue(symbols, "f"), h = SymbolValue(symbols, "h");
  ASSERT_NE(f, 0u) << symbols;
  EXPECT_EQ(symbols.find(" g\n"), std::string::npos) << "g is dead-stripped\n" << symbols;
  EXPECT_EQ(SectionBytes(Readelf({"-x", ".kvcats.text", file})), KeptRecords(f, h, little));
  std::string headers = Readelf({"-S", file});
  // Tied to its code section.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(headers, m, std::regex(R"(\[\s*(\d+)\] \.text\s)"))) << headers;
  EXPECT_TRUE(std::regex_search(
      headers, std::regex(R"(\.kvcats\.text\s+LOUSER\+0x4a2a82c2\s+\S+ \S+ 000020 01\s+)" +
                          m[1].str() + R"(\s)")))
      << headers;
}

INSTANTIATE_TEST_SUITE_P(Links, CatsOfKeptCode,
                         ::testing::Values(OrderCase{"big-endian", false},
                                           OrderCase{"little-endian", true}));

// A partial link keeps every record with its relocation, at the offsets
// the records keep there; linked again, the output holds the records of
// the live functions only, as a direct link does.
TEST_F(CatsSections, APartialLinkCarriesTheirRelocationsAndLinksAgain) {
  ASSERT_EQ(LinkAll({WithCompilerData("main", kCatsCode, false)}, false, true), 0)
      << ::testing::PrintToString(Lines());
  std::string part = scratch_ / "part.o";
  std::filesystem::copy_file(Out("part.o"), part);
  std::string all = Readelf({"-S", "-r", part});
  EXPECT_TRUE(std::regex_search(
      all, std::regex(R"(\.kvcats\.text\s+LOUSER\+0x4a2a82c2\s+\S+ \S+ 000034 )")))
      << all;
  EXPECT_TRUE(std::regex_search(
      all,
      std::regex(
          R"(Relocation section '\.rela\.kvcats\.text' at offset 0x[0-9a-f]+ contains 3 entries:\n.*\n)"
          R"(00000008 +[0-9a-f]+ R_PPC_ADDR32 +[0-9a-f]+ +g \+ 0\n)"
          R"(00000018 +[0-9a-f]+ R_PPC_ADDR32 +[0-9a-f]+ +f \+ 0\n)"
          R"(0000002c +[0-9a-f]+ R_PPC_ADDR32 +[0-9a-f]+ +h \+ 0\n)")))
      << all;
  host_.project().files.clear();
  panels_ = testing::Panels{};
  ASSERT_EQ(LinkAll({part}, false, false), 0) << ::testing::PrintToString(Lines());
  std::string file = Out("app.elf");
  std::string symbols = Readelf({"-s", file});
  EXPECT_EQ(SectionBytes(Readelf({"-x", ".kvcats.text", file})),
            KeptRecords(SymbolValue(symbols, "f"), SymbolValue(symbols, "h"), false));
}

// A record whose counts make it run past its section is corrupt input:
// the link stops naming the object and leaves no output.
TEST_F(CatsSections, ARecordRunningPastItsSectionStopsTheLink) {
  std::string source =
      " .text\n .globl __start\n .type __start,@function\n__start: blr\n"
      " .size __start,.-__start\n"
      " .section .kvcats,\"o\",@0xCA2A82C2,.text\n"
      " .byte 1,0,0,0\n .long 0\n .long __start\n .long 0x1000,0\n";
  EXPECT_NE(LinkAll({Asm("main", source)}, false, false), 0);
  std::string all = ::testing::PrintToString(Lines());
  EXPECT_NE(all.find("Invalid object code."), std::string::npos) << all;
  EXPECT_NE(all.find("main.o' is not a valid ELF file or library."), std::string::npos) << all;
  EXPECT_FALSE(std::filesystem::exists(Out("app.elf")));
}

}  // namespace
}  // namespace vx::linker
