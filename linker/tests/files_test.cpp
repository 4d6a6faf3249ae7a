// Files of the linker, run inside host requests: file kinds, whole files,
// archives made by GNU ar read member by member and compared with `ar p`,
// damaged archives refused, member names, the data of project files (stored
// objects, import stubs, raw data, the link's own output), full path names
// and output files.
#include "files.h"
#include "inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/gnu_tools.h"
#include "fixtures/in_request.h"
#include "inputs.h"
#include "memory.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
namespace svc = vx::obrinppc;
using testing::InRequest;
using vx::testing::ScratchFolder;

std::vector<uint8_t> HandleBytes(Handle h) {
  if (h == nullptr) return {};
  int32_t n = svc::GetHandleSize(h);
  return {reinterpret_cast<const uint8_t*>(*h), reinterpret_cast<const uint8_t*>(*h) + n};
}

std::string Text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

class FilesTest : public ::testing::Test {
 protected:
  void RequireTools() {
    if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are not installed";
  }
  // An archive made by GNU ar of the named files of the scratch folder.
  std::string Archive(const std::string& name, const std::vector<std::string>& members) {
    std::vector<std::string> args{testing::kGnuAr, "rcs", scratch_ / name};
    for (const auto& m : members) args.push_back(scratch_ / m);
    testing::RunTool(scratch_, args);
    return scratch_ / name;
  }
  void ExpectClean() { EXPECT_EQ(request_.Problems(), std::vector<std::string>{}); }

  ScratchFolder scratch_;
  InRequest request_;
};

// Archive reading and member names.
class ArchiveTest : public FilesTest {};

// ---------------------------------------------------------------------------
// Kinds and whole files

TEST_F(FilesTest, SniffKindByTheFirstEightBytes) {
  RequireTools();
  testing::Assemble(scratch_, "object", testing::kSampleSource);
  scratch_.Write("member.txt", "text\n");
  Archive("library.a", {"member.txt"});
  scratch_.Write("text.txt", "just some text\n");
  scratch_.Write("short_elf", std::string("\x7f"
                                          "ELF",
                                          4));
  scratch_.Write("short_archive", "!<arch>");
  scratch_.Write("near_archive", "!<arch>\r");
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"object.o", 4},      {"library.a", 1},    {"text.txt", 0}, {"short_elf", 0},
               {"short_archive", 0}, {"near_archive", 0}, {"missing.o", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileSpec spec = request_.Spec(scratch_ / c.name);
    int kind = -1;
    request_.Run([&](Linker&) { kind = SniffFileKind(spec); });
    EXPECT_EQ(kind, c.kind);
    ExpectClean();
  }
}

TEST_F(FilesTest, ReadWholeGivesTheBytesAndTheExtraRoom) {
  scratch_.Write("abc", "abc");
  scratch_.Write("empty", "");
  const struct {
    const char* name;
    int32_t extra;
    bool data;
    VXErr result;
    std::string bytes;
  } cases[] = {
      {"abc", 0, true, kNoErr, "abc"},
      {"abc", 1, true, kNoErr, std::string("abc\0", 4)},
      {"abc", 3, true, kNoErr, std::string("abc\0", 4)},  // only the first extra byte is set
      {"empty", 0, false, kNoErr, ""},
      {"empty", 1, false, kNoErr, ""},
      {"missing", 0, false, kFileNotFound, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " + " + std::to_string(c.extra));
    FileSpec spec = request_.Spec(scratch_ / c.name);
    VXErr result = 12345;
    std::vector<uint8_t> got;
    bool data = false;
    request_.Run([&](Linker& lk) {
      Handle h = ReadWholeFile(lk, spec, &result, c.extra);
      data = h != nullptr;
      got = HandleBytes(h);
      if (h != nullptr) {
        EXPECT_EQ(svc::GetHandleSize(h), static_cast<int32_t>(3 + c.extra));
        svc::DisposeHandle(h);
      }
    });
    EXPECT_EQ(data, c.data);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Text(got).substr(0, c.bytes.size()), c.bytes);
    ExpectClean();
  }
}

// ---------------------------------------------------------------------------
// Archives

struct Member {
  std::string name;
  std::vector<uint8_t> bytes;
};

