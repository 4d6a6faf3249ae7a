// vxcomm: one session with the communication server through the client
// plug-in, as the communication utility would hold it, from a shell:
//
//   vxcomm [--port N] [--client LIBRARY] [--run] [--kit-address A] [--kit-port N]
//          [--base-folder FOLDER] PROGRAM [ADDRESS COUNT]...
//
// It loads KVCPClient (by default from the "plugins" folder beside its own
// "bin" folder), connects to the server on 127.0.0.1 (port 6600 unless
// given), sets a GameCube target, connects the kit and downloads PROGRAM
// (and runs it, with --run), reads COUNT bytes at each ADDRESS and prints
// them in hexadecimal, then disconnects the kit (a kit whose program runs
// has its stop script run first). The target's block names the kit: its
// address (dotted IPv4, also the one connection alternative) and UDP port,
// which the TDEV route needs, and the base folder of the console program's
// host files; without them the block is empty and the server's preferences
// choose the kit alone. Every text the server sends is printed as it
// comes, after "tesk: ". Host-file requests of the console program are
// refused (this is no file server), each open with the path it names. The
// exit status is 0 when every step succeeded.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "comm_client.h"
#include "devkit_common.h"
#include "tesk_protocol.h"
#include "vx/numbers.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"

namespace {

using vx::comm::client::ICommClientMgr;
using vx::tesk::Bytes;

// Messages from the plug-in's receive thread, in order.
struct Inbox {
  std::mutex lock;
  std::condition_variable arrived;
  std::deque<Bytes> messages;
};
Inbox inbox;

void Collect(const uint8_t* message, uint32_t length) {
  std::lock_guard hold(inbox.lock);
  inbox.messages.emplace_back(message, message + length);
  inbox.arrived.notify_all();
}

// How long the server may stay silent while it owes an answer. The wait
// runs from its last message, not from the command: a server at work sends
// texts and progress (one note for each piece of a data file it writes, and
// a note whenever a command has gone on a while without a word, as while
// it waits for a kit), so a slow download over a slow link, or a kit slow
// to answer, goes on as long as the server works, and only a server that
// has gone quiet is given up. VXCOMM_ANSWER_WAIT_MS sets another wait (the
// tests' short one).
std::chrono::milliseconds AnswerWait() {
  static const std::chrono::milliseconds wait = [] {
    const char* text = std::getenv("VXCOMM_ANSWER_WAIT_MS");
    char* end = nullptr;
    unsigned long ms = text != nullptr ? std::strtoul(text, &end, 10) : 0;
    if (text == nullptr || end == text || *end != '\0' || ms == 0 || ms > 3'600'000)
      return std::chrono::milliseconds(std::chrono::seconds(90));
    return std::chrono::milliseconds(ms);
  }();
  return wait;
}

std::optional<Bytes> NextMessage(std::chrono::milliseconds wait) {
  std::unique_lock hold(inbox.lock);
  if (!inbox.arrived.wait_for(hold, wait, [] { return !inbox.messages.empty(); }))
    return std::nullopt;
  Bytes m = std::move(inbox.messages.front());
  inbox.messages.pop_front();
  return m;
}

std::string WithoutLineEnds(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The path of a forwarded open: its zero-ended text in the request's field.
std::string OpenedPath(const vx::tesk::ForwardedRequest& request) {
  namespace dk = vx::comm::devkit;
  const std::size_t at = offsetof(dk::HostIoOpenRequest, path);
  if (request.message.size() <= at) return {};
  const char* path = reinterpret_cast<const char*>(request.message.data() + at);
  return std::string(path, ::strnlen(path, std::min(sizeof(dk::HostIoOpenRequest::path),
                                                    request.message.size() - at)));
}

class Session {
 public:
  explicit Session(ICommClientMgr& client) : client_(client) {}

  // Takes messages until one that `wanted` accepts; texts are printed and
  // the console program's host-file requests refused on the way. False
  // when the server sends nothing for the answer wait or the connection is
  // lost. Either ends the waiting for good: every later wait is false at
  // once, as nothing more can come from a lost connection, and a server
  // given up once (frozen, say) is not waited for again.
  template <typename Wanted>
  bool Await(Wanted wanted) {
    if (lost_ || silent_) return false;
    const std::chrono::milliseconds wait = AnswerWait();
    for (;;) {
      std::optional<Bytes> m = NextMessage(wait);
      if (!m) {
        std::fprintf(stderr, "vxcomm: no answer from the server: it sent nothing for %lld ms\n",
                     static_cast<long long>(wait.count()));
        silent_ = true;
        return false;
      }
      // The plug-in's own notice of a lost connection: command 12, a code,
      // then the text.
      if (m->size() > 12 && (*m)[4] == vx::comm::client::kLocalTextCommand) {
        std::string text(reinterpret_cast<const char*>(m->data() + 12), m->size() - 12);
        std::fprintf(stderr, "vxcomm: %s\n", WithoutLineEnds(text.c_str()).c_str());
        lost_ = true;
        return false;
      }
      vx::tesk::ServerMessage decoded = vx::tesk::DecodeServerMessage(*m);
      if (const auto* text = std::get_if<vx::tesk::TextNotice>(&decoded)) {
        std::printf("tesk: %s\n", WithoutLineEnds(text->text).c_str());
        std::fflush(stdout);
        continue;
      }
      // Progress is a sign of life, nothing to print: the wait starts
      // again.
      if (std::holds_alternative<vx::tesk::ProgressNotice>(decoded)) continue;
      if (const auto* request = std::get_if<vx::tesk::ForwardedRequest>(&decoded)) {
        if (request->type == vx::comm::devkit::kHostOpen)
          std::printf("vxcomm: refused the console program's open of %s\n", OpenedPath(*request).c_str());
        else
          std::printf("vxcomm: refused a host-file request of the console program\n");
        // An open fails with handle 0, every other request with -1.
        const uint32_t reply[2] = {request->type == 0 ? 0u : static_cast<uint32_t>(-1), 0};
        client_.SendReply(request->type, reply);
        continue;
      }
      if (wanted(decoded)) return true;
      // A download script's steps after its run line are answered after
      // the run: a failure among them fails the session.
      if (const auto* late = std::get_if<vx::tesk::DownloadResult>(&decoded); late && !late->success) {
        std::printf("download: failed %s\n", late->path.c_str());
        lateFailure_ = true;
      }
    }
  }

  // A download result that failed after the download was answered.
  bool LateFailure() const { return lateFailure_; }

 private:
  ICommClientMgr& client_;
  bool lost_ = false;
  bool silent_ = false;
  bool lateFailure_ = false;
};

std::string DefaultClientLibrary(const char* argv0) {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) self = argv0;
  return (self.parent_path().parent_path() / "plugins" / "KVCPClient.so").string();
}

constexpr const char* kUsage =
    "usage: vxcomm [--port N] [--client LIBRARY] [--run] [--kit-address A] [--kit-port N]\n"
    "              [--base-folder FOLDER] PROGRAM [ADDRESS COUNT]...\n";

// The numbers of the command line and what each may be.
constexpr vx::numbers::Option kServerPortOption{"--port", {1, 65535}, "a TCP port"};
constexpr vx::numbers::Option kKitPortOption{"--kit-port", {1, 65535}, "a UDP port"};
constexpr vx::numbers::Option kReadAddress{
    "the read address", {0, 0xFFFF'FFFF, vx::numbers::Notation::kDecimalOrHex}};
constexpr vx::numbers::Option kReadCount{
    "the read count", {1, vx::tesk::kMaxReadMemory, vx::numbers::Notation::kDecimalOrHex}, "a count of bytes"};

int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int Refuse(const std::string& why) {
  std::fprintf(stderr, "vxcomm: %s\n", why.c_str());
  return 2;
}

// What names the kit in the target's block.
struct KitNaming {
  std::string address;
  uint16_t port = 0;
  std::string baseFolder;
};

// The GameCube block (the client's part of the preferences): the kit's
// address as the one connection alternative and at its own place, its
// port, the base folder. False, with the reason, when one does not fit.
bool FillBlock(const KitNaming& kit, vx::tesk::Bytes& block, std::string& problem) {
  namespace dk = vx::comm::devkit;
  auto put = [&](uint32_t offset, uint32_t end, const std::string& text, const char* what) {
    if (text.size() >= end - offset) {
      problem = std::string(what) + " \"" + text + "\" is longer than its " +
                std::to_string(end - offset - 1) + " characters";
      return false;
    }
    std::copy(text.begin(), text.end(), block.begin() + offset);
    return true;
  };
  if (!put(0, dk::kPrefsBaseFolder, kit.address, "the kit's address") ||
      !put(dk::kPrefsIpAddress, dk::kPrefsPort, kit.address, "the kit's address") ||
      !put(dk::kPrefsBaseFolder, dk::kPrefsIpAddress, kit.baseFolder, "the base folder"))
    return false;
  std::memcpy(block.data() + dk::kPrefsPort, &kit.port, sizeof kit.port);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxcomm");
  unsigned long port = vx::comm::client::kDefaultServerPort;
  std::string library = DefaultClientLibrary(argv[0]);
  bool run = false;
  KitNaming kit;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (vx::files::AsksForHelp(a)) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--port" && i + 1 < argc) {
      std::string why;
      std::optional<std::uint64_t> n = vx::numbers::ReadOption(kServerPortOption, argv[++i], &why);
      if (!n) return Refuse(why);
      port = static_cast<unsigned long>(*n);
    } else if (a == "--client" || a == "--base-folder") {
      const bool client = a == "--client";
      std::string why;
      std::optional<std::string> value =
          vx::options::TakeValue(argc, argv, &i, client ? "library" : "folder", &why);
      if (!value) return Refuse(why);
      (client ? library : kit.baseFolder) = *value;
    } else if (a == "--run") {
      run = true;
    } else if (a == "--kit-address" && i + 1 < argc) {
      kit.address = argv[++i];
      in_addr unused{};
      if (::inet_pton(AF_INET, kit.address.c_str(), &unused) != 1) {
        std::fprintf(stderr, "vxcomm: the kit's address '%s' is no dotted IPv4 address\n", kit.address.c_str());
        return 2;
      }
    } else if (a == "--kit-port" && i + 1 < argc) {
      std::string why;
      std::optional<std::uint64_t> n = vx::numbers::ReadOption(kKitPortOption, argv[++i], &why);
      if (!n) return Refuse(why);
      kit.port = static_cast<uint16_t>(*n);
    } else if (a == "--port" || a == "--kit-address" || a == "--kit-port") {
      return Refuse(a + " needs a value");
    } else if (a.starts_with("-") && a.size() > 1) {
      // A program's name never begins with a hyphen here: a misspelt
      // option must not be taken for the program to download.
      std::fprintf(stderr, "vxcomm: unknown option %s\n", a.c_str());
      return Usage();
    } else {
      words.push_back(a);
    }
  }
  if (words.empty()) return Usage();
  if (words.size() % 2 != 1)
    return Refuse("'" + words.back() + "' is an address without its count");
  if (words[0].empty()) return Refuse("'' names no program to download");
  if (std::string why = vx::files::InputProblem(words[0]); !why.empty())
    return Refuse("cannot read '" + words[0] + "': " + why);
  vx::tesk::Bytes block(vx::tesk::kGameCubeBlockSize, 0);
  if (std::string problem; !FillBlock(kit, block, problem)) {
    std::fprintf(stderr, "vxcomm: %s\n", problem.c_str());
    return 2;
  }
  std::string program = words[0];
  struct Read {
    uint32_t address;
    uint32_t count;
  };
  std::vector<Read> reads;
  for (size_t k = 1; k < words.size(); k += 2) {
    std::string why;
    std::optional<std::uint64_t> address = vx::numbers::ReadOption(kReadAddress, words[k], &why);
    std::optional<std::uint64_t> count =
        address ? vx::numbers::ReadOption(kReadCount, words[k + 1], &why) : std::nullopt;
    if (!count) return Refuse(why);
    reads.push_back({static_cast<uint32_t>(*address), static_cast<uint32_t>(*count)});
  }

  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "vxcomm: cannot load the client plug-in %s: %s\n", library.c_str(), ::dlerror());
    return 1;
  }
  auto get = reinterpret_cast<vx::comm::client::GetCommClientMgrFunction>(
      ::dlsym(handle, vx::comm::client::kGetCommClientMgrName));
  ICommClientMgr* client = get != nullptr ? get(nullptr) : nullptr;
  if (client == nullptr) {
    std::fprintf(stderr, "vxcomm: %s has no %s\n", library.c_str(), vx::comm::client::kGetCommClientMgrName);
    return 1;
  }
  errno = 0;
  if (client->ConnectServer("127.0.0.1", static_cast<uint32_t>(port), Collect) != 0) {
    std::fprintf(stderr, "vxcomm: cannot reach the server on 127.0.0.1 port %lu: %s\n", port,
                 errno != 0 ? std::strerror(errno) : "the connection failed");
    return 1;
  }
  Session session(*client);
  int status = 0;
  auto step = [&](bool ok) {
    if (!ok) status = 1;
    return ok;
  };
  [&] {
    if (!step(session.Await([](const vx::tesk::ServerMessage& m) {
          if (const auto* hello = std::get_if<vx::tesk::HelloNotice>(&m)) {
            std::printf("server: hello, protocol version %u\n", static_cast<unsigned>(hello->version));
            return true;
          }
          return false;
        })))
      return;
    client->RequestSetTarget(vx::tesk::kTargetGameCube, block.data(), static_cast<uint32_t>(block.size()));
    client->RequestConnect(program.c_str(), run ? 1 : 0, 0, 0);
    bool connected = false;
    if (!step(session.Await([&](const vx::tesk::ServerMessage& m) {
          if (const auto* r = std::get_if<vx::tesk::ConnectResult>(&m)) {
            connected = r->success;
            std::printf("connect: %s\n", r->success ? "ok" : "failed");
            return true;
          }
          return false;
        })) ||
        !step(connected))
      return;
    bool downloaded = false;
    if (!step(session.Await([&](const vx::tesk::ServerMessage& m) {
          if (const auto* r = std::get_if<vx::tesk::DownloadResult>(&m)) {
            downloaded = r->success;
            std::printf("download: %s %s\n", r->success ? "ok" : "failed", r->path.c_str());
            return true;
          }
          // A download that never started answers with the plain result.
          if (const auto* r = std::get_if<vx::tesk::CommandResult>(&m)) {
            if (r->command != vx::tesk::kCmdDownloadResult) return false;
            std::printf("download: failed\n");
            return true;
          }
          return false;
        })))
      return;
    // A download asked to run answers with the run's result too.
    if (downloaded && run &&
        !step(session.Await([&](const vx::tesk::ServerMessage& m) {
          const auto* r = std::get_if<vx::tesk::CommandResult>(&m);
          if (r == nullptr || r->command != vx::tesk::kCmdRunResult) return false;
          std::printf("run: %s\n", r->success ? "ok" : "failed");
          step(r->success);
          return true;
        })))
      return;
    if (step(downloaded)) {
      for (const Read& read : reads) {
        client->RequestReadMemory(0, read.count, read.address);
        // A read that gets no answer ends the reads: the server has gone
        // or gone quiet. The disconnect still goes out, so that a server
        // that wakes frees the kit, but nobody waits for its answer.
        const bool answered = session.Await([&](const vx::tesk::ServerMessage& m) {
          const auto* r = std::get_if<vx::tesk::ReadMemoryResult>(&m);
          if (r == nullptr) return false;
          std::printf("read 0x%08x:", read.address);
          if (step(r->success)) {
            for (uint8_t byte : r->bytes) std::printf(" %02x", byte);
            std::printf("\n");
          } else {
            std::printf(" failed\n");
          }
          return true;
        });
        if (!step(answered)) break;
      }
    }
    client->RequestDisconnect();
    step(session.Await([&](const vx::tesk::ServerMessage& m) {
      const auto* r = std::get_if<vx::tesk::CommandResult>(&m);
      if (r == nullptr || r->command != vx::tesk::kCmdDisconnectResult) return false;
      std::printf("disconnect: %s\n", r->success ? "ok" : "failed");
      return step(r->success) || true;
    }));
  }();
  if (session.LateFailure()) status = 1;
  client->DisconnectServer();
  // What it printed is its answer: standard output that cannot be written
  // fails the run.
  if (std::string why = vx::files::CloseStandardOutput(); !why.empty()) {
    std::fprintf(stderr, "vxcomm: cannot write 'standard output': %s\n", why.c_str());
    return status == 0 ? 1 : status;
  }
  return status;
}
