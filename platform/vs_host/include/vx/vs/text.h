// Text crossing between the wide strings of the automation interfaces and
// the multibyte strings of files, command lines and dialog controls. The
// multibyte form is UTF-8; a byte sequence that is not UTF-8 is taken byte
// by byte, so no input is lost or refused.
#pragma once

#include <string>
#include <string_view>

namespace vx::vs {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace vx::vs