// Reads an archive the way the linker walks it: a "//" member becomes the
// long-name table of the members after it; "/" and "//" are not members.
std::vector<Member> ReadMembers(InRequest& request, const FileSpec& spec, VXErr* result,
                                int32_t* code = nullptr) {
  std::vector<Member> members;
  std::optional<int32_t> abort = request.Run([&](Linker& lk) {
    DataChainNode* chain = ReadFileChain(lk, spec, result);
    Handle table = nullptr;
    for (DataChainNode* n = chain; n != nullptr; n = n->next) {
      EXPECT_EQ(n->kind, kChainArchiveMember);
      ASSERT_NE(n->memberHeader, nullptr);
      std::string name = GetArchiveMemberName(lk, table, *n);
      if (name == "//") {
        TerminateArchiveLongNames(n->bytes, svc::GetHandleSize(n->bytes));
        table = n->bytes;
      }
      members.push_back({name, HandleBytes(n->bytes)});
    }
    DisposeDataChain(chain);
  });
  if (code != nullptr) *code = abort.value_or(0);
  return members;
}

TEST_F(ArchiveTest, MembersOfGnuArReadAsArPrintsThem) {
  RequireTools();
  testing::Assemble(scratch_, "sample", testing::kSampleSource);
  scratch_.Write("odd.txt", "odd!\n");                                // 5 bytes
  scratch_.Write("a_member_name_longer_than_16.txt", "seven!\n");     // 7 bytes
  scratch_.Write("exactly15chars_", "even");                          // 4 bytes
  scratch_.Write("another_long_member_name_here.dat", "nine bytes");  // 10 bytes
  scratch_.Write("empty", "");
  scratch_.Write("last_odd.txt", "abc");  // 3 bytes
  std::string archive = Archive(
      "lib.a", {"sample.o", "odd.txt", "a_member_name_longer_than_16.txt", "exactly15chars_",
                "another_long_member_name_here.dat", "empty", "last_odd.txt"});
  auto listed = testing::RunTool(scratch_, {testing::kGnuAr, "t", archive}).out;
  std::vector<std::string> names;
  for (size_t at = 0, end; (end = listed.find('\n', at)) != std::string::npos; at = end + 1)
    names.push_back(listed.substr(at, end - at));
  ASSERT_EQ(names.size(), 7u);

  // As GNU ar writes it, with a pad byte after the odd last member, and
  // without that pad byte.
  auto bytes = testing::ReadBytes(archive);
  ASSERT_EQ(bytes.size() % 2, 0u);
  ASSERT_EQ(bytes.back(), '\n');
  std::string unpadded = scratch_ / "unpadded.a";
  WriteFile(unpadded, {bytes.begin(), bytes.end() - 1});

  for (const std::string& path : {archive, unpadded}) {
    SCOPED_TRACE(path);
    VXErr result = kNoErr;
    auto members = ReadMembers(request_, request_.Spec(path), &result);
    EXPECT_EQ(result, kNoErr);
    ExpectClean();
    EXPECT_TRUE(request_.Messages().empty());
    // The symbol index and the long-name table come first.
    ASSERT_EQ(members.size(), names.size() + 2);
    EXPECT_EQ(members[0].name, "/");
    EXPECT_EQ(members[1].name, "//");
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      EXPECT_EQ(members[i + 2].name, names[i]);
      auto printed = testing::RunTool(scratch_, {testing::kGnuAr, "p", archive, names[i]}).out;
      EXPECT_EQ(Text(members[i + 2].bytes), printed);
    }
  }
}

TEST_F(ArchiveTest, OfOnlyItsMagicHoldsNothing) {
  scratch_.Write("magic.a", "!<arch>\n");
  VXErr result = 99;
  auto members = ReadMembers(request_, request_.Spec(scratch_ / "magic.a"), &result);
  EXPECT_TRUE(members.empty());
  EXPECT_EQ(result, kNoErr);
  EXPECT_TRUE(request_.Messages().empty());
  ExpectClean();
}

// The BSD layout gives a long name (or one with blanks) as "#1/" and its
// length, the name itself (padded with NULs) at the start of the member's
// bytes; GNU ar lists such an archive, and the reader gives the same names
// and each member's bytes without its name.
TEST_F(ArchiveTest, BsdMembersCarryTheirNamesInTheirBytes) {
  RequireTools();
  auto header = [](const std::string& name, size_t size) {
    char h[61];
    std::snprintf(h, sizeof h, "%-16s%-12s%-6s%-6s%-8s%-10zu`\n", name.c_str(), "0", "0", "0",
                  "644", size);
    return std::string(h, 60);
  };
  const std::string longName = "a_member_name_longer_than_16.o";  // 30 characters
  std::string a = "!<arch>\n";
  a += header("#1/30", 30 + 5) + longName + "first" + "\n";
  a += header("#1/12", 12 + 6) + std::string("m.o\0\0\0\0\0\0\0\0\0", 12) + "second";
  a += header("plain.txt", 4) + "last";
  WriteFile(scratch_ / "bsd.a", testing::Bytes(a));
  EXPECT_EQ(testing::RunTool(scratch_, {testing::kGnuAr, "t", scratch_ / "bsd.a"}).out,
            longName + "\nm.o\nplain.txt\n");
  VXErr result = 99;
  auto members = ReadMembers(request_, request_.Spec(scratch_ / "bsd.a"), &result);
  EXPECT_EQ(result, kNoErr);
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].name, longName);
  EXPECT_EQ(Text(members[0].bytes), "first");
  EXPECT_EQ(members[1].name, "m.o");
  EXPECT_EQ(Text(members[1].bytes), "second");
  EXPECT_EQ(members[2].name, "plain.txt");
  EXPECT_EQ(Text(members[2].bytes), "last");
  ExpectClean();
}

