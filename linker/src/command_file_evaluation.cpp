// Evaluation of the command file's expressions, during layout, against the
// section being laid out, when the addresses and sizes they read exist; and
// with it the values of the linker-generated symbols, each defined by such
// an expression, which may name other generated symbols in turn. Arithmetic
// is on 32-bit unsigned values with wrap-around. The precedence classes are
// the language's own and differ from C's: binary "-" shares its class with
// the comparisons, so 10 - 2 + 3 is 10 - (2 + 3). Command files written for
// this linker depend on that, so it stays.
#include "command_file_evaluation.h"

#include <cstring>

#include "eabi_sections.h"
#include "generated_symbols.h"
#include "link_driver.h"
#include "messages.h"
#include "symbols.h"

namespace vx::linker {

namespace {

// Goes to InternalError as the place of a fault: kModule from the expression code, kGen from the
// layout functions further down. Mistakes in the command file are reported by ReportCountedError
// instead.
constexpr char kModule[] = "LinkerCmdFile";
constexpr char kGen[] = "ELF_gen";

bool IsOperator(const LcfExprNode* n) { return n != nullptr && n->nodeKind == kExprOperator; }
bool IsParen(const LcfExprNode* n) {
  return IsOperator(n) && (n->operatorCode == kOpOpen || n->operatorCode == kOpClose);
}
bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

[[noreturn]] void ExpressionFault(Linker& lk, const char* what, int32_t line) {
  ReportCountedError(lk, kMsgLcfNotExpected, {what, line}, CommandFileCause(lk));
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// An ordinary symbol has a scope of zero or more and gives its final address. A negative scope is
// itself the id of a generated symbol, whose value is computed on demand. An unknown name costs a
// warning and counts as 0, so layout goes on.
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
  // The mark is set only on this path. If _x is defined as _x + 1, a direct GeneratedSymbolValue
  // call first meets _x here unmarked, marks it, evaluates once more, and then meets the mark and
  // stops. Clearing it afterwards lets an expression such as _y + _y read the same symbol twice.
  if (d != nullptr) d->evaluating = 1;
  uint32_t v = GeneratedSymbolValue(lk, s->scope);
  if (d != nullptr) d->evaluating = 0;
  return v;
}

uint32_t OperandValue(Linker& lk, LcfExprNode& n, OutputSection* s) {
  // Where "." stands: the section's address plus its size so far, or 0 without a section. The
  // caller must have set both fields first.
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
      // Rounds the counter up to a multiple of v, which this mask does only for a power of two.
      // With the counter at 0x1004 and NEXT(0x10), 0x1013 & ~0xF gives 0x1010; a counter already
      // at 0x1010 stays there.
      return (counter + v - 1) & ~(v - 1);
    }
    case kExprSectionSize:
      return n.section->phdr.p_memsz;
    case kExprRegionSize:
      return n.region->length == 0xFFFFFFFFu ? n.region->used : n.region->length;
    default:
      InternalError(lk, kModule, __LINE__);
  }
}

uint32_t ApplyUnary(const LcfExprNode& op, uint32_t r) {
  switch (op.operatorCode) {
    case kOpNot: return r == 0 ? 1 : 0;
    case kOpComplement: return ~r;
    case kOpNegate: return 0u - r;
    default: return r;  // unary plus
  }
}

// Both operands are numbers by now, so && and || do not short-circuit: 0 && (1 / 0) still stops at
// the division. Comparisons give 1 or 0 and are unsigned, so -1 < 1 is 0, -1 being 0xFFFFFFFF.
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

uint32_t ExpressionValue(Linker& lk, GeneratedSymbolDef& d, bool* has) {
  // Storing the reduced expression back fixes the number: later calls read it again, even if "."
  // has moved since. The flag tells an expression worth 0 from no expression.
  d.expression = EvaluateLcfExpression(lk, d.expression, d.outputSection);
  *has = d.expression != nullptr;
  return *has ? d.expression->number : 0;
}

uint32_t ValueByName(Linker& lk, const char* name) {
  GeneratedSymbolDef* d = FindGeneratedSymbolByName(lk, name);
  return d != nullptr ? GeneratedSymbolValue(lk, d->id) : 0;
}

}  // namespace

