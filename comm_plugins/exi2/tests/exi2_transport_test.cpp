// The EXI2 transport over scripted vendor libraries: where the library is
// found, how opening fails and is cancelled, reads met in parts, counts the
// library reports, and what a closed or unloaded link answers. Each test
// runs in its own process, so the environment it sets is its own.
#include <dlfcn.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exi2_transport.h"
#include "vx/testing/test_support.h"

namespace vx::comm::exi2 {
namespace {

namespace fs = std::filesystem;

const std::string kScripted = std::string(EXI2_SCRIPTED_DIR) + "/odemu_exi2_comm.dll";

// The scripted library as the test sees it: the same loaded copy the
// transport binds to, held for the test's whole run.
struct Script {
  void* handle = dlopen(kScripted.c_str(), RTLD_NOW | RTLD_LOCAL);
  template <typename F>
  F Fn(const char* name) {
    return reinterpret_cast<F>(dlsym(handle, name));
  }
  void Reset(int32_t open, int32_t write) { Fn<void (*)(int32_t, int32_t)>("ScriptReset")(open, write); }
  void AddRead(int32_t result, int32_t count) {
    Fn<void (*)(int32_t, int32_t)>("ScriptAddRead")(result, count);
  }
  int Opens() { return Fn<int (*)()>("ScriptOpens")(); }
  int Closes() { return Fn<int (*)()>("ScriptCloses")(); }
  int Reads() { return Fn<int (*)()>("ScriptReads")(); }
  bool Asking() { return Fn<bool (*)()>("ScriptAsking")(); }
  uint8_t Pattern(uint32_t i) { return Fn<uint8_t (*)(uint32_t)>("ScriptPatternByte")(i); }
  std::vector<uint8_t> Written() {
    auto fn = Fn<std::size_t (*)(uint8_t*, std::size_t)>("ScriptWritten");
    std::vector<uint8_t> out(fn(nullptr, 0));
    fn(out.data(), out.size());
    return out;
  }
  ~Script() {
    if (handle != nullptr) dlclose(handle);
  }
};

class Exi2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(script.handle, nullptr) << dlerror();
    script.Reset(0, 0);
    setenv("ODEMUSDKBIN", EXI2_SCRIPTED_DIR, 1);
  }
  // Opens through the environment variable.
  void OpenLink() {
    ASSERT_EQ(link.cc_init(kExi2ModeEnvironment), 0);
    ASSERT_EQ(link.cc_open(), 0);
  }
  Script script;
  Exi2Transport link;
};

TEST_F(Exi2Test, OpenWithoutModeFailsBeforeLookingForTheLibrary) {
  EXPECT_EQ(link.Mode(), kExi2ModeNone);
  EXPECT_EQ(link.cc_open(), kExi2NoLibrary);
  EXPECT_EQ(link.LastPath(), "");
  EXPECT_EQ(script.Opens(), 0);
  EXPECT_FALSE(link.IsOpen());
  // Any other mode is no mode either.
  link.cc_init(7);
  EXPECT_EQ(link.cc_open(), kExi2NoLibrary);
  EXPECT_EQ(script.Opens(), 0);
}

TEST_F(Exi2Test, EnvironmentVariableNamesTheLibraryFolder) {
  OpenLink();
  EXPECT_EQ(link.LastPath(), kScripted);
  EXPECT_TRUE(link.IsOpen());
  EXPECT_EQ(script.Opens(), 1);
  // Open again while open: refused, and the link stays as it was.
  EXPECT_EQ(link.cc_open(), kExi2AlreadyOpen);
  EXPECT_TRUE(link.IsOpen());
  EXPECT_EQ(script.Opens(), 1);
}

TEST_F(Exi2Test, EnvironmentPathTooLongOrMissingIsEmpty) {
  setenv("ODEMUSDKBIN", std::string(1023 - 1 - 19, 'a').c_str(), 1);
  EXPECT_EQ(FindExi2ByEnvironment().size(), 1023u);
  setenv("ODEMUSDKBIN", std::string(1023 - 19, 'a').c_str(), 1);
  EXPECT_EQ(FindExi2ByEnvironment(), "");
  unsetenv("ODEMUSDKBIN");
  EXPECT_EQ(FindExi2ByEnvironment(), "");
}

