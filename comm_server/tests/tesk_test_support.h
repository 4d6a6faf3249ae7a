// Test helpers for the server: a scratch program folder with plug-ins put
// where the server looks for them, an application started on a free
// loopback port, and a client over real TCP whose every receive waits at
// most a few seconds.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/wait.h>
#include <grp.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "devkit_common.h"
#include "loopback_sockets.h"
#include "tesk_app.h"
#include "tesk_protocol.h"
#include "vx/testing/test_support.h"

namespace vx::tesk::testing {

namespace fs = std::filesystem;

// Waits until `done` holds. The bound is generous, so that a loaded machine
// never fails a test; only a fault waits that long.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

struct ProgramFolder {
  vx::testing::ScratchFolder scratch;

  std::string Path() const { return scratch.path().string(); }
  void Install(const std::string& library, const std::string& folder, const std::string& name) const {
    fs::path to = scratch.path() / folder;
    fs::create_directories(to);
    fs::copy_file(library, to / name, fs::copy_options::overwrite_existing);
  }
  void InstallCommPlugin(const std::string& library, const std::string& name) const {
    Install(library, kCommPluginFolder, name);
  }
  void InstallPrefMgr(const std::string& library, const std::string& name) const {
    Install(library, kPrefMgrFolder, name);
  }
  // The preference manager stand-in (`library`) as NAME.so among the
  // managers, keeping `preferences` (its KEY=VALUE lines) in NAME.txt of
  // this folder's "prefs", which VX_GAME_PREFS then names (for the
  // programs this process starts too).
  void InstallGamePrefs(const std::string& library, const std::string& name,
                        const std::string& preferences) const {
    InstallPrefMgr(library, name + ".so");
    scratch.Write("prefs/" + name + ".txt", preferences);
    ::setenv("VX_GAME_PREFS", (scratch.path() / "prefs").c_str(), 1);
  }
};

// One message as the client received it.
struct Received {
  Bytes bytes;
  ServerMessage Decode() const { return DecodeServerMessage(bytes); }
  template <typename T>
  T As() const {
    ServerMessage decoded = Decode();
    if (!std::holds_alternative<T>(decoded)) {
      ADD_FAILURE() << "unexpected message of " << bytes.size() << " bytes, command "
                    << (bytes.size() >= 8 ? bytes[4] : -1);
      return T{};
    }
    return std::get<T>(decoded);
  }
};

class TestClient {
 public:
  explicit TestClient(uint16_t port) {
    EXPECT_TRUE(socket_.Create(0, 0, 0));
    connected_ = socket_.Connect("127.0.0.1", port);
    EXPECT_TRUE(connected_);
    comm::testing::BoundReceives(socket_.Handle());
  }
  bool Connected() const { return connected_; }

  void Send(const Bytes& message) { SendMessage(socket_, message); }
  // The next message, whatever it is; an empty one when none came (the
  // connection ended or the bounded wait ran out).
  Received NextOrProgress() {
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    Received got;
    if (socket_.ReceiveMessage(&buffer, &length, 0) != 0) got.bytes.assign(buffer, buffer + length);
    delete[] buffer;
    return got;
  }
  // The next message but progress: progress notes (one for each piece of a
  // data file, one for each while a command goes on without a word) are
  // counted and passed over: they say only that the server is at work.
  Received Next() {
    for (;;) {
      Received got = NextOrProgress();
      if (!std::holds_alternative<ProgressNotice>(got.Decode())) return got;
      lastProgress_ = got.As<ProgressNotice>();
      ++progressNotes_;
    }
  }
  // The progress notes passed over so far, and the last one.
  int ProgressNotes() const { return progressNotes_; }
  const ProgressNotice& LastProgress() const { return lastProgress_; }
  std::string NextText() { return Next().As<TextNotice>().text; }
  // The text of a command refused for want of what it needs (no kit, no
  // program), and the failed result that answers the command after it.
  std::string NextRefusal() {
    std::string text = NextText();
    Received result = Next();
    if (result.bytes.size() < 12 || result.bytes[8] != 0)
      ADD_FAILURE() << "no failed result after \"" << text << "\"";
    return text;
  }
  // The next message of kind T, passing over (at most 20) others; none
  // when it does not come. What a kind holds as a span into the message
  // (a forwarded request's bytes) does not outlive the call.
  template <typename T>
  std::optional<T> NextOf() {
    for (int k = 0; k < 20; ++k) {
      Received got = Next();
      if (got.bytes.empty()) break;
      if (std::holds_alternative<T>(got.Decode())) return got.As<T>();
    }
    return std::nullopt;
  }
  // The first message after any texts (gathered in `texts`); an empty one
  // when none comes.
  Received NextAfterTexts(std::string* texts) {
    for (int k = 0; k < 40; ++k) {
      Received got = Next();
      if (got.bytes.empty() || !std::holds_alternative<TextNotice>(got.Decode())) return got;
      *texts += got.As<TextNotice>().text;
    }
    return {};
  }
  void ExpectHello() { EXPECT_EQ(Next().As<HelloNotice>().version, kProtocolVersion); }
  void Close() { socket_.Close(); }
  comm::CKVSocket& Socket() { return socket_; }

