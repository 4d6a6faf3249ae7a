// Core files written for a client over real loopback TCP, against the
// scripted kit, which keeps memory and registers: GNU readelf must read the
// file without a complaint, and its sections must hold what the kit holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tesk_test_support.h"

namespace vx::tesk {
namespace {

using testing::TestClient;

constexpr uint32_t kEntry = 0x80003100;
const std::vector<uint8_t> kProgramWords = {0x38, 0x60, 0x00, 0x2a, 0x4e, 0x80, 0x00, 0x20,
                                            0x11, 0x22, 0x33, 0x44};
constexpr uint32_t kStack = 0x7FFFFF0;  // the kit's sp; the range runs to 0x8000000

struct Section {
  uint32_t type, address, offset, size, entrySize;
  std::vector<uint8_t> bytes;
};

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  uint32_t v = 0;
  std::memcpy(&v, &b.at(at + 3) - 3, 4);
  return v;
}

// The sections of a core file by name; a repeated name gets "#2".
std::map<std::string, Section> Sections(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<std::string, Section> out;
  if (file.size() < 52) return out;
  uint32_t shoff = Le32(file, 32);
  uint16_t count = uint16_t(file[48] | file[49] << 8);
  uint16_t names = uint16_t(file[50] | file[51] << 8);
  uint32_t nameTable = Le32(file, shoff + 40 * names + 16);
  for (uint16_t k = 1; k < count; ++k) {
    size_t h = shoff + 40 * size_t(k);
    Section s{Le32(file, h + 4), Le32(file, h + 12), Le32(file, h + 16), Le32(file, h + 20),
              Le32(file, h + 36), {}};
    if (s.offset != 0) s.bytes.assign(file.begin() + s.offset, file.begin() + s.offset + s.size);
    std::string name(reinterpret_cast<const char*>(&file.at(nameTable + Le32(file, h))));
    if (out.count(name)) name += "#2";
    out[name] = s;
  }
  return out;
}

struct Fixture {
  testing::ProgramFolder folder;
  std::unique_ptr<TeskApplication> app;
  std::mutex notesLock;
  std::vector<std::string> notes;
  vx::testing::ScratchFolder files;
  std::unique_ptr<TestClient> client;

  Fixture() {
    folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
    app = std::make_unique<TeskApplication>(folder.Path(), [this](const std::string& note) {
      std::lock_guard lock(notesLock);
      notes.push_back(note);
    });
    app->ScanPrefMgrPlugins();
    EXPECT_TRUE(app->StartServerOnAnyPort());
    std::string program = testing::BuildProgram(files);
    client = std::make_unique<TestClient>(app->Server().Port());
    client->ExpectHello();
    client->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.1")));
    client->Send(EncodeConnect(program.c_str(), false, false, 0));
    EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
    EXPECT_TRUE(client->Next().As<ConnectResult>().success);
    EXPECT_TRUE(client->Next().As<DownloadResult>().success);
  }
  // The client always hears command 23 with 0, whatever became of the file.
  void Core(const std::string& path) {
    client->Send(EncodeCoreFile(path));
    CommandResult result = client->Next().As<CommandResult>();
    EXPECT_EQ(result.command, kCmdCoreFileResult);
    EXPECT_FALSE(result.success);
  }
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
  EXPECT_EQ(readelf.out.find("arning"), std::string::npos) << readelf.out;
  EXPECT_NE(readelf.out.find("CORE (Core file)"), std::string::npos) << readelf.out;
  EXPECT_NE(readelf.out.find("MIPS"), std::string::npos) << readelf.out;

  auto sections = Sections(path);
  ASSERT_EQ(sections.size(), 6u);
  const Section& code = sections["KVDump.Memory"];
  EXPECT_EQ(code.type, 1u);
  EXPECT_EQ(code.address, kEntry);
  EXPECT_EQ(code.bytes, kProgramWords);  // from the entry up to gp = entry + 12
  const Section& top = sections["KVDump.Memory#2"];
  EXPECT_EQ(top.address, kStack);
  EXPECT_EQ(top.bytes, stack);
  EXPECT_EQ(sections["KVDump.ModuleLocation"].bytes, std::vector<uint8_t>(16, 0));

