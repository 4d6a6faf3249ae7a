// KVCPDolphin as the server uses it: loaded with dlopen, reached only
// through GetDevKitInterface, over the stand-in EXI2 library to the
// simulated kit, with the load and stop scripts run as real processes.
#include <dlfcn.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "dolphin.h"
#include "dolphin_script.h"
#include "sim_kit.h"
#include "tdev_test_host.h"
#include "vx/testing/test_support.h"

namespace vx::comm::dolphin {
namespace {

using namespace std::chrono_literals;
using devkit::IKVCPCommIntf;
using tdev::testing::HostSide;

// Clears the whole field first, so no tail of a longer earlier text survives. At most `room` - 1
// bytes are copied, which keeps a terminating zero: a field of 64 holds 63 characters.
void PutText(devkit::DevKitPrefs& p, uint32_t offset, const std::string& text, std::size_t room) {
  std::memset(p.data() + offset, 0, room);
  std::memcpy(p.data() + offset, text.data(), std::min(text.size(), room - 1));
}

// Starts from the TDEV tests' block with an empty address and port 0, then overlays the fields
// that this plug-in reads itself.
devkit::DevKitPrefs DolphinPrefs(const std::string& folder, const std::string& protocol, bool useScript,
                                 const std::string& loadScript, const std::string& stopScript) {
  devkit::DevKitPrefs p = tdev::testing::Prefs("", 0, folder, loadScript);
  PutText(p, devkit::kPrefsProtocol, protocol, 64);
  uint16_t use = useScript ? 1 : 0;
  // The preference is a 16-bit field at a byte offset, so it is copied as two bytes rather than
  // written through a cast pointer.
  std::memcpy(p.data() + devkit::kPrefsUseScript, &use, 2);
  PutText(p, devkit::kPrefsStopScript, stopScript, 64);
  return p;
}

// Gives each test a freshly loaded plug-in and a simulated kit of its own. The members are built
// before SetUp runs, so the kit's port is already known when the environment is set, and the kit
// outlives the plug-in, which TearDown unloads before the members are destroyed.
class DolphinPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    HostSide::Get().Reset();
    // The transport reads this variable at each open, not when the plug-in is loaded, so a test
    // can still point it elsewhere after SetUp.
    setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
    setenv("VX_EXI2_KIT_PORT", std::to_string(kit_.port()).c_str(), 1);
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of a test.
    library_ = dlopen(DOLPHIN_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
    auto get = reinterpret_cast<devkit::GetDevKitInterfaceFunction>(
        dlsym(library_, devkit::kGetDevKitInterfaceName));
    ASSERT_NE(get, nullptr);
    plugin_ = get(nullptr);
    ASSERT_NE(plugin_, nullptr);
    plugin_->SetProgressCallback(&HostSide::OnProgress);
    plugin_->SetEventCallback(&HostSide::OnEvent);
    plugin_->SetRequestCallback(&HostSide::OnRequest);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when there may be no library to close.
    // Closing destroys the plug-in's object, so `plugin_` must not be used afterwards.
    if (library_ != nullptr) dlclose(library_);
  }
  // The server's connect order: preferences, then the transport's start.
  void Prepare(bool useScript, const std::string& loadScript, const std::string& stopScript) {
    // The protocol is GDEV, which selects mode 1, so the library is found through the environment
    // that SetUp prepared.
    devkit::DevKitPrefs p =
        DolphinPrefs(scratch_.path().string(), kProtocolGdev, useScript, loadScript, stopScript);
    ASSERT_TRUE(plugin_->SetPreferences(p.data(), static_cast<uint32_t>(p.size())));
    ASSERT_TRUE(plugin_->Initialise(ctx_));
  }
  // A script on PATH that records its arguments, one a line, in `record`,
  // then copies its first argument to `copyTo` when one is given.
  void Recorder(const std::string& name, const std::string& record, const std::string& copyTo = "") {
    std::string text = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " +
                       vx::testing::ShellQuoted(scratch_ / record) + "\n";
    // The quotes around $1 keep a file name with a blank in one piece; without them cp would be
    // given two names.
    if (!copyTo.empty()) text += "cp \"$1\" " + vx::testing::ShellQuoted(copyTo) + "\n";
    std::string path = scripts_ / name;
    std::ofstream(path) << text;
    // A file made by ofstream has no execute permission, and without it the script could not be
    // started by name.
    chmod(path.c_str(), 0755);
  }
  // Gives 0 when no error is recorded. Reading does not clear the error, so a test may ask for the
  // number and then for the text.
  uint32_t LastError() {
    uint32_t number = 0;
    char text[256];
    plugin_->GetLastErrorText(ctx_, &number, text);
    return number;
  }
  std::string LastErrorText() {
    uint32_t number = 0;
    char text[256];
    plugin_->GetLastErrorText(ctx_, &number, text);
    return text;
  }
  bool Load(const std::string& file) {
    uint32_t unused[4] = {};
    return plugin_->LoadWithScript(ctx_, 0, file.c_str(), &unused[0], &unused[1], &unused[2], &unused[3]);
  }

