// Messages to the IDE's message window: errors, warnings and notes with the
// file, the line and the offending token, and the fatal forms that stop the
// assembly.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "assembler.h"

namespace vx::assembler {

// One value for a message format: a number or a text.
struct MessageArg {
  MessageArg(int64_t v) : number(v), isText(false) {}
  MessageArg(int v) : number(v), isText(false) {}
  MessageArg(uint32_t v) : number(v), isText(false) {}
  MessageArg(std::string_view t) : text(t), isText(true) {}
  MessageArg(const std::string& t) : text(t), isText(true) {}
  MessageArg(const char* t) : text(t), isText(true) {}
  int64_t number = 0;
  std::string_view text;
  bool isText;
};
using MessageArgs = std::initializer_list<MessageArg>;

// %c and %s take a text, %d a number in decimal, %x in hexadecimal; any
// other character after % stands for itself. At most 512 bytes.
std::string FormatMessage(std::string_view format, MessageArgs args);

void ReportError(Assembler& as, std::string_view format, MessageArgs args = {});
void ReportWarning(Assembler& as, std::string_view format, MessageArgs args = {});
void ReportNote(Assembler& as, std::string_view format, MessageArgs args = {});
void ReportInternalFailure(Assembler& as, std::string_view format, MessageArgs args = {});
[[noreturn]] void ReportFatal(Assembler& as, std::string_view format, MessageArgs args = {});
[[noreturn]] void ReportFatalIO(Assembler& as, std::string_view format, MessageArgs args = {});
[[noreturn]] void ReportOutOfMemory(Assembler& as, std::string_view format, MessageArgs args = {});

// A message that concerns no line (zeroed reference, empty second text).
void ReportPlain(Assembler& as, std::string_view text, int16_t level);

// Sends the messages held so far, and the later ones as they come.
void SendHeldMessages(Assembler& as);

// How many messages were counted but not sent, past the most one
// assembly sends; nothing when all were sent.
void ReportMessagesNotSent(Assembler& as);

// Asks the host whether the user wants to stop; stops the assembly if so.
void PollUserBreak(Assembler& as);

// Points the next message at part of the current statement's text.
void MarkColumns(Assembler& as, int column, int length);

}  // namespace vx::assembler
