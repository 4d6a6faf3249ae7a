// The TDEV dev-kit plug-in: reaches the kit's debug monitor over the
// reliable-datagram transport. A receive thread cuts the incoming stream
// into whole debug-monitor messages and queues them; everything that reads
// the queue or talks to the console does so under the command lock, either
// inside a command that waits for its acknowledgement (the server's user-
// interface thread) or in `Poll` (the kit's worker thread), so the console
// program's file requests and notices are handled on whichever of the two
// meets them.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "devkit_common.h"
#include "plugin_mutex.h"
#include "transport.h"

namespace vx::comm::tdev {

using devkit::Context;
using devkit::Word;

// The waits of the plug-in. The defaults are the product's; tests shorten
// them.
struct TDevTimings {
  uint32_t commandWait = 4000;  // for a command's acknowledgement, ms
  uint32_t lockWait = 2000;     // queue and command locks, ms
  uint32_t pollLockWait = 1000;  // the command lock in Poll and the disconnect, ms
  uint32_t scriptStep = 500;    // between progress calls while the load script runs, ms
  // How often a wait for the kit's answer asks whether its command is still
  // wanted, ms: one packet wait of the link.
  uint32_t givenUpCheck = 400;
};

// Results of a transaction or a wait.
enum TransactResult : uint32_t {
  kTransactOk = 0,
  kTransactQueueLock = 1,
  kTransactLost = 2,
  kTransactEmpty = 13,
  kTransactGivenUp = 15,  // the command was given up while it waited
  kTransactSend = 16,
  // A command lock that timed out: the code Windows gives a timed-out wait
  // (the thread's own error code is not set by a time-out, and 0 would
  // read as success).
  kTransactLockTimedOut = 0x102,
};

// What a command that met a silent kit reports (error 2): no acknowledgement
// came within the wait, or the link gave up resending a packet.
inline constexpr const char* kKitSilentText =
    "[002] Lost connection to target: the development kit stopped answering";
// The same naming the kit, where the link knows where it is ("127.0.0.1
// port 4000"): a host that drives several kits, or a kit that moved, must
// learn which one fell silent.
inline std::string KitSilentText(std::string_view kit) {
  if (kit.empty()) return kKitSilentText;
  return "[002] Lost connection to target: the development kit at " + std::string(kit) +
         " stopped answering";
}

// The file record of the load-script expansion: the file text and, 1024
// bytes after its start, the parameter text.
struct ScriptFileRecord {
  std::string file;
  std::string parameter = "-T";
};

// The load-script template with $F (file text in double quotes), $I (the
// target's address) and $P (the parameter) substituted, as the command line
// the kit's tools expect. `shellText` receives the same command for
// /bin/sh with each substituted value as a positional parameter ("$1" the
// file, "$2" the address, "$3" the parameter), so that no value is ever
// read as shell text. False when the expansion fails; the outputs then hold
// what was built up to the failure.
bool ExpandScriptCommand(const char* templ, const ScriptFileRecord& record, std::string_view ip,
                         std::string* output, std::size_t limit, std::string* shellText = nullptr);

// Register set 2 in the host's order and back.
void SpecialToHostLayout(const uint32_t set2[97], uint32_t host[70]);
void SpecialToTargetLayout(const uint32_t host[70], uint32_t set2[97]);
// The set-2 register that a kind-2 write of host register i writes, or -1.
int32_t Kind2WriteRegister(uint32_t i);

// The link under the engine: the six transport operations, so that the
// same engine drives the kit over whichever transport its plug-in carries.
class MonitorLink {
 public:
  virtual ~MonitorLink() = default;
  virtual void SetTarget(std::string_view address, uint16_t port) = 0;
  virtual int32_t cc_init(int32_t mode) = 0;
  virtual int32_t cc_term() = 0;
  // `cancel` is asked before every send of the handshake; a negative
  // answer ends it.
  virtual int32_t cc_open(const CcCancelCallback& cancel) = 0;
  // The open of a link to a kit that stopped answering the link before: a
  // link that can tell gives up as soon as a packet's loss would (see
  // CcTransport::cc_reopen); else the open.
  virtual int32_t cc_reopen(const CcCancelCallback& cancel) { return cc_open(cancel); }
  // The question the link's own waits for a packet ask once the packet has
  // gone out (a write's acknowledgement, the close's answer); a link that
  // does not wait so ignores it.
  virtual void SetCancel(CcCancelCallback cancel) { (void)cancel; }
  virtual int32_t cc_close() = 0;
  virtual int32_t cc_write(const void* data, uint32_t length) = 0;
  virtual int32_t cc_read(void* buffer, uint32_t length) = 0;
  virtual bool IsOpen() const = 0;
  // Why the last cc_open failed, as the text of a connect that fails gives
  // it after "[004] Unable to connect: " (the kit it looked for, or what the
  // link lacked); empty when the link cannot tell.
  virtual std::string WhyNotOpen() const = 0;
  // Where the kit is, as a text names it ("127.0.0.1 port 4000"); empty
  // when the link cannot tell.
  virtual std::string KitName() const { return {}; }
  // The system's reason the link last failed to send or receive ("Connection
  // refused": the kit's host says no one listens on its port any more), as
  // a text of a kit that stopped answering gives it after the kit; empty
  // when there is none or the link cannot tell.
  virtual std::string WhyLost() const { return {}; }
};

// The datagram transport as a link.
class CcLink final : public MonitorLink {
 public:
  explicit CcLink(CcTransport& transport) : transport_(transport) {}
  void SetTarget(std::string_view address, uint16_t port) override {
    transport_.SetTarget(address, port);
    whyNotOpen_ = NoKitAnswersAt(address, port);
    kitName_ = std::string(address) + " port " + std::to_string(port);
  }
  int32_t cc_init(int32_t mode) override { return transport_.cc_init(mode); }
  int32_t cc_term() override { return transport_.cc_term(); }
  int32_t cc_open(const CcCancelCallback& cancel) override { return transport_.cc_open(cancel); }
  int32_t cc_reopen(const CcCancelCallback& cancel) override {
    return transport_.cc_reopen(cancel);
  }
  void SetCancel(CcCancelCallback cancel) override { transport_.SetCancel(std::move(cancel)); }
  int32_t cc_close() override { return transport_.cc_close(); }
  int32_t cc_write(const void* data, uint32_t length) override { return transport_.cc_write(data, length); }
  int32_t cc_read(void* buffer, uint32_t length) override { return transport_.cc_read(buffer, length); }
  bool IsOpen() const override { return transport_.IsOpen(); }
  std::string WhyNotOpen() const override {
    const std::string problem = transport_.SocketProblem();
    return problem.empty() ? whyNotOpen_ : whyNotOpen_ + ": " + problem;
  }
  std::string KitName() const override { return kitName_; }
  std::string WhyLost() const override { return transport_.SocketProblem(); }

