// Instruction encoding. Operands are split and classified, a simplified
// mnemonic is rewritten into its target's operands, and each operand is
// checked against its slot and inserted into the base word. A relocatable
// operand leaves its field 0 and becomes a relocation whose addend is the
// operand's full value.
#include "encoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "ascii.h"
#include "instruction_tables.h"
#include "lexer.h"
#include "messages.h"
#include "name_table.h"
#include "symbols.h"
#include "vx/target/ppc_relocations.h"

namespace vx::assembler {

using enum vx::target::RelocationType;

namespace {

// ---------------------------------------------------------------------------
// Register names

struct SprName {
  std::string_view name;
  uint16_t number;
  uint32_t mask;
  bool movesOnly = false;  // named by GNU mode's moves alone (`mfwpar`), never as an operand
};

constexpr uint32_t kAll = kGenericMask;
// The Gekko's processor bit, which a generic processor holds too.
constexpr uint32_t kGekkoMask = 0x4000;

// Special-purpose registers. Two names are listed twice with the processors
// each number belongs to; hid2 is 920 on the 750 and the Gekko.
constexpr SprName kSprNames[] = {
    {"xer", 1, kAll}, {"lr", 8, kAll}, {"ctr", 9, kAll}, {"mq", 0, kAll}, {"rtcu", 4, kAll},
    {"rtcl", 5, kAll}, {"dsisr", 18, kAll}, {"dar", 19, kAll}, {"dec", 22, kAll},
    {"sdr1", 25, kAll}, {"srr0", 26, kAll}, {"srr1", 27, kAll}, {"eie", 80, kAll},
    {"eid", 81, kAll}, {"nri", 82, kAll}, {"cmpa", 144, kAll}, {"cmpb", 145, kAll},
    {"cmpc", 146, kAll}, {"cmpd", 147, kAll}, {"icr", 148, kAll}, {"ecr", 148, kAll},
    {"der", 149, kAll}, {"counta", 150, kAll}, {"countb", 151, kAll}, {"cmpe", 152, kAll},
    {"cmpf", 153, kAll}, {"cmpg", 154, kAll}, {"cmph", 155, kAll}, {"lctrl1", 156, kAll},
    {"lctrl2", 157, kAll}, {"ictrl", 158, kAll}, {"bar", 159, kAll}, {"vrsave", 256, kAll},
    {"tbl", 268, kAll}, {"tbu", 269, kAll}, {"sprg0", 272, kAll}, {"sprg1", 273, kAll},
    {"sprg2", 274, kAll}, {"sprg3", 275, kAll}, {"ear", 282, kAll}, {"tbl_write", 284, kAll},
    {"tbu_write", 285, kAll}, {"pvr", 287, kAll}, {"ibat0u", 528, kAll}, {"mi_gra", 528, kAll},
    {"ibat0l", 529, kAll}, {"ibat1u", 530, kAll}, {"ibat1l", 531, kAll}, {"ibat2u", 532, kAll},
    {"ibat2l", 533, kAll}, {"ibat3u", 534, kAll}, {"ibat3l", 535, kAll}, {"dbat0u", 536, kAll},
    {"l2u_gra", 536, kAll}, {"dbat0l", 537, kAll}, {"dbat1u", 538, kAll}, {"dbat1l", 539, kAll},
    {"dbat2u", 540, kAll}, {"dbat2l", 541, kAll}, {"dbat3u", 542, kAll}, {"dbat3l", 543, kAll},
    {"ic_cst", 560, kAll}, {"iccst", 560, kAll}, {"bbcmcr", 560, kAll}, {"ic_adr", 561, kAll},
    {"icadr", 561, kAll}, {"ic_dat", 562, kAll}, {"icdat", 562, kAll}, {"dc_cst", 568, kAll},
    {"l2u_mcr", 568, kAll}, {"dc_adr", 569, kAll}, {"dc_dat", 570, kAll}, {"dpdr", 630, kAll},
    {"dpir", 631, kAll}, {"immr", 638, kAll}, {"mi_ctr", 784, kAll}, {"mi_rba0", 784, kAll},
    {"mi_rba1", 785, kAll}, {"mi_rba2", 786, kAll}, {"mi_ap", 786, kAll}, {"mi_epn", 787, kAll},
    {"mi_rba3", 787, kAll}, {"mi_twc", 789, kAll}, {"mi_l1dl2p", 789, kAll},
    {"mi_rpn", 790, kAll}, {"md_ctr", 792, kAll}, {"l2u_rba0", 792, kAll},
    {"l2u_rba1", 793, kAll}, {"m_casid", 793, kAll}, {"md_ap", 794, kAll},
    {"l2u_rba2", 794, kAll}, {"l2u_rba3", 795, kAll}, {"md_epn", 795, kAll},
    {"m_twb", 796, kAll}, {"md_l1p", 796, kAll}, {"md_twc", 797, kAll},
    {"md_l1dl2p", 797, kAll}, {"md_rpn", 798, kAll}, {"m_tw", 799, kAll},
    {"m_save", 799, kAll}, {"mi_dbcam", 816, kAll}, {"mi_cam", 816, kAll},
    {"mi_ra0", 816, kAll}, {"mi_ra1", 817, kAll}, {"mi_dbram0", 817, kAll},
    {"mi_ram0", 817, kAll}, {"mi_dbram1", 818, kAll}, {"mi_ram1", 818, kAll},
    {"mi_ra2", 818, kAll}, {"mi_ra3", 819, kAll}, {"md_dbcam", 824, kAll},
    {"md_cam", 824, kAll}, {"l2u_ra0", 824, kAll}, {"l2u_ra1", 825, kAll},
    {"md_dbram0", 825, kAll}, {"md_ram0", 825, kAll}, {"md_dbram1", 826, kAll},
    {"md_ram1", 826, kAll}, {"l2u_ra2", 826, kAll}, {"l2u_ra3", 827, kAll},
    {"ummcr0", 936, kAll}, {"upmc1", 937, kAll}, {"upmc2", 938, kAll}, {"usia", 939, kAll},
    {"ummcr1", 940, kAll}, {"upmc3", 941, kAll}, {"upmc4", 942, kAll}, {"zpr", 944, kAll},
    {"pid", 945, kAll}, {"mmcr0", 952, kAll}, {"pmc1", 953, kAll}, {"sgr", 953, kAll},
    {"pmc2", 954, kAll}, {"dcwr", 954, kAll}, {"sia", 955, kAll}, {"sler", 955, kAll},
    {"mmcr1", 956, kAll}, {"pmc3", 957, kAll}, {"pmc4", 958, kAll}, {"sda", 959, kAll},
    {"tbhu", 972, kAll}, {"tblu", 973, kAll}, {"dmiss", 976, kAll}, {"dcmp", 977, kAll},
    {"hash1", 978, kAll}, {"hash2", 979, kAll}, {"icdbdr", 979, kAll}, {"imiss", 980, kAll},
    {"esr", 980, kAll}, {"icmp", 981, kAll}, {"dear", 981, kAll}, {"rpa", 982, kAll},
    {"evpr", 982, kAll}, {"cdbcr", 983, kAll}, {"tsr", 984, kAll}, {"tcr", 984, 0x4},
    {"tcr", 986, 0x60}, {"ibr", 986, kAll}, {"pit", 987, kAll}, {"esasrr", 987, kAll},
    {"tbhi", 988, kAll}, {"tblo", 989, kAll}, {"srr2", 990, kAll}, {"sebr", 990, kAll},
    {"srr3", 991, kAll}, {"ser", 991, kAll}, {"hid0", 1008, kAll}, {"dbsr", 1008, kAll},
    {"hid1", 1009, kAll}, {"hid2", 1010, 0x2}, {"iabr", 1010, kAll}, {"dbcr", 1010, kAll},
    {"hid2", 1011, 0x18000}, {"hid2", 920, 0x5000}, {"iac1", 1012, kAll}, {"iac", 1012, kAll},
    {"dabr", 1013, kAll}, {"iac2", 1013, kAll}, {"hid5", 1013, kAll}, {"dac1", 1014, kAll},
    {"dac", 1014, kAll}, {"dac2", 1015, kAll}, {"l2cr", 1017, kAll}, {"dccr", 1018, kAll},
    {"iccr", 1019, kAll}, {"ictc", 1019, kAll}, {"pbl1", 1020, kAll}, {"thrm1", 1020, kAll},
    {"pbu1", 1021, kAll}, {"thrm2", 1021, kAll}, {"fpecr", 1022, kAll}, {"pbl2", 1022, kAll},
    {"pir", 1023, kAll}, {"thrm3", 1023, kAll}, {"hid15", 1023, kAll}, {"pbu2", 1023, kAll},
    // The Gekko's own, which GNU mode moves by name (`mfwpar`), and its
    // THRM3, one below the number other processors give the name.
    {"wpar", 921, kGekkoMask, true}, {"dmau", 922, kGekkoMask, true}, {"dmal", 923, kGekkoMask, true},
    {"hid4", 1011, kGekkoMask, true}, {"thrm3", 1022, kGekkoMask, true},
};

constexpr SprName kDcrNames[] = {
    {"exisr", 64, 0x60},   {"exier", 66, 0x60},   {"brh0", 112, 0x60},   {"brh1", 113, 0x60},
    {"brh2", 114, 0x60},   {"brh3", 115, 0x60},   {"brh4", 116, 0x60},   {"brh5", 117, 0x60},
    {"brh6", 118, 0x60},   {"brh7", 119, 0x60},   {"br0", 128, 0x60},    {"brcr0", 128, 0x60},
    {"br1", 129, 0x60},    {"brcr1", 129, 0x60},  {"br2", 130, 0x60},    {"brcr2", 130, 0x60},
    {"br3", 131, 0x60},    {"brcr3", 131, 0x60},  {"br4", 132, 0x60},    {"brcr4", 132, 0x60},
    {"br5", 133, 0x60},    {"brcr5", 133, 0x60},  {"br6", 134, 0x60},    {"brcr6", 134, 0x60},
    {"br7", 135, 0x60},    {"brcr7", 135, 0x60},  {"bear", 144, 0x60},   {"besr", 145, 0x60},
    {"besr0", 145, 0x60},  {"iocr", 160, 0x60},   {"pmcr0", 161, 0x60},  {"dmacr0", 192, 0x60},
    {"dmact0", 193, 0x60}, {"dmada0", 194, 0x60}, {"dmasa0", 195, 0x60}, {"dmacc0", 196, 0x60},
    {"dmacr1", 200, 0x60}, {"dmact1", 201, 0x60}, {"dmada1", 202, 0x60}, {"dmasa1", 203, 0x60},
    {"dmacc1", 204, 0x60}, {"dmacr2", 208, 0x60}, {"dmact2", 209, 0x60}, {"dmada2", 210, 0x60},
    {"dmasa2", 211, 0x60}, {"dmacc2", 212, 0x60}, {"dmacr3", 216, 0x60}, {"dmact3", 217, 0x60},
    {"dmada3", 218, 0x60}, {"dmasa3", 219, 0x60}, {"dmacc3", 220, 0x60}, {"dmasr", 224, 0x60},
};

void DefineRegister(Assembler& as, const std::string& name, uint8_t cls, int32_t number,
                    uint32_t mask) {
  Symbol& s = CreateSymbol(as, name, kRegister, kDefined | kPredefined);
  s.regClass = cls;
  s.value = number;
  s.processorMask = mask;
}

void DefineAbsolute(Assembler& as, const std::string& name, int32_t value) {
  Symbol& s = CreateSymbol(as, name, kAbsolute, kDefined | kConstant | kPredefined);
  s.value = value;
}

// ---------------------------------------------------------------------------
// Tables by name

const NameTable<OpcodeRow>& OpcodeTable() {
  static const NameTable<OpcodeRow> table(kOpcodeRows);
  return table;
}
const NameTable<SimplifiedRow>& SimplifiedTable() {
  static const NameTable<SimplifiedRow> table(kSimplifiedRows);
  return table;
}

const NameTable<SimplifiedRow>& GekkoSimplifiedTable() {
  static const NameTable<SimplifiedRow> table(kGekkoSimplifiedRows);
  return table;
}

const OpcodeRow* FindOpcode(std::string_view name) { return OpcodeTable().Find(name); }
const SimplifiedRow* FindSimplified(std::string_view name) { return SimplifiedTable().Find(name); }

// The opcode row a simplified mnemonic becomes, looked up once per row.
const OpcodeRow* TargetOf(const SimplifiedRow& simp) {
  static const std::vector<const OpcodeRow*> targets = [] {
    std::vector<const OpcodeRow*> t;
    t.reserve(kSimplifiedRows.size());
    for (const SimplifiedRow& r : kSimplifiedRows) t.push_back(FindOpcode(r.target));
    return t;
  }();
  const ptrdiff_t index = &simp - kSimplifiedRows.data();
  if (index < 0 || static_cast<size_t>(index) >= targets.size()) return FindOpcode(simp.target);
  return targets[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------
// Operands

// kUnread: the operand's text, not yet read (its slot decides how).
enum class OpType { kBaseReg, kGpr, kFpr, kVr, kSpr, kNumber, kReloc, kUnknown, kUnread };

// Which predefined names an operand reads, by the slot it fills: register
// names in a register slot, condition names in a condition-register slot.
// Outside GNU mode every operand reads both; GNU mode reads them only
// there, as GNU as does, so that a program's symbol may be called `lr`,
// `r3` or `lt` and be referred to elsewhere.
enum class OperandScope { kRegister, kCondition, kValue };

OperandScope ScopeOf(OperandKind kind) {
  switch (kind) {
    case OperandKind::kGpr: case OperandKind::kBaseGpr: case OperandKind::kFpr: case OperandKind::kVr:
    case OperandKind::kSpr: case OperandKind::kGqr: case OperandKind::kTimeBase:
      return OperandScope::kRegister;
    case OperandKind::kCrField: case OperandKind::kCrBit:
      return OperandScope::kCondition;
    default:
      return OperandScope::kValue;
  }
}

struct Operand {
  OpType type = OpType::kNumber;
  int32_t value = 0;
  ExprValue expr;
  std::string_view text;  // into the statement; empty for supplied values
  int column = 0;
  // The value a signed field holds: a constant's @l, @h or @ha half is
  // sign-extended whatever the field's width, as the relocation's half
  // would be (`b 0xFFFC@l` branches back 4, `psq_l 1,0xFFF8@l(3),0,0`
  // reaches -8 from r3).
  int64_t SignedValue() const {
    return expr.half ? int64_t{static_cast<int16_t>(value)} : int64_t{value};
  }
};

// The operands of one statement: at most seven written, two supplied.
class OperandList {
 public:
  OperandList() {}
  // Only the operands held are copied; the rest of the storage is unused.
  OperandList(const OperandList& o) : n_(o.n_) {
    for (size_t i = 0; i < n_; ++i) store_.items[i] = o.store_.items[i];
  }
  OperandList& operator=(const OperandList& o) {
    n_ = o.n_;
    for (size_t i = 0; i < n_; ++i) store_.items[i] = o.store_.items[i];
    return *this;
  }
  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  Operand& operator[](size_t i) { return store_.items[i]; }
  const Operand& operator[](size_t i) const { return store_.items[i]; }
  void push_back(const Operand& o) {
    if (n_ < kCapacity) store_.items[n_++] = o;
  }
  // A fresh operand at the end (at most seven are written, so one is free).
  Operand* Add() {
    Operand* o = &store_.items[n_++];
    *o = Operand{};
    return o;
  }
  void pop_back() {
    if (n_ > 0) --n_;
  }
  void insert(size_t at, const Operand& o) {
    if (n_ == kCapacity) return;
    for (size_t i = n_; i > at; --i) store_.items[i] = store_.items[i - 1];
    store_.items[at] = o;
    ++n_;
  }

 private:
  static constexpr size_t kCapacity = 10;
  // Left unconstructed: an operand is written before it is read.
  union Storage {
    Storage() {}
    Operand items[kCapacity];
  } store_;
  size_t n_ = 0;
};

Symbol* RegisterSymbol(Assembler& as, std::string_view text) {
  // Every register name begins with a letter.
  if (text.empty() || !IsAlpha(text[0])) return nullptr;
  for (char c : text)
    if (!(IsAlnum(c) || c == '_' || c == '.')) return nullptr;
  uint32_t lengths = as.registerShapes[static_cast<size_t>(LowerLetter(text[0]) - 'a')];
  if ((lengths & (1u << std::min<size_t>(text.size(), 31))) == 0) return nullptr;
  return FindRegister(as, text);
}

OpType RegisterType(uint8_t cls) {
  switch (cls) {
    case kGpr: return OpType::kGpr;
    case kFpr: return OpType::kFpr;
    case kVr: return OpType::kVr;
    default: return OpType::kSpr;
  }
}

// r0-r31, f0-f31 and v0-v31 cannot be redefined, so they are read
// without a symbol lookup: their type, or false for other texts.
bool NumberedRegister(const Assembler& as, std::string_view text, OpType* type, int* number) {
  if ((text.size() == 2 || text.size() == 3) && IsDigit(text[1]) &&
      (text.size() == 2 || IsDigit(text[2])) && (text[1] != '0' || text.size() == 2)) {
    char c = text[0];
    bool folded = !as.CaseSensitive() || (c >= 'a' && c <= 'z');
    int n = text.size() == 2 ? text[1] - '0' : (text[1] - '0') * 10 + (text[2] - '0');
    char k = LowerLetter(c);
    if (folded && n < 32 && (k == 'r' || k == 'f' || k == 'v')) {
      *type = k == 'r' ? OpType::kGpr : k == 'f' ? OpType::kFpr : OpType::kVr;
      *number = n;
      return true;
    }
  }
  return false;
}

// A register written alone, or in parentheses as a base register; GNU
// mode also takes the names written with "%" (GCC's -mregnames). False for
// any other text.
bool ReadRegister(Assembler& as, std::string_view text, Operand* op) {
  bool base = false;
  if (text.size() > 2 && text.front() == '(' && text.back() == ')') {
    text = Trim(text.substr(1, text.size() - 2));
    base = true;
  }
  if (as.dialect->percentRegisters && text.size() > 1 && text[0] == '%') {
    text.remove_prefix(1);
  } else if (as.dialect->equatesBeforeRegisters) {
    // GNU as reads an operand as an expression: a name the program made an
    // equate (`.set f1,5`) stands for its value, before the register.
    const Symbol* own = FindSymbol(as, text);
    if (own != nullptr && own->kind == kAbsolute && (own->flags & kDefined)) return false;
  }
  OpType type;
  int number;
  if (NumberedRegister(as, text, &type, &number)) {
    op->type = type;
    op->value = number;
  } else if (Symbol* s = RegisterSymbol(as, text)) {
    op->type = RegisterType(s->regClass);
    op->value = s->value;
  } else {
    return false;
  }
  // Another class of register in parentheses is no base register.
  if (base && op->type == OpType::kGpr) op->type = OpType::kBaseReg;
  return true;
}

// Classifies and evaluates one operand as its scope reads it; false after
// an error.
bool Classify(Assembler& as, std::string_view text, int column, OperandScope scope, Operand* op) {
  op->text = text;
  op->column = column;
  if ((!as.dialect->registersOnlyInTheirOperands || scope == OperandScope::kRegister) && ReadRegister(as, text, op))
    return true;
  MarkColumns(as, column, static_cast<int>(text.size()));
  // A decimal number (no leading 0, which means octal) that fits 32 bits
  // is read at once; a wider one goes to the evaluator, which refuses it.
  if (!text.empty() && text.size() <= 16 && IsDigit(text[0]) && (text[0] != '0' || text.size() == 1)) {
    uint64_t v = 0;
    size_t k = 0;
    while (k < text.size() && IsDigit(text[k])) v = v * 10 + static_cast<uint32_t>(text[k++] - '0');
    if (k == text.size() && v <= 0xFFFF'FFFFu) {
      op->expr = ExprValue{};
      op->expr.value = static_cast<int32_t>(v);
      op->value = op->expr.value;
      op->type = OpType::kNumber;
      return true;
    }
  }
  EvalStatus st = EvaluateExpression(
      as, text, &op->expr, UnknownMode::kPass1Unknown, false,
      scope == OperandScope::kCondition ? NameScope::kConditions : NameScope::kSymbols,
      RelocationOperators::kRead);
  if (st == EvalStatus::kError) return false;
  if (st == EvalStatus::kFinal && op->expr.wideNumber) {
    ReportError(as, "Argument %s does not fit in 32 bits", {text});
    return false;
  }
  if (st == EvalStatus::kUnknown) {
    op->type = OpType::kUnknown;
    return true;
  }
  op->value = op->expr.value;
  op->type = op->expr.Relocatable() ? OpType::kReloc : OpType::kNumber;
  return true;
}

struct OperandText {
  std::string_view text;
  int column;
};

// Splits the operand field; "d(rA)" becomes two operands. Up to seven
// operands are kept, which is enough to tell that there are too many.
size_t SplitInstructionOperands(const Statement& st, OperandText* out) {
  constexpr size_t kMax = 7;
  size_t n = std::min(st.OperandCount(), kMax);
  size_t count = 0;
  for (size_t k = 0; k < n && count < kMax; ++k) {
    std::string_view op = st.Operand(k);
    int column = st.OperandColumn(k);
    if (!op.empty() && op.back() == ')') {
      int depth = 0;
      size_t open = std::string_view::npos;
      for (size_t i = op.size(); i-- > 0;) {
        if (op[i] == ')') ++depth;
        else if (op[i] == '(' && --depth == 0) {
          open = i;
          break;
        }
      }
      if (open != std::string_view::npos && open > 0) {
        size_t j = open;
        while (j > 0 && IsBlank(op[j - 1])) --j;
        char before = j > 0 ? op[j - 1] : 0;
        if (IsAlnum(before) || before == ')' || before == '.' ||
            before == '?' || before == '$' || before == '_') {
          out[count++] = {op.substr(0, j), column};
          if (count < kMax) out[count++] = {op.substr(open), column + static_cast<int>(open)};
          continue;
        }
      }
    }
    out[count++] = {op, column};
  }
  return count;
}

Operand Literal(int32_t v) {
  Operand o;
  o.type = OpType::kNumber;
  o.value = v;
  return o;
}

void SymbolAndAddend(const Assembler& as, const ExprValue& v, Symbol** symbol, int32_t* addend) {
  Symbol* s = v.plus;
  *addend = v.value;
  const bool label = s != nullptr && (s->flags & kDefined) && s->kind != kSectionSym && !(s->flags & kCommon) &&
                     s->section != nullptr;
  if (label && as.dialect->bindingDecidesReferences) {
    // GNU mode names the label for now: whether the reference goes to it
    // (a global or weak definition, so that the definition the link keeps
    // is the one reached) or to its section depends on the label's
    // binding at the end of the file (`.weak f` may follow the calls),
    // which SettleReferences reads.
    *addend = static_cast<int32_t>(static_cast<uint32_t>(v.value) - static_cast<uint32_t>(s->value));
  } else if (label) {
    // A local label of a merged section with an offset stays the label's,
    // as GNU as keeps it: the link may merge the entries and move the
    // label, and the offset then still counts from the entry it names
    // (`.LC1-1@ha`), not from wherever the section's offset lands.
    if (s->section->Merged() && v.value != s->value) {
      s->flags |= kEmit;
      *addend = static_cast<int32_t>(static_cast<uint32_t>(v.value) - static_cast<uint32_t>(s->value));
    } else {
      s = s->section->symbol;
    }
  }
  *symbol = s;
}

uint8_t SixteenBitType(int op) {
  switch (op) {
    case kOpNone:
      return R_PPC_ADDR16;
    case kOpL:
      return R_PPC_ADDR16_LO;
    case kOpH:
      return R_PPC_ADDR16_HI;
    case kOpHa:
      return R_PPC_ADDR16_HA;
    case kOpGot:
      return R_PPC_GOT16;
    case kOpGotL:
      return R_PPC_GOT16_LO;
    case kOpGotH:
      return R_PPC_GOT16_HI;
    case kOpGotHa:
      return R_PPC_GOT16_HA;
    case kOpSdax:
      return R_PPC_EMB_RELSDA;
    case kOpSdarx:
      return R_PPC_EMB_SDA21;
    default: return 0;
  }
}

bool IsGpFamily(int op) { return (op >= 9 && op <= 16) || (op >= 18 && op <= 20) || (op >= 22 && op < kOpLocal); }

using K = OperandKind;
using T = TemplateKind;

class Encoder {
 public:
  Encoder(Assembler& as, const Statement& st, InstructionRef ref) : as_(as), st_(st), ref_(ref) {}

  bool Run(uint32_t* word) {
    OperandText parts[7];
    size_t count = SplitInstructionOperands(st_, parts);
    OperandList ops;
    for (size_t k = 0; k < count; ++k) {
      Operand* o = ops.Add();
      o->type = OpType::kUnread;
      o->text = parts[k].text;
      o->column = parts[k].column;
    }
    // The operands the row supplies are put in place first, so that each
    // written one is read as the slot it fills reads it.
    std::string_view name = st_.mnemonic;
    const OpcodeRow* row = ref_.opcode;
    if (row == nullptr) {
      const SimplifiedRow* simp = ref_.simplified;
      if (simp == nullptr) return false;
      SupplySimplified(*simp, &ops);
      const OpcodeRow* target = TargetOf(*simp);
      for (size_t k = 0; k < ops.size(); ++k)
        if (!Read(ArgumentScope(*simp, target, k), &ops[k])) return false;
      if (!Simplified(*simp, &ops)) return false;
      row = target;
      if (row == nullptr) {
        ReportInternalFailure(as_, "Convenience mnemonic %s produced unknown instruction %s",
                              {name, simp->target});
        return false;
      }
      name = simp->target;
      Supply(row->special, &ops);
    } else {
      const size_t written = ops.size();
      Supply(row->special, &ops);
      const OperandSlot* slots = kOperandFormats[row->format];
      for (size_t k = 0; k < ops.size(); ++k) {
        OperandScope scope = k < 5 && slots[k].kind != K::kNoOperand ? ScopeOf(slots[k].kind) : OperandScope::kValue;
        if (!Read(scope, &ops[k])) return false;
      }
      if (written > 5) {
        ReportError(as_, "Too many arguments for %s", {name});
        return false;
      }
    }
    // GNU as's `sync 0` is sync itself (its L operand 1 would be lwsync).
    if (as_.dialect->syncZeroIsSync && row->name == "sync" && ops.size() == 1 && Read(OperandScope::kValue, &ops[0]) &&
        ops[0].type == OpType::kNumber && ops[0].value == 0)
      ops = OperandList();
    if ((row->mask & as_.processorMask) == 0) {
      MarkColumns(as_, st_.mnemonicColumn, static_cast<int>(st_.mnemonic.size()));
      ReportError(as_, "Instruction not legal for current target processor(s)");
      return false;
    }
    if (!Rewrite(row->special, &ops)) return false;
    uint32_t w = row->word;
    const OperandSlot* slots = kOperandFormats[row->format];
    size_t n = 0;
    for (; n < 5 && slots[n].kind != K::kNoOperand; ++n) {
      if (n >= ops.size()) {
        ReportError(as_, "Not enough arguments for %s", {name});
        return false;
      }
      if (!Insert(slots[n], ops[n], &w)) return false;
      if (as_.dialect->checksFieldsTogether && !as_.unresolved && !Check(slots[n], ops[n], w)) return false;
    }
    if (row->special == kBranchHintRow && as_.dialect->branchHintOperand && ops.size() == n + 1) {
      static constexpr OperandSlot kBranchHint{K::kNumber, 2, 20};
      if (!Insert(kBranchHint, ops[n++], &w)) return false;
    }
    if (ops.size() > n) {
      MarkColumns(as_, ops[n].column, static_cast<int>(ops[n].text.size()));
      ReportError(as_, "Too many arguments for %s", {name});
      return false;
    }
    if ((st_.flags & (kPredictPlus | kPredictMinus)) && !as_.unresolved) {
      uint16_t prediction = st_.flags & (kPredictPlus | kPredictMinus);
      if (!Predict(ref_.opcode != nullptr, &prediction, &w)) return false;
      std::vector<Relocation>& relocations = as_.section->relocations;
      if (!relocations.empty() && relocations.back().offset == as_.location)
        relocations.back().prediction = prediction;
    }
    *word = w;
    return true;
  }

 private:
  bool Read(OperandScope scope, Operand* op) {
    if (op->type != OpType::kUnread) return true;
    return Classify(as_, op->text, op->column, scope, op);
  }

  // The condition field a simplified mnemonic leaves out (cr0).
  static void SupplySimplified(const SimplifiedRow& row, OperandList* ops) {
    if (row.special == 1 && ops->size() == 1) ops->insert(0, Literal(0));
    if (row.special == 2 && ops->empty()) ops->push_back(Literal(0));
    if (row.special == 7 && ops->size() == 2) ops->insert(0, Literal(0));
  }

  // How argument k of a simplified mnemonic is read: as the slot of the
  // target it is copied into, a condition field, or a number to compute
  // with.
  static OperandScope ArgumentScope(const SimplifiedRow& row, const OpcodeRow* target, size_t k) {
    for (size_t j = 0; j < row.slots.size() && row.slots[j].kind != T::kEnd; ++j) {
      const TemplateSlot& t = row.slots[j];
      if (t.kind == T::kConditionBit && k == 0) return OperandScope::kCondition;
      if (static_cast<size_t>(t.value) != k) continue;
      if (t.kind == T::kBaseArgument) return OperandScope::kRegister;
      if (t.kind == T::kArgument && target != nullptr && j < 5)
        return ScopeOf(kOperandFormats[target->format][j].kind);
    }
    return OperandScope::kValue;
  }

  bool Simplified(const SimplifiedRow& row, OperandList* ops) {
    if (ops->size() > row.count) {
      ReportError(as_, "Too many arguments for simplified mnemonic %s", {row.name});
      return false;
    }
    if (ops->size() < row.count) {
      ReportError(as_, "Not enough arguments for simplified mnemonic %s", {row.name});
      return false;
    }
    OperandList out;
    const OperandList& a = *ops;
    for (size_t i = 0; i < row.slots.size() && row.slots[i].kind != T::kEnd; ++i) {
      const TemplateSlot& t = row.slots[i];
      TemplateKind kind = t.kind;
      auto arg = [&](size_t k) -> const Operand* {
        if (k >= a.size()) {
          ReportError(as_, "Not enough arguments for %s", {row.name});
          return nullptr;
        }
        return &a[k];
      };
      if (kind == T::kArgument) {
        const Operand* o = arg(static_cast<size_t>(t.value));
        if (o == nullptr) return false;
        out.push_back(*o);
        continue;
      }
      if (kind == T::kBaseArgument) {
        const Operand* o = arg(static_cast<size_t>(t.value));
        if (o == nullptr) return false;
        // The base register of d(rA): a register or a number, as every
        // D-form takes it; a number stays one for the register field,
        // which checks its range.
        if (o->type != OpType::kBaseReg && o->type != OpType::kNumber && o->type != OpType::kUnknown) {
          ReportError(as_, "Invalid argument %s", {o->text});
          return false;
        }
        Operand g = *o;
        if (g.type == OpType::kBaseReg) g.type = OpType::kGpr;
        out.push_back(g);
        continue;
      }
      if (kind == T::kLiteral) {
        out.push_back(Literal(t.value));
        continue;
      }
      if (kind == T::kConditionBit) {
        const Operand* o = arg(0);
        if (o == nullptr) return false;
        if (o->type != OpType::kNumber) {
          if (o->type == OpType::kUnknown) {
            as_.unresolved = true;
            out.push_back(Literal(0));
            continue;
          }
          ReportError(as_, "Argument is of incorrect type - condition register field expected");
          return false;
        }
        if (o->value < 0 || o->value > 7) {
          ReportError(as_, "Argument is out of range - Got %d, expected between 0 and 7",
                      {o->value});
          return false;
        }
        out.push_back(Literal(o->value * 4 + t.value));
        continue;
      }
      // Computed forms need numbers.
      bool pair = kind >= T::kDifference && kind <= T::kFrom64Sum;
      std::array<const Operand*, 2> used{};
      size_t usedCount = 0;
      if (pair) {
        const Operand* x = arg(2);
        const Operand* y = arg(3);
        if (x == nullptr || y == nullptr) return false;
        used = {x, y};
        usedCount = 2;
      } else if (kind == T::kBatNumber) {
        const Operand* x = arg(i);
        if (x == nullptr) return false;
        used[usedCount++] = x;
      } else {
        const Operand* x = arg(static_cast<size_t>(t.value));
        if (x == nullptr) return false;
        used[usedCount++] = x;
      }
      bool unknown = false;
      for (size_t k = 0; k < usedCount; ++k) {
        const Operand* u = used[k];
        if (u->type == OpType::kUnknown) unknown = true;
        else if (u->type != OpType::kNumber) {
          if (pair)
            ReportError(as_, "Invalid argument - third and fourth operands should be bit numbers");
          else
            ReportError(as_, "Invalid argument %s", {u->text});
          return false;
        }
      }
      if (unknown) {
        as_.unresolved = true;
        out.push_back(Literal(0));
        continue;
      }
      int64_t x = used[0]->value, y = pair ? used[1]->value : 0, r = 0;
      // A half negated (`subi 3,3,0x8001@l`) is the signed one.
      if (kind == T::kNegated) x = used[0]->SignedValue();
      // The processors have four SPRG registers and four of each kind of
      // BAT register: a fifth would name another register. GNU as takes
      // BAT registers 4 to 7 of the 750's kin, numbered from 560.
      const int64_t bats = as_.dialect->lastBatRegister;
      const int64_t most = kind == T::kBatNumber ? bats : 3;
      if ((kind == T::kSprgNumber || kind == T::kBatNumber || kind == T::kGqrNumber) &&
          (x < 0 || x > (kind == T::kGqrNumber ? 7 : most))) {
        if (!used[0]->text.empty()) MarkColumns(as_, used[0]->column, static_cast<int>(used[0]->text.size()));
        ReportError(as_, "Argument is out of range - Got %d, expected between %d and %d",
                    {x, 0, kind == T::kGqrNumber ? 7 : most});
        return false;
      }
      // The width of the rotation a rotate-and-mask form makes.
      const int64_t rotation = row.target.starts_with("rld") ? 64 : 32;
      // A rotation or a mask bound computed from the numbers written.
      const bool computed = kind >= T::kMinusOne && kind <= T::kFrom64Sum && kind != T::kSprgNumber;
      // GNU as checks each number a rotation or mask is computed from as
      // written, a bit number within the register, a count whose count
      // less one is a mask's end up to the register's width, and keeps
      // what it computes modulo the width (`extrwi 3,4,20,28` rotates by
      // 16).
      if (as_.dialect->rotationsModuloWidth && computed) {
        for (size_t k = 0; k < usedCount; ++k) {
          const Operand* u = used[k];
          const int64_t top = IsCount(row, u - &a[0]) ? rotation : rotation - 1;
          if (u->value < 0 || u->value > top) {
            if (!u->text.empty()) MarkColumns(as_, u->column, static_cast<int>(u->text.size()));
            ReportError(as_, "Argument is out of range - Got %d, expected between %d and %d",
                        {static_cast<int64_t>(u->value), 0, top});
            return false;
          }
        }
      }
      switch (kind) {
        case T::kNegated: r = -x; break;
        case T::kMinusOne: r = x - 1; break;
        case T::kFrom31: r = 31 - x; break;
        case T::kFrom32: r = 32 - x; break;
        case T::kFrom63: r = 63 - x; break;
        case T::kFrom64: r = 64 - x; break;
        case T::kSprgNumber: r = x + 272; break;
        case T::kGqrNumber: r = x + 912; break;
        case T::kDifference: r = x - y; break;
        case T::kSum: r = x + y; break;
        case T::kSumMinusOne: r = x + y - 1; break;
        case T::kFrom32Sum: r = 32 - (x + y); break;
        case T::kFrom64Sum: r = 64 - (x + y); break;
        case T::kBatNumber: r = (x & 3) * 2 + (x & 4) * 8 + t.value; break;
        default:
          ReportInternalFailure(as_, "Unknown argument substitution %d", {static_cast<int>(kind)});
          return false;
      }
      if (as_.dialect->rotationsModuloWidth && computed) {
        // `srwi 3,3,0` rotates by 0, not 32 (GCC's -O0 shift of a long
        // long by 32), as `extrwi 3,4,8,24` does.
        r &= rotation - 1;
      } else if (computed && r < 0) {
        ReportError(as_, "Argument is out of range - Got %d, expected between %d and %d", {r, 0, 63});
        return false;
      }
      Operand lit = Literal(static_cast<int32_t>(r));
      if (kind == T::kNegated) lit.text = used[0]->text;
      out.push_back(lit);
    }
    *ops = out;
    return true;
  }

  // Whether argument k of a rotate-and-mask form is a count of bits, one
  // less than which is a mask's end (n of extlwi, inslwi, insrwi): it may
  // be the register's whole width.
  static bool IsCount(const SimplifiedRow& row, ptrdiff_t k) {
    for (size_t j = 0; j < row.slots.size() && row.slots[j].kind != T::kEnd; ++j) {
      const TemplateSlot& t = row.slots[j];
      if (t.kind == T::kMinusOne && t.value == k) return true;
      if (t.kind == T::kSumMinusOne && k == 2) return true;
    }
    return false;
  }

  // Special operand handling, in two steps: the operands a row supplies
  // by their count, then the rewriting that needs their values.
  static void Supply(uint8_t code, OperandList* ops) {
    switch (code) {
      case 3: case 4: case 5: case 6:
        if (ops->size() == 2) {
          ops->insert(0, Literal(0));
          ops->insert(0, Literal(0));
        } else if (ops->size() == 3) {
          ops->insert(1, Literal(0));
        }
        return;
      case 13:
        if (ops->size() == 1) ops->push_back(Literal(268));
        return;
      case 14:
        if (ops->size() == 3) ops->push_back(Literal(0));
        return;
      case 15:
        if (ops->size() == 1) ops->push_back(Literal(0));
        return;
      default:
        return;
    }
  }

  bool Rewrite(uint8_t code, OperandList* ops) {
    switch (code) {
      case 8: case 9:
        if (ops->size() == 3 && (*ops)[2].type == OpType::kNumber && (*ops)[2].value == 0)
          (*ops)[2].value = 32;
        return true;
      case 10: case 11: case 12:
        if (ops->size() == 4) return Mask(ops);
        return true;
      default:
        return true;
    }
  }

  // A 32-bit mask operand becomes MB and ME.
  bool Mask(OperandList* ops) {
    Operand m = (*ops)[3];
    ops->pop_back();
    if (m.type == OpType::kUnknown) {
      as_.unresolved = true;
      ops->push_back(Literal(0));
      ops->push_back(Literal(0));
      return true;
    }
    if (m.type != OpType::kNumber) {
      ReportError(as_, "Invalid bit mask (must be a simple non-relocatable expression)");
      return false;
    }
    uint32_t v = static_cast<uint32_t>(m.value);
    int mb, me;
    if (v == 0) {
      ReportError(as_, "Invalid bit mask (no bits set)");
      return false;
    }
    auto contiguous = [](uint32_t x) {
      // One run of ones: the lowest one plus the run is a power of two.
      uint32_t low = x & (0u - x);
      uint32_t sum = x + low;
      return (sum & (sum - 1)) == 0;
    };
    if (v == 0xFFFFFFFFu) {
      mb = 0;
      me = 31;
    } else if (contiguous(v)) {
      mb = std::countl_zero(v);
      me = 31 - std::countr_zero(v);
    } else if ((v & 0x80000001u) == 0x80000001u && contiguous(~v)) {
      mb = 32 - std::countr_zero(~v);
      me = std::countl_zero(~v) - 1;
    } else {
      ReportError(as_, "Invalid bit mask (not a contiguous sequence of 1s)");
      return false;
    }
    ops->push_back(Literal(mb));
    ops->push_back(Literal(me));
    return true;
  }

  bool InvalidType(const OperandSlot& slot, const Operand& op) {
    MarkColumns(as_, op.column, static_cast<int>(op.text.size()));
    switch (slot.kind) {
      case K::kGpr: ReportError(as_, "Invalid register specified"); break;
      case K::kBaseGpr: ReportError(as_, "Invalid base register specified"); break;
      case K::kFpr: ReportError(as_, "Invalid floating-point register specified"); break;
      case K::kSegmentRegister: ReportError(as_, "Invalid segment register specified"); break;
      case K::kSpr: case K::kGqr: case K::kTimeBase: ReportError(as_, "Invalid special-purpose register specified"); break;
      case K::kVr: ReportError(as_, "Invalid vector register specified"); break;
      case K::kAbsoluteTarget: case K::kRelativeTarget: ReportError(as_, "Invalid target for %s", {op.text}); break;
      default:
        if (op.type == OpType::kReloc) ReportError(as_, "Relocatable argument %s not valid here", {op.text});
        else ReportError(as_, "Invalid argument %s", {op.text});
    }
    return false;
  }

  static uint32_t Shift(const OperandSlot& slot) { return 31u - slot.lastBit; }
  static uint32_t Mask(const OperandSlot& slot) {
    return slot.width >= 32 ? 0xFFFFFFFFu : (1u << slot.width) - 1;
  }

  bool OutOfRange(const Operand& op, int64_t value, int64_t low, int64_t high) {
    MarkColumns(as_, op.column, static_cast<int>(op.text.size()));
    ReportError(as_, "Argument is out of range - Got %d, expected between %d and %d",
                {value, low, high});
    return false;
  }

  void Put(const OperandSlot& slot, uint32_t value, uint32_t* w) {
    *w |= (value & Mask(slot)) << Shift(slot);
  }

  // GNU as reads the 16-bit immediate of each instruction one way: signed
  // for the arithmetic, compares and traps (`li 3,0x8000` is refused),
  // unsigned for the logical ones, either for `addis` (`lis 3,0xFFFF`)
  // and `cmpli` (`cmplwi 3,-1`). Native mode takes either sign wherever
  // the row says so.
  static K GnuImmediateKind(uint32_t word) {
    static constexpr struct {
      uint32_t primary;
      K kind;
    } kGnuImmediates[] = {
        {2, K::kSignedImmediate},    {3, K::kSignedImmediate},     {7, K::kSignedImmediate},
        {8, K::kSignedImmediate},    {11, K::kSignedImmediate},    {12, K::kSignedImmediate},
        {13, K::kSignedImmediate},   {14, K::kSignedImmediate},    {15, K::kEitherSignImmediate},
        {10, K::kEitherSignImmediate}, {24, K::kUnsignedImmediate}, {25, K::kUnsignedImmediate},
        {26, K::kUnsignedImmediate}, {27, K::kUnsignedImmediate},  {28, K::kUnsignedImmediate},
        {29, K::kUnsignedImmediate},
    };
    for (const auto& r : kGnuImmediates)
      if (r.primary == word >> 26) return r.kind;
    return K::kEitherSignImmediate;
  }

  bool Insert(const OperandSlot& slot, const Operand& op, uint32_t* w) {
    if (op.type == OpType::kUnknown) {
      as_.unresolved = true;
      return true;
    }
    int64_t v = op.value;
    int64_t width = slot.width;
    switch (slot.kind) {
      case K::kGpr: case K::kFpr: case K::kSegmentRegister: case K::kVr: {
        OpType want = slot.kind == K::kGpr ? OpType::kGpr : slot.kind == K::kFpr ? OpType::kFpr
                    : slot.kind == K::kVr ? OpType::kVr : OpType::kNumber;
        // GNU as takes a vector register by its number too (`stvx 20,0,3`).
        bool numberOk = slot.kind != K::kVr || as_.dialect->vectorRegistersByNumber;
        if (op.type != want && !(numberOk && op.type == OpType::kNumber)) return InvalidType(slot, op);
        if (v < 0 || v > Mask(slot)) return OutOfRange(op, v, 0, Mask(slot));
        Put(slot, static_cast<uint32_t>(v), w);
        return true;
      }
      case K::kBaseGpr:
        if (op.type != OpType::kBaseReg && op.type != OpType::kNumber) return InvalidType(slot, op);
        if (v < 0 || v > 31) return OutOfRange(op, v, 0, 31);
        Put(slot, static_cast<uint32_t>(v), w);
        return true;
      case K::kEitherSignImmediate: case K::kSignedImmediate: case K::kUnsignedImmediate: case K::kSignedConstant: case K::kDisplacement: {
        if (op.type == OpType::kReloc) {
          if (slot.kind == K::kSignedConstant) return InvalidType(slot, op);
          return Relocate16(slot, op);
        }
        if (op.type != OpType::kNumber) return InvalidType(slot, op);
        const K kind = slot.kind == K::kEitherSignImmediate && as_.dialect->immediateSignByInstruction
                           ? GnuImmediateKind(*w)
                           : slot.kind;
        if (kind != K::kUnsignedImmediate) v = op.SignedValue();
        int64_t low = kind == K::kUnsignedImmediate ? 0 : -(int64_t{1} << (width - 1));
        int64_t high = kind == K::kEitherSignImmediate || kind == K::kUnsignedImmediate ? (int64_t{1} << width) - 1
                                                        : (int64_t{1} << (width - 1)) - 1;
        if (v < low || v > high) {
          if (kind == K::kEitherSignImmediate) {
            MarkColumns(as_, op.column, static_cast<int>(op.text.size()));
            ReportError(as_, "Argument is out of range - %d won't fit into %d bits", {v, width});
            return false;
          }
          return OutOfRange(op, v, low, high);
        }
        Put(slot, static_cast<uint32_t>(v), w);
        return true;
      }
      case K::kNumber: case K::kCrField: case K::kCrBit:
        if (op.type == OpType::kReloc) {
          MarkColumns(as_, op.column, static_cast<int>(op.text.size()));
          ReportError(as_, "Relocatable argument %s not valid here", {op.text});
          return false;
        }
        if (op.type != OpType::kNumber) return InvalidType(slot, op);
        if (v < 0 || v > Mask(slot)) return OutOfRange(op, v, 0, Mask(slot));
        Put(slot, static_cast<uint32_t>(v), w);
        return true;
      case K::kCount:
        if (op.type != OpType::kNumber) return InvalidType(slot, op);
        if (v < 1 || v > (int64_t{1} << width)) return OutOfRange(op, v, 1, int64_t{1} << width);
        Put(slot, static_cast<uint32_t>(v), w);
        return true;
      case K::kAbsoluteTarget: case K::kRelativeTarget:
        return Branch(slot, op, w);
      case K::kSpr: case K::kGqr: case K::kTimeBase: {
        if (op.type != OpType::kSpr && op.type != OpType::kNumber) return InvalidType(slot, op);
        if (slot.kind == K::kGqr) {
          if (op.type == OpType::kSpr) {
            if (v < 912 || v > 919) {
              ReportError(as_, "Invalid GQR specified");
              return false;
            }
            v -= 912;
          }
          if (v < 0 || v > Mask(slot)) return OutOfRange(op, v, 0, Mask(slot));
          Put(slot, static_cast<uint32_t>(v), w);
          return true;
        }
        if (slot.kind == K::kTimeBase && v != 268 && v != 269) {
          ReportError(as_, "Invalid time-base register specified");
          return false;
        }
        if (v < 0 || v > 1023) return OutOfRange(op, v, 0, 1023);
        uint32_t swapped = static_cast<uint32_t>((v & 31) << 5 | (v >> 5));
        Put(slot, swapped, w);
        return true;
      }
      case K::kMask6: case K::kShift6: {
        if (op.type != OpType::kNumber) return InvalidType(slot, op);
        if (v < 0 || v > 63) {
          ReportError(as_, "Argument is out of range - Got %d, expected between 0 and 63", {v});
          return false;
        }
        uint32_t u = static_cast<uint32_t>(v);
        if (slot.lastBit == 30)  // sh: low five bits in 16-20, the sixth in bit 30
          *w |= (u & 31) << 11 | (u >> 5) << 1;
        else                     // mb/me: the sixth bit leads the field in 21-26
          *w |= ((u & 31) << 1 | (u >> 5)) << 5;
        return true;
      }
      default:
        ReportInternalFailure(as_, "Unimplemented handler for argument %d", {static_cast<int>(slot.kind)});
        return false;
    }
  }

  // What GNU as refuses of a field by the fields before it, with the
  // word as it stands once the field is in: rD (or BO) in bits 6-10, rA
  // in 11-15, rB or NB in 16-20.
  bool Check(const OperandSlot& slot, const Operand& op, uint32_t w) {
    const uint32_t rd = (w >> 21) & 31, ra = (w >> 16) & 31, rb = (w >> 11) & 31;
    const uint32_t field = slot.lastBit == 20 ? rb : ra;
    const char* wrong = nullptr;
    switch (slot.check) {
      case FieldCheck::kNone: return true;
      case FieldCheck::kUpdated:
        if (ra == 0) wrong = "Invalid base register specified - an update form cannot update r0";
        break;
      case FieldCheck::kUpdatedLoaded:
        if (ra == 0 || ra == rd)
          wrong = "Invalid base register specified - an update form cannot update r0 or the register it loads";
        break;
      case FieldCheck::kBelowLoaded:
        if (ra >= rd) wrong = "Invalid base register specified - it is among the registers loaded";
        break;
      case FieldCheck::kNotLoaded:
        if (field == rd) wrong = "Invalid register specified - it is the register loaded";
        break;
      case FieldCheck::kStringBytes: {
        // The registers loaded run from rD up, past r31 round to r0.
        const uint32_t registers = (rb == 0 ? 32 : rb) + 3;
        if (rd + registers / 4 > (rd > ra ? ra + 32 : ra))
          wrong = "Invalid base register specified - it is among the registers loaded";
        break;
      }
      case FieldCheck::kBranchOptions: {
        // The bits of BO that must be 0 (z) in the options each pattern
        // of the decrement and condition bits leaves.
        const uint32_t bo = rd;
        const bool valid = (bo & 0x14) == 0      ? true
                           : (bo & 0x14) == 0x4  ? (bo & 0x2) == 0
                           : (bo & 0x14) == 0x10 ? (bo & 0x8) == 0
                                                 : bo == 0x14;
        const bool countsDown = (w >> 26) == 19 && ((w >> 1) & 0x3FF) == 528 && (bo & 4) == 0;
        if (!valid) wrong = "Invalid branch options %d - bits that must be 0 are set";
        else if (countsDown) wrong = "Invalid branch options %d - bcctr cannot count down CTR";
        if (wrong != nullptr) {
          MarkColumns(as_, op.column, static_cast<int>(op.text.size()));
          ReportError(as_, wrong, {static_cast<int64_t>(bo)});
          return false;
        }
        return true;
      }
    }
    if (wrong == nullptr) return true;
    MarkColumns(as_, op.column, static_cast<int>(op.text.size()));
    ReportError(as_, wrong);
    return false;
  }

  bool Relocate16(const OperandSlot& slot, const Operand& op) {
    const ExprValue& e = op.expr;
    if (slot.width != 16 && slot.width != 12) {
      ReportError(as_, "Illegal relocatable expression");
      return false;
    }
    if (e.minus != nullptr) {
      ReportError(as_, "Illegal or unsupported relocatable expression");
      return false;
    }
    if (IsGpFamily(e.op)) {
      ReportError(as_, "Illegal or unsupported relocation type");
      return false;
    }
    uint8_t type = SixteenBitType(e.op);
    if (type == R_PPC_NONE || slot.width != 16) {
      ReportError(as_, "Illegal relocatable expression");
      return false;
    }
    if (e.op == kOpNone) {
      int64_t low = slot.kind == K::kUnsignedImmediate ? 0 : -32768;
      int64_t high = slot.kind == K::kEitherSignImmediate || slot.kind == K::kUnsignedImmediate ? 65535 : 32767;
      if (e.value < low || e.value > high) return OutOfRange(op, e.value, low, high);
    }
    Symbol* sym;
    int32_t addend;
    SymbolAndAddend(as_, e, &sym, &addend);
    uint32_t offset = as_.location;
    if (as_.bigEndian && type != R_PPC_EMB_SDA21) offset += 2;
    AddRelocation(*as_.section, offset, type, sym, addend, as_.dialect->bindingDecidesReferences);
    return true;
  }

  bool Branch(const OperandSlot& slot, const Operand& op, uint32_t* w) {
    bool relative = slot.kind == K::kRelativeTarget;
    int64_t target;
    if (op.type == OpType::kReloc) {
      const ExprValue& e = op.expr;
      // GNU mode's `@local`: a relative branch of 24 bits (`b`, `bl`) to a
      // function of the same shared object.
      const bool sameObject = e.op == kOpLocal && relative && slot.width == 24;
      if ((e.op != kOpNone && !sameObject) || e.minus != nullptr) {
        ReportError(as_, "Illegal relocatable expression");
        return false;
      }
      const uint8_t rel24 = sameObject ? uint8_t{R_PPC_LOCAL24PC} : uint8_t{R_PPC_REL24};
      // GNU mode leaves a branch to a global or weak definition to the
      // link, as GNU as does, even within its section.
      bool local = relative && (e.plus->flags & kDefined) && !(e.plus->flags & kCommon) &&
                   e.plus->section == as_.section &&
                   !(as_.dialect->bindingDecidesReferences && (e.plus->flags & (kGlobal | kWeak | kGnuUnique)));
      // GNU mode resolves a branch to a label of its section here, and
      // keeps the relocation besides, should `.globl` or `.weak` follow.
      if (local && as_.dialect->bindingDecidesReferences && e.plus->kind != kSectionSym) {
        Symbol* sym;
        int32_t addend;
        SymbolAndAddend(as_, e, &sym, &addend);
        AddRelocation(*as_.section, as_.location, slot.width == 24 ? rel24 : uint8_t{R_PPC_REL14}, sym, addend,
                      true);
        as_.section->relocations.back().settled = true;
      }
      if (!local) {
        // GNU as leaves the addend to the link whole; a hint would put it
        // in the displacement, whose low bits are no part of it.
        const bool unaligned = as_.dialect->branchAddendsUnaligned && !(st_.flags & (kPredictPlus | kPredictMinus));
        if (e.value % 4 != 0 && !unaligned) {
          ReportError(as_, "Invalid target - not aligned on 4-byte boundary");
          return false;
        }
        uint8_t type = relative ? (slot.width == 24 ? rel24 : uint8_t{R_PPC_REL14})
                                : uint8_t{slot.width == 24 ? R_PPC_ADDR24 : R_PPC_ADDR14};
        Symbol* sym;
        int32_t addend;
        SymbolAndAddend(as_, e, &sym, &addend);
        AddRelocation(*as_.section, as_.location, type, sym, addend, as_.dialect->bindingDecidesReferences);
        return true;
      }
      target = static_cast<int64_t>(e.value) - as_.location;
    } else if (op.type == OpType::kNumber) {
      target = op.SignedValue();
    } else {
      return InvalidType(slot, op);
    }
    if (target % 4 != 0) {
      ReportError(as_, "Invalid target - not aligned on 4-byte boundary");
      return false;
    }
    int64_t units = target / 4;
    int64_t limit = int64_t{1} << (slot.width - 1);
    if (units < -limit || units >= limit) {
      ReportError(as_, "Target address out of range");
      return false;
    }
    *w |= (static_cast<uint32_t>(units) & Mask(slot)) << Shift(slot);
    return true;
  }

  // The y bit of a conditional branch written with "+" or "-"; `written`
  // when the mnemonic is the branch's own with its BO operand (`bc+`).
  bool Predict(bool written, uint16_t* prediction, uint32_t* w) {
    uint32_t primary = *w >> 26, extended = (*w >> 1) & 0x3FF;
    bool conditional = primary == 16 || (primary == 19 && (extended == 16 || extended == 528));
    uint32_t bo = (*w >> 21) & 31;
    // GNU as knows no hinted form of a branch that takes no hint (`b+`,
    // `blr+`); where BO is written its "+" is BO's y bit, set whatever the
    // direction, and "-" would clear a bit it reads as the hint's own.
    if (as_.dialect->hintsAsGnuAs) {
      if (!conditional || (bo & 0x14) == 0x14) {
        if (written && conditional)
          ReportError(as_, "BO value implies no branch hint, when using + or - modifier");
        else
          ReportError(as_, "%s takes no + or - branch hint", {st_.mnemonic});
        return false;
      }
      if (written && (*prediction & kPredictMinus)) {
        ReportError(as_, "BO value implies no branch hint, when using + or - modifier");
        return false;
      }
      if (written) *prediction |= kPredictAlways;
    }
    if (!conditional) {
      ReportWarning(as_, "+ or - suffix ignored for this instruction");
      return true;
    }
    if (bo == 20) {
      ReportWarning(as_, "Branch prediction indicator ignored (unconditional branch)");
      return true;
    }
    bool backward = primary == 16 && (*w & 0x8000) != 0;
    if (PredictionSetsY(*prediction, backward)) *w |= 0x00200000;
    return true;
  }

  Assembler& as_;
  const Statement& st_;
  InstructionRef ref_;
};

}  // namespace

void InitRegisters(Assembler& as) {
  for (int i = 0; i < 32; ++i) {
    std::string n = std::to_string(i);
    DefineRegister(as, "r" + n, kGpr, i, kAll);
    DefineRegister(as, "f" + n, kFpr, i, kAll);
    DefineRegister(as, "v" + n, kVr, i, kAll);
    if (as.CaseSensitive()) {
      DefineRegister(as, "R" + n, kGpr, i, kAll);
      DefineRegister(as, "F" + n, kFpr, i, kAll);
      DefineRegister(as, "V" + n, kVr, i, kAll);
    }
  }
  // Without case sensitivity the lower-case names serve both spellings.
  bool both = as.CaseSensitive();
  DefineRegister(as, "rsp", kGpr, 1, kAll);
  if (both) DefineRegister(as, "RSP", kGpr, 1, kAll);
  // GNU as's names of the stack pointer and the table-of-contents register
  // (`%sp`, `%rtoc`); GNU mode reads them only where a register is.
  if (as.dialect->stackAndTocNames) {
    DefineRegister(as, "sp", kGpr, 1, kAll);
    DefineRegister(as, "rtoc", kGpr, 2, kAll);
  }
  std::unordered_map<int, bool> numbered;
  for (const SprName& s : kSprNames) {
    if (s.movesOnly) continue;
    DefineRegister(as, std::string(s.name), kSpr, s.number, s.mask);
    if (both) DefineRegister(as, Upper(s.name), kSpr, s.number, s.mask);
    if (!numbered[s.number]) DefineRegister(as, "spr" + std::to_string(s.number), kSpr, s.number, kAll);
    numbered[s.number] = true;
  }
  numbered.clear();
  for (const SprName& s : kDcrNames) {
    DefineRegister(as, std::string(s.name), kSpr, s.number, s.mask);
    if (both) DefineRegister(as, Upper(s.name), kSpr, s.number, s.mask);
    if (!numbered[s.number]) DefineRegister(as, "dcr" + std::to_string(s.number), kSpr, s.number, kAll);
    numbered[s.number] = true;
  }
  for (int i = 0; i < 8; ++i) {
    DefineAbsolute(as, "cr" + std::to_string(i), i);
    DefineAbsolute(as, "crf" + std::to_string(i), i);
    if (both) {
      DefineAbsolute(as, "CR" + std::to_string(i), i);
      DefineAbsolute(as, "CRF" + std::to_string(i), i);
    }
  }
  static constexpr std::pair<std::string_view, int> kBits[] = {
      {"lt", 0}, {"gt", 1}, {"eq", 2}, {"so", 3}, {"un", 3}};
  for (const auto& [name, value] : kBits) {
    DefineAbsolute(as, std::string(name), value);
    if (both) DefineAbsolute(as, Upper(name), value);
  }
}

InstructionRef FindInstruction(const Assembler& as, std::string_view mnemonic) {
  InstructionRef ref;
  ref.opcode = FindOpcode(mnemonic);
  if (ref.opcode == nullptr) ref.simplified = FindSimplified(mnemonic);
  if (!ref && as.dialect->gekkoSprMnemonics && (as.processorMask & kGekkoMask) != 0)
    ref.simplified = GekkoSimplifiedTable().Find(mnemonic);
  return ref;
}

bool EncodeInstruction(Assembler& as, const Statement& st, InstructionRef ref, uint32_t* word) {
  Encoder e(as, st, ref);
  return e.Run(word);
}

bool DataRelocation(Assembler& as, const ExprValue& v, uint32_t offset, int width) {
  uint8_t type;
  if (v.minus != nullptr) {
    bool rel = width == 4 && v.op == kOpNone && v.minus->section == as.section &&
               (v.minus->flags & kDefined);
    if (!rel) {
      ReportError(as, "Illegal or unsupported relocatable expression");
      return false;
    }
    Symbol* sym;
    int32_t addend;
    ExprValue plus = v;
    plus.minus = nullptr;
    SymbolAndAddend(as, plus, &sym, &addend);
    AddRelocation(*as.section, offset, R_PPC_REL32, sym, static_cast<int32_t>(static_cast<uint32_t>(addend) + offset),
                  as.dialect->bindingDecidesReferences);
    return true;
  }
  if (IsGpFamily(v.op)) {
    ReportError(as, "Illegal or unsupported relocation type");
    return false;
  }
  // GNU mode's `@fixup` is an address as any other to a static link.
  if (v.op == kOpFixup && width == 4) {
    ExprValue plain = v;
    plain.op = kOpNone;
    return DataRelocation(as, plain, offset, width);
  }
  if (v.op == kOpNone) {
    // GNU as relocates an address at any offset by the aligned types, as a
    // link writes them byte by byte; native mode names the unaligned ones.
    const bool aligned = as.dialect->alignedRelocationsAnywhere || offset % static_cast<uint32_t>(width) == 0;
    if (width == 4)
      type = aligned ? R_PPC_ADDR32 : R_PPC_UADDR32;
    else
      type = aligned ? R_PPC_ADDR16 : R_PPC_UADDR16;
  } else {
    type = SixteenBitType(v.op);
    if (type == R_PPC_NONE || type == R_PPC_EMB_SDA21) {
      ReportError(as, "Illegal relocatable expression");
      return false;
    }
  }
  Symbol* sym;
  int32_t addend;
  SymbolAndAddend(as, v, &sym, &addend);
  if (as.bigEndian && width == 4 && v.op != kOpNone) offset += 2;
  AddRelocation(*as.section, offset, type, sym, addend, as.dialect->bindingDecidesReferences);
  return true;
}

int GekkoSprNumber(std::string_view name) {
  int number = -1;
  for (const SprName& s : kSprNames)
    if (s.name == name && (s.mask & kGekkoMask) != 0) number = s.number;
  return number;
}

}  // namespace vx::assembler
