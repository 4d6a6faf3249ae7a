// Tool output parsers: each reads one tool's captured output (its list
// file), turns the errors and warnings it recognises into tool messages
// (pane line, Task List item, log line) and counts them. Three dialects:
// the assembler's three-line "File ..." messages, the "-msgstyle parseable"
// records of the compiler and linker (read by the tools' one message
// reader, vx/tool_messages.h, and worded here), and the VU assembler's
// colon lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "driver.h"

namespace vx::vsb {

class MessageParser {
 public:
  MessageParser(Driver& driver, int application, std::string listFile)
      : driver_(driver), application_(application), listFile_(std::move(listFile)) {}
  virtual ~MessageParser() = default;

  // Reports the file's messages; adds this run's counts to the totals and
  // answers whether it found any error or warning.
  bool ProcessListFile(int32_t& errors, int32_t& warnings);
  int32_t errors() const { return errors_; }
  int32_t warnings() const { return warnings_; }

 protected:
  virtual void Parse() = 0;
  // One line with its line break, as fgets gives it; false at the end.
  bool ReadLine(std::string& line);
  void Report(int kind, const std::string& file, int line, const std::string& text, const std::string& taskText);

 private:
  Driver& driver_;
  int application_;
  std::string listFile_;
  std::FILE* openFile_ = nullptr;
  int32_t errors_ = 0, warnings_ = 0;
};

class AsmMessageParser : public MessageParser {
 public:
  using MessageParser::MessageParser;

 protected:
  void Parse() override;
};

class ParseableMessageParser : public MessageParser {
 public:
  using MessageParser::MessageParser;

 protected:
  void Parse() override;
};

class VuMessageParser : public MessageParser {
 public:
  using MessageParser::MessageParser;

 protected:
  void Parse() override;
};

}  // namespace vx::vsb
