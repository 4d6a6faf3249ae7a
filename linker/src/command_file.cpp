// The command file's lexical rules, its top level and the directives other
// than SECTIONS. Command files written for this linker (and the tool
// adapters that copy them and add FORCEACTIVE blocks) depend on exactly
// these rules: comments, word and name ends, number bases and the operator
// table are kept as the linker has always read them.
#include "command_file.h"

#include <cstring>
#include <string>

#include "eabi_sections.h"
#include "files.h"
#include "generated_symbols.h"
#include "memory.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"

namespace vx::linker {

namespace {

// Turns the text of a linker command file into LcfRoot records. ParseFile picks a parse routine by
// the next word; the routines move a text pointer forward and hand it back. Fail stores a fault in
// `error`, the routines return early on it, and ParseFile then calls Report, which ends the link.
// Append builds the section and assignment chains, and Finish gives sections their regions and
// adds the debug and table sections once the text is read. FindLinkerCommandFile supplies the text
// from the project.
constexpr uint32_t kUnbounded = 0xFFFFFFFFu;

struct OperatorRow {
  const char* text;
  LcfOperator token;
};

// Two-character forms first: they are tried before the one-character ones.
constexpr OperatorRow kOperators[] = {
    {"+=", {11, kOpAddAssign, 0}},   {"-=", {11, kOpSubAssign, 0}},
    {"*=", {11, kOpMulAssign, 0}},   {"/=", {11, kOpDivAssign, 0}},
    {">>", {4, kOpShiftRight, 0}},   {"<<", {4, kOpShiftLeft, 0}},
    {"==", {5, kOpEqual, 0}},        {"!=", {5, kOpNotEqual, 0}},
    {"<=", {5, kOpLessEqual, 0}},    {">=", {5, kOpGreaterEqual, 0}},
    {"&&", {8, kOpLogicalAnd, 0}},   {"||", {9, kOpLogicalOr, 0}},
    {"++", {11, kOpIncrement, 0}},   {"--", {11, kOpDecrement, 0}},
    {"(", {0, kOpOpen, 0}},          {")", {0, kOpClose, 0}},
    {"=", {11, kOpAssign, 0}},       {"!", {1, kOpNot, 1}},
    {"~", {1, kOpComplement, 1}},    {"*", {2, kOpMultiply, 0}},
    {"/", {2, kOpDivide, 0}},        {"%", {2, kOpRemainder, 0}},
    {"+", {kClassAdd, kOpAdd, 0}},   {"-", {5, kOpSubtract, 0}},
    {">", {5, kOpGreater, 0}},       {"<", {5, kOpLess, 0}},
    {"&", {6, kOpAnd, 0}},           {"|", {7, kOpOr, 0}},
    {",", {0, kOpComma, 0}},
};

bool IsBlank(char c) {
  // Plain char may be signed, in which case 0xCA would never compare equal without the cast.
  auto u = static_cast<unsigned char>(c);
  return u == ' ' || u == '\t' || u == 0xCA;
}
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// strchr also finds the NUL that ends its list, so a NUL character has to be ruled out first.
bool IsOperatorChar(char c) { return c != 0 && std::strchr("()=+-*/!~%><&|,", c) != nullptr; }

// Releases the text of a command file however its parse ends.
struct TextHandle {
  Handle h;
  ~TextHandle() {
    if (h != nullptr) obrinppc::DisposeHandle(h);
  }
};

LcfRoot& Root(Linker& lk) { return *lk.run.eabi.lcf; }

}  // namespace

const char* OperatorText(uint8_t code) {
  // Negation and unary plus share their text with the binary operators and have no table row, so
  // they are answered before the search.
  if (code == kOpNegate) return "-";
  if (code == kOpUnaryPlus) return "+";
  if (code >= kOpOpen && code <= kOpDecrement)
    for (const OperatorRow& r : kOperators)
      if (r.token.operatorCode == code) return r.text;
  return "<UNKNOWN OPERATOR> ";
}

// Neither the text nor the name is copied. The text must last as long as the parse, the name as
// long as the LcfRoot, whose fileName points to it.
LcfParser::LcfParser(Linker& lk, const char* text, size_t size, const char* name)
    : lk_(lk), text_(text), end_(text + size), name_(name != nullptr ? name : "") {}

char* LcfParser::Copy(const char* from, size_t length) {
  // The extra zeroed byte terminates the copy. Names are copied because FindLinkerCommandFile
  // releases the text after the parse.
  auto* out = static_cast<char*>(ArenaZeroed(lk_, length + 1));
  if (length != 0) std::memcpy(out, from, length);
  return out;
}

void LcfParser::Fail(int code, const char* a1, const char* a2) {
  if (error != 0) return;  // the first fault is the one reported
  error = code;
  arg1 = a1;
  arg2 = a2;
}

void LcfParser::Report() {
  const std::string cause = CommandFileCause(lk_);
  switch (error) {
    case kMsgLcfUnsupportedOperator:
    case kMsgLcfUndeclaredMemory:
    case kMsgLcfExpectedSectionOrMemory:
    case kMsgLcfNumberAfter:
    case kMsgLcfExpected:
    case kMsgLcfNotExpected:
    case kMsgLcfDuplicateOutputSection:
    case kMsgLcfDuplicateMemory:
    case kMsgLcfSectionNameNotAllowed:
    case kMsgLcfBadAddressPart:
      ReportCountedError(lk_, error, {arg1, line}, cause);
      break;
    case kMsgLcfExpectedOperator:
    case kMsgLcfExpectedAfter:
      ReportCountedError(lk_, error, {arg1, arg2, line}, cause);
      break;
    case kMsgLcfDuplicateDirective:
      ReportCountedError(lk_, error, {arg1}, cause);
      break;
    case kMsgLcfExcludeBeforeSections:
      ReportCountedError(lk_, error, {}, cause);
      break;
    default:
      ReportCountedError(lk_, error, {line}, cause);
      break;
  }
  ReportError(lk_, kMsgLinkFailed, kAbortDescribed);
}

// ---------------------------------------------------------------------------
// Lexical routines

const char* LcfParser::SkipBlanks(const char* p) {
  // The two comment kinds are independent: "//" starts a line comment even
  // inside a block comment, and the "*/" of that block comment still ends
  // it, but the rest of the line stays a comment.
  bool inLine = false, inBlock = false;
  while (!AtEnd(p)) {
    char c = *p;
    if (c == '\r') {
      ++line;
      ++p;
      if (!AtEnd(p) && *p == '\n') ++p;
      inLine = false;
      continue;
    }
    if (c == '\n') {
      ++line;
      ++p;
      inLine = false;
      continue;
    }
    if (inBlock && c == '*') {
      // A "*" as the last character cannot close the comment; leaving the loop with inBlock set
      // lets the test below report it.
      if (p + 1 >= end_) break;
      if (p[1] == '/') {
        inBlock = false;
        p += 2;
        continue;
      }
    }
    if (!inLine && c == '/' && p + 1 < end_ && p[1] == '/') {
      inLine = true;
      p += 2;
      continue;
    }
    if (!inLine && !inBlock && c == '/' && p + 1 < end_ && p[1] == '*') {
      inBlock = true;
      p += 2;
      continue;
    }
    if (inLine || inBlock || IsBlank(c)) {
      ++p;
      continue;
    }
    return p;
  }
  // A line comment may run to the end of the text without a fault; an open block comment may not.
  if (inBlock) {
    Fail(kMsgLcfUnclosedComment);
    return end_;
  }
  return p;
}

const char* LcfParser::SkipWord(const char* p) const {
  // Control characters stop the word too, which also keeps a NUL from reaching strchr. The result
  // can be p itself, meaning an empty word.
  while (!AtEnd(p)) {
    char c = *p;
    if (static_cast<unsigned char>(c) < 0x20 || IsBlank(c) || IsOperatorChar(c) ||
        std::strchr(";:{}", c) != nullptr)
      break;
    ++p;
  }
  return p;
}

std::string_view LcfParser::CopyWord(const char* p) const {
  // The view points into the text and p is not moved; callers go past the word with SkipWord.
  const char* q = SkipWord(p);
  size_t n = static_cast<size_t>(q - p);
  // Only the first 255 characters count, so an overlong word is no keyword.
  return {p, n > 255 ? 255 + 1 : n};
}

const char* LcfParser::ReadName(const char* p, NameMode mode, const char** name) {
  if (!AtEnd(p) && *p == '"') {
    // Inside quotes, blanks, line ends and punctuation belong to the name, and a quote cannot be
    // escaped. Without a closing quote the name takes the rest of the text.
    const char* start = ++p;
    while (!AtEnd(p) && *p != '"') ++p;
    *name = Copy(start, static_cast<size_t>(p - start));
    return AtEnd(p) ? p : p + 1;
  }
  // At a stop character or the end of the text the name comes out empty and p stays put. Callers
  // treat that as a fault, which is also what ends a list whose "}" is missing.
  const char* start = p;
  while (!AtEnd(p)) {
    char c = *p;
    // A comma ends a name in every list, so that `a,b` is two names.
    if (c == 0 || IsBlank(c) || IsLineEnd(c) || c == '}' || c == ',') break;
    if (mode == NameMode::kPlain && (IsOperatorChar(c) || c == ';' || c == ':')) break;
    ++p;
  }
  *name = Copy(start, static_cast<size_t>(p - start));
  return p;
}

const char* LcfParser::SkipListSeparator(const char* p) {
  p = SkipBlanks(p);
  // One comma at most is passed: with `a,,b` the second comma is still there when the next name is
  // read, so that name is empty and faults.
  return !AtEnd(p) && *p == ',' ? p + 1 : p;
}

bool LcfParser::MatchOperator(const char* p, LcfOperator* token, int* length) const {
  if (AtEnd(p)) return false;
  for (const OperatorRow& r : kOperators) {
    size_t n = std::strlen(r.text);
    // The remaining length is compared first so that memcmp does not read past end_. When no row
    // matches, `token` and `length` are left as they were.
    if (static_cast<size_t>(end_ - p) >= n && std::memcmp(p, r.text, n) == 0) {
      *token = r.token;
      *length = static_cast<int>(n);
      return true;
    }
  }
  return false;
}

const char* LcfParser::ParseNumber(const char* p, int* fault, bool* isNumber, uint32_t* value) {
  *fault = 0;
  if (AtEnd(p) || *p < '0' || *p > '9') {
    *isNumber = false;
    return p;
  }
  *isNumber = true;
  const char* start = p;
  // The base comes from the prefix: `0x1F` is 31, `017` is 15 and `17` is 17. A lone `0` takes the
  // octal path with no digits left and gives 0.
  unsigned base = 10;
  if (*p == '0' && p + 1 < end_ && (p[1] == 'x' || p[1] == 'X')) {
    base = 16;
    p += 2;
  } else if (*p == '0') {
    base = 8;
    ++p;
  }
  auto digit = [](char c) -> unsigned {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
    return 99;
  };
  uint64_t v = 0;
  bool wide = false;
  while (!AtEnd(p) && digit(*p) < base) {
    // Adding stops once the value passes 32 bits, so v cannot overflow its 64. The digits are
    // still read, so that the message can show the whole number.
    if (!wide) {
      v = v * base + digit(*p);
      wide = v > 0xFFFFFFFFu;
    }
    ++p;
  }
  *value = static_cast<uint32_t>(v);
  while (!AtEnd(p) && digit(*p) < 16) ++p;
  // A number needs a separator behind it: at the end of the text, or directly before "}", it
  // counts as malformed.
  bool ends = !AtEnd(p) && (IsOperatorChar(*p) || IsBlank(*p) || IsLineEnd(*p) || *p == ',' ||
                            *p == ';');
  if (!ends) {
    // The offending character is shown with the number when it can be.
    size_t n = static_cast<size_t>(p - start);
    if (!AtEnd(p) && static_cast<unsigned char>(*p) >= 0x20) ++n;
    numberText = Copy(start, n);
    *fault = 79;
    return p;
  }
  if (wide) {
    std::string t(start, static_cast<size_t>(p - start));
    t += " (wider than 32 bits)";
    numberText = Copy(t.data(), t.size());
    *fault = 87;
  }
  return p;
}

// ---------------------------------------------------------------------------
// Top level

void LcfParser::Append(OutputSection& x, bool toAssignments) {
  LcfRoot& root = *root_;
  // Until the first section record exists, definitions gather in a chain of their own. `sections`
  // thus stays null and still tells ParseFile that SECTIONS has not been read.
  if (toAssignments && root.sections == nullptr) {
    if (lastAssignment_ == nullptr)
      root.assignments = &x;
    else
      lastAssignment_->next = &x;
    lastAssignment_ = &x;
    return;
  }
  // The first section takes over the earlier definitions as the head of its chain: `a = 1; b = 2;`
  // followed by a section .text gives a, b, .text. From then on definitions join that same chain.
  if (root.sections == nullptr && root.assignments != nullptr) {
    root.sections = root.assignments;
    lastSection_ = lastAssignment_;
  }
  if (lastSection_ == nullptr)
    root.sections = &x;
  else
    lastSection_->next = &x;
  lastSection_ = &x;
}

const char* LcfParser::ExpectBlock(const char* p) {
  p = SkipBlanks(p);
  if (error != 0) return p;
  if (AtEnd(p)) {
    Fail(kMsgLcfSyntaxError);
    return p;
  }
  if (*p != '{') {
    Fail(kMsgLcfExpected, "{");
    return p;
  }
  return p + 1;
}

const char* LcfParser::ReadAssignedNumber(const char* p, uint32_t* value) {
  p = SkipBlanks(p);
  if (error != 0) return p;
  if (AtEnd(p)) {
    Fail(kMsgLcfSyntaxError);
    return p;
  }
  LcfOperator op{};
  int n = 0;
  if (!MatchOperator(p, &op, &n) || op.operatorCode != kOpAssign) {
    Fail(kMsgLcfExpected, "=");
    return p;
  }
  p = SkipBlanks(p + n);
  int fault = 0;
  bool isNumber = false;
  p = ParseNumber(p, &fault, &isNumber, value);
  if (fault == 87)
    Fail(kMsgLcfNotExpected, numberText);
  else if (fault != 0 || !isNumber)
    Fail(kMsgLcfExpectedNumber);
  return p;
}

const char* LcfParser::ParseMemory(const char* p) {
  LcfRoot& root = *root_;
  MemoryRegion** tail = &root.memory;
  for (;;) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!AtEnd(p) && *p == '}') return p + 1;
    auto* r = NewRecords<MemoryRegion>(lk_);
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = r;
    p = ReadName(p, NameMode::kPlain, &r->name);
    if (*r->name == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
    for (MemoryRegion* o = root.memory; o != nullptr; o = o->next)
      if (o != r && o->name != nullptr && std::strcmp(o->name, r->name) == 0)
        return Fail(kMsgLcfDuplicateMemory, r->name), p;
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (AtEnd(p) || *p != ':') return Fail(kMsgLcfExpected, ":"), p;
    p = SkipBlanks(p + 1);
    std::string_view w = CopyWord(p);
    if (w != "origin" && w != "org" && w != "o") return Fail(kMsgLcfExpectedOrigin), p;
    p = ReadAssignedNumber(SkipWord(p), &r->origin);
    if (error != 0) return p;
    // In a partial link the numbers are still parsed and checked, then replaced: origin 0 here, an
    // unbounded length below.
    if (lk_.settings.partialLink) r->origin = 0;
    p = SkipBlanks(p);
    if (!AtEnd(p) && *p == ',') ++p;
    p = SkipBlanks(p);
    // The length is optional; a word other than its three spellings is left unread and becomes the
    // next region's name. `ram : org = 0x1000, len = 0x200` gives origin 4096 and length 512 with
    // lengthGiven set. A length of 0xFFFFFFFF leaves lengthGiven at 0, as if none were written.
    r->length = kUnbounded;
    w = CopyWord(p);
    if (w == "length" || w == "len" || w == "l") {
      p = ReadAssignedNumber(SkipWord(p), &r->length);
      if (error != 0) return p;
      if (lk_.settings.partialLink) r->length = kUnbounded;
      r->lengthGiven = r->length != kUnbounded ? 1 : 0;
      // Only a comma right behind the digits belongs to this entry.
      if (!AtEnd(p) && *p == ',') ++p;
    }
  }
}

