// The load-script expansion, the register-set permutation and the plug-in
// mutex: the parts of the TDEV plug-in that need no kit.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "plugin_mutex.h"
#include "tdev.h"

namespace vx::comm::tdev {
namespace {

// One row gives the inputs of ExpandScriptCommand and the two texts it must produce: commandLine
// has the values written in, while shell has "$1", "$2" and "$3" standing for file, address and
// parameter. An unknown letter such as $Q vanishes, and in "$$F" the second dollar is used up as
// that letter, so F stays plain text.
struct ExpandCase {
  const char* templ;
  const char* file;
  const char* ip;
  bool ok;
  const char* commandLine;
  const char* shell;
};

TEST(LoadScriptExpansion, SubstitutesFileAddressAndParameter) {
  const ExpandCase cases[] = {
      {"odrun.bat $F $P", "C:\\My Files\\a.elf", "", true, "odrun.bat \"C:\\My Files\\a.elf\" -T",
       "odrun.bat \"$1\" \"$3\""},
      {"x $I $Q y", "a", "10.0.0.2", true, "x 10.0.0.2  y", "x \"$2\"  y"},
      {"x $i $f $p", "b c", "", true, "x  \"b c\" -T", "x  \"$1\" \"$3\""},
      {"ends in $", "a", "", false, "ends in ", "ends in "},
      {"no dollar", "a", "1.2.3.4", true, "no dollar", "no dollar"},
      {"$$F", "f", "", true, "F", "F"},
  };
  for (const ExpandCase& c : cases) {
    SCOPED_TRACE(c.templ);
    std::string out, shell;
    ScriptFileRecord record{c.file};
    EXPECT_EQ(ExpandScriptCommand(c.templ, record, c.ip, &out, 1024, &shell), c.ok);
    EXPECT_EQ(out, c.commandLine);
    EXPECT_EQ(shell, c.shell);
  }
}

TEST(LoadScriptExpansion, RefusesWhatDoesNotFit) {
  std::string out;
  ScriptFileRecord record{"a"};
  // A text must be shorter than the limit: 1024 characters are refused and leave nothing in out,
  // 1023 pass.
  EXPECT_FALSE(ExpandScriptCommand(std::string(1024, 'x').c_str(), record, "", &out, 1024));
  EXPECT_EQ(out, "");
  EXPECT_TRUE(ExpandScriptCommand(std::string(1023, 'x').c_str(), record, "", &out, 1024));
  // The file text and its quotes count against the limit.
  record.file = std::string(20, 'f');
  // The blank-ended prefix is 11 characters, so with 20 for the file it would be 31 and fit; the
  // two quotes make it 33.
  EXPECT_FALSE(ExpandScriptCommand("0123456789 $F", record, "", &out, 32));
  EXPECT_EQ(out, "0123456789 ");
  EXPECT_FALSE(ExpandScriptCommand(nullptr, record, "", &out, 1024));
}

TEST(RegisterSet2, HostLayoutAndBack) {
  uint32_t set2[97], host[70], back[97] = {};
  // Each value carries its own index, so host[0] == 1055 shows that slot 0 came from set2[55].
  for (uint32_t i = 0; i < 97; ++i) set2[i] = 1000 + i;
  SpecialToHostLayout(set2, host);
  EXPECT_EQ(host[0], 1055u);
  EXPECT_EQ(host[13], 1018u);
  EXPECT_EQ(host[40], 0u);  // the constant
  EXPECT_EQ(host[41], 1020u);
  EXPECT_EQ(host[42], 1000u);
  EXPECT_EQ(host[59], 1017u);
  EXPECT_EQ(host[69], 1073u);
  SpecialToTargetLayout(host, back);
  // Slot 40 is skipped because its constant 0 names no source index, and 0 - 1000 would wrap far
  // outside back.
  for (uint32_t i = 0; i < 70; ++i)
    if (i != 40) {
      EXPECT_EQ(back[host[i] - 1000], host[i]) << i;
    }
  EXPECT_EQ(Kind2WriteRegister(0), 55);
  EXPECT_EQ(Kind2WriteRegister(19), -1);
  // Numbers 59 and 76 lead to target indexes 0 and 17, the same ones that host slots 42 and 59
  // were filled from.
  EXPECT_EQ(Kind2WriteRegister(59), 0);
  EXPECT_EQ(Kind2WriteRegister(76), 17);
  EXPECT_EQ(Kind2WriteRegister(79), 65);
  EXPECT_EQ(Kind2WriteRegister(86), -1);
  EXPECT_EQ(Kind2WriteRegister(1000), -1);
}

TEST(PluginMutexTest, ReentrantForItsHolderAndTimesOutForOthers) {
  PluginMutex mutex;
  ASSERT_EQ(mutex.Lock(__LINE__, 100), 0);
  ASSERT_EQ(mutex.Lock(__LINE__, 0), 0);  // the holder takes it again at once
  // std::launch::async matters: a deferred call would run inside get() on this thread, which holds
  // the mutex and would get it at once.
  auto other = std::async(std::launch::async, [&] {
    int32_t r = mutex.Lock(__LINE__, 20);
    int32_t unlockNotHeld = mutex.Unlock();
    return std::pair(r, unlockNotHeld);
  });
  auto [r, unlockNotHeld] = other.get();
  EXPECT_EQ(r, PluginMutex::kTimedOut);
  EXPECT_EQ(unlockNotHeld, -1);
  EXPECT_EQ(mutex.Unlock(), 0);
  // Still held once: each Lock needs its own Unlock.
  EXPECT_EQ(std::async(std::launch::async, [&] { return mutex.Lock(__LINE__, 20); }).get(),
            PluginMutex::kTimedOut);
  EXPECT_EQ(mutex.Unlock(), 0);
  // Two locks were taken and two released, so a third Unlock finds nothing held.
  EXPECT_EQ(mutex.Unlock(), -1);
  auto taken = std::async(std::launch::async, [&] {
    int32_t r2 = mutex.Lock(__LINE__, 1000);
    // The guard gets the mutex only if Lock succeeded, and releases it on the worker's own thread
    // before get() returns.
    PluginMutexGuard guard(r2 == 0 ? &mutex : nullptr);
    return r2;
  });
  EXPECT_EQ(taken.get(), 0);
  EXPECT_EQ(mutex.Lock(__LINE__, 0), 0);  // the guard released it
  EXPECT_EQ(mutex.Unlock(), 0);
}

}  // namespace
}  // namespace vx::comm::tdev
