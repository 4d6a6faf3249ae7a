// The library's in-process server surface: the one class, Connect, made
// through a class factory, the registration of its ProgIDs, class and type
// library, and the count of live objects and locks that says whether the
// library may be unloaded.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "connect.h"

namespace vx::addin {

struct Guid {
  uint32_t data1;
  uint16_t data2, data3;
  uint8_t data4[8];
  bool operator==(const Guid&) const = default;
};

inline constexpr Guid kClsidConnect = {0x58F431F5, 0xAE50, 0x4A23, {0xA3, 0xE7, 0x95, 0x2F, 0x91, 0x0B, 0x9A, 0x34}};
inline constexpr Guid kLibidVxAddin = {0x99726806, 0x2EC2, 0x4201, {0x80, 0x7E, 0x50, 0xA4, 0x4D, 0x3F, 0xF2, 0x59}};
// The interface a caller asks the factory for.
inline constexpr Guid kIidClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr HResult kS_FALSE = 1;
inline constexpr HResult kClassNotAvailable = static_cast<HResult>(0x80040111u);
inline constexpr HResult kNoInterface = static_cast<HResult>(0x80004002u);
inline constexpr HResult kInvalidArg = static_cast<HResult>(0x80070057u);

// "{58F431F5-AE50-4A23-A3E7-952F910B9A34}"
inline std::string GuidText(const Guid& g) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3,
                g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
  return text;
}

// Makes Connect objects; every object and lock keeps the library loaded.
class ClassFactory {
 public:
  virtual ~ClassFactory() = default;
  virtual HResult CreateInstance(ui::ModalUi* ui, CConnect** object) = 0;
  virtual HResult LockServer(bool lock) = 0;
  virtual void Release() = 0;
  // Objects made by the factory are given back here.
  virtual void DestroyInstance(CConnect* object) = 0;
};

// The registry entries, written into or removed from the registry file for
// the library at `libraryPath`.
HResult RegisterServer(const std::string& libraryPath);
HResult UnregisterServer();

}  // namespace vx::addin

extern "C" {
int32_t DllCanUnloadNow();
int32_t DllGetClassObject(const vx::addin::Guid* clsid, const vx::addin::Guid* iid, void** factory);
int32_t DllRegisterServer();
int32_t DllUnregisterServer();
}
