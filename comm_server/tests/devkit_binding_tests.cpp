// Setting a target and connecting a kit over real loopback TCP: the dev-kit
// plug-in chosen by the target's protocol and loaded from the plug-in
// folder, the refusals of a library that is missing, lacks its entry point
// or reports another interface version, connection alternatives, reset-only
// connects, and a plug-in's host file requests forwarded to the client.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>

#include "devkit_common.h"
#include "sim_kit.h"
#include "tesk_test_support.h"

namespace vx::tesk {
namespace {

namespace fs = std::filesystem;
using testing::Received;

using testing::GameCubeBlock;
using testing::RunningServer;
using testing::TdevBlock;
using testing::TestClient;
using testing::WaitUntil;

void SetGameCubeTarget(TestClient& client, const std::string& alternatives) {
  client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock(alternatives)));
}

TEST(DevKitBinding, TheTargetsProtocolChoosesThePluginAndTheKitConnects) {
  RunningServer server;
  server.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "tdev", "protocol=VorenQDX - TDEV\n");
  server.folder.InstallCommPlugin(TEST_DEVKIT_PATH, "KVCPTDev.so");
  server.Start();
  auto client = server.Client();
  SetGameCubeTarget(*client, "10.0.0.1");
  client->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  ConnectResult result = client->Next().As<ConnectResult>();
  EXPECT_TRUE(result.success);
  EXPECT_FALSE(result.resetOnly);
  EXPECT_EQ(result.alternative, "10.0.0.1");
  // The record went with the connect: another connect needs another
  // target, and fails without one; the kit stays connected.
  client->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(client->NextText(), "No target has been set for this connect\r\n");
  EXPECT_FALSE(client->Next().As<ConnectResult>().success);
  EXPECT_EQ(client->Next().As<CommandResult>().command, kCmdDownloadResult);
  client->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(client->NextText(), "Disconnecting from development kit...\r\n");
  EXPECT_EQ(client->Next().As<CommandResult>().command, kCmdDisconnectResult);
  client->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(client->NextRefusal(), "DevKit is currently not connected\r\n");
}

// A command that goes on (here a connect whose kit never answers) is never
// silent to its client: whenever the keep-alive wait passes without a
// message to the client, the server says what it is still at work on, until
// the client leaves.
TEST(DevKitBinding, ACommandThatGoesOnSaysItIsStillAtWork) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  server.app->Server().SetKeepAliveWait(std::chrono::milliseconds(200));
  auto client = server.Client();
  SetGameCubeTarget(*client, "slow");
  client->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  for (int note = 0; note < 3; ++note) {
    SCOPED_TRACE("note " + std::to_string(note + 1));
    Received got = client->NextOrProgress();
    ASSERT_FALSE(got.bytes.empty()) << "the server fell silent while at work";
    ProgressNotice progress = got.As<ProgressNotice>();
    EXPECT_EQ(progress.text, "Tesk is still at work on the connect");
    EXPECT_EQ(progress.value, 0u);
  }
  client->Close();
}

TEST(DevKitBinding, LibrariesThatCannotServeAreRefusedWithTheirReason) {
  struct Case {
    const char* library;  // installed as kvcpdolphin.so; null: none
    std::string text;
  };
  const Case cases[] = {
      {nullptr, "Could not initialize communications dll\r\n"},
      {NO_ENTRY_PATH, "Missing entry point in communications dll\r\n"},
      {SCRIPTED_KIT_102, "Server Error: interface version 102 of kvcpdolphin.dll is not supported\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RunningServer server;
    // The GameCube default protocol names the GDEV/DDH library; the TDEV
    // one beside it is not taken.
    server.folder.InstallCommPlugin(TEST_DEVKIT_PATH, "kvcptdev.so");
    if (c.library != nullptr) server.folder.InstallCommPlugin(c.library, "kvcpdolphin.so");
    server.Start();
    auto client = server.Client();
    SetGameCubeTarget(*client, "10.0.0.1");
    client->Send(EncodeConnect("/tmp/program.elf", true, false, 0));
    EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
    EXPECT_EQ(client->NextText(), c.text);
    ConnectResult result = client->Next().As<ConnectResult>();
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.alternative, "0.0.0.0");
    CommandResult download = client->Next().As<CommandResult>();
    EXPECT_EQ(download.command, kCmdDownloadResult);
    EXPECT_FALSE(download.success);
    client->Send(EncodeBareCommand(kCmdDisconnect));
    EXPECT_EQ(client->NextRefusal(), "DevKit is currently not connected\r\n");
  }
}

TEST(DevKitBinding, AlternativesAreTriedInTurnWithTheKitsErrorForEachFailure) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  auto client = server.Client();
  SetGameCubeTarget(*client, "dead-kit;10.0.0.2");
  client->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  std::string error = client->NextText();
  EXPECT_EQ(error, comm::devkit::ErrorText(comm::devkit::kErrorConnect) + "\r\n");
  ConnectResult result = client->Next().As<ConnectResult>();
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.alternative, "10.0.0.2");
}

