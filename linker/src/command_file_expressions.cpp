// Expressions of the command file: parsed into flat token lists while the
// file is read, evaluated during layout against the section being laid out,
// when the addresses and sizes they read exist. Arithmetic is on 32-bit
// unsigned values with wrap-around. The precedence classes are the
// language's own and differ from C's: binary "-" shares its class with the
// comparisons, so 10 - 2 + 3 is 10 - (2 + 3). Command files written for
// this linker depend on that, so it stays.
#include <cstring>

#include "command_file.h"
#include "generated_symbols.h"
#include "layout.h"
#include "memory.h"
#include "messages.h"
#include "startup_tables.h"
#include "symbols.h"

namespace vx::linker {

namespace {

constexpr char kModule[] = "LinkerCmdFile";
constexpr char kGen[] = "ELF_gen";
// NEXT arguments are parsed by recursion; a limit keeps a hostile file from
// exhausting the stack.
constexpr int kMaxNextNesting = 64;

bool IsOperator(const LcfExprNode* n) { return n != nullptr && n->nodeKind == kExprOperator; }
bool IsParen(const LcfExprNode* n) {
  return IsOperator(n) && (n->operatorCode == kOpOpen || n->operatorCode == kOpClose);
}
bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

[[noreturn]] void ExpressionFault(Linker& lk, const char* what, int32_t line) {
  ReportCountedError(lk, kMsgLcfNotExpected, {what, line});
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

uint32_t SymbolValue(Linker& lk, const char* name) {
  LinkSymbol* s = LookupGlobal(lk, name);
  if (s == nullptr) {
    ReportWarning(lk, kMsgLcfUndefinedSymbol, {name});
    return 0;
  }
  if (s->scope >= 0) return s->finalAddress;
  // A generated symbol may be defined by an expression that names it
  // again, directly or through others; following that would never end.
  GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, s->scope);
  if (d != nullptr && d->evaluating != 0) {
    ReportCountedError(lk, kMsgGeneratedSymbolBad, {name});
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  if (d != nullptr) d->evaluating = 1;
  uint32_t v = GeneratedSymbolValue(lk, s->scope);
  if (d != nullptr) d->evaluating = 0;
  return v;
}

uint32_t OperandValue(Linker& lk, LcfExprNode& n, OutputSection* s) {
  const uint32_t counter = s != nullptr ? s->phdr.p_vaddr + s->phdr.p_memsz : 0;
  switch (n.nodeKind) {
    case kExprNumber:
      return n.number;
    case kExprDot:
      return counter;
    case kExprSymbol:
      return SymbolValue(lk, n.name);
    case kExprRomAddress:
      return n.section->romAddress;
    case kExprSectionAddress:
      return n.section->phdr.p_vaddr;
    case kExprRegionAddress:
      return n.region->origin;
    case kExprNext: {
      n.argument = EvaluateLcfExpression(lk, n.argument, s);
      uint32_t v = n.argument != nullptr ? n.argument->number : 0;
      return (counter + v - 1) & ~(v - 1);
    }
    case kExprSectionSize:
      return n.section->phdr.p_memsz;
    case kExprRegionSize:
      // A region whose length is 0xFFFFFFFF reports the bytes used so far, so the answer then
      // depends on when during layout it is asked.
      return n.region->length == 0xFFFFFFFFu ? n.region->used : n.region->length;
    default:
      InternalError(lk, kModule, __LINE__);
  }
}

// Negation is subtraction from 0 with wrap-around, so -1 becomes 0xFFFFFFFF. "!" gives 1 for 0 and
// 0 for other values, so !!5 is 1.
uint32_t ApplyUnary(const LcfExprNode& op, uint32_t r) {
  switch (op.operatorCode) {
    case kOpNot: return r == 0 ? 1 : 0;
    case kOpComplement: return ~r;
    case kOpNegate: return 0u - r;
    default: return r;  // unary plus
  }
}

uint32_t ApplyBinary(Linker& lk, const LcfExprNode& op, uint32_t l, uint32_t r) {
  switch (op.operatorCode) {
    case kOpAssign: return r;
    case kOpMultiply: return l * r;
    case kOpDivide:
      if (r == 0) ExpressionFault(lk, "division by zero", op.line);
      return l / r;
    case kOpRemainder:
      if (r == 0) ExpressionFault(lk, "remainder by zero", op.line);
      return l % r;
    case kOpAdd: return l + r;
    case kOpSubtract: return l - r;
    // C++ leaves a shift by 32 or more undefined for a 32-bit value. Masking the count makes 1 <<
    // 33 the same as 1 << 1, which is 2.
    case kOpShiftRight: return l >> (r & 31);
    case kOpShiftLeft: return l << (r & 31);
    case kOpEqual: return l == r;
    case kOpNotEqual: return l != r;
    case kOpGreater: return l > r;
    case kOpLess: return l < r;
    case kOpLessEqual: return l <= r;
    case kOpGreaterEqual: return l >= r;
    case kOpAnd: return l & r;
    case kOpOr: return l | r;
    case kOpLogicalAnd: return (l != 0 && r != 0) ? 1 : 0;
    case kOpLogicalOr: return (l != 0 || r != 0) ? 1 : 0;
    default: InternalError(lk, kModule, __LINE__);
  }
}

// Unlinks deleted nodes and parentheses that enclose one node or none,
// until nothing changes; answers the new head.
LcfExprNode* Compact(LcfExprNode* head) {
  // Removing one pair can expose another, hence the repeat. In ((5)) the first pass marks the
  // inner pair, the second unlinks it and marks the outer one, and the third leaves the lone 5.
  for (bool changed = true; changed;) {
    changed = false;
    LcfExprNode** at = &head;
    while (*at != nullptr) {
      if ((*at)->nodeKind == kExprDeleted) {
        *at = (*at)->next;
        changed = true;
      } else {
        at = &(*at)->next;
      }
    }
    for (LcfExprNode* n = head; n != nullptr; n = n->next) {
      if (!IsOperator(n) || n->operatorCode != kOpOpen) continue;
      LcfExprNode* a = n->next;
      LcfExprNode* close = nullptr;
      if (IsParen(a) && a->operatorCode == kOpClose)
        close = a;
      else if (a != nullptr && !IsParen(a) && IsParen(a->next) && a->next->operatorCode == kOpClose)
        close = a->next;
      if (close != nullptr) {
        n->nodeKind = close->nodeKind = kExprDeleted;
        changed = true;
      }
    }
  }
  return head;
}

}  // namespace

// Stamps the node with the parser's current line, which errors during layout quote after the file
// has been read. ParseExpressionAt writes no terminator to a list, so it relies on next being null
// in a new record.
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
  // A string_view need not end in a null character, so the messages get a matching literal. What
  // is neither ADDR nor SIZEOF is treated as ROMADDR, so the caller must pass one of the three.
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
  // Sections are searched before regions, so a shared name means the section. A name that root_
  // does not hold at this moment is an error. The node keeps the pointer and not an address, since
  // addresses are settled only in layout.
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
  // The outermost call has nesting 0, so 64 NEXTs inside one another are accepted and the 65th is
  // refused.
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
      // The refusal names the operator already passed and comes when the token after it is seen.
      // One that stands right before ";" is caught there instead, because an expression may not
      // end on an operator.
      if ((code >= kOpAddAssign && code <= kOpDivAssign) ||
          (code >= kOpIncrement && code <= kOpComma))
        return Fail(kMsgLcfUnsupportedOperator, OperatorText(code));
      if (!IsOperator(&node)) return;
      // The text of the operator does not tell its two meanings apart, so the position decides. In
      // 2 * -3 the "-" follows "*", becomes kOpNegate with unary set, and is applied before the
      // multiplication.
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
    // Linked in before its kind is known. When parsing stops early the node may stay kExprDeleted,
    // which OperandValue rejects, so a list is fit for evaluation only if error is 0.
    LcfExprNode* node = NewNode(kExprDeleted);
    *tail = node;
    tail = &node->next;
    std::string_view w = CopyWord(p);
    bool paren = false;
    LcfOperator op{};
    int n = 0;
    // These keywords and NEXT are tried before operators and names, so a symbol that bears one of
    // them cannot be named in an expression.
    if (w == "ADDR" || w == "ROMADDR" || w == "SIZEOF") {
      p = ParseSectionReference(p, w, *node);
    } else if (w == "NEXT") {
      p = SkipBlanks(SkipWord(p));
      if (error != 0) return p;
      if (AtEnd(p) || *p != '(') return Fail(kMsgLcfExpectedAfter, "NEXT", "("), p;
      node->nodeKind = kExprNext;
      // The nested call clears its flag on entry, so it gets one of its own; handing it usesDot
      // would lose the first "." of . + NEXT(4).
      bool dot = false;
      // p still stands on the "(", which the nested call reads as its first token. The matching
      // ")" ends the argument, and both stay in the argument's list until Compact drops them.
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
        // Both parentheses of a pair get the same number, counted from 0 on the outside: those of
        // ((1) + 2) are marked 0, 1, 1, 0. The evaluator finds the deepest pair, and the partner
        // of its "(", by this number.
        node->depth = depth++;
        expectOperand = true;
        if (prev != nullptr && !IsOperator(prev)) return Fail(kMsgLcfExpected, ";"), p;
      } else if (op.operatorCode == kOpClose) {
        paren = true;
        node->depth = --depth;
        if (expectOperand || depth < 0 || IsOperator(prev)) return Fail(kMsgLcfNotExpected, ")"), p;
        // Without a closing semicolon the expression is one parenthesised group, finished when
        // depth is back at 0, with p already past the ")". With one, (1) + 2; reads on after the
        // group.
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
      // A word that is no number leaves isNumber false and is read again from p as a name. Only
      // the name is kept; the symbol is looked up during layout, so it need not exist yet.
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

// Works in rounds that each apply one operator. In (1 + 2) * 3 the pair is taken first and leaves
// 3, Compact drops the parentheses, and the next round gives 9. Operands become numbers before the
// first round, so each "." in the list reads the same counter. The original nodes are overwritten:
// afterwards the list holds a result and no longer a formula.
LcfExprNode* EvaluateLcfExpression(Linker& lk, LcfExprNode* list, OutputSection* section) {
  if (list == nullptr) return nullptr;
  for (LcfExprNode* n = list; n != nullptr; n = n->next) {
    if (n->nodeKind == kExprOperator) continue;
    n->number = OperandValue(lk, *n, section);
    n->nodeKind = kExprNumber;
  }
  LcfExprNode* head = list;
  for (;;) {
    head = Compact(head);
    if (head == nullptr) InternalError(lk, kModule, __LINE__);
    if (head->next == nullptr) break;
    // The innermost (first deepest) parentheses, else the whole list.
    LcfExprNode* open = nullptr;
    for (LcfExprNode* n = head; n != nullptr; n = n->next)
      if (IsOperator(n) && n->operatorCode == kOpOpen && (open == nullptr || n->depth > open->depth))
        open = n;
    LcfExprNode* start = head;
    LcfExprNode* before = nullptr;
    LcfExprNode* stop = nullptr;
    if (open != nullptr) {
      before = open;
      start = open->next;
      for (LcfExprNode* n = start; n != nullptr; n = n->next)
        if (IsOperator(n) && n->operatorCode == kOpClose && n->depth == open->depth) {
          stop = n;
          break;
        }
    }
    bool applied = false;
    for (LcfExprNode* n = start; n != stop; n = n->next)
      if (IsOperator(n) && n->unary != 0 && n->next != nullptr && n->next->nodeKind == kExprNumber) {
        n->next->number = ApplyUnary(*n, n->next->number);
        n->nodeKind = kExprDeleted;
        applied = true;
        break;
      }
    // Starts over so that Compact unlinks the used operator first. In 2 * -3 the "*" would
    // otherwise find a deleted node beside it where its right operand has to be.
    if (applied) continue;
    LcfExprNode* best = nullptr;
    LcfExprNode* left = nullptr;
    // Only a strictly lower class replaces the choice, so equals go from left to right: 100 / 10 /
    // 5 is 2 and not 50.
    for (LcfExprNode *n = start, *b = before; n != stop; b = n, n = n->next)
      if (IsOperator(n) && !IsParen(n) && (best == nullptr || n->precedenceClass < best->precedenceClass)) {
        best = n;
        left = b;
      }
    if (best == nullptr || left == nullptr || left->nodeKind != kExprNumber ||
        best->next == nullptr || best->next->nodeKind != kExprNumber)
      InternalError(lk, kModule, __LINE__);
    // The left node takes the result; the operator and the right node are only marked, and Compact
    // unlinks them in the next round.
    left->number = ApplyBinary(lk, *best, left->number, best->next->number);
    best->nodeKind = kExprDeleted;
    best->next->nodeKind = kExprDeleted;
  }
  if (head->nodeKind != kExprNumber) InternalError(lk, kModule, __LINE__);
  return head;
}

// With address 0x2000, size 0x30 and the expression . + 0x10, the value is 0x2040, the end 0x2030
// and the gap 0x10. A name other than "." returns before anything is evaluated, so its expression
// is left as it was.
uint32_t AssignmentGap(Linker& lk, const char* name, LcfExprNode*& value, OutputSection& x,
                       uint32_t size) {
  if (!Same(name, ".")) return 0;
  x.phdr.p_memsz = size;  // "." reads the running size
  value = EvaluateLcfExpression(lk, value, &x);
  const uint32_t end = x.phdr.p_vaddr + size;
  if (value == nullptr) InternalError(lk, kGen, __LINE__);
  // Moving "." backwards would lay what follows over what is already
  // placed: the command file asks for it, so the command file is named.
  if (value->number < end) {
    ReportCountedError(lk, kMsgLcfDotBackwards,
                       {CommandFileName(lk), value->line, end, value->number});
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  uint32_t gap = value->number - end;
  // A section of this type has no bytes in the file, so there is no room for fill. A "." that
  // opens no gap is still accepted.
  if (gap != 0 && x.shdr.sh_type == kShtNobits) {
    ReportCountedError(lk, kMsgBssAlignWithDot, {x.name});
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  return gap;
}

void LayOutAssignmentSection(Linker& lk, OutputSection& x) {
  LayoutState& L = lk.run.layout;
  EabiState& e = lk.run.eabi;
  x.shdr.sh_offset = L.outputOffset;
  MemoryRegion* r = x.region != nullptr   ? x.region
                    : x.parent != nullptr ? x.parent->region
                                          : nullptr;
  if (r == nullptr) InternalError(lk, kGen, __LINE__);
  const uint32_t address = r->origin + r->used;
  x.phdr.p_vaddr = address;
  x.phdr.p_memsz = x.phdr.p_filesz = 0;
  if (lk.settings.romImage) {
    x.romAddress = e.romCursor;
    x.ramBufferAddress = e.ramBufferCursor;
  } else {
    x.romAddress = x.ramBufferAddress = address;
  }
  uint32_t gap = AssignmentGap(lk, x.name, x.addressExpr, x, 0);
  x.phdr.p_memsz = x.phdr.p_filesz = gap;
  L.outputOffset += gap;
  // A definition that takes no room gets no file position; L.outputOffset has not moved for it
  // either.
  if (gap == 0) x.shdr.sh_offset = 0;
}

// The value is const and cannot be reduced here, so a list pass 1 has not evaluated is an internal
// error, as is an end beyond the value. For a value of 0x2040 and an end of 0x2030 the count is
// 0x10.
GapFill AssignmentGapFill(Linker& lk, const char* name, const LcfExprNode* value,
                          const OutputSection& x, uint32_t end) {
  if (!Same(name, ".") || x.suppressed != 0) return {};
  if (value == nullptr || value->nodeKind != kExprNumber || value->number < end)
    InternalError(lk, kGen, __LINE__);
  const OutputSection& owner = x.region == nullptr && x.parent != nullptr ? *x.parent : x;
  return {value->number - end, static_cast<uint8_t>(owner.fillValue),
          static_cast<uint8_t>(owner.fillValue >> 8)};
}

}  // namespace vx::linker
