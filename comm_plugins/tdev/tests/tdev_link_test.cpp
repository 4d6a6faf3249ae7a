// The TDEV plug-in's engine against the simulated kit, in this process:
// connection, commands, memory and registers, the console program's own
// traffic, a lossy link, a silent kit and malformed messages from the kit.
// The transport and the plug-in run with short waits, so that failures
// come quickly; every wait is bounded by them.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "sim_kit.h"
#include "tdev.h"
#include "tdev_test_host.h"
#include <vx/target/byte_order.h>
#include "misbehaving_kit.h"
#include "transport_relay.h"
#include "vx/testing/busy_loops.h"
#include "vx/testing/test_support.h"

namespace vx::comm::tdev {
namespace {

using namespace std::chrono_literals;
using testing::HostSide;
using vx::simkit::SimKit;
using vx::target::kBigEndianOrder;
using vx::target::Read32;

CcSettings FastLink() {
  CcSettings s;
  s.resendInterval = 10ms;
  s.packetWait = 10ms;
  s.dataTries = 1500;  // 15 s: given up only in a fault, however loaded the machine
  s.handshakeTries = 300;
  s.closeAttempts = 20;
  return s;
}

TDevTimings FastTimings() {
  TDevTimings t;
  t.commandWait = 1000;
  t.scriptStep = 50;
  return t;
}

class TDevLink : public ::testing::Test {
 protected:
  void SetUp() override {
    devkit::AttachModule("tdev_link_test");
    HostSide::Get().Reset();
  }
  void TearDown() override {
    if (plugin_) plugin_->Disconnect(nullptr);
    plugin_.reset();
    transport_.reset();
  }
  // Connects the plug-in to `port` as the server would, without a script.
  // Without `mustConnect` a connect that fails is left for the test to
  // deal with.
  void Connect(uint16_t port, bool startupOption = false, CcSettings link = FastLink(),
               bool mustConnect = true, TDevTimings timings = FastTimings()) {
    plugin_.reset();  // before the transport it uses
    transport_ = std::make_unique<CcTransport>(std::move(link));
    plugin_ = std::make_unique<KVCPTDev>(*transport_, timings);
    plugin_->SetEventCallback(&HostSide::OnEvent);
    plugin_->SetRequestCallback(&HostSide::OnRequest);
    devkit::DevKitPrefs prefs = testing::Prefs("127.0.0.1", port, scratch_.path().string(), "", startupOption);
    ASSERT_TRUE(plugin_->SetPreferences(prefs.data(), prefs.size()));
    ASSERT_TRUE(plugin_->Initialise(ctx_));
    bool connected = plugin_->ConnectTarget(0);
    if (mustConnect) {
      ASSERT_TRUE(connected);
    }
  }

  // Makes the plug-in ready to link to `port` (initialised, not linked),
  // over a link whose handshake gives up after five tries.
  void PrepareShortHandshake(uint16_t port) {
    transport_ = std::make_unique<CcTransport>([] {
      CcSettings s = FastLink();
      s.handshakeTries = 5;
      return s;
    }());
    plugin_ = std::make_unique<KVCPTDev>(*transport_, FastTimings());
    devkit::DevKitPrefs prefs = testing::Prefs("127.0.0.1", port, "", "");
    plugin_->SetPreferences(prefs.data(), prefs.size());
    ASSERT_TRUE(plugin_->Initialise(ctx_));
  }

  vx::testing::ScratchFolder scratch_;
  // The kit (and a relay in front of it) outlive the plug-in, so that its
  // disconnect finds them.
  std::unique_ptr<SimKit> kit_ = std::make_unique<SimKit>();
  std::unique_ptr<comm::testing::LossyRelay> relay_;
  std::unique_ptr<CcTransport> transport_;
  std::unique_ptr<KVCPTDev> plugin_;
  devkit::Context ctx_ = reinterpret_cast<devkit::Context>(0xC0FFEE);
};

TEST_F(TDevLink, ConnectsAndStartsTheMonitor) {
  SimKit& kit = *kit_;
  Connect(kit.port(), /*startupOption=*/true);
  EXPECT_EQ(kit.ReadMemory(0x40, 8), (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 4, 0x44}));
  EXPECT_TRUE(plugin_->GetState(ctx_, 0));
  EXPECT_TRUE(plugin_->GetState(ctx_, 2));
  EXPECT_FALSE(plugin_->GetState(ctx_, 1));
  EXPECT_EQ(devkit::LastErrorNumber(), 1u);
  // A second connect sends nothing.
  size_t before = kit.Commands().size();
  EXPECT_TRUE(plugin_->ConnectTarget(0));
  EXPECT_TRUE(plugin_->Reset(ctx_));
  EXPECT_TRUE(plugin_->Run(ctx_, 0));
  EXPECT_TRUE(plugin_->Stop(ctx_, 0));
  std::vector<uint8_t> commands = kit.Commands();
  EXPECT_EQ(std::vector<uint8_t>(commands.begin(), commands.begin() + 4),
            (std::vector<uint8_t>{kQdxConnect, kQdxWriteMemory, kQdxWriteMemory, kQdxStartupOption}));
  EXPECT_EQ(std::vector<uint8_t>(commands.begin() + static_cast<std::ptrdiff_t>(before), commands.end()),
            (std::vector<uint8_t>{kQdxReset, kQdxRun, kQdxStop}));
  plugin_->Disconnect(ctx_);
  EXPECT_FALSE(plugin_->IsConnected());
  EXPECT_FALSE(transport_->IsOpen());
  EXPECT_EQ(kit.Commands().back(), kQdxStop);  // the disconnect stops the target first
  EXPECT_TRUE(kit.Problems().empty());
}

TEST_F(TDevLink, ConnectsAgainAfterADisconnect) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  const uint8_t bytes[3] = {7, 8, 9};
  ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x500, bytes, 3));
  ASSERT_TRUE(plugin_->Disconnect(ctx_));
  plugin_->SetRequestCallback(&HostSide::OnRequest);
  ASSERT_TRUE(plugin_->ConnectTarget(0));
  std::vector<uint8_t> back(3);
  void* to = back.data();
  ASSERT_TRUE(plugin_->ReadMemory(ctx_, 0, 0x500, &to, 3));
  EXPECT_EQ(back, std::vector<uint8_t>({7, 8, 9}));
  EXPECT_EQ(kit.Sessions(), 2u);
}

