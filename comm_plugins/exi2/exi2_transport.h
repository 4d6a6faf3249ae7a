// The EXI2 transport: debug-monitor messages to and from the console over
// the EXI2 link of the GDEV and DDH hardware, through the hardware vendor's
// communication library "odemu_exi2_comm.dll", loaded by name when the link
// opens. It offers the datagram transport's six operations so that the
// plug-ins above it do not change with the link, and adds nothing of its
// own to the bytes: a message goes to the library as it is, and a read asks
// the library for exactly the bytes still wanted.
//
// The vendor library is found through the registry (mode 0) or the
// environment variable ODEMUSDKBIN (mode 1). On this host the registry is
// the key/value file "registry.txt" in the folder VX_REGISTRY names, where
// the machine-wide key is written with its root:
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Applied Microsystems\Dolphin Development Kit Integration]
//   AmcExi2CommPath=/full/path/odemu_exi2_comm.dll
//
// A library that exports `SetCancel` is handed the caller's question, which
// its own waits (a handshake, resends) then ask: a command nobody waits for
// any more ends at the library's next wait, not after all of them.
//
// The callers order the calls (open and close from one thread, reads from
// the receive thread, writes from the sender), and close the link before
// they wait for their reader to leave `cc_read` and unload the library with
// `cc_term`.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace vx::comm::exi2 {

// Results; the shared codes mean what they mean for the datagram transport.
enum Exi2Result : int32_t {
  kExi2Success = 0,
  kExi2Failed = -1,            // the library's Read or Write failed
  kExi2NotOpen = -10001,
  kExi2AlreadyOpen = -10005,
  kExi2NoLibrary = -10009,     // not found, not loaded, not bound, Open failed, or no mode
  kExi2Cancelled = -10017,
};

enum Exi2Mode : int32_t { kExi2ModeNone = -1, kExi2ModeRegistry = 0, kExi2ModeEnvironment = 1 };

inline constexpr const char* kExi2LibraryName = "odemu_exi2_comm.dll";
inline constexpr const char* kExi2EnvironmentVariable = "ODEMUSDKBIN";
inline constexpr const char* kExi2RegistryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Applied Microsystems\\Dolphin Development Kit Integration";
inline constexpr const char* kExi2RegistryValue = "AmcExi2CommPath";
// Both sources give the path in a 1024-byte buffer with its terminator.
inline constexpr std::size_t kExi2MaxPath = 1023;
inline constexpr int kExi2OpenAttempts = 10;

// Asked with (0, 0, 0) after each failed attempt; a negative answer cancels.
// The library's own waits ask it too when the library takes a question
// (see kExi2SetCancelName).
using Exi2CancelCallback = std::function<int32_t(int32_t, int32_t, int32_t)>;

// The vendor library's entry points as this layer calls them.
using Exi2OpenFn = int32_t (*)();
using Exi2CloseFn = int32_t (*)();
using Exi2ReadFn = int32_t (*)(void* buffer, int32_t count, int32_t reserved, int32_t* got);
using Exi2WriteFn = int32_t (*)(const void* buffer, int32_t count);
// The optional export through which a library takes the caller's question
// for its own waits: `ask` (context) below zero ends a wait.
using Exi2SetCancelFn = void (*)(int32_t (*ask)(void* context), void* context);
inline constexpr const char* kExi2SetCancelName = "SetCancel";

// Where the library is; "" when the source gives nothing or too long a path.
std::string FindExi2ByEnvironment();
std::string FindExi2ByRegistry();

class Exi2Transport {
 public:
  Exi2Transport() = default;
  ~Exi2Transport();
  Exi2Transport(const Exi2Transport&) = delete;
  Exi2Transport& operator=(const Exi2Transport&) = delete;

  // The question the library's waits ask once a packet has gone out
  // unanswered (a write's resends, the close), and its open's handshake
  // when cc_open is given no callback of its own: a library that takes a
  // question gives up at its next wait once this answers below zero, so a
  // command nobody waits for holds no one. Null asks nothing.
  void SetCancel(Exi2CancelCallback cancel);

  int32_t cc_init(int32_t mode);
  int32_t cc_term();
  int32_t cc_open(Exi2CancelCallback cancel = nullptr);
  int32_t cc_close();
  int32_t cc_read(void* buffer, int32_t count);
  int32_t cc_write(const void* buffer, int32_t count);

  int32_t Mode() const { return mode_; }
  bool IsOpen() const { return open_.load(); }
  bool IsLoaded() const { return handle_ != nullptr; }
  // True while a reader is inside `cc_read` past its open check.
  bool Reading() const { return readers_.load() > 0; }
  // The path of the last load attempt, for diagnostics and tests.
  const std::string& LastPath() const { return lastPath_; }
  // Why the last open failed, naming what was missing or refused (the
  // variable or registry value that gives no library, the library's path
  // and what it lacks, the library's own reason when it gives one through
  // its optional export `ErrorText`); empty after an open that succeeded.
  const std::string& LastError() const { return lastError_; }

 private:
  int32_t LoadExi2CommDll(const std::string& path);
  int32_t OpenExi2(const Exi2CancelCallback& cancel);
  void Unload();
  // The library's question: the open's callback while an open runs, else
  // SetCancel's.
  static int32_t AskCancel(void* transport);

  int32_t mode_ = kExi2ModeNone;
  std::atomic<bool> open_{false};
  std::atomic<int> readers_{0};
  void* handle_ = nullptr;
  Exi2OpenFn open_fn_ = nullptr;
  Exi2CloseFn close_fn_ = nullptr;
  Exi2ReadFn read_fn_ = nullptr;
  Exi2WriteFn write_fn_ = nullptr;
  Exi2SetCancelFn setCancel_fn_ = nullptr;
  std::mutex cancelLock_;
  Exi2CancelCallback cancel_;       // SetCancel's
  Exi2CancelCallback openCancel_;   // cc_open's, while it runs
  std::string lastPath_;
  std::string lastError_;
};

// The optional export of a vendor library that tells why its Open failed.
using Exi2ErrorTextFn = const char* (*)();
inline constexpr const char* kExi2ErrorTextName = "ErrorText";

// The one transport of the library that carries this layer.
Exi2Transport& Exi2ModuleTransport();

}  // namespace vx::comm::exi2