TEST(DevKitBinding, AResetOnlyConnectDisconnectsAgainAtOnce) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  auto client = server.Client();
  SetGameCubeTarget(*client, "10.0.0.3");
  client->Send(EncodeConnect("/never/downloaded.elf", true, false, 1));
  EXPECT_EQ(client->NextText(), "Reseting development kit...\r\n");
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  ConnectResult result = client->Next().As<ConnectResult>();
  EXPECT_TRUE(result.success);
  EXPECT_TRUE(result.resetOnly);
  EXPECT_EQ(client->NextText(), "Disconnecting from development kit...\r\n");
  CommandResult disconnect = client->Next().As<CommandResult>();
  EXPECT_EQ(disconnect.command, kCmdDisconnectResult);
  EXPECT_TRUE(disconnect.success);
}

// Answers the forwarded requests of the "hostio" alternative: open, a
// 100-byte read, close.
void AnswerHostRequests(TestClient& client, const Bytes& content) {
  ForwardedRequest open = client.Next().As<ForwardedRequest>();
  ASSERT_EQ(open.type, comm::devkit::kHostOpen);
  client.Send(EncodeReply(comm::devkit::kHostOpen, 3, {}));
  Received read = client.Next();
  ASSERT_EQ(read.As<ForwardedRequest>().type, comm::devkit::kHostRead);
  client.Send(EncodeReply(comm::devkit::kHostRead, 100, content));
  ASSERT_EQ(client.Next().As<ForwardedRequest>().type, comm::devkit::kHostClose);
  client.Send(EncodeReply(comm::devkit::kHostClose, 0, {}));
}

TEST(ForwardedRequests, TheClientAnswersThePluginsHostFileRequests) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  auto client = server.Client();
  SetGameCubeTarget(*client, "hostio");
  client->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  Bytes content(100);
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<uint8_t>('a' + i % 26);
  AnswerHostRequests(*client, content);
  TextNotice console = client->Next().As<TextNotice>();
  EXPECT_EQ(console.text, std::string(content.begin(), content.end()) + "\r\n");
  EXPECT_EQ(console.code, 26u);
  EXPECT_TRUE(client->Next().As<ConnectResult>().success);
}

TEST(ForwardedRequests, RepliesOfAnotherTypeOrFromAnotherClientAreDropped) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  auto asking = server.Client();
  auto other = server.Client();
  SetGameCubeTarget(*asking, "hostio");
  asking->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(asking->NextText(), "Connecting to development kit...\r\n");
  ASSERT_EQ(asking->Next().As<ForwardedRequest>().type, comm::devkit::kHostOpen);
  // A reply from the other client, then one of the wrong type: neither
  // answers the open, which still waits for its own.
  other->Send(EncodeReply(comm::devkit::kHostOpen, 3, {}));
  asking->Send(EncodeReply(comm::devkit::kHostWrite, 3, {}));
  asking->Send(EncodeReply(comm::devkit::kHostOpen, 3, {}));
  ASSERT_EQ(asking->Next().As<ForwardedRequest>().type, comm::devkit::kHostRead);
  Bytes content(100, 'z');
  asking->Send(EncodeReply(comm::devkit::kHostRead, 100, content));
  // A second reply to the read, already answered, is dropped too.
  asking->Send(EncodeReply(comm::devkit::kHostRead, 100, Bytes(100, 'y')));
  ASSERT_EQ(asking->Next().As<ForwardedRequest>().type, comm::devkit::kHostClose);
  asking->Send(EncodeReply(comm::devkit::kHostClose, 0, {}));
  EXPECT_EQ(asking->NextText(), std::string(100, 'z') + "\r\n");
  EXPECT_TRUE(asking->Next().As<ConnectResult>().success);
}

TEST(ForwardedRequests, AClientThatLeavesWhileARequestWaitsEndsOnlyItsSession) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  auto leaving = server.Client();
  auto staying = server.Client();
  SetGameCubeTarget(*leaving, "hostio");
  leaving->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(leaving->NextText(), "Connecting to development kit...\r\n");
  ASSERT_EQ(leaving->Next().As<ForwardedRequest>().type, comm::devkit::kHostOpen);
  leaving->Close();
  EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
  // The commands of other clients run again.
  SetGameCubeTarget(*staying, "10.0.0.4");
  staying->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(staying->NextText(), "Connecting to development kit...\r\n");
  EXPECT_TRUE(staying->Next().As<ConnectResult>().success);
}