 private:
  CcTransport& transport_;
  std::string whyNotOpen_;
  std::string kitName_;
};

class KVCPTDev : public devkit::DevKitCommon {
 public:
  explicit KVCPTDev(CcTransport& transport, TDevTimings timings = {});
  // The engine over another link (the GDEV/DDH plug-in's).
  explicit KVCPTDev(std::unique_ptr<MonitorLink> link, TDevTimings timings = {});

  bool SetPreferences(const void* block, uint32_t size) override;
  uint32_t Poll(Context ctx) override;
  bool Initialise(Context ctx) override;
  bool Disconnect(Context ctx) override;
  bool Reset(Context ctx) override;
  bool LoadWithScript(Context ctx, uint32_t processor, const char* path, uint32_t* r1, uint32_t* r2,
                      uint32_t* r3, uint32_t* r4) override;
  bool Stop(Context ctx, uint32_t processor) override;
  bool Run(Context ctx, uint32_t processor) override;
  bool WriteMemory(Context ctx, uint32_t processor, uint32_t address, const void* data,
                   int32_t length) override;
  bool ReadMemory(Context ctx, uint32_t processor, uint32_t address, void** destination,
                  int32_t length) override;
  bool ReadRegisters(Context ctx, uint32_t processor, void* buffer, uint32_t first, uint32_t last,
                     uint32_t kind) override;
  bool WriteRegisters(Context ctx, uint32_t processor, void* buffer, uint32_t first, uint32_t last,
                      uint32_t kind) override;
  bool RunScript(Context ctx, uint32_t processor) override;
  bool SetRequestCallback(devkit::RequestCallback callback) override;
  // Opens the link to the kit (ConnectTarget), so that a connect to a kit
  // that does not answer fails.
  bool ConnectStep(Context ctx) override;
  bool GetState(Context ctx, uint32_t query) override;

  // Slots the plug-in adds after the interface's; only it calls them.
  virtual bool ConnectTarget(Word unused);
  virtual bool DisconnectTarget(Word unused);
  // Declared after the two slots above so that they keep their places.
  virtual ~KVCPTDev();

  // One command and, with `wait`, its acknowledgement (handed to `reply`
  // when asked for).
  uint32_t Transact(const QdxMessage& message, std::optional<QdxMessage>* reply, bool wait,
                    uint32_t timeoutMs);

  bool IsConnected() const { return connected_.load(); }
  bool IsLost() const { return lostConnection_.load(); }
  // The last messages the receive thread refused, for diagnostics.
  std::vector<std::string> Problems() const;