// First turns the operands into numbers, then works out the innermost parentheses, unary operators
// before binary ones, until a single node is left. Nodes are relinked in place and the first may
// be dropped, as the "(" of (1 + 2) * 3 is, so the caller must keep the returned pointer and not
// the old head. A result passed in again comes back with the same number.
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
    // Applies one unary operator per round, and only one that stands directly before a number. In
    // -~1 the ~ goes first and gives 0xFFFFFFFE; the next round negates that to 2.
    for (LcfExprNode* n = start; n != stop; n = n->next)
      if (IsOperator(n) && n->unary != 0 && n->next != nullptr && n->next->nodeKind == kExprNumber) {
        n->next->number = ApplyUnary(*n, n->next->number);
        n->nodeKind = kExprDeleted;
        applied = true;
        break;
      }
    if (applied) continue;
    LcfExprNode* best = nullptr;
    LcfExprNode* left = nullptr;
    // The lowest class number binds tightest, and the strict comparison keeps the leftmost of
    // equals, so 10 - 2 - 3 is 8 - 3. In 10 - 2 + 3 the "+" has the lower class: 2 + 3 becomes 5
    // first, and the result is 5.
    for (LcfExprNode *n = start, *b = before; n != stop; b = n, n = n->next)
      if (IsOperator(n) && !IsParen(n) && (best == nullptr || n->precedenceClass < best->precedenceClass)) {
        best = n;
        left = b;
      }
    if (best == nullptr || left == nullptr || left->nodeKind != kExprNumber ||
        best->next == nullptr || best->next->nodeKind != kExprNumber)
      InternalError(lk, kModule, __LINE__);
    left->number = ApplyBinary(lk, *best, left->number, best->next->number);
    best->nodeKind = kExprDeleted;
    best->next->nodeKind = kExprDeleted;
  }
  if (head->nodeKind != kExprNumber) InternalError(lk, kModule, __LINE__);
  return head;
}

uint32_t GeneratedSymbolValue(Linker& lk, int32_t id) {
  GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, id);
  if (d == nullptr) {
    ReportCountedError(lk, kMsgUndefined, {"?"});
    FailAfterMap(lk);
  }
  bool has = false;
  uint32_t v = ExpressionValue(lk, *d, &has);
  const LinkSettings& s = lk.settings;
  switch (id) {
    case kGenStackAddr:
      return has ? v : s.stackAddress;
    case kGenStackEnd:
      // Starts from the value of _stack_addr, not from the setting, so a command file that moves
      // the one moves the other. The end lies below: 0x80010000 with a size of 0x10000 gives
      // 0x80000000.
      return has ? v : ValueByName(lk, "_stack_addr") - s.stackSize;
    case kGenHeapAddr:
      return has ? v : s.heapAddress;
    case kGenHeapEnd:
      return has ? v : ValueByName(lk, "_heap_addr") + s.heapSize;
    case kGenNbFunctions:
      return lk.run.layout.functionCount;
    case kGenRomCopyInfo:
    case kGenBssInitInfo:
    case kGenEtiInitInfo:
      return d->symbol != nullptr ? d->symbol->finalAddress : 0;
    case kGenCtors:
    case kGenDtors:
      // The table addresses are given by the constructor and destructor
      // table module.
      return d->symbol != nullptr ? d->symbol->finalAddress : 0;
    case kGenSdaBase:
    case kGenSda2Base:
      if (!has && d->used != 0) ReportWarning(lk, kMsgGeneratedSymbolBad, {d->name});
      return v;
    default:
      if (!has) ReportWarning(lk, kMsgGeneratedSymbolBad, {d->name});
      return v;
  }
}

// Leaves value pointing at a number node, which AssignmentGapFill needs later, and p_memsz equal
// to size. At address 0x1000 with size 0x24, NEXT(0x10) evaluates to 0x1030 against an end of
// 0x1024 and opens 0xC bytes.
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
  // The address must be in place before AssignmentGap runs, because "." is read from it. The
  // region's used count and the two cursors are only read in this function; of the running
  // positions, just the file offset moves.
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
  if (gap == 0) x.shdr.sh_offset = 0;
}

// Takes the number pass 1 left behind and evaluates nothing, so end must not lie beyond it. A
// definition with no region of its own uses its parent's fill value; 0x1234 gives low 0x34 and
// high 0x12.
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