TEST(ForwardedRequests, AFileTheConsoleProgramSavesLandsUnderTheBaseFolder) {
  RunningServer server;
  // The test kit's download saves the program's path as "save.bin" through
  // the host-file requests.
  server.folder.InstallCommPlugin(TEST_DEVKIT_PATH, "kvcpdolphin.so");
  server.Start();
  vx::testing::ScratchFolder files;
  fs::create_directory(files.path() / "base");
  std::string base = (files.path() / "base").string() + "/";
  // A program file needs no more than an ELF header to be downloaded.
  std::string header(52, '\0');
  header.replace(0, 6, "\x7f" "ELF\x01\x02");
  files.Write("prog.elf", header);
  std::string program = files / "prog.elf";

  auto client = server.Client();
  Bytes block = GameCubeBlock("10.0.0.7");
  std::copy(base.begin(), base.end(), block.begin() + comm::devkit::kPrefsBaseFolder);
  client->Send(EncodeSetTarget(kTargetGameCube, block));
  client->Send(EncodeConnect(program.c_str(), false, false, 0));
  EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
  EXPECT_TRUE(client->Next().As<ConnectResult>().success);
  testing::HostFiles host;
  std::string console;
  std::optional<DownloadResult> download;
  for (int k = 0; k < 20 && !download; ++k) {
    Received got = client->Next();
    ServerMessage m = got.Decode();
    if (auto* request = std::get_if<ForwardedRequest>(&m)) host.Answer(*client, *request);
    else if (auto* text = std::get_if<TextNotice>(&m)) console += text->text;
    else if (std::holds_alternative<DownloadResult>(m)) download = got.As<DownloadResult>();
    else ADD_FAILURE() << "unexpected message of " << got.bytes.size() << " bytes";
  }
  ASSERT_TRUE(download.has_value());
  EXPECT_TRUE(download->success);
  EXPECT_EQ(console, "saved\r\n");
  EXPECT_EQ(host.Opened(), std::vector<std::string>{base + "save.bin"});
  EXPECT_EQ(vx::testing::ReadText((files.path() / "base" / "save.bin").string()), program);
}

// Starts `server` with the scripted kit and the reply wait, and returns
// two clients: the first has asked to connect and holds the kit's host-file
// open that the connect forwards to it, unanswered.
std::pair<std::unique_ptr<TestClient>, std::unique_ptr<TestClient>> OpenLeftUnanswered(
    RunningServer& server, std::chrono::milliseconds replyWait) {
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  server.app->Server().SetReplyWait(replyWait);
  auto silent = server.Client();
  auto other = server.Client();
  SetGameCubeTarget(*silent, "hostio");
  silent->Send(EncodeConnect("", false, false, 0));
  EXPECT_EQ(silent->NextText(), "Connecting to development kit...\r\n");
  EXPECT_EQ(silent->Next().As<ForwardedRequest>().type, comm::devkit::kHostOpen);
  return {std::move(silent), std::move(other)};
}

TEST(ForwardedRequests, AClientThatDoesNotAnswerHoldsUpTheOthersOnlyUntilTheReplyWait) {
  RunningServer server;
  auto [silent, other] = OpenLeftUnanswered(server, std::chrono::milliseconds(200));
  ASSERT_FALSE(::testing::Test::HasFailure());
  // The open is never answered; the other client is served meanwhile.
  other->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(other->NextRefusal(), "DevKit is currently not connected\r\n");
  // The console program heard that its open failed.
  EXPECT_EQ(silent->NextText(), comm::devkit::ErrorText(comm::devkit::kErrorConnect) + "\r\n");
  EXPECT_FALSE(silent->Next().As<ConnectResult>().success);
  // A reply that comes too late answers nothing.
  silent->Send(EncodeReply(comm::devkit::kHostOpen, 3, {}));
  silent->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(silent->Next().As<CommandResult>().command, kCmdDownloadResult);
  EXPECT_EQ(silent->NextRefusal(), "DevKit is currently not connected\r\n");
}