// A file that gives no input says why, in words that follow the message
// that names it.
TEST_F(FilesTest, AFileThatGivesNoInputSaysWhy) {
  scratch_.Write("empty", "");
  scratch_.Write("one", "x");
  scratch_.Write("seven", "1234567");
  scratch_.Write("text", "just some text\n");
  scratch_.Write("thin.a", "!<thin>\n");
  scratch_.Write("magic.a", "!<arch>\n");
  fs::create_directories(scratch_ / "folder");
  // Larger than a length the host can give; sparse, so it costs no disk.
  std::ofstream(scratch_ / "huge.o").put('\x7f');
  fs::resize_file(scratch_ / "huge.o", 0x80000000ull + 16);
  const struct {
    const char* name;
    std::string cause;
  } cases[] = {
      {"empty", "the file is empty"},
      {"one", "it has 1 byte, fewer than the 8 that begin an ELF file or a library"},
      {"seven", "it has 7 bytes, fewer than the 8 that begin an ELF file or a library"},
      {"text", "it is neither an ELF file nor an ar library"},
      {"thin.a", "it is a thin archive, whose members are files of their own"},
      {"magic.a", "the library has no members"},
      {"folder", "it is a folder, not a file"},
      {"missing.o", "there is no such file"},
      {"huge.o", "it is 2 GB or larger, more than an input may be"},
      {"", "no file is named"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileSpec spec = std::string(c.name).empty() ? FileSpec{} : request_.Spec(scratch_ / c.name);
    std::string cause;
    request_.Run([&](Linker& lk) {
      VXErr result = kNoErr;
      DataChainNode* chain = ReadFileChain(lk, spec, &result, nullptr, &cause);
      EXPECT_EQ(chain, nullptr);
      DisposeDataChain(chain);
    });
    EXPECT_EQ(cause, c.cause);
    EXPECT_TRUE(request_.Messages().empty());
    ExpectClean();
  }
  fs::remove(scratch_ / "huge.o");
}

// A two-member archive written byte by byte in GNU ar's layout.
std::vector<uint8_t> TwoMemberArchive() {
  auto header = [](const std::string& name, size_t size) {
    char h[61];
    std::snprintf(h, sizeof h, "%-16s%-12s%-6s%-6s%-8s%-10zu`\n", name.c_str(), "0", "0", "0",
                  "644", size);
    return std::string(h, 60);
  };
  std::string a = "!<arch>\n";
  a += header("first.txt/", 5) + "first" + "\n";
  a += header("second.txt/", 7) + "second!" + "\n";
  return testing::Bytes(a);
}

TEST_F(ArchiveTest, WithADamagedMemberIsRefusedAndNamed) {
  const size_t firstSize = 8 + 48, secondHeader = 8 + 60 + 6, secondSize = secondHeader + 48;
  auto patch = [](size_t at, const char(&field)[11]) {
    return [at, &field](std::vector<uint8_t>& b) { std::memcpy(b.data() + at, field, 10); };
  };
  const std::string notANumber = "the size of member 'first.txt' at byte 8 is not a number";
  const std::string cutShort = "the member header at byte 74 is cut short";
  const struct {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    std::string cause;  // the second line of the message
  } cases[] = {
      {"letters for a size", patch(firstSize, "abc       "), notANumber},
      {"a blank size", patch(firstSize, "          "), notANumber},
      {"a size with a letter inside", patch(firstSize, "1a        "), notANumber},
      {"a negative size", patch(firstSize, "-5        "), notANumber},
      {"two numbers", patch(firstSize, "1 2       "), notANumber},
      {"a size far past the end", patch(firstSize, "9999999999"),
       "member 'first.txt' at byte 8 runs past the end of the file: it claims 9999999999 bytes, "
       "74 remain"},
      {"a last member one byte longer than the file", patch(secondSize, "9         "),
       "member 'second.txt' at byte 74 runs past the end of the file: it claims 9 bytes, 8 remain"},
      {"a header cut short", [&](std::vector<uint8_t>& b) { b.resize(secondHeader + 30); }, cutShort},
      {"member bytes cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 3); },
       "member 'second.txt' at byte 74 runs past the end of the file: it claims 7 bytes, 5 remain"},
      {"one stray byte after the first member",
       [&](std::vector<uint8_t>& b) { b.resize(secondHeader + 1); }, cutShort},
      {"a long-name reference past the table",
       [&](std::vector<uint8_t>& b) {
         std::memcpy(b.data() + 8, "//              ", 16);
         std::memcpy(b.data() + secondHeader, "/99999          ", 16);
       },
       "member '/99999' at byte 74 names its long name at offset 99999, outside the long-name "
       "table"},
      {"a BSD name longer than its member",
       [](std::vector<uint8_t>& b) { std::memcpy(b.data() + 8, "#1/30           ", 16); },
       "member '#1/30' at byte 8 is shorter than the name it begins with (30 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bytes = TwoMemberArchive();
    c.damage(bytes);
    WriteFile(scratch_ / "bad.a", bytes);
    VXErr result = kNoErr;
    auto members = ReadMembers(request_, request_.Spec(scratch_ / "bad.a"), &result);
    EXPECT_TRUE(members.empty());
    EXPECT_EQ(result, kAbortDescribed);
    EXPECT_EQ(request_.Messages(), std::vector<std::string>{"Corrupted library file 'bad.a'."});
    auto events = request_.Events(vx::host::EventKind::Message);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text2, c.cause);
    ExpectClean();
  }
  // Undamaged, the same archive reads.
  WriteFile(scratch_ / "good.a", TwoMemberArchive());
  VXErr result = kNoErr;
  auto members = ReadMembers(request_, request_.Spec(scratch_ / "good.a"), &result);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].name, "second.txt");
  EXPECT_EQ(Text(members[1].bytes), "second!");
}