  // The order of these members matters: the scripts' folder and the kit's program file both take
  // their paths from this folder, so it must be built first and destroyed last.
  vx::testing::ScratchFolder scratch_;
  // The scripts' folder, whose name holds a blank as users' folders often
  // do, on PATH.
  std::filesystem::path scripts_ = scratch_.path() / "my scripts";
  tdev::testing::ScriptsOnPath onPath_{scripts_};
  // The kit takes its program from the file that load.sh writes, so the load script has to run
  // before the kit is reset.
  simkit::SimKit kit_{simkit::SimKitOptions{.loadFile = (scratch_ / "kit-program.txt")}};
  void* library_ = nullptr;
  IKVCPCommIntf* plugin_ = nullptr;
  devkit::Context ctx_ = reinterpret_cast<devkit::Context>(0xD01);
};

// Follows one session from load to disconnect, then connects again on the same object to show that
// nothing of the first session stands in the way.
TEST_F(DolphinPlugin, LoadsRunsStopsAndReconnects) {
  scratch_.Write("a program.txt", "memory 0x80000100 DEADBEEF\nprint started\nend\n");
  Recorder("load.sh", "load-args.txt", scratch_ / "kit-program.txt");
  Recorder("odstop.bat", "stop-args.txt");
  // In the load line $F becomes the program's path as one argument despite its blank, x$Iy shrinks
  // to xy, and $P becomes -T.
  Prepare(true, "load.sh $F x$Iy $P", "odstop.bat $F $P");

  ASSERT_TRUE(Load(scratch_ / "a program.txt")) << LastError();
  // $I names nothing on this link: it goes without a trace.
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "load-args.txt"), scratch_ / "a program.txt" + "\nxy\n-T\n");
  EXPECT_TRUE(plugin_->GetState(ctx_, 0));

  std::vector<uint8_t> memory(4);
  // ReadMemory takes the address of a pointer to the buffer, hence the extra variable.
  void* to = memory.data();
  ASSERT_TRUE(plugin_->ReadMemory(ctx_, 0, 0x80000100, &to, 4));
  EXPECT_EQ(memory, (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
  const uint8_t bytes[3] = {1, 2, 3};
  ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x80002000, bytes, 3));
  // The kit is asked directly, so a fault shared by the plug-in's read and write could not hide
  // here.
  EXPECT_EQ(kit_.ReadMemory(0x80002000, 3), (std::vector<uint8_t>{1, 2, 3}));
  uint32_t gpr[37] = {};
  gpr[5] = 0x12345678;
  // First and last index are both 5, so a single register is sent. Values sit at their register's
  // own index, not packed from 0, which is why `back[5]` is checked below.
  ASSERT_TRUE(plugin_->WriteRegisters(ctx_, 0, gpr, 5, 5, 1));
  uint32_t back[37] = {};
  ASSERT_TRUE(plugin_->ReadRegisters(ctx_, 0, back, 5, 5, 1));
  EXPECT_EQ(back[5], 0x12345678u);

  {
    // The poller lives only in this block, so it is gone before Stop is called.
    tdev::testing::Poller poller(plugin_);
    EXPECT_TRUE(plugin_->Run(ctx_, 0));
    EXPECT_TRUE(HostSide::Get().WaitForEvent(devkit::kEventProgramEnded, 20s));
  }
  EXPECT_EQ(HostSide::Get().ConsoleText(), "started\r\n");
  EXPECT_TRUE(plugin_->Stop(ctx_, 0));

  // The stop script's line is run as it stands.
  EXPECT_TRUE(plugin_->RunScript(ctx_, 0));
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "stop-args.txt"), "$F\n$P\n");
  EXPECT_EQ(LastError(), 0u);

  EXPECT_TRUE(plugin_->Disconnect(ctx_));
  EXPECT_FALSE(plugin_->GetState(ctx_, 0));

  // The vendor library went with the disconnect; the server's next connect
  // starts the transport again. Without the script nothing is started.
  std::remove((scratch_ / "load-args.txt").c_str());
  // The first disconnect reset the transport's mode, so it has to be prepared again. The load line
  // still names load.sh, which shows that the preference alone keeps the script from running.
  Prepare(false, "load.sh $F", "odstop.bat");
  ASSERT_TRUE(Load(scratch_ / "a program.txt")) << LastError();
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "load-args.txt"));
  EXPECT_TRUE(plugin_->GetState(ctx_, 0));
  EXPECT_TRUE(plugin_->Disconnect(ctx_));
  EXPECT_TRUE(kit_.Problems().empty());
}

