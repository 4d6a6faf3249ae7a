/*
 * Reads a module's version data and formats it as a banner. The VersionInfo constructor settles on
 * a path and passes it to Read, which gets a resource from the caller's lookup or the default one,
 * picks a translation entry and copies the texts stored under it. The driver's own resource is
 * built in memory, and its string paths must match those Read composes.
 */
#include "version_info.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <utility>
#include <unistd.h>

namespace vx::vsb {
namespace {

std::string OwnExecutable() {
  char buffer[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the returned length; a
  // failure gives an empty path.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  return std::string(buffer, static_cast<size_t>(n));
}

const VersionResource* DefaultLookup(const std::string& path) {
  static const std::string self = OwnExecutable();
  // When the own path could not be read, self is empty, and without the first test an empty query
  // would match it.
  return (!self.empty() && path == self) ? &DriverVersionResource() : nullptr;
}

uint16_t Language(uint32_t entry) { return static_cast<uint16_t>(entry & 0xFFFF); }
uint16_t CodePage(uint32_t entry) { return static_cast<uint16_t>(entry >> 16); }

}  // namespace

const VersionResource& DriverVersionResource() {
  static const VersionResource resource = [] {
    VersionResource r;
    VsFixedFileInfo fixed{};
    fixed.dwSignature = 0xFEEF04BD;
    fixed.dwStrucVersion = 0x00010000;
    fixed.dwFileVersionMS = 0x00010002;
    fixed.dwProductVersionMS = 0x00010002;
    fixed.dwFileOS = 0x00040004;
    fixed.dwFileType = 1;
    r.root.resize(sizeof fixed);
    std::memcpy(r.root.data(), &fixed, sizeof fixed);
    // Read prints the low half first, then the high half, giving 040904B0; the prefix below must
    // change together with this entry.
    r.translations = {0x04B00409};
    const std::string prefix = "\\StringFileInfo\\040904B0\\";
    r.strings[prefix + "CompanyName"] = "Varnixcraft";
    r.strings[prefix + "FileDescription"] = "Varnixcraft Visual Studio build tool";
    r.strings[prefix + "FileVersion"] = "1.2";
    r.strings[prefix + "InternalName"] = "VxclTool";
    r.strings[prefix + "LegalCopyright"] = "(C) Varnixcraft";
    r.strings[prefix + "OriginalFileName"] = "VxclTool.exe";
    r.strings[prefix + "ProductName"] = "Varnixcraft PowerPC EABI tools";
    r.strings[prefix + "ProductVersion"] = "1.2";
    return r;
  }();
  return resource;
}

// Read uses one index for this table and for texts_, so the order must follow the Key enumeration.
const std::array<const char*, VersionInfo::kKeyCount> VersionInfo::kKeyNames = {
    "CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
    "OriginalFileName", "ProductName", "ProductVersion", "Comments", "LegalTrademarks",
    "PrivateBuild", "SpecialBuild"};

VersionInfo::VersionInfo(const char* modulePath, VersionServices services)
    : services_(std::move(services)) {
  std::string path = modulePath ? std::string(modulePath) : OwnExecutable();
  if (path.size() > 260) path.resize(260);
  Read(path);
}

void VersionInfo::ClearInfo() {
  fixedInfo_ = VsFixedFileInfo{};
  for (auto& text : texts_) text.clear();
}

// Tries the user's language, then its low byte alone, then does the same for 0 and for 9, and
// falls back to the first entry. With user language 0x0409 and entries 0x04B00411 and 0x04B00809
// nothing matches exactly, but 0x0809 shares the low byte 09, so the answer is 1.
int ChooseTranslation(const std::vector<uint32_t>& translations, uint16_t userLanguage) {
  if (translations.empty()) return -1;
  auto exact = [&](uint16_t language) -> int {
    for (size_t i = 0; i < translations.size(); ++i)
      if (Language(translations[i]) == language) return static_cast<int>(i);
    return -1;
  };
  auto lowByte = [&](uint16_t low) -> int {
    for (size_t i = 0; i < translations.size(); ++i)
      if ((Language(translations[i]) & 0xFF) == low) return static_cast<int>(i);
    return -1;
  };
  int found = exact(userLanguage);
  if (found < 0) found = lowByte(userLanguage & 0xFF);
  if (found < 0) found = exact(0);
  if (found < 0) found = lowByte(0);
  if (found < 0) found = exact(9);
  if (found < 0) found = lowByte(9);
  return found < 0 ? 0 : found;
}

void VersionInfo::Read(const std::string& path) {
  // Clearing first leaves zeros and empty texts when the lookup finds nothing, not the data of an
  // earlier path.
  ClearInfo();
  const VersionResourceLookup& lookup = services_.lookup;
  const VersionResource* resource = lookup ? lookup(path) : DefaultLookup(path);
  if (resource == nullptr) return;
  // A root block of another size is skipped, yet the texts are still read.
  if (resource->root.size() == sizeof fixedInfo_)
    std::memcpy(&fixedInfo_, resource->root.data(), sizeof fixedInfo_);
  // Without a translation table there is no block to read the texts from.
  int chosen = ChooseTranslation(resource->translations, services_.userLanguage);
  if (chosen < 0) return;
  uint32_t entry = resource->translations[static_cast<size_t>(chosen)];
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "\\StringFileInfo\\%04X%04X\\", Language(entry), CodePage(entry));
  for (int key = 0; key < kKeyCount; ++key) {
    auto it = resource->strings.find(std::string(prefix) + kKeyNames[key]);
    if (it != resource->strings.end()) texts_[key] = it->second;
  }
}

std::string FormatBanner(const VersionInfo& info) {
  return "\n" + info.OriginalFileName() + ", version " + info.FileVersion() + "\n" +
         info.FileDescription() + "\n" + "Copyright " + info.LegalCopyright() + "\n\n";
}

}  // namespace vx::vsb