TEST(ForwardedRequests, AClientsCommandThatWaitsHoldsUpNoOtherClient) {
  // Each client's commands run in their own lane: while one client's
  // connect waits for a reply that does not come, for as long as the reply
  // wait allows, every other client is answered at once.
  RunningServer server;
  auto [silent, other] = OpenLeftUnanswered(server, std::chrono::minutes(10));
  ASSERT_FALSE(::testing::Test::HasFailure());
  for (int k = 0; k < 20; ++k) {
    other->Send(EncodeBareCommand(kCmdDisconnect));
    ASSERT_EQ(other->NextRefusal(), "DevKit is currently not connected\r\n");
    other->Send(EncodeRun(""));
    ASSERT_EQ(other->NextRefusal(), "No program to run\r\n");
  }
  // The silent client leaves: its request ends and its session with it.
  silent->Close();
  EXPECT_TRUE(testing::WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
  other->Send(EncodeBareCommand(kCmdStop));
  EXPECT_EQ(other->NextRefusal(), "No running program to be stopped\r\n");
}

TEST(ForwardedRequests, AClientWhoseCommandsPileUpBehindAWaitIsDropped) {
  // The client's connect waits for a reply that does not come while the
  // client keeps sending commands: what waits to run for it is bounded, and
  // past the bound the client is dropped with a note.
  RunningServer server;
  auto [silent, other] = OpenLeftUnanswered(server, std::chrono::minutes(10));
  ASSERT_FALSE(::testing::Test::HasFailure());
  std::mutex notesLock;
  std::vector<std::string> notes;
  server.app->Server().SetNotes([&](const std::string& line) {
    std::lock_guard hold(notesLock);
    notes.push_back(line);
  });
  server.app->SetLaneLimit(64 * 1024);
  Bytes command = EncodeRun("");
  for (int k = 0; k < 100'000 && server.app->Server().SessionCount() == 2; ++k)
    if (silent->Socket().Send(command.data(), static_cast<int>(command.size()), 0) <= 0) break;
  EXPECT_TRUE(testing::WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
  {
    std::lock_guard hold(notesLock);
    // Its connect, which waited, was given up with it.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_TRUE(notes[0].starts_with("Tesk: the client at 127.0.0.1 port " +
                                     std::to_string(silent->Socket().LocalPort()) +
                                     " was dropped: "))
        << notes[0];
    EXPECT_EQ(notes[1], "Tesk: gave up the connect to the development kit: its client's connection has closed");
  }
  other->Send(EncodeRun(""));
  EXPECT_EQ(other->NextRefusal(), "No program to run\r\n");
}

// A preference manager in the test process: the TDEV protocol and a load
// script of the test's choosing.
class TdevManager final : public IPrefMgr {
 public:
  explicit TdevManager(std::string loadScript) : loadScript_(std::move(loadScript)) {}
  bool GetNumber(const char*, uint32_t*) override { return false; }
  bool GetBoolean(const char*, uint8_t*) override { return false; }
  bool GetText(const char* key, char* buffer, uint32_t* size) override {
    std::string value;
    if (std::strcmp(key, "protocol") == 0) value = "VorenQDX - TDEV";
    else if (std::strcmp(key, "load_script") == 0) value = loadScript_;
    else return false;
    if (value.size() >= *size) return false;
    std::memcpy(buffer, value.c_str(), value.size() + 1);
    return true;
  }
  void MenuCommand(uint32_t) override {}
  bool AcceptsTargetKind(uint32_t kind) override { return kind == kTargetGameCube; }

 private:
  std::string loadScript_;
};

// Starts the server with the TDEV plug-in and `manager` for its preferences.
void StartWithTdev(RunningServer& server, TdevManager& manager) {
  server.folder.InstallCommPlugin(KVCPTDEV_PATH, "KVCPTDev.so");
  server.Start();
  server.app->AddPrefMgr(&manager);
}

// The simulated kit with a load script that puts a program on it which
// saves "hello" into out.bin on its host, and an ELF file to download.
struct SavingKit {
  vx::testing::ScratchFolder files;
  std::string loadFile = files / "kit.load";
  simkit::SimKit kit{simkit::SimKitOptions{.loadFile = loadFile}};
  // The load script runs the shell script that lies beside the program
  // ($F): its template names no folder, whose blanks the shell would split
  // and whose '$' would start a substitution.
  TdevManager manager{"sh $F.sh"};
  std::string program;

  SavingKit() {
    files.Write("prog.txt", "save out.bin hello\nend\n");
    program = testing::BuildProgram(files);
    files.Write(fs::path(program).filename().string() + ".sh",
                "cp " + vx::testing::ShellQuoted(files / "prog.txt") + " " +
                    vx::testing::ShellQuoted(loadFile) + "\n");
  }
  // The folder the program's host files are in.
  std::string Base() const { return files.path().string() + "/"; }
  // A GameCube block that names the kit, with that folder.
  Bytes Block() const {
    Bytes block = GameCubeBlock("kit");
    std::string base = Base();
    std::copy(base.begin(), base.end(), block.begin() + comm::devkit::kPrefsBaseFolder);
    std::memcpy(block.data() + comm::devkit::kPrefsIpAddress, "127.0.0.1", 9);
    uint16_t port = kit.port();
    std::memcpy(block.data() + comm::devkit::kPrefsPort, &port, 2);
    return block;
  }
};

TEST(ForwardedRequests, AClientThatLeavesARunningProgramsRequestUnansweredHoldsNobodyUp) {
  // The real TDEV plug-in and the simulated kit: the running program's
  // host-file request is forwarded by the kit's worker, which holds the kit
  // while it waits; the client never answers and asks to disconnect.
  SavingKit saving;
  auto& [files, loadFile, kit, manager, program] = saving;
  RunningServer server;
  StartWithTdev(server, manager);
  server.app->Server().SetReplyWait(std::chrono::milliseconds(300));
  auto silent = server.Client();
  auto other = server.Client();

  Bytes block = saving.Block();
  silent->Send(EncodeSetTarget(kTargetGameCube, block));
  silent->Send(EncodeConnect(program.c_str(), true, false, 0));
  // Texts until the run's result.
  std::optional<CommandResult> run;
  bool downloaded = false;
  for (int k = 0; k < 20 && !run; ++k) {
    Received got = silent->Next();
    ServerMessage m = got.Decode();
    if (std::holds_alternative<DownloadResult>(m)) downloaded = got.As<DownloadResult>().success;
    if (std::holds_alternative<CommandResult>(m)) run = got.As<CommandResult>();
    if (got.bytes.empty()) break;
  }
  ASSERT_TRUE(downloaded);
  ASSERT_TRUE(run.has_value());
  EXPECT_EQ(run->command, kCmdRunResult);
  ASSERT_TRUE(run->success);
  // The program's open arrives; it is never answered.
  std::optional<ForwardedRequest> open = silent->NextOf<ForwardedRequest>();
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->type, comm::devkit::kHostOpen);
  silent->Send(EncodeBareCommand(kCmdDisconnect));
  // The other client's command runs in its own lane, whatever the
  // disconnect waits for.
  other->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(other->NextRefusal(), "DevKit is currently not connected\r\n");
  std::optional<CommandResult> disconnect = silent->NextOf<CommandResult>();
  ASSERT_TRUE(disconnect.has_value());
  EXPECT_EQ(disconnect->command, kCmdDisconnectResult);
  EXPECT_TRUE(disconnect->success);
  // The console program heard its open fail.
  EXPECT_TRUE(kit.WaitForLog("save out.bin failed", std::chrono::seconds(10)));
  EXPECT_FALSE(fs::exists(files.path() / "out.bin"));
}

