// The common layer every dev-kit plug-in carries: the numbered error texts
// and the last error, the callback context, console text raised as events
// for the server, the host I/O channel that turns the console program's file
// requests into `HostIoRequest` messages, and `DevKitCommon`, the slots that
// every dev-kit object answers the same way.
//
// The module state is one set per plug-in library (each library carries its
// own copy of this layer). The server's command threads and a kit's worker
// thread all reach it, so it is kept behind a lock. The last error is the
// exception: each calling thread has its own, so the reason a command gives
// is the one its caller reads after it, whatever other threads ask of the
// plug-in in between.
#pragma once

#include <array>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "devkit_interface.h"

namespace vx::comm::devkit {

// ---- Numbered error texts and the last error ---------------------------------

inline constexpr uint32_t kErrorTextCount = 19;  // the declared count of every language
inline constexpr uint32_t kErrorTextSize = 256;

enum DevKitError : uint32_t {
  kErrorNone = 0,
  kErrorUnimplemented = 1,
  kErrorLostConnection = 2,
  kErrorReset = 3,
  kErrorConnect = 4,
  kErrorScriptCreate = 5,
  kErrorScriptWait = 6,
  kErrorCancelled = 15,
  kErrorSend = 16,
  kErrorReceive = 17,
  kErrorLaunch = 18,
};

// Sets up the module state when the library is loaded: the text tables and
// their check, the current language (English), no last error, no context.
// `moduleName` (at most 31 characters kept) names the library in the texts.
void AttachModule(std::string_view moduleName);

// The text of error `number` in the current language, or a text saying that
// it was not found.
std::string ErrorText(uint32_t number);
// What the table check found when the module was attached (the second
// language lacks two texts), else empty.
std::string TableCheckText();

// The calling thread's last error.
void SetError(uint32_t number);
void ClearError();
uint32_t LastErrorNumber();
std::string LastErrorText();
// "Last Operation Successful\n" while there is no error, else its text.
std::string LastErrorReport();

// The value handed first to the event and request callbacks.
void SetCallbackContext(Context context);
Context CallbackContext();

// Raises console text for the server (event 2, code kConsoleTextCode) on
// `callback` with the module's context: the text ends with CR LF (added when
// missing) and goes out in pieces of at most 1023 characters, so that
// nothing of a long text is lost. Nothing when the callback is null.
void SendConsoleText(EventCallback callback, std::string_view text);
// Sets the error, then sends its text (or "Last Operation Successful\n" for
// 0) as console text.
void ReportError(uint32_t number, EventCallback callback);
// Sets error `number` with a text of the caller's own (cut to what the last
// error holds) where the table's would mislead, then sends it as console
// text: a stop script's failure names the stop script, and a command that
// met a silent kit says so.
void ReportErrorText(uint32_t number, std::string_view text, EventCallback callback);

// The standard library's file-open mode for the console's open-mode flags
// (0x01 read, 0x02 write, 0x04 append, 0x08 binary, 0x10 create); empty
// when no rule matches.
const char* OpenModeText(uint8_t flags);

// ---- Host I/O channel --------------------------------------------------------

class HostIoChannel {
 public:
  explicit HostIoChannel(RequestCallback callback) : callback_(callback) {}

  void SetContext(Context context) { context_ = context; }
  Context GetContext() const { return context_; }
  void SetBaseFolder(std::string_view folder) { baseFolder_ = folder; }
  const std::string& BaseFolder() const { return baseFolder_; }

  // A handle, or -1. A joined path that does not fit the request's 255-byte
  // field is refused (-1, nothing sent) rather than cut to another file's
  // name.
  int32_t HostOpen(const char* name, uint8_t flags);
  // 0, or -1 for the console's own handles 0 to 2 (nothing sent).
  int32_t HostClose(uint32_t handle);
  // Bytes read (never more than `count`), -1 when nothing was read, -2 on
  // an error; a count above what one request carries is an error.
  int32_t HostRead(uint32_t handle, uint32_t count, void* destination);
  // The client's result; -1 for a count above what one request carries.
  int32_t HostWrite(uint32_t handle, uint32_t count, const void* data);
  // The client's result, or -1 for an origin other than 0, 1 and 2.
  int32_t HostSeek(uint32_t handle, int32_t offset, uint32_t origin);
  // Closes every handle still open, newest first.
  void CloseAll();

  // Handles opened and not yet closed, newest first.
  const std::forward_list<uint32_t>& OpenHandles() const { return openHandles_; }

  // Joins the base folder and a name with the path module: the client
  // opens the result on this host, so the separator is this host's ("/"),
  // and none is added after a folder that already ends in one ("/" or,
  // from a Windows-written preference, "\\").
  std::string JoinPath(std::string_view name) const;

 private:
  int32_t Send(HostIoRequest& request);

