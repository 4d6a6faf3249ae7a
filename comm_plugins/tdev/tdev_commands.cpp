// The TDEV plug-in's commands: load through the load script, reset, run,
// stop, memory and registers. Each is one or more debug-monitor messages,
// each sent as one transaction that waits for its acknowledgement.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tdev.h"
#include <vx/target/byte_order.h>

extern char** environ;

namespace vx::comm::tdev {

using namespace devkit;
using target::kBigEndianOrder;
using target::Read32;
using target::Read64;
using target::Write32;
using target::Write64;

namespace {

constexpr std::size_t kScriptTextSize = 1024;
// One write chunk and its 64-byte header must go in one transport send.
constexpr std::size_t kWriteChunk = kCcMaxPayload - kQdxHeaderSize;
constexpr std::size_t kReadChunk = kQdxMaxBody;

// Host value i of register set 2 comes from set-2 value kHostFromSet2[i]
// (-1: the constant 0).
constexpr std::array<int8_t, 70> kHostFromSet2 = {
    55, 46, 30, 31, 32, 33, 34, 35, 36, 37, 52, 47, 54, 18, 19, 53, 22, 23,
    24, 25, 26, 27, 28, 29, 66, 67, 61, 62, 20, 56, 57, 58, 59, 21, 45, 60,
    48, 49, 50, 51, -1, 20, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
    12, 13, 14, 15, 16, 17, 63, 64, 65, 70, 74, 71, 72, 75, 76, 73};

constexpr std::array<int8_t, 87> kKind2Write = {
    55, 46, 30, 31, 32, 33, 34, 35, 36, 37, 39, 52, 38, 47, 54, 40, 41, 18, 19, -1, -1, -1,
    -1, -1, -1, -1, -1, 53, 22, 23, 24, 25, 26, 27, 28, 29, 43, 66, 42, 67, 61, 62, 20, -1,
    56, 57, 58, 59, 21, 44, -1, 45, 60, 48, 49, 50, 51, -1, -1, 0,  1,  2,  3,  4,  5,  6,
    7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 63, 64, 65, -1, -1, -1, -1, -1, -1, -1};

// Bytes of each set in a register-read acknowledgement, and the values the
// host turns into its own order (the rest pass as they come).
struct SetShape {
  std::size_t offset;
  std::size_t bytes;
  std::size_t unit;       // bytes of one register in a write
  std::size_t converted;  // leading values turned into host order
  std::size_t valueSize;
};
constexpr SetShape kSets[4] = {
    {qdx::kRegisterSet0, 148, 4, 37, 4},
    {qdx::kRegisterSet1, 264, 8, 32, 8},
    {qdx::kRegisterSet2, 388, 4, 93, 4},
    {qdx::kRegisterSet3, 256, 8, 64, 4},
};

}  // namespace

void SpecialToHostLayout(const uint32_t set2[97], uint32_t host[70]) {
  for (std::size_t i = 0; i < kHostFromSet2.size(); ++i)
    host[i] = kHostFromSet2[i] < 0 ? 0 : set2[kHostFromSet2[i]];
}

void SpecialToTargetLayout(const uint32_t host[70], uint32_t set2[97]) {
  for (std::size_t i = 0; i < kHostFromSet2.size(); ++i) {
    if (i == 41 || kHostFromSet2[i] < 0) continue;  // a copy and the constant go nowhere
    set2[kHostFromSet2[i]] = host[i];
  }
}

int32_t Kind2WriteRegister(uint32_t i) { return i < kKind2Write.size() ? kKind2Write[i] : -1; }

// ---- Script --------------------------------------------------------------------

bool ExpandScriptCommand(const char* templ, const ScriptFileRecord& record, std::string_view ip,
                         std::string* output, std::size_t limit, std::string* shellText) {
  if (templ == nullptr || output == nullptr) return false;
  output->clear();
  if (shellText != nullptr) shellText->clear();
  std::string_view text(templ);
  if (text.size() >= kScriptTextSize) return false;
  std::size_t total = 0;
  auto add = [&](std::string_view plain, std::string_view shell) {
    total += plain.size();
    if (total > limit) return false;
    output->append(plain);
    if (shellText != nullptr) shellText->append(shell);
    return true;
  };
  std::size_t at = 0;
  for (;;) {
    std::size_t dollar = text.find('$', at);
    std::string_view piece = text.substr(at, dollar == std::string_view::npos ? text.npos : dollar - at);
    if (!add(piece, piece)) return false;
    if (dollar == std::string_view::npos) return true;
    if (dollar + 1 >= text.size()) return false;
    switch (text[dollar + 1]) {
      case 'F':
      case 'f':
        if (!add("\"" + record.file + "\"", "\"$1\"")) return false;
        break;
      case 'I':
      case 'i':
        if (!ip.empty() && !add(ip, "\"$2\"")) return false;
        break;
      case 'P':
      case 'p':
        if (!record.parameter.empty() && !add(record.parameter, "\"$3\"")) return false;
        break;
      default:
        break;  // names no field: the '$' and the letter vanish
    }
    at = dollar + 2;
  }
}

namespace {

// The load script's standard error, kept in a file of its own while it
// runs: what a script says of its failure ("sh: 1: odrun.bat: not found")
// belongs with the failure's reason, which reaches the client; what a
// script that succeeds says goes on to the server's standard error, where
// the script would have written it.
class ScriptErrors {
 public:
  ScriptErrors() : file_(std::tmpfile()) {}
  ~ScriptErrors() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ScriptErrors(const ScriptErrors&) = delete;
  ScriptErrors& operator=(const ScriptErrors&) = delete;