// The scripts run without a load before them, since RunScript needs no open link. The result and
// the error are checked apart because they do not go together: a cancelled script returns true
// with an error.
TEST_F(DolphinPlugin, StopScriptFailuresAndReservedSlot) {
  struct Case {
    std::string stopScript;
    bool cancel;
    bool result;
    uint32_t error;
    // A program word with a slash gets the system's own error text as its reason, while a bare
    // name that is not found is reported as not on PATH.
    std::string text;  // the error's text, when it is one of the stop script's own
  } cases[] = {
      {"/bin/sleep 600", true, true, devkit::kErrorCancelled, ""},
      // A failure to start names the stop script, not the load script; a
      // program named in double quotes is one word, blanks and all.
      {"\"/no where/missing.bat\" $F", false, false, devkit::kErrorScriptCreate,
       "[005] Stop script create process has failed: \"\"/no where/missing.bat\" $F\" "
       "(/no where/missing.bat: No such file or directory)"},
      {"odstop-nowhere.bat $F $P", false, false, devkit::kErrorScriptCreate,
       "[005] Stop script create process has failed: \"odstop-nowhere.bat $F $P\" "
       "(odstop-nowhere.bat is not on PATH)"},
      {"/bin/false", false, true, devkit::kErrorNone, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopScript);
    Prepare(false, "", c.stopScript);
    // Set for every case, so the cancel of the first does not carry over to the next. The last
    // case, which follows a failure, also shows that RunScript clears the old error.
    HostSide::Get().SetCancel(c.cancel);
    EXPECT_EQ(plugin_->RunScript(ctx_, 0), c.result);
    EXPECT_EQ(LastError(), c.error);
    if (!c.text.empty()) {
      EXPECT_EQ(LastErrorText(), c.text);
    }
  }
  HostSide::Get().SetCancel(false);
  // The reserved slot refuses the call but records no error, so the number stays 0.
  EXPECT_FALSE(plugin_->Reserved22(ctx_, 0, 0, 0));
  EXPECT_EQ(LastError(), 0u);
  uint32_t version = 0;
  ASSERT_TRUE(plugin_->GetInterfaceVersion(&version, 0));
  EXPECT_EQ(version, 101u);
}

TEST_F(DolphinPlugin, NoVendorLibraryNoConnection) {
  // The folder exists but holds no library, so a path is formed and the failure comes from loading
  // it, not from the lookup.
  setenv("ODEMUSDKBIN", scratch_.path().c_str(), 1);
  // Initialise still succeeds, because it only stores the mode.
  Prepare(false, "", "");
  EXPECT_FALSE(Load(scratch_ / "a program.txt"));
  // The load says which library it could not have.
  EXPECT_EQ(LastError(), 4u);
  // `rfind` with position 0 tests for a prefix; what follows is the loader's own wording, which is
  // left open.
  EXPECT_EQ(LastErrorText().rfind("[004] Unable to connect: the EXI2 library cannot be loaded: " +
                                      scratch_ / "odemu_exi2_comm.dll",
                                  0),
            0u)
      << LastErrorText();
  EXPECT_FALSE(plugin_->GetState(ctx_, 0));
  // A disconnect with no link open has nothing to tear down and still succeeds.
  EXPECT_TRUE(plugin_->Disconnect(ctx_));
}

// Uses the class directly, without loading the plug-in. The transport is declared first because
// the object keeps a reference to it and must be destroyed before it.
TEST(DolphinEngine, ProtocolChoosesWhereTheLibraryIsFound) {
  exi2::Exi2Transport transport;
  KVCPDolphin object(transport);
  EXPECT_EQ(object.Exi2Mode(), exi2::kExi2ModeRegistry);
  struct Case {
    const char* protocol;
    int32_t mode;
  } steps[] = {
      {"VorenQDX - TDEV", exi2::kExi2ModeRegistry},  {"VorenQDX - GDEV", exi2::kExi2ModeEnvironment},
      {"something else", exi2::kExi2ModeEnvironment}, {"VorenQDX - DDH", exi2::kExi2ModeRegistry},
  };
  // The steps build on each other: each starts from the mode the one before left. "something else"
  // therefore expects the environment mode kept from GDEV, while TDEV keeps the registry mode of a
  // new object.
  for (const Case& c : steps) {
    devkit::DevKitPrefs p = DolphinPrefs("/", c.protocol, false, "", "");
    ASSERT_TRUE(object.SetPreferences(p.data(), static_cast<uint32_t>(p.size())));
    EXPECT_EQ(object.Exi2Mode(), c.mode) << c.protocol;
  }
  ASSERT_TRUE(object.Initialise(nullptr));
  // Only Initialise carries the mode to the transport; SetPreferences changes it in the object
  // alone.
  EXPECT_EQ(transport.Mode(), exi2::kExi2ModeRegistry);
}

TEST(DolphinLock, LockUntilHeld) {
  EXPECT_EQ(LockUntilHeld(nullptr, __LINE__, __FILE__), -1);
  PluginMutex mutex;
  // Nobody else holds this mutex, so the first wait takes it, and the caller owes the unlock that
  // follows.
  EXPECT_EQ(LockUntilHeld(&mutex, __LINE__, __FILE__), 0);
  EXPECT_EQ(mutex.Unlock(), 0);
}

TEST(DolphinPluginLibrary, ExportsOnlyTheDevKitInterface) {
  vx::testing::ScratchFolder scratch;
  // Comparing the whole list makes an extra exported name fail the test just as a missing one
  // does.
  EXPECT_EQ(vx::testing::ExportedNames(DOLPHIN_PLUGIN_PATH, scratch.path()),
            std::vector<std::string>{"GetDevKitInterface"});
}

}  // namespace
}  // namespace vx::comm::dolphin
