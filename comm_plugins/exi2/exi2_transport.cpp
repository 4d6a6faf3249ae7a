#include "exi2_transport.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace vx::comm::exi2 {

std::string FindExi2ByEnvironment() {
  const char* folder = std::getenv(kExi2EnvironmentVariable);
  if (folder == nullptr) return {};
  // Paths on this host separate folders with '/'.
  std::string path = std::string(folder) + "/" + kExi2LibraryName;
  if (path.size() > kExi2MaxPath) return {};
  return path;
}

std::string FindExi2ByRegistry() {
  const char* folder = std::getenv("VX_REGISTRY");
  if (folder == nullptr || *folder == '\0') return {};
  std::ifstream in(std::string(folder) + "/registry.txt");
  if (!in) return {};
  const std::string wantedKey = std::string("[") + kExi2RegistryKey + "]";
  const std::string wantedValue = std::string(kExi2RegistryValue) + "=";
  bool inKey = false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inKey = line == wantedKey;
      continue;
    }
    if (inKey && line.compare(0, wantedValue.size(), wantedValue) == 0) {
      std::string value = line.substr(wantedValue.size());
      // A value that does not fit the buffer with its terminator gives nothing.
      if (value.size() > kExi2MaxPath) return {};
      return value;
    }
  }
  return {};
}

Exi2Transport::~Exi2Transport() { Unload(); }

void Exi2Transport::SetCancel(Exi2CancelCallback cancel) {
  std::lock_guard hold(cancelLock_);
  cancel_ = std::move(cancel);
}

int32_t Exi2Transport::AskCancel(void* transport) {
  auto* self = static_cast<Exi2Transport*>(transport);
  Exi2CancelCallback ask;
  {
    std::lock_guard hold(self->cancelLock_);
    ask = self->openCancel_ ? self->openCancel_ : self->cancel_;
  }
  return ask ? ask(0, 0, 0) : 0;
}

int32_t Exi2Transport::cc_init(int32_t mode) {
  mode_ = mode;
  return kExi2Success;
}

int32_t Exi2Transport::cc_term() {
  mode_ = kExi2ModeNone;
  Unload();
  return kExi2Success;
}

int32_t Exi2Transport::cc_open(Exi2CancelCallback cancel) {
  if (open_) return kExi2AlreadyOpen;
  return OpenExi2(cancel);
}

int32_t Exi2Transport::cc_close() {
  // Cleared first, so that a reader waiting in the library's Read gives up
  // instead of asking again once the library lets it go.
  open_ = false;
  if (close_fn_ != nullptr) close_fn_();
  return kExi2Success;
}

int32_t Exi2Transport::cc_read(void* buffer, int32_t count) {
  if (!open_) return kExi2NotOpen;
  ++readers_;
  struct Leave {
    std::atomic<int>& n;
    ~Leave() { --n; }
  } leave{readers_};
  auto* out = static_cast<uint8_t*>(buffer);
  int32_t received = 0;
  while (received < count) {
    const int32_t missing = count - received;
    int32_t got = 0;
    if (read_fn_(out + received, missing, 0, &got) < 0) return kExi2Failed;
    // The library's count is checked before it moves the place in the
    // buffer: a count below zero or past what was asked would make the next
    // read write outside the caller's buffer.
    if (got < 0 || got > missing) return kExi2Failed;
    received += got;
    // A link closed under the reader ends the read; the bytes so far stay.
    if (received < count && !open_) return kExi2Failed;
  }
  return received;
}

int32_t Exi2Transport::cc_write(const void* buffer, int32_t count) {
  if (!open_) return kExi2NotOpen;
  return write_fn_(buffer, count) == 0 ? count : kExi2Failed;
}

void Exi2Transport::Unload() {
  open_ = false;
  if (setCancel_fn_ != nullptr) setCancel_fn_(nullptr, nullptr);
  setCancel_fn_ = nullptr;
  if (handle_ != nullptr) dlclose(handle_);
  handle_ = nullptr;
  open_fn_ = nullptr;
  close_fn_ = nullptr;
  read_fn_ = nullptr;
  write_fn_ = nullptr;
}

