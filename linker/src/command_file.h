// The linker command file: the project's ".lcf" text that names the memory
// regions, the output sections and their inputs, addresses, alignment and
// fill, the symbols to define and the files and symbols to force into or
// keep out of the link. It is parsed once per link into the records of
// link_records.h (LcfRoot and what hangs from it), all in the link's
// general pool; expressions are kept as token lists, which layout
// evaluates when the addresses they read exist (command_file_evaluation.h).
//
// Parse routines follow one convention: they take the text position and
// return the position after what they read; the first fault leaves its
// message number in `error` (with the texts for the message's "%c"
// arguments in `arg1` and `arg2`), and every caller returns at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "linker.h"
#include "message_list.h"

namespace vx::linker {

struct LcfOperator {
  uint8_t precedenceClass;
  uint8_t operatorCode;
  uint8_t unary;
};

// The text of an operator code for messages.
const char* OperatorText(uint8_t code);

// The state of one parse of a command file.
class LcfParser {
 public:
  // `name` is the file's as messages show it ("" when it has none).
  LcfParser(Linker& lk, const char* text, size_t size, const char* name = "");

  // The whole text into a new LcfRoot (lk.run.eabi.lcf). A fault is
  // reported as a counted error and stops the link ("Link failed.").
  void ParseFile();

  // Expressions (command_file_expressions.cpp). With `semicolonEnds` the
  // expression ends at a ";" outside parentheses, which is consumed;
  // without, it starts at "(" and ends with the ")" that closes it.
  const char* ParseExpression(const char* p, LcfExprNode** head, bool semicolonEnds,
                              bool* usesDot);

  // Lexical routines.
  const char* SkipBlanks(const char* p);
  const char* SkipWord(const char* p) const;
  std::string_view CopyWord(const char* p) const;
  enum class NameMode { kPlain, kList };
  // A name: in double quotes, or up to a blank, a line end, "}" or ","
  // (and in kPlain mode an operator character, ";" or ":" too; kList keeps
  // those in the name, as FORCEACTIVE's symbol names may hold them).
  const char* ReadName(const char* p, NameMode mode, const char** name);
  // The blanks and the one comma that may stand between a list's entries.
  const char* SkipListSeparator(const char* p);
  bool MatchOperator(const char* p, LcfOperator* token, int* length) const;
  // A number in the bases of the language (0x hexadecimal, a leading 0
  // octal, else decimal). `fault` is 0, 79 for a malformed number, or 87
  // for one wider than 32 bits; `numberText` then names it.
  const char* ParseNumber(const char* p, int* fault, bool* isNumber, uint32_t* value);
  const char* numberText = "";

  int error = 0;
  const char* arg1 = "";
  const char* arg2 = "";
  int32_t line = 1;

 private:
  const char* ParseMemory(const char* p);
  const char* ParseFileList(const char* p, LcfFileEntry** list, bool single);
  const char* ParseForceActive(const char* p);
  const char* ParseExclude(const char* p);
  const char* ParseDefinition(const char* p);
  // SECTIONS (sections_directive.cpp).
  const char* ParseSectionsBlock(const char* p, OutputSection* parent);
  const char* ParseOutputSection(const char* p, OutputSection& x);
  const char* ParseSectionKind(const char* p, OutputSection& x);
  const char* ParseSectionAttributes(const char* p, OutputSection& x);
  const char* ParseAlign(const char* p, OutputSection& x);
  const char* ParseInputList(const char* p, OutputSection& x);
  const char* ParseSuffixes(const char* p, OutputSection& x);
  const char* ParseInputName(const char* p, OutputSection& x, InputGroup& g, const char** name,
                             const char* what);
  void CheckSectionName(OutputSection& x);
  void CheckInputName(OutputSection& x, InputGroup& g);
  const char* ReadAssignedNumber(const char* p, uint32_t* value);
  const char* ExpectBlock(const char* p);
  void Finish();
  void Fail(int code, const char* a1 = "", const char* a2 = "");
  [[noreturn]] void Report();
  // Appends a record at the end of `sections` (or of `assignments` while
  // `sections` is empty and `toAssignments` is set).
  void Append(OutputSection& x, bool toAssignments = false);
  LcfExprNode* NewNode(uint8_t kind);
  const char* ParseExpressionAt(const char* p, LcfExprNode** head, bool semicolonEnds,
                                bool* usesDot, int nesting);
  const char* ParseSectionReference(const char* p, std::string_view keyword, LcfExprNode& node);
  bool AtEnd(const char* p) const { return p >= end_; }
  char* Copy(const char* from, size_t length);

  Linker& lk_;
  const char* text_;
  const char* end_;
  const char* name_;
  LcfRoot* root_ = nullptr;
  OutputSection* lastAssignment_ = nullptr;
  OutputSection* lastSection_ = nullptr;
  int32_t groupDepth_ = 0;
};

// Finds the project's one ".lcf" file (warning 71 for a second one, error
// 72 for none), parses it and appends the debug and table sections every
// command-file link has. Answers whether the file has SECTIONS; without
// them the link stops with error 118.
bool FindLinkerCommandFile(Linker& lk);

// Parses `text` as the command file of the link (what FindLinkerCommandFile
// does with the file's text); a fault's message names the file `name`.
void ParseLinkerCommandFile(Linker& lk, const char* text, size_t size, const char* name = "");

// Names the command file may not use for an output section (with its
// record: the first "extabindex", ".ctors" or ".dtors" becomes that
// table's section), or for an input section (`output` null).
bool IsReservedSectionName(Linker& lk, const char* name, OutputSection* output);
// Whether an input entry of `output` may name the section `name`.
bool CheckInputPlacement(Linker& lk, OutputSection& output, const char* name, bool namesFile);

}  // namespace vx::linker
