// The real Tesk program: started in a scratch program folder with its
// plug-ins and its settings file, greeted, asked to connect a kit, and
// stopped with SIGTERM, after which it must have exited cleanly.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <signal.h>
#include <spawn.h>
#include <grp.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "misbehaving_kit.h"
#include "sim_kit.h"
#include "sim_kit_process.h"
#include "tesk_core.h"
#include "tesk_elf.h"
#include <vx/target/byte_order.h>
#include "tesk_settings.h"
#include "tesk_test_support.h"
#include "transport.h"
#include "transport_relay.h"
#include "vx/testing/busy_loops.h"

namespace vx::tesk {
namespace {

// What a command that met a kit that stopped answering says: naming the
// kit at `port` on loopback where the route knows it (TDEV), without it
// where it does not (port 0: the GDEV route's EXI2 library).
std::string SilentKitText(uint16_t port) {
  if (port == 0) return "[002] Lost connection to target: the development kit stopped answering";
  return "[002] Lost connection to target: the development kit at 127.0.0.1 port " +
         std::to_string(port) + " stopped answering";
}

namespace fs = std::filesystem;
using testing::Received;
using vx::testing::ShellQuoted;

using testing::GameCubeBlock;
using testing::ProgramFolder;
using testing::TestClient;
using testing::WaitUntil;

// A port that was free a moment ago.
uint16_t FreePort() {
  comm::CKVSocket probe;
  uint16_t port = comm::testing::ListenOnFreePort(probe);
  probe.Close();
  return port;
}

class TeskProcess {
 public:
  // Runs the Tesk of `folder` with its instance lock in that folder too.
  // `instanceFolder`, when given, is the instance folder instead.
  explicit TeskProcess(const ProgramFolder& folder, const std::string& parameter = "",
                       const std::string& output = "tesk.out", const std::string& instanceFolder = "")
      : output_(folder.scratch / output) {
    std::string program = folder.scratch / "Tesk";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, output_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<char*> argv = {program.data()};
    std::string word = parameter;
    if (!word.empty()) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = {
        "TESK_INSTANCE_DIR=" + (instanceFolder.empty() ? folder.Path() : instanceFolder)};
    for (char** e = environ; *e != nullptr; ++e) {
      if (std::strncmp(*e, "TESK_INSTANCE_DIR=", 18) != 0) variables.push_back(*e);
    }
    std::vector<char*> env;
    for (std::string& v : variables) env.push_back(v.data());
    env.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~TeskProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  std::string Output() const { return vx::testing::ReadText(output_); }
  // Sends the signal and waits (at most `limit`) for the exit status; -1
  // when the program did not end.
  int Stop(int signal, std::chrono::seconds limit = std::chrono::seconds(60)) {
    if (signal != 0) ::kill(pid_, signal);
    int status = 0;
    if (!WaitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, limit)) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

 private:
  std::string output_;
  pid_t pid_ = -1;
};

// A Tesk in a scratch program folder with the test dev-kit as its TDEV
// plug-in and a preference manager that chooses it, listening on a port of
// its settings file.
struct TeskInstall {
  ProgramFolder folder;
  std::unique_ptr<TeskProcess> tesk;
  uint16_t port = 0;
  // The test plug-in installed as the TDEV plug-in.
  std::string devKit = TEST_DEVKIT_PATH;

