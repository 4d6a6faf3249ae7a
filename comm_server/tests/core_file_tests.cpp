// Core files written for a client over real loopback TCP, against the
// scripted kit, which keeps memory and registers: GNU readelf must read the
// file without a complaint, and its sections must hold what the kit holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devkit_common.h"
#include "tesk_core.h"
#include "tesk_elf.h"
#include "tesk_test_support.h"
#include "tesk_ui.h"
#include "vx/testing/power_cut.h"

namespace vx::tesk {
namespace {

using testing::TestClient;

// Load address of the fixture's program and the start of the first memory range of its core file.
// The tests expect the kit's gp at kEntry + 12, so that range is exactly the twelve bytes of
// kCoreProgramWords; a program of another length needs both changed.
constexpr uint32_t kEntry = 0x80003100;
const std::vector<uint8_t> kCoreProgramWords = {0x38, 0x60, 0x00, 0x2a, 0x4e, 0x80, 0x00, 0x20,
                                            0x11, 0x22, 0x33, 0x44};
// Only 16 bytes lie between this address and 0x8000000, which is why the stack contents written by
// the first test are 16 bytes long.
constexpr uint32_t kStack = 0x7FFFFF0;  // the kit's sp; the range runs to 0x8000000

// One section header's fields in host order with a copy of the section's bytes. The order of the
// five numbers matters, since Sections() fills them by position.
struct Section {
  uint32_t type, address, offset, size, entrySize;
  std::vector<uint8_t> bytes;
};

// Reads a 32-bit value by copying its bytes as they lie, so it gives the little-endian value on a
// little-endian host. Asking at() for the last of the four bytes bounds-checks the whole value: a
// read past the end throws std::out_of_range.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, &b.at(at + 3) - 3, 4);
  return v;
}

// The sections of a core file by name; a repeated name gets "#2".
std::map<std::string, Section> Sections(const std::string& path) {
  // Parses the ELF32 layout by hand rather than through ElfFile, so that an error shared by Tesk's
  // writer and its reader cannot hide itself.
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<std::string, Section> out;
  // 52 bytes is the size of an ELF32 header. A missing or shorter file gives an empty map, which
  // the callers' check of the section count then reports.
  if (file.size() < 52) return out;
  uint32_t shoff = Le32(file, 32);
  uint16_t count = uint16_t(file[48] | file[49] << 8);
  uint16_t names = uint16_t(file[50] | file[51] << 8);
  // Each section header is 40 bytes and keeps its file offset at byte 16. With the name table at
  // index 1, for example, its offset is read at shoff + 40 + 16 = shoff + 56.
  uint32_t nameTable = Le32(file, shoff + 40 * names + 16);
  // Index 0 is the empty section every ELF section table begins with, so it is left out; a file
  // with seven headers gives six entries here.
  for (uint16_t k = 1; k < count; ++k) {
    size_t h = shoff + 40 * size_t(k);
    Section s{Le32(file, h + 4), Le32(file, h + 12), Le32(file, h + 16), Le32(file, h + 20),
              Le32(file, h + 36), {}};
    // An offset of 0 is taken to mean that the section has no bytes in the file, and its bytes
    // stay empty.
    if (s.offset != 0) s.bytes.assign(file.begin() + s.offset, file.begin() + s.offset + s.size);
    std::string name(reinterpret_cast<const char*>(&file.at(nameTable + Le32(file, h))));
    // The core file names both of its memory ranges KVDump.Memory, and a map keeps one entry per
    // name. The suffix tells two apart in file order; a third of the same name would replace the
    // second.
    if (out.count(name)) name += "#2";
    out[name] = s;
  }
  return out;
}

// A server, its scripted kit and one connected client, ready for core file requests. Construction
// ends with the program downloaded and every reply of the connection read, so that the next
// message a test takes belongs to its own request.
struct CoreFixture {
  testing::ProgramFolder folder;
  std::unique_ptr<TeskApplication> app;
  std::mutex notesLock;
  std::vector<std::string> notes;
  vx::testing::ScratchFolder files;
  std::unique_ptr<TestClient> client;