 protected:
  // The load script as the TDEV plug-in runs it, with `ip` for $I (an empty
  // address drops $I); false, with the error reported, when the operation
  // must end there.
  bool RunLoadScript(const char* path, std::string_view ip);
  // Ends the receive thread once the link is closed and the flags cleared;
  // under the link lock.
  void JoinReceiveThread();
  // ConnectTarget for a step that needs the link: a link that could not be
  // opened at all reports error 4 with the link's reason (the kit that does
  // not answer, what the link lacked), error 2 (the kit stopped answering)
  // for a kit that answered a link before and answers no new one, or error
  // 15 when the connect was given up.
  bool OpenLink();
  // True when the command under way is no longer wanted: its client has
  // gone or the server is stopping (the host's answer to a "#" progress
  // call). Every wait of a command asks it, on the command's thread: the
  // load script at each step, the handshake before each send, a message's
  // delivery and its acknowledgement after each packet wait, the close
  // after each wait for the kit's answer. Each asks afresh: a script given
  // up ends only the script, and the load goes on unless its own waits are
  // given up too.
  bool CommandGivenUp();
  // The error of a failed transaction: a kit that stopped answering is said
  // to have done so, a command given up is reported as cancelled; any other
  // failure reports the command's own `error`.
  void ReportCommandFailure(uint32_t result, uint32_t error);
  // Reports error 2, the kit that stopped answering, named with the link's
  // reason where it has one.
  void ReportKitLost();

  // Differences of the GDEV/DDH plug-in: the receive thread rests after
  // every step, and the queue is not looked into unless connected and
  // receiving.
  bool restAfterEveryRead_ = false;
  bool queueOnlyWhileReceiving_ = false;
  // The GDEV/DDH plug-in opens its link only when it loads a program.
  bool linkAtConnectStep_ = true;

 private:
  uint32_t WaitForMessage(std::optional<QdxMessage>* out, uint32_t timeoutMs);
  uint32_t ProcessReceived(std::optional<QdxMessage>* out);
  void HandleTargetRequest(const QdxMessage& message);
  void SendAnswer(const QdxMessage& answer);
  // A run or stop: the command and its acknowledgement, error 16 reported
  // when it is not acknowledged.
  bool SimpleCommand(devkit::Context ctx, const QdxMessage& command);
  void RaiseEvent(uint32_t event, const devkit::EventWord* record);
  void ReceiveThread();
  bool ReceiveOne();
  // Closes the link and ends the receive thread, sending the kit nothing.
  void DropLink();
  void Problem(std::string text);
  bool ReadRegisterBlock(void* buffer, uint8_t set, uint32_t first, uint32_t last);
  // One memory or register write (`what`: "memory" or "registers"): the
  // message and its acknowledgement. A kit that stopped answering and a
  // write given up are reported as such; a message that could not be built
  // (its data does not fit one) and a link another command held too long
  // keep the number kErrorReset, which the memory and register commands
  // report, with a text that names the write and its cause.
  bool SendWrite(const std::optional<QdxMessage>& message, const char* what);
  bool WriteRegisterBlock(const void* data, std::size_t size, uint8_t set, uint32_t first,
                          uint32_t last);
  bool WriteOneSet2(const uint32_t set2[97], uint32_t reg);

  std::unique_ptr<MonitorLink> link_;

 protected:
  MonitorLink& transport_;
  TDevTimings timings_;

  std::atomic<bool> lostConnection_{false};
  std::atomic<bool> threadRunning_{false};  // the receive thread's identifier is set
  std::atomic<bool> connected_{false};
  std::atomic<bool> receiving_{false};
  std::atomic<bool> reading_{false};
  bool minimiseScriptWindow_ = true;  // the load script starts minimised (no window here)
  std::thread receiveThread_;
  // Held by ConnectTarget and DisconnectTarget from start to end: opening
  // and closing the link, and starting and joining the receive thread, go
  // one at a time, whichever threads ask. A connect that started a receive
  // thread while a disconnect was joining the old one would have both
  // threads join the same thread, or the old thread run on for ever on the
  // flags the connect set again.
  std::mutex linkLock_;
  // The last open of the link was given up (see CommandGivenUp).
  std::atomic<bool> openGivenUp_{false};
  // The kit stopped answering a link made to it, and no link has been made
  // since: a command that needs the link opens it again with the tries of
  // one packet (cc_reopen), so that a kit lost for good is said to be lost
  // as soon as the loss of a packet said it, not after the minutes of a
  // connect's handshake. The client's connect, and a disconnect, end it.
  std::atomic<bool> kitLost_{false};
  // The open to come is the client's connect (ConnectStep).
  std::atomic<bool> connectAsked_{false};

  PluginMutex queueLock_;
  PluginMutex secondLock_;  // the disconnect lock; the TDEV plug-in never takes it
  PluginMutex commandLock_;
  std::deque<QdxMessage> receivedQueue_;

 private:
  // Wakes a wait for the queue when a message is appended, so that the wait
  // needs no busy loop.
  std::mutex queueSignalLock_;
  std::condition_variable queueSignal_;

  mutable std::mutex problemsLock_;
  std::vector<std::string> problems_;
};

}  // namespace vx::comm::tdev