TEST(SimKitProgram, RefusesLinesItCannotRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump 0x100", "program line 1: unknown step jump"},
      {"print a\nload x", "program line 2: load NAME ADDRESS"},
      {"exception 0x10 0x10000", "program line 1: exception ADDRESS NUMBER"},
      {"memory 0x10 ABC", "program line 1: odd number of hex digits"},
      {"memory 0x10 ZZ", "program line 1: bad hex digits ZZ"},
      {"save", "program line 1: save needs a file name"},
  };
  SimKit kit;
  for (const auto& [text, problem] : cases) {
    std::string seen;
    EXPECT_FALSE(kit.LoadProgram(text, &seen)) << text;
    EXPECT_EQ(seen, problem);
  }
  // ELF files whose headers point outside them are refused, not read past.
  std::string elf(52, '\0');
  elf.replace(0, 6, "\x7f" "ELF\x01\x02");
  elf[28] = 0x7F;  // program headers far past the end
  elf[44] = 0;
  elf[45] = 1;
  elf[43] = 32;
  std::string seen;
  EXPECT_FALSE(kit.LoadElf(elf, &seen));
  EXPECT_EQ(seen, "program headers lie outside the file");
  EXPECT_FALSE(kit.LoadElf(elf.substr(0, 40), &seen));
  elf[28] = 0;
  elf[31] = 52 - 32;  // one header over the ELF header's tail: a segment past the end
  elf.replace(20, 4, std::string("\0\0\0\x01", 4));  // p_type 1
  elf.replace(24, 4, std::string("\0\0\x10\0", 4));  // p_offset 4096
  EXPECT_FALSE(kit.LoadElf(elf, &seen));
  EXPECT_EQ(seen, "segment 0 lies outside the file");
  EXPECT_TRUE(kit.LoadProgram("# a comment\n\nmemory 0x10 0102\nend\n"));
  EXPECT_EQ(kit.ReadMemory(0x10, 2), std::vector<uint8_t>({1, 2}));
}

TEST_F(TDevLink, MemoryInChunks) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  std::vector<uint8_t> data(5000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
  ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x80003000, data.data(), 5000));
  EXPECT_EQ(kit.ReadMemory(0x80003000, 5000), data);
  std::vector<uint8_t> back(3000, 0xEE);
  void* to = back.data();
  ASSERT_TRUE(plugin_->ReadMemory(ctx_, 0, 0x80003000 + 100, &to, 3000));
  EXPECT_EQ(back, std::vector<uint8_t>(data.begin() + 100, data.begin() + 3100));
  // Zero bytes send nothing; negative lengths and missing buffers fail.
  size_t before = kit.Commands().size();
  EXPECT_TRUE(plugin_->WriteMemory(ctx_, 0, 0, data.data(), 0));
  EXPECT_EQ(kit.Commands().size(), before);
  EXPECT_FALSE(plugin_->WriteMemory(ctx_, 0, 0, data.data(), -1));
  EXPECT_EQ(devkit::LastErrorNumber(), 3u);
  // The number memory commands use, with a text that names the write.
  EXPECT_EQ(devkit::LastErrorText(), "[003] Error in writing to the target's memory: no data to write");
  EXPECT_FALSE(plugin_->ReadMemory(ctx_, 0, 0, nullptr, 4));
}

uint32_t Word(const std::array<uint8_t, simkit::kRegisterBytes>& r, size_t ackOffset) {
  return Read32(r.data() + ackOffset - kQdxHeaderSize, kBigEndianOrder);
}

