// The in-process server surface; see com_server.h.
#include "com_server.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

#include "registry_file.h"

namespace vx::addin {

namespace {

// Serves the add-in class to a host that loads this library. DllGetClassObject hands out a
// ConnectFactory, whose CreateInstance makes the CConnect objects. Factories, objects and locks
// are counted in two atomics, and DllCanUnloadNow agrees to unloading while both are zero.
// Registration takes a separate path: it loads the registry file, edits the keys in memory and
// stores them again, so a file that does not load is not written.
std::atomic<long> gLiveObjects{0};
std::atomic<long> gLocks{0};

// Objects must go back through DestroyInstance and the factory through Release. Deleting either
// one directly would leave gLiveObjects too high, and DllCanUnloadNow would go on refusing.
class ConnectFactory : public ClassFactory {
 public:
  HResult CreateInstance(ui::ModalUi* ui, CConnect** object) override {
    if (object == nullptr) return kInvalidArg;
    *object = new CConnect(ui);
    ++gLiveObjects;
    return kS_OK;
  }
  HResult LockServer(bool lock) override {
    lock ? ++gLocks : --gLocks;
    return kS_OK;
  }
  void Release() override {
    --gLiveObjects;
    delete this;
  }
  void DestroyInstance(CConnect* object) override {
    if (object == nullptr) return;
    // Deleted before the count drops, so the destructor still runs while the object is counted as
    // live.
    delete object;
    --gLiveObjects;
  }
};

constexpr const char* kProgId = "VX_Addin.Connect.1";
constexpr const char* kIndependentProgId = "VX_Addin.Connect";
constexpr const char* kDescription = "Connect Class";

// The library's own file, as the InprocServer32 entry names it.
std::string LibraryPath() {
  // An address inside this library lets dladdr name the file it was loaded from, wherever that is.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&LibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

}  // namespace

HResult RegisterServer(const std::string& libraryPath) {
  std::optional<std::filesystem::path> file = RegistryFile::Location();
  RegistryFile registry;
  std::string error;
  if (!file || !registry.Load(*file, error)) return kE_FAIL;
  std::string clsid = GuidText(kClsidConnect);
  std::string libid = GuidText(kLibidVxAddin);
  auto& k = registry.keys;
  // Both ProgID trees lead to the same class GUID; the version-independent one also names the
  // current version through CurVer.
  k[kProgId][""] = kDescription;
  k[std::string(kProgId) + "\\CLSID"][""] = clsid;
  k[kIndependentProgId][""] = kDescription;
  k[std::string(kIndependentProgId) + "\\CLSID"][""] = clsid;
  k[std::string(kIndependentProgId) + "\\CurVer"][""] = kProgId;
  // The class key is replaced whole.
  std::string classKey = "CLSID\\" + clsid;
  // Has to come before the writes below, or it would remove them too. Entries of an earlier
  // registration under this key do not survive it.
  registry.RemoveTree(classKey);
  k[classKey][""] = kDescription;
  k[classKey + "\\ProgID"][""] = kProgId;
  k[classKey + "\\VersionIndependentProgID"][""] = kIndependentProgId;
  // Naming the key is enough to create it; it gets no value.
  k[classKey + "\\Programmable"];
  k[classKey + "\\InprocServer32"][""] = libraryPath;
  k[classKey + "\\InprocServer32"]["ThreadingModel"] = "Apartment";
  k[classKey + "\\TypeLib"][""] = libid;
  std::string typeLib = "TypeLib\\" + libid + "\\1.0";
  k[typeLib][""] = "VX_Addin 1.0 Type Library";
  k[typeLib + "\\0\\win32"][""] = libraryPath;
  return registry.Store(*file) ? kS_OK : kE_FAIL;
}

HResult UnregisterServer() {
  std::optional<std::filesystem::path> file = RegistryFile::Location();
  RegistryFile registry;
  std::string error;
  if (!file || !registry.Load(*file, error)) return kE_FAIL;
  registry.RemoveTree(kProgId);
  registry.RemoveTree(kIndependentProgId);
  // The shared CLSID root stays; only this class's key goes.
  registry.RemoveTree("CLSID\\" + GuidText(kClsidConnect));
  registry.RemoveTree("TypeLib\\" + GuidText(kLibidVxAddin));
  return registry.Store(*file) ? kS_OK : kE_FAIL;
}

}  // namespace vx::addin

using namespace vx::addin;

extern "C" __attribute__((visibility("default"))) int32_t DllCanUnloadNow() {
  return gLiveObjects == 0 && gLocks == 0 ? kS_OK : kS_FALSE;
}

extern "C" __attribute__((visibility("default"))) int32_t DllGetClassObject(const Guid* clsid, const Guid* iid,
                                                                              void** factory) {
  if (factory == nullptr) return kInvalidArg;
  *factory = nullptr;
  // The out pointer is already null here, so a refused caller is not left with a stale one.
  if (clsid == nullptr || !(*clsid == kClsidConnect)) return kClassNotAvailable;
  if (iid == nullptr || !(*iid == kIidClassFactory)) return kNoInterface;
  ++gLiveObjects;  // the factory itself, until Release
  *factory = static_cast<ClassFactory*>(new ConnectFactory);
  return kS_OK;
}

extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer() {
  return RegisterServer(LibraryPath());
}

extern "C" __attribute__((visibility("default"))) int32_t DllUnregisterServer() { return UnregisterServer(); }
