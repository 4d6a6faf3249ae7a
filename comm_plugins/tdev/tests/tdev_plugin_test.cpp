// KVCPTDev as the server uses it: loaded with dlopen, reached only through
// GetDevKitInterface, driven in the server's order against the simulated
// kit running as its own process, with a load script run as a real
// process.
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sim_kit.h"
#include "sim_kit_process.h"
#include "tdev_test_host.h"
#include "vx/testing/test_support.h"
#include <vx/target/elf32.h>

extern char** environ;

namespace vx::comm::tdev {
namespace {

using namespace std::chrono_literals;
using devkit::IKVCPCommIntf;
using testing::HostSide;

// vxsimkit as a child process, in the scratch folder.
class KitProcess : public simkit::testing::KitProcess {
 public:
  KitProcess(const vx::testing::ScratchFolder& scratch, const std::string& loadFile)
      : simkit::testing::KitProcess(SIM_KIT_PATH, scratch, loadFile) {}
};

class TDevPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    HostSide::Get().Reset();
    library_ = dlopen(TDEV_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    auto get = reinterpret_cast<devkit::GetDevKitInterfaceFunction>(dlsym(library_, devkit::kGetDevKitInterfaceName));
    ASSERT_NE(get, nullptr);
    IKVCPCommIntf* out = nullptr;
    kit_ = get(&out);
    ASSERT_NE(kit_, nullptr);
    ASSERT_EQ(out, kit_);
  }
  void TearDown() override {
    if (library_ != nullptr) dlclose(library_);
  }
  // The server's order up to the command.
  void Prepare(uint16_t port, const std::string& loadScript) {
    kit_->SetProgressCallback(&HostSide::OnProgress);
    uint32_t version = 0;
    ASSERT_TRUE(kit_->GetInterfaceVersion(&version, 0));
    ASSERT_EQ(version, devkit::kInterfaceVersion);
    kit_->SetEventCallback(&HostSide::OnEvent);
    kit_->SetRequestCallback(&HostSide::OnRequest);
    devkit::DevKitPrefs prefs = testing::Prefs("127.0.0.1", port, scratch_.path().string(), loadScript);
    ASSERT_TRUE(kit_->SetPreferences(prefs.data(), prefs.size()));
    ASSERT_TRUE(kit_->Initialise(ctx_));
    ASSERT_TRUE(kit_->ConnectStep(ctx_));
  }
  // A load script on PATH, "load script.sh", that records its arguments,
  // one a line, and leaves the program where the kit reads it at reset.
  void WriteScript(const std::string& loadFile, int exitCode = 0) {
    std::string path = scripts_ / "load script.sh";
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                               vx::testing::ShellQuoted(scratch_ / "args.txt") + "\ncp \"$1\" " +
                               vx::testing::ShellQuoted(loadFile) + "\nexit " +
                               std::to_string(exitCode) + "\n";
    chmod(path.c_str(), 0755);
  }
  std::string LastErrorText() {
    uint32_t number = 0;
    char text[256];
    kit_->GetLastErrorText(ctx_, &number, text);
    return text;
  }

  vx::testing::ScratchFolder scratch_;
  // The scripts' folder, whose name holds a blank as users' folders often
  // do, on PATH.
  std::filesystem::path scripts_ = scratch_.path() / "my scripts";
  testing::ScriptsOnPath onPath_{scripts_};
  void* library_ = nullptr;
  IKVCPCommIntf* kit_ = nullptr;
  devkit::Context ctx_ = reinterpret_cast<devkit::Context>(0xABC);
};

TEST_F(TDevPlugin, LoadsThroughTheScriptRunsAndServesTheProgram) {
  std::string loadFile = scratch_ / "kit-program.txt";
  KitProcess kitProcess(scratch_, loadFile);
  ASSERT_NE(kitProcess.port(), 0);
  scratch_.Write("a program.txt", "memory 0x80000100 DEADBEEF\nprint started\nsave result.txt 42\nend\n");
  WriteScript(loadFile);
  Prepare(kitProcess.port(), "'load script.sh' $F $I $P");

  uint32_t unused[4] = {};
  ASSERT_TRUE(kit_->LoadWithScript(ctx_, 0, (scratch_ / "a program.txt").c_str(), &unused[0], &unused[1],
                                   &unused[2], &unused[3]))
      << LastErrorText();
  // Each substituted value reached the script as one argument.
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "args.txt"), scratch_ / "a program.txt" + "\n127.0.0.1\n-T\n");
  EXPECT_TRUE(kit_->GetState(ctx_, 0));
  EXPECT_EQ(LastErrorText(), "Last Operation Successful\n");

  std::vector<uint8_t> memory(4);
  void* to = memory.data();
  ASSERT_TRUE(kit_->ReadMemory(ctx_, 0, 0x80000100, &to, 4));
  EXPECT_EQ(memory, (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
  uint32_t gpr[37] = {};
  gpr[3] = 0x80000100;
  ASSERT_TRUE(kit_->WriteRegisters(ctx_, 0, gpr, 3, 3, 1));
  uint32_t back[37] = {};
  ASSERT_TRUE(kit_->ReadRegisters(ctx_, 0, back, 3, 3, 1));
  EXPECT_EQ(back[3], 0x80000100u);

  {
    std::atomic<bool> stop{false};
    std::thread worker([&] {
      while (!stop) kit_->Poll(ctx_);
    });
    EXPECT_TRUE(kit_->Run(ctx_, 0));
    EXPECT_TRUE(HostSide::Get().WaitForEvent(devkit::kEventProgramEnded, 20s));
    stop = true;
    worker.join();
  }
  EXPECT_EQ(HostSide::Get().ConsoleText(), "started\r\n");
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "result.txt"), "42");
  EXPECT_TRUE(kit_->Disconnect(ctx_));
  EXPECT_FALSE(kit_->GetState(ctx_, 0));
  std::string printed = kitProcess.Stop();
  EXPECT_NE(printed.find("loaded " + loadFile), std::string::npos) << printed;
  EXPECT_NE(printed.find("save result.txt 2"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("problem"), std::string::npos) << printed;
}