TEST_F(TDevLink, RegistersOfEveryKind) {
  SimKit& kit = *kit_;
  std::array<uint8_t, simkit::kRegisterBytes> regs{};
  for (size_t i = 0; i < regs.size(); ++i) regs[i] = static_cast<uint8_t>(i * 13 + 1);
  kit.SetRegisters(regs);
  Connect(kit.port());

  uint32_t words[80] = {};
  ASSERT_TRUE(plugin_->ReadRegisters(ctx_, 0, words, 3, 3, 1));
  for (uint32_t i = 0; i < 37; ++i) EXPECT_EQ(words[i], Word(regs, qdx::kRegisterSet0 + 4 * i)) << i;
  ASSERT_TRUE(plugin_->ReadRegisters(ctx_, 0, words, 0, 69, 2));
  EXPECT_EQ(words[0], Word(regs, qdx::kRegisterSet2 + 4 * 55));
  EXPECT_EQ(words[42], Word(regs, qdx::kRegisterSet2));
  ASSERT_TRUE(plugin_->ReadRegisters(ctx_, 0, words, 0, 40, 3));
  EXPECT_EQ(words[31], Word(regs, qdx::kRegisterSet3 + 8 * 31));
  EXPECT_EQ(words[63], Word(regs, qdx::kRegisterSet3 + 8 * 31 + 4));
  ASSERT_TRUE(plugin_->ReadRegisters(ctx_, 0, words, 0, 11, 4));
  uint32_t raw;  // the last values of set 2 pass on as they come
  std::memcpy(&raw, regs.data() + qdx::kRegisterSet2 - kQdxHeaderSize + 4 * 96, 4);
  EXPECT_EQ(words[11], raw);
  EXPECT_EQ(words[0], Word(regs, qdx::kRegisterSet2 + 4 * 85));
  uint8_t fp[264] = {};
  ASSERT_TRUE(plugin_->ReadRegisters(ctx_, 0, fp, 0, 32, 5));
  uint64_t f1;
  std::memcpy(&f1, fp + 8, 8);
  EXPECT_EQ(f1, uint64_t{Word(regs, qdx::kRegisterSet1 + 8)} << 32 | Word(regs, qdx::kRegisterSet1 + 12));

  // Writes land in the kit's sets, big-endian.
  uint32_t gpr[37] = {};
  gpr[5] = 0x12345678;
  gpr[6] = 0x9ABCDEF0;
  ASSERT_TRUE(plugin_->WriteRegisters(ctx_, 0, gpr, 5, 6, 1));
  EXPECT_EQ(Word(kit.Registers(), qdx::kRegisterSet0 + 20), 0x12345678u);
  EXPECT_EQ(Word(kit.Registers(), qdx::kRegisterSet0 + 24), 0x9ABCDEF0u);
  uint32_t pairs[64] = {};
  pairs[33] = 0xCAFEF00D;
  ASSERT_TRUE(plugin_->WriteRegisters(ctx_, 0, pairs, 33, 33, 3));  // the second value of pair 1
  EXPECT_EQ(Word(kit.Registers(), qdx::kRegisterSet3 + 12), 0xCAFEF00Du);
  EXPECT_EQ(Word(kit.Registers(), qdx::kRegisterSet3 + 8), Word(regs, qdx::kRegisterSet3 + 8));
  uint8_t fpw[264] = {};
  uint64_t value = 0x0102030405060708ull;
  std::memcpy(fpw + 16, &value, 8);
  ASSERT_TRUE(plugin_->WriteRegisters(ctx_, 0, fpw, 2, 2, 5));
  EXPECT_EQ(Word(kit.Registers(), qdx::kRegisterSet1 + 16), 0x01020304u);
  uint32_t special[70] = {};
  special[0] = 0xABCD0001;  // host value 0 is set-2 register 55
  ASSERT_TRUE(plugin_->WriteRegisters(ctx_, 0, special, 0, 0, 2));
  EXPECT_EQ(Word(kit.Registers(), qdx::kRegisterSet2 + 4 * 55), 0xABCD0001u);

  // Kinds out of range and register numbers past a kind's buffer send
  // nothing.
  size_t before = kit.Commands().size();
  EXPECT_FALSE(plugin_->ReadRegisters(ctx_, 0, words, 0, 0, 6));
  EXPECT_FALSE(plugin_->ReadRegisters(ctx_, 0, words, 0, 37, 1));
  EXPECT_FALSE(plugin_->WriteRegisters(ctx_, 0, words, 0, 12, 4));
  EXPECT_FALSE(plugin_->WriteRegisters(ctx_, 0, fpw, 0, 33, 5));
  EXPECT_EQ(kit.Commands().size(), before);
  EXPECT_TRUE(kit.Problems().empty());
}

