// The server's side of a dev-kit plug-in, as the TDEV tests need it: the
// event, progress and request callbacks (the request callback serves host
// files from a folder, as the server's client would), the kit's worker
// that polls, and the preference block.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devkit_common.h"

namespace vx::comm::tdev::testing {

using namespace std::chrono_literals;

struct Event {
  uint32_t number = 0;
  std::string text;  // console text
  uintptr_t address = 0;
  uintptr_t exception = 0;
};

// One recorder for the test program: the callbacks are plain functions.
class HostSide {
 public:
  static HostSide& Get() {
    static HostSide host;
    return host;
  }

  void Reset() {
    std::lock_guard hold(lock_);
    events_.clear();
    for (auto& [h, f] : files_) std::fclose(f);
    files_.clear();
    requests_.clear();
    nextHandle_ = 3;
    cancel_ = false;
    cancelOnce_ = false;
  }

  std::vector<Event> Events() {
    std::lock_guard hold(lock_);
    return events_;
  }
  std::vector<uint32_t> RequestTypes() {
    std::lock_guard hold(lock_);
    return requests_;
  }
  // Waits until an event of this number has been raised.
  bool WaitForEvent(uint32_t number, std::chrono::milliseconds limit) {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, limit, [&] {
      for (const Event& e : events_)
        if (e.number == number) return true;
      return false;
    });
  }
  std::string ConsoleText() {
    std::lock_guard hold(lock_);
    std::string all;
    for (const Event& e : events_)
      if (e.number == devkit::kEventConsoleText) all += e.text;
    return all;
  }
  size_t OpenFiles() {
    std::lock_guard hold(lock_);
    return files_.size();
  }

  static void OnEvent(devkit::Context, uint32_t event, const devkit::EventWord* record) {
    HostSide& h = Get();
    std::lock_guard hold(h.lock_);
    Event e;
    e.number = event;
    if (event == devkit::kEventConsoleText)
      e.text.assign(reinterpret_cast<const char*>(record[1]), record[2]);
    if (event == devkit::kEventException) {
      e.address = record[1];
      e.exception = record[2];
    }
    h.events_.push_back(e);
    h.changed_.notify_all();
  }

  static int32_t OnProgress(devkit::Context, const char*, uint32_t, uint32_t) {
    HostSide& h = Get();
    return h.cancel_.load() || h.cancelOnce_.exchange(false) ? 1 : 0;
  }
  // Every question whether to go on is answered no (a host whose client
  // has gone).
  void SetCancel(bool cancel) { cancel_ = cancel; }
  // The next question alone is answered no (a user who presses cancel
  // once).
  void CancelOnce() { cancelOnce_ = true; }

  // Serves the request on real files: the channel joins its base folder
  // and the name as a Windows path.
  static int32_t OnRequest(devkit::Context, uint8_t* request) {
    HostSide& h = Get();
    std::lock_guard hold(h.lock_);
    uint32_t type, handle, count;
    std::memcpy(&type, request + 8, 4);
    std::memcpy(&handle, request + 12, 4);
    std::memcpy(&count, request + 16, 4);
    h.requests_.push_back(type);
    switch (type) {
      case devkit::kHostOpen: {
        std::string path(reinterpret_cast<const char*>(request + 12));
        for (char& c : path)
          if (c == '\\') c = '/';
        std::FILE* f = std::fopen(path.c_str(), reinterpret_cast<const char*>(request + 267));
        if (f == nullptr) return 0;
        h.files_[h.nextHandle_] = f;
        return static_cast<int32_t>(h.nextHandle_++);
      }
      case devkit::kHostClose: {
        auto it = h.files_.find(handle);
        if (it != h.files_.end()) {
          std::fclose(it->second);
          h.files_.erase(it);
        }
        return 0;
      }
      case devkit::kHostRead: {
        auto it = h.files_.find(handle);
        if (it == h.files_.end()) return -1;
        return static_cast<int32_t>(std::fread(request + 20, 1, count, it->second));
      }
      case devkit::kHostWrite: {
        auto it = h.files_.find(handle);
        if (it == h.files_.end()) return -1;
        return static_cast<int32_t>(std::fwrite(request + 20, 1, count, it->second));
      }
      case devkit::kHostSeek: {
        auto it = h.files_.find(handle);
        int32_t offset;
        uint32_t origin;
        std::memcpy(&offset, request + 16, 4);
        std::memcpy(&origin, request + 20, 4);
        if (it == h.files_.end() || std::fseek(it->second, offset, static_cast<int>(origin)) != 0) return -1;
        return static_cast<int32_t>(std::ftell(it->second));
      }
    }
    return -1;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<Event> events_;
  std::map<uint32_t, std::FILE*> files_;
  std::vector<uint32_t> requests_;
  uint32_t nextHandle_ = 3;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> cancelOnce_{false};
};

// The kit's worker: polls the plug-in until it is stopped, as the server
// does between commands.
template <typename Kit>
class Poller {
 public:
  explicit Poller(Kit* kit) : thread_([this, kit] {
    while (!stop_) kit->Poll(reinterpret_cast<devkit::Context>(0x5EED));
  }) {}
  ~Poller() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A folder put in front of PATH while the object lives, so that a script
// text names its script alone, as the default texts do ("odrun.bat $F $P"):
// the text, at most 63 bytes, then holds no folder, whatever the folder's
// length or characters ('$' starts a substitution in a load script).
class ScriptsOnPath {
 public:
  explicit ScriptsOnPath(const std::filesystem::path& folder) {
    if (const char* path = std::getenv("PATH")) saved_ = path;
    std::filesystem::create_directories(folder);
    setenv("PATH", (folder.string() + (saved_ ? ":" + *saved_ : std::string())).c_str(), 1);
  }
  ~ScriptsOnPath() {
    if (saved_) setenv("PATH", saved_->c_str(), 1);
    else unsetenv("PATH");
  }
  ScriptsOnPath(const ScriptsOnPath&) = delete;
  ScriptsOnPath& operator=(const ScriptsOnPath&) = delete;

 private:
  std::optional<std::string> saved_;
};

inline devkit::DevKitPrefs Prefs(const std::string& ip, uint16_t port, const std::string& baseFolder,
                                 const std::string& loadScript, bool startupOption = false) {
  devkit::DevKitPrefs p{};
  std::memcpy(p.data() + devkit::kPrefsBaseFolder, baseFolder.data(), std::min<size_t>(baseFolder.size(), 500));
  std::memcpy(p.data() + devkit::kPrefsIpAddress, ip.data(), ip.size());
  std::memcpy(p.data() + devkit::kPrefsPort, &port, 2);
  p[devkit::kPrefsConnectOption] = startupOption ? 1 : 0;
  std::memcpy(p.data() + devkit::kPrefsLoadScript, loadScript.data(), std::min<size_t>(loadScript.size(), 63));
  return p;
}

}  // namespace vx::comm::tdev::testing
