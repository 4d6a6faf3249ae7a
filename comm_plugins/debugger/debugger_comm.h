// The debugger communication plug-in framework: a debugger outside the
// system reaches the console directly through a shared library that hands
// it a COM-style object, `KVEXI2Comm`. The object registers itself with the
// debugger, opens and closes the link to the console, sends debug-monitor
// messages and queues the ones that arrive, on a receive thread that the
// debugger starts for it. The messages are passed along unread: only their
// length field is looked at, to cut them out of the transport's stream.
//
// The interfaces below are laid out slot by slot as the debugger calls
// them; the object is the implicit first argument of every slot.
//
// The framework carries no link of its own: each plug-in library built from
// it defines `ModuleLink`, the transport it carries and the communication
// type it registers under (KVBBAWin32 the datagram transport and
// "TDEV_COMMS", KVComm_GDEV_Win32 the EXI2 transport and "EXI2_COMMS").
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vx::comm::debugger {

using HResult = int32_t;

struct KvGuid {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];
};
bool operator==(const KvGuid& a, const KvGuid& b);

inline constexpr KvGuid kIidUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr KvGuid kIidClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr KvGuid kClsidKVEXI2Comm = {
    0x006CA160, 0x45B8, 0x11D7, {0x87, 0x2E, 0x00, 0xC0, 0x4F, 0x23, 0xD7, 0x62}};