  std::forward_list<uint32_t> openHandles_;
  RequestCallback callback_;
  Context context_ = nullptr;
  std::string baseFolder_;
};

// ---- Preference block --------------------------------------------------------

// The GameCube preference block (`DevKitPrefs`) and the fields the dev-kit
// plug-ins read in it.
inline constexpr uint32_t kPrefsSize = 876;
inline constexpr uint32_t kPrefsBaseFolder = 96;
inline constexpr uint32_t kPrefsIpAddress = 606;
inline constexpr uint32_t kPrefsPort = 672;
inline constexpr uint32_t kPrefsConnectOption = 678;
inline constexpr uint32_t kPrefsProtocol = 680;
inline constexpr uint32_t kPrefsUseScript = 744;
inline constexpr uint32_t kPrefsLoadScript = 746;
inline constexpr uint32_t kPrefsStopScript = 810;
using DevKitPrefs = std::array<uint8_t, kPrefsSize>;

// The text at `offset` of the block: up to its first zero or the block's end.
std::string PrefsText(const DevKitPrefs& prefs, uint32_t offset);
uint16_t PrefsU16(const DevKitPrefs& prefs, uint32_t offset);

// ---- Slots every dev-kit object answers alike ---------------------------------

// The reserved slots (error 1, "unimplemented"), the preference check, the
// interface version, the context-only steps, the last error text, the three
// callbacks and the context slot, with the fields they keep. A plug-in class
// derives from it and answers the remaining slots with its hardware.
class DevKitCommon : public IKVCPCommIntf {
 public:
  bool Reserved0(Word) override;
  bool Reserved1(Word) override;
  bool Reserved2(Word) override;
  bool Reserved3(Word, Word) override;
  bool CheckPreferences(const void* block, uint32_t size) override;
  bool GetInterfaceVersion(uint32_t* version, uint32_t unused) override;
  bool Reserved7(Word) override;
  bool Reserved8(Word) override;
  bool Reserved9(Word, Word) override;
  void Reserved10(Word, Word, Word, Word) override;
  bool KeepContext(Context ctx) override;
  bool ConnectStep(Context ctx) override;
  bool Reserved20(Context ctx, uint32_t* identifiers, uint32_t size) override;
  bool Reserved21(Context ctx, uint32_t identifier, ModuleInfo* info) override;
  bool Reserved22(Context ctx, Word, Word, Word) override;
  bool Reserved23(Word, Word) override;
  bool Reserved26(Context ctx) override;
  bool Reserved30(Context ctx, Word, Word, Word, Word) override;
  bool Reserved31(Context ctx, Word, Word, Word, Word, Word) override;
  bool Reserved32(Context ctx, Word, Word, Word) override;
  bool Reserved33(Context ctx, Word, Word, Word) override;
  bool Reserved34(Context ctx, Word, Word, Word) override;
  bool GetLastErrorText(Context ctx, uint32_t* number, char* text) override;
  bool Reserved36(Context ctx, Word, Word, Word, Word) override;
  bool Reserved37(Context ctx, Word) override;
  bool Reserved38(Context ctx, Word, Word) override;
  bool Reserved39(Context ctx, Word) override;
  bool SetEventCallback(EventCallback callback) override;
  bool SetProgressCallback(ProgressCallback callback) override;
  bool SetRequestCallback(RequestCallback callback) override;
  bool Reserved50(Word, Word, Word, Word) override;
  uint32_t Reserved51() override;
  void Reserved52(Word) override;
  void SetContext(Context ctx, Word, Word, Word) override;

  EventCallback GetEventCallback() const { return eventCallback_; }
  ProgressCallback GetProgressCallback() const { return progressCallback_; }
  HostIoChannel* Channel() const { return channel_.get(); }
  const DevKitPrefs& Prefs() const { return prefs_; }

 protected:
  DevKitCommon() = default;
  ~DevKitCommon() = default;

  // Copies the block (at most kPrefsSize bytes of it) and hands the base
  // folder to the host I/O channel when there is one.
  void StorePreferences(const void* block, uint32_t size);
  // Closes every host file the channel still has open and frees it.
  void ReleaseChannel();
  // The answer of a query that GetState does not know: error 1, sent.
  bool UnknownStateQuery();

 private:
  EventCallback eventCallback_ = nullptr;
  std::unique_ptr<HostIoChannel> channel_;
  DevKitPrefs prefs_{};
  ProgressCallback progressCallback_ = nullptr;
};

}  // namespace vx::comm::devkit

// Defines a dev-kit plug-in library's one object: a KIT_TYPE made from the
// arguments when the library is loaded (after the module state named NAME,
// so the object's locks outlive nothing they guard) and destroyed when it is
// unloaded, and the library's export that hands it to the server.
#define VX_DEFINE_DEVKIT_LIBRARY(NAME, KIT_TYPE, ...)                                  \
  namespace {                                                                          \
  struct DevKitModule {                                                                \
    DevKitModule() {                                                                   \
      ::vx::comm::devkit::AttachModule(NAME);                                          \
      kit.reset(new (std::nothrow) KIT_TYPE(__VA_ARGS__));                             \
    }                                                                                  \
    std::unique_ptr<KIT_TYPE> kit;                                                     \
  };                                                                                   \
  DevKitModule devKitModule;                                                           \
  }                                                                                    \
  extern "C" __attribute__((visibility("default"))) ::vx::comm::devkit::IKVCPCommIntf* \
  GetDevKitInterface(::vx::comm::devkit::IKVCPCommIntf** object) {                     \
    ::vx::comm::devkit::IKVCPCommIntf* kit = devKitModule.kit.get();                   \
    if (object != nullptr) *object = kit;                                              \
    return kit;                                                                        \
  }