TEST_F(ArchiveTest, MemberNamesFromFieldsAndTheLongNameTable) {
  // Names start at 0, 27 and 55; the last one runs to the table's end.
  const std::string table =
      "a_very_long_member_name.o/\n"
      "another_long_member_name.o/\n"
      "unterminated_name";
  auto field = [](const std::string& s) {
    ArHeader h;
    std::memset(&h, ' ', sizeof h);
    std::memcpy(h.name, s.data(), std::min(s.size(), sizeof h.name));
    return h;
  };
  const struct {
    std::string field;
    bool withTable;
    std::string name;
  } cases[] = {
      {"foo.o/", false, "foo.o"},
      {"/", false, "/"},
      {"//", false, "//"},
      {std::string("/\0", 2), false, "/"},
      {"/0", true, "a_very_long_member_name.o"},
      {"/27", true, "another_long_member_name.o"},
      {"/55", true, "unterminated_name"},
      {"/27", false, "/27            "},  // no table yet: the field itself
      {"/999", true, "/999           "},  // past the table
      {"/99999999999999", true, "/99999999999999"},
      {"dir/name.o/", false, "dir/name.o"},
      {"abcdefghijklmnop", false, "abcdefghijklmno"},
      {std::string("short.o\0\0\0", 10), false, "short.o"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    ArHeader h = field(c.field);
    std::string name;
    request_.Run([&](Linker& lk) {
      Handle longNames = nullptr;
      if (c.withTable) {
        longNames = NewBufferHandle(static_cast<int32_t>(table.size()));
        std::memcpy(*longNames, table.data(), table.size());
        TerminateArchiveLongNames(longNames, static_cast<int32_t>(table.size()));
      }
      name = GetArchiveMemberName(lk, longNames, h);
      if (longNames != nullptr) svc::DisposeHandle(longNames);
    });
    EXPECT_EQ(name, c.name);
    ExpectClean();
  }
}

TEST_F(ArchiveTest, LongNameEndingsBecomeNuls) {
  const struct {
    std::string table;
    int32_t size;  // of the part to terminate
    std::string after;
  } cases[] = {
      {"a.o/\nb.o/\n", 10, std::string("a.o\0\nb.o\0\n", 10)},
      {"a.o/\nb.o/\n", 6, std::string("a.o\0\nb.o/\n", 10)},
      {"a.o/\nb.o/\n", 400, std::string("a.o\0\nb.o\0\n", 10)},  // bounded by the table
      {"x/y/\n", 5, std::string("x/y\0\n", 5)},
      {"/\n", 2, "/\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table + " size " + std::to_string(c.size));
    std::string after;
    request_.Run([&](Linker&) {
      Handle h = NewBufferHandle(static_cast<int32_t>(c.table.size()));
      std::memcpy(*h, c.table.data(), c.table.size());
      TerminateArchiveLongNames(h, c.size);
      after = Text(HandleBytes(h));
      svc::DisposeHandle(h);
    });
    EXPECT_EQ(after, c.after);
    ExpectClean();
  }
}

// ---------------------------------------------------------------------------
// Data of project files

std::vector<uint8_t> SomeObjectData() {
  std::vector<uint8_t> b(64);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 5);
  std::memcpy(b.data(), kElfMagic, 4);
  return b;
}

struct Loaded {
  VXErr result = -1;
  int32_t code = 0;
  uint8_t kindFlags = 0, directiveFlags = 0;
  std::string name, displayName;
  std::vector<uint8_t> chainKinds;
  std::vector<std::vector<uint8_t>> bytes;
  bool hostHandleKept = false;
};

// Gathers one project file as input gathering does and gives it back.
Loaded LoadProjectFile(InRequest& request, int32_t fileNumber) {
  Loaded out;
  std::optional<int32_t> abort = request.Run([&](Linker& lk) {
    InputFile input;
    struct Release {
      Linker& lk;
      InputFile& input;
      ~Release() { ReleaseInputData(lk, input); }
    } release{lk, input};
    FileInfo3 info{};
    vx::zentrel3::VXGetFileInfo(lk.record.context, fileNumber, 1, &info);
    InitInputFile(lk, fileNumber, info, input);
    out.kindFlags = input.kindFlags;
    out.result = LoadInputData(lk, input, info);
    out.kindFlags = input.kindFlags;
    out.directiveFlags = input.directiveFlags;
    out.name = input.name;
    out.displayName = input.displayName;
    out.hostHandleKept = input.hostObjectHandle != nullptr;
    for (DataChainNode* n = input.data; n != nullptr; n = n->next) {
      out.chainKinds.push_back(n->kind);
      out.bytes.push_back(HandleBytes(n->bytes));
    }
  });
  out.code = abort.value_or(0);
  return out;
}

TEST_F(FilesTest, StoredObjectDataIsLinkedFromMemoryUnderAnObjectName) {
  const struct {
    const char* file;
    bool fullPaths;
    std::string name;
    std::string display;  // below the scratch folder when full paths are on
  } cases[] = {
      {"x.cpp", false, "x.o", "x.o"},      {"main.c", false, "main.o", "main.o"},
      {"noext", false, "noext", "noext"},  {".hidden", false, ".hidden", ".hidden"},
      {"a.b.c", false, "a.b.o", "a.b.o"},  {"trailing.", false, "trailing.o", "trailing.o"},
      {"x.cpp", true, "x.o", "src.d/x.o"}, {"noext", true, "noext", "src.d/noext"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.fullPaths ? " with full paths" : ""));
    InRequest request;
    std::string path = scratch_ / (std::string("src.d/") + c.file);
    int32_t n = request.host().AddFile(
        {.path = path,
         .kind = "source",
         .stored = vx::host::StoredObject{.data = SomeObjectData(), .hasData = true}});
    request.linker().linkerPanel.fullPathNames = c.fullPaths ? 1 : 0;
    Loaded l = LoadProjectFile(request, n);
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.result, kNoErr);
    EXPECT_EQ(l.kindFlags, kInputStoredObject);
    EXPECT_EQ(l.name, c.name);
    EXPECT_EQ(l.displayName, c.fullPaths ? scratch_ / c.display : c.display);
    EXPECT_EQ(l.chainKinds, std::vector<uint8_t>{kChainStoredObject});
    EXPECT_TRUE(l.hostHandleKept);
    ASSERT_EQ(l.bytes.size(), 1u);
    EXPECT_EQ(l.bytes[0], SomeObjectData());
    EXPECT_EQ(request.Problems(), std::vector<std::string>{});
  }
}

