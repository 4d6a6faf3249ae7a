// Program downloads, download scripts and data-file downloads over real
// loopback TCP, against the scripted kit, which keeps the memory written to
// it: a PowerPC program built by GNU as and ld is downloaded and its code
// read back from the kit's memory.
#include <dlfcn.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tesk_test_support.h"

namespace vx::tesk {
namespace {

using testing::Received;
using testing::RunningServer;
using testing::TestClient;

constexpr uint32_t kTextAddress = 0x80003100;
// The program's first words, as its source writes them.
const std::vector<uint8_t> kProgramWords = {0x38, 0x60, 0x00, 0x2a, 0x4e, 0x80, 0x00, 0x20,
                                            0x11, 0x22, 0x33, 0x44};

struct Fixture {
  RunningServer server;
  vx::testing::ScratchFolder files;
  std::string program;

  Fixture() {
    server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
    server.Start();
    program = testing::BuildProgram(files);
  }

  // Sets a GameCube target and connects; the texts and the connect result
  // are taken.
  std::unique_ptr<TestClient> Connected(const std::string& path, bool run) {
    auto client = server.Client();
    client->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.1")));
    client->Send(EncodeConnect(path.c_str(), run, false, 0));
    EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
    EXPECT_TRUE(client->Next().As<ConnectResult>().success);
    return client;
  }
  static std::vector<uint8_t> Read(TestClient& client, uint32_t address, uint32_t count) {
    client.Send(EncodeReadMemory(0, count, address));
    Received got = client.Next();
    ReadMemoryResult result = got.As<ReadMemoryResult>();
    EXPECT_TRUE(result.success);
    return {result.bytes.begin(), result.bytes.end()};
  }
};

TEST(TeskDownload, AProgramIsDownloadedIntoTheKitAndRun) {
  Fixture f;
  auto client = f.Connected(f.program, true);
  DownloadResult download = client->Next().As<DownloadResult>();
  EXPECT_TRUE(download.success);
  EXPECT_EQ(download.path, f.program);
  CommandResult run = client->Next().As<CommandResult>();
  EXPECT_EQ(run.command, kCmdRunResult);
  EXPECT_TRUE(run.success);
  EXPECT_EQ(Fixture::Read(*client, kTextAddress, 12), kProgramWords);

  // Another client's GameCube program may not be replaced while it runs.
  auto other = f.Connected(f.program, false);
  std::string text = other->NextText();
  EXPECT_TRUE(text.starts_with("Download error! ")) << text;
  EXPECT_TRUE(text.ends_with(" is currently running a program\r\n")) << text;
  EXPECT_GT(text.size(), std::string("Download error!  is currently running a program\r\n").size());
  DownloadResult refused = other->Next().As<DownloadResult>();
  EXPECT_FALSE(refused.success);
  EXPECT_EQ(refused.path, "");
  other->Send(EncodeReadMemory(0, 4, kTextAddress));
  EXPECT_EQ(other->NextRefusal(), "Program has not been loaded yet\r\n");
}

TEST(TeskDownload, ProgramsThatCannotBeDownloadedAreNamed) {
  Fixture f;
  f.files.Write("notelf", "just text\n");
  f.files.Write("PROG.BAT", "bload ee \"x\" 0x0\n");
  std::filesystem::create_directories(f.files / "folder");
  // Links that lead to themselves: the system's reason, not "Can't find".
  std::filesystem::create_symlink("loop.elf", f.files / "loop.elf");
  std::filesystem::create_symlink("loop.bat", f.files / "loop.bat");
  const std::string loop = std::strerror(ELOOP);
  struct Case {
    std::string path;
    std::string text;
  };
  const Case cases[] = {
      {f.files / "missing.elf", "Can't find " + f.files / "missing.elf" + " to execute\r\n"},
      {f.files / "folder", f.files / "folder" + " is not a regular file\r\n"},
      {f.files / "notelf", "This Elf file is invalid\r\n"},
      // Only a lower-case ".bat" is a script; this one is read as a program.
      {f.files / "PROG.BAT", "This Elf file is invalid\r\n"},
      {f.files / "missing.bat",
       "Can't read the download script " + f.files / "missing.bat" + "\r\n"},
      {f.files / "loop.elf",
       "Can't read " + f.files / "loop.elf" + " to execute: " + loop + "\r\n"},
      {f.files / "loop.bat",
       "Can't read the download script " + f.files / "loop.bat" + ": " + loop + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto client = f.Connected(c.path, true);
    EXPECT_EQ(client->NextText(), c.text);
    DownloadResult result = client->Next().As<DownloadResult>();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.path, c.path);
    // Nothing was loaded: there is nothing to run or read.
    client->Send(EncodeRun(""));
    EXPECT_EQ(client->NextRefusal(), "No program to run\r\n");
  }
}

TEST(TeskDownload, ADataFileIsWrittenInPiecesAtItsAddress) {
  Fixture f;
  std::string data(1500, '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7 + 1);
  f.files.Write("data.bin", data);
  auto client = f.Connected(f.program, false);
  EXPECT_TRUE(client->Next().As<DownloadResult>().success);
  client->Send(EncodeDataFile(1, f.files / "data.bin", 0x81000000));
  EXPECT_EQ(client->NextText(), "Downloading " + f.files / "data.bin" + " \r\n");
  CommandResult result = client->Next().As<CommandResult>();
  EXPECT_EQ(result.command, kCmdDataFileResult);
  EXPECT_TRUE(result.success);
  EXPECT_EQ(client->NextText(), "Download was successful\r\n");
  std::vector<uint8_t> first = Fixture::Read(*client, 0x81000000, 1024);
  std::vector<uint8_t> rest = Fixture::Read(*client, 0x81000000 + 1024, 477);
  first.insert(first.end(), rest.begin(), rest.end());
  std::vector<uint8_t> expected(data.begin(), data.end());
  expected.push_back(0);  // nothing past the file was written
  EXPECT_EQ(first, expected);

  // A file that is missing, not a regular file or cannot be read fails,
  // naming it and why.
  std::filesystem::create_symlink("loop.bin", f.files / "loop.bin");
  const std::pair<std::string, std::string> refused[] = {
      {f.files / "nothing.bin", " was not found\r\n"},
      {f.files.path().string(), " is not a regular file\r\n"},
      {f.files / "loop.bin", " cannot be read: " + std::string(std::strerror(ELOOP)) + "\r\n"},
  };
  for (const auto& [path, why] : refused) {
    client->Send(EncodeDataFile(1, path, 0x81000000));
    EXPECT_EQ(client->NextText(), "Downloading " + path + " \r\n");
    EXPECT_EQ(client->NextText(), path + why);
    EXPECT_FALSE(client->Next().As<CommandResult>().success);
    EXPECT_EQ(client->NextText(), "Download failed\r\n");
  }
}

// What a data-file download told the client: the result and the texts up
// to the last one (the kit's own error texts among them).
struct DataFileAnswer {
  std::optional<bool> success;
  std::vector<std::string> texts;
};
DataFileAnswer TakeDataFileAnswer(TestClient& client, const std::string& lastText) {
  DataFileAnswer answer;
  for (int k = 0; k < 20; ++k) {
    Received got = client.Next();
    ServerMessage m = got.Decode();
    if (std::holds_alternative<CommandResult>(m)) {
      CommandResult result = got.As<CommandResult>();
      EXPECT_EQ(result.command, kCmdDataFileResult);
      answer.success = result.success;
    } else if (std::holds_alternative<TextNotice>(m)) {
      answer.texts.push_back(got.As<TextNotice>().text);
      if (answer.texts.back() == lastText) break;
    } else {
      ADD_FAILURE() << "unexpected message of " << got.bytes.size() << " bytes";
      break;
    }
  }
  return answer;
}

TEST(TeskDownload, DataFileWritesTheKitRefusesAreFailures) {
  // The test kit keeps 64 KB of memory and refuses writes past it.
  RunningServer server;
  server.folder.InstallCommPlugin(TEST_DEVKIT_PATH, "kvcpdolphin.so");
  server.Start();
  vx::testing::ScratchFolder files;
  struct Case {
    const char* name;
    size_t size;
    uint32_t address;
    bool success;
  };
  const Case cases[] = {
      {"fits.bin", 1000, 0x100, true},
      {"ends-at-the-top.bin", 0x10000 - 0x8000, 0x8000, true},
      {"crosses-the-top.bin", 70000, 0, false},
      {"beyond.bin", 100, 0x20000, false},
  };
  auto client = server.Client();
  client->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.8")));
  client->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  EXPECT_TRUE(client->Next().As<ConnectResult>().success);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.Write(c.name, std::string(c.size, 'd'));
    std::string path = files / c.name;
    client->Send(EncodeDataFile(1, path, c.address));
    EXPECT_EQ(client->NextText(), "Downloading " + path + " \r\n");
    std::string last = c.success ? "Download was successful\r\n" : "Download failed\r\n";
    DataFileAnswer answer = TakeDataFileAnswer(*client, last);
    EXPECT_EQ(answer.success, std::optional<bool>(c.success));
    ASSERT_FALSE(answer.texts.empty());
    EXPECT_EQ(answer.texts.back(), last);
  }

  // A download script's data file whose writes all fail is reported as not
  // downloaded, and nothing claims success.
  files.Write("beyond.bin", std::string(100, 'd'));
  files.Write("load.bat", "bload ee \"" + files / "beyond.bin" + "\" 0x20000\r\n");
  client->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.8")));
  client->Send(EncodeConnect((files / "load.bat").c_str(), false, false, 0));
  EXPECT_EQ(client->NextText(), "Disconnecting from development kit...\r\n");
  EXPECT_EQ(client->Next().As<CommandResult>().command, kCmdDisconnectResult);
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  EXPECT_TRUE(client->Next().As<ConnectResult>().success);
  EXPECT_EQ(client->NextText(), "Downloading " + files / "beyond.bin" + " \r\n");
  DataFileAnswer answer = TakeDataFileAnswer(*client, files / "beyond.bin" + " has failed to be downloaded\r\n");
  EXPECT_EQ(answer.success, std::optional<bool>(false));
  for (const std::string& text : answer.texts) EXPECT_EQ(text.find("successful"), std::string::npos) << text;
  ASSERT_GE(answer.texts.size(), 2u);
  EXPECT_EQ(answer.texts[answer.texts.size() - 2], "Download failed\r\n");
}

TEST(TeskDownload, AScriptLoadsItsDataAndRunsItsProgram) {
  Fixture f;
  f.files.Write("a.bin", "ABCD");
  std::string script = f.files / "load.bat";
  // Commands and processor names are read without regard to case.
  std::filesystem::create_symlink("loop.bin", f.files / "loop.bin");
  const std::string longLine = "bload ee \"" + std::string(120, 'x') + "\" 0x0";
  f.files.Write("load.bat", "BLoad EE \"" + f.files / "a.bin" + "\" 0x81000010\r\n" +
                                "bload ee no quotes here\n" + longLine + "\n" + "bload ee \"" +
                                f.files / "loop.bin" + "\" 0x0\n" + "bload ee \"" +
                                f.files / "gone.bin" + "\" 0x0\n" +
                                "bload ee \"\\rooted\\b.bin\" 0x0\n" + "echo ee \"" +
                                f.files / "a.bin" + "\"\n" + "RUN Ee \"" + f.program + "\" -x\n");
  auto client = f.Connected(script, false);
  EXPECT_EQ(client->NextText(), "Wrong syntax is detected on this line\r\n");
  EXPECT_EQ(client->NextText(), "bload ee no quotes here");
  EXPECT_EQ(client->NextText(), "\r\n");
  // A line too long to be one is not carried out, and fails the download
  // (the lines after it are carried out).
  EXPECT_EQ(client->NextText(),
            "Line 3 of the download script " + script + " is " + std::to_string(longLine.size()) +
                " characters long, more than the 127 of a line: it was not carried out\r\n");
  EXPECT_EQ(client->NextText(), "Downloading " + f.files / "a.bin" + " \r\n");
  EXPECT_TRUE(client->Next().As<CommandResult>().success);
  EXPECT_EQ(client->NextText(), "Download was successful\r\n");
  EXPECT_EQ(client->NextText(), f.files / "a.bin" + " has been downloaded\r\n");
  EXPECT_EQ(client->NextText(), f.files / "loop.bin" + " cannot be read: " +
                                    std::string(std::strerror(ELOOP)) + "\r\n");
  EXPECT_EQ(client->NextText(), f.files / "gone.bin" + " was not found\r\n");
  EXPECT_EQ(client->NextText(),
            "\\rooted\\b.bin was not found\r\nPlease specify drive letter in the preference settings\r\n");
  // The run line's program is loaded and run as the script says, but four
  // lines before it failed: the download's result says so.
  EXPECT_EQ(client->NextText(),
            "The download before " + f.program + " failed: 4 lines of its script failed\r\n");
  DownloadResult download = client->Next().As<DownloadResult>();
  EXPECT_FALSE(download.success);
  EXPECT_EQ(download.path, f.program);
  EXPECT_TRUE(client->Next().As<CommandResult>().success);  // the run
  EXPECT_EQ(client->NextText(), f.program + " has been downloaded and run\r\n");
  EXPECT_EQ(Fixture::Read(*client, 0x81000010, 4), (std::vector<uint8_t>{'A', 'B', 'C', 'D'}));
  EXPECT_EQ(Fixture::Read(*client, kTextAddress, 12), kProgramWords);

  // Every line carried out (on a kit where no other client's program
  // runs): the run line's result is the download's, and the script sends
  // none of its own after it.
  Fixture g;
  g.files.Write("a.bin", "ABCD");
  g.files.Write("load.bat", "bload ee \"" + g.files / "a.bin" + "\" 0x81000020\nrun ee \"" + g.program + "\"\n");
  auto clean = g.Connected(g.files / "load.bat", false);
  EXPECT_EQ(clean->NextText(), "Downloading " + g.files / "a.bin" + " \r\n");
  EXPECT_TRUE(clean->Next().As<CommandResult>().success);
  EXPECT_EQ(clean->NextText(), "Download was successful\r\n");
  EXPECT_EQ(clean->NextText(), g.files / "a.bin" + " has been downloaded\r\n");
  EXPECT_TRUE(clean->Next().As<DownloadResult>().success);
  EXPECT_TRUE(clean->Next().As<CommandResult>().success);  // the run
  EXPECT_EQ(clean->NextText(), g.program + " has been downloaded and run\r\n");
  EXPECT_EQ(Fixture::Read(*clean, 0x81000020, 4), (std::vector<uint8_t>{'A', 'B', 'C', 'D'}));
}

// A data file that changes while it is downloaded (cut short, grown) is a
// failed download, named with what happened, never "successful" with part
// of one version and part of another in the kit: the kit's first write
// waits while the test changes the file.
TEST(TeskDownload, ADataFileThatChangesWhileItIsDownloadedFails) {
  struct Case {
    const char* what;
    size_t sizeAfter;  // the file's size once the first piece is written
    std::string why;
  };
  // Larger than the buffer of a stream reader, whose later reads would
  // meet the change.
  const Case cases[] = {
      {"cut short", 1500,
       "it changed while it was read: it was cut short (it held 20000 bytes when the download "
       "began, 1500 when 1500 had been read)"},
      {"grown", 20500,
       "it changed while it was read: it grew (it held 20000 bytes when the download began, 20500 "
       "when 20000 had been read)"},
  };
  Fixture f;
  auto client = f.Connected(f.program, false);
  EXPECT_TRUE(client->Next().As<DownloadResult>().success);
  // The library the server loaded for the kit, and its hook.
  const std::string library =
      (f.server.folder.scratch.path() / kCommPluginFolder / "kvcpdolphin.so").string();
  void* loaded = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(loaded, nullptr) << ::dlerror();
  using BeforeWrite = void (*)(void*, uint32_t, int32_t);
  auto setHook =
      reinterpret_cast<void (*)(BeforeWrite, void*)>(::dlsym(loaded, "ScriptedKitBeforeWrite"));
  ASSERT_NE(setHook, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = f.files / "data.bin";
    f.files.Write("data.bin", std::string(20000, 'd'));
    struct Change {
      std::string path;
      size_t size;
      std::atomic<bool> done{false};
    } change{path, c.sizeAfter};
    setHook(
        [](void* context, uint32_t, int32_t) {
          auto* change = static_cast<Change*>(context);
          if (change->done.exchange(true)) return;
          std::filesystem::resize_file(change->path, change->size);
        },
        &change);
    client->Send(EncodeDataFile(1, path, 0x81000000));
    EXPECT_EQ(client->NextText(), "Downloading " + path + " \r\n");
    EXPECT_EQ(client->NextText(), path + " cannot be read: " + c.why + "\r\n");
    EXPECT_FALSE(client->Next().As<CommandResult>().success);
    EXPECT_EQ(client->NextText(), "Download failed\r\n");
    setHook(nullptr, nullptr);
    EXPECT_TRUE(change.done);
  }
  ::dlclose(loaded);
}

// Files the server's user may not read, or whose folder it may not search,
// are named with the system's reason: a program is not "not found" nor an
// invalid ELF file, a download script that cannot be read is a failed
// download (never one of no lines that all succeeded), a data file of a
// script fails its line.
TEST(TeskDownload, FilesTheServerMayNotReadAreNamedWithTheReason) {
  vx::testing::ScratchFolder files;
  std::filesystem::permissions(files.path(), std::filesystem::perms(0755));
  files.Write("closed/prog.elf", "a program in a folder that may not be searched");
  files.Write("unreadable.elf", "a program that may not be read");
  files.Write("unreadable.bat", "bload ee \"" + files / "readable.bin" + "\" 0x81000000\n");
  files.Write("readable.bin", "ABCD");
  files.Write("unreadable.bin", "ABCD");
  files.Write("load.bat", "bload ee \"" + files / "unreadable.bin" + "\" 0x81000000\n");
  std::filesystem::permissions(files / "closed", std::filesystem::perms(0700));
  for (const char* name : {"unreadable.elf", "unreadable.bat", "unreadable.bin"})
    std::filesystem::permissions(files / name, std::filesystem::perms(0600));
  std::filesystem::permissions(files / "load.bat", std::filesystem::perms(0644));
  const std::string denied = std::strerror(EACCES);
  struct Case {
    std::string path;
    std::string texts;  // every text after the connect's, and the result
  };
  const Case cases[] = {
      {files / "closed/prog.elf",
       "Can't read " + files / "closed/prog.elf" + " to execute: " + denied + "\r\n"},
      {files / "unreadable.elf",
       "Can't read " + files / "unreadable.elf" + " to execute: " + denied + "\r\n"},
      {files / "unreadable.bat",
       "Can't read the download script " + files / "unreadable.bat" + ": " + denied + "\r\n"},
      {files / "load.bat", files / "unreadable.bin" + " cannot be read: " + denied +
                               "\r\nThe download script " + files / "load.bat" +
                               " failed: 1 of its 1 lines failed\r\n"},
  };
  // The server run as that user makes its folders in one it may write to,
  // whatever folder for temporary files the test was given.
  vx::testing::ScratchFolder room;
  std::filesystem::permissions(room.path(), std::filesystem::perms::all);
  const std::string said = testing::AsAUser([&] {
    ::setenv("TMPDIR", std::filesystem::path(room.path()).c_str(), 1);
    RunningServer server;
    server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
    server.Start();
    std::string said;
    for (const Case& c : cases) {
      auto client = server.Client();
      client->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.1")));
      client->Send(EncodeConnect(c.path.c_str(), false, false, 0));
      std::string texts;
      Received connect = client->NextAfterTexts(&texts);
      if (!std::holds_alternative<ConnectResult>(connect.Decode()))
        return std::string("no connect result");
      texts.clear();
      Received result = client->NextAfterTexts(&texts);
      const ServerMessage decoded = result.Decode();
      const auto* download = std::get_if<DownloadResult>(&decoded);
      said += texts +
              (download == nullptr ? "no download result"
               : download->success ? "success"
                                   : "failed") +
              "\n";
    }
    return said;
  });
  if (said == "cannot become nobody")
    GTEST_SKIP()
        << "run as root without the privilege to become another user, which a file mode keeps out";
  std::string expected;
  for (const Case& c : cases) expected += c.texts + "failed\n";
  EXPECT_EQ(said, expected);
}

}  // namespace
}  // namespace vx::tesk