TEST_F(TDevLink, ConsoleProgramTrafficBecomesEventsAndHostFiles) {
  SimKit& kit = *kit_;
  scratch_.Write("input.bin", "0123456789");
  std::string problem;
  ASSERT_TRUE(kit.LoadProgram(
      "print hello\n"
      "save out.txt some saved text\n"
      "load input.bin 0x80001000\n"
      "load missing.bin 0x80002000\n"
      "seek input.bin 4 0\n"
      "notify\n"
      "exception 0x80004321 0x0700\n"
      "end\n",
      &problem)) << problem;
  Connect(kit.port());
  testing::Poller poller(plugin_.get());
  ASSERT_TRUE(plugin_->Run(ctx_, 0));
  ASSERT_TRUE(HostSide::Get().WaitForEvent(devkit::kEventProgramEnded, 10s));
  ASSERT_TRUE(kit.WaitForLog("done end", 10s));

  EXPECT_EQ(HostSide::Get().ConsoleText(), "hello\r\n");
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "out.txt"), "some saved text");
  EXPECT_EQ(kit.ReadMemory(0x80001000, 10), std::vector<uint8_t>({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
  std::vector<std::string> log = kit.Log();
  auto has = [&](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  EXPECT_TRUE(has("save out.txt 15"));
  EXPECT_TRUE(has("load input.bin 10 status 0"));
  EXPECT_TRUE(has("load missing.bin failed"));
  EXPECT_TRUE(has("seek input.bin status 0 position 4"));
  std::vector<testing::Event> events = HostSide::Get().Events();
  std::vector<std::pair<uintptr_t, uintptr_t>> exceptions;
  for (const testing::Event& e : events)
    if (e.number == devkit::kEventException) exceptions.emplace_back(e.address, e.exception);
  EXPECT_EQ(exceptions, (std::vector<std::pair<uintptr_t, uintptr_t>>{{0x11223344, 0}, {0x80004321, 0x0700}}));
  EXPECT_EQ(events.back().number, devkit::kEventProgramEnded);
  EXPECT_EQ(HostSide::Get().OpenFiles(), 0u);
  EXPECT_TRUE(kit.Problems().empty());
}

TEST_F(TDevLink, ConsoleTextEndsEachLineWithCrLf) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  testing::Poller poller(plugin_.get());
  struct Case {
    uint32_t handle;
    std::string body;  // as the console sends it, terminator included
    std::string seen;
  };
  const Case cases[] = {
      {1, std::string("abc\n", 5), "abc\r\n"},
      {2, std::string("a\nb", 4), "a\r\nb\r\n"},  // the last byte is the terminator, whatever it holds
      {0, std::string("x\r\n", 4), "x\r\r\n"},  // every LF is expanded, even one after a CR
      {1, std::string("", 1), "\r\n"},
  };
  std::string expected;
  for (const Case& c : cases) {
    QdxMessage m = QdxMessage::WithBody(kQdxFileWrite, c.body.size());
    m.SetU32(qdx::kHandle, c.handle);
    m.SetU16(qdx::kFileCount, static_cast<uint16_t>(c.body.size()));
    std::copy(c.body.begin(), c.body.end(), m.body().begin());
    kit.SendRaw(m.bytes());
    expected += c.seen;
  }
  // A read from the console gets no answer at all; the end notice after it
  // still comes through.
  QdxMessage read = QdxMessage::HeaderOnly(kQdxFileRead);
  read.SetU16(qdx::kFileCount, 8);
  kit.SendRaw(read.bytes());
  QdxMessage ended = QdxMessage::HeaderOnly(kQdxStopped);
  ended.SetU8(6, 'E');
  ended.SetU8(7, 'N');
  ended.SetU8(8, 'D');
  kit.SendRaw(ended.bytes());
  ASSERT_TRUE(HostSide::Get().WaitForEvent(devkit::kEventProgramEnded, 10s));
  EXPECT_EQ(HostSide::Get().ConsoleText(), expected);
  EXPECT_TRUE(HostSide::Get().RequestTypes().empty());
}

// The cancel answers the question the script's wait asked: it ends the
// script, and the load goes on to the kit, whose own waits ask again.
TEST_F(TDevLink, ACancelledScriptIsReportedAndTheLoadGoesOn) {
  SimKit& kit = *kit_;
  transport_ = std::make_unique<CcTransport>(FastLink());
  plugin_ = std::make_unique<KVCPTDev>(*transport_, FastTimings());
  plugin_->SetEventCallback(&HostSide::OnEvent);
  plugin_->SetProgressCallback(&HostSide::OnProgress);
  plugin_->SetRequestCallback(&HostSide::OnRequest);
  devkit::DevKitPrefs prefs = testing::Prefs("127.0.0.1", kit.port(), "", "exec sleep 600");
  plugin_->SetPreferences(prefs.data(), prefs.size());
  ASSERT_TRUE(plugin_->Initialise(ctx_));
  HostSide::Get().CancelOnce();
  uint32_t unused = 0;
  ASSERT_TRUE(plugin_->LoadWithScript(ctx_, 0, "p.elf", &unused, &unused, &unused, &unused))
      << HostSide::Get().ConsoleText();
  EXPECT_EQ(HostSide::Get().ConsoleText(), "[015] Operation has been canceled by user\r\n");
  const std::vector<uint8_t> commands = kit.Commands();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), kQdxReset);
}

// Waits under which a kit that never answers holds a command far longer
// than any test runs, unless the command is given up.
CcSettings PatientLink() {
  CcSettings s = FastLink();
  s.dataTries = 1000;
  s.closeAttempts = 1000;
  return s;
}

TDevTimings PatientTimings() {
  TDevTimings t = FastTimings();
  t.commandWait = 10000;
  t.givenUpCheck = 10;
  return t;
}

// A connect whose kit answers the handshake but then nothing sound (random
// bytes, its own datagrams echoed, nothing at all) ends once nobody waits
// for it, however much the kit's waits would allow: the connect message's
// delivery and its acknowledgement are given up like the handshake, and
// the close that follows is let in at the receive thread's next wait. The
// plug-in is free at once for a connect to a kit that answers. On a busy
// machine.
TEST_F(TDevLink, AConnectNobodyWaitsForEndsWhateverTheKitAnswers) {
  using comm::testing::MisbehavingKit;
  vx::testing::BusyLoops busy;
  for (MisbehavingKit::Kind kind :
       {MisbehavingKit::kGarbage, MisbehavingKit::kEcho, MisbehavingKit::kMute}) {
    SCOPED_TRACE(kind == MisbehavingKit::kGarbage ? "garbage"
                 : kind == MisbehavingKit::kEcho  ? "echo"
                                                  : "mute");
    HostSide::Get().Reset();
    // The client leaves once the connect message is on its way.
    MisbehavingKit bad(kind, [] { HostSide::Get().SetCancel(true); });
    transport_ = std::make_unique<CcTransport>(PatientLink());
    plugin_ = std::make_unique<KVCPTDev>(*transport_, PatientTimings());
    plugin_->SetEventCallback(&HostSide::OnEvent);
    plugin_->SetProgressCallback(&HostSide::OnProgress);
    devkit::DevKitPrefs prefs = testing::Prefs("127.0.0.1", bad.port(), "", "");
    plugin_->SetPreferences(prefs.data(), prefs.size());
    ASSERT_TRUE(plugin_->Initialise(ctx_));
    EXPECT_FALSE(plugin_->ConnectStep(ctx_));
    EXPECT_TRUE(bad.WaitForData(0ms));  // the handshake was done
    EXPECT_EQ(devkit::LastErrorNumber(), static_cast<uint32_t>(devkit::kErrorCancelled))
        << devkit::LastErrorText();
    EXPECT_FALSE(transport_->IsOpen());
    HostSide::Get().SetCancel(false);
    prefs = testing::Prefs("127.0.0.1", kit_->port(), "", "");
    plugin_->SetPreferences(prefs.data(), prefs.size());
    EXPECT_TRUE(plugin_->ConnectStep(ctx_)) << devkit::LastErrorText();
    plugin_->Disconnect(nullptr);
    plugin_.reset();
    transport_.reset();
  }
}