const char* LcfParser::ParseFileList(const char* p, LcfFileEntry** list, bool single) {
  for (;;) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!AtEnd(p) && *p == '}') return p + 1;
    if (single && *list != nullptr) return Fail(kMsgIncludeDwarfOneFile), p;
    auto* e = NewRecords<LcfFileEntry>(lk_);
    LcfFileEntry** tail = list;
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = e;
    p = ReadName(p, NameMode::kPlain, &e->fileName);
    if (*e->fileName == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
    p = SkipBlanks(p);
    if (!AtEnd(p) && *p == '(') {
      p = SkipBlanks(p + 1);
      const char* member = nullptr;
      p = ReadName(p, NameMode::kPlain, &member);
      if (*member == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
      e->memberName = member;
      p = SkipBlanks(p);
      if (AtEnd(p) || *p != ')') return Fail(kMsgLcfExpected, ")"), p;
      p = p + 1;
    }
    p = SkipListSeparator(p);
  }
}

const char* LcfParser::ParseForceActive(const char* p) {
  LcfSymbolEntry** tail = &root_->forceActive;
  for (;;) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!AtEnd(p) && *p == '}') return p + 1;
    auto* e = NewRecords<LcfSymbolEntry>(lk_);
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = e;
    // kList lets a name such as `operator+` through whole. A comma still ends it unless the name
    // is quoted.
    p = ReadName(p, NameMode::kList, &e->symbolName);
    if (*e->symbolName == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
    p = SkipListSeparator(p);
  }
}