// The connect result that follows the client's texts (gathered in `texts`);
// none when it does not come among the next 20 messages.
std::optional<ConnectResult> ConnectResultAfterTexts(TestClient& client, std::string& texts) {
  for (int k = 0; k < 20; ++k) {
    Received got = client.Next();
    if (got.bytes.empty()) break;
    ServerMessage m = got.Decode();
    if (std::holds_alternative<TextNotice>(m)) texts += got.As<TextNotice>().text;
    if (std::holds_alternative<ConnectResult>(m)) return got.As<ConnectResult>();
  }
  return std::nullopt;
}

// A server with the TDEV plug-in, whose load script does nothing, and a
// program to download.
struct TdevServer {
  vx::testing::ScratchFolder files;
  TdevManager manager{"true"};
  std::string program = testing::BuildProgram(files);
  RunningServer server;
  TdevServer() { StartWithTdev(server, manager); }
};

TEST(DevKitBinding, APluginsOneKitConnectionIsNeverSharedWithASecondClient) {
  // The TDEV plug-in holds one link: client B, asking for another kit
  // through it while A is connected, is refused, and neither B's commands
  // nor its leaving reach A's kit.
  simkit::SimKit kitA, kitB;
  TdevServer tdev;
  auto& [files, manager, program, server] = tdev;
  auto a = server.Client();
  auto b = server.Client();

  a->Send(EncodeSetTarget(kTargetGameCube, TdevBlock(kitA.port())));
  a->Send(EncodeConnect(program.c_str(), false, false, 0));
  std::optional<DownloadResult> loaded = a->NextOf<DownloadResult>();
  ASSERT_TRUE(loaded.has_value());
  ASSERT_TRUE(loaded->success);

  b->Send(EncodeSetTarget(kTargetGameCube, TdevBlock(kitB.port())));
  b->Send(EncodeConnect(program.c_str(), false, false, 0));
  std::string texts;
  std::optional<ConnectResult> refused = ConnectResultAfterTexts(*b, texts);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->success);
  EXPECT_NE(texts.find("Can't connect: the development kit plug-in is in use by "), std::string::npos)
      << texts;
  const std::vector<uint8_t> bytes = {1, 2, 3, 4};
  b->Send(EncodeWriteMemory(0, 0x1000, bytes));
  EXPECT_EQ(b->NextOf<TextNotice>()->text, "Program has not been loaded yet\r\n");

  a->Send(EncodeWriteMemory(0, 0x1000, bytes));
  std::optional<CommandResult> written = a->NextOf<CommandResult>();
  ASSERT_TRUE(written.has_value());
  EXPECT_TRUE(written->success);
  EXPECT_EQ(kitA.ReadMemory(0x1000, 4), bytes);
  EXPECT_EQ(kitB.ReadMemory(0x1000, 4), std::vector<uint8_t>(4, 0));

  // B leaves; A's link carries on.
  b->Close();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (server.app->Server().SessionCount() != 1 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  ASSERT_EQ(server.app->Server().SessionCount(), 1u);
  a->Send(EncodeReadMemory(0, 4, 0x1000));
  Received read = a->Next();
  ASSERT_TRUE(std::holds_alternative<ReadMemoryResult>(read.Decode()));
  ReadMemoryResult result = read.As<ReadMemoryResult>();
  EXPECT_TRUE(result.success);
  EXPECT_EQ(std::vector<uint8_t>(result.bytes.begin(), result.bytes.end()), bytes);

  // Once A has disconnected, the plug-in serves the next client.
  a->Send(EncodeBareCommand(kCmdDisconnect));
  std::optional<CommandResult> disconnected = a->NextOf<CommandResult>();
  ASSERT_TRUE(disconnected.has_value());
  EXPECT_TRUE(disconnected->success);
  auto c = server.Client();
  c->Send(EncodeSetTarget(kTargetGameCube, TdevBlock(kitB.port())));
  c->Send(EncodeConnect(program.c_str(), false, false, 0));
  std::optional<DownloadResult> cLoaded = c->NextOf<DownloadResult>();
  ASSERT_TRUE(cLoaded.has_value());
  EXPECT_TRUE(cLoaded->success);
}