// Each command to a kit that has fallen silent, or that talks on without
// ever answering it, ends once nobody waits for it, reported as cancelled,
// and the kit serves the next connect once it answers again. On a busy
// machine.
TEST_F(TDevLink, ACommandNobodyWaitsForEndsWhenTheKitFallsSilent) {
  SimKit& kit = *kit_;
  vx::testing::BusyLoops busy;
  struct Case {
    const char* name;
    std::function<bool(KVCPTDev&, devkit::Context)> command;
  };
  const uint8_t bytes[4] = {1, 2, 3, 4};
  const Case cases[] = {
      {"write",
       [&](KVCPTDev& p, devkit::Context c) { return p.WriteMemory(c, 0, 0x700, bytes, 4); }},
      {"read",
       [](KVCPTDev& p, devkit::Context c) {
         uint8_t back[4];
         void* to = back;
         return p.ReadMemory(c, 0, 0x700, &to, 4);
       }},
      {"reset", [](KVCPTDev& p, devkit::Context c) { return p.Reset(c); }},
      {"disconnect", [](KVCPTDev& p, devkit::Context c) { return !p.Disconnect(c); }},
  };
  for (bool talking : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (talking ? ", the kit talking" : ""));
      HostSide::Get().Reset();
      kit.SetSilent(false);
      TDevTimings timings = PatientTimings();
      // A wait the kit's talk never lets run out, so that only the talk
      // itself can give the command the chance to end.
      if (talking) timings.givenUpCheck = timings.commandWait;
      ASSERT_NO_FATAL_FAILURE(Connect(kit.port(), false, PatientLink(), true, timings));
      plugin_->SetProgressCallback(&HostSide::OnProgress);
      kit.SetSilent(true);
      // Messages of the kit's own that answer nothing, each of which starts
      // the command's wait for its answer again: the command must not wait
      // until the kit has said all it has to say.
      std::atomic<bool> quiet{false};
      std::atomic<bool> talkedOut{false};
      std::thread talker;
      if (talking) {
        talker = std::thread([&] {
          for (int i = 0; i < 2000; ++i) {
            if (quiet) return;
            kit.SendRaw(QdxMessage::HeaderOnly(kQdxRun).bytes());
            std::this_thread::sleep_for(5ms);
          }
          talkedOut = true;
        });
      }
      HostSide::Get().SetCancel(true);
      EXPECT_FALSE(c.command(*plugin_, ctx_));
      quiet = true;
      if (talker.joinable()) talker.join();
      EXPECT_FALSE(talkedOut);
      EXPECT_EQ(devkit::LastErrorNumber(), static_cast<uint32_t>(devkit::kErrorCancelled))
          << devkit::LastErrorText();
      HostSide::Get().SetCancel(false);
      kit.SetSilent(false);
      ASSERT_TRUE(plugin_->ConnectTarget(0)) << devkit::LastErrorText();
      EXPECT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x700, bytes, 4)) << devkit::LastErrorText();
      plugin_->Disconnect(nullptr);
    }
  }
}

TEST_F(TDevLink, KitMessagesThatDoNotHoldTogetherAreRefused) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  testing::Poller poller(plugin_.get());
  // A header whose length is below the header's own, a file write naming
  // more bytes than it carries, a read request past the transfer limit and
  // an open whose name has no end: none may reach past the message, and
  // each request still gets an answer.
  QdxMessage shortLength = MakeStop();
  shortLength.SetU32(0, 10);
  kit.SendRaw(shortLength.bytes());
  QdxMessage write = QdxMessage::WithBody(kQdxFileWrite, 4);
  write.SetU32(qdx::kHandle, 1);
  write.SetU16(qdx::kFileCount, 2000);
  kit.SendRaw(write.bytes());
  QdxMessage read = QdxMessage::HeaderOnly(kQdxFileRead);
  read.SetU32(qdx::kHandle, 7);
  read.SetU16(qdx::kFileCount, 4000);
  kit.SendRaw(read.bytes());
  QdxMessage open = QdxMessage::WithBody(kQdxFileOpen, 3);
  open.body()[0] = 'a';
  open.body()[1] = 'b';
  open.body()[2] = 'c';
  kit.SendRaw(open.bytes());
  // Then a sound notice, which must still get through.
  QdxMessage ended = QdxMessage::HeaderOnly(kQdxStopped);
  ended.SetU8(6, 'E');
  ended.SetU8(7, 'N');
  ended.SetU8(8, 'D');
  kit.SendRaw(ended.bytes());
  ASSERT_TRUE(HostSide::Get().WaitForEvent(devkit::kEventProgramEnded, 10s));
  EXPECT_GE(plugin_->Problems().size(), 4u);
  EXPECT_TRUE(HostSide::Get().RequestTypes().empty());  // nothing reached the host files
  EXPECT_TRUE(plugin_->Reset(ctx_));  // and the link still works
}

TEST_F(TDevLink, DatagramsFromAnotherPeerAreIgnored) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  // A stranger sends an acknowledgement-shaped datagram and a whole
  // message-shaped one at the plug-in's port while a command waits.
  comm::testing::UdpEndpoint stranger;
  sockaddr_in to = comm::testing::Loopback(transport_->LocalPort());
  QdxMessage fake = MakeAck();
  std::vector<uint8_t> dataPacket = comm::testing::Wire(kCcSeq, 100001, 0, fake.bytes());
  for (int i = 0; i < 20; ++i) {
    stranger.SendTo(to, dataPacket);
    stranger.SendTo(to, comm::testing::Wire(kCcAck, 0, 12));
  }
  std::vector<uint8_t> data(64, 0x5A);
  ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x100, data.data(), 64));
  EXPECT_EQ(kit.ReadMemory(0x100, 64), data);
  void* to2 = data.data();
  std::fill(data.begin(), data.end(), 0);
  ASSERT_TRUE(plugin_->ReadMemory(ctx_, 0, 0x100, &to2, 64));
  EXPECT_EQ(data, std::vector<uint8_t>(64, 0x5A));
}

