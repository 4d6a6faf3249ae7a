// Program downloads, download scripts and data-file downloads over real
// loopback TCP, against the scripted kit, which keeps the memory written to
// it: a PowerPC program built by GNU as and ld is downloaded and its code
// read back from the kit's memory.
#include <gtest/gtest.h>

#include <filesystem>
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
      {f.files / "missing.bat", "Can't read the download script " + f.files / "missing.bat" + "\r\n"},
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

  // A file that is missing or not a regular file fails, naming it.
  for (const std::string& path : {f.files / "nothing.bin", f.files.path().string()}) {
    client->Send(EncodeDataFile(1, path, 0x81000000));
    EXPECT_EQ(client->NextText(), "Downloading " + path + " \r\n");
    if (path == f.files.path().string()) {
      EXPECT_EQ(client->NextText(), path + " is not a regular file\r\n");
    }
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
  f.files.Write("load.bat", "BLoad EE \"" + f.files / "a.bin" + "\" 0x81000010\r\n" +
                                "bload ee no quotes here\n" +
                                "bload ee \"" + f.files / "gone.bin" + "\" 0x0\n" +
                                "bload ee \"\\rooted\\b.bin\" 0x0\n" +
                                "echo ee \"" + f.files / "a.bin" + "\"\n" +
                                "RUN Ee \"" + f.program + "\" -x\n");
  auto client = f.Connected(script, false);
  EXPECT_EQ(client->NextText(), "Wrong syntax is detected on this line\r\n");
  EXPECT_EQ(client->NextText(), "bload ee no quotes here");
  EXPECT_EQ(client->NextText(), "\r\n");
  EXPECT_EQ(client->NextText(), "Downloading " + f.files / "a.bin" + " \r\n");
  EXPECT_TRUE(client->Next().As<CommandResult>().success);
  EXPECT_EQ(client->NextText(), "Download was successful\r\n");
  EXPECT_EQ(client->NextText(), f.files / "a.bin" + " has been downloaded\r\n");
  EXPECT_EQ(client->NextText(), f.files / "gone.bin" + " was not found\r\n");
  EXPECT_EQ(client->NextText(),
            "\\rooted\\b.bin was not found\r\nPlease specify drive letter in the preference settings\r\n");
  // The run line's program is loaded and run as the script says, but two
  // lines before it failed: the download's result says so.
  EXPECT_EQ(client->NextText(), "The download before " + f.program + " failed: 2 lines of its script failed\r\n");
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

}  // namespace
}  // namespace vx::tesk