const char* LcfParser::ParseExclude(const char* p) {
  for (;;) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!AtEnd(p) && *p == '}') return p + 1;
    const char* name = nullptr;
    p = ReadName(p, NameMode::kPlain, &name);
    if (*name == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
    // The mark goes to the first section of that name; a name that matches none passes without a
    // message. CatsSectionBytes, for one, returns no bytes for a section marked so.
    for (OutputSection* x = root_->sections; x != nullptr; x = x->next)
      if (x->name != nullptr && std::strcmp(x->name, name) == 0) {
        x->suppressed = 1;
        break;
      }
    p = SkipListSeparator(p);
  }
}

const char* LcfParser::ParseDefinition(const char* p) {
  const char* name = nullptr;
  p = ReadName(p, NameMode::kPlain, &name);
  if (*name == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
  if (std::strcmp(name, ".") == 0) return Fail(kMsgLcfDotOutsideSections), p;
  p = SkipBlanks(p);
  if (error != 0) return p;
  LcfOperator op{};
  int n = 0;
  if (!MatchOperator(p, &op, &n) || op.operatorCode != kOpAssign)
    return Fail(kMsgLcfExpected, "="), p;
  OutputSection* x = NewOutputSection(lk_, name, 0, kOutDefinition);
  // The record joins the chain at once, but the symbol is defined only when the expression was
  // read without a fault and without ".".
  Append(*x, true);
  p = SkipBlanks(p + n);
  bool usesDot = false;
  p = ParseExpression(p, &x->addressExpr, true, &usesDot);
  if (error != 0) return p;
  if (usesDot) return Fail(kMsgLcfDotOutsideSections), p;
  DefineGeneratedSymbol(lk_, name, x->addressExpr, x, true);
  return p;
}

void LcfParser::ParseFile() {
  root_ = NewRecords<LcfRoot>(lk_);
  root_->fileName = name_;
  lk_.run.eabi.lcf = root_;
  // Made now but linked in only after the loop: a non-null root.memory means that MEMORY has been
  // read, so an early link would make the first MEMORY a duplicate.
  auto* defaultRegion = NewRecords<MemoryRegion>(lk_);
  defaultRegion->length = kUnbounded;
  groupDepth_ = 0;
  line = 1;
  error = 0;
  LcfRoot& root = *root_;
  const char* p = text_;
  for (;;) {
    if (UserBreakRequested(lk_)) FatalAbort(lk_);
    p = SkipBlanks(p);
    if (error != 0 || AtEnd(p)) break;
    std::string_view w = CopyWord(p);
    // Answers whether the word matched, even when it set a fault, so that the chain below goes no
    // further. Callers therefore test `error` before they parse the block.
    auto directive = [&](const char* word, bool taken) {
      if (w != word) return false;
      if (taken) {
        Fail(kMsgLcfDuplicateDirective, word);
        return true;
      }
      p = ExpectBlock(SkipWord(p));
      return true;
    };
    if (directive("MEMORY", root.memory != nullptr)) {
      if (error == 0) p = ParseMemory(p);
    } else if (w == "SECTIONS") {
      if (root.sections != nullptr) {
        Fail(kMsgLcfDuplicateDirective, "SECTIONS");
      } else {
        p = SkipBlanks(SkipWord(p));
        if (error == 0 && AtEnd(p)) Fail(kMsgLcfSyntaxError);
        if (error == 0) p = ParseSectionsBlock(p, nullptr);
      }
    } else if (w == "EXCLUDE") {
      if (root.sections == nullptr)
        Fail(kMsgLcfExcludeBeforeSections);
      else if (directive("EXCLUDE", root.excludeSeen != 0) && error == 0) {
        // EXCLUDE leaves no list behind to show that it was read, so it has a flag of its own.
        root.excludeSeen = 1;
        p = ParseExclude(p);
      }
    } else if (directive("EXCLUDEFILES", root.excludeFiles != nullptr)) {
      if (error == 0) p = ParseFileList(p, &root.excludeFiles, false);
    } else if (directive("INCLUDEDWARF", root.includeDwarf != nullptr)) {
      if (error == 0) p = ParseFileList(p, &root.includeDwarf, true);
    } else if (directive("FORCEFILES", root.forceFiles != nullptr)) {
      if (error == 0) p = ParseFileList(p, &root.forceFiles, false);
    } else if (directive("FORCEACTIVE", root.forceActive != nullptr)) {
      if (error == 0) p = ParseForceActive(p);
    } else if (w == "SHORTEN_NAMES_FOR_TOR_101") {
      lk_.run.shortenLongNames = true;
      p = SkipWord(p);
    } else {
      // A word that is no directive is taken as the name of a definition; a misspelt directive
      // with its "{" is therefore reported as a missing "=".
      p = ParseDefinition(p);
    }
    if (error != 0 || AtEnd(p)) break;
  }
  // Report does not return, so the steps below run on a complete parse. Finish expects the default
  // region at the head of root.memory, which makes their order matter.
  if (error != 0) Report();
  // The default region heads the list: sections created later for inputs
  // that nothing names are placed in it.
  defaultRegion->next = root.memory;
  root.memory = defaultRegion;
  Finish();
}

void LcfParser::Finish() {
  LcfRoot& root = *root_;
  MemoryRegion* defaultRegion = root.memory;
  const bool partial = lk_.settings.partialLink;
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
    if (x->parent != nullptr || x->region != nullptr) continue;
    if (x->kind == kOutLoadable && std::strncmp(x->name, ".abs.", 5) == 0) {
      // The name was checked to carry 1 to 8 hexadecimal digits.
      uint32_t origin = 0;
      for (const char* c = x->name + 5; *c != '\0'; ++c) {
        char d = *c;
        uint32_t v = d <= '9' ? static_cast<uint32_t>(d - '0')
                              : static_cast<uint32_t>((d | 0x20) - 'a' + 10);
        // A digit shifts the value up by four bits: `.abs.1F0` gives 1, 0x1F, then 0x1F0. Or-ing
        // 0x20 folds `F` to `f`, so both count as 15.
        origin = origin << 4 | v;
      }
      // This region belongs to the one section and is not linked into root.memory.
      auto* r = NewRecords<MemoryRegion>(lk_);
      r->origin = partial ? 0 : origin;
      r->length = kUnbounded;
      x->region = r;
      continue;
    }
    x->region = defaultRegion;
    x->addressIsFixed = 1;
  }
  // With no sections nothing is appended, so `sections` stays null and FindLinkerCommandFile can
  // report that they are missing.
  if (root.sections == nullptr) return;
  struct Appended {
    const char* name;
    uint8_t code, kind;
  };
  static constexpr Appended kAppended[] = {
      {".debug", 20, kOutDebug},   {".debug_sfnames", 20, kOutDebug},
      {".debug_srcinfo", 20, kOutDebug}, {".line", 21, kOutDebug},
      {".shstrtab", 24, kOutTable}, {".strtab", 23, kOutTable},
      {".symtab", 22, kOutTable},
  };
  // These follow the file's own sections, in table order. Rows with code 20 are also passed to
  // PushDebugSection; `.line` is not, although its kind is the same.
  for (const Appended& a : kAppended) {
    OutputSection* x = NewOutputSection(lk_, a.name, a.code, a.kind);
    Append(*x);
    if (a.code == 20) PushDebugSection(lk_, *x);
  }
  if (lk_.settings.romImage) Append(*NewOutputSection(lk_, ".PPC.EMB.seginfo", 25, kOutTable));
}