TEST_F(FilesTest, ImportStubReadsTheFileFromDiskAndGivesTheStubBack) {
  RequireTools();
  std::string object = testing::Assemble(scratch_, "imported", testing::kSampleSource);
  scratch_.Write("member.txt", "a member\n");
  std::string archive = Archive("imported.a", {"imported.o", "member.txt"});
  const struct {
    std::string path;
    uint8_t kindFlags, directiveFlags, chainKind;
    size_t nodes;
  } cases[] = {
      {object, 0, kInputReadFromDisk, kChainElfFile, 1},
      {archive, kInputArchive, 0, kChainArchiveMember, 3},  // index and two members
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    InRequest request;
    auto file = testing::ReadBytes(c.path);
    std::vector<uint8_t> stub(file.begin(), file.begin() + 8);
    int32_t n =
        request.host().AddFile({.path = c.path,
                                .kind = "object",
                                .stored = vx::host::StoredObject{.data = stub, .hasData = true}});
    Loaded l = LoadProjectFile(request, n);
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.result, kNoErr);
    EXPECT_EQ(l.kindFlags, c.kindFlags);
    EXPECT_EQ(l.directiveFlags, c.directiveFlags);
    EXPECT_FALSE(l.hostHandleKept);
    EXPECT_EQ(l.chainKinds, std::vector<uint8_t>(c.nodes, c.chainKind));
    if (c.chainKind == kChainElfFile) {
      EXPECT_EQ(l.bytes.at(0), file);
    }
    // Read from disk, a file keeps its own name.
    EXPECT_EQ(l.name, fs::path(c.path).filename().string());
    EXPECT_TRUE(request.Messages().empty());
    EXPECT_EQ(request.Problems(), std::vector<std::string>{});
  }
}

