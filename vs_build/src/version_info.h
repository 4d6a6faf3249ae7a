// The driver's version data: the fixed version record and the twelve
// standard texts of a module's version resource, read at start-up for the
// banner.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vx::vsb {

// The fixed file-version record as a version resource stores it.
struct VsFixedFileInfo {
  uint32_t dwSignature;
  uint32_t dwStrucVersion;
  uint32_t dwFileVersionMS;
  uint32_t dwFileVersionLS;
  uint32_t dwProductVersionMS;
  uint32_t dwProductVersionLS;
  uint32_t dwFileFlagsMask;
  uint32_t dwFileFlags;
  uint32_t dwFileOS;
  uint32_t dwFileType;
  uint32_t dwFileSubtype;
  uint32_t dwFileDateMS;
  uint32_t dwFileDateLS;
};
static_assert(sizeof(VsFixedFileInfo) == 52);

// A module's version resource as the version services see it: the root
// block, the translation table (language in the low 16 bits, code page in
// the high 16 bits) and the string values by their full query path
// ("\\StringFileInfo\\040904B0\\FileVersion").
struct VersionResource {
  std::vector<uint8_t> root;
  std::vector<uint32_t> translations;
  std::map<std::string, std::string> strings;
};

// Linux modules carry no version resources, so the resources are found by
// module path through this lookup; null means the module has none. The
// default lookup knows only the driver's own executable.
using VersionResourceLookup = std::function<const VersionResource*(const std::string& path)>;
// What a version read asks of the host: the lookup (empty: the default one)
// and the user's default language identifier. A value each reader is given,
// so that no read sees settings another left behind.
struct VersionServices {
  VersionResourceLookup lookup;
  uint16_t userLanguage = 0x0409;
};
// The driver's own resource.
const VersionResource& DriverVersionResource();

class VersionInfo {
 public:
  enum Key {
    kCompanyName, kFileDescription, kFileVersion, kInternalName, kLegalCopyright,
    kOriginalFileName, kProductName, kProductVersion, kComments, kLegalTrademarks,
    kPrivateBuild, kSpecialBuild, kKeyCount
  };
  static const std::array<const char*, kKeyCount> kKeyNames;

  // A null module path means the driver's own executable.
  explicit VersionInfo(const char* modulePath = nullptr, VersionServices services = {});
  virtual ~VersionInfo() = default;
  virtual void ClearInfo();
  void Read(const std::string& path);

  const VsFixedFileInfo& fixedInfo() const { return fixedInfo_; }
  const std::string& Get(Key key) const { return texts_[key]; }
  const std::string& CompanyName() const { return texts_[kCompanyName]; }
  const std::string& FileDescription() const { return texts_[kFileDescription]; }
  const std::string& FileVersion() const { return texts_[kFileVersion]; }
  const std::string& InternalName() const { return texts_[kInternalName]; }
  const std::string& LegalCopyright() const { return texts_[kLegalCopyright]; }
  const std::string& OriginalFileName() const { return texts_[kOriginalFileName]; }
  const std::string& ProductName() const { return texts_[kProductName]; }
  const std::string& ProductVersion() const { return texts_[kProductVersion]; }
  const std::string& Comments() const { return texts_[kComments]; }
  const std::string& LegalTrademarks() const { return texts_[kLegalTrademarks]; }
  const std::string& PrivateBuild() const { return texts_[kPrivateBuild]; }
  const std::string& SpecialBuild() const { return texts_[kSpecialBuild]; }

 private:
  VersionServices services_;
  VsFixedFileInfo fixedInfo_{};
  std::array<std::string, kKeyCount> texts_;
};

// Chooses the translation entry the string values are read under; -1 for an
// empty table.
int ChooseTranslation(const std::vector<uint32_t>& translations, uint16_t userLanguage);

// The start-up banner: file name and version, description, copyright.
std::string FormatBanner(const VersionInfo& info);

}  // namespace vx::vsb