inline constexpr KvGuid kIidDebuggerPlugin = {0x0002114D, 0x0000, 0x0000, {0xD0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr KvGuid kIidCommunication = {0x00021176, 0x0000, 0x0000, {0xD0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr HResult kSOk = 0;
inline constexpr HResult kSFalse = 1;
inline constexpr HResult kENoInterface = static_cast<HResult>(0x80004002u);
inline constexpr HResult kEPointer = static_cast<HResult>(0x80004003u);
inline constexpr HResult kNoAggregation = static_cast<HResult>(0x80040110u);
inline constexpr HResult kClassNotAvailable = static_cast<HResult>(0x80040111u);
inline constexpr HResult kEOutOfMemory = static_cast<HResult>(0x8007000Eu);
// What a slot answers when the link cannot carry a message.
inline constexpr int32_t kCommFailed = 0x1000096;
// A module-lock time-out: Windows' own code for a wait that timed out,
// since the thread's last error is not set by one.
inline constexpr int32_t kLockTimedOut = 1460;
// What the transport's cancel callback hears when the user cancels.
inline constexpr int32_t kProgressCancelled = -10009;
inline constexpr uint32_t kModuleLockWaitMs = 2000;

class IKVUnknown {
 public:
  virtual HResult QueryInterface(const KvGuid& iid, void** object) = 0;  // 0
  virtual uint32_t AddRef() = 0;                                          // 1
  virtual uint32_t Release() = 0;                                         // 2
 protected:
  ~IKVUnknown() = default;
};

// The debugger's progress interface; the plug-in calls slots 3 and 7.
class IKVProgress : public IKVUnknown {
 public:
  virtual int32_t AskCancel(int32_t a, int32_t b, int32_t c) = 0;  // 3: nonzero cancels
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual void Reserved6() {}
  virtual void ShowText(const char* text) = 0;  // 7
 protected:
  ~IKVProgress() = default;
};

using ThreadRoutine = uint32_t (*)(void* argument);

// The debugger's host interface; the plug-in calls slots 11, 14 and 20.
class IKVDebuggerHost : public IKVUnknown {
 public:
  virtual void Reserved3() {}
  virtual void Reserved4() {}
  virtual void Reserved5() {}
  virtual void Reserved6() {}
  virtual void Reserved7() {}
  virtual void Reserved8() {}
  virtual void Reserved9() {}
  virtual void Reserved10() {}
  // 11: a registry entry; the registration value is 0 the first time.
  virtual void* MakeEntry(const char* key, const char* value, uint32_t registration) = 0;
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  virtual void LinkEntries(void* a, void* b) = 0;  // 14
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  // 20: starts `routine(argument)` on a new thread and stores its handle
  // (nonzero) into `thread` before the routine runs; 0 means started.
  virtual int32_t StartThread(ThreadRoutine routine, void* argument, uint32_t* thread,
                              uint32_t reserved) = 0;
 protected:
  ~IKVDebuggerHost() = default;
};

class IKVDebuggerPlugin : public IKVUnknown {
 public:
  virtual int32_t RegisterPlugin(uint32_t registration) = 0;  // 3
 protected:
  ~IKVDebuggerPlugin() = default;
};

// The record the debugger passes to OpenConnection.
struct ConnRecord {
  uint32_t mode;       // passed to cc_init; the datagram transport ignores it
  char address[256];   // dotted IPv4 address; need not be terminated
  uint16_t port;
};
static_assert(offsetof(ConnRecord, address) == 4);
static_assert(offsetof(ConnRecord, port) == 260);

class IKVCommunication : public IKVDebuggerPlugin {
 public:
  virtual int32_t OpenConnection(int32_t* status, const ConnRecord* record,
                                 IKVProgress* progress) = 0;                    // 4
  virtual int32_t CloseConnection(uint32_t unused) = 0;                         // 5
  virtual int32_t ReservedOperation(uint32_t unused1, uint32_t unused2) = 0;   // 6
  virtual int32_t WriteMessage(uint32_t unused, const void* message, uint32_t length) = 0;  // 7
  virtual int32_t ReadMessage(uint32_t unused1, uint32_t unused2, void* buffer,
                              uint32_t* length) = 0;                            // 8
  virtual int32_t ReceiveMessage(uint32_t unused, uint32_t* length) = 0;        // 9
  virtual int32_t IsConnected(uint32_t unused) = 0;                             // 10
  virtual const char* GetCommunicationType(uint32_t unused) = 0;                // 11
  virtual int32_t StartReceiveThread(uint32_t mustBeZero, uint32_t kept) = 0;   // 12
  virtual int32_t StopReceiveThread(uint32_t unused) = 0;                       // 13
 protected:
  ~IKVCommunication() = default;
};

// The link under the framework: the six transport operations of the
// library's one transport, and what the library is called to the debugger.
class DebuggerLink {
 public:
  // Asked with (0, 0, 0) while the link opens; a negative answer cancels.
  using Cancel = std::function<int32_t(int32_t, int32_t, int32_t)>;

  // The communication type text; the same whether or not a link is open.
  virtual const char* CommunicationType() const = 0;
  // The address and port of the connection record (a link that reaches its
  // target otherwise ignores them).
  virtual void SetTarget(std::string_view address, uint16_t port) = 0;
  virtual int32_t Init(int32_t mode) = 0;
  virtual int32_t Term() = 0;
  virtual int32_t Open(Cancel cancel) = 0;
  virtual int32_t Close() = 0;
  // The byte count moved, or a negative result of the transport.
  virtual int32_t Read(void* buffer, uint32_t count) = 0;
  virtual int32_t Write(const void* data, uint32_t count) = 0;
  // After a read that failed with `result`: true when the link can give
  // nothing more, so the receive loop leaves instead of asking again.
  virtual bool Gone(int32_t result) const = 0;
  // After an open that failed (and was not cancelled): why, in the words
  // the dev-kit plug-in over the same link gives after "[004] Unable to
  // connect: "; empty when the link cannot tell.
  virtual std::string WhyNotOpen() const = 0;

 protected:
  ~DebuggerLink() = default;
};

// Defined by each plug-in library: its one link.
DebuggerLink& ModuleLink();

class IKVClassFactory : public IKVUnknown {
 public:
  virtual HResult CreateInstance(IKVUnknown* outer, const KvGuid& iid, void** object) = 0;  // 3
  virtual HResult LockServer(int32_t lock) = 0;                                            // 4
 protected:
  ~IKVClassFactory() = default;
};

// The library's exports, carried out over the module's transport.
int32_t CreatePlugin5(const KvGuid* iid, void** object, IKVDebuggerHost* host, uint32_t unused1,
                      uint32_t unused2, const char* unusedPath);
HResult DllGetClassObject(const KvGuid* clsid, const KvGuid* iid, void** object);
HResult DllCanUnloadNow();

}  // namespace vx::comm::debugger
