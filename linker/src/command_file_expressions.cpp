// Expressions of the command file, parsed into flat token lists while the
// file is read; they are evaluated during layout (command_file_evaluation.h),
// when the addresses and sizes they read exist. The parser checks the pairs
// of neighbouring tokens and resolves ADDR, SIZEOF and ROMADDR to their
// section or memory region.
#include <cstring>

#include "command_file.h"
#include "memory.h"
#include "messages.h"

namespace vx::linker {

namespace {

// NEXT arguments are parsed by recursion; a limit keeps a hostile file from
// exhausting the stack.
constexpr int kMaxNextNesting = 64;

bool IsOperator(const LcfExprNode* n) { return n != nullptr && n->nodeKind == kExprOperator; }
bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

}  // namespace

LcfExprNode* LcfParser::NewNode(uint8_t kind) {
  auto* n = NewRecords<LcfExprNode>(lk_);
  n->nodeKind = kind;
  n->line = line;
  return n;
}

const char* LcfParser::ParseExpression(const char* p, LcfExprNode** head, bool semicolonEnds,
                                       bool* usesDot) {
  return ParseExpressionAt(p, head, semicolonEnds, usesDot, 0);
}

const char* LcfParser::ParseSectionReference(const char* p, std::string_view keyword,
                                             LcfExprNode& node) {
  const char* kw = keyword == "ADDR" ? "ADDR" : keyword == "SIZEOF" ? "SIZEOF" : "ROMADDR";
  p = SkipBlanks(SkipWord(p));
  if (error != 0) return p;
  if (AtEnd(p) || *p != '(') return Fail(kMsgLcfExpectedAfter, kw, "("), p;
  p = SkipBlanks(p + 1);
  if (error != 0) return p;
  const char* name = nullptr;
  p = ReadName(p, NameMode::kPlain, &name);
  if (*name == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
  if (AtEnd(p) || *p != ')') return Fail(kMsgLcfExpectedAfter, kw, ")"), p;
  ++p;
  for (OutputSection* x = root_->sections; x != nullptr; x = x->next)
    if (Same(x->name, name)) {
      node.section = x;
      node.nodeKind = keyword == "ADDR"     ? kExprSectionAddress
                      : keyword == "SIZEOF" ? kExprSectionSize
                                            : kExprRomAddress;
      return p;
    }
  for (MemoryRegion* r = root_->memory; r != nullptr; r = r->next)
    if (Same(r->name, name)) {
      node.region = r;
      // A region has no ROM copy of its own: ROMADDR of a region is taken
      // as its origin, the same as ADDR.
      node.nodeKind = keyword == "SIZEOF" ? kExprRegionSize : kExprRegionAddress;
      return p;
    }
  return Fail(kMsgLcfExpectedSectionOrMemory, kw), p;
}

const char* LcfParser::ParseExpressionAt(const char* p, LcfExprNode** head, bool semicolonEnds,
                                         bool* usesDot, int nesting) {
  *usesDot = false;
  *head = nullptr;
  if (nesting > kMaxNextNesting) return Fail(kMsgLcfNotExpected, "NEXT"), p;
  LcfExprNode** tail = head;
  int32_t depth = 0;
  bool expectOperand = true;
  LcfExprNode* prev = nullptr;  // the previous token, parentheses not counted

  // The pair rules: "-" and "+" are unary where an operand may stand; "!"
  // and "~" only stand there; compound assignments and increments are
  // recognised but refused.
  auto checkPair = [&](LcfExprNode& node) {
    if (IsOperator(prev)) {
      uint8_t code = prev->operatorCode;
      if ((code >= kOpAddAssign && code <= kOpDivAssign) ||
          (code >= kOpIncrement && code <= kOpComma))
        return Fail(kMsgLcfUnsupportedOperator, OperatorText(code));
      if (!IsOperator(&node)) return;
      if (node.operatorCode == kOpSubtract || node.operatorCode == kOpAdd) {
        node.operatorCode = node.operatorCode == kOpSubtract ? kOpNegate : kOpUnaryPlus;
        node.precedenceClass = 1;
        node.unary = 1;
      } else if (node.unary == 0) {
        Fail(kMsgLcfNotExpected, OperatorText(node.operatorCode));
      }
      return;
    }
    if (!IsOperator(&node)) return Fail(kMsgLcfExpected, ";");
    if (node.unary != 0) Fail(kMsgLcfNotExpected, OperatorText(node.operatorCode));
  };

  for (;;) {
    if (AtEnd(p)) {
      if (depth > 0) return Fail(kMsgLcfNotExpected, "("), p;
      return Fail(kMsgLcfExpected, semicolonEnds ? ";" : ")"), p;
    }
    LcfExprNode* node = NewNode(kExprDeleted);
    *tail = node;
    tail = &node->next;
    std::string_view w = CopyWord(p);
    bool paren = false;
    LcfOperator op{};
    int n = 0;
    if (w == "ADDR" || w == "ROMADDR" || w == "SIZEOF") {
      p = ParseSectionReference(p, w, *node);
    } else if (w == "NEXT") {
      p = SkipBlanks(SkipWord(p));
      if (error != 0) return p;
      if (AtEnd(p) || *p != '(') return Fail(kMsgLcfExpectedAfter, "NEXT", "("), p;
      node->nodeKind = kExprNext;
      bool dot = false;
      p = ParseExpressionAt(p, &node->argument, false, &dot, nesting + 1);
      if (dot) *usesDot = true;
    } else if (MatchOperator(p, &op, &n)) {
      node->nodeKind = kExprOperator;
      node->operatorCode = op.operatorCode;
      node->precedenceClass = op.precedenceClass;
      node->unary = op.unary;
      p += n;
      if (op.operatorCode == kOpOpen) {
        paren = true;
        node->depth = depth++;
        expectOperand = true;
        if (prev != nullptr && !IsOperator(prev)) return Fail(kMsgLcfExpected, ";"), p;
      } else if (op.operatorCode == kOpClose) {
        paren = true;
        node->depth = --depth;
        if (expectOperand || depth < 0 || IsOperator(prev)) return Fail(kMsgLcfNotExpected, ")"), p;
        if (depth == 0 && !semicolonEnds) return p;
      } else if (prev == nullptr) {
        if (op.operatorCode == kOpSubtract || op.operatorCode == kOpAdd) {
          node->operatorCode = op.operatorCode == kOpSubtract ? kOpNegate : kOpUnaryPlus;
          node->precedenceClass = 1;
          node->unary = 1;
        } else if (op.unary == 0) {
          return Fail(kMsgLcfNotExpected, OperatorText(op.operatorCode)), p;
        }
      } else {
        checkPair(*node);
      }
    } else {
      int fault = 0;
      bool isNumber = false;
      uint32_t value = 0;
      const char* q = ParseNumber(p, &fault, &isNumber, &value);
      if (fault != 0) return Fail(fault, numberText), q;
      if (isNumber) {
        node->nodeKind = kExprNumber;
        node->number = value;
        p = q;
      } else {
        const char* name = nullptr;
        p = ReadName(p, NameMode::kPlain, &name);
        if (std::strcmp(name, ".") == 0) {
          node->nodeKind = kExprDot;
          *usesDot = true;
        } else {
          node->nodeKind = kExprSymbol;
          node->name = name;
        }
      }
    }
    if (error != 0) return p;
    if (!paren) {
      if (prev != nullptr && !IsOperator(node)) checkPair(*node);
      if (error != 0) return p;
      prev = node;
      expectOperand = false;
    }
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!AtEnd(p) && *p == ',') return Fail(kMsgLcfNotExpected, ","), p;
    if (!AtEnd(p) && *p == ';') {
      if (semicolonEnds && depth == 0 && !IsOperator(prev)) return p + 1;
      return Fail(kMsgLcfNotExpected, ";"), p;
    }
  }
}

}  // namespace vx::linker