int32_t Exi2Transport::LoadExi2CommDll(const std::string& path) {
  lastPath_ = path;
  if (path.empty()) return kExi2NoLibrary;
  // A library still held from an earlier connection is let go first, so
  // each attempt starts from the file as it is now.
  Unload();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = dlerror();
    lastError_ = std::string("the EXI2 library cannot be loaded: ") + (why != nullptr ? why : path.c_str());
    return kExi2NoLibrary;
  }
  auto openFn = reinterpret_cast<Exi2OpenFn>(dlsym(handle, "Open"));
  auto closeFn = reinterpret_cast<Exi2CloseFn>(dlsym(handle, "Close"));
  auto readFn = reinterpret_cast<Exi2ReadFn>(dlsym(handle, "Read"));
  auto writeFn = reinterpret_cast<Exi2WriteFn>(dlsym(handle, "Write"));
  if (openFn == nullptr || closeFn == nullptr || readFn == nullptr || writeFn == nullptr) {
    lastError_ = path + " lacks one of the entry points Open, Close, Read and Write";
    dlclose(handle);
    return kExi2NoLibrary;
  }
  // The library's waits, its open's first, ask this transport's question.
  auto setCancel = reinterpret_cast<Exi2SetCancelFn>(dlsym(handle, kExi2SetCancelName));
  if (setCancel != nullptr) setCancel(&Exi2Transport::AskCancel, this);
  if (openFn() != 0) {
    if (setCancel != nullptr) setCancel(nullptr, nullptr);
    lastError_ = path + " could not open the link to the kit";
    auto errorText = reinterpret_cast<Exi2ErrorTextFn>(dlsym(handle, kExi2ErrorTextName));
    if (const char* why = errorText != nullptr ? errorText() : nullptr; why != nullptr && *why != 0)
      lastError_ += std::string(": ") + why;
    dlclose(handle);
    return kExi2NoLibrary;
  }
  handle_ = handle;
  open_fn_ = openFn;
  close_fn_ = closeFn;
  read_fn_ = readFn;
  write_fn_ = writeFn;
  setCancel_fn_ = setCancel;
  return kExi2Success;
}

int32_t Exi2Transport::OpenExi2(const Exi2CancelCallback& cancel) {
  std::string path;
  lastError_.clear();
  if (mode_ == kExi2ModeRegistry) {
    path = FindExi2ByRegistry();
    if (path.empty())
      lastError_ = std::string("no path of the EXI2 library ") + kExi2LibraryName + ": no " +
                   kExi2RegistryValue + " in the registry file (registry.txt in $VX_REGISTRY)";
  } else if (mode_ == kExi2ModeEnvironment) {
    path = FindExi2ByEnvironment();
    if (path.empty())
      lastError_ = std::string("no path of the EXI2 library ") + kExi2LibraryName + ": " +
                   kExi2EnvironmentVariable + (std::getenv(kExi2EnvironmentVariable) == nullptr
                                                   ? " is not set"
                                                   : " names a folder whose path is too long");
  } else {
    lastError_ = "no way to find the EXI2 library was chosen";
    return kExi2NoLibrary;
  }
  int32_t result = kExi2NoLibrary;
  // While the open runs, its callback is the question the library's
  // handshake asks: the same one, which keeps its state across both.
  {
    std::lock_guard hold(cancelLock_);
    openCancel_ = cancel ? Exi2CancelCallback(std::cref(cancel)) : nullptr;
  }
  struct OpenEnds {
    Exi2Transport& transport;
    ~OpenEnds() {
      std::lock_guard hold(transport.cancelLock_);
      transport.openCancel_ = nullptr;
    }
  } openEnds{*this};
  for (int attempt = 0; attempt < kExi2OpenAttempts; ++attempt) {
    result = LoadExi2CommDll(path);
    if (result >= 0) break;
    if (cancel && cancel(0, 0, 0) < 0) return kExi2Cancelled;
  }
  if (result >= 0) {
    open_ = true;
    lastError_.clear();
  }
  return result;
}

Exi2Transport& Exi2ModuleTransport() {
  static Exi2Transport transport;
  return transport;
}

}  // namespace vx::comm::exi2