TEST_F(TDevLink, OverALossyLink) {
  SimKit& kit = *kit_;
  relay_ = std::make_unique<comm::testing::LossyRelay>(kit.port(), comm::testing::RelayOptions{.seed = 7});
  comm::testing::LossyRelay& relay = *relay_;
  scratch_.Write("input.bin", "lossy!");
  ASSERT_TRUE(kit.LoadProgram("print over the relay\nload input.bin 0x2000\nsave copy.txt copied\nend\n"));
  Connect(relay.port());
  std::vector<uint8_t> data(4000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i ^ (i >> 8));
  ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x10000, data.data(), 4000));
  std::vector<uint8_t> back(4000);
  void* to = back.data();
  ASSERT_TRUE(plugin_->ReadMemory(ctx_, 0, 0x10000, &to, 4000));
  EXPECT_EQ(back, data);
  {
    testing::Poller poller(plugin_.get());
    ASSERT_TRUE(plugin_->Run(ctx_, 0));
    ASSERT_TRUE(HostSide::Get().WaitForEvent(devkit::kEventProgramEnded, 20s));
  }
  EXPECT_EQ(HostSide::Get().ConsoleText(), "over the relay\r\n");
  EXPECT_EQ(kit.ReadMemory(0x2000, 6), std::vector<uint8_t>({'l', 'o', 's', 's', 'y', '!'}));
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "copy.txt"), "copied");
  EXPECT_GT(relay.counts().dropped, 0u);
  EXPECT_TRUE(kit.Problems().empty());
}

TEST_F(TDevLink, ASilentKitLosesTheConnectionForGood) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  kit.SetSilent(true);
  // Each failure says that the kit stopped answering, naming the kit, not
  // what the command was (a reset, a run, a register read).
  const std::string silent = KitSilentText("127.0.0.1 port " + std::to_string(kit.port()));
  EXPECT_EQ(silent, "[002] Lost connection to target: the development kit at 127.0.0.1 port " +
                        std::to_string(kit.port()) + " stopped answering");
  EXPECT_FALSE(plugin_->Reset(ctx_));
  EXPECT_EQ(devkit::LastErrorNumber(), 2u);
  EXPECT_EQ(devkit::LastErrorText(), silent);
  EXPECT_TRUE(plugin_->IsLost());
  kit.SetSilent(false);
  // Every later command fails at once, without a message sent.
  size_t before = kit.Commands().size();
  EXPECT_FALSE(plugin_->Run(ctx_, 0));
  EXPECT_EQ(devkit::LastErrorNumber(), 2u);
  uint32_t words[37];
  EXPECT_FALSE(plugin_->ReadRegisters(ctx_, 0, words, 0, 0, 1));
  EXPECT_EQ(devkit::LastErrorText(), silent);
  const uint8_t piece[4] = {1, 2, 3, 4};
  EXPECT_FALSE(plugin_->WriteMemory(ctx_, 0, 0x80003000, piece, 4));
  EXPECT_EQ(devkit::LastErrorText(), silent);
  EXPECT_EQ(kit.Commands().size(), before);
  EXPECT_TRUE(plugin_->Disconnect(ctx_));
}

// A kit whose port closes after the connect (the kit's program ended, its
// host says no one listens there any more): each kind of command that meets
// it, and every one after it, which makes the link anew, names the system's
// reason after the kit, as a connect that meets such a port does.
TEST_F(TDevLink, AKitPortThatRefusesLaterIsNamedWithTheSystemsReason) {
  const std::vector<std::pair<const char*, std::function<bool(KVCPTDev&, devkit::Context)>>>
      commands = {
          {"a memory read",
           [](KVCPTDev& p, devkit::Context c) {
             std::vector<uint8_t> bytes(1024);
             void* back = bytes.data();
             return p.ReadMemory(c, 0, 0x80003000, &back, 1024);
           }},
          {"a memory write",
           [](KVCPTDev& p, devkit::Context c) {
             const uint8_t piece[4] = {1, 2, 3, 4};
             return p.WriteMemory(c, 0, 0x80003000, piece, 4);
           }},
          {"a register read",
           [](KVCPTDev& p, devkit::Context c) {
             uint32_t words[37];
             return p.ReadRegisters(c, 0, words, 0, 0, 1);
           }},
          {"a reset", [](KVCPTDev& p, devkit::Context c) { return p.Reset(c); }},
          {"a run", [](KVCPTDev& p, devkit::Context c) { return p.Run(c, 0); }},
      };
  for (const auto& [what, command] : commands) {
    SCOPED_TRACE(what);
    kit_ = std::make_unique<SimKit>();
    const uint16_t port = kit_->port();
    ASSERT_NO_FATAL_FAILURE(Connect(port));
    kit_.reset();
    const std::string refused =
        KitSilentText("127.0.0.1 port " + std::to_string(port)) + ": Connection refused";
    EXPECT_FALSE(command(*plugin_, ctx_));
    EXPECT_EQ(devkit::LastErrorNumber(), 2u);
    EXPECT_EQ(devkit::LastErrorText(), refused);
    EXPECT_FALSE(command(*plugin_, ctx_));
    EXPECT_EQ(devkit::LastErrorText(), refused) << "the link made anew";
    plugin_->Disconnect(ctx_);
  }
}