TEST_F(TDevPlugin, LoadsAPowerPcExecutableBuiltByGnuBinutils) {
  // The load script copies the program beside itself, under a name that
  // the script text gets from $F: the text names no folder.
  std::string loadFile = scratch_ / "p.elf.load";
  KitProcess kitProcess(scratch_, loadFile);
  ASSERT_NE(kitProcess.port(), 0);
  scratch_.Write("p.s", ".text\n.globl _start\n_start: li 3,42\n lis 4,0x8000\n blr\n"
                        ".data\n.long 0x11223344, 0x55667788\n");
  auto run = [&](std::vector<std::string> args) {
    vx::testing::ProgramResult r = vx::testing::RunProgram(args, scratch_.path());
    EXPECT_EQ(r.exitCode, 0) << args[0] << ": " << r.err;
  };
  run({"/usr/bin/powerpc-linux-gnu-as", "-o", scratch_ / "p.o", scratch_ / "p.s"});
  run({"/usr/bin/powerpc-linux-gnu-ld", "-Ttext=0x80003100", "-Tdata=0x80004000", "-e", "_start", "-o",
       scratch_ / "p.elf", scratch_ / "p.o"});
  run({"/usr/bin/powerpc-linux-gnu-objcopy", "-O", "binary", "-j", ".text", scratch_ / "p.elf", scratch_ / "text.bin"});
  run({"/usr/bin/powerpc-linux-gnu-objcopy", "-O", "binary", "-j", ".data", scratch_ / "p.elf", scratch_ / "data.bin"});
  Prepare(kitProcess.port(), "cp $F $F.load");
  uint32_t unused = 0;
  ASSERT_TRUE(kit_->LoadWithScript(ctx_, 0, (scratch_ / "p.elf").c_str(), &unused, &unused, &unused, &unused))
      << LastErrorText();
  for (const char* part : {"text.bin", "data.bin"}) {
    std::string expected = vx::testing::ReadText(scratch_ / part);
    ASSERT_FALSE(expected.empty());
    std::string memory(expected.size(), '\0');
    void* to = memory.data();
    uint32_t address = std::string(part) == "text.bin" ? 0x80003100 : 0x80004000;
    ASSERT_TRUE(kit_->ReadMemory(ctx_, 0, address, &to, static_cast<int32_t>(memory.size())));
    EXPECT_EQ(memory, expected) << part;
  }
  uint32_t set0[37] = {};
  ASSERT_TRUE(kit_->ReadRegisters(ctx_, 0, set0, 36, 36, 1));
  EXPECT_EQ(set0[36], 0x80003100u);  // the entry point
  EXPECT_TRUE(kit_->Disconnect(ctx_));
  EXPECT_EQ(kitProcess.Stop().find("problem"), std::string::npos);
}

