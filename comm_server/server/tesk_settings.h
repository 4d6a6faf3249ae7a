// Reading the server's settings file "SrvrPrefs.txt": sections named in
// square brackets, below them lines of key=value, lines ended by CR LF; only
// the first 1024 bytes of the file are ever read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vx::tesk {

inline constexpr const char* kSettingsFileName = "SrvrPrefs.txt";
inline constexpr const char* kServerSection = "Server_Settings";
inline constexpr uint16_t kDefaultPort = 6600;
inline constexpr const char* kReplyWaitKey = "reply_wait";
inline constexpr const char* kPartialMessageWaitKey = "partial_message_wait";
inline constexpr const char* kKeepAliveWaitKey = "keep_alive";

// The value of `key` in `section` (up to the first CR or line end), or none.
// A file that is missing is created empty, as the server's first run leaves
// it; one that SettingsFileProblem refuses gives none; a key counts only at
// the start of a line, so that "sport=" is not taken for "port=".
std::optional<std::string> ReadSettingText(const std::string& file, const std::string& section,
                                           const std::string& key);
// Why `file` cannot be read as the settings file, in the system's words
// ("Is a directory", "Permission denied") or as a FIFO, a device or a
// socket is named ("it is a FIFO, not a file": the file is read again for
// each key, and a FIFO would hold the server before it starts); empty when
// it can, or when it is missing (it is then made empty). Nothing is read.
std::string SettingsFileProblem(const std::string& file);
// A decimal number; none when the key is missing or its value is empty.
std::optional<int32_t> ReadSettingNumber(const std::string& file, const std::string& section,
                                         const std::string& key);
// False when the value is empty or starts with '0', else true; none when
// the key is missing.
std::optional<bool> ReadSettingBoolean(const std::string& file, const std::string& section,
                                       const std::string& key);

}  // namespace vx::tesk