// ---------------------------------------------------------------------------

void ParseLinkerCommandFile(Linker& lk, const char* text, size_t size, const char* name) {
  LcfParser parser(lk, text, size, name);
  parser.ParseFile();
}

bool FindLinkerCommandFile(Linker& lk) {
  EabiState& e = lk.run.eabi;
  e.lcf = nullptr;
  bool found = false;
  uint32_t files = ProjectFileCount(lk);
  for (uint32_t i = 0; i < files; ++i) {
    const char* name = nullptr;
    TextHandle text{ReadCommandFileText(lk, static_cast<int32_t>(i), &name)};
    if (text.h == nullptr) continue;
    // The search ends with a warning at the second command file, so at most one is parsed and
    // later project files are not looked at.
    if (found) {
      const char* first = Root(lk).fileName != nullptr ? Root(lk).fileName : "";
      ReportWarning(lk, kMsgOneCommandFile, {},
                    std::string("'") + first + "' is this link's command file; '" +
                        (name != nullptr ? name : "") + "' is left out");
      break;
    }
    found = true;
    // The text ends in the NUL the reader added after the file's bytes.
    int32_t size = obrinppc::GetHandleSize(text.h) - 1;
    // A handle of 101 bytes is parsed as 100 characters; an empty handle would give -1 and is
    // taken as size 0.
    ParseLinkerCommandFile(lk, *text.h, size > 0 ? static_cast<size_t>(size) : 0, name);
  }
  if (!found) {
    ReportCountedError(lk, kMsgCommandFileExpected);
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  if (Root(lk).sections == nullptr) {
    ReportCountedError(lk, kMsgLcfSectionsMissing);
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  return true;
}

}  // namespace vx::linker