  CoreFixture() {
    folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
    // The callback may run on a session's thread while the test reads the notes, so both sides
    // take notesLock.
    app = std::make_unique<TeskApplication>(folder.Path(), [this](const std::string& note) {
      std::lock_guard lock(notesLock);
      notes.push_back(note);
    });
    app->ScanPrefMgrPlugins();
    // The checks here are the EXPECT kind because the ASSERT macros return from the function,
    // which a constructor does not allow. The test body runs on even when the set-up has failed.
    EXPECT_TRUE(app->StartServerOnAnyPort());
    std::string program = testing::BuildProgram(files);
    client = std::make_unique<TestClient>(app->Server().Port());
    client->ExpectHello();
    client->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.1")));
    client->Send(EncodeConnect(program.c_str(), false, false, 0));
    // One connect request is answered by three messages in this order: the progress text, the
    // connect result and the download result. Leaving one unread would shift every later reply by
    // one.
    EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
    EXPECT_TRUE(client->Next().As<ConnectResult>().success);
    EXPECT_TRUE(client->Next().As<DownloadResult>().success);
  }
  // The client hears command 23 with the outcome; a failure comes after a
  // text that says why (kept in `said`).
  void Core(const std::string& path, bool success = true, std::string* said = nullptr) {
    client->Send(EncodeCoreFile(path));
    std::string texts;
    // Texts that arrive ahead of the result are gathered into one string. The check below then
    // holds in both directions: a success must come without any text, and a failure must come with
    // one.
    CommandResult result = client->NextAfterTexts(&texts).As<CommandResult>();
    EXPECT_EQ(result.command, kCmdCoreFileResult);
    EXPECT_EQ(result.success, success) << texts;
    EXPECT_EQ(texts.empty(), success) << texts;
    if (said != nullptr) *said = texts;
  }
  // Hands out a copy made under the lock, so that a test can look through it while sessions go on
  // adding notes.
  std::vector<std::string> Notes() {
    std::lock_guard lock(notesLock);
    return notes;
  }
};

// What GNU readelf and a plain reading of the file must find in a core
// file of the fixture's program, whose stack holds `stack`.
void ExpectCoreOfTheKit(const std::string& path, const std::vector<uint8_t>& stack,
                        const std::filesystem::path& folder) {
  auto readelf = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-a", "-W", path},
                                         folder);
  EXPECT_EQ(readelf.exitCode, 0);
  EXPECT_EQ(readelf.err, "");
  // The missing first letter lets the search match both "Warning" and "warning". The error stream
  // is checked separately, since a complaint may appear in either place.
  EXPECT_EQ(readelf.out.find("arning"), std::string::npos) << readelf.out;
  EXPECT_NE(readelf.out.find("CORE (Core file)"), std::string::npos) << readelf.out;
  EXPECT_NE(readelf.out.find("MIPS"), std::string::npos) << readelf.out;

  auto sections = Sections(path);
  // The six are the name table, two memory ranges, the module location, the registers and the
  // note. The count is settled before the lookups below because operator[] would quietly add an
  // empty section for a missing name.
  ASSERT_EQ(sections.size(), 6u);
  const Section& code = sections["KVDump.Memory"];
  EXPECT_EQ(code.type, 1u);
  EXPECT_EQ(code.address, kEntry);
  EXPECT_EQ(code.bytes, kCoreProgramWords);  // from the entry up to gp = entry + 12
  const Section& top = sections["KVDump.Memory#2"];
  EXPECT_EQ(top.address, kStack);
  EXPECT_EQ(top.bytes, stack);
  EXPECT_EQ(sections["KVDump.ModuleLocation"].bytes, std::vector<uint8_t>(16, 0));

