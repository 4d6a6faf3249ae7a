// The real Tesk program: started in a scratch program folder with its
// plug-ins and its settings file, greeted, asked to connect a kit, and
// stopped with SIGTERM, after which it must have exited cleanly.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "sim_kit.h"
#include "tesk_settings.h"
#include "tesk_test_support.h"

namespace vx::tesk {
namespace {

namespace fs = std::filesystem;
using testing::Received;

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
  explicit TeskProcess(const ProgramFolder& folder, const std::string& parameter = "",
                       const std::string& output = "tesk.out")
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
    std::vector<std::string> variables = {"TESK_INSTANCE_DIR=" + folder.Path()};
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
  // Sends the signal and waits (at most five seconds) for the exit status;
  // -1 when the program did not end.
  int Stop(int signal) {
    if (signal != 0) ::kill(pid_, signal);
    int status = 0;
    if (!WaitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; })) return -1;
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

  // `settings` are further lines of the settings file's server section.
  // Without `testPlugins` the dev-kit plug-ins are those the build laid out
  // beside its Tesk, and there is no preference manager.
  void Start(const std::string& settings = "", bool testPlugins = true) {
    folder.Install(TESK_PROGRAM, "", "Tesk");
    fs::permissions(folder.scratch.path() / "Tesk", fs::perms::owner_all, fs::perm_options::add);
    if (testPlugins) {
      folder.InstallCommPlugin(TEST_DEVKIT_PATH, "KVCPTDev.so");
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
        EXPECT_EQ(started->Stop(SIGTERM), 0);
      }
    }
    ASSERT_NE(tesk, nullptr);
  }
};

TEST(TeskProgram, ServesAClientAndShutsDownCleanlyOnSigterm) {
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

  EXPECT_EQ(tesk->Stop(SIGTERM), 0) << tesk->Output();
  // The server closed the connection before it ended.
  EXPECT_TRUE(client.Next().bytes.empty());
  std::string out = tesk->Output();
  EXPECT_NE(out.find("Tesk: shutting down on SIGTERM"), std::string::npos) << out;
  EXPECT_NE(out.find("Tesk: stopped"), std::string::npos) << out;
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
  // The preference manager stand-in, with the one entry a manager has.
  fs::path prefs = fs::path(programFolder) / kPrefMgrFolder / "VxGamePrefs.so";
  vx::testing::ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(prefs.string(), scratch.path()), std::vector<std::string>{"GetPrefMgr"});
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
  files.Write("bin/odrun.bat", "#!/bin/sh\ncp \"$1\" '" + loadFile + "'\n");
  fs::permissions(files.path() / "bin" / "odrun.bat", fs::perms::owner_all, fs::perm_options::add);
  setenv("PATH", (files / "bin" + ":" + std::getenv("PATH")).c_str(), 1);
  setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
  setenv("VX_EXI2_KIT_PORT", std::to_string(kit.port()).c_str(), 1);

  std::string program = testing::BuildProgram(files);

  TeskInstall install;
  install.Start("", false);
  ASSERT_NE(install.tesk, nullptr);
  auto session = vx::testing::RunProgram({VXCOMM_PROGRAM, "--port", std::to_string(install.port), "--client",
                                          KVCPCLIENT_PATH, program, "0x80003100", "12"},
                                         files.path());
  EXPECT_EQ(session.exitCode, 0) << session.out << session.err;
  EXPECT_EQ(session.out,
            "server: hello, protocol version 100\n"
            "tesk: Connecting to development kit...\n"
            "connect: ok\n"
            "download: ok " + program + "\n"
            "read 0x80003100: 38 60 00 2a 4e 80 00 20 11 22 33 44\n"
            "tesk: Disconnecting from development kit...\n"
            "disconnect: ok\n");
  EXPECT_EQ(kit.ReadMemory(0x80003100, 4), (std::vector<uint8_t>{0x38, 0x60, 0x00, 0x2a}));
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