TEST_F(Exi2Test, MissingLibraryFailsAfterTenAttemptsOrOnCancel) {
  unsetenv("ODEMUSDKBIN");
  link.cc_init(kExi2ModeEnvironment);
  int asked = 0;
  EXPECT_EQ(link.cc_open([&](int32_t a, int32_t b, int32_t c) {
    EXPECT_EQ(a | b | c, 0);
    ++asked;
    return 0;
  }), kExi2NoLibrary);
  EXPECT_EQ(asked, kExi2OpenAttempts);
  EXPECT_FALSE(link.IsOpen());

  asked = 0;
  EXPECT_EQ(link.cc_open([&](int32_t, int32_t, int32_t) { return ++asked, -1; }), kExi2Cancelled);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(link.IsOpen());
}

// A library that takes the caller's question asks it at its own waits: the
// open's callback while the open runs, the link's question after it, so a
// stop ends a wait inside the library, not only between the attempts.
TEST_F(Exi2Test, TheLibrarysOwnWaitsAskTheOpensQuestionThenTheLinks) {
  int openAsked = 0, linkAsked = 0;
  link.SetCancel([&](int32_t, int32_t, int32_t) { return ++linkAsked, -1; });
  link.cc_init(kExi2ModeEnvironment);
  EXPECT_EQ(link.cc_open([&](int32_t, int32_t, int32_t) { return ++openAsked, 0; }), 0);
  EXPECT_EQ(openAsked, 1);
  EXPECT_EQ(linkAsked, 0);
  EXPECT_TRUE(script.Asking());
  std::vector<uint8_t> message(8, 0x5A);
  EXPECT_EQ(link.cc_write(message.data(), 8), kExi2Failed);
  EXPECT_EQ(linkAsked, 1);
  EXPECT_TRUE(script.Written().empty());
  link.cc_close();
  // Asked in the library's Open, which it ends, and after that attempt.
  openAsked = 0;
  EXPECT_EQ(link.cc_open([&](int32_t, int32_t, int32_t) { return ++openAsked, -1; }), kExi2Cancelled);
  EXPECT_EQ(openAsked, 2);
  EXPECT_EQ(script.Opens(), 2);
  EXPECT_EQ(linkAsked, 1);
  // A library let go is left no question to ask.
  EXPECT_FALSE(script.Asking());
}

TEST_F(Exi2Test, OpenThatDoesNotAnswerZeroIsAFailedAttemptEachTime) {
  script.Reset(3, 0);
  link.cc_init(kExi2ModeEnvironment);
  EXPECT_EQ(link.cc_open(), kExi2NoLibrary);
  EXPECT_EQ(script.Opens(), kExi2OpenAttempts);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_FALSE(link.IsLoaded());
}