TEST(DevKitBinding, ALargeDataFileDownloadHoldsUpNoOtherClient) {
  // A 1 MB data file goes through the TDEV plug-in to the simulated kit, a
  // thousand writes over the datagram link, while another client asks and
  // is answered: its answers all come while the download is still under
  // way (the end of the file is not in the kit yet), and the file arrives
  // whole.
  vx::testing::ScratchFolder files;
  simkit::SimKit kit;
  TdevManager manager("true");
  RunningServer server;
  StartWithTdev(server, manager);
  auto loader = server.Client();
  auto other = server.Client();

  constexpr uint32_t kAddress = 0x81000000;
  constexpr size_t kSize = 1024 * 1024;
  std::vector<uint8_t> data(kSize);
  uint32_t state = 12345;
  for (uint8_t& c : data) {
    state = state * 1103515245u + 12345u;
    c = static_cast<uint8_t>((state >> 16) | 1);  // never zero: the kit's memory starts zero
  }
  files.Write("data.bin", std::string(data.begin(), data.end()));
  loader->Send(EncodeSetTarget(kTargetGameCube, TdevBlock(kit.port())));
  loader->Send(EncodeConnect("", false, false, 0));
  std::string texts;
  std::optional<ConnectResult> connect = ConnectResultAfterTexts(*loader, texts);
  ASSERT_TRUE(connect.has_value());
  ASSERT_TRUE(connect->success) << texts;

  loader->Send(EncodeDataFile(1, files / "data.bin", kAddress));
  EXPECT_EQ(loader->NextText(), "Downloading " + files / "data.bin" + " \r\n");
  // Under way: the first piece is in the kit.
  ASSERT_TRUE(WaitUntil([&] { return kit.ReadMemory(kAddress, 1)[0] != 0; }));
  constexpr int kAnswers = 20;
  int answered = 0;
  for (; answered < kAnswers; ++answered) {
    other->Send(EncodeRun(""));
    if (other->NextRefusal() != "No program to run\r\n") break;
  }
  EXPECT_EQ(answered, kAnswers);
  EXPECT_EQ(kit.ReadMemory(kAddress + kSize - 1, 1)[0], 0) << "the download ended first";

  // The client's receives wait a few seconds each; the whole download may
  // take longer, so its end is awaited in the kit first.
  ASSERT_TRUE(WaitUntil([&] { return kit.ReadMemory(kAddress + kSize - 1, 1)[0] != 0; }));
  std::optional<CommandResult> result = loader->NextOf<CommandResult>();
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->command, kCmdDataFileResult);
  EXPECT_TRUE(result->success);
  EXPECT_EQ(loader->NextText(), "Download was successful\r\n");
  std::vector<uint8_t> landed = kit.ReadMemory(kAddress, kSize + 1);
  auto [wrong, unused] = std::mismatch(data.begin(), data.end(), landed.begin());
  EXPECT_EQ(wrong - data.begin(), static_cast<std::ptrdiff_t>(kSize)) << "the file arrived changed";
  EXPECT_EQ(landed.back(), 0) << "bytes past the file were written";
}

// Sets the client's target to `block` and connects it, downloading
// `program` unless it is empty; both must succeed, naming the kit "kit".
void ConnectKitClient(TestClient& client, const Bytes& block, const std::string& program) {
  client.Send(EncodeSetTarget(kTargetGameCube, block));
  client.Send(EncodeConnect(program.c_str(), false, false, 0));
  std::string texts;
  std::optional<ConnectResult> connect = ConnectResultAfterTexts(client, texts);
  ASSERT_TRUE(connect.has_value());
  ASSERT_TRUE(connect->success) << texts;
  EXPECT_EQ(connect->alternative, "kit");
  if (program.empty()) return;
  std::optional<DownloadResult> download = client.NextOf<DownloadResult>();
  ASSERT_TRUE(download.has_value());
  ASSERT_TRUE(download->success);
}

