// Text crossing between the wide strings of the automation interfaces and
// the multibyte strings of files, command lines and dialog controls. The
// multibyte form is UTF-8; a byte sequence that is not UTF-8 is taken byte
// by byte, each byte as one of the codes U+DC80 to U+DCFF (low surrogates,
// which no text holds on their own) that Narrow turns back into the byte,
// so no input is lost, refused or changed: a Latin-1 path read in and
// written out names the same file.
#pragma once

#include <string>
#include <string_view>

namespace vx::vs {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace vx::vs
