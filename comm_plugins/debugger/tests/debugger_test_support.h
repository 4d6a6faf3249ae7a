// The debugger's side of a debugger communication plug-in, for the tests of
// the plug-ins built from the framework: the library loaded with dlopen and
// reached only through its three exports, the debugger's host and progress
// interfaces, and the exchange of whole messages through the queue.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "debugger_comm.h"

namespace vx::comm::debugger::testing {

using namespace std::chrono_literals;

using CreatePlugin5Fn = int32_t (*)(const KvGuid*, void**, IKVDebuggerHost*, uint32_t, uint32_t,
                                    const char*);
using DllGetClassObjectFn = HResult (*)(const KvGuid*, const KvGuid*, void**);
using DllCanUnloadNowFn = HResult (*)();

struct Library {
  explicit Library(const char* path) {
    handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return;
    create = reinterpret_cast<CreatePlugin5Fn>(dlsym(handle, "CreatePlugin5"));
    getClass = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
  }
  // Never unloaded: the single object of CreatePlugin5 lives as long as the
  // process, as it does in the debugger.
  void* handle = nullptr;
  CreatePlugin5Fn create = nullptr;
  DllGetClassObjectFn getClass = nullptr;
  DllCanUnloadNowFn canUnload = nullptr;
};

// The debugger's host: records registry entries and runs threads.
class TestHost final : public IKVDebuggerHost {
 public:
  ~TestHost() { JoinAll(); }
  HResult QueryInterface(const KvGuid&, void** object) override {
    *object = nullptr;
    return kENoInterface;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  void* MakeEntry(const char* key, const char* value, uint32_t registration) override {
    std::lock_guard hold(lock_);
    entries.push_back(std::string(key) + "=" + value + "/" + std::to_string(registration));
    return reinterpret_cast<void*>(static_cast<uintptr_t>(entries.size()));
  }
  void LinkEntries(void* a, void* b) override {
    std::lock_guard hold(lock_);
    links.emplace_back(a, b);
  }
  int32_t StartThread(ThreadRoutine routine, void* argument, uint32_t* thread, uint32_t) override {
    if (refuseThreads) return -1;
    std::lock_guard hold(lock_);
    *thread = static_cast<uint32_t>(threads_.size() + 1);
    threads_.emplace_back([routine, argument] { routine(argument); });
    return 0;
  }
  void JoinAll() {
    std::vector<std::thread> threads;
    {
      std::lock_guard hold(lock_);
      threads.swap(threads_);
    }
    for (std::thread& t : threads) t.join();
  }
  std::vector<std::string> entries;
  std::vector<std::pair<void*, void*>> links;
  bool refuseThreads = false;

 private:
  std::mutex lock_;
  std::vector<std::thread> threads_;
};

class TestProgress final : public IKVProgress {
 public:
  HResult QueryInterface(const KvGuid&, void** object) override {
    *object = nullptr;
    return kENoInterface;
  }
  uint32_t AddRef() override { return 1; }
  uint32_t Release() override { return 1; }
  int32_t AskCancel(int32_t, int32_t, int32_t) override {
    ++asked;
    return cancel ? 1 : 0;
  }
  void ShowText(const char* text) override { texts.emplace_back(text); }
  std::atomic<int> asked{0};
  bool cancel = false;
  std::vector<std::string> texts;
};

// The debugger's side of one exchange: waits (bounded) for the next queued
// message, learning its size first as the debugger does.
inline std::optional<QdxMessage> NextMessage(IKVCommunication* comm) {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < end) {
    uint32_t length = 0;
    if (comm->ReadMessage(0, 0, nullptr, &length) != 0) return std::nullopt;
    if (length != 0) {
      std::vector<uint8_t> bytes(length);
      uint32_t got = 0;
      if (comm->ReadMessage(0, 0, bytes.data(), &got) != 0 || got != length) return std::nullopt;
      std::string problem;
      return QdxMessage::FromBytes(std::move(bytes), &problem);
    }
    std::this_thread::sleep_for(5ms);
  }
  return std::nullopt;
}

inline int32_t Send(IKVCommunication* comm, const QdxMessage& m) {
  return comm->WriteMessage(0, m.bytes().data(), m.length());
}

}  // namespace vx::comm::debugger::testing