  const Section& regs = sections["KVDump.Registers"];
  EXPECT_EQ(regs.type, 0x80000000u);
  EXPECT_EQ(regs.entrySize, 12u);
  ASSERT_EQ(regs.bytes.size(), 2880u);
  size_t at = 0;
  std::map<uint32_t, std::vector<uint8_t>> values;
  for (int n = 0; n < 69 + 63; ++n) {
    uint32_t number = Le32(regs.bytes, at), size = Le32(regs.bytes, at + 4);
    values[number].assign(regs.bytes.begin() + long(at) + 8, regs.bytes.begin() + long(at + 8 + size));
    at += 8 + size;
  }
  EXPECT_EQ(at, 1232u + 756u);
  EXPECT_EQ(std::vector<uint8_t>(regs.bytes.begin() + long(at), regs.bytes.end()),
            std::vector<uint8_t>(2880 - at, 0));
  // The main processor's sizes: 16 for general registers, 8 for 32-36, 4 above.
  EXPECT_EQ(values[3], (std::vector<uint8_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(Le32(values[28], 0), kEntry + 12);
  EXPECT_EQ(Le32(values[29], 0), kStack);
  EXPECT_EQ(values[33], (std::vector<uint8_t>{33, 34, 35, 36, 37, 38, 39, 40}));
  EXPECT_EQ(values[68], (std::vector<uint8_t>{68, 69, 70, 71}));
  EXPECT_EQ(Le32(values[80], 0), 0x1000u + 80);
  EXPECT_EQ(Le32(values[142], 0), 0x1000u + 142);

  const Section& note = sections[".note"];
  EXPECT_EQ(note.type, 7u);
  ASSERT_EQ(note.bytes.size(), 27u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(note.bytes.data())), "kvmemcore");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(note.bytes.data() + 16)), "kelvarro");
  // Nothing of the old content is left past the last section.
  EXPECT_EQ(std::filesystem::file_size(path), note.offset + 27u);
}

TEST(TeskCoreFile, HoldsTheKitsRegistersAndMemoryAndReadsCleanly) {
  Fixture f;
  std::vector<uint8_t> stack(16);
  for (size_t k = 0; k < stack.size(); ++k) stack[k] = uint8_t(0xA0 + k);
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
    EXPECT_EQ(f.Notes().size(), notesBefore);
    ExpectCoreOfTheKit(path, stack, f.files.path());
  }
}

TEST(TeskCoreFile, NamesThatAreNotRegularFilesAreNeverWrittenThrough) {
  Fixture f;
  f.files.Write("target.txt", "keep me");
  std::string link = f.files / "link.core";
  std::filesystem::create_symlink(f.files / "target.txt", link);
  std::string folder = f.files / "folder.core";
  std::filesystem::create_directory(folder);
  std::string fifo = f.files / "fifo.core";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string missingFolder = f.files / "no-such-folder/x.core";

  std::string tooLong = f.files / std::string(257, 'n');
  tooLong.resize(257);

  for (const std::string& path : {link, folder, fifo, missingFolder, tooLong}) {
    SCOPED_TRACE(path);
    size_t before = f.Notes().size();
    f.Core(path);
    auto notes = f.Notes();
    ASSERT_EQ(notes.size(), before + 1);
    EXPECT_NE(notes.back().find("'" + path + "'"), std::string::npos) << notes.back();
  }
  std::ifstream kept(f.files / "target.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_FALSE(std::filesystem::exists(f.files / "no-such-folder"));
  EXPECT_FALSE(std::filesystem::exists(tooLong));
}

}  // namespace
}  // namespace vx::tesk