 private:
  comm::CKVSocket socket_;
  bool connected_ = false;
  int progressNotes_ = 0;
  ProgressNotice lastProgress_{};
};

// The code of BuildProgram's program at 0x80003100.
inline const std::vector<uint8_t> kBuiltProgramWords = {0x38, 0x60, 0x00, 0x2a, 0x4e, 0x80,
                                                        0x00, 0x20, 0x11, 0x22, 0x33, 0x44};

// A small PowerPC program built by GNU as and ld in `files` ("prog.elf"),
// whose code at 0x80003100 is li 3,42; blr; .long 0x11223344.
inline std::string BuildProgram(const vx::testing::ScratchFolder& files) {
  files.Write("prog.s", ".globl _start\n.text\n_start:\n li 3,42\n blr\n .long 0x11223344\n");
  std::string program = files / "prog.elf";
  auto as = vx::testing::RunProgram(
      {"/usr/bin/powerpc-linux-gnu-as", "-o", files / "prog.o", files / "prog.s"}, files.path());
  EXPECT_EQ(as.exitCode, 0) << as.err;
  auto ld = vx::testing::RunProgram(
      {"/usr/bin/powerpc-linux-gnu-ld", "-Ttext=0x80003100", "-o", program, files / "prog.o"},
      files.path());
  EXPECT_EQ(ld.exitCode, 0) << ld.err;
  return program;
}

// Carries out a dev-kit plug-in's forwarded host-file requests on this
// machine's files and answers them, as the communication utility does for
// the console program. Handles count from 3; a failed open answers 0.
class HostFiles {
 public:
  HostFiles() = default;
  HostFiles(const HostFiles&) = delete;
  HostFiles& operator=(const HostFiles&) = delete;
  ~HostFiles() {
    for (auto& [handle, file] : files_) std::fclose(file);
  }

  // The paths the console program opened, in order.
  const std::vector<std::string>& Opened() const { return opened_; }

  void Answer(TestClient& client, const ForwardedRequest& request) {
    namespace dk = comm::devkit;
    Bytes m(request.message.begin(), request.message.end());
    m.resize(dk::kHostIoRequestBufferSize, 0);
    auto u32 = [&](size_t at) {
      uint32_t v;
      std::memcpy(&v, &m[at], 4);
      return v;
    };
    auto text = [&](size_t at, size_t width) {
      const char* p = reinterpret_cast<const char*>(&m[at]);
      return std::string(p, strnlen(p, width));
    };
    FILE* file = nullptr;
    if (request.type != dk::kHostOpen) {
      auto it = files_.find(u32(12));
      if (it != files_.end()) file = it->second;
    }
    switch (request.type) {
      case dk::kHostOpen: {
        std::string path = text(offsetof(dk::HostIoOpenRequest, path), 255);
        opened_.push_back(path);
        FILE* opened = std::fopen(path.c_str(), text(offsetof(dk::HostIoOpenRequest, mode), 32).c_str());
        uint32_t handle = 0;
        if (opened != nullptr) files_[handle = next_++] = opened;
        client.Send(EncodeReply(request.type, handle, {}));
        break;
      }
      case dk::kHostClose:
        if (file != nullptr) std::fclose(file);
        files_.erase(u32(12));
        client.Send(EncodeReply(request.type, 0, {}));
        break;
      case dk::kHostWrite: {
        uint32_t count = std::min(u32(16), dk::kHostIoMaxData);
        size_t done = file != nullptr ? std::fwrite(&m[dk::kHostIoDataOffset], 1, count, file) : 0;
        client.Send(EncodeReply(request.type, static_cast<uint32_t>(done), {}));
        break;
      }
      case dk::kHostRead: {
        Bytes data(std::min(u32(16), dk::kHostIoMaxData));
        size_t done = file != nullptr ? std::fread(data.data(), 1, data.size(), file) : 0;
        data.resize(done);
        client.Send(EncodeReply(request.type, static_cast<uint32_t>(done), data));
        break;
      }
      case dk::kHostSeek: {
        int32_t offset;
        std::memcpy(&offset, &m[16], 4);
        int result = file != nullptr ? std::fseek(file, offset, static_cast<int>(u32(20))) : -1;
        client.Send(EncodeReply(request.type, static_cast<uint32_t>(result), {}));
        break;
      }
      default: break;
    }
  }

 private:
  std::map<uint32_t, FILE*> files_;
  uint32_t next_ = 3;
  std::vector<std::string> opened_;
};

// An application over a scratch program folder, listening on a free port.
struct RunningServer {
  ProgramFolder folder;
  std::unique_ptr<TeskApplication> app;

  void Start() {
    app = std::make_unique<TeskApplication>(folder.Path());
    app->ScanPrefMgrPlugins();
    ASSERT_TRUE(app->StartServerOnAnyPort());
  }
  uint16_t Port() const { return app->Server().Port(); }
  std::unique_ptr<TestClient> Client() {
    auto client = std::make_unique<TestClient>(Port());
    client->ExpectHello();
    return client;
  }
};

// A GameCube client block whose first text is the connection alternatives.
inline Bytes GameCubeBlock(const std::string& alternatives) {
  Bytes block(kGameCubeBlockSize, 0);
  std::copy(alternatives.begin(), alternatives.end(), block.begin());
  return block;
}

// A GameCube block that names the kit at `port` on loopback.
inline Bytes TdevBlock(uint16_t port) {
  Bytes block = GameCubeBlock("kit");
  std::memcpy(block.data() + comm::devkit::kPrefsIpAddress, "127.0.0.1", 9);
  std::memcpy(block.data() + comm::devkit::kPrefsPort, &port, 2);
  return block;
}

// What `session` answers, run in a child process as the user nobody when
// the test runs as root (the system lets root read every file); "cannot
// become nobody" when it cannot.
inline std::string AsAUser(const std::function<std::string()>& session) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    std::string said;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      said = "cannot become nobody";
    else
      said = session();
    for (size_t at = 0; at < said.size();) {
      const ssize_t n = ::write(out[1], said.data() + at, said.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(out[1]);
  std::string got;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return got;
}

}  // namespace vx::tesk::testing