TEST(DevKitBinding, ClientsSharingAKitEachKeepWhatIsTheirs) {
  // Two clients name the same kit through the TDEV plug-in and share its
  // one link. The program that one of them runs writes a host file: its
  // requests reach that client, whoever connected first, whoever called
  // the plug-in last and whoever has left; the other client hears none.
  struct Case {
    const char* name;
    bool secondRuns;  // else the first (who connected the kit) runs
    int leaver;       // 0 nobody, 1 the first, 2 the second; never the runner
  };
  const Case cases[] = {
      {"the first runs beside the second", false, 0},
      {"the first runs after the second left", false, 2},
      {"the second runs beside the first", true, 0},
      {"the second runs after the first left", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SavingKit saving;
    auto& [files, loadFile, kit, manager, program] = saving;
    RunningServer server;
    StartWithTdev(server, manager);
    std::unique_ptr<TestClient> clients[2] = {server.Client(), server.Client()};
    TestClient& runner = *clients[c.secondRuns ? 1 : 0];
    TestClient& other = *clients[c.secondRuns ? 0 : 1];

    Bytes block = saving.Block();
    std::string base = saving.Base();
    for (std::unique_ptr<TestClient>& client : clients) {
      ASSERT_NO_FATAL_FAILURE(
          ConnectKitClient(*client, block, client.get() == &runner ? program : std::string()));
    }
    // The one that does not run calls the plug-in last: a data file of its
    // own goes into the kit.
    files.Write("word.bin", "WORD");
    other.Send(EncodeDataFile(1, files / "word.bin", 0x1000));
    std::optional<CommandResult> written = other.NextOf<CommandResult>();
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(written->success);
    EXPECT_EQ(other.NextText(), "Download was successful\r\n");
    if (c.leaver != 0) {
      clients[c.leaver - 1]->Close();
      ASSERT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
    }

    // The run's result and the program's requests, answered as they come.
    runner.Send(EncodeRun(""));
    std::optional<CommandResult> run;
    bool closed = false;
    testing::HostFiles host;
    for (int k = 0; k < 20 && !(run && closed); ++k) {
      Received got = runner.Next();
      if (got.bytes.empty()) break;
      ServerMessage m = got.Decode();
      if (auto* request = std::get_if<ForwardedRequest>(&m)) {
        host.Answer(runner, *request);
        closed = request->type == comm::devkit::kHostClose;
      } else if (std::holds_alternative<CommandResult>(m)) {
        run = got.As<CommandResult>();
      }
    }
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->command, kCmdRunResult);
    EXPECT_TRUE(run->success);
    EXPECT_TRUE(kit.WaitForLog("save out.bin 5", std::chrono::seconds(30)));
    EXPECT_EQ(host.Opened(), std::vector<std::string>{base + "out.bin"});
    EXPECT_EQ(vx::testing::ReadText((files.path() / "out.bin").string()), "hello");
    if (c.leaver == 0) {
      // Nothing of the program came to the other client: its next message
      // answers its own command.
      other.Send(EncodeBareCommand(kCmdStop));
      EXPECT_EQ(other.Next().As<TextNotice>().text, "No running program to be stopped\r\n");
    }
    EXPECT_EQ(kit.ReadMemory(0x1000, 4), (std::vector<uint8_t>{'W', 'O', 'R', 'D'}));
  }
}

// A console-text message of the kit's program ("print"), as the kit sends it.
comm::QdxMessage ProgramPrint(const std::string& line) {
  std::string text = line + "\n";
  comm::QdxMessage m = comm::QdxMessage::WithBody(comm::kQdxFileWrite, text.size() + 1);
  m.SetU32(comm::qdx::kHandle, 1);
  m.SetU16(comm::qdx::kFileCount, static_cast<uint16_t>(text.size() + 1));
  std::copy(text.begin(), text.end(), m.body().begin());
  return m;
}

