// The dev-kit common layer: error texts, last error, console text, the host
// I/O channel and the slots every dev-kit object answers alike.
#include "devkit_common.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <vx/paths.h>

namespace vx::comm::devkit {
namespace {

// Per language an array of texts indexed by error number, declared with the
// table's count; the second language lacks its last two texts.
constexpr const char* kEnglishTexts[kErrorTextCount] = {
    "[000] Operation Successful",
    "[001] Unimplemented function",
    "[002] Lost connection to target",
    "[003] Reset has failed",
    "[004] Unable to connect",
    "[005] Load script create process has failed",
    "[006] Load script wait process has failed",
    "[007] Unable to open serial",
    "[008] Unable to load communication library",
    "[009] Missing entry point in communication library",
    "[010] Already connected",
    "[011] Error in reading memory",
    "[012] Error in writing to memory",
    "[013] EOF error",
    "[014] Step error",
    "[015] Operation has been canceled by user",
    "[016] Error in sending a message",
    "[017] Error in receiving a message",
    "[018] Error in launch.",
};
// The second language has the first fourteen texts as they stand; it has no
// "Step error", so the next three come a number earlier.
constexpr size_t kTextsAlike = 14;
// The braces zero the array, so entries the lambda does not fill stay null. Fourteen copied texts
// plus three of its own fill 0 to 16, and the null entries 17 and 18 are what LookUp and
// AttachModule test for.
constexpr std::array<const char*, kErrorTextCount> kJapaneseTexts = [] {
  std::array<const char*, kErrorTextCount> texts{};
  for (size_t i = 0; i < kTextsAlike; ++i) texts[i] = kEnglishTexts[i];
  texts[14] = "[014] Operation has been canceled by user";
  texts[15] = "[015] Error in sending a message";
  texts[16] = "[016] Error in receiving a message";
  return texts;
}();

// One language's texts. `texts` must point at kErrorTextCount entries, with null where a text is
// lacking, because LookUp indexes it with nothing but that count as its bound.
struct LanguageRow {
  int32_t language;
  const char* const* texts;
};
// The row with language -1 ends the loops over this table. They test it before touching `texts`,
// so its null pointer is not followed. A new language goes in front of it.
const LanguageRow ErrorTextTable[] = {{0, kEnglishTexts}, {1, kJapaneseTexts.data()}, {-1, nullptr}};

const char* LanguageName(int32_t language) {
  return language == 0 ? "English" : language == 1 ? "Japanese" : "<UNKNOWN>";
}

// State shared by the library's threads. Functions reach it through State() and hold `mutex` while
// they use it. The mutex is not recursive, so a function holding it must not call ErrorText,
// CallbackContext or another function here that locks.
struct ModuleState {
  std::mutex mutex;
  int32_t language = 0;
  char moduleName[32] = "";
  // Formatting space that the next lookup may overwrite, so its content is copied into a
  // std::string before the lock is released.
  char scratch[kErrorTextSize] = "";
  std::string tableCheck;
  Context callbackContext = nullptr;
};

// The last error is the calling thread's own, as errno is: the server runs
// each client's commands on a thread of that client's and asks for the
// reason right after the command that failed, so neither another client's
// command on the same kit nor the kit's worker polling in between can put
// another reason (or none) in its place.
struct LastErrorRecord {
  // 0 stands for no error. LastErrorReport goes by this number and not by whether `text` is empty.
  uint32_t number = 0;
  char text[kErrorTextSize] = "";  // always ends with a zero at the latest in its last byte
};
// A thread that has not failed yet starts with number 0 and an empty text, with no setup call
// needed.
thread_local LastErrorRecord LastError;

// The static is built on the first call, so AttachModule can run from a global object's
// constructor, as VX_DEFINE_DEVKIT_LIBRARY does it. Having been completed inside that constructor,
// the state is also destroyed after the kit object, whose destructor may still use it.
ModuleState& State() {
  static ModuleState state;
  return state;
}

// Under the module lock.
std::string LookUp(ModuleState& s, uint32_t number) {
  // This check must come before the table is indexed. Number 19 in language 0 gives the "not
  // found" text with "Number : 19" and "Language : 0", while 18 is the last number that reaches
  // the table.
  if (number >= kErrorTextCount) {
    std::snprintf(s.scratch, sizeof s.scratch,
                  "\nResource string not found.\n\tNumber : %ld\n\tLanguage : %ld\n\tModule : %s\n",
                  static_cast<long>(number), static_cast<long>(s.language), s.moduleName);
    return s.scratch;
  }
  for (const LanguageRow* row = ErrorTextTable; row->language != -1; ++row) {
    if (row->language != s.language) continue;
    // A language short of texts answers as for a number it does not have.
    if (row->texts[number] == nullptr) {
      std::snprintf(s.scratch, sizeof s.scratch,
                    "\nResource string not found.\n\tNumber : %ld\n\tLanguage : %ld\n\tModule : %s\n",
                    static_cast<long>(number), static_cast<long>(s.language), s.moduleName);
      return s.scratch;
    }
    return row->texts[number];
  }
  return s.scratch;
}

// Error `number` with `text`, cut to what the last error holds.
void StoreError(uint32_t number, std::string_view text) {
  LastError.number = number;
  // One byte is held back for the zero, which a string_view does not bring along: a text of 300
  // characters keeps its first 255, and the zero goes into byte 255.
  size_t n = std::min(text.size(), sizeof LastError.text - 1);
  std::memcpy(LastError.text, text.data(), n);
  LastError.text[n] = '\0';
}

}  // namespace

void AttachModule(std::string_view moduleName) {
  ModuleState& s = State();
  std::lock_guard lock(s.mutex);
  // The name is stored before the table check below, because the check's message prints it.
  size_t n = std::min(moduleName.size(), sizeof s.moduleName - 1);
  std::memcpy(s.moduleName, moduleName.data(), n);
  s.moduleName[n] = '\0';
  s.scratch[0] = '\0';
  s.tableCheck.clear();
  for (const LanguageRow* row = ErrorTextTable; row->language != -1; ++row) {
    // Counts texts up to the first null. The first language reaches 19 and passes; the second
    // stops at 17, which is below 19, and gets the message. If several languages were short, the
    // last one's message would remain.
    uint32_t count = 0;
    while (count < kErrorTextCount && row->texts[count] != nullptr) ++count;
    if (count < kErrorTextCount) {
      std::snprintf(s.scratch, sizeof s.scratch, "\nMissing strings in %s. Module : %s\n",
                    LanguageName(row->language), s.moduleName);
      s.tableCheck = s.scratch;
    }
  }
  s.language = 0;
  // Clears the record of the thread that loads the library; records of other threads are out of
  // reach from here.
  LastError = {};
  s.callbackContext = nullptr;
}

std::string ErrorText(uint32_t number) {
  ModuleState& s = State();
  std::lock_guard lock(s.mutex);
  return LookUp(s, number);
}

std::string TableCheckText() {
  ModuleState& s = State();
  std::lock_guard lock(s.mutex);
  return s.tableCheck;
}

// ErrorText takes and releases the module lock before the thread's own record is written. An
// unknown number is still recorded as given, together with the "not found" text.
void SetError(uint32_t number) { StoreError(number, ErrorText(number)); }

// Leaves the text empty, whereas SetError(0) leaves "[000] Operation Successful" in it.
// LastErrorReport gives the same answer after either.
void ClearError() { LastError = {}; }

uint32_t LastErrorNumber() { return LastError.number; }

std::string LastErrorText() { return LastError.text; }

std::string LastErrorReport() {
  return LastError.number == 0 ? std::string("Last Operation Successful\n") : std::string(LastError.text);
}

void SetCallbackContext(Context context) {
  ModuleState& s = State();
  std::lock_guard lock(s.mutex);
  s.callbackContext = context;
}

// Hands out a copy and drops the lock, so SendConsoleText does not hold it while the callback runs
// and the callback may come back into this layer.
Context CallbackContext() {
  ModuleState& s = State();
  std::lock_guard lock(s.mutex);
  return s.callbackContext;
}

void SendConsoleText(EventCallback callback, std::string_view text) {
  if (callback == nullptr) return;
  std::string whole(text);
  // The size test must come first: for a text shorter than two characters, size() - 2 would wrap
  // and compare would throw. An empty text goes out as a bare CR LF, and one ending in just LF
  // gets CR LF added after it.
  if (whole.size() < 2 || whole.compare(whole.size() - 2, 2, "\r\n") != 0) whole += "\r\n";
  // Read once before the loop, so the pieces of one text carry the same context even if another
  // thread sets a new one meanwhile.
  Context context = CallbackContext();
  // The server copies each piece out during the call; the buffer lives only
  // for it.
  constexpr size_t kPiece = 1023;
  // A text of 2000 characters becomes 2002 with its CR LF and goes out as pieces of 1023 and 979.
  // The cut ignores content, so 1022 characters plus CR LF put the LF alone in a second piece.
  for (size_t at = 0; at < whole.size(); at += kPiece) {
    char buffer[kPiece + 1];
    size_t n = std::min(kPiece, whole.size() - at);
    std::memcpy(buffer, whole.data() + at, n);
    buffer[n] = '\0';
    // The length `n` leaves out the closing zero. The record is an array on the stack, like the
    // buffer it points to, and is gone after the call.
    const EventWord record[4] = {kEventConsoleText, reinterpret_cast<EventWord>(buffer), n,
                                 kConsoleTextCode};
    callback(context, kEventConsoleText, record);
  }
}

void ReportError(uint32_t number, EventCallback callback) {
  // The error must be stored first, since LastErrorReport reads it back from this thread's record.
  // It is stored even when the callback is null and nothing is sent.
  SetError(number);
  SendConsoleText(callback, LastErrorReport());
}

void ReportErrorText(uint32_t number, std::string_view text, EventCallback callback) {
  // With number 0 the text is stored, but the report sends "Last Operation Successful\n" in its
  // place.
  StoreError(number, text);
  SendConsoleText(callback, LastErrorReport());
}

const char* OpenModeText(uint8_t flags) {
  struct Rule {
    uint8_t bits;
    const char* mode;
  };
  // The order decides the result, because the first rule whose bits are all set wins. Flags 0x0B
  // (read, write, binary) also satisfy "wb" and "rb", so "r+b" has to stand before them. A new
  // rule belongs above those whose bits it contains.
  static constexpr Rule kRules[] = {
      {0x01 | 0x02 | 0x04 | 0x08, "a+b"}, {0x01 | 0x02 | 0x08, "r+b"}, {0x10 | 0x02 | 0x08, "w+b"},
      {0x01 | 0x02 | 0x04, "a+"},         {0x04 | 0x08, "ab"},         {0x02 | 0x08, "wb"},
      {0x01 | 0x08, "rb"},                {0x01 | 0x02, "r+"},         {0x10 | 0x02, "w+"},
      {0x04, "a"},                        {0x02, "w"},                 {0x01, "r"},
  };
  for (const Rule& rule : kRules) {
    if ((flags & rule.bits) == rule.bits) return rule.mode;
  }
  return "";
}

// ---- Host I/O channel ----------------------------------------------------------

namespace {

// Fills in the common head of a request laid over the caller's buffer. Other fields keep the zeros
// the caller initialised the buffer with. `length` is the size of this message, not of the whole
// buffer.
template <typename Request>
Request* StartRequest(HostIoRequest& buffer, uint32_t type, uint32_t length) {
  static_assert(sizeof(Request) <= sizeof(HostIoRequest));
  auto* request = reinterpret_cast<Request*>(&buffer);
  request->head.length = length;
  request->head.command = kHostIoRequestCommand;
  request->head.type = type;
  return request;
}

}  // namespace

// The callback gets the buffer itself rather than a copy, which is how HostRead finds the data
// there afterwards. Without a callback the answer is -1.
int32_t HostIoChannel::Send(HostIoRequest& request) {
  if (callback_ == nullptr) return -1;
  return callback_(context_, reinterpret_cast<uint8_t*>(&request));
}

std::string HostIoChannel::JoinPath(std::string_view name) const {
  return vx::paths::Join(baseFolder_, name);
}

int32_t HostIoChannel::HostOpen(const char* name, uint8_t flags) {
  if (name == nullptr) return -1;
  const char* mode = OpenModeText(flags);
  std::string path = JoinPath(name);
  HostIoRequest buffer{};
  auto* request = StartRequest<HostIoOpenRequest>(buffer, kHostOpen, kHostIoOpenLength);
  // A path as long as the field is refused too, because it would leave no room for the closing
  // zero.
  if (path.size() >= sizeof request->path) return -1;
  // Path and mode are copied without their closing zeros; the zero-filled buffer supplies them.
  std::memcpy(request->path, path.data(), path.size());
  std::memcpy(request->mode, mode, std::strlen(mode));
  int32_t handle = Send(buffer);
  if (handle == 0) return -1;
  openHandles_.push_front(static_cast<uint32_t>(handle));
  return handle;
}

int32_t HostIoChannel::HostClose(uint32_t handle) {
  if (handle <= 2) return -1;
  HostIoRequest buffer{};
  StartRequest<HostIoHandleRequest>(buffer, kHostClose, sizeof(HostIoHandleRequest))->handle = handle;
  Send(buffer);
  // Takes out one entry at most: `done` stops further matches, so if a client handed out handle 5
  // twice, one 5 stays listed for CloseAll. The client's answer to the close is not looked at, and
  // the entry goes either way.
  openHandles_.remove_if([handle, done = false](uint32_t h) mutable {
    if (done || h != handle) return false;
    return done = true;
  });
  return 0;
}

int32_t HostIoChannel::HostRead(uint32_t handle, uint32_t count, void* destination) {
  // Zero bytes with a null destination is allowed and still sends the request.
  if (count > kHostIoMaxData || (destination == nullptr && count != 0)) return -2;
  HostIoRequest buffer{};
  auto* request = StartRequest<HostIoTransferRequest>(buffer, kHostRead, count + kHostIoDataOffset);
  request->handle = handle;
  request->count = count;
  int32_t result = Send(buffer);
  // Copies the full `count` before the result is examined, so the destination must have room for
  // that many bytes even if fewer were read. The test for 0 keeps a null destination away from
  // memcpy.
  if (count != 0) std::memcpy(destination, buffer.data, count);
  // The client's answers are renumbered: 0 becomes -1, and -1, which is also Send's answer without
  // a callback, becomes -2. An answer of 12 to a request for 8 bytes is returned as 8.
  if (result == 0) return -1;
  if (result == -1) return -2;
  // A client that claims more than was asked for must not make the caller
  // pass on bytes it does not have.
  if (result > 0 && static_cast<uint32_t>(result) > count) return static_cast<int32_t>(count);
  return result;
}

int32_t HostIoChannel::HostWrite(uint32_t handle, uint32_t count, const void* data) {
  if (count > kHostIoMaxData || (data == nullptr && count != 0)) return -1;
  HostIoRequest buffer{};
  auto* request = StartRequest<HostIoTransferRequest>(buffer, kHostWrite, count + kHostIoDataOffset);
  request->handle = handle;
  request->count = count;
  if (count != 0) std::memcpy(buffer.data, data, count);
  return Send(buffer);
}

int32_t HostIoChannel::HostSeek(uint32_t handle, int32_t offset, uint32_t origin) {
  if (origin > 2) return -1;
  HostIoRequest buffer{};
  auto* request = StartRequest<HostIoSeekRequest>(buffer, kHostSeek, sizeof(HostIoSeekRequest));
  request->handle = handle;
  request->offset = offset;
  request->origin = origin;
  return Send(buffer);
}

void HostIoChannel::CloseAll() {
  // Each handle leaves the list before its request is sent, so the loop ends whatever the client
  // answers. It does not go through HostClose, which would turn away a listed handle of 1 or 2.
  while (!openHandles_.empty()) {
    uint32_t handle = openHandles_.front();
    openHandles_.pop_front();
    HostIoRequest buffer{};
    StartRequest<HostIoHandleRequest>(buffer, kHostClose, sizeof(HostIoHandleRequest))->handle = handle;
    Send(buffer);
  }
}

// ---- Preference block ----------------------------------------------------------

std::string PrefsText(const DevKitPrefs& prefs, uint32_t offset) {
  // Keeps the subtraction for `limit` from wrapping below zero.
  if (offset >= prefs.size()) return {};
  const char* start = reinterpret_cast<const char*>(prefs.data()) + offset;
  // For the base folder at 96 this is 876 - 96 = 780 bytes, and strnlen stops there if the block
  // holds no zero.
  size_t limit = prefs.size() - offset;
  return std::string(start, strnlen(start, limit));
}

uint16_t PrefsU16(const DevKitPrefs& prefs, uint32_t offset) {
  uint16_t value = 0;
  // Offset 874 is the last one that fits; 875 would need a byte past the end and yields 0, as a
  // stored 0 does. memcpy allows odd offsets and takes the bytes in the host's order.
  if (offset + sizeof value <= prefs.size()) std::memcpy(&value, prefs.data() + offset, sizeof value);
  return value;
}

// ---- Common slots ----------------------------------------------------------------

namespace {
bool Unimplemented() {
  SetError(kErrorUnimplemented);
  return false;
}
// Stores the context even though the call is refused, so later console text goes out with it.
bool UnimplementedWithContext(Context ctx) {
  SetCallbackContext(ctx);
  return Unimplemented();
}
}  // namespace

bool DevKitCommon::Reserved0(Word) { return Unimplemented(); }
bool DevKitCommon::Reserved1(Word) { return Unimplemented(); }
bool DevKitCommon::Reserved2(Word) { return Unimplemented(); }
bool DevKitCommon::Reserved3(Word, Word) { return Unimplemented(); }
bool DevKitCommon::Reserved7(Word) { return Unimplemented(); }
bool DevKitCommon::Reserved8(Word) { return Unimplemented(); }
bool DevKitCommon::Reserved9(Word, Word) { return Unimplemented(); }
void DevKitCommon::Reserved10(Word, Word, Word, Word) { Unimplemented(); }
// Reserved20 and Reserved21 leave the module's context as it was, unlike the other reserved slots
// that take a Context. Their output arguments are not written either.
bool DevKitCommon::Reserved20(Context, uint32_t*, uint32_t) { return Unimplemented(); }
bool DevKitCommon::Reserved21(Context, uint32_t, ModuleInfo*) { return Unimplemented(); }
bool DevKitCommon::Reserved22(Context ctx, Word, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved23(Word, Word) { return Unimplemented(); }
bool DevKitCommon::Reserved26(Context ctx) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved30(Context ctx, Word, Word, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved31(Context ctx, Word, Word, Word, Word, Word) {
  return UnimplementedWithContext(ctx);
}
bool DevKitCommon::Reserved32(Context ctx, Word, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved33(Context ctx, Word, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved34(Context ctx, Word, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved36(Context ctx, Word, Word, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved37(Context ctx, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved38(Context ctx, Word, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved39(Context ctx, Word) { return UnimplementedWithContext(ctx); }
bool DevKitCommon::Reserved50(Word, Word, Word, Word) { return Unimplemented(); }
uint32_t DevKitCommon::Reserved51() {
  Unimplemented();
  return 0;
}
void DevKitCommon::Reserved52(Word) { Unimplemented(); }

// Accepts every block without reading it; a null block or a wrong size passes as well.
bool DevKitCommon::CheckPreferences(const void*, uint32_t) {
  ClearError();
  return true;
}

// Leaves this thread's last error untouched, so asking for the version does not wipe out the
// reason for an earlier failure.
bool DevKitCommon::GetInterfaceVersion(uint32_t* version, uint32_t) {
  if (version != nullptr) *version = kInterfaceVersion;
  return true;
}

bool DevKitCommon::KeepContext(Context ctx) {
  SetCallbackContext(ctx);
  ClearError();
  return true;
}

bool DevKitCommon::ConnectStep(Context ctx) {
  SetCallbackContext(ctx);
  ClearError();
  return true;
}

// Must be called on the thread whose command failed, as the record is per thread. Reading does not
// clear it, so asking twice gives the same answer. No size is passed for `text`, so the caller
// must provide kErrorTextSize bytes; either pointer may be null.
bool DevKitCommon::GetLastErrorText(Context ctx, uint32_t* number, char* text) {
  SetCallbackContext(ctx);
  std::string report = LastErrorReport();
  if (text != nullptr) {
    size_t n = std::min(report.size(), size_t{kErrorTextSize} - 1);
    std::memcpy(text, report.data(), n);
    text[n] = '\0';
  }
  if (number != nullptr) *number = LastErrorNumber();
  return true;
}

bool DevKitCommon::SetEventCallback(EventCallback callback) {
  eventCallback_ = callback;
  ClearError();
  return true;
}

// The answer is false although the callback is kept and the error cleared, so a caller cannot read
// it as a failure.
bool DevKitCommon::SetProgressCallback(ProgressCallback callback) {
  progressCallback_ = callback;
  ClearError();
  return false;
}

bool DevKitCommon::SetRequestCallback(RequestCallback callback) {
  // The new channel starts with no base folder, a null context and no open handles. It gets the
  // folder from the next StorePreferences; preferences stored earlier are not passed on here.
  channel_ = std::make_unique<HostIoChannel>(callback);
  ClearError();
  return false;
}

// Sets the module's context, which console text uses. The channel has one of its own, set through
// HostIoChannel::SetContext.
void DevKitCommon::SetContext(Context ctx, Word, Word, Word) { SetCallbackContext(ctx); }

void DevKitCommon::StorePreferences(const void* block, uint32_t size) {
  // A shorter block replaces just its own bytes: with size 100, bytes 0 to 99 change and the rest
  // stay from before. A null block changes nothing, and the stored folder is still handed to the
  // channel.
  if (block != nullptr) std::memcpy(prefs_.data(), block, std::min<size_t>(size, prefs_.size()));
  if (channel_) channel_->SetBaseFolder(PrefsText(prefs_, kPrefsBaseFolder));
}

void DevKitCommon::ReleaseChannel() {
  if (!channel_) return;
  // Has to come before the reset, because the close requests need the channel's callback and
  // handle list, and destroying a channel sends nothing.
  channel_->CloseAll();
  channel_.reset();
}

bool DevKitCommon::UnknownStateQuery() {
  ReportError(kErrorUnimplemented, eventCallback_);
  return false;
}

}  // namespace vx::comm::devkit
