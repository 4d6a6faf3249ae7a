// The settings file reader.
#include "tesk_settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "vx/read_input.h"

namespace vx::tesk {

std::string SettingsFileProblem(const std::string& file) {
  struct stat st {};
  // Only ENOENT counts as missing and gives no problem; a stat that fails for another reason still
  // goes on to the check below.
  if (::stat(file.c_str(), &st) != 0 && errno == ENOENT) return {};
  return files::FileInputProblem(file);
}

std::optional<std::string> ReadSettingText(const std::string& file, const std::string& section,
                                           const std::string& key) {
  if (!SettingsFileProblem(file).empty()) return std::nullopt;
  std::string content;
  {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      // Append mode creates the file if needed but never truncates one that is already there.
      std::ofstream create(file, std::ios::binary | std::ios::app);
      return std::nullopt;
    }
    content.resize(1024);
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // A file shorter than 1024 bytes ends the read early, so gcount gives the length really read.
    content.resize(static_cast<size_t>(in.gcount()));
  }
  size_t header = content.find("[" + section + "]");
  if (header == std::string::npos) return std::nullopt;
  // The 2 stands for the brackets: "[Server_Settings]" at offset 0 puts the body at 17, just
  // behind the ']'.
  size_t body = header + section.size() + 2;
  // Any '[' ends the section, even one inside a value.
  size_t end = content.find('[', body);
  if (end == std::string::npos) end = content.size();
  std::string wanted = key + "=";
  for (size_t at = content.find(wanted, body); at != std::string::npos && at < end;
       at = content.find(wanted, at + 1)) {
    // The body starts behind a header, so at - 1 is always a valid index; ']' admits a key
    // directly after the header.
    if (content[at - 1] != '\n' && content[at - 1] != '\r' && content[at - 1] != ']') continue;
    size_t value = at + wanted.size();
    size_t stop = content.find_first_of("\r\n", value);
    return content.substr(value, stop == std::string::npos ? std::string::npos : stop - value);
  }
  return std::nullopt;
}

std::optional<int32_t> ReadSettingNumber(const std::string& file, const std::string& section,
                                         const std::string& key) {
  std::optional<std::string> text = ReadSettingText(file, section, key);
  if (!text || text->empty()) return std::nullopt;
  // strtol stops at the first non-digit: "12ab" gives 12, and "abc" gives 0, not none.
  return static_cast<int32_t>(std::strtol(text->c_str(), nullptr, 10));
}

std::optional<bool> ReadSettingBoolean(const std::string& file, const std::string& section,
                                       const std::string& key) {
  std::optional<std::string> text = ReadSettingText(file, section, key);
  if (!text) return std::nullopt;
  // The text ends at the line's CR, so an empty text is also a CR.
  return !text->empty() && (*text)[0] != '0';
}

}  // namespace vx::tesk