// A kit lost for good (the relay to it dropping everything): the command
// that meets it fails naming the silent kit, and so does every later one
// that makes the link anew, each within the tries of one packet, never
// after the far longer handshake of a connect. A kit that answers again is
// linked anew by the next such command; the client's own connect gives the
// kit the whole handshake.
TEST_F(TDevLink, AKitLostForGoodIsNamedWithinAPacketsTriesWhenTheLinkIsMadeAgain) {
  SimKit& kit = *kit_;
  relay_ = std::make_unique<comm::testing::LossyRelay>(
      kit.port(),
      comm::testing::RelayOptions{.dropPercent = 0, .duplicatePercent = 0, .holdPercent = 0});
  CcSettings link = FastLink();
  link.dataTries = 100;        // a second: far more than a kit that answers needs
  link.handshakeTries = 3000;  // thirty seconds: only a link made as a connect waits for it
  Connect(relay_->port(), false, link);
  relay_->BlockToTarget(true);
  relay_->BlockToHost(true);
  // The kit as the plug-in knows it: at the relay's port.
  const std::string silent = KitSilentText("127.0.0.1 port " + std::to_string(relay_->port()));
  EXPECT_FALSE(plugin_->Reset(ctx_));
  EXPECT_EQ(devkit::LastErrorText(), silent);
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE("the link made again, time " + std::to_string(again + 1));
    EXPECT_FALSE(plugin_->Reset(ctx_));
    EXPECT_EQ(devkit::LastErrorNumber(), 2u);
    EXPECT_EQ(devkit::LastErrorText(), silent);
  }
  relay_->BlockToTarget(false);
  relay_->BlockToHost(false);
  EXPECT_TRUE(plugin_->Reset(ctx_)) << devkit::LastErrorText();
  EXPECT_EQ(kit.Commands().back(), kQdxReset);
  // Lost again: the client's connect waits for the whole handshake, which
  // the kit answers once it is back.
  relay_->BlockToTarget(true);
  EXPECT_FALSE(plugin_->Run(ctx_, 0));
  EXPECT_TRUE(plugin_->IsLost());
  const uint64_t blocked = relay_->counts().blocked;
  std::thread back([&] {
    // The connect's handshake has outlived a packet's tries before the kit
    // answers again.
    const auto end = std::chrono::steady_clock::now() + 60s;
    while (relay_->counts().blocked < blocked + link.dataTries + 10 &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(1ms);
    relay_->BlockToTarget(false);
  });
  EXPECT_TRUE(plugin_->ConnectStep(ctx_)) << devkit::LastErrorText();
  back.join();
  EXPECT_FALSE(plugin_->IsLost());
}

TEST_F(TDevLink, NoKitNoConnection) {
  // A port nobody answers on: the handshake gives up and nothing is
  // reported.
  comm::testing::UdpEndpoint nobody;
  ASSERT_NO_FATAL_FAILURE(PrepareShortHandshake(nobody.port()));
  EXPECT_FALSE(plugin_->ConnectTarget(0));
  EXPECT_EQ(devkit::LastErrorNumber(), 0u);
}

// A command whose packet the transport gave up on (its acknowledgement and
// the kit's answer both lost) leaves the kit's answer in flight. The next
// command must never take that answer for its own: it fails, and once the
// link is made again reads and writes do what they say.
TEST_F(TDevLink, TheAnswerOfACommandGivenUpIsNeverTakenForTheNext) {
  struct Case {
    const char* name;
    bool write;
  };
  const std::vector<uint8_t> first(64, 0xA1), second(64, 0xB2), written(64, 0xD4);
  for (const Case& c : {Case{"read", false}, Case{"write", true}}) {
    SCOPED_TRACE(c.name);
    SimKit& kit = *kit_;
    kit.WriteMemory(0x1000, first);
    kit.WriteMemory(0x2000, second);
    relay_ = std::make_unique<comm::testing::LossyRelay>(
        kit.port(), comm::testing::RelayOptions{.dropPercent = 0, .duplicatePercent = 0, .holdPercent = 0});
    // Gives up on a packet within a second and a half; far longer than a
    // sound link needs, even on a loaded machine.
    CcSettings link = FastLink();
    link.dataTries = 150;
    Connect(relay_->port(), false, link);

    // The kit gets the command; nothing it sends comes back.
    relay_->BlockToHost(true);
    std::vector<uint8_t> buffer(64);
    void* to = buffer.data();
    if (c.write)
      EXPECT_FALSE(plugin_->WriteMemory(ctx_, 0, 0x1000, std::vector<uint8_t>(64, 0xC3).data(), 64));
    else
      EXPECT_FALSE(plugin_->ReadMemory(ctx_, 0, 0x1000, &to, 64));
    EXPECT_TRUE(plugin_->IsLost());
    relay_->BlockToHost(false);

    // Success here would be a lie: the answer to come is the earlier one's.
    std::fill(buffer.begin(), buffer.end(), 0);
    if (c.write) {
      if (plugin_->WriteMemory(ctx_, 0, 0x2000, written.data(), 64))
        EXPECT_EQ(kit.ReadMemory(0x2000, 64), written);
      else
        EXPECT_EQ(kit.ReadMemory(0x2000, 64), second);
    } else if (plugin_->ReadMemory(ctx_, 0, 0x2000, &to, 64)) {
      EXPECT_EQ(buffer, second);
    }

    ASSERT_TRUE(plugin_->ConnectStep(ctx_));
    EXPECT_FALSE(plugin_->IsLost());
    if (c.write) {
      ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x2000, written.data(), 64));
      EXPECT_EQ(kit.ReadMemory(0x2000, 64), written);
    } else {
      ASSERT_TRUE(plugin_->ReadMemory(ctx_, 0, 0x2000, &to, 64));
      EXPECT_EQ(buffer, second);
    }
    EXPECT_GT(relay_->counts().blocked, 0u);
    plugin_->Disconnect(nullptr);
    plugin_.reset();
    transport_.reset();
    relay_.reset();
  }
}