  const Section& regs = sections["KVDump.Registers"];
  EXPECT_EQ(regs.type, 0x80000000u);
  EXPECT_EQ(regs.entrySize, 12u);
  // The section's size is fixed at 2880 bytes, 240 entries of 12, although the records in it are
  // of different lengths and fill only the first part.
  ASSERT_EQ(regs.bytes.size(), 2880u);
  size_t at = 0;
  std::map<uint32_t, std::vector<uint8_t>> values;
  // Each record is a number, a size and that many bytes of value, so the next one is found only by
  // walking: a 16-byte register moves `at` by 24, a 4-byte one by 12. There are 69 records for the
  // main processor and 63 more after them.
  for (int n = 0; n < 69 + 63; ++n) {
    uint32_t number = Le32(regs.bytes, at), size = Le32(regs.bytes, at + 4);
    values[number].assign(regs.bytes.begin() + long(at) + 8, regs.bytes.begin() + long(at + 8 + size));
    at += 8 + size;
  }
  // The first part is 32 records of 24 bytes, 5 of 16 and 32 of 12: 768 + 80 + 384 = 1232. The
  // second is 63 records of 12, which is 756. The records end at 1988, and the remaining 892 bytes
  // must be zero.
  EXPECT_EQ(at, 1232u + 756u);
  EXPECT_EQ(std::vector<uint8_t>(regs.bytes.begin() + long(at), regs.bytes.end()),
            std::vector<uint8_t>(2880 - at, 0));
  // The main processor's sizes: 16 for general registers, 8 for 32-36, 4 above.
  EXPECT_EQ(values[3], (std::vector<uint8_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  // Registers 28 and 29 are gp and sp, the values that bound the two memory ranges checked above.
  // The other main registers hold a pattern in which byte k of register n is n + k, so register 33
  // starts with 33, 34, 35.
  EXPECT_EQ(Le32(values[28], 0), kEntry + 12);
  EXPECT_EQ(Le32(values[29], 0), kStack);
  EXPECT_EQ(values[33], (std::vector<uint8_t>{33, 34, 35, 36, 37, 38, 39, 40}));
  EXPECT_EQ(values[68], (std::vector<uint8_t>{68, 69, 70, 71}));
  // These registers hold 0x1000 plus their own number. The 63 numbers that start at 80 end at 142,
  // so the two checks cover both ends of the second group.
  EXPECT_EQ(Le32(values[80], 0), 0x1000u + 80);
  EXPECT_EQ(Le32(values[142], 0), 0x1000u + 142);

  const Section& note = sections[".note"];
  EXPECT_EQ(note.type, 7u);
  ASSERT_EQ(note.bytes.size(), 27u);
  // Both strings are read up to their terminating zero, the first from byte 0 of the note and the
  // second from byte 16.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(note.bytes.data())), "kvmemcore");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(note.bytes.data() + 16)), "kelvarro");
  // Nothing of the old content is left past the last section.
  EXPECT_EQ(std::filesystem::file_size(path), note.offset + 27u);
}

TEST(TeskCoreFile, HoldsTheKitsRegistersAndMemoryAndReadsCleanly) {
  CoreFixture f;
  std::vector<uint8_t> stack(16);
  for (size_t k = 0; k < stack.size(); ++k) stack[k] = uint8_t(0xA0 + k);
  // The bytes go to the kit through the same client connection that later asks for the core file,
  // and the reply is read first. The file can therefore hold them only if the writer reads the
  // kit's memory afresh.
  f.client->Send(EncodeWriteMemory(0, kStack, stack));
  EXPECT_TRUE(f.client->Next().As<CommandResult>().success);

  // A new file, a longer one to be replaced and cut at the new end, and a
  // shorter one; the writer puts the headers in place last, behind data it
  // has not written yet.
  struct Case {
    const char* name;
    std::optional<std::string> before;
  };
  const Case cases[] = {{"new.core", std::nullopt},
                        {"longer.core", std::string(20000, 'x')},
                        {"shorter.core", std::string(10, 'x')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = f.files / c.name;
    if (c.before) f.files.Write(c.name, *c.before);
    size_t notesBefore = f.Notes().size();
    f.Core(path);
    // A core file written without trouble leaves no note behind; only failures are noted.
    EXPECT_EQ(f.Notes().size(), notesBefore);
    ExpectCoreOfTheKit(path, stack, f.files.path());
  }
}

// What the reader takes from a file must be what GNU readelf shows of it.
void ExpectReadAsReadelfDoes(const std::string& path, const std::filesystem::path& folder) {
  ElfFile elf(path);
  ASSERT_TRUE(elf.IsValid()) << elf.Problem();
  auto sections = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-S", "-W", path}, folder);
  ASSERT_EQ(sections.exitCode, 0) << sections.err;
  // The count readelf prints includes the empty section 0, as Sections() of ElfFile does. The loop
  // below starts at 1 because that section has no name to compare.
  EXPECT_NE(sections.out.find("There are " + std::to_string(elf.Sections().size()) + " section headers"),
            std::string::npos)
      << sections.out;
  for (size_t k = 1; k < elf.Sections().size(); ++k) {
    char row[64];
    // The space after the name makes readelf's row end the name at the same place, so a name that
    // is merely the beginning of the real one does not match.
    std::snprintf(row, sizeof row, "[%2zu] %s ", k, elf.SectionName(k).c_str());
    EXPECT_NE(sections.out.find(row), std::string::npos) << row << "\n" << sections.out;
  }
  auto programs = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-l", "-W", path}, folder);
  ASSERT_EQ(programs.exitCode, 0) << programs.err;
  if (elf.Programs().empty()) {
    EXPECT_NE(programs.out.find("There are no program headers"), std::string::npos) << programs.out;
  } else {
    size_t n = elf.Programs().size();
    // readelf words its sentence differently for a single program header, so the expected text has
    // to follow the count.
    std::string count = n == 1 ? "There is 1 program header," : "There are " + std::to_string(n) + " program headers,";
    EXPECT_NE(programs.out.find(count), std::string::npos) << programs.out;
    char entry[32];
    std::snprintf(entry, sizeof entry, "Entry point 0x%x", elf.Entry());
    EXPECT_NE(programs.out.find(entry), std::string::npos) << programs.out;
    char load[64];
    // The widths copy readelf's own columns, six hexadecimal digits for the offset and eight for
    // the address. An offset of 0x1000 is searched for as 0x001000.
    std::snprintf(load, sizeof load, "0x%06x 0x%08x", elf.Programs()[0].p_offset,
                  elf.Programs()[0].p_vaddr);
    EXPECT_NE(programs.out.find(load), std::string::npos) << load << "\n" << programs.out;
  }
}

TEST(TeskElfFile, ReadsProgramsAndCoreFilesWholeAsReadelfDoes) {
  CoreFixture f;
  // A big-endian program from GNU ld, and a little-endian core file.
  std::string program = f.files / "prog.elf";
  ElfFile elf(program);
  ASSERT_TRUE(elf.IsValid()) << elf.Problem();
  EXPECT_TRUE(elf.ByteSwapped());
  EXPECT_EQ(elf.Entry(), kEntry);
  EXPECT_EQ(elf.Machine(), 20);  // PowerPC
  ExpectReadAsReadelfDoes(program, f.files.path());

  std::string core = f.files / "dump.core";
  f.Core(core);
  ElfFile coreFile(core);
  ASSERT_TRUE(coreFile.IsValid()) << coreFile.Problem();
  EXPECT_FALSE(coreFile.ByteSwapped());
  // Seven here against six in Sections() above, because ElfFile keeps the empty section 0.
  // SectionName also gives the names as the file has them, without the "#2" mark.
  ASSERT_EQ(coreFile.Sections().size(), 7u);
  EXPECT_EQ(coreFile.SectionName(1), ".shstrtab");
  EXPECT_EQ(coreFile.SectionName(3), "KVDump.Memory");
  EXPECT_EQ(coreFile.SectionName(6), ".note");
  ExpectReadAsReadelfDoes(core, f.files.path());
}

TEST(TeskElfFile, FilesWhoseTablesLieOutsideThemAreNotValid) {
  vx::testing::ScratchFolder files;
  std::string program = testing::BuildProgram(files);
  std::ifstream in(program, std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(good.size(), 52u);
  // The helpers take the bytes by value and return the changed copy, so each case starts from the
  // intact program and carries a single defect.
  auto put32 = [](std::string bytes, size_t at, uint32_t v) {  // big-endian, as the file is
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (24 - 8 * i));
    return bytes;
  };
  auto put16 = [](std::string bytes, size_t at, uint16_t v) {
    bytes[at] = static_cast<char>(v >> 8);
    bytes[at + 1] = static_cast<char>(v);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::string problem;  // empty: valid
  };
  // Offset 28 holds the place of the program headers and offset 50 the index of the name table.
  // 0xFFFFFFF0 tests the arithmetic too: adding one 32-byte header in 32 bits wraps to 0x10, which
  // would seem to lie inside the file. The cut of 10 bytes reaches the section headers because
  // they stand at the program's end. "\x7f" is a literal of its own because the E after it would
  // otherwise be read as another hexadecimal digit.
  const Case cases[] = {
      {"whole", good, ""},
      {"short", good.substr(0, 51), "shorter than an ELF header"},
      {"not ELF", "\x7f" "ELG" + good.substr(4), "not an ELF file"},
      {"cut", good.substr(0, good.size() - 10), "its section headers lie past its end"},
      {"programs past the end", put32(good, 28, 0xFFFFFFF0u), "its program headers lie past its end"},
      {"no such name table", put16(good, 50, 0x7FFF), "its name table index names no section"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.Write("case.elf", c.bytes);
    ElfFile elf(files / "case.elf");
    EXPECT_EQ(elf.IsValid(), c.problem.empty());
    if (!c.problem.empty()) {
      EXPECT_EQ(elf.Problem(), files / "case.elf" + ": " + c.problem);
    }
  }
}

TEST(TeskValueList, PositionsCountFromOneAndPastTheEndAppends) {
  // Each step: insert (count, position, value) or remove (count, position),
  // then the whole list.
  struct Step {
    bool insert;
    uint32_t count;
    uint32_t position;
    int value;
    std::vector<int> after;
    // The number of values Remove must report as taken out. It is compared for removing steps
    // only, so the inserting ones leave it at 0.
    uint32_t removed = 0;
  };
  // The steps build on one list, so their order matters. Removing 2 from position 2 of {0, 1, 7,
  // 3, 7, 9} takes 1 and 7 and leaves {0, 3, 7, 9}; asking for 5 from position 3 then finds only 7
  // and 9 and answers 2. Position 0 means the front when inserting but nothing when removing.
  const Step steps[] = {
      {true, 2, ValueList<int>::kAppend, 7, {7, 7}},
      {true, 1, 1, 1, {1, 7, 7}},
      {true, 1, 3, 3, {1, 7, 3, 7}},
      {true, 1, 5, 9, {1, 7, 3, 7, 9}},  // one past the last: appends
      {true, 1, 0, 0, {0, 1, 7, 3, 7, 9}},
      {false, 2, 2, 0, {0, 3, 7, 9}, 2},
      {false, 5, 3, 0, {0, 3}, 2},       // only what is there goes
      {false, 1, 0, 0, {0, 3}, 0},       // no position 0
      {false, 1, 3, 0, {0, 3}, 0},
  };
  ValueList<int> list;
  for (size_t k = 0; k < std::size(steps); ++k) {
    SCOPED_TRACE(k);
    const Step& step = steps[k];
    if (step.insert) {
      list.Insert(step.count, step.position, step.value);
    } else {
      EXPECT_EQ(list.Remove(step.count, step.position), step.removed);
    }
    std::vector<int> values;
    for (int v : list) values.push_back(v);
    EXPECT_EQ(values, step.after);
    // This check ends the test on a wrong count, because the next line uses the list's count to
    // index step.after.
    ASSERT_EQ(list.Count(), step.after.size());
    for (uint32_t p = 1; p <= list.Count(); ++p) EXPECT_EQ(*list.Get(p), step.after[p - 1]);
    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_EQ(list.Get(list.Count() + 1), nullptr);
  }
  // A long list goes without deep recursion.
  ValueList<int> many;
  many.Insert(1000000, ValueList<int>::kAppend, 5);
  EXPECT_EQ(many.Count(), 1000000u);
}

TEST(TeskCoreFile, NamesThatAreNotRegularFilesAreNeverWrittenThrough) {
  CoreFixture f;
  f.files.Write("target.txt", "keep me");
  std::string link = f.files / "link.core";
  std::filesystem::create_symlink(f.files / "target.txt", link);
  std::string folder = f.files / "folder.core";
  std::filesystem::create_directory(folder);
  std::string fifo = f.files / "fifo.core";
  // A FIFO with no reader can block whoever opens it for writing, so a writer that did not look at
  // the file's kind first could hang here instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string missingFolder = f.files / "no-such-folder/x.core";

  std::string tooLong = f.files / std::string(257, 'n');
  // Cuts the whole path, folder included, to exactly 257 characters, so it is the length of the
  // path that is tested and not that of the last name alone.
  tooLong.resize(257);

  for (const std::string& path : {link, folder, fifo, missingFolder, tooLong}) {
    SCOPED_TRACE(path);
    size_t before = f.Notes().size();
    std::string said;
    f.Core(path, false, &said);
    auto notes = f.Notes();
    // Each refusal adds exactly one note, which must exist before the client hears the outcome,
    // since the count is read as soon as Core() returns. The client's text is that same note with
    // a line end added.
    ASSERT_EQ(notes.size(), before + 1);
    EXPECT_NE(notes.back().find("'" + path + "'"), std::string::npos) << notes.back();
    EXPECT_EQ(said, notes.back() + "\r\n");
  }
  // A refused request must also leave things as they were: the link's target keeps its text, the
  // folder and the FIFO keep their kind, and nothing is created for the two paths that named no
  // file.
  std::ifstream kept(f.files / "target.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(std::filesystem::exists(f.files / "no-such-folder"));
  EXPECT_FALSE(std::filesystem::exists(tooLong));
}

// A kit in this process whose memory byte at address a is a mixture of a's
// bytes, and whose registers put gp and sp so that the two ranges are
// several pieces long. It counts the reads it answers.
class CountingKit final : public comm::devkit::DevKitCommon {
 public:
  // Neither range is a whole number of pieces: the first ends in a piece of 0x123 bytes and the
  // second in one of 0x456. This tests the short last read as well as the full ones.
  static constexpr uint32_t kGp = 3 * kCoreReadPiece + 0x123;  // the first range: 0 up to gp
  static constexpr uint32_t kSp = 0x8000000 - kCoreReadPiece - 0x456;  // the second: sp to the top
  // Mixing in all four bytes of the address shows up a piece stored in the wrong place, which a
  // pattern of the low byte alone would miss as it repeats every 256 bytes. Address 0x00012345
  // gives 0x45 ^ 0x23 ^ 0x01 = 0x67.
  static uint8_t ByteAt(uint32_t a) { return uint8_t(a ^ (a >> 8) ^ (a >> 16) ^ (a >> 24)); }

  std::vector<std::pair<uint32_t, int32_t>> reads;

  bool SetPreferences(const void*, uint32_t) override { return true; }
  uint32_t Poll(comm::devkit::Context) override { return 0; }
  bool Initialise(comm::devkit::Context) override { return true; }
  bool Disconnect(comm::devkit::Context) override { return true; }
  bool Reset(comm::devkit::Context) override { return true; }
  bool LoadWithScript(comm::devkit::Context, uint32_t, const char*, uint32_t*, uint32_t*, uint32_t*,
                      uint32_t*) override {
    return true;
  }
  bool Stop(comm::devkit::Context, uint32_t) override { return true; }
  bool Run(comm::devkit::Context, uint32_t) override { return true; }
  bool WriteMemory(comm::devkit::Context, uint32_t, uint32_t, const void*, int32_t) override { return false; }
  bool ReadMemory(comm::devkit::Context, uint32_t, uint32_t address, void** destination, int32_t count) override {
    // Each call is recorded before it is answered. The test reads this list for the number of
    // pieces and their sizes, and its give-up condition counts it too.
    reads.emplace_back(address, count);
    auto* bytes = static_cast<uint8_t*>(*destination);
    for (int32_t k = 0; k < count; ++k) bytes[k] = ByteAt(address + uint32_t(k));
    return true;
  }
  bool ReadRegisters(comm::devkit::Context, uint32_t, void* buffer, uint32_t, uint32_t, uint32_t group) override {
    // Only group 17 is answered. Its registers stand 16 bytes apart, so gp goes to byte 448 and sp
    // to byte 464, four bytes each; the rest of the caller's buffer is left as it was.
    if (group != 17) return false;
    auto* bytes = static_cast<uint8_t*>(buffer);
    std::memcpy(bytes + 16 * 28, &kGp, 4);
    std::memcpy(bytes + 16 * 29, &kSp, 4);
    return true;
  }
  bool WriteRegisters(comm::devkit::Context, uint32_t, void*, uint32_t, uint32_t, uint32_t) override {
    return false;
  }
  bool RunScript(comm::devkit::Context, uint32_t) override { return true; }
  bool GetState(comm::devkit::Context, uint32_t) override { return true; }
};

TEST(TeskCoreFile, MemoryIsReadInPiecesAndTheReadStopsAtThePieceAfterItIsGivenUp) {
  // After how many pieces the read is given up (none: never), and what the
  // kit must have been asked for by then.
  struct Case {
    std::optional<size_t> giveUpAfter;
    size_t pieces;
  };
  // 0 to gp is four pieces (three whole), sp to the top two.
  const Case cases[] = {{std::nullopt, 6}, {0, 0}, {1, 1}, {4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.giveUpAfter ? std::to_string(*c.giveUpAfter) : "never");
    CountingKit kit;
    CoreSource source;
    source.kit = &kit;
    // The condition looks at the reads made so far, so it turns true as soon as the chosen number
    // of pieces is in. With 0 it is true from the start, and the kit must not be asked at all.
    source.givenUp = [&] { return c.giveUpAfter && kit.reads.size() >= *c.giveUpAfter; };
    std::string problem;
    // Starts as true so that the run that is never given up proves ReadKitState sets it to false.
    bool gaveUp = true;
    std::optional<KitState> state = ReadKitState(source, &problem, &gaveUp);
    ASSERT_EQ(kit.reads.size(), c.pieces);
    for (auto [address, count] : kit.reads) EXPECT_LE(uint32_t(count), kCoreReadPiece) << address;
    EXPECT_EQ(gaveUp, c.giveUpAfter.has_value());
    if (c.giveUpAfter) {
      EXPECT_FALSE(state.has_value());
      uint64_t read = 0;
      for (auto [address, count] : kit.reads) read += uint32_t(count);
      // The message counts the bytes actually read. Given up after four pieces, that is the whole
      // first range, 3 * kCoreReadPiece + 0x123.
      EXPECT_EQ(problem, "at " + std::to_string(read) + " bytes of memory");
      continue;
    }
    ASSERT_TRUE(state.has_value()) << problem;
    // Whole ranges, every byte from its own address.
    ASSERT_EQ(state->memory.size(), 2u);
    const std::pair<uint32_t, uint32_t> ranges[] = {{0, CountingKit::kGp}, {CountingKit::kSp, 0x8000000}};
    for (size_t r = 0; r < 2; ++r) {
      const CoreRange& range = state->memory[r];
      EXPECT_EQ(range.address, ranges[r].first);
      ASSERT_EQ(range.bytes.size(), ranges[r].second - ranges[r].first);
      // Mismatches are counted and checked once per range, so that a misplaced piece gives one
      // failure rather than one for each byte.
      size_t wrong = 0;
      for (size_t k = 0; k < range.bytes.size(); ++k)
        wrong += range.bytes[k] != CountingKit::ByteAt(range.address + uint32_t(k));
      EXPECT_EQ(wrong, 0u);
    }
  }
}

// A power cut right after Tesk wrote a setting, or a game a file through
// it, leaves the whole new file: what nobody can make again is on the disk
// before it counts.
TEST(PowerCut, TesksSettingsAndAGamesFileAreWholeAfterACut) {
  vx::testing::ScratchFolder scratch;
  // Declared after the scratch folder that contains it, so the disk is taken down before the
  // folder is removed.
  vx::testing::PowerCutDisk disk(scratch.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const std::string settings = (scratch.path() / "disk/SrvrPrefs.txt").string();
  const std::string saved = (scratch.path() / "disk/save.dat").string();
  // Both files get earlier contents, which the sync below puts on the disk. A new version that had
  // not reached the disk by the time of the cut would then show up as old or partial contents.
  std::ofstream(settings, std::ios::binary) << "[Server_Settings]\r\nport=1\r\n";
  std::ofstream(saved, std::ios::binary) << "earlier";
  ::sync();
  ASSERT_TRUE(WriteSettingNumber(settings, "Server_Settings", "port", 2));
  // Read back before the cut, so that the later comparison asks only whether the cut changed
  // anything.
  const std::string written = vx::testing::ReadText(settings);
  const std::string bytes(200000, 'g');
  {
    FileStream file(saved, kFileCreate);
    ASSERT_EQ(file.Write(bytes.data(), static_cast<int32_t>(bytes.size())), static_cast<int32_t>(bytes.size()));
    // Commit has to succeed before the cut, as it is the step the test relies on for the bytes
    // being on the disk. The block then ends the stream, so it is no longer open when the disk
    // goes.
    ASSERT_TRUE(file.Commit());
  }
  ASSERT_TRUE(disk.Cut()) << disk.why();
  EXPECT_EQ(vx::testing::ReadText(settings), written);
  // Compared inside EXPECT_TRUE so that a failure prints the size found instead of two texts of up
  // to 200000 characters.
  EXPECT_TRUE(vx::testing::ReadText(saved) == bytes) << vx::testing::ReadText(saved).size() << " bytes";
}

}  // namespace
}  // namespace vx::tesk