// The second line of the one message of the last run, which says why the
// file its first line names could not be read; none expected when `cause`
// is empty.
void ExpectCause(const InRequest& request, const std::string& cause) {
  if (cause.empty()) return;
  const std::vector<vx::host::Event> events = request.Events(vx::host::EventKind::Message);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].text2, cause);
}

TEST_F(FilesTest, RawDataIsReadWholeFromDisk) {
  scratch_.Write("blob.bin", "raw\x01\x02 bytes");
  scratch_.Write("empty.bin", "");
  const struct {
    const char* name;
    bool linkAsData;  // else taken directly
    int32_t code;
    std::vector<std::string> messages;
    std::string cause = "";  // the message's second line
  } cases[] = {
      {"blob.bin", true, 0, {}},
      {"blob.bin", false, 0, {}},
      {"empty.bin",
       true,
       kAbortDescribed,
       {"Can't read export file 'empty.bin'."},
       "the file is empty"},
      {"missing.bin",
       true,
       kFileNotFound,
       {"Can't read export file 'missing.bin'."},
       "there is no such file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.linkAsData ? "" : " taken directly"));
    InRequest request;
    int32_t n = request.host().AddFile({.path = scratch_ / c.name,
                                        .kind = "data",
                                        .linkAsData = c.linkAsData,
                                        .takenDirectly = !c.linkAsData});
    Loaded l = LoadProjectFile(request, n);
    EXPECT_EQ(l.code, c.code);
    EXPECT_EQ(l.kindFlags, kInputRawData);
    EXPECT_EQ(request.Messages(), c.messages);
    ExpectCause(request, c.cause);
    if (c.code == 0) {
      EXPECT_EQ(l.chainKinds, std::vector<uint8_t>{kChainOtherFile});
      EXPECT_EQ(Text(l.bytes.at(0)), "raw\x01\x02 bytes");
    }
    EXPECT_EQ(request.Problems(), std::vector<std::string>{});
  }
}

TEST_F(FilesTest, WithoutObjectCodeOrDataAreSkipped) {
  scratch_.Write("notes.txt", "nothing to link\n");
  int32_t n = request_.host().AddFile({.path = scratch_ / "notes.txt", .kind = "other"});
  Loaded l = LoadProjectFile(request_, n);
  EXPECT_EQ(l.kindFlags, kInputSkip);
  EXPECT_TRUE(l.chainKinds.empty());
  EXPECT_FALSE(l.hostHandleKept);
  ExpectClean();
}

TEST_F(FilesTest, TheLinksOwnOutputIsSkippedSilentlyAnyOtherUnreadableFileIsNot) {
  // The output is made empty before inputs are gathered, so it reads as
  // nothing; an import stub for it must not stop the link.
  scratch_.Write("out/app.elf", "");
  const struct {
    bool isOutput;
    int32_t code;
    uint8_t kindFlags;
    std::vector<std::string> messages;
  } cases[] = {
      {true, 0, kInputSkip, {}},
      {false, kAbortDescribed, kInputStoredObject, {"'app.elf' is not a valid library file."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.isOutput ? "the output" : "another file");
    InRequest request;
    std::string path = scratch_ / "out/app.elf";
    int32_t n = request.host().AddFile(
        {.path = path,
         .kind = "object",
         .stored = vx::host::StoredObject{.data = testing::Bytes(std::string("\x7f"
                                                                             "ELF\1\2\1\0",
                                                                             8)),
                                          .hasData = true}});
    request.linker().settings.outputSpec =
        request.Spec(c.isOutput ? path : scratch_ / "out/other.elf");
    Loaded l = LoadProjectFile(request, n);
    EXPECT_EQ(l.code, c.code);
    if (c.code == 0) {
      EXPECT_EQ(l.result, kNoErr);
    }
    EXPECT_EQ(l.kindFlags, c.kindFlags);
    EXPECT_TRUE(l.chainKinds.empty());
    EXPECT_EQ(request.Messages(), c.messages);
    EXPECT_EQ(request.Problems(), std::vector<std::string>{});
  }
}

TEST_F(FilesTest, AStubForADamagedArchiveIsReportedOnceAndGivesEverythingBack) {
  auto bytes = TwoMemberArchive();
  std::memcpy(bytes.data() + 8 + 60 + 6 + 48, "77        ", 10);
  WriteFile(scratch_ / "bad.a", bytes);
  int32_t n = request_.host().AddFile(
      {.path = scratch_ / "bad.a",
       .kind = "library",
       .stored = vx::host::StoredObject{.data = testing::Bytes("!<arch>\n"), .hasData = true}});
  Loaded l = LoadProjectFile(request_, n);
  EXPECT_EQ(l.code, kAbortDescribed);
  EXPECT_EQ(request_.Messages(), std::vector<std::string>{"Corrupted library file 'bad.a'."});
  EXPECT_STREQ(request_.linker().abortText, "Link failed.");
  ExpectClean();
}

TEST_F(FilesTest, CommandFileTextIsReadOnlyForLcfNames) {
  scratch_.Write("a.lcf", "MEMORY {}\n");
  scratch_.Write("b.LCF", "SECTIONS {}");
  scratch_.Write("lcf", "not a command file");
  scratch_.Write(".lcf", "too short a name");
  scratch_.Write("c.lcf.txt", "not one either");
  scratch_.Write("e.lcf", "");
  fs::create_directories(scratch_ / "d.lcf");
  const struct {
    const char* name;
    bool text;
    int32_t code;
    std::string contents;
    std::vector<std::string> messages;
    std::string cause = "";  // the message's second line
  } cases[] = {
      {"a.lcf", true, 0, "MEMORY {}\n", {}},
      {"b.LCF", true, 0, "SECTIONS {}", {}},
      {"lcf", false, 0, "", {}},
      {".lcf", false, 0, "", {}},
      {"c.lcf.txt", false, 0, "", {}},
      {"e.lcf",
       false,
       kAbortDescribed,
       "",
       {"Can't read export file 'e.lcf'."},
       "the file is empty"},
      {"m.lcf",
       false,
       kFileNotFound,
       "",
       {"Can't read export file 'm.lcf'."},
       "there is no such file"},
      {"d.lcf",
       false,
       kFileNotFound,
       "",
       {"Can't read export file 'd.lcf'."},
       "it is a folder, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InRequest request;
    int32_t n = request.host().AddFile({.path = scratch_ / c.name, .kind = "lcf"});
    bool text = false;
    std::vector<uint8_t> bytes;
    std::optional<int32_t> abort = request.Run([&](Linker& lk) {
      Handle h = ReadCommandFileText(lk, n);
      text = h != nullptr;
      bytes = HandleBytes(h);
      if (h != nullptr) svc::DisposeHandle(h);
    });
    EXPECT_EQ(abort.value_or(0), c.code);
    EXPECT_EQ(text, c.text);
    if (c.text) {
      EXPECT_EQ(Text(bytes), c.contents + std::string(1, '\0'));
    }
    EXPECT_EQ(request.Messages(), c.messages);
    ExpectCause(request, c.cause);
    EXPECT_EQ(request.Problems(), std::vector<std::string>{});
  }
}

// ---------------------------------------------------------------------------
// Path names and outputs

TEST_F(FilesTest, FullPathNameIsTheRealAbsolutePathBoundedTo255Characters) {
  std::string deep = scratch_.path().string();
  while (deep.size() < 300)
    deep += "/folder_with_a_rather_long_name_" + std::to_string(deep.size());
  fs::create_directories(deep);
  const std::string cases[] = {
      scratch_ / "a.o",
      scratch_ / "sub/dir/b.o",
      "/vx_file_in_the_root.o",
      deep + "/c.o",
  };
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    FileSpec spec = request_.Spec(path);
    // The 256 bytes the routine may fill, then bytes that must stay.
    char out[256 + 16];
    std::memset(out, '#', sizeof out);
    request_.Run([&](Linker&) { FullPathName(out, spec); });
    EXPECT_EQ(std::string(out), path.substr(0, 255));
    EXPECT_EQ(std::string(out + 256, 16), std::string(16, '#'));
    ExpectClean();
  }
}

TEST_F(FilesTest, PrepareOutputFileLeavesAnEmptyFileOfTheWantedCreatorAndType) {
  constexpr uint32_t kCreator = 0x4D575043, kType = 0x4D454C46;  // 'MWPC', 'MELF'
  const struct {
    const char* what;
    bool exists;
    uint32_t creator, type;
  } cases[] = {
      {"a new file", false, 0, 0},
      {"an old file of another kind", true, 0x54455854, 0x74747874},
      {"an old file of the same kind", true, kCreator, kType},
  };
  fs::create_directories(scratch_.path() / "out");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = scratch_ / "out/app.elf";
    fs::remove(path);
    FileSpec spec = request_.Spec(path);
    VXErr result = -1;
    CatalogInfoBlock catalog{};
    int32_t resourceLength = -1;
    request_.Run([&](Linker&) {
      if (c.exists) {
        svc::CreateFileIn(spec.volume, spec.parentDir, spec.name, c.creator, c.type);
        int16_t ref = 0;
        int32_t count = 12;
        ASSERT_EQ(svc::OpenFileSpec(&spec, svc::kPermReadWrite, &ref), kNoErr);
        svc::WriteFileData(ref, &count, "old contents");
        svc::CloseFile(ref);
        ASSERT_EQ(svc::OpenResourcePart(spec.volume, spec.parentDir, spec.name, svc::kPermReadWrite,
                                        &ref),
                  kNoErr);
        count = 5;
        svc::WriteFileData(ref, &count, "rsrc!");
        svc::CloseFile(ref);
      }
      result = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, kCreator, kType);
      catalog = {spec.volume, spec.parentDir, spec.name, 0, 0, 0, -1};
      EXPECT_EQ(svc::GetCatalogInfo(&catalog), kNoErr);
      int16_t ref = 0;
      if (svc::OpenResourcePart(spec.volume, spec.parentDir, spec.name, svc::kPermRead, &ref) ==
          kNoErr) {
        svc::GetFileLength(ref, &resourceLength);
        svc::CloseFile(ref);
      }
    });
    EXPECT_EQ(result, kNoErr);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
    EXPECT_EQ(catalog.dataLength, 0);
    EXPECT_EQ(catalog.fileCreator, kCreator);
    EXPECT_EQ(catalog.fileType, kType);
    EXPECT_EQ(resourceLength, 0);
    ExpectClean();
  }
  // A folder that does not exist is an error handed back.
  FileSpec nowhere = request_.Spec(scratch_ / "out/app.elf");
  nowhere.parentDir = 99999;
  VXErr result = kNoErr;
  request_.Run([&](Linker&) {
    result = PrepareOutputFile(nowhere.volume, nowhere.parentDir, nowhere.name, kCreator, kType);
  });
  EXPECT_NE(result, kNoErr);
  ExpectClean();
}