TEST_F(TDevPlugin, AKitRefusesALoadFileWhoseSegmentsAskForMoreThanItsMemory) {
  // A program built by GNU binutils, one of whose segment sizes is then
  // made absurd (as a damaged or hostile file would have it), or put
  // where it runs past the end of the address space. The kit names the
  // file to the host, loads none of it, leaves the reset unacknowledged
  // (so the load fails) and answers the next connection.
  scratch_.Write("p.s", ".text\n.globl _start\n_start: li 3,42\n blr\n.data\n.long 0x11223344\n");
  ASSERT_EQ(vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-as", "-o", scratch_ / "p.o", scratch_ / "p.s"},
                                    scratch_.path()).exitCode, 0);
  ASSERT_EQ(vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-ld", "-Ttext=0x80003100", "-Tdata=0x80004000",
                                     "-o", scratch_ / "p.elf", scratch_ / "p.o"},
                                    scratch_.path()).exitCode, 0);
  const std::string built = vx::testing::ReadText(scratch_ / "p.elf");
  struct Case {
    const char* name;
    uint32_t vaddr;  // 0: as built
    uint32_t memsz;  // 0: as built
    const char* problem;
  };
  const Case cases[] = {
      {"huge.elf", 0, 0xFFFF'F000, "asks for 4294963200 bytes, more than the kit's memory of"},
      {"wraps.elf", 0xFFFF'FF00, 0, "at 0xFFFFFF00 runs past the end of the address space"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string image = built;
    auto* bytes = reinterpret_cast<uint8_t*>(image.data());
    using namespace vx::target;
    const Elf32Ehdr header = ReadEhdr(bytes, kBigEndianOrder);
    bool patched = false;
    for (uint32_t i = 0; i < header.e_phnum && !patched; ++i) {
      uint8_t* at = bytes + header.e_phoff + i * header.e_phentsize;
      Elf32Phdr segment = ReadPhdr(at, kBigEndianOrder);
      if (segment.p_type != 1) continue;
      if (c.memsz != 0) segment.p_memsz = c.memsz;
      if (c.vaddr != 0) segment.p_vaddr = c.vaddr;
      WritePhdr(at, segment, kBigEndianOrder);
      patched = true;
    }
    ASSERT_TRUE(patched);
    scratch_.Write(c.name, image);
    std::string loadFile = scratch_ / (std::string(c.name) + ".load");
    KitProcess kitProcess(scratch_, loadFile);
    ASSERT_NE(kitProcess.port(), 0);
    Prepare(kitProcess.port(), "cp $F $F.load");
    uint32_t unused = 0;
    HostSide::Get().Reset();
    EXPECT_FALSE(kit_->LoadWithScript(ctx_, 0, (scratch_ / c.name).c_str(), &unused, &unused, &unused, &unused));
    std::string told = HostSide::Get().ConsoleText();
    EXPECT_NE(told.find("vxsimkit: refused the load file " + loadFile + ": segment "), std::string::npos) << told;
    EXPECT_NE(told.find(c.problem), std::string::npos) << told;
    // Nothing of the refused file went into memory, and the kit answers.
    ASSERT_TRUE(kit_->ConnectStep(ctx_)) << LastErrorText();
    std::vector<uint8_t> memory(8, 0xEE);
    void* to = memory.data();
    ASSERT_TRUE(kit_->ReadMemory(ctx_, 0, 0x80003100, &to, 8));
    EXPECT_EQ(memory, std::vector<uint8_t>(8, 0));
    EXPECT_TRUE(kit_->Disconnect(ctx_));
    std::string printed = kitProcess.Stop();
    EXPECT_NE(printed.find("problem: " + loadFile + ": segment "), std::string::npos) << printed;
    EXPECT_NE(printed.find(c.problem), std::string::npos) << printed;
  }
}

TEST(TDevPluginLibrary, ExportsOnlyTheDevKitInterface) {
  vx::testing::ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(TDEV_PLUGIN_PATH, scratch.path()), std::vector<std::string>{"GetDevKitInterface"});
}

TEST_F(TDevPlugin, ScriptFailuresAreReported) {
  std::string loadFile = scratch_ / "kit-program.txt";
  struct Case {
    std::string templ;
    bool cancel;
    uint32_t error;
  };
  WriteScript(loadFile, 3);
  scratch_.Write("prog.elf", "program");
  const Case cases[] = {
      {"'load script.sh' $F", false, devkit::kErrorLaunch},
      {"", false, devkit::kErrorScriptCreate},
      // The shell starts, but the script is not there.
      {"/nonexistent/load-script $F", false, devkit::kErrorLaunch},
  };
  vx::simkit::SimKit kit;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templ);
    Prepare(kit.port(), c.templ);
    uint32_t unused = 0;
    EXPECT_FALSE(kit_->LoadWithScript(ctx_, 0, (scratch_ / "prog.elf").c_str(), &unused, &unused, &unused, &unused));
    uint32_t number = 0;
    char text[256];
    kit_->GetLastErrorText(ctx_, &number, text);
    EXPECT_EQ(number, c.error);
    kit_->Disconnect(ctx_);
  }
  // Reserved slots answer "unimplemented".
  EXPECT_FALSE(kit_->Reserved0(0));
  EXPECT_EQ(LastErrorText(), "[001] Unimplemented function");
}

}  // namespace
}  // namespace vx::comm::tdev