TEST_F(Exi2Test, LibraryWithoutWriteIsUnloadedAndCountsAsFailure) {
  const std::string three = std::string(EXI2_THREE_DIR) + "/odemu_exi2_comm.dll";
  setenv("ODEMUSDKBIN", EXI2_THREE_DIR, 1);
  link.cc_init(kExi2ModeEnvironment);
  int asked = 0;
  EXPECT_EQ(link.cc_open([&](int32_t, int32_t, int32_t) { return ++asked, 0; }), kExi2NoLibrary);
  EXPECT_EQ(asked, kExi2OpenAttempts);
  EXPECT_FALSE(link.IsLoaded());
  // Nothing of it is left in the process.
  EXPECT_EQ(dlopen(three.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST_F(Exi2Test, RegistryValueNamesTheLibrary) {
  vx::testing::ScratchFolder scratch("exi2-registry");
  const fs::path& folder = scratch.path();
  setenv("VX_REGISTRY", folder.c_str(), 1);
  auto writeRegistry = [&](const std::string& key, const std::string& value) {
    std::ofstream(folder / "registry.txt") << "[CLSID\\{x}]\n@=other\n[" << key << "]\r\nOther=1\r\n"
                                           << "AmcExi2CommPath=" << value << "\r\n";
  };
  writeRegistry(kExi2RegistryKey, kScripted);
  EXPECT_EQ(FindExi2ByRegistry(), kScripted);
  link.cc_init(kExi2ModeRegistry);
  EXPECT_EQ(link.cc_open(), 0);
  EXPECT_EQ(link.LastPath(), kScripted);
  link.cc_close();
  link.cc_term();

  struct Case {
    const char* what;
    std::string key, value;
  };
  const Case cases[] = {
      {"another key", "HKEY_CURRENT_USER\\SOFTWARE\\Applied Microsystems", kScripted},
      {"value too long for the buffer", kExi2RegistryKey, std::string(1024, 'p')},
  };
  for (const Case& c : cases) {
    writeRegistry(c.key, c.value);
    EXPECT_EQ(FindExi2ByRegistry(), "") << c.what;
  }
  writeRegistry(kExi2RegistryKey, std::string(1023, 'p'));
  EXPECT_EQ(FindExi2ByRegistry().size(), 1023u);
  fs::remove_all(folder);
  EXPECT_EQ(FindExi2ByRegistry(), "");
  unsetenv("VX_REGISTRY");
  EXPECT_EQ(FindExi2ByRegistry(), "");
}

TEST_F(Exi2Test, ClosedLinkAnswersNotOpenWithoutCallingTheLibrary) {
  uint8_t buffer[8] = {};
  EXPECT_EQ(link.cc_read(buffer, 8), kExi2NotOpen);
  EXPECT_EQ(link.cc_write(buffer, 8), kExi2NotOpen);
  OpenLink();
  EXPECT_EQ(link.cc_close(), 0);
  EXPECT_EQ(script.Closes(), 1);
  EXPECT_TRUE(link.IsLoaded());
  EXPECT_EQ(link.Mode(), kExi2ModeEnvironment);
  EXPECT_EQ(link.cc_read(buffer, 8), kExi2NotOpen);
  EXPECT_EQ(link.cc_write(buffer, 8), kExi2NotOpen);
  EXPECT_EQ(script.Reads(), 0);
  EXPECT_TRUE(script.Written().empty());
  // Opening again after a close works without a new cc_init.
  EXPECT_EQ(link.cc_open(), 0);
  EXPECT_EQ(link.cc_term(), 0);
  EXPECT_FALSE(link.IsLoaded());
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(link.cc_open(), kExi2NoLibrary);
}

TEST_F(Exi2Test, ReadMetInPartsFillsTheBufferInOrder) {
  OpenLink();
  script.AddRead(0, 1000);
  script.AddRead(0, 0);  // nothing yet: asked again
  script.AddRead(0, 3096);
  std::vector<uint8_t> buffer(4096);
  EXPECT_EQ(link.cc_read(buffer.data(), 4096), 4096);
  EXPECT_EQ(script.Reads(), 3);
  for (uint32_t i = 0; i < 4096; ++i) ASSERT_EQ(buffer[i], script.Pattern(i)) << i;
  // A count of nothing asks the library nothing.
  EXPECT_EQ(link.cc_read(buffer.data(), 0), 0);
  EXPECT_EQ(link.cc_read(buffer.data(), -4), 0);
  EXPECT_EQ(script.Reads(), 3);
}

TEST_F(Exi2Test, FailedReadOrImpossibleCountEndsTheRead) {
  struct Case {
    const char* what;
    int32_t result, count;
  };
  const Case cases[] = {
      {"library failure", -2, 0},
      {"count past what was asked", 0, 101},
      {"negative count", 0, -1},
  };
  for (const Case& c : cases) {
    script.Reset(0, 0);
    Exi2Transport fresh;
    ASSERT_EQ(fresh.cc_init(kExi2ModeEnvironment), 0);
    ASSERT_EQ(fresh.cc_open(), 0);
    script.AddRead(0, 40);
    script.AddRead(c.result, c.count);
    script.AddRead(0, 60);  // never reached
    std::vector<uint8_t> buffer(100, 0xEE);
    EXPECT_EQ(fresh.cc_read(buffer.data(), 100), kExi2Failed) << c.what;
    EXPECT_EQ(script.Reads(), 2) << c.what;
    // The bytes that came before the failure stay.
    for (uint32_t i = 0; i < 40; ++i) ASSERT_EQ(buffer[i], script.Pattern(i)) << c.what;
    EXPECT_TRUE(fresh.IsOpen()) << c.what;
  }
}

TEST_F(Exi2Test, WriteHandsTheBytesOverInOneCall) {
  OpenLink();
  std::vector<uint8_t> message(100);
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<uint8_t>(i ^ 0x5A);
  EXPECT_EQ(link.cc_write(message.data(), 100), 100);
  EXPECT_EQ(script.Written(), message);
  script.Reset(0, 1);
  EXPECT_EQ(link.cc_write(message.data(), 100), kExi2Failed);
}

}  // namespace
}  // namespace vx::comm::exi2