TEST_F(FilesTest, CreateAndOpenFileReplacesAnOldFileAndWritesWherePositioned) {
  constexpr uint32_t kCreator = 0x4D575043, kType = 0x54455854;
  scratch_.Write("out/app.MAP", "an old link map that is longer");
  FileSpec spec = request_.Spec(scratch_ / "out/app.MAP");
  VXErr created = -1;
  int32_t position = -1;
  CatalogInfoBlock catalog{};
  request_.Run([&](Linker&) {
    int16_t ref = 0;
    created = CreateAndOpenFile(spec, &ref, kCreator, kType);
    ASSERT_EQ(created, kNoErr);
    EXPECT_EQ(WriteBytes(ref, "hello", 5), kNoErr);
    EXPECT_EQ(SetFilePosition(ref, 1), kNoErr);
    EXPECT_EQ(WriteBytes(ref, "E", 1), kNoErr);
    EXPECT_EQ(GetFilePosition(ref, &position), kNoErr);
    CloseFileRef(ref);
    catalog = {spec.volume, spec.parentDir, spec.name, 0, 0, 0, -1};
    svc::GetCatalogInfo(&catalog);
  });
  EXPECT_EQ(position, 2);
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "out/app.MAP"), "hEllo");
  EXPECT_EQ(catalog.fileCreator, kCreator);
  EXPECT_EQ(catalog.fileType, kType);
  ExpectClean();
}

}  // namespace
}  // namespace vx::linker