// Heavy loss with no bound on drops in a row, so that the transport gives
// up on packets now and then: each step either does what it says or
// reports failure, and a new connect after a failure carries on.
TEST_F(TDevLink, UnderHeavyLossEveryStepDoesWhatItSaysOrFails) {
  for (uint64_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SimKit& kit = *kit_;
    relay_ = std::make_unique<comm::testing::LossyRelay>(
        kit.port(), comm::testing::RelayOptions{.seed = seed,
                                                .dropPercent = 40,
                                                .duplicatePercent = 10,
                                                .holdPercent = 10,
                                                .delayPercent = 10,
                                                .delay = 25ms,
                                                .maxConsecutiveDrops = -1});
    CcSettings link = FastLink();
    link.dataTries = 20;
    // The connect itself crosses the lossy link and may fail like any step.
    Connect(relay_->port(), false, link, /*mustConnect=*/false);
    std::vector<uint8_t> data(16 * 1024);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(seed + i * 13 + (i >> 9));
    const uint32_t address = 0x40000 + static_cast<uint32_t>(seed) * 0x10000;
    bool done = false;
    for (int attempt = 0; attempt < 60 && !done; ++attempt) {
      // Connects again after a failure; nothing to do on a sound link.
      if (!plugin_->ConnectStep(ctx_)) continue;
      if (!plugin_->WriteMemory(ctx_, 0, address, data.data(), static_cast<int32_t>(data.size())))
        continue;
      EXPECT_EQ(kit.ReadMemory(address, data.size()), data);
      std::vector<uint8_t> back(data.size());
      void* to = back.data();
      if (!plugin_->ReadMemory(ctx_, 0, address, &to, static_cast<int32_t>(back.size()))) continue;
      EXPECT_EQ(back, data);
      done = true;
    }
    EXPECT_TRUE(done);
    EXPECT_GT(relay_->counts().dropped, 0u);
    plugin_->Disconnect(nullptr);
    plugin_.reset();
    transport_.reset();
    relay_.reset();
  }
}

// A connect, as the server makes it, to an address where no kit answers
// fails with a reason instead of reporting a kit that is not there.
TEST_F(TDevLink, AConnectThatNeverHearsFromTheKitFails) {
  comm::testing::UdpEndpoint silent;  // takes datagrams, answers none
  ASSERT_NO_FATAL_FAILURE(PrepareShortHandshake(silent.port()));
  EXPECT_FALSE(plugin_->ConnectStep(ctx_));
  EXPECT_EQ(devkit::LastErrorNumber(), static_cast<uint32_t>(devkit::kErrorConnect));
  // The text names the kit the user asked for.
  EXPECT_EQ(devkit::LastErrorText(),
            "[004] Unable to connect: no development kit answers at 127.0.0.1 port " +
                std::to_string(silent.port()));
  EXPECT_FALSE(plugin_->GetState(ctx_, 0));
  uint32_t words[37];
  EXPECT_FALSE(plugin_->ReadRegisters(ctx_, 0, words, 0, 0, 1));
}

// A handshake with a kit that never answers goes on for all its tries; once
// the host says the connect is no longer wanted (its client has gone, the
// server is stopping) it ends at its next send.
TEST_F(TDevLink, AConnectNobodyWaitsForEndsAtItsNextSend) {
  comm::testing::UdpEndpoint silent;
  transport_ = std::make_unique<CcTransport>(FastLink());  // hundreds of tries
  plugin_ = std::make_unique<KVCPTDev>(*transport_, FastTimings());
  plugin_->SetProgressCallback(&HostSide::OnProgress);
  devkit::DevKitPrefs prefs = testing::Prefs("127.0.0.1", silent.port(), "", "");
  plugin_->SetPreferences(prefs.data(), prefs.size());
  ASSERT_TRUE(plugin_->Initialise(ctx_));
  HostSide::Get().SetCancel(true);
  EXPECT_FALSE(plugin_->ConnectStep(ctx_));
  EXPECT_EQ(devkit::LastErrorNumber(), static_cast<uint32_t>(devkit::kErrorCancelled));
  EXPECT_FALSE(transport_->IsOpen());
  int sends = 0;
  while (silent.Receive(100ms)) ++sends;
  EXPECT_LE(sends, 1);
}

// Connects while a disconnect runs on another thread, round after round, as
// two clients of a shared kit may: each pair ends, whichever went first, and
// the link still works after them.
TEST_F(TDevLink, AConnectAndADisconnectAtOnceBothEnd) {
  SimKit& kit = *kit_;
  Connect(kit.port());
  for (int round = 0; round < 40; ++round) {
    std::atomic<bool> disconnected{false};
    std::thread other([&] {
      plugin_->DisconnectTarget(0);
      disconnected = true;
    });
    // Connects again and again until the disconnect has ended, so that a
    // connect meets it at each of its steps: before it closes the link,
    // between the close and the end of the receive thread, after it.
    while (!disconnected) plugin_->ConnectTarget(0);
    other.join();
  }
  ASSERT_TRUE(plugin_->ConnectTarget(0));
  const uint8_t bytes[3] = {1, 2, 3};
  ASSERT_TRUE(plugin_->WriteMemory(ctx_, 0, 0x600, bytes, 3));
  EXPECT_EQ(kit.ReadMemory(0x600, 3), std::vector<uint8_t>({1, 2, 3}));
}

}  // namespace
}  // namespace vx::comm::tdev