TEST(DevKitBinding, AProgramsConsoleTextOnASharedKitReachesTheKitsOwner) {
  // A connects the kit, B joins it; both load a program. The kit's program
  // text is sent just before one client's command, so the plug-in takes it
  // while that command waits for the kit's answer (or while the runner's
  // worker polls): it goes to the kit's owner, the client that ran its
  // program there, else the one that connected it, never to the client
  // whose command happens to be inside the plug-in; the command answers the
  // client that sent it.
  struct Case {
    const char* name;
    bool secondRuns;   // B runs its program, so B owns the kit and A commands
    bool ownerLeaves;  // A leaves first: B owns the kit and commands
    uint32_t command;  // the commanding client's command
  };
  const Case cases[] = {
      {"the joiner writes beside the connecter", false, false, kCmdWriteMemoryResult},
      {"the joiner reads beside the connecter", false, false, kCmdReadMemoryResult},
      {"the connecter writes beside the runner", true, false, kCmdWriteMemoryResult},
      {"the joiner writes after the connecter left", false, true, kCmdWriteMemoryResult},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    simkit::SimKit kit;
    TdevServer tdev;
    auto& [files, manager, program, server] = tdev;
    auto a = server.Client();
    auto b = server.Client();
    ASSERT_NO_FATAL_FAILURE(ConnectKitClient(*a, TdevBlock(kit.port()), program));
    ASSERT_NO_FATAL_FAILURE(ConnectKitClient(*b, TdevBlock(kit.port()), program));
    if (c.secondRuns) {
      b->Send(EncodeRun(""));
      std::optional<CommandResult> run = b->NextOf<CommandResult>();
      ASSERT_TRUE(run.has_value());
      ASSERT_TRUE(run->success);
    }
    if (c.ownerLeaves) {
      a->Close();
      ASSERT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
    }
    TestClient& commander = c.secondRuns ? *a : *b;
    TestClient& owner = c.secondRuns || c.ownerLeaves ? *b : *a;

    kit.SendRaw(ProgramPrint("from the program").bytes());
    const std::vector<uint8_t> bytes = {5, 6, 7, 8};
    if (c.command == kCmdWriteMemoryResult)
      commander.Send(EncodeWriteMemory(0, 0x2000, bytes));
    else
      commander.Send(EncodeReadMemory(0, 4, 0x2000));
    // The commander's messages up to its command's answer.
    std::string texts;
    bool answered = false;
    for (int k = 0; k < 20 && !answered; ++k) {
      Received got = commander.Next();
      if (got.bytes.empty()) break;
      ServerMessage m = got.Decode();
      if (auto* text = std::get_if<TextNotice>(&m)) texts += text->text;
      if (auto* result = std::get_if<CommandResult>(&m)) {
        EXPECT_EQ(result->command, c.command);
        EXPECT_TRUE(result->success);
        answered = true;
      }
      if (auto* read = std::get_if<ReadMemoryResult>(&m)) {
        EXPECT_EQ(c.command, kCmdReadMemoryResult);
        EXPECT_TRUE(read->success);
        answered = true;
      }
    }
    EXPECT_TRUE(answered);
    if (&owner == &commander) {
      // The text is the commander's own, before its answer or after it.
      if (texts.empty()) texts = owner.NextText();
      EXPECT_EQ(texts, "from the program\r\n");
    } else {
      EXPECT_EQ(texts, "") << "the program's text went to the client whose command ran";
      EXPECT_EQ(owner.NextText(), "from the program\r\n");
    }
  }
}

TEST(DevKitBinding, AConnectToATdevKitThatNeverAnswersFails) {
  // Nothing listens at the kit's address: the connect reports failure with
  // the plug-in's reason, and the session is not left connected.
  vx::testing::ScratchFolder files;
  TdevManager manager("true");
  RunningServer server;
  StartWithTdev(server, manager);
  auto a = server.Client();
  uint16_t nobody = 0;
  {
    comm::testing::UdpEndpoint probe;  // a port just freed: nothing listens there
    nobody = probe.port();
  }
  a->Send(EncodeSetTarget(kTargetGameCube, TdevBlock(nobody)));
  a->Send(EncodeConnect("", false, false, 0));
  std::string texts;
  std::optional<ConnectResult> connect = ConnectResultAfterTexts(*a, texts);
  ASSERT_TRUE(connect.has_value());
  EXPECT_FALSE(connect->success);
  EXPECT_NE(texts.find("[004] Unable to connect"), std::string::npos) << texts;
  a->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(a->NextOf<TextNotice>()->text, "DevKit is currently not connected\r\n");
}

TEST(DevKitBinding, AClientThatLeavesWithItsKitConnectedHasItDisconnected) {
  RunningServer server;
  server.folder.InstallCommPlugin(SCRIPTED_KIT_101, "kvcpdolphin.so");
  server.Start();
  for (int round = 0; round < 2; ++round) {
    auto client = server.Client();
    SetGameCubeTarget(*client, "10.0.0.5");
    client->Send(EncodeConnect("", false, false, 0));
    EXPECT_EQ(client->NextText(), "Connecting to development kit...\r\n");
    EXPECT_TRUE(client->Next().As<ConnectResult>().success);
    ASSERT_TRUE(WaitUntil([&] {
      bool connected = false;
      server.app->Server().ForEachSession([&](CClientSession& s) { connected = s.connected; });
      return connected;
    }));
    client->Close();
    EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 0; }));
  }
}

}  // namespace
}  // namespace vx::tesk