  // The script's standard error goes to the file (nothing when it could
  // not be made: the script then writes where the server does).
  void Redirect(posix_spawn_file_actions_t* actions) const {
    if (file_ != nullptr) posix_spawn_file_actions_adddup2(actions, fileno(file_), STDERR_FILENO);
  }
  // Everything the script wrote there.
  std::string Text() const {
    std::string text;
    if (file_ == nullptr) return text;
    std::rewind(file_);
    char piece[4096];
    for (size_t n; (n = std::fread(piece, 1, sizeof piece, file_)) > 0;) text.append(piece, n);
    return text;
  }
  // The last line the script wrote that says anything.
  std::string LastLine() const {
    std::string text = Text();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
      text.pop_back();
    size_t start = text.find_last_of("\r\n");
    return start == std::string::npos ? text : text.substr(start + 1);
  }
  void PassOn() const {
    std::string text = Text();
    for (size_t at = 0; at < text.size();) {
      ssize_t n = ::write(STDERR_FILENO, text.data() + at, text.size() - at);
      if (n <= 0 && errno != EINTR) break;
      if (n > 0) at += static_cast<size_t>(n);
    }
  }

 private:
  FILE* file_;
};

// Error 18's text for a script that ended with `status`: how it ended and
// the last thing it said, cut to what a last error holds.
std::string LaunchFailureText(int status, const std::string& said) {
  std::string text = ErrorText(kErrorLaunch) + ": the load script ";
  text += WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                            : "was ended by signal " + std::to_string(WTERMSIG(status));
  if (!said.empty()) text += ": " + said;
  if (text.size() >= kErrorTextSize) text.resize(kErrorTextSize - 1);
  return text;
}

}  // namespace

bool KVCPTDev::LoadWithScript(Context ctx, uint32_t, const char* path, uint32_t*, uint32_t*,
                              uint32_t*, uint32_t*) {
  SetCallbackContext(ctx);
  ClearError();
  if (!RunLoadScript(path, PrefsText(Prefs(), kPrefsIpAddress))) return false;
  // A link that cannot be made is reported, like the connect step's.
  if (!OpenLink()) return false;
  return Reset(ctx);
}

bool KVCPTDev::RunLoadScript(const char* path, std::string_view address) {
  // Linux has no short path names: the path is used as it is, as when
  // Windows returns none.
  ScriptFileRecord record;
  record.file = path != nullptr ? path : "";
  if (record.file.size() >= kScriptTextSize) record.file.resize(kScriptTextSize - 1);
  std::string ip(address);
  std::string templ = PrefsText(Prefs(), kPrefsLoadScript);
  std::string commandLine, shell;
  ExpandScriptCommand(templ.c_str(), record, ip, &commandLine, kScriptTextSize, &shell);
  (void)minimiseScriptWindow_;

  // The template is the user's own command and runs through the shell; the
  // values substituted into it travel as positional parameters, never as
  // shell text.
  pid_t pid = -1;
  bool started = false;
  ScriptErrors errors;
  if (!commandLine.empty()) {
    std::vector<std::string> args = {"/bin/sh", "-c", shell, "sh", record.file, ip, record.parameter};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    errors.Redirect(&actions);
    started = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  if (!started) {
    ReportError(kErrorScriptCreate, GetEventCallback());
    return false;
  }
  bool ended = false;
  int status = 0;
  for (;;) {
    auto stepEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(timings_.scriptStep);
    while (std::chrono::steady_clock::now() < stepEnd) {
      pid_t r = waitpid(pid, &status, WNOHANG);
      if (r == pid) {
        ended = true;
        break;
      }
      if (r < 0 && errno != EINTR) {
        ReportError(kErrorScriptWait, GetEventCallback());
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (ended) break;
    if (CommandGivenUp()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ReportError(kErrorCancelled, GetEventCallback());
      break;
    }
  }
  // A script killed by a signal has failed as surely as one that exits
  // nonzero.
  if (ended && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
    ReportErrorText(kErrorLaunch, LaunchFailureText(status, errors.LastLine()), GetEventCallback());
    return false;
  }
  errors.PassOn();
  return true;
}

// ---- Simple commands ---------------------------------------------------------------

bool KVCPTDev::Reset(Context ctx) {
  SetCallbackContext(ctx);
  ClearError();
  // A reset-only connect reaches the reset without a connect step, and the
  // GDEV/DDH plug-in's connect step leaves the link closed: the reset opens
  // it (a link that is open and answering is used as it is).
  if (!OpenLink()) return false;
  if (uint32_t r = Transact(MakeReset(), nullptr, true, timings_.commandWait); r != kTransactOk) {
    ReportCommandFailure(r, kErrorReset);
    return false;
  }
  return true;
}

bool KVCPTDev::SimpleCommand(Context ctx, const QdxMessage& command) {
  SetCallbackContext(ctx);
  ClearError();
  uint32_t r = Transact(command, nullptr, true, timings_.commandWait);
  if (r != kTransactOk) ReportCommandFailure(r, kErrorSend);
  return r == kTransactOk;
}

bool KVCPTDev::Run(Context ctx, uint32_t) { return SimpleCommand(ctx, MakeRun()); }

bool KVCPTDev::Stop(Context ctx, uint32_t) { return SimpleCommand(ctx, MakeStop()); }

// ---- Memory ---------------------------------------------------------------------------

bool KVCPTDev::SendWrite(const std::optional<QdxMessage>& message, const char* what) {
  const std::string failed = std::string("[003] Error in writing to the target's ") + what + ": ";
  if (!message) {
    ReportErrorText(kErrorReset, failed + "the data does not fit one message", GetEventCallback());
    return false;
  }
  uint32_t r = Transact(*message, nullptr, true, timings_.commandWait);
  if (r == kTransactOk) return true;
  if (r == kTransactGivenUp || r == kTransactLost || r == kTransactSend)
    ReportCommandFailure(r, kErrorReset);
  else if (r == kTransactLockTimedOut)
    ReportErrorText(kErrorReset, failed + "another command held the link to the kit", GetEventCallback());
  else
    ReportErrorText(kErrorReset, failed + "the link failed (" + std::to_string(r) + ")", GetEventCallback());
  return false;
}

bool KVCPTDev::WriteMemory(Context ctx, uint32_t, uint32_t address, const void* data, int32_t length) {
  SetCallbackContext(ctx);
  ClearError();
  if (length < 0 || (data == nullptr && length > 0)) {
    ReportErrorText(kErrorReset, "[003] Error in writing to the target's memory: no data to write",
                    GetEventCallback());
    return false;
  }
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::size_t remaining = static_cast<std::size_t>(length);
  std::size_t at = 0;
  while (remaining > 0) {
    std::size_t chunk = std::min(remaining, kWriteChunk);
    if (!SendWrite(MakeWriteMemory(address, std::span<const uint8_t>(bytes + at, chunk)), "memory")) return false;
    address += static_cast<uint32_t>(chunk);
    at += chunk;
    remaining -= chunk;
  }
  return true;
}

bool KVCPTDev::ReadMemory(Context ctx, uint32_t, uint32_t address, void** destination, int32_t length) {
  SetCallbackContext(ctx);
  ClearError();
  if (length < 0 || (length > 0 && (destination == nullptr || *destination == nullptr))) {
    ReportError(kErrorReset, GetEventCallback());
    return false;
  }
  auto* out = length > 0 ? static_cast<uint8_t*>(*destination) : nullptr;
  std::size_t remaining = static_cast<std::size_t>(length);
  std::size_t at = 0;
  while (remaining > 0) {
    // A long read that nobody waits for any more ends between the kit's
    // reads, not only at a wait that goes unanswered: over a slow link a
    // megabyte is hundreds of them.
    if (at > 0 && CommandGivenUp()) {
      ReportError(kErrorCancelled, GetEventCallback());
      return false;
    }
    std::size_t chunk = std::min(remaining, kReadChunk);
    std::optional<QdxMessage> ack;
    if (uint32_t r = Transact(MakeReadMemory(address, static_cast<uint16_t>(chunk)), &ack, true,
                              timings_.commandWait);
        r != kTransactOk) {
      ReportCommandFailure(r, kErrorReset);
      return false;
    }
    // Never more than the chunk asked for, whatever the kit sent.
    std::span<const uint8_t> got = ReadMemoryAckData(*ack);
    std::size_t n = std::min(got.size(), chunk);
    std::memcpy(out + at, got.data(), n);
    at += n;
    address += static_cast<uint32_t>(n);
    remaining -= chunk;
  }
  return true;
}

// ---- Registers ------------------------------------------------------------------------

bool KVCPTDev::ReadRegisterBlock(void* buffer, uint8_t set, uint32_t first, uint32_t last) {
  std::optional<QdxMessage> ack;
  if (uint32_t r = Transact(MakeReadRegisters(set, static_cast<uint16_t>(first), static_cast<uint16_t>(last)),
                            &ack, true, timings_.commandWait);
      r != kTransactOk) {
    ReportCommandFailure(r, kErrorReset);
    return false;
  }
  if (!HasRegisterSets(*ack)) {
    Problem("register acknowledgement of " + std::to_string(ack->length()) +
            " bytes is shorter than the " + std::to_string(qdx::kRegisterAckSize) + " its sets need");
    ReportError(kErrorReset, GetEventCallback());
    return false;
  }
  const SetShape& shape = kSets[set];
  const uint8_t* from = ack->bytes().data() + shape.offset;
  auto* to = static_cast<uint8_t*>(buffer);
  std::memcpy(to, from, shape.bytes);
  for (std::size_t i = 0; i < shape.converted; ++i) {
    uint8_t* p = to + i * shape.valueSize;
    if (shape.valueSize == 8) {
      uint64_t v = Read64(p, kBigEndianOrder);
      std::memcpy(p, &v, 8);
    } else {
      uint32_t v = Read32(p, kBigEndianOrder);
      std::memcpy(p, &v, 4);
    }
  }
  return true;
}

bool KVCPTDev::WriteRegisterBlock(const void* data, std::size_t size, uint8_t set, uint32_t first,
                                  uint32_t last) {
  std::vector<uint8_t> body(size);
  const auto* from = static_cast<const uint8_t*>(data);
  std::size_t valueSize = set == 1 ? 8 : 4;
  for (std::size_t at = 0; at + valueSize <= size; at += valueSize) {
    if (valueSize == 8) {
      uint64_t v;
      std::memcpy(&v, from + at, 8);
      Write64(body.data() + at, v, kBigEndianOrder);
    } else {
      uint32_t v;
      std::memcpy(&v, from + at, 4);
      Write32(body.data() + at, v, kBigEndianOrder);
    }
  }
  return SendWrite(MakeWriteRegisters(set, static_cast<uint16_t>(first), static_cast<uint16_t>(last), body),
                   "registers");
}

bool KVCPTDev::WriteOneSet2(const uint32_t set2[97], uint32_t reg) {
  return WriteRegisterBlock(&set2[reg], 4, 2, reg, reg);
}

// Register numbers beyond what a kind's buffer holds are refused: the
// buffer is the caller's and is never read or written past its values.
bool KVCPTDev::ReadRegisters(Context ctx, uint32_t, void* buffer, uint32_t first, uint32_t last,
                             uint32_t kind) {
  SetCallbackContext(ctx);
  ClearError();
  if (buffer == nullptr || kind < 1 || kind > 5) return false;
  auto* words = static_cast<uint32_t*>(buffer);
  switch (kind) {
    case 1: {
      if (first > last || last > 36) return false;
      uint32_t set0[37];
      if (!ReadRegisterBlock(set0, 0, first, last)) return false;
      std::memcpy(words, set0, sizeof set0);
      return true;
    }
    case 2: {
      if (first > last || last > 69) return false;
      uint32_t set2[97], host[70];
      if (!ReadRegisterBlock(set2, 2, 0, 96)) return false;
      SpecialToHostLayout(set2, host);
      for (uint32_t i = first; i <= last; ++i) words[i] = host[i];
      return true;
    }
    case 3: {
      last = std::min<uint32_t>(last, 31);
      if (first > last) return false;
      uint32_t set3[64];
      if (!ReadRegisterBlock(set3, 3, first, last)) return false;
      for (uint32_t i = first; i <= last; ++i) {
        words[i] = set3[2 * i];
        words[i + 32] = set3[2 * i + 1];
      }
      return true;
    }
    case 4: {
      uint32_t set2[97];
      if (!ReadRegisterBlock(set2, 2, 0, 96)) return false;
      std::memcpy(words, set2 + 85, 12 * sizeof(uint32_t));
      return true;
    }
    case 5: {
      if (first > last || last > 32) return false;
      uint8_t set1[264];
      if (!ReadRegisterBlock(set1, 1, 0, 33)) return false;
      auto* bytes = static_cast<uint8_t*>(buffer);
      for (uint32_t i = first; i <= last; ++i) {
        if (i < 32)
          std::memcpy(bytes + 8 * i, set1 + 8 * i, 8);
        else
          std::memcpy(bytes + 256, set1 + 256, 4);
      }
      return true;
    }
  }
  return false;
}

bool KVCPTDev::WriteRegisters(Context ctx, uint32_t, void* buffer, uint32_t first, uint32_t last,
                              uint32_t kind) {
  SetCallbackContext(ctx);
  ClearError();
  if (buffer == nullptr || kind < 1 || kind > 5) return false;
  auto* words = static_cast<uint32_t*>(buffer);
  switch (kind) {
    case 1:
      if (first > last || last > 36) return false;
      return WriteRegisterBlock(words + first, (last - first + 1) * 4, 0, first, last);
    case 2: {
      if (first > last || last > 86) return false;
      uint32_t set2[97] = {};
      SpecialToTargetLayout(words, set2);
      for (uint32_t i = first; i <= last; ++i) {
        int32_t reg = Kind2WriteRegister(i);
        if (reg >= 0) WriteOneSet2(set2, static_cast<uint32_t>(reg));
      }
      return true;
    }
    case 3: {
      bool firstValues = first <= 31;
      if (first > 31) first -= 32;
      if (last > 31) last -= 32;
      if (first > last || last > 31) return false;
      uint32_t set3[64];
      if (!ReadRegisterBlock(set3, 3, first, last)) return false;
      for (uint32_t i = first; i <= last; ++i) {
        if (firstValues)
          set3[2 * i] = words[i];
        else
          set3[2 * i + 1] = words[i + 32];
      }
      return WriteRegisterBlock(set3 + 2 * first, (last - first + 1) * 8, 3, first, last);
    }
    case 4: {
      if (first > last || last > 11) return false;
      uint32_t set2[97] = {};
      std::memcpy(set2 + 85, words, 12 * sizeof(uint32_t));
      for (uint32_t i = first; i <= last; ++i) WriteOneSet2(set2, 85 + i);
      return true;
    }
    case 5: {
      if (first > last || last > 32) return false;
      auto* bytes = static_cast<const uint8_t*>(buffer);
      for (uint32_t i = first; i <= last; ++i) {
        uint64_t v;
        if (i < 32) {
          std::memcpy(&v, bytes + 8 * i, 8);
        } else {
          uint32_t low;
          std::memcpy(&low, bytes + 256, 4);
          v = low;
        }
        if (!WriteRegisterBlock(&v, 8, 1, i, i)) return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace vx::comm::tdev