// The README's fenced shell block that holds `marker`; empty when none.
std::string ReadmeShellBlock(const std::string& marker) {
  const std::string readme = vx::testing::ReadText(README_PATH);
  const std::string open = "```sh\n";
  for (size_t at = readme.find(open); at != std::string::npos; at = readme.find(open, at + 1)) {
    size_t end = readme.find("```", at + open.size());
    if (end == std::string::npos) break;
    std::string block = readme.substr(at + open.size(), end - at - open.size());
    if (block.find(marker) != std::string::npos) return block;
  }
  return {};
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A UDP port that was free a moment ago.
uint16_t FreeUdpPort() {
  comm::testing::UdpEndpoint probe;
  return probe.port();
}

TEST(TeskProgram, TheReadmesTdevSessionRunsAsItStands) {
  std::string script = ReadmeShellBlock("--kit-port");
  ASSERT_FALSE(script.empty()) << "no TDEV session in " << README_PATH;
  // A program folder of its own, with the plug-ins the build laid out
  // beside its Tesk and a free port in its settings file; the demo folder,
  // the kit's port and the programs' places are this run's.
  ProgramFolder folder;
  folder.Install(TESK_PROGRAM, "", "Tesk");
  fs::permissions(folder.scratch.path() / "Tesk", fs::perms::owner_all, fs::perm_options::add);
  fs::path built = fs::path(TESK_PROGRAM).parent_path();
  for (const fs::directory_entry& entry : fs::directory_iterator(built / kCommPluginFolder))
    folder.InstallCommPlugin(entry.path().string(), entry.path().filename().string());
  folder.InstallPrefMgr(VX_GAME_PREFS_PATH, "VxGamePrefs.so");
  const uint16_t port = FreePort();
  folder.scratch.Write(kSettingsFileName, "[Server_Settings]\r\nport=" + std::to_string(port) + "\r\n");
  vx::testing::ScratchFolder run;
  const std::string demo = run / "demo";
  ReplaceAll(script, "/tmp/tdev-demo", demo);
  ReplaceAll(script, "41234", std::to_string(FreeUdpPort()));
  ReplaceAll(script, "build/bin/Tesk", folder.scratch / "Tesk");
  ReplaceAll(script, "build/bin/vxsimkit", VXSIMKIT_PROGRAM);
  ReplaceAll(script, "build/bin/vxcomm", std::string(VXCOMM_PROGRAM) + " --port " + std::to_string(port));
  run.Write("session.sh", script);

  // The whole session in a process group of its own, ended whatever
  // happens; a session that does not end is a fault, bounded here.
  ::setenv("TESK_INSTANCE_DIR", folder.Path().c_str(), 1);
  std::string out = run / "out.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (run / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::string shell = "/bin/bash", file = run / "session.sh";
  std::vector<char*> argv = {shell.data(), file.data(), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, shell.c_str(), &actions, &attributes, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  int status = 0;
  bool ended = WaitUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
  ::kill(-pid, SIGKILL);
  if (!ended) ::waitpid(pid, &status, 0);
  ::unsetenv("TESK_INSTANCE_DIR");
  ASSERT_TRUE(ended) << "the session did not end";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << vx::testing::ReadText(run / "err.txt");
  EXPECT_EQ(vx::testing::ReadText(out),
            "server: hello, protocol version 100\n"
            "tesk: Connecting to development kit...\n"
            "connect: ok\n"
            "download: ok " + demo + "/prog.elf\n"
            "read 0x80003100: 38 60 00 2a 4e 80 00 20 11 22 33 44\n"
            "tesk: Disconnecting from development kit...\n"
            "disconnect: ok\n")
      << vx::testing::ReadText(run / "err.txt") << vx::testing::ReadText(demo + "/tesk.out");
  // The kit loaded what the load script left for it, and both it and the
  // server ended cleanly on the session's last line.
  std::string kit = vx::testing::ReadText(demo + "/kit.out");
  EXPECT_NE(kit.find("loaded " + demo + "/kit.load"), std::string::npos) << kit;
  EXPECT_EQ(kit.find("problem"), std::string::npos) << kit;
  EXPECT_NE(vx::testing::ReadText(demo + "/tesk.out").find("Tesk: stopped"), std::string::npos);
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
  files.Write("l.sh", "cp '" + files / "prog.txt" + "' '" + loadFile + "'\n");
  std::string program = testing::BuildProgram(files);
  fs::create_directory(files.path() / "hostio");
  const std::string base = files / "hostio";

  TeskInstall install;
  install.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "VxGamePrefs",
                                  "protocol=VorenQDX - TDEV\nload_script=sh '" + files / "l.sh" + "'\n");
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

size_t OpenDescriptors(pid_t pid) {
  size_t n = 0;
  for ([[maybe_unused]] const fs::directory_entry& e :
       fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd"))
    ++n;
  return n;
}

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
  EXPECT_EQ(clients[1]->NextText(), "DevKit is currently not connected\r\n");
  // A connection closes: the waiting client is taken and greeted.
  clients[0]->Close();
  waiting.ExpectHello();
  waiting.Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(waiting.NextText(), "DevKit is currently not connected\r\n");
  EXPECT_EQ(install.tesk->Stop(SIGTERM), 0) << install.tesk->Output();
}

}  // namespace
}  // namespace vx::tesk