  // `settings` are further lines of the settings file's server section.
  // Without `testPlugins` the dev-kit plug-ins are those the build laid out
  // beside its Tesk, and there is no preference manager.
  void Start(const std::string& settings = "", bool testPlugins = true) {
    folder.Install(TESK_PROGRAM, "", "Tesk");
    fs::permissions(folder.scratch.path() / "Tesk", fs::perms::owner_all, fs::perm_options::add);
    if (testPlugins) {
      folder.InstallCommPlugin(devKit, "KVCPTDev.so");
      folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "tdev", "protocol=VorenQDX - TDEV\n");
    } else {
      fs::path built = fs::path(TESK_PROGRAM).parent_path() / kCommPluginFolder;
      for (const fs::directory_entry& entry : fs::directory_iterator(built))
        folder.InstallCommPlugin(entry.path().string(), entry.path().filename().string());
    }
    // Another program may take the free port first, so a few are tried.
    for (int attempt = 0; attempt < 5 && tesk == nullptr; ++attempt) {
      port = FreePort();
      folder.scratch.Write(kSettingsFileName,
                           "[Server_Settings]\r\nport=" + std::to_string(port) + "\r\n" + settings);
      auto started = std::make_unique<TeskProcess>(folder);
      ASSERT_TRUE(started->Started());
      std::string active = TeskApplication::TipText(port);
      ASSERT_TRUE(WaitUntil([&] {
        std::string out = started->Output();
        return out.find(active) != std::string::npos || out.find("[Inactive]") != std::string::npos;
      })) << started->Output();
      if (started->Output().find(active) != std::string::npos) {
        tesk = std::move(started);
      } else {
        // A Tesk that cannot listen ends by itself, with a failure.
        EXPECT_EQ(started->Stop(0), 1) << started->Output();
      }
    }
    ASSERT_NE(tesk, nullptr);
  }
};

// Each signal that ends the server stops it in order, with a note naming
// the signal: SIGHUP (the terminal closing) as SIGTERM, not the default end
// at once.
TEST(TeskProgram, ServesAClientAndShutsDownCleanlyOnSigterm) {
  const std::pair<int, const char*> signals[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
  for (const auto& [signal, name] : signals) {
    SCOPED_TRACE(name);
    TeskInstall install;
    install.Start();
    ASSERT_NE(install.tesk, nullptr);
    TeskProcess* tesk = install.tesk.get();
    TestClient client(install.port);
    client.ExpectHello();
    client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
    client.Send(EncodeConnect("", false, false, 0));
    EXPECT_EQ(client.NextText(), "Connecting to development kit...\r\n");
    ConnectResult result = client.Next().As<ConnectResult>();
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.alternative, "10.0.0.9");

    EXPECT_EQ(tesk->Stop(signal), 0) << tesk->Output();
    // The server closed the connection before it ended.
    EXPECT_TRUE(client.Next().bytes.empty());
    std::string out = tesk->Output();
    EXPECT_NE(out.find(std::string("Tesk: shutting down on ") + name), std::string::npos) << out;
    EXPECT_NE(out.find("Tesk: stopped"), std::string::npos) << out;
  }
}

TEST(TeskStart, APortThatIsTakenIsNamedWithTheReasonAndTeskEndsWithAFailure) {
  // Another program listens on the port of the settings file.
  comm::CKVSocket holder;
  const uint16_t port = comm::testing::ListenOnFreePort(holder);
  ProgramFolder folder;
  folder.Install(TESK_PROGRAM, "", "Tesk");
  fs::permissions(folder.scratch.path() / "Tesk", fs::perms::owner_all, fs::perm_options::add);
  folder.scratch.Write(kSettingsFileName, "[Server_Settings]\r\nport=" + std::to_string(port) + "\r\n");
  TeskProcess tesk(folder);
  ASSERT_TRUE(tesk.Started());
  // Headless, nothing could choose another port: it does not stay running
  // inactive, holding the instance lock for nothing.
  EXPECT_EQ(tesk.Stop(0), 1) << tesk.Output();
  std::string out = tesk.Output();
  EXPECT_NE(out.find("Tesk: cannot listen on 127.0.0.1 port " + std::to_string(port) +
                     ": bind: Address already in use\nCommunication Pref Server [Inactive]\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("Tesk: stopped"), std::string::npos) << out;
}

// What Tesk must refuse or end at once, before it serves: each case ends
// by itself (a Tesk that would serve is stopped after the limit, failing
// the case) with its status and a note naming what it refused.
TEST(TeskStart, EndsAtOnceNamingWhatItCannotUse) {
  struct Case {
    const char* what;
    const char* parameter;
    std::string port;            // the settings file's port= text; "" for a free port
    const char* instanceFolder;  // under the program folder; "" for the folder itself
    int exit;
    std::vector<std::string> says;
    bool locks;  // whether it took the single-copy lock and made its server on the way
  };
  const Case cases[] = {
      {"QUIT with no copy running", "QUIT", "", "", 0, {"Tesk: no copy runs; nothing to quit"}, false},
      {"an instance folder that does not exist", "", "", "nosuch", 2,
       {"nosuch' (TESK_INSTANCE_DIR)", "single-copy lock", "No such file or directory"}, false},
      {"a port that is no number", "", "abc", "", 1, {"port abc is not a TCP port"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFolder folder;
    folder.Install(TESK_PROGRAM, "", "Tesk");
    fs::permissions(folder.scratch.path() / "Tesk", fs::perms::owner_all, fs::perm_options::add);
    const std::string port = c.port.empty() ? std::to_string(FreePort()) : c.port;
    folder.scratch.Write(kSettingsFileName, "[Server_Settings]\r\nport=" + port + "\r\n");
    const std::string instance = *c.instanceFolder != 0 ? folder.Path() + "/" + c.instanceFolder : "";
    TeskProcess tesk(folder, c.parameter, "tesk.out", instance);
    ASSERT_TRUE(tesk.Started());
    EXPECT_EQ(tesk.Stop(0, std::chrono::seconds(30)), c.exit) << tesk.Output();
    const std::string out = tesk.Output();
    for (const std::string& words : c.says) EXPECT_NE(out.find(words), std::string::npos) << out;
    // Refused before the server is made, or made and ended at once.
    EXPECT_EQ(out.find("Tesk menu") == std::string::npos, !c.locks) << out;
    EXPECT_EQ(out.find("Tesk: stopped"), std::string::npos) << out;
    EXPECT_EQ(fs::exists(folder.Path() + "/TESK.lock"), c.locks);
  }
}

TEST(TeskProgram, ListensOnLoopbackOnlyWhateverTheSettingsFileSays) {
  // The server reads and writes host files for whoever connects: no line of
  // the settings file opens it to other addresses.
  TeskInstall install;
  install.Start("address=0.0.0.0\r\n");
  ASSERT_NE(install.tesk, nullptr);
  TestClient client(install.port);
  client.ExpectHello();
  comm::CKVSocket other;
  ASSERT_TRUE(other.Create(0, 0, 0));
  EXPECT_FALSE(other.Connect("127.0.0.2", install.port));
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

TEST(TeskProgram, TheBuildLaysOutThePluginFoldersBesideIt) {
  std::string programFolder = fs::path(TESK_PROGRAM).parent_path().string();
  for (const char* library : {"kvcptdev.dll", "kvcpdolphin.dll"}) {
    SCOPED_TRACE(library);
    std::string found = FindCommPluginFile(programFolder, library);
    ASSERT_FALSE(found.empty());
    void* handle = ::dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    EXPECT_NE(::dlsym(handle, comm::devkit::kGetDevKitInterfaceName), nullptr);
    ::dlclose(handle);
  }
  // The preference manager stand-in, with the one entry a manager has and
  // the one through which it names what it cannot use.
  fs::path prefs = fs::path(programFolder) / kPrefMgrFolder / "VxGamePrefs.so";
  vx::testing::ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(prefs.string(), scratch.path()),
            (std::vector<std::string>{"GetPrefMgr", "SetPrefMgrNotes"}));
}

TEST(TeskProgram, ASessionFromAShellDownloadsAndReadsThroughTheClientPlugin) {
  // The kit: the simulated monitor behind the EXI2 stand-in, loading at
  // each reset what the load script leaves for it. With no preference
  // manager a GameCube target takes the defaults: KVCPDolphin, the vendor
  // library through ODEMUSDKBIN, and the load script "odrun.bat $F $P".
  vx::testing::ScratchFolder files;
  std::string loadFile = files / "kit.load";
  simkit::SimKit kit({.loadFile = loadFile});
  fs::create_directory(files.path() / "bin");
  files.Write("bin/odrun.bat", "#!/bin/sh\ncp \"$1\" " + ShellQuoted(loadFile) + "\n");
  fs::permissions(files.path() / "bin" / "odrun.bat", fs::perms::owner_all, fs::perm_options::add);
  // The stop script, "odstop.bat $F $P", which a disconnect runs while the
  // program runs.
  files.Write("bin/odstop.bat",
              "#!/bin/sh\necho \"odstop.bat $*\" >> " + ShellQuoted(files / "stop.log") + "\n");
  fs::permissions(files.path() / "bin" / "odstop.bat", fs::perms::owner_all, fs::perm_options::add);
  setenv("PATH", (files / "bin" + ":" + std::getenv("PATH")).c_str(), 1);
  setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
  setenv("VX_EXI2_KIT_PORT", std::to_string(kit.port()).c_str(), 1);

  std::string program = testing::BuildProgram(files);

  TeskInstall install;
  install.Start("", false);
  ASSERT_NE(install.tesk, nullptr);
  auto session = vx::testing::RunProgram({VXCOMM_PROGRAM, "--port", std::to_string(install.port), "--client",
                                          KVCPCLIENT_PATH, "--run", program, "0x80003100", "12"},
                                         files.path());
  EXPECT_EQ(session.exitCode, 0) << session.out << session.err;
  EXPECT_EQ(session.out,
            "server: hello, protocol version 100\n"
            "tesk: Connecting to development kit...\n"
            "connect: ok\n"
            "download: ok " + program + "\n"
            "run: ok\n"
            "read 0x80003100: 38 60 00 2a 4e 80 00 20 11 22 33 44\n"
            "tesk: Disconnecting from development kit...\n"
            "disconnect: ok\n");
  EXPECT_EQ(kit.ReadMemory(0x80003100, 4), (std::vector<uint8_t>{0x38, 0x60, 0x00, 0x2a}));
  EXPECT_EQ(vx::testing::ReadText(files / "stop.log"), "odstop.bat $F $P\n");
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

TEST(TeskProgram, AFileTheConsoleProgramSavesLandsInTheBaseFolderOverTheTdevRoute) {
  // The real server with the TDEV plug-in the build laid out, the
  // preference manager stand-in choosing it, and the simulated kit: the
  // load script gives the kit a program that saves a file, the client
  // carries out the host-file requests on this machine. The base folder
  // ends in no separator, so the join itself puts one in.
  vx::testing::ScratchFolder files;
  std::string loadFile = files / "kit.load";
  simkit::SimKit kit({.loadFile = loadFile});
  files.Write("prog.txt", "save out.txt hello\nend\n");
  std::string program = testing::BuildProgram(files);
  // The load script runs the shell script that lies beside the program
  // ($F): its text names no folder, whose characters the shell or the
  // script's own '$' substitution would take apart.
  files.Write(fs::path(program).filename().string() + ".sh",
              "cp " + ShellQuoted(files / "prog.txt") + " " + ShellQuoted(loadFile) + "\n");
  fs::create_directory(files.path() / "hostio");
  const std::string base = files / "hostio";

  TeskInstall install;
  install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "VxGamePrefs",
                                  "protocol=VorenQDX - TDEV\nload_script=sh $F.sh\n");
  install.Start("", false);
  ASSERT_NE(install.tesk, nullptr);
  TestClient client(install.port);
  client.ExpectHello();
  Bytes block = GameCubeBlock("127.0.0.1");
  std::copy(base.begin(), base.end(), block.begin() + comm::devkit::kPrefsBaseFolder);
  std::memcpy(block.data() + comm::devkit::kPrefsIpAddress, "127.0.0.1", 9);
  const uint16_t kitPort = kit.port();
  std::memcpy(block.data() + comm::devkit::kPrefsPort, &kitPort, sizeof kitPort);
  client.Send(EncodeSetTarget(kTargetGameCube, block));
  client.Send(EncodeConnect(program.c_str(), true, false, 0));
  testing::HostFiles host;
  std::string texts;
  for (int k = 0; k < 40 && texts.find("program exit normally") == std::string::npos; ++k) {
    Received got = client.Next();
    if (got.bytes.empty()) break;
    ServerMessage m = got.Decode();
    if (auto* request = std::get_if<ForwardedRequest>(&m)) host.Answer(client, *request);
    else if (auto* text = std::get_if<TextNotice>(&m)) texts += text->text;
  }
  EXPECT_NE(texts.find("program exit normally"), std::string::npos) << texts;
  EXPECT_EQ(host.Opened(), std::vector<std::string>{base + "/out.txt"});
  EXPECT_EQ(vx::testing::ReadText(base + "/out.txt"), "hello");
  EXPECT_TRUE(kit.WaitForLog("save out.txt 5", std::chrono::seconds(10)));
  client.Send(EncodeBareCommand(kCmdDisconnect));
  std::optional<CommandResult> disconnect = client.NextOf<CommandResult>();
  ASSERT_TRUE(disconnect.has_value());
  EXPECT_TRUE(disconnect->success);
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

TEST(TeskProgram, ASecondCopyHandsOverItsQuitFlagAndExits) {
  TeskInstall install;
  install.Start();
  ASSERT_NE(install.tesk, nullptr);
  // Without parameters: the second copy exits and the first keeps serving.
  TeskProcess second(install.folder, "", "second.out");
  EXPECT_EQ(second.Stop(0), 0);
  EXPECT_NE(second.Output().find("Tesk: already running"), std::string::npos) << second.Output();
  TestClient client(install.port);
  client.ExpectHello();
  // With QUIT: the first copy ends.
  TeskProcess quitting(install.folder, "QUIT", "quit.out");
  EXPECT_EQ(quitting.Stop(0), 0);
  EXPECT_EQ(install.tesk->Stop(0), 0) << install.tesk->Output();
  EXPECT_NE(install.tesk->Output().find("Tesk: shutting down as a second copy asked"),
            std::string::npos);
}

// The entries of one of the process's folders under /proc.
size_t ProcEntries(pid_t pid, const char* folder) {
  size_t n = 0;
  for ([[maybe_unused]] const fs::directory_entry& e :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/" + folder))
    ++n;
  return n;
}

size_t OpenDescriptors(pid_t pid) { return ProcEntries(pid, "fd"); }

// One past the highest descriptor the process has open: the file limit
// bounds descriptor numbers, not their count.
size_t DescriptorsEnd(pid_t pid) {
  size_t end = 0;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
    end = std::max<size_t>(end, std::stoul(e.path().filename().string()) + 1);
  return end;
}

// Clock ticks of processor time (user and system) the process has used.
uint64_t CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  uint64_t user = 0, system = 0;
  // After the name: state is field 3; user and system time are 14 and 15.
  for (int k = 3; k <= 15 && fields >> field; ++k) {
    if (k == 14) user = std::stoull(field);
    if (k == 15) system = std::stoull(field);
  }
  return user + system;
}

TEST(TeskProgram, AtItsFileLimitTheServerRestsAndServesAgainWhenAConnectionCloses) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizers' checks read memory through a pipe of their own, which
  // a process with no descriptor left cannot make: every virtual call
  // would be reported as one on a bad object.
  GTEST_SKIP() << "a sanitized Tesk cannot run at its file limit";
#endif
  TeskInstall install;
  install.Start();
  ASSERT_NE(install.tesk, nullptr);
  pid_t pid = install.tesk->Pid();
  // No descriptor above the highest open one: the free numbers below it
  // are the room left.
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = DescriptorsEnd(pid) + 3;
  ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
  size_t room = limit.rlim_cur - OpenDescriptors(pid);
  ASSERT_GE(room, 3u);
  ASSERT_LE(room, 500u);
  std::vector<std::unique_ptr<TestClient>> clients;
  for (size_t k = 0; k < room; ++k) {
    clients.push_back(std::make_unique<TestClient>(install.port));
    clients.back()->ExpectHello();
  }
  // The system queues a fourth; the server has no descriptor for it.
  TestClient waiting(install.port);
  ASSERT_TRUE(waiting.Connected());
  timeval bound{30, 0};
  ::setsockopt(waiting.Socket().Handle(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  // A server that spins on the connection it cannot take uses a whole
  // processor meanwhile; one that rests uses next to nothing.
  uint64_t before = CpuTicks(pid);
  auto start = std::chrono::steady_clock::now();
  pollfd p{.fd = waiting.Socket().Handle(), .events = POLLIN, .revents = 0};
  ::poll(&p, 1, 1000);
  EXPECT_EQ(p.revents, 0) << "a client was taken beyond the file limit";
  double wallTicks = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() *
                     static_cast<double>(::sysconf(_SC_CLK_TCK));
  EXPECT_LT(static_cast<double>(CpuTicks(pid) - before), wallTicks / 2);
  // Meanwhile the clients it has are served.
  clients[1]->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(clients[1]->NextRefusal(), "DevKit is currently not connected\r\n");
  // A connection closes: the waiting client is taken and greeted.
  clients[0]->Close();
  waiting.ExpectHello();
  waiting.Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(waiting.NextRefusal(), "DevKit is currently not connected\r\n");
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}


// ---- Stopping, leaving, answering and resting ---------------------------------------

// A Tesk with the TDEV plug-in and its preference manager, a simulated kit
// in this process, and one client in the middle of a data-file download
// far larger than any download finishes while a test waits: 1 GiB of holes
// (the file takes no room) whose first and last pieces alone are not zero,
// so the kit's memory shows where the download has got to.
struct DownloadUnderWay {
  static constexpr uint32_t kAddress = 0x40000000;
  static constexpr uint64_t kSize = uint64_t{1} << 30;

  vx::testing::ScratchFolder files;
  // A kit that takes its time over each piece: the download is given up
  // while the plug-in waits for a piece's answer, as on a slow link.
  simkit::SimKit kit{{.writeAnswerDelay = std::chrono::milliseconds(500)}};
  TeskInstall install;
  std::unique_ptr<TestClient> client;
  std::string data = files / "big.bin";

  void Start() {
    {
      std::ofstream out(data, std::ios::binary);
      const std::string piece(1024, '\xA5');
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      out.seekp(static_cast<std::streamoff>(kSize - piece.size()));
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "tdev", "protocol=VorenQDX - TDEV\n");
    ASSERT_NO_FATAL_FAILURE(install.Start("", false));
    client = std::make_unique<TestClient>(install.port);
    client->ExpectHello();
    ASSERT_TRUE(ConnectTdev(*client));
    client->Send(EncodeDataFile(1, data, kAddress));
    ASSERT_EQ(client->NextText(), "Downloading " + data + " \r\n");
    ASSERT_TRUE(WaitUntil([&] { return kit.ReadMemory(kAddress, 1)[0] != 0; }));
  }
  // One connect of `to` to the kit; true when it succeeded.
  bool ConnectTdev(TestClient& to) {
    to.Send(EncodeSetTarget(kTargetGameCube, testing::TdevBlock(kit.port())));
    to.Send(EncodeConnect("", false, false, 0));
    std::optional<ConnectResult> result = to.NextOf<ConnectResult>();
    if (result.has_value() && !result->success) to.NextOf<CommandResult>();  // the short download result
    return result.has_value() && result->success;
  }
  bool Noted(const std::string& text) const {
    return install.tesk->Output().find(text) != std::string::npos;
  }
  bool EndWritten() { return kit.ReadMemory(kAddress + kSize - 1, 1)[0] != 0; }
};

TEST(TeskProgram, SigtermDuringADataFileDownloadEndsTheServerWithinSeconds) {
  DownloadUnderWay download;
  ASSERT_NO_FATAL_FAILURE(download.Start());
  // The whole file would take far longer than this wait: the download must
  // be given up for the server to end in time.
  EXPECT_EQ(download.install.tesk->Stop(SIGTERM, std::chrono::seconds(30)), 0)
      << download.install.tesk->Output();
  std::string out = download.install.tesk->Output();
  EXPECT_NE(out.find("Tesk: gave up the download of " + download.data), std::string::npos) << out;
  // The server is the one stopping; its client is still there.
  EXPECT_NE(out.find(" bytes: the server is stopping\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("client's connection has closed"), std::string::npos) << out;
  EXPECT_NE(out.find("Tesk: stopped"), std::string::npos) << out;
  EXPECT_FALSE(download.EndWritten());
  EXPECT_TRUE(download.client->Next().bytes.empty());
}

TEST(TeskProgram, AClientThatLeavesMidDownloadHasItGivenUpAndTheKitFreed) {
  DownloadUnderWay download;
  ASSERT_NO_FATAL_FAILURE(download.Start());
  download.client->Close();
  ASSERT_TRUE(WaitUntil([&] { return download.Noted("Tesk: gave up the download of " + download.data); }))
      << download.install.tesk->Output();
  EXPECT_TRUE(download.Noted(" bytes: its client's connection has closed\n")) << download.install.tesk->Output();
  // The session ends with its download, and its kit is free for the next
  // client: until then a connect is refused as the kit is in use.
  TestClient next(download.install.port);
  next.ExpectHello();
  EXPECT_TRUE(WaitUntil([&] { return download.ConnectTdev(next); }));
  EXPECT_FALSE(download.EndWritten());
  EXPECT_EQ(download.install.tesk->Stop(SIGTERM), 0) << download.install.tesk->Output();
}

// Texts until the first result message, which is returned with them.
struct Answer {
  std::string texts;
  Received result;
};
Answer AnswerTo(TestClient& client) {
  Answer answer;
  answer.result = client.NextAfterTexts(&answer.texts);
  return answer;
}

TEST(TeskProgram, EveryConnectIsAnsweredAlsoWithoutAFreshTarget) {
  vx::testing::ScratchFolder files;
  TeskInstall install;
  ASSERT_NO_FATAL_FAILURE(install.Start());
  TestClient client(install.port);
  client.ExpectHello();
  auto connectFails = [&](const std::string& texts) {
    Answer answer = AnswerTo(client);
    EXPECT_EQ(answer.texts, texts);
    EXPECT_FALSE(answer.result.As<ConnectResult>().success);
    CommandResult download = client.Next().As<CommandResult>();
    EXPECT_EQ(download.command, kCmdDownloadResult);
    EXPECT_FALSE(download.success);
  };
  // No target set: a failed connect, not silence.
  client.Send(EncodeConnect("", false, false, 0));
  connectFails("No target has been set for this connect\r\n");

  client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
  client.Send(EncodeConnect("", false, false, 0));
  Answer connected = AnswerTo(client);
  EXPECT_EQ(connected.texts, "Connecting to development kit...\r\n");
  EXPECT_TRUE(connected.result.As<ConnectResult>().success);
  // A second connect without a fresh set-target fails, and the kit
  // connected before stays connected.
  client.Send(EncodeConnect("", false, false, 0));
  connectFails("No target has been set for this connect\r\n");
  // A program that is not there: the download result says it failed.
  std::string missing = files / "missing.elf";
  client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
  client.Send(EncodeConnect(missing.c_str(), false, false, 0));
  // The kit still connected is disconnected first, then connected again.
  Answer disconnected = AnswerTo(client);
  EXPECT_EQ(disconnected.texts, "Disconnecting from development kit...\r\n");
  EXPECT_TRUE(disconnected.result.As<CommandResult>().success);
  Answer reconnected = AnswerTo(client);
  EXPECT_TRUE(reconnected.result.As<ConnectResult>().success) << reconnected.texts;
  Answer download = AnswerTo(client);
  EXPECT_EQ(download.texts, "Can't find " + missing + " to execute\r\n");
  DownloadResult result = download.result.As<DownloadResult>();
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.path, missing);

  client.Send(EncodeBareCommand(kCmdDisconnect));
  Answer ended = AnswerTo(client);
  EXPECT_EQ(ended.texts, "Disconnecting from development kit...\r\n");
  EXPECT_TRUE(ended.result.As<CommandResult>().success);
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

// The connections among `fds` that the peer closed before the deadline.
size_t ClosedByPeer(const std::vector<int>& fds, std::chrono::seconds limit) {
  std::vector<bool> closed(fds.size(), false);
  size_t count = 0;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (count < fds.size() && std::chrono::steady_clock::now() < end) {
    std::vector<pollfd> waiting;
    for (size_t k = 0; k < fds.size(); ++k)
      if (!closed[k]) waiting.push_back({.fd = fds[k], .events = POLLIN, .revents = 0});
    if (::poll(waiting.data(), waiting.size(), 1000) <= 0) continue;
    for (const pollfd& p : waiting) {
      if (p.revents == 0) continue;
      char byte;
      if (::recv(p.fd, &byte, 1, MSG_DONTWAIT) > 0) continue;  // not the end yet
      size_t k = static_cast<size_t>(std::find(fds.begin(), fds.end(), p.fd) - fds.begin());
      closed[k] = true;
      ++count;
    }
  }
  return count;
}

size_t Threads(pid_t pid) { return ProcEntries(pid, "task"); }

// How often `part` occurs in `text`.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST(TeskProgram, AConnectionLeftInTheMiddleOfAMessageIsClosedAndAnIdleOneKept) {
  TeskInstall install;
  ASSERT_NO_FATAL_FAILURE(install.Start("partial_message_wait=1\r\n"));
  pid_t pid = install.tesk->Pid();
  TestClient idle(install.port);
  idle.ExpectHello();
  // The hello goes out before the session's threads start; a command
  // answered shows that they all run, so the count below is the one to
  // come back to.
  idle.Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(idle.NextRefusal(), "DevKit is currently not connected\r\n");
  size_t threadsBefore = Threads(pid);
  // Half a header, a header alone, and a header with part of its body.
  const Bytes setTarget = EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9"));
  const size_t parts[] = {4, 8, 100};
  std::vector<std::unique_ptr<TestClient>> halfSent;
  std::vector<int> fds;
  for (int round = 0; round < 8; ++round) {
    for (size_t part : parts) {
      halfSent.push_back(std::make_unique<TestClient>(install.port));
      halfSent.back()->ExpectHello();
      comm::testing::RawSend(halfSent.back()->Socket().Handle(), setTarget.data(), part);
      fds.push_back(halfSent.back()->Socket().Handle());
    }
  }
  EXPECT_EQ(ClosedByPeer(fds, std::chrono::seconds(60)), fds.size());
  EXPECT_NE(install.tesk->Output().find("Tesk: closed the connection of 127.0.0.1 port "),
            std::string::npos);
  // Their threads have gone with them; the client that sent nothing is
  // still served.
  EXPECT_TRUE(WaitUntil([&] { return Threads(pid) <= threadsBefore; }));
  idle.Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(idle.NextRefusal(), "DevKit is currently not connected\r\n");
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

// A client that sends commands and reads none of the answers until the
// server's sending thread for it waits on the connection, and then ends its
// side: it half-closes, its socket left open and unread, or it sends a
// message whose length field cannot be one. Its session ends, and the
// answers that wait for it are given up within the outbox's wait, while
// nobody else waits for them: a new client is greeted and served, the
// client already there is served, and SIGTERM ends the server, all on a
// busy machine.
TEST(TeskProgram, AClientThatStopsReadingAndThenEndsItsSideHoldsUpNobody) {
  enum class Ending { kHalfCloses, kBadLength };
  for (Ending ending : {Ending::kHalfCloses, Ending::kBadLength}) {
    SCOPED_TRACE(ending == Ending::kHalfCloses ? "it half-closes" : "it sends a length field of 3");
    TeskInstall install;
    // Each set-target of a protocol the server does not know leaves a note:
    // the mark that the client's lane has run every command before it.
    install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "VxGamePrefs", "protocol=none\n");
    ASSERT_NO_FATAL_FAILURE(install.Start("", false));
    const pid_t pid = install.tesk->Pid();
    const Bytes stop = EncodeBareCommand(kCmdStop);
    const std::string refusal = "No running program to be stopped\r\n";
    TestClient served(install.port);
    served.ExpectHello();
    served.Send(stop);
    EXPECT_EQ(served.NextRefusal(), refusal);
    TestClient silent(install.port);
    silent.ExpectHello();
    silent.Send(stop);
    EXPECT_EQ(silent.NextRefusal(), refusal);
    // The outbox starts its sending thread only when an answer must wait.
    const size_t threads = Threads(pid);
    Bytes batch;
    for (int k = 0; k < 1000; ++k) batch.insert(batch.end(), stop.begin(), stop.end());
    const Bytes mark = EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9"));
    batch.insert(batch.end(), mark.begin(), mark.end());
    const std::string note = "Tesk: protocol \"none\" is none of";
    size_t rounds = 0;
    auto sendBatch = [&] {
      comm::testing::RawSend(silent.Socket().Handle(), batch.data(), batch.size());
      ++rounds;
      return WaitUntil([&] { return Occurrences(install.tesk->Output(), note) == rounds; });
    };
    bool waiting = false;
    while (!waiting && rounds < 1000) {
      ASSERT_TRUE(sendBatch()) << install.tesk->Output();
      waiting = Threads(pid) > threads;
    }
    ASSERT_TRUE(waiting) << "no answer ever had to wait";
    // More answers than the connection takes, far fewer than drop the
    // client: its sending thread waits in a send.
    for (int more = 0; more < 4; ++more) ASSERT_TRUE(sendBatch()) << install.tesk->Output();
    if (ending == Ending::kHalfCloses) {
      ASSERT_EQ(::shutdown(silent.Socket().Handle(), SHUT_WR), 0);
    } else {
      const uint8_t bad[8] = {3, 0, 0, 0, uint8_t(kCmdStop), 0, 0, 0};
      comm::testing::RawSend(silent.Socket().Handle(), bad, sizeof bad);
    }
    vx::testing::BusyLoops busy;
    TestClient next(install.port);
    next.ExpectHello();
    next.Send(stop);
    EXPECT_EQ(next.NextRefusal(), refusal);
    served.Send(stop);
    EXPECT_EQ(served.NextRefusal(), refusal);
    EXPECT_EQ(install.tesk->Stop(SIGTERM, std::chrono::seconds(30)), 0) << install.tesk->Output();
    EXPECT_NE(install.tesk->Output().find("Tesk: stopped"), std::string::npos) << install.tesk->Output();
  }
}

// Times the threads of the process have been switched out while waiting:
// a thread that sleeps in a loop adds one at every turn, one that waits for
// an event adds none until the event.
uint64_t Wakeups(pid_t pid) {
  uint64_t total = 0;
  for (const fs::directory_entry& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    std::ifstream in(e.path() / "status");
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stoull(line.substr(24));
  }
  return total;
}

TEST(TeskProgram, AServerWithAConnectedKitAndNothingToDoRests) {
  TeskInstall install;
  ASSERT_NO_FATAL_FAILURE(install.Start());
  pid_t pid = install.tesk->Pid();
  TestClient client(install.port);
  client.ExpectHello();
  client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
  client.Send(EncodeConnect("", false, false, 0));
  ASSERT_TRUE(AnswerTo(client).result.As<ConnectResult>().success);
  // While this client waits a second for a message that never comes, a
  // server that polls its idle kit wakes a thousand times; one that rests
  // wakes for nothing.
  uint64_t before = Wakeups(pid);
  pollfd p{.fd = client.Socket().Handle(), .events = POLLIN, .revents = 0};
  EXPECT_EQ(::poll(&p, 1, 1000), 0);
  EXPECT_LT(Wakeups(pid) - before, 50u);
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

// Resident memory of the process, in KiB.
size_t ResidentKiB(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6));
  return 0;
}

TEST(TeskProgram, AfterRoundsOfManyClientsTheServerReturnsToAboutItsStartingMemory) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's own allocator keeps what is freed in quarantine and
  // takes no notice of the C library's arenas: only a plain build shows the
  // server's memory.
  GTEST_SKIP() << "a sanitized Tesk keeps freed memory in quarantine";
#endif
  TeskInstall install;
  ASSERT_NO_FATAL_FAILURE(install.Start());
  pid_t pid = install.tesk->Pid();
  size_t threadsAtRest = Threads(pid);
  {
    TestClient greeted(install.port);
    greeted.ExpectHello();
  }
  ASSERT_TRUE(WaitUntil([&] { return Threads(pid) <= threadsAtRest; }));
  size_t atStart = ResidentKiB(pid);
  constexpr int kRounds = 3;
  constexpr int kClients = 64;
  // Each client sends its commands ahead of their answers, so that its
  // receive thread, its lane and its outbox all hold memory at once.
  const std::vector<uint8_t> data(2048, 0x5A);
  constexpr int kCommands = 400;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
      clients.emplace_back([&] {
        TestClient client(install.port);
        client.ExpectHello();
        client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
        client.Send(EncodeConnect("", false, false, 0));
        AnswerTo(client);
        for (int k = 0; k < kCommands; ++k) {
          client.Send(EncodeWriteMemory(0, 0, data));
          client.Send(EncodeReadMemory(0, 1024, 0));
        }
        for (int k = 0; k < 2 * kCommands; ++k) AnswerTo(client);
      });
    }
    for (std::thread& t : clients) t.join();
    ASSERT_TRUE(WaitUntil([&] { return Threads(pid) <= threadsAtRest; }));
  }
  // Without a bound on its heap arenas the server keeps what its client
  // threads' arenas held (here some 10 MB more than it started with, on a
  // machine of 8 cores; far more under a longer load).
  EXPECT_LT(ResidentKiB(pid), atStart + 8 * 1024) << "started at " << atStart << " KiB";
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

// ---- Both routes to a kit, through the plug-ins the build lays out ----------------

enum class Route { kTdev, kGdev };
const char* RouteName(Route route) { return route == Route::kTdev ? "TDEV" : "GDEV"; }

// The real Tesk with the dev-kit plug-ins the build laid out beside it, and a
// client whose GameCube target reaches a kit over `route`: TDEV through
// KVCPTDev, which a preference manager chooses, the kit's address in the
// client's block; GDEV through KVCPDolphin, the defaults, the vendor
// library's stand-in reaching the kit. The load script "odrun.bat $F $P" on
// PATH hands the program to the kit's load file.
struct RouteSession {
  Route route;
  vx::testing::ScratchFolder files;
  std::string loadFile = files / "kit.load";
  std::string program;
  std::string savedPath = std::getenv("PATH");
  TeskInstall install;
  std::unique_ptr<TestClient> client;
  Bytes block;  // the client's target: the kit Start was given

  explicit RouteSession(Route r) : route(r) {
    fs::create_directory(files.path() / "bin");
    files.Write("bin/odrun.bat", "#!/bin/sh\ncp \"$1\" " + ShellQuoted(loadFile) + "\n");
    fs::permissions(files.path() / "bin" / "odrun.bat", fs::perms::owner_all, fs::perm_options::add);
    setenv("PATH", (files / "bin" + ":" + savedPath).c_str(), 1);
    setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
    program = testing::BuildProgram(files);
  }
  ~RouteSession() { setenv("PATH", savedPath.c_str(), 1); }

  // Starts Tesk for a kit listening at `kitPort` and sets the client's target.
  // Port 0 leaves VX_EXI2_KIT_PORT unset.
  void Start(uint16_t kitPort) {
    if (kitPort != 0)
      setenv("VX_EXI2_KIT_PORT", std::to_string(kitPort).c_str(), 1);
    else
      unsetenv("VX_EXI2_KIT_PORT");
    if (route == Route::kTdev) install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "tdev", "protocol=VorenQDX - TDEV\n");
    install.Start("", false);
    ASSERT_NE(install.tesk, nullptr);
    block = GameCubeBlock("kit");
    std::memcpy(block.data() + comm::devkit::kPrefsIpAddress, "127.0.0.1", 9);
    std::memcpy(block.data() + comm::devkit::kPrefsPort, &kitPort, 2);
    client = NewClient();
  }
  // Another client of the server, greeted, its target set to the kit.
  std::unique_ptr<TestClient> NewClient() {
    auto made = std::make_unique<TestClient>(install.port);
    // A command that meets a dead kit waits for it a few seconds first.
    timeval bound{60, 0};
    ::setsockopt(made->Socket().Handle(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    made->ExpectHello();
    made->Send(EncodeSetTarget(kTargetGameCube, block));
    return made;
  }
  // Connects and downloads the program (running it when `run`).
  void ConnectAndDownload(bool run = false) {
    client->Send(EncodeConnect(program.c_str(), run, false, 0));
    std::string texts;
    ASSERT_TRUE(client->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    ASSERT_TRUE(client->NextAfterTexts(&texts).As<DownloadResult>().success) << texts;
    if (run) {
      ASSERT_TRUE(client->NextAfterTexts(&texts).As<CommandResult>().success) << texts;
    }
  }
  std::vector<uint8_t> Read(uint32_t address, uint32_t count, std::string* texts) {
    client->Send(EncodeReadMemory(0, count, address));
    Received got = client->NextAfterTexts(texts);
    ReadMemoryResult read = got.As<ReadMemoryResult>();
    if (!read.success) return {};
    return {read.bytes.begin(), read.bytes.end()};
  }
  CommandResult Disconnect(std::string* texts) {
    client->Send(EncodeBareCommand(kCmdDisconnect));
    return client->NextAfterTexts(texts).As<CommandResult>();
  }
  // SIGTERM ends Tesk cleanly within `limit`.
  void ExpectSigtermEndsTesk(std::chrono::seconds limit) {
    EXPECT_EQ(install.tesk->Stop(SIGTERM, limit), 0) << install.tesk->Output();
    EXPECT_NE(install.tesk->Output().find("Tesk: stopped"), std::string::npos)
        << install.tesk->Output();
  }
  // Once the client has gone: another client, with another kit, one that
  // answers, connects and downloads through the same plug-in within
  // `limit`. It is refused as in use while the plug-in is held.
  void ExpectThePluginFreed(std::chrono::seconds limit) {
    simkit::testing::KitProcess kit(VXSIMKIT_PROGRAM, files, loadFile);
    ASSERT_NE(kit.port(), 0);
    const uint16_t kitPort = kit.port();
    std::memcpy(block.data() + comm::devkit::kPrefsPort, &kitPort, 2);
    std::string texts;
    EXPECT_TRUE(WaitUntil(
        [&] {
          std::unique_ptr<TestClient> next = NewClient();
          next->Send(EncodeConnect(program.c_str(), false, false, 0));
          texts.clear();
          return next->NextAfterTexts(&texts).As<ConnectResult>().success &&
                 next->NextAfterTexts(&texts).As<DownloadResult>().success;
        },
        limit))
        << texts;
  }
};

constexpr Route kRoutes[] = {Route::kTdev, Route::kGdev};

TEST(TeskKitRoutes, BothResetModesResetTheKitOverEitherRoute) {
  // The kit takes its load file at a reset: a mark in its memory shows that
  // the reset came, before any program was downloaded.
  for (Route route : kRoutes) {
    for (uint32_t mode : {1u, 2u}) {
      SCOPED_TRACE(std::string(RouteName(route)) + " mode " + std::to_string(mode));
      RouteSession s(route);
      simkit::testing::KitProcess kit(VXSIMKIT_PROGRAM, s.files, s.loadFile);
      ASSERT_NE(kit.port(), 0);
      s.files.Write("kit.load", "memory 0x80004000 C0FFEE\n");
      ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
      s.client->Send(EncodeConnect(mode == 1 ? "" : s.program.c_str(), false, false, mode));
      std::string texts;
      ConnectResult connect = s.client->NextAfterTexts(&texts).As<ConnectResult>();
      ASSERT_TRUE(connect.success) << texts;
      EXPECT_EQ(connect.resetOnly, mode == 1);
      EXPECT_FALSE(fs::exists(s.loadFile)) << "the kit was never reset";
      if (mode == 1) {
        // A reset-only connect disconnects again at once.
        EXPECT_EQ(texts, "Reseting development kit...\r\nConnecting to development kit...\r\n");
        texts.clear();
        CommandResult disconnect = s.client->NextAfterTexts(&texts).As<CommandResult>();
        EXPECT_EQ(disconnect.command, kCmdDisconnectResult);
        EXPECT_TRUE(disconnect.success) << texts;
        EXPECT_EQ(texts, "Disconnecting from development kit...\r\n");
      } else {
        ASSERT_TRUE(s.client->NextAfterTexts(&texts).As<DownloadResult>().success) << texts;
        EXPECT_EQ(s.Read(0x80004000, 3, &texts), (std::vector<uint8_t>{0xC0, 0xFF, 0xEE})) << texts;
        EXPECT_EQ(s.Read(0x80003100, 12, &texts), testing::kBuiltProgramWords) << texts;
        EXPECT_TRUE(s.Disconnect(&texts).success) << texts;
      }
      EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
    }
  }
}

TEST(TeskKitRoutes, AKitKilledMidSessionIsSaidToHaveStoppedAnswering) {
  for (Route route : kRoutes) {
    SCOPED_TRACE(RouteName(route));
    RouteSession s(route);
    simkit::testing::KitProcess kit(VXSIMKIT_PROGRAM, s.files, s.loadFile);
    ASSERT_NE(kit.port(), 0);
    ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
    ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
    kit.Kill();
    std::string texts;
    EXPECT_TRUE(s.Read(0x80003100, 12, &texts).empty());
    EXPECT_NE(texts.find(SilentKitText(route == Route::kTdev ? kit.port() : 0)), std::string::npos)
        << texts;
    EXPECT_EQ(texts.find("Reset has failed"), std::string::npos) << texts;
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
  }
}

// A client connects the kit another client is leaving: the one leaves (its
// disconnect sent, its connection closed at once) while the other's connect
// is on its way, each round at another of the moments the two can meet (the
// order of their messages, and whether the leaving client waits for part of
// its answer first), chosen by a seeded sequence. Every round the joining
// client gets its connect, its download and its read; a leaving client never
// disconnects the kit under one that has joined it, and no round leaves the
// server waiting for ever (it still stops on SIGTERM).
TEST(TeskKitRoutes, AClientLeavingRightAfterItsDisconnectNeverStrandsTheNextClientsConnect) {
  RouteSession s(Route::kTdev);
  simkit::testing::KitProcess kit(VXSIMKIT_PROGRAM, s.files, s.loadFile);
  ASSERT_NE(kit.port(), 0);
  ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
  ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
  std::unique_ptr<TestClient> leaving = std::move(s.client);
  enum Moment { kConnectFirst, kCloseFirst, kAfterTheDisconnectsText, kAfterTheDisconnectsResult, kMoments };
  std::mt19937 random(38);
  for (int round = 0; round < 40; ++round) {
    const auto moment = static_cast<Moment>(random() % kMoments);
    // A reset on connect opens the plug-in's link at once, with no load
    // script before it.
    const uint32_t mode = random() % 2 == 0 ? 0 : 2;
    SCOPED_TRACE("round " + std::to_string(round) + ", moment " + std::to_string(moment) + ", mode " +
                 std::to_string(mode));
    std::unique_ptr<TestClient> joining = s.NewClient();
    const Bytes connect = EncodeConnect(s.program.c_str(), false, false, mode);
    std::string leavingTexts;
    leaving->Send(EncodeBareCommand(kCmdDisconnect));
    switch (moment) {
      case kConnectFirst:
        joining->Send(connect);
        leaving->Close();
        break;
      case kCloseFirst:
        leaving->Close();
        joining->Send(connect);
        break;
      case kAfterTheDisconnectsText:
        ASSERT_EQ(leaving->NextText(), "Disconnecting from development kit...\r\n");
        joining->Send(connect);
        leaving->Close();
        break;
      default:
        ASSERT_EQ(leaving->NextAfterTexts(&leavingTexts).As<CommandResult>().command, kCmdDisconnectResult);
        joining->Send(connect);
        leaving->Close();
        break;
    }
    std::string texts;
    ASSERT_TRUE(joining->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    ASSERT_TRUE(joining->NextAfterTexts(&texts).As<DownloadResult>().success) << texts;
    joining->Send(EncodeReadMemory(0, 12, 0x80003100));
    Received got = joining->NextAfterTexts(&texts);
    ReadMemoryResult read = got.As<ReadMemoryResult>();  // its bytes lie in `got`
    ASSERT_TRUE(read.success) << texts;
    EXPECT_EQ(std::vector<uint8_t>(read.bytes.begin(), read.bytes.end()), testing::kBuiltProgramWords);
    leaving = std::move(joining);
  }
  leaving->Send(EncodeBareCommand(kCmdDisconnect));
  std::string texts;
  EXPECT_TRUE(leaving->NextAfterTexts(&texts).As<CommandResult>().success) << texts;
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

// A UDP port on loopback that takes datagrams and answers none: a kit that
// does not answer.
class SilentKit {
 public:
  SilentKit() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentKit() { Close(); }
  SilentKit(const SilentKit&) = delete;
  SilentKit& operator=(const SilentKit&) = delete;
  uint16_t port() const { return port_; }
  // Something reached the port (within a bound): a connect has begun.
  bool Heard() const {
    pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
    return ::poll(&p, 1, 60000) == 1;
  }
  // Nothing listens at the port from now on.
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

// The handshake with a kit that never answers goes on for minutes; it is
// given up at once when nobody waits for it any more: when its client has
// gone (the plug-in is free for the next client at once) or when the server
// is told to stop.
TEST(TeskKitRoutes, AConnectToAKitThatDoesNotAnswerEndsWhenNobodyWaitsForIt) {
  enum class Ending { kClientLeaves, kSigterm };
  for (Ending ending : {Ending::kClientLeaves, Ending::kSigterm}) {
    SCOPED_TRACE(ending == Ending::kSigterm ? "SIGTERM" : "the client leaves");
    RouteSession s(Route::kTdev);
    SilentKit silent;
    ASSERT_NE(silent.port(), 0);
    ASSERT_NO_FATAL_FAILURE(s.Start(silent.port()));
    s.client->Send(EncodeConnect(s.program.c_str(), false, false, 0));
    ASSERT_TRUE(silent.Heard());
    if (ending == Ending::kSigterm) {
      s.ExpectSigtermEndsTesk(std::chrono::seconds(30));
      continue;
    }
    s.client->Close();
    ASSERT_NO_FATAL_FAILURE(s.ExpectThePluginFreed(std::chrono::seconds(30)));
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
  }
}

// Whether the client is told `words` in a text among its next messages
// (gathered in `texts`).
bool Hears(TestClient& client, const std::string& words, std::string* texts) {
  for (int k = 0; k < 40; ++k) {
    Received got = client.Next();
    if (got.bytes.empty()) return false;
    if (std::holds_alternative<TextNotice>(got.Decode())) *texts += got.As<TextNotice>().text;
    if (texts->find(words) != std::string::npos) return true;
  }
  return false;
}

// A kit that misbehaves while a client's command waits for it: it answers
// the connect's handshake and then garbage, echoes every datagram, falls
// mute, talks on without answering (from the start, or once the program is
// downloaded, with a read on its way or with nothing to do, the kit being
// disconnected then), is stopped (SIGSTOP) with a read on its way or with
// nothing to do, or answers everything 1.5 s late each way, or is stopped
// while its program runs, just after the program's first words reached the
// client. Whatever it does, SIGTERM ends Tesk, and a client that leaves
// frees the plug-in for the next client's kit, each well within the limit
// and on a busy machine; a kit that talks on would hold the command for
// ever, one that answers garbage for far longer. So on the GDEV route for a
// kit that answers garbage or falls mute, with the EXI2 library's own
// handshake and resends going on for as long as anyone wants them: the
// library asks the plug-in's question at each of its waits.
TEST(TeskKitRoutes, WhateverTheKitDoesSigtermEndsTeskAndALeavingClientFreesThePlugin) {
  using comm::testing::ChattyKit;
  using comm::testing::MisbehavingKit;
  enum class Kit {
    kGarbage,
    kEcho,
    kMute,
    kChatty,
    kTalking,
    kTalkingIdle,
    kStopped,
    kStoppedIdle,
    kLate,
    kFrozenMidRun
  };
  struct Row {
    Kit kind;
    const char* name;
    Route route = Route::kTdev;
  };
  const Row kits[] = {
      {Kit::kGarbage, "garbage"},
      {Kit::kEcho, "echo"},
      {Kit::kMute, "mute"},
      {Kit::kChatty, "chatty"},
      {Kit::kTalking, "talking after the download"},
      {Kit::kTalkingIdle, "talking after the download, while idle"},
      {Kit::kStopped, "stopped"},
      {Kit::kStoppedIdle, "stopped while idle"},
      {Kit::kLate, "late"},
      {Kit::kFrozenMidRun, "frozen while its program runs"},
      {Kit::kGarbage, "garbage", Route::kGdev},
      {Kit::kMute, "mute", Route::kGdev}};
  constexpr auto kLimit = std::chrono::seconds(10);
  for (const auto& [kind, name, route] : kits) {
    // The GDEV route reaches the kit through the library whatever port the
    // next client's target names: only SIGTERM ends its rows.
    for (bool sigterm : {true, false}) {
      if (route == Route::kGdev && !sigterm) continue;
      SCOPED_TRACE(std::string(RouteName(route)) + ", " + name + (sigterm ? ", SIGTERM" : ", the client leaves"));
      RouteSession s(route);
      struct Tries {
        explicit Tries(bool endless) {
          if (endless) setenv("VX_EXI2_TRIES", "1000000", 1);
        }
        ~Tries() { unsetenv("VX_EXI2_TRIES"); }
      } tries(route == Route::kGdev);
      std::unique_ptr<MisbehavingKit> bad;
      std::unique_ptr<ChattyKit> chatty;
      std::unique_ptr<simkit::testing::KitProcess> real;
      std::unique_ptr<comm::testing::LossyRelay> relay;
      std::unique_ptr<simkit::SimKit> sim;
      // Ends the kit's talk, and lets a stopped kit go on so that it can be
      // ended, whatever way the case leaves.
      struct Cleanup {
        std::atomic<bool> quiet{false};
        std::thread talker;
        pid_t stopped = -1;
        ~Cleanup() {
          quiet = true;
          if (talker.joinable()) talker.join();
          if (stopped > 0) ::kill(stopped, SIGCONT);
        }
      } cleanup;
      const Bytes connect = EncodeConnect(s.program.c_str(), false, false, 0);
      switch (kind) {
        case Kit::kGarbage:
        case Kit::kEcho:
        case Kit::kMute:
          bad = std::make_unique<MisbehavingKit>(kind == Kit::kGarbage ? MisbehavingKit::kGarbage
                                                 : kind == Kit::kEcho  ? MisbehavingKit::kEcho
                                                                       : MisbehavingKit::kMute);
          ASSERT_NO_FATAL_FAILURE(s.Start(bad->port()));
          s.client->Send(connect);
          ASSERT_TRUE(bad->WaitForData(std::chrono::seconds(60)));  // the connect's message
          break;
        case Kit::kChatty:
          chatty = std::make_unique<ChattyKit>();
          ASSERT_NO_FATAL_FAILURE(s.Start(chatty->port()));
          s.client->Send(connect);
          ASSERT_TRUE(chatty->WaitForData(std::chrono::seconds(60)));
          break;
        case Kit::kTalking:
        case Kit::kTalkingIdle:
          sim = std::make_unique<simkit::SimKit>(simkit::SimKitOptions{.loadFile = s.loadFile});
          ASSERT_NO_FATAL_FAILURE(s.Start(sim->port()));
          ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
          sim->SetSilent(true);
          cleanup.talker = std::thread([&] {
            const comm::QdxMessage chat = comm::QdxMessage::HeaderOnly(comm::kQdxRun);
            while (!cleanup.quiet) {
              sim->SendRaw(chat.bytes());
              std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the kit's pace
            }
          });
          if (kind == Kit::kTalking) {
            s.client->Send(EncodeReadMemory(0, 12, 0x80003100));
            ASSERT_TRUE(WaitUntil([&] {
              std::vector<uint8_t> commands = sim->Commands();
              return !commands.empty() && commands.back() == comm::kQdxReadMemory;
            }));
          }
          break;
        case Kit::kStopped:
        case Kit::kStoppedIdle:
          real =
              std::make_unique<simkit::testing::KitProcess>(VXSIMKIT_PROGRAM, s.files, s.loadFile);
          ASSERT_NE(real->port(), 0);
          ASSERT_NO_FATAL_FAILURE(s.Start(real->port()));
          ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
          ASSERT_EQ(::kill(real->pid(), SIGSTOP), 0);
          cleanup.stopped = real->pid();
          if (kind == Kit::kStopped) s.client->Send(EncodeReadMemory(0, 12, 0x80003100));
          break;
        case Kit::kLate:
          real =
              std::make_unique<simkit::testing::KitProcess>(VXSIMKIT_PROGRAM, s.files, s.loadFile);
          ASSERT_NE(real->port(), 0);
          relay = std::make_unique<comm::testing::LossyRelay>(
              real->port(), comm::testing::RelayOptions{.dropPercent = 0,
                                                        .duplicatePercent = 0,
                                                        .holdPercent = 0,
                                                        .delayPercent = 100,
                                                        .delay = std::chrono::milliseconds(1500)});
          ASSERT_NO_FATAL_FAILURE(s.Start(relay->port()));
          s.client->Send(connect);
          ASSERT_TRUE(WaitUntil([&] { return relay->counts().delayed > 0; }));
          break;
        case Kit::kFrozenMidRun: {
          // A program that talks on, each line answered by the kit's worker.
          std::string lines;
          for (int k = 0; k < 1000; ++k) lines += "print line " + std::to_string(k) + "\n";
          s.files.Write("talk.txt", lines + "end\n");
          s.files.Write("bin/odrun.bat", "#!/bin/sh\ncp " + ShellQuoted(s.files / "talk.txt") +
                                             " " + ShellQuoted(s.loadFile) + "\n");
          real =
              std::make_unique<simkit::testing::KitProcess>(VXSIMKIT_PROGRAM, s.files, s.loadFile);
          ASSERT_NE(real->port(), 0);
          ASSERT_NO_FATAL_FAILURE(s.Start(real->port()));
          s.client->Send(EncodeConnect(s.program.c_str(), true, false, 0));
          std::string texts;
          ASSERT_TRUE(Hears(*s.client, "line 0", &texts)) << texts;
          ASSERT_EQ(::kill(real->pid(), SIGSTOP), 0);
          cleanup.stopped = real->pid();
          break;
        }
      }
      vx::testing::BusyLoops busy;
      if (sigterm) {
        s.ExpectSigtermEndsTesk(kLimit);
      } else {
        s.client->Close();
        ASSERT_NO_FATAL_FAILURE(s.ExpectThePluginFreed(kLimit));
        EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
      }
    }
  }
}

// A kit that freezes while its program runs: the program's first words
// reach the client, and the kit never takes the answer that the kit's
// worker sends back, the exchange going on for as long as anyone wants it.
// The exchange is the session's: SIGTERM ends Tesk, and a client that
// leaves frees the plug-in for the next client, both on a busy machine.
TEST(TeskKitRoutes, AKitFrozenWhileItsProgramRunsHoldsNeitherSigtermNorTheNextClient) {
  for (bool sigterm : {true, false}) {
    SCOPED_TRACE(sigterm ? "SIGTERM" : "the client leaves");
    vx::testing::ScratchFolder files;
    const std::string program = testing::BuildProgram(files);
    TeskInstall install;
    install.devKit = SCRIPTED_KIT_101;
    ASSERT_NO_FATAL_FAILURE(install.Start());
    TestClient client(install.port);
    client.ExpectHello();
    client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("freezes")));
    client.Send(EncodeConnect(program.c_str(), true, false, 0));
    std::string texts;
    ASSERT_TRUE(Hears(client, "the program runs", &texts)) << texts;
    vx::testing::BusyLoops busy;
    if (sigterm) {
      EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
      continue;
    }
    client.Close();
    // The next client's connect through the same plug-in.
    std::string next;
    EXPECT_TRUE(WaitUntil([&] {
      TestClient other(install.port);
      if (other.Next().bytes.empty()) return false;  // the hello
      other.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
      other.Send(EncodeConnect("", false, false, 0));
      next.clear();
      ServerMessage answer = other.NextAfterTexts(&next).Decode();
      const auto* connect = std::get_if<ConnectResult>(&answer);
      return connect != nullptr && connect->success;
    })) << next;
    EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
  }
}

// A connect that finds no kit names the address and port it tried, once,
// and leaves a note saying so; a port the kit's host says no one listens on
// is named as such, not only as a kit that does not answer.
TEST(TeskKitRoutes, AConnectThatFindsNoKitNamesWhereItLooked) {
  RouteSession s(Route::kTdev);
  SilentKit gone;
  ASSERT_NE(gone.port(), 0);
  gone.Close();
  ASSERT_NO_FATAL_FAILURE(s.Start(gone.port()));
  s.client->Send(EncodeConnect(s.program.c_str(), false, false, 0));
  std::string texts;
  EXPECT_FALSE(s.client->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
  const std::string reason =
      "[004] Unable to connect: no development kit answers at 127.0.0.1 port " +
      std::to_string(gone.port()) + ": Connection refused";
  EXPECT_EQ(Occurrences(texts, reason), 1u) << texts;
  EXPECT_TRUE(WaitUntil([&] {
    return s.install.tesk->Output().find("Tesk: the connect to the development kit failed: " + reason + "\n") !=
           std::string::npos;
  })) << s.install.tesk->Output();
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

// A section's bytes as GNU readelf dumps them ("-x"), and its row of the
// section table ("-S").
std::vector<uint8_t> ReadelfBytes(const std::string& path, const std::string& section,
                                  const fs::path& folder) {
  auto dump = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-x", section, path}, folder);
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  std::vector<uint8_t> bytes;
  std::istringstream lines(dump.out);
  for (std::string line; std::getline(lines, line);) {
    // "  0xADDRESS " then 16 bytes in groups of four, then their text.
    if (line.rfind("  0x", 0) != 0 || line.size() < 13) continue;
    std::string hex;
    for (char c : line.substr(13, 36))
      if (c != ' ') hex += c;
    for (size_t k = 0; k + 1 < hex.size(); k += 2) bytes.push_back(uint8_t(std::stoul(hex.substr(k, 2), nullptr, 16)));
  }
  return bytes;
}

TEST(TeskKitRoutes, ACoreFileHoldsTheRegistersAndMemoryTheKitGives) {
  for (Route route : kRoutes) {
    SCOPED_TRACE(RouteName(route));
    RouteSession s(route);
    simkit::SimKit kit({.loadFile = s.loadFile});
    ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
    ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
    // What the program would have set up: its stack (r1), a value in r3 and
    // in f1, and the stack's contents.
    constexpr uint32_t kStack = 0x817FFF00;
    std::array<uint8_t, simkit::kRegisterBytes> registers = kit.Registers();
    vx::target::Write32(&registers[4 * 1], kStack, vx::target::kBigEndianOrder);
    vx::target::Write32(&registers[4 * 3], 42, vx::target::kBigEndianOrder);
    vx::target::Write64(&registers[148 + 8 * 1], 0x400921FB54442D18ull, vx::target::kBigEndianOrder);
    kit.SetRegisters(registers);
    std::vector<uint8_t> stack(0x100);
    for (size_t k = 0; k < stack.size(); ++k) stack[k] = uint8_t(k ^ 0x5A);
    kit.WriteMemory(kStack, stack);

    std::string path = s.files / "prog.core";
    s.client->Send(EncodeCoreFile(path));
    std::string texts;
    CommandResult result = s.client->NextAfterTexts(&texts).As<CommandResult>();
    EXPECT_EQ(result.command, kCmdCoreFileResult);
    EXPECT_TRUE(result.success) << texts;
    EXPECT_EQ(texts, "");

    auto header = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-h", "-S", "-W", path},
                                          s.files.path());
    EXPECT_EQ(header.exitCode, 0);
    EXPECT_EQ(header.err, "");
    EXPECT_NE(header.out.find("CORE (Core file)"), std::string::npos) << header.out;
    EXPECT_NE(header.out.find("PowerPC"), std::string::npos) << header.out;
    // The program where it was loaded (its one segment, as GNU ld laid it
    // out), and the stack from r1 to the end of the console's memory.
    ElfFile elf(s.program);
    ASSERT_EQ(elf.Programs().size(), 1u);
    char row[64];
    std::snprintf(row, sizeof row, "KVDump.Memory     PROGBITS        %08x", elf.Programs()[0].p_vaddr);
    EXPECT_NE(header.out.find(row), std::string::npos) << header.out;
    EXPECT_NE(header.out.find("KVDump.Memory     PROGBITS        817fff00"), std::string::npos) << header.out;
    std::vector<uint8_t> image = ReadelfBytes(path, "2", s.files.path());
    ASSERT_EQ(image.size(), elf.Programs()[0].p_memsz);
    size_t entry = 0x80003100 - elf.Programs()[0].p_vaddr;
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + long(entry), image.begin() + long(entry) + 12),
              testing::kBuiltProgramWords);
    EXPECT_EQ(ReadelfBytes(path, "3", s.files.path()), stack);

    // Register records: number, size, value in the file's little-endian order.
    std::vector<uint8_t> records = ReadelfBytes(path, "KVDump.Registers", s.files.path());
    ASSERT_EQ(records.size(), 2880u);
    std::map<uint32_t, std::vector<uint8_t>> values;
    for (size_t at = 0; at + 8 <= records.size();) {
      uint32_t number = vx::target::Read32(&records[at], vx::target::kLittleEndianOrder);
      uint32_t size = vx::target::Read32(&records[at + 4], vx::target::kLittleEndianOrder);
      if (size == 0) break;
      values[number].assign(records.begin() + long(at) + 8, records.begin() + long(at + 8 + size));
      at += 8 + size;
    }
    auto word = [&](uint32_t number) {
      return values[number].size() == 4 ? vx::target::Read32(values[number].data(), vx::target::kLittleEndianOrder)
                                        : 0xDEADu;
    };
    EXPECT_EQ(word(kCoreGeneralFirst + 1), kStack);
    EXPECT_EQ(word(kCoreGeneralFirst + 3), 42u);
    EXPECT_EQ(word(kCoreGeneralFirst + 36), 0x80003100u);  // the program counter: the entry
    ASSERT_EQ(values[kCoreFloatFirst + 1].size(), 8u);
    EXPECT_EQ(vx::target::Read64(values[kCoreFloatFirst + 1].data(), vx::target::kLittleEndianOrder),
              0x400921FB54442D18ull);
    EXPECT_EQ(values.size(), 37u + 33u + 70u + 64u);
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
  }
}

// Over either route the core file is given up at the kit's next memory
// read, within the piece of memory under way: the stack's first piece is
// never read whole.
TEST(TeskKitRoutes, SigtermWhileACoreFileReadsTheKitsMemoryEndsTheServerAndLeavesNoFile) {
  for (Route route : kRoutes) {
    SCOPED_TRACE(RouteName(route));
    RouteSession s(route);
    simkit::SimKit kit({.loadFile = s.loadFile});
    ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
    ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
    // A stack pointer low in the console's memory: the stack range runs from
    // it to the end of the memory, nearly all of it, thousands of the kit's
    // read commands.
    constexpr uint32_t kStack = 0x80000100;
    std::array<uint8_t, simkit::kRegisterBytes> registers = kit.Registers();
    vx::target::Write32(&registers[4 * 1], kStack, vx::target::kBigEndianOrder);
    kit.SetRegisters(registers);
    auto reads = [&] {
      std::vector<uint8_t> commands = kit.Commands();
      return size_t(std::count(commands.begin(), commands.end(), uint8_t(comm::kQdxReadMemory)));
    };
    ElfFile elf(s.program);
    ASSERT_EQ(elf.Programs().size(), 1u);
    auto commandsFor = [](uint64_t bytes) { return size_t((bytes + comm::kQdxMaxBody - 1) / comm::kQdxMaxBody); };
    const size_t before = reads();
    const size_t programReads = commandsFor(elf.Programs()[0].p_memsz);
    const size_t pieceReads = commandsFor(kCoreReadPiece);

    std::string path = s.files / "prog.core";
    s.client->Send(EncodeCoreFile(path));
    // The stack's read has begun: the server is stopped in its first piece.
    ASSERT_TRUE(WaitUntil([&] { return reads() > before + programReads; }));
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM, std::chrono::seconds(30)), 0) << s.install.tesk->Output();
    std::string out = s.install.tesk->Output();
    EXPECT_NE(out.find("Tesk: gave up the core file " + path + " at "), std::string::npos) << out;
    EXPECT_NE(out.find(" bytes of memory: the server is stopping\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Tesk: stopped"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(path));
    EXPECT_LT(reads(), before + programReads + pieceReads) << "the stack's first piece was read whole";
  }
}

TEST(TeskKitRoutes, AKitThatGivesNoRegistersGetsNoCoreFileAndIsNamed) {
  // The test kit refuses every register read.
  TeskInstall install;
  install.Start();
  ASSERT_NE(install.tesk, nullptr);
  TestClient client(install.port);
  client.ExpectHello();
  client.Send(EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9")));
  client.Send(EncodeConnect("", false, false, 0));
  std::string texts;
  ASSERT_TRUE(client.NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
  std::string path = install.folder.scratch / "none.core";
  client.Send(EncodeCoreFile(path));
  texts.clear();
  CommandResult result = client.NextAfterTexts(&texts).As<CommandResult>();
  EXPECT_EQ(result.command, kCmdCoreFileResult);
  EXPECT_FALSE(result.success);
  EXPECT_NE(texts.find("Can't write core file '" + path +
                       "': the development kit gives none of the registers a core file holds"),
            std::string::npos)
      << texts;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

TEST(TeskKitRoutes, DisconnectingARunningGdevProgramRunsTheStopScriptOrNamesIt) {
  RouteSession s(Route::kGdev);
  simkit::SimKit kit({.loadFile = s.loadFile});
  ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
  ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload(true));
  // No "odstop.bat" on PATH: the disconnect fails and says which script.
  std::string texts;
  CommandResult disconnect = s.Disconnect(&texts);
  EXPECT_EQ(disconnect.command, kCmdDisconnectResult);
  EXPECT_FALSE(disconnect.success);
  EXPECT_NE(texts.find("[005] Stop script create process has failed: \"odstop.bat $F $P\" "
                       "(odstop.bat is not on PATH)"),
            std::string::npos)
      << texts;
  EXPECT_EQ(texts.find("Load script"), std::string::npos) << texts;
  // With one on PATH it runs, given its command line as it stands.
  s.files.Write("bin/odstop.bat", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " +
                                      ShellQuoted(s.files / "stop-args.txt") + "\n");
  fs::permissions(s.files.path() / "bin" / "odstop.bat", fs::perms::owner_all, fs::perm_options::add);
  texts.clear();
  EXPECT_TRUE(s.Disconnect(&texts).success) << texts;
  EXPECT_EQ(vx::testing::ReadText(s.files / "stop-args.txt"), "$F\n$P\n");
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

}  // namespace
}  // namespace vx::tesk

namespace vx::tesk {
namespace {

using vx::testing::ShellQuoted;

// ---- What fails is said, to whom it concerns ---------------------------------------

TEST(TeskKitRoutes, ALoadFileTheKitRefusesFailsTheDownloadWithTheKitsReason) {
  // A kit with 16 bytes of memory: the program's segment does not fit, and
  // the kit refuses it. The client must not hear that the download worked.
  for (Route route : kRoutes) {
    SCOPED_TRACE(RouteName(route));
    RouteSession s(route);
    simkit::testing::KitProcess kit(VXSIMKIT_PROGRAM, s.files, s.loadFile, {"--memory-size", "16"});
    ASSERT_NE(kit.port(), 0);
    ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
    s.client->Send(EncodeConnect(s.program.c_str(), false, false, 0));
    std::string texts;
    ASSERT_TRUE(s.client->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    texts.clear();
    DownloadResult download = s.client->NextAfterTexts(&texts).As<DownloadResult>();
    EXPECT_FALSE(download.success);
    EXPECT_NE(texts.find("vxsimkit: refused the load file " + s.loadFile + ": segment "), std::string::npos)
        << texts;
    EXPECT_NE(texts.find("more than the kit's memory of 16 bytes"), std::string::npos) << texts;
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
  }
}

TEST(TeskKitRoutes, AClientSharingAKitAnotherLostIsToldWhyItsReadFails) {
  RouteSession s(Route::kTdev);
  simkit::SimKit kit({.loadFile = s.loadFile});
  ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
  ASSERT_NO_FATAL_FAILURE(s.ConnectAndDownload());
  // A second client joins the same kit and downloads too.
  TestClient other(s.install.port);
  timeval bound{60, 0};
  ::setsockopt(other.Socket().Handle(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
  other.ExpectHello();
  other.Send(EncodeSetTarget(kTargetGameCube, testing::TdevBlock(kit.port())));
  other.Send(EncodeConnect(s.program.c_str(), false, false, 0));
  std::string texts;
  ASSERT_TRUE(other.NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
  ASSERT_TRUE(other.NextAfterTexts(&texts).As<DownloadResult>().success) << texts;
  // The kit falls silent: the first client's read loses it.
  kit.SetSilent(true);
  texts.clear();
  EXPECT_TRUE(s.Read(0x80003100, 4, &texts).empty());
  EXPECT_NE(texts.find(SilentKitText(kit.port())), std::string::npos) << texts;
  // The other client's read fails at once, and it hears why.
  other.Send(EncodeReadMemory(0, 4, 0x80003100));
  texts.clear();
  EXPECT_FALSE(other.NextAfterTexts(&texts).As<ReadMemoryResult>().success);
  EXPECT_NE(texts.find(SilentKitText(kit.port())), std::string::npos) << texts;
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

TEST(TeskKitRoutes, AGdevDownloadWithoutItsLibraryOrItsKitNamesWhatIsMissing) {
  enum class KitPort { kUnset, kTheKits, kNobodys };
  struct Case {
    bool library;     // ODEMUSDKBIN set
    KitPort kitPort;  // VX_EXI2_KIT_PORT
    std::string missing;
  };
  SilentKit gone;
  ASSERT_NE(gone.port(), 0);
  gone.Close();
  const Case cases[] = {
      {false, KitPort::kTheKits,
       "[004] Unable to connect: no path of the EXI2 library odemu_exi2_comm.dll: ODEMUSDKBIN is not set"},
      {true, KitPort::kUnset, "could not open the link to the kit: VX_EXI2_KIT_PORT is not set"},
      // Where the kit was looked for, as the TDEV route names it.
      {true, KitPort::kNobodys,
       "could not open the link to the kit: no development kit answers at 127.0.0.1 port " +
           std::to_string(gone.port()) + " (VX_EXI2_KIT_PORT)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    RouteSession s(Route::kGdev);
    simkit::SimKit kit({.loadFile = s.loadFile});
    if (!c.library) unsetenv("ODEMUSDKBIN");
    ASSERT_NO_FATAL_FAILURE(s.Start(c.kitPort == KitPort::kTheKits   ? kit.port()
                                    : c.kitPort == KitPort::kNobodys ? gone.port()
                                                                     : 0));
    s.client->Send(EncodeConnect(s.program.c_str(), false, false, 0));
    std::string texts;
    ASSERT_TRUE(s.client->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    texts.clear();
    EXPECT_FALSE(s.client->NextAfterTexts(&texts).As<DownloadResult>().success);
    EXPECT_NE(texts.find(c.missing), std::string::npos) << texts;
    EXPECT_TRUE(WaitUntil([&] {
      std::string out = s.install.tesk->Output();
      return out.find("Tesk: the download of " + s.program + " failed: [004] Unable to connect: ") !=
                 std::string::npos &&
             out.find(c.missing) != std::string::npos;
    })) << s.install.tesk->Output();
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
  }
}

TEST(TeskPreferences, WhatTheManagerCannotUseIsNamedToTheClientAndInTheNotes) {
  // The build's VxGamePrefs beside a real Tesk, its file changed before each
  // set-target; a simulated kit tells whether the TDEV route was taken (a
  // TDEV connect reaches it, a GDEV connect does not).
  simkit::SimKit kit;
  TeskInstall install;
  install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "VxGamePrefs", "");
  ASSERT_NO_FATAL_FAILURE(install.Start("", false));
  const std::string file = install.folder.scratch / "prefs/VxGamePrefs.txt";
  const std::string tdev = "protocol=VorenQDX - TDEV\n";
  struct Case {
    std::string name;
    std::string content;  // "/" makes the file a folder, "->" a link to nowhere, "->self" one to itself,
                          // "->PATH" one to PATH
    std::string named;    // empty: nothing is refused
    bool tdevRoute;
  };
  const std::string longScript = "load_script=" + std::string(70, 'x') + "\n";
  const Case cases[] = {
      {"typo in letter case", "protocol=VorenQDX - TDEv\n",
       "Tesk: protocol \"VorenQDX - TDEv\" is none of \"VorenQDX - TDEV\", \"VorenQDX - GDEV\" and "
       "\"VorenQDX - DDH\" (letter case and blanks count): the GDEV route (kvcpdolphin) is taken",
       false},
      {"typo in blanks", "protocol=VorenQDX-TDEV\n", "Tesk: protocol \"VorenQDX-TDEV\" is none of", false},
      {"byte order mark", "\xEF\xBB\xBF" + tdev, "", true},
      {"kinds=3", "kinds=3\n" + tdev,
       "VxGamePrefs: " + file + ":1: kinds=3 names \"3\", no target kind (2 GameCube, 1 PlayStation 2): "
       "these preferences serve no such kind",
       false},
      {"kinds=GameCube", "kinds=GameCube\n" + tdev,
       "VxGamePrefs: " + file + ":1: kinds=GameCube names \"GameCube\", no target kind", false},
      {"binary bytes", std::string("\x01\x02\xFF\x00zz\n", 7) + tdev,
       "VxGamePrefs: " + file + ":1: \"\\x01\\x02\\xFF\\x00zz\" is not KEY=VALUE: passed over", true},
      {"unknown key", "protcol=VorenQDX - TDEV\n",
       "VxGamePrefs: " + file + ":1: \"protcol\" is no key of these preferences: passed over", false},
      {"a folder", "/", "VxGamePrefs: " + file + " is a folder, not a file of KEY=VALUE lines", false},
      {"kinds with no kind", "kinds=\n" + tdev,
       "VxGamePrefs: " + file + ":1: kinds= names no target kind (2 GameCube, 1 PlayStation 2): "
       "these preferences serve no kind",
       false},
      {"a protocol given twice", "protocol=VorenQDX - GDEV\n" + tdev,
       "VxGamePrefs: " + file + ":2: protocol is given again (first at line 1): this one is used", true},
      {"a link to nowhere", "->",
       "VxGamePrefs: " + file + " is a symbolic link to nowhere.txt, which does not exist: none of its "
       "preferences is given",
       false},
      {"a link to itself", "->self",
       "VxGamePrefs: " + file + " cannot be read: Too many levels of symbolic links: none of its preferences is given",
       false},
      {"CR line ends", "kinds=2\rprotocol=VorenQDX - TDEV\r", "", true},
      {"a NUL byte in a value", tdev + std::string("load_script=tdevload $F\0; rm -rf $P\n", 36),
       "VxGamePrefs: " + file + ":2: load_script=\"tdevload $F\\x00; rm -rf $P\" holds a NUL byte: not given",
       true},
      {"a device", "->/dev/zero",
       "VxGamePrefs: " + file + " cannot be read: it holds more than 1048576 bytes, more than any file of "
       "preferences: none of its preferences is given",
       false},
      {"a load script too long", tdev + longScript,
       "VxGamePrefs: " + file + ":2: load_script is 70 characters long, more than the 63 the server "
       "takes: not given",
       true},
  };
  TestClient client(install.port);
  client.ExpectHello();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    if (c.content == "/")
      fs::create_directory(file);
    else if (c.content == "->")
      fs::create_symlink("nowhere.txt", file);
    else if (c.content == "->self")
      fs::create_symlink("VxGamePrefs.txt", file);
    else if (c.content.starts_with("->"))
      fs::create_symlink(c.content.substr(2), file);
    else
      install.folder.scratch.Write("prefs/VxGamePrefs.txt", c.content);
    const uint64_t sessions = kit.Sessions();
    client.Send(EncodeSetTarget(kTargetGameCube, testing::TdevBlock(kit.port())));
    client.Send(EncodeConnect("", false, false, 0));
    std::string texts;
    ASSERT_TRUE(client.NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    EXPECT_EQ(kit.Sessions() > sessions, c.tdevRoute) << texts;
    if (c.named.empty()) {
      EXPECT_EQ(texts, "Connecting to development kit...\r\n");
    } else {
      // Told once, before the connect's own words.
      EXPECT_EQ(texts.find(c.named), 0u) << texts;
      EXPECT_EQ(texts.find(c.named, 1), std::string::npos) << texts;
      EXPECT_TRUE(WaitUntil([&] { return install.tesk->Output().find(c.named) != std::string::npos; }))
          << install.tesk->Output();
    }
    client.Send(EncodeBareCommand(kCmdDisconnect));
    texts.clear();
    EXPECT_TRUE(client.NextAfterTexts(&texts).As<CommandResult>().success) << texts;
  }
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

// The notes VxGamePrefs gives when asked about a GameCube target with its
// file in `folder`, and the protocol it then gives ("" for none), asked in
// a child process that runs as the user `nobody` when the test runs as
// root: the system lets root read what no user can.
std::string AskGamePrefsAsAUser(const std::string& folder, std::string* protocol) {
  std::string got = testing::AsAUser([&] {
    std::string said;
    ::setenv("VX_GAME_PREFS", folder.c_str(), 1);
    void* library = ::dlopen(VX_GAME_PREFS_PATH, RTLD_NOW | RTLD_LOCAL);
    auto notes = library ? reinterpret_cast<tesk::SetPrefMgrNotesFunction>(
                               ::dlsym(library, tesk::kSetPrefMgrNotesName))
                         : nullptr;
    auto get = library ? reinterpret_cast<tesk::GetPrefMgrFunction>(::dlsym(library, tesk::kGetPrefMgrName))
                       : nullptr;
    if (notes == nullptr || get == nullptr) return std::string("cannot load the manager");
    notes([](void* context, const char* line) { *static_cast<std::string*>(context) += std::string(line) + "\n"; },
          &said);
    tesk::IPrefMgr* manager = nullptr;
    get(&manager, nullptr);
    // The server's first question about a target reads the file anew.
    said.clear();
    manager->AcceptsTargetKind(2);
    char text[64] = {};
    uint32_t size = sizeof text;
    return said + std::string("protocol=") + (manager->GetText("protocol", text, &size) ? text : "") + "\n";
  });
  const size_t at = got.rfind("protocol=");
  if (at != std::string::npos) {
    *protocol = got.substr(at + 9, got.size() - at - 10);
    got.erase(at);
  }
  return got;
}

// A file of preferences the user cannot reach is named with the reason,
// never taken for no file (which would take the default route in silence).
TEST(TeskPreferences, AFileTheUserCannotReachIsNamedWithTheReason) {
  struct Case {
    const char* what;
    mode_t folderMode, fileMode;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder that cannot be searched", 0000, 0644, "Permission denied"},
      {"a file that cannot be read", 0755, 0000, "Permission denied"},
      {"a file that can be read", 0755, 0644, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vx::testing::ScratchFolder scratch;
    fs::permissions(scratch.path(), fs::perms(0755));
    const std::string folder = scratch / "prefs";
    const std::string file = folder + "/VxGamePrefs.txt";
    scratch.Write("prefs/VxGamePrefs.txt", "protocol=VorenQDX - TDEV\n");
    fs::permissions(file, fs::perms(c.fileMode));
    fs::permissions(folder, fs::perms(c.folderMode));
    std::string protocol;
    const std::string notes = AskGamePrefsAsAUser(folder, &protocol);
    fs::permissions(folder, fs::perms(0755));
    if (notes == "cannot become nobody")
      GTEST_SKIP() << "run as root without the privilege to become another user, which a folder mode keeps out";
    if (c.reason == nullptr) {
      EXPECT_EQ(notes, "");
      EXPECT_EQ(protocol, "VorenQDX - TDEV");
    } else {
      EXPECT_EQ(notes, "VxGamePrefs: " + file + " cannot be read: " + c.reason +
                           ": none of its preferences is given\n");
      EXPECT_EQ(protocol, "");
    }
  }
}

TEST(TeskNotes, NotesFromManyThreadsAtOnceStayOneALine) {
  // Hundreds of connections left in the middle of a message are closed at
  // about the same moment, each by its own thread, each with a note.
  TeskInstall install;
  ASSERT_NO_FATAL_FAILURE(install.Start("partial_message_wait=1\r\n"));
  const Bytes setTarget = EncodeSetTarget(kTargetGameCube, GameCubeBlock("10.0.0.9"));
  // Notes that are not kept apart run into each other in some rounds, not
  // in every one: a few rounds make it all but sure.
  constexpr int kRounds = 3;
  constexpr int kConnections = 400;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::unique_ptr<TestClient>> halfSent;
    std::vector<int> fds;
    for (int k = 0; k < kConnections; ++k) {
      halfSent.push_back(std::make_unique<TestClient>(install.port));
      halfSent.back()->ExpectHello();
      comm::testing::RawSend(halfSent.back()->Socket().Handle(), setTarget.data(), 8);
      fds.push_back(halfSent.back()->Socket().Handle());
    }
    ASSERT_EQ(ClosedByPeer(fds, std::chrono::seconds(60)), fds.size());
  }
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
  std::istringstream lines(install.tesk->Output());
  int closed = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(line.empty()) << "an empty line";
    if (line.rfind("Tesk: closed the connection of 127.0.0.1 port ", 0) != 0) continue;
    ++closed;
    EXPECT_EQ(line.find("Tesk:", 1), std::string::npos) << "two notes on one line: " << line;
  }
  EXPECT_EQ(closed, kRounds * kConnections);
}

TEST(SimKitProgram, AnIdleKitWaitsForADatagramWithoutWaking) {
  // A kit that sleeps and looks in a loop wakes hundreds of times a second;
  // one that waits for a datagram wakes for none. Before any host, and with
  // a host connected that has nothing to say.
  RouteSession s(Route::kTdev);
  simkit::testing::KitProcess kit(VXSIMKIT_PROGRAM, s.files, s.loadFile);
  ASSERT_NE(kit.port(), 0);
  auto wakeupsWhileIdle = [&] {
    uint64_t before = Wakeups(kit.pid());
    pollfd p{.fd = -1, .events = 0, .revents = 0};
    ::poll(&p, 1, 1000);
    return Wakeups(kit.pid()) - before;
  };
  EXPECT_LT(wakeupsWhileIdle(), 50u);
  ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
  s.client->Send(EncodeConnect("", false, false, 0));
  std::string texts;
  ASSERT_TRUE(s.client->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
  EXPECT_LT(wakeupsWhileIdle(), 50u);
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

// A load script that cannot be run fails the download with its cause, over
// either route: how the script ended and what it said.
TEST(TeskKitRoutes, ALoadScriptThatCannotRunGivesTheClientItsCause) {
  for (Route route : kRoutes) {
    SCOPED_TRACE(RouteName(route));
    RouteSession s(route);
    fs::remove(s.files.path() / "bin" / "odrun.bat");
    simkit::SimKit kit({.loadFile = s.loadFile});
    ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
    s.client->Send(EncodeConnect(s.program.c_str(), false, false, 0));
    std::string texts;
    ASSERT_TRUE(s.client->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    texts.clear();
    EXPECT_FALSE(s.client->NextAfterTexts(&texts).As<DownloadResult>().success);
    const std::string reason =
        "[018] Error in launch.: the load script exited with status 127: sh: 1: odrun.bat: not found";
    EXPECT_EQ(Occurrences(texts, reason), 1u) << texts;
    EXPECT_TRUE(WaitUntil([&] {
      return s.install.tesk->Output().find("Tesk: the download of " + s.program + " failed: " + reason) !=
             std::string::npos;
    })) << s.install.tesk->Output();
    EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
  }
}

// Eight clients share one kit, each downloading again and again, now a
// program the load script takes, now one of its own that the script
// refuses, naming it. Every failed download is told its own reason (the
// one that names its own program), once, and the server notes it.
TEST(TeskKitRoutes, ClientsSharingAKitEachHearTheirOwnFailuresReasonOnce) {
  RouteSession s(Route::kTdev);
  // The copy is put in place with rename(2) itself (perl is in every
  // Debian system): coreutils' mv, racing the other clients' renames and
  // the kit's removal of the file, can fail on its own.
  s.files.Write(
      "bin/odrun.bat",
      "#!/bin/sh\ncase \"$1\" in *refused*) echo \"the kit refuses $1\" >&2; exit 3;; esac\n"
      "cp \"$1\" " +
          ShellQuoted(s.loadFile) + ".$$ && perl -e 'rename $ARGV[0], $ARGV[1] or die \"$!\\n\"' " +
          ShellQuoted(s.loadFile) + ".$$ " + ShellQuoted(s.loadFile) + "\n");
  simkit::SimKit kit({.loadFile = s.loadFile});
  ASSERT_NO_FATAL_FAILURE(s.Start(kit.port()));
  constexpr int kClients = 8;
  constexpr int kRounds = 20;
  std::vector<std::unique_ptr<TestClient>> clients;
  std::vector<std::string> refused;
  for (int k = 0; k < kClients; ++k) {
    clients.push_back(k == 0 ? std::move(s.client) : s.NewClient());
    refused.push_back(s.files / ("refused-" + std::to_string(k) + ".elf"));
    fs::copy_file(s.program, refused.back());
  }
  auto reasonFor = [&](int k) {
    return "[018] Error in launch.: the load script exited with status 3: the kit refuses " + refused[k];
  };
  std::vector<std::string> faults(kClients);
  std::vector<std::thread> threads;
  for (int k = 0; k < kClients; ++k) {
    threads.emplace_back([&, k] {
      TestClient& client = *clients[k];
      for (int round = 0; round < kRounds && faults[k].empty(); ++round) {
        const bool fails = round % 2 == 1;
        if (round > 0) client.Send(EncodeSetTarget(kTargetGameCube, s.block));
        client.Send(EncodeConnect((fails ? refused[k] : s.program).c_str(), false, false, 0));
        std::string texts;
        // A connected client's connect disconnects it first, and says so.
        Received connect = client.NextAfterTexts(&texts);
        ServerMessage decoded = connect.Decode();
        if (const auto* result = std::get_if<CommandResult>(&decoded);
            result != nullptr && result->command == kCmdDisconnectResult)
          decoded = (connect = client.NextAfterTexts(&texts)).Decode();
        const auto* connected = std::get_if<ConnectResult>(&decoded);
        if (connected == nullptr || !connected->success) {
          faults[k] = "round " + std::to_string(round) + ": no connect: " + texts;
          break;
        }
        Received download = client.NextAfterTexts(&texts);
        decoded = download.Decode();
        const auto* loaded = std::get_if<DownloadResult>(&decoded);
        if (loaded == nullptr || loaded->success == fails) {
          faults[k] = "round " + std::to_string(round) + ": the download " +
                      (loaded == nullptr ? "got no answer" : loaded->success ? "worked" : "failed") + ": " + texts;
        } else if (fails && Occurrences(texts, reasonFor(k)) != 1) {
          faults[k] = "round " + std::to_string(round) + ": its reason " +
                      std::to_string(Occurrences(texts, reasonFor(k))) + " times in: " + texts;
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (int k = 0; k < kClients; ++k) EXPECT_EQ(faults[k], "") << "client " << k;
  std::string out = s.install.tesk->Output();
  for (int k = 0; k < kClients; ++k)
    EXPECT_EQ(Occurrences(out, "Tesk: the download of " + refused[k] + " failed: " + reasonFor(k) + "\n"),
              size_t(kRounds / 2))
        << out;
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

// ---- vxcomm sessions ---------------------------------------------------------------------

// vxcomm against a server that answers its greeting, connect, download and
// first read as Tesk does, and then goes away or freezes (as under SIGSTOP),
// its connection held: the reads left are not sent, and once the one read
// has ended the waiting (the lost connection at once, the frozen server
// after one answer wait), nothing more is waited for; the disconnect still
// goes to a frozen server, which may wake, unanswered. The one cause is
// named, once: a server that sends what cannot be a message, or goes in
// the middle of one, is named with its address and what it sent, not taken
// for one that merely closed.
TEST(VxcommSession, AServerThatGoesAwayOrFreezesDuringTheReadsIsWaitedForOnce) {
  struct Case {
    const char* name;
    bool freezes;
    std::string cause;  // PORT stands for the server's port
    Bytes last = {};    // what the server sends before it goes
  };
  constexpr int kWaitMs = 500;
  const uint8_t answer[4] = {1, 2, 3, 4};
  const Bytes answered = EncodeReadMemoryResult(true, answer);
  const Case cases[] = {
      {"goes away", false, "vxcomm: Connection to host server has been lost!\n"},
      {"freezes", true,
       "vxcomm: no answer from the server: it sent nothing for " + std::to_string(kWaitMs) +
           " ms\n"},
      {"sends a length no message has", false,
       "vxcomm: Connection to host server has been lost! The server at 127.0.0.1 port PORT: "
       "message refused: "
       "its length field 5000 is longer than the largest message (2068 bytes)\n",
       Bytes{0x88, 0x13, 0, 0, 15, 0, 0, 0}},
      {"goes in the middle of an answer", false,
       "vxcomm: Connection to host server has been lost! The server at 127.0.0.1 port PORT: the "
       "connection ended "
       "in the middle of a message: 10 of its " +
           std::to_string(answered.size()) + " bytes came\n",
       Bytes(answered.begin(), answered.begin() + 10)},
  };
  ::setenv("VXCOMM_ANSWER_WAIT_MS", std::to_string(kWaitMs).c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vx::testing::ScratchFolder files;
    files.Write("prog.elf", "any program: the server here never reads it");
    comm::CKVSocket listener;
    const uint16_t port = comm::testing::ListenOnFreePort(listener);
    ASSERT_NE(port, 0);
    std::vector<uint32_t> commands;
    std::thread server([&] {
      comm::CKVSocket client;
      if (!listener.Accept(&client)) return;
      comm::testing::BoundReceives(client.Handle());
      SendMessage(client, EncodeHello());
      bool frozen = false;
      for (;;) {
        uint8_t* buffer = nullptr;
        uint32_t length = 0;
        // A frozen server's connection ends when vxcomm closes it; the
        // bounded receive ends it too should vxcomm wait for ever.
        if (client.ReceiveMessage(&buffer, &length, 0) == 0) break;
        std::unique_ptr<uint8_t[]> owned(buffer);
        const uint32_t command = buffer[4];
        commands.push_back(command);
        if (frozen) continue;
        if (command == kCmdConnect) {
          SendMessage(client, EncodeConnectResult(true, false, "127.0.0.1"));
          SendMessage(client, EncodeDownloadResult(true, files / "prog.elf"));
        } else if (command == kCmdReadMemory) {
          // The first read is answered; the server goes with the second.
          if (std::ranges::count(commands, uint32_t{kCmdReadMemory}) == 2) {
            if (!c.last.empty())
              comm::testing::RawSend(client.Handle(), c.last.data(), c.last.size());
            if (!c.freezes) break;
            frozen = true;
            continue;
          }
          const uint8_t bytes[4] = {1, 2, 3, 4};
          SendMessage(client, EncodeReadMemoryResult(true, bytes));
        }
      }
      client.Close();
    });
    auto session = vx::testing::RunProgram(
        {VXCOMM_PROGRAM, "--port", std::to_string(port), "--client", KVCPCLIENT_PATH,
         files / "prog.elf", "0x100", "4", "0x200", "4", "0x300", "4", "0x400", "4"},
        files.path());
    server.join();
    EXPECT_EQ(session.exitCode, 1) << session.out << session.err;
    EXPECT_EQ(session.out,
              "server: hello, protocol version 100\n"
              "connect: ok\n"
              "download: ok " +
                  files / "prog.elf" +
                  "\n"
                  "read 0x00000100: 01 02 03 04\n");
    std::string cause = c.cause;
    if (size_t at = cause.find("PORT"); at != std::string::npos)
      cause.replace(at, 4, std::to_string(port));
    EXPECT_EQ(session.err, cause);
    // The reads stopped at the one the server went away or froze with.
    EXPECT_EQ(std::ranges::count(commands, uint32_t{kCmdReadMemory}), 2) << session.out;
    if (c.freezes) {
      EXPECT_EQ(commands.back(), uint32_t{kCmdDisconnect});
    }
  }
  ::unsetenv("VXCOMM_ANSWER_WAIT_MS");
}

// A Tesk whose preference manager chooses the TDEV plug-in, a simulated kit
// in this process, and vxcomm sessions with them.
struct VxcommOverTdev {
  vx::testing::ScratchFolder files;
  simkit::SimKit kit;
  // In front of the kit when a test cuts it off (see Relay).
  std::unique_ptr<comm::testing::LossyRelay> relay;
  TeskInstall install;

  explicit VxcommOverTdev(simkit::SimKitOptions options = {}) : kit(options) {}
  // `preferences` are further lines of the preference manager's file,
  // `settings` of the server's settings file.
  void Start(const std::string& preferences = "", const std::string& settings = "") {
    install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "tdev",
                                    "protocol=VorenQDX - TDEV\n" + preferences);
    install.Start(settings, false);
  }
  // A relay that loses nothing, through which the sessions reach the kit
  // from now on: the test cuts the kit off there.
  comm::testing::LossyRelay& Relay() {
    relay = std::make_unique<comm::testing::LossyRelay>(
        kit.port(),
        comm::testing::RelayOptions{.dropPercent = 0, .duplicatePercent = 0, .holdPercent = 0});
    return *relay;
  }
  // The kit's port as the sessions name it: the relay's, when there is one.
  uint16_t KitPort() const { return relay != nullptr ? relay->port() : kit.port(); }
  // A data file of `size` bytes that differ from their neighbours.
  std::string DataFile(const std::string& name, size_t size, uint8_t seed) {
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>(seed + i * 13 + (i >> 8));
    files.Write(name, data);
    return files / name;
  }
  std::string Contents(const std::string& name) const { return vx::testing::ReadText(files / name); }
  vx::testing::ProgramResult Vxcomm(const std::vector<std::string>& words) {
    std::vector<std::string> args = {VXCOMM_PROGRAM, "--port",        std::to_string(install.port),
                                     "--client",     KVCPCLIENT_PATH, "--kit-address",
                                     "127.0.0.1",    "--kit-port",    std::to_string(KitPort())};
    args.insert(args.end(), words.begin(), words.end());
    return vx::testing::RunProgram(args, files.path());
  }
  // vxcomm's line for a read of `bytes`' size at `address`.
  static std::string ReadLine(uint32_t address, std::string_view bytes) {
    char line[32];
    std::snprintf(line, sizeof line, "read 0x%08x:", address);
    std::string text = line;
    for (char c : bytes) {
      std::snprintf(line, sizeof line, " %02x", static_cast<uint8_t>(c));
      text += line;
    }
    return text + "\n";
  }
};

TEST(VxcommSession, ADownloadScriptSucceedsOnlyWhenEveryLineDid) {
  // Scripts of bload lines only: their own result ends the download. A
  // line that fails fails the download and the session; the lines after it
  // are still carried out.
  struct Case {
    const char* name;
    bool missingFirst;  // the first data file is not there
    int exitCode;
  };
  const Case cases[] = {
      {"every data file there", false, 0},
      {"the first data file missing", true, 1},
  };
  VxcommOverTdev s;
  ASSERT_NO_FATAL_FAILURE(s.Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string first = c.missingFirst ? s.files / "absent.bin" : s.DataFile("a.bin", 1500, 1);
    const std::string second = s.DataFile("b.bin", 100, 2);
    const std::string script = s.files / "load.bat";
    s.files.Write("load.bat", "bload ee \"" + first + "\" 0x81000000\r\nbload ee \"" + second + "\" 0x81001000\r\n");
    auto session = s.Vxcomm({script, "0x81000000", "4", "0x81001000", "4"});
    EXPECT_EQ(session.exitCode, c.exitCode) << session.out << session.err;
    EXPECT_NE(session.out.find(c.exitCode == 0 ? "download: ok " + script + "\n"
                                               : "download: failed " + script + "\n"),
              std::string::npos)
        << session.out;
    EXPECT_NE(session.out.find("tesk: " + second + " has been downloaded\n"), std::string::npos) << session.out;
    const std::vector<uint8_t> written = s.kit.ReadMemory(0x81001000, 100);
    EXPECT_EQ(std::string(written.begin(), written.end()), s.Contents("b.bin"));
    if (c.missingFirst) {
      EXPECT_NE(session.out.find("tesk: " + first + " was not found\n"), std::string::npos) << session.out;
      EXPECT_NE(session.out.find("tesk: The download script " + script + " failed: 1 of its 2 lines failed\n"),
                std::string::npos)
          << session.out;
      // A download that failed reads nothing.
      EXPECT_EQ(session.out.find("read 0x"), std::string::npos) << session.out;
    } else {
      EXPECT_NE(session.out.find(VxcommOverTdev::ReadLine(0x81000000, s.Contents("a.bin").substr(0, 4)) +
                                 VxcommOverTdev::ReadLine(0x81001000, s.Contents("b.bin").substr(0, 4))),
                std::string::npos)
          << session.out;
    }
    EXPECT_NE(session.out.find("disconnect: ok\n"), std::string::npos) << session.out;
  }
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

TEST(VxcommSession, ASlowKitsDownloadGoesOnAsLongAsEachPieceComes) {
  // Each piece of the data file takes the kit longer than a quarter of
  // vxcomm's answer wait, and the whole file far longer than the wait: the
  // server's note for each piece keeps the session waiting for the end.
  constexpr int kWaitMs = 2000;
  VxcommOverTdev s({.writeAnswerDelay = std::chrono::milliseconds(kWaitMs / 4 + 100)});
  ASSERT_NO_FATAL_FAILURE(s.Start());
  const std::string data = s.DataFile("slow.bin", 6 * 1024, 3);
  const std::string script = s.files / "load.bat";
  s.files.Write("load.bat", "bload ee \"" + data + "\" 0x81000000\n");
  ::setenv("VXCOMM_ANSWER_WAIT_MS", std::to_string(kWaitMs).c_str(), 1);
  auto session = s.Vxcomm({script, "0x81001400", "8"});
  ::unsetenv("VXCOMM_ANSWER_WAIT_MS");
  EXPECT_EQ(session.exitCode, 0) << session.out << session.err;
  EXPECT_NE(session.out.find("download: ok " + script + "\n" +
                             VxcommOverTdev::ReadLine(0x81001400, s.Contents("slow.bin").substr(0x1400, 8))),
            std::string::npos)
      << session.out;
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

TEST(VxcommSession, ADataFileWhoseKitGoesAwayFailsTheDownloadWithTheKitsCause) {
  // The kit falls silent while it takes the first piece: the piece is
  // never acknowledged, and the download fails naming the silent kit.
  VxcommOverTdev s({.writeAnswerDelay = std::chrono::milliseconds(500)});
  ASSERT_NO_FATAL_FAILURE(s.Start());
  const std::string data = s.DataFile("gone.bin", 4 * 1024, 4);
  const std::string script = s.files / "load.bat";
  s.files.Write("load.bat", "bload ee \"" + data + "\" 0x81000000\n");
  std::thread silence([&] {
    // The first piece is in the kit's memory before its acknowledgement
    // is due; from then on the kit answers nothing.
    if (WaitUntil([&] { return s.kit.ReadMemory(0x81000000, 1)[0] != 0; })) s.kit.SetSilent(true);
  });
  auto session = s.Vxcomm({script, "0x81000000", "4"});
  silence.join();
  EXPECT_EQ(session.exitCode, 1) << session.out << session.err;
  EXPECT_NE(session.out.find("download: failed " + script + "\n"), std::string::npos) << session.out;
  EXPECT_NE(session.out.find("tesk: " + data + " has failed to be downloaded\n"), std::string::npos)
      << session.out;
  EXPECT_NE(session.out.find(SilentKitText(s.KitPort())), std::string::npos) << session.out;
  EXPECT_EQ(session.out.find("Reset has failed"), std::string::npos) << session.out;
  EXPECT_EQ(session.out.find("read 0x"), std::string::npos) << session.out;
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

TEST(VxcommSession, AConnectWhoseKitAnswersLateGoesOnWhileTheServerSaysItIsAtWork) {
  // The kit answers none of the connect's handshake for longer than
  // vxcomm's answer wait; the server's keep-alive notes keep vxcomm
  // waiting, and the session goes on once the kit answers.
  constexpr int kWaitMs = 3000;
  VxcommOverTdev s;
  comm::testing::LossyRelay& relay = s.Relay();
  ASSERT_NO_FATAL_FAILURE(s.Start("load_script=true\n", "keep_alive=1\r\n"));
  const std::string program = testing::BuildProgram(s.files);
  relay.BlockToTarget(true);
  std::thread late([&] {
    // The handshake's tries, a resend interval apart, have outlasted
    // vxcomm's wait.
    const uint64_t tries = kWaitMs / comm::kCcResendInterval.count() + 3;
    WaitUntil([&] { return relay.counts().blocked >= tries; });
    relay.BlockToTarget(false);
  });
  ::setenv("VXCOMM_ANSWER_WAIT_MS", std::to_string(kWaitMs).c_str(), 1);
  auto session = s.Vxcomm({program});
  ::unsetenv("VXCOMM_ANSWER_WAIT_MS");
  late.join();
  EXPECT_EQ(session.exitCode, 0) << session.out << session.err;
  EXPECT_NE(session.out.find("connect: ok\ndownload: ok " + program + "\n"), std::string::npos)
      << session.out;
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

TEST(VxcommSession, AKitLostForGoodDuringAScriptIsNamedByItsRunLineWithinAPacketsTries) {
  // The kit is cut off for good while it takes the data file's first piece:
  // the data file fails naming the silent kit, and the run line after it,
  // which makes the link to the kit anew, fails for the same cause as
  // soon, never after the minutes of a connect's handshake. The server's
  // keep-alive note would come only after an hour, so that only its answer
  // keeps vxcomm waiting.
  VxcommOverTdev s({.writeAnswerDelay = std::chrono::milliseconds(500)});
  comm::testing::LossyRelay& relay = s.Relay();
  // The run line's load script: the kit has gone, there is nothing to load.
  ASSERT_NO_FATAL_FAILURE(s.Start("load_script=true\n", "keep_alive=3600\r\n"));
  const std::string program = testing::BuildProgram(s.files);
  const std::string data = s.DataFile("gone.bin", 4 * 1024, 5);
  const std::string script = s.files / "load.bat";
  s.files.Write("load.bat", "bload ee \"" + data + "\" 0x81000000\nrun ee \"" + program + "\"\n");
  std::thread cut([&] {
    // The first piece is in the kit's memory before its acknowledgement
    // is due; from then on nothing passes either way.
    if (!WaitUntil([&] { return s.kit.ReadMemory(0x81000000, 1)[0] != 0; })) return;
    relay.BlockToTarget(true);
    relay.BlockToHost(true);
  });
  ::setenv("VXCOMM_ANSWER_WAIT_MS", "30000", 1);
  auto session = s.Vxcomm({script, "0x81000000", "4"});
  ::unsetenv("VXCOMM_ANSWER_WAIT_MS");
  cut.join();
  EXPECT_EQ(session.exitCode, 1) << session.out << session.err;
  EXPECT_EQ(session.err.find("no answer from the server"), std::string::npos) << session.err;
  const std::string lost = SilentKitText(s.KitPort());
  const size_t dataFailed = session.out.find("tesk: " + data + " has failed to be downloaded\n");
  ASSERT_NE(dataFailed, std::string::npos) << session.out;
  EXPECT_NE(session.out.find(lost), std::string::npos) << session.out;
  // The run line's own failure, after the data file's, for the same cause.
  EXPECT_NE(session.out.find(lost, dataFailed), std::string::npos) << session.out;
  EXPECT_NE(session.out.find("download: failed " + program + "\n", dataFailed), std::string::npos)
      << session.out;
  EXPECT_EQ(session.out.find("Unable to connect"), std::string::npos) << session.out;
  EXPECT_EQ(session.out.find("read 0x"), std::string::npos) << session.out;
  EXPECT_GT(relay.counts().blocked, 0u);
  EXPECT_EQ(s.install.tesk->Stop(SIGTERM), 0) << s.install.tesk->Output();
}

}  // namespace
}  // namespace vx::tesk
