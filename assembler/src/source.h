// Source reading: the main file and include files, lines cut into label,
// mnemonic, operand field and comment, and the statement loop of pass 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assembler.h"

namespace vx::assembler {

// Opens the host's main file as include level 0.
void OpenMainFile(Assembler& as);
// Opens a file found on the access paths as the next include level.
void PushInclude(Assembler& as, std::string_view name, bool prefix = false);

// Cuts one line into the statement fields under the current options.
Statement SplitStatement(const Assembler& as, std::string_view line);
void SplitStatementInto(const Assembler& as, std::string_view line, Statement* out);

// True when the text after an operand field begins one of the comment
// forms (";", "#", "*", ".*", "--"); other text there is taken as a
// comment too, but is worth a warning.
bool BeginsComment(std::string_view text);

// The escapes of quoted texts (\n, \x41, \101, ...) decoded.
std::string DecodeEscapes(std::string_view body);
// A quoted string operand; false after reporting what is wrong.
bool ParseStringOperand(Assembler& as, std::string_view text, std::string* bytes);

// Splits an operand field at commas outside quotes and brackets.
std::vector<std::string> SplitOperands(std::string_view field);
// The same as views into the field: up to `max` are stored, all counted.
size_t SplitOperandViews(std::string_view field, std::string_view* out, size_t max);

// The option word from the panel's settings.
void InitOptions(Assembler& as);
void AssemblePass1(Assembler& as);
// Assembles again the statements whose values were not known in pass 1.
void ResolvePending(Assembler& as);

}  // namespace vx::assembler
