// The C++ name demangler of link messages and of the exported entry. The
// compiler writes a name as the plain name, two underscores, the class (a
// length-prefixed name, or "Q" and a count of them) and the signature;
// operators, constructors and destructors have codes of their own. Nothing
// here ever fails towards the caller: a parse failure unwinds to the entry,
// which gives the text back as it came.
#include <cstring>

#include "dump_service.h"

namespace vx::linker {
namespace {

// A parse failure: unwinds from wherever the parser stands to the entry.
struct Unreadable {};

// Nesting deeper than any real signature has: a crafted name that nests
// further comes back unchanged instead of exhausting the stack.
constexpr int kMaxDepth = 64;
// Function types are read twice (to find the return type that is printed
// first), so nested ones multiply the work; no real name comes near this.
constexpr long kMaxSteps = 1 << 16;

// Where text goes: at most `room` more characters; the rest is dropped.
class Cursor {
 public:
  Cursor(char* out, size_t room) : at_(out), room_(room) {}
  void Put(char c) {
    if (room_ == 0) return;
    *at_++ = c;
    --room_;
  }
  void Put(const char* text, size_t n) {
    size_t take = n < room_ ? n : room_;
    std::memcpy(at_, text, take);
    at_ += take;
    room_ -= take;
  }
  void Put(const char* text) { Put(text, std::strlen(text)); }
  // Ends the text; nothing more is taken after it.
  void Close() {
    *at_ = 0;
    room_ = 0;
  }

 private:
  char* at_;
  size_t room_;
};

// Writing through an absent cursor parses without printing.
void Put(Cursor* c, char ch) {
  if (c != nullptr) c->Put(ch);
}
void Put(Cursor* c, const char* text) {
  if (c != nullptr) c->Put(text);
}
void Put(Cursor* c, const char* text, size_t n) {
  if (c != nullptr) c->Put(text, n);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsModifier(char c) { return c == 'C' || c == 'S' || c == 'U' || c == 'V'; }

const char* ModifierText(char c) {
  switch (c) {
    case 'C': return "const";
    case 'S': return "signed";
    case 'U': return "unsigned";
    default: return "volatile";
  }
}

// A run of modifier letters [begin, end).
struct Modifiers {
  const char* begin;
  const char* end;
  bool Any() const { return begin != end; }
};

struct Operator {
  const char* code;
  const char* text;
};

// Three-letter codes come before their two-letter prefixes so that they win.
constexpr Operator kOperators[] = {
    {"aad", "operator &="}, {"dla", "operator delete[]"}, {"nwa", "operator new[]"},
    {"adv", "operator /="}, {"aer", "operator ^="},       {"als", "operator <<="},
    {"amd", "operator %="}, {"ami", "operator -="},       {"amu", "operator *="},
    {"aor", "operator |="}, {"apl", "operator +="},       {"ars", "operator >>="},
    {"aa", "operator &&"},  {"ad", "operator &"},         {"as", "operator ="},
    {"cl", "operator ()"},  {"cm", "operator ,"},         {"co", "operator ~"},
    {"ct", "!"},            {"dl", "operator delete"},    {"dt", "~"},
    {"dv", "operator /"},   {"eq", "operator =="},        {"er", "operator ^"},
    {"ge", "operator >="},  {"gt", "operator >"},         {"le", "operator <="},
    {"ls", "operator <<"},  {"lt", "operator <"},         {"md", "operator %"},
    {"mi", "operator -"},   {"ml", "operator *"},         {"mm", "operator --"},
    {"ne", "operator !="},  {"nt", "operator !"},         {"nw", "operator new"},
    {"oo", "operator ||"},  {"op", "operator "},          {"or", "operator |"},
    {"pl", "operator +"},   {"pp", "operator ++"},        {"rf", "operator ->"},
    {"rm", "operator ->*"}, {"rs", "operator >>"},        {"vc", "operator []"},
};

class Parser {
 public:
  // "__" and an operator code at p (after the underscores); null when the
  // text there is no operator name.
  const char* OperatorName(Cursor* name, const char* p) {
    const Operator* op = nullptr;
    for (const Operator& o : kOperators) {
      size_t n = std::strlen(o.code);
      if (std::strncmp(p, o.code, n) == 0) {
        op = &o;
        p += n;
        break;
      }
    }
    if (op == nullptr) return nullptr;
    if (std::strcmp(op->code, "op") == 0) {
      Put(name, op->text);
      p = Type(name, p);
    } else {
      if (*p == 0) {
        name->Close();
        return p;
      }
      Put(name, op->text);
      if (*p == '<') p = TemplateArgs(name, p);
    }
    if (p[0] != '_' || p[1] != '_') return nullptr;
    name->Close();
    return p + 2;
  }

  // A class name: one length-prefixed component, or "Q", a count and that
  // many. In constructor form the last component follows again after "::"
  // or "::~", without its template arguments.
  const char* QualifiedName(Cursor* c, const char* p, bool ctorForm = false, bool dtor = false) {
    Depth depth(*this);
    int count = 1;
    if (*p == 'Q') {
      if (p[1] < '1' || p[1] > '9') throw Unreadable{};
      count = p[1] - '0';
      p += 2;
    }
    const char* last = nullptr;
    size_t lastLength = 0;
    for (int i = 0; i < count; ++i) {
      if (i > 0) Put(c, "::");
      if (!IsDigit(*p)) throw Unreadable{};
      size_t length = 0;
      while (IsDigit(*p)) {
        length = length * 10 + static_cast<size_t>(*p++ - '0');
        if (length > 0xFFFF) throw Unreadable{};
      }
      if (length == 0) throw Unreadable{};
      last = p;
      lastLength = length;
      p = Component(c, p, length, true);
    }
    if (ctorForm) {
      Put(c, dtor ? "::~" : "::");
      Component(c, last, lastLength, false);
    }
    return p;
  }

  // `length` characters of a class component; template arguments in it
  // are printed only when `withArgs` is set.
  const char* Component(Cursor* c, const char* p, size_t length, bool withArgs) {
    if (strnlen(p, length) < length) throw Unreadable{};
    const char* end = p + length;
    while (p < end) {
      if (*p == '<') {
        p = TemplateArgs(withArgs ? c : nullptr, p);
        if (p != end) throw Unreadable{};
        break;
      }
      Put(c, *p++);
    }
    return end;
  }

  // A function's argument list and its qualifiers; the text must end there.
  void Arguments(Cursor* c, const char* p) {
    Depth depth(*this);
    bool isConst = false, isVolatile = false;
    if (*p == 'C') {
      isConst = true;
      ++p;
    }
    if (*p == 'V') {
      isVolatile = true;
      ++p;
    }
    if (*p != 'F') throw Unreadable{};
    ++p;
    Put(c, '(');
    if (!(p[0] == 'v' && p[1] == 0)) {
      for (;;) {
        if (*p == 'e') {
          if (p[1] != 0) throw Unreadable{};
          Put(c, "...");
          break;
        }
        if (*p == '_') {
          // The return type is read but not shown.
          p = Type(nullptr, p + 1);
          if (*p != 0) throw Unreadable{};
          break;
        }
        p = Type(c, p);
        if (*p == 0) break;
        if (*p != '_') Put(c, ',');
      }
    }
    Put(c, ')');
    if (isConst) Put(c, " const");
    if (isVolatile) Put(c, " volatile");
  }

  const char* Type(Cursor* c, const char* p) {
    Depth depth(*this);
    const char* start = p;
    while (IsModifier(*p)) ++p;
    Modifiers mods{start, p};
    switch (*p) {
      case 'P':
      case 'R':
      case 'M':
        return Pointer(c, start);
      case 'A':
        return ArrayType(c, p, nullptr);
      case 'F':
        return FunctionType(c, p, nullptr);
      default:
        break;
    }
    const char* basic = BasicType(*p);
    if (basic == nullptr && !IsDigit(*p) && *p != 'Q') throw Unreadable{};
    for (const char* m = mods.begin; m != mods.end; ++m) {
      Put(c, ModifierText(*m));
      Put(c, ' ');
    }
    if (basic != nullptr) {
      Put(c, basic);
      return p + 1;
    }
    return QualifiedName(c, p);
  }

  static const char* BasicType(char letter) {
    switch (letter) {
      case 'b': return "bool";
      case 'c': return "char";
      case 's': return "short";
      case 'i': return "int";
      case 'l': return "long";
      case 'x': return "long long";
      case 'f': return "float";
      case 'D': return "short double";
      case 'd': return "double";
      case 'r': return "long double";
      case 'v': return "void";
      case 'w': return "wchar_t";
      default: return nullptr;
    }
  }

  // One element of a pointer chain at p (its modifiers, then P, R or M and
  // M's class): returns the position after it, or null when p holds no
  // chain element.
  const char* ChainElement(const char* p, Modifiers* mods, char* kind, const char** cls) {
    const char* start = p;
    while (IsModifier(*p)) ++p;
    if (*p != 'P' && *p != 'R' && *p != 'M') return nullptr;
    *mods = {start, p};
    *kind = *p++;
    *cls = p;
    if (*kind == 'M') p = QualifiedName(nullptr, p);
    return p;
  }

  void PutModifiersAfter(Cursor* c, Modifiers mods) {
    for (const char* m = mods.begin; m != mods.end; ++m) {
      if (m != mods.begin) Put(c, ' ');
      Put(c, ModifierText(*m));
    }
  }

  // A pointer, reference or pointer to member at `start` (its modifiers
  // first).
  const char* Pointer(Cursor* c, const char* start) {
    // Find what the chain finally points at.
    Modifiers mods{};
    char kind = 0;
    const char* cls = nullptr;
    const char* pointee = ChainElement(start, &mods, &kind, &cls);
    const char* end = pointee;
    Modifiers m2{};
    char k2 = 0;
    const char* c2 = nullptr;
    while (const char* next = ChainElement(end, &m2, &k2, &c2)) end = next;
    const char* target = end;
    while (IsModifier(*target)) ++target;
    if (*target == 'A') return ArrayType(c, target, start);
    if (*target == 'F') return FunctionType(c, target, start);

    const char* after = Type(c, pointee);
    if (kind == 'M') {
      Put(c, ' ');
      QualifiedName(c, cls);
      Put(c, "::*");
    } else {
      Put(c, kind == 'P' ? '*' : '&');
    }
    PutModifiersAfter(c, mods);
    return after;
  }

  // The pointer chain at `chain` as it stands inside the parentheses of a
  // pointer to function or array.
  void PointerQualifiers(Cursor* c, const char* chain) {
    Modifiers mods{};
    char kind = 0;
    const char* cls = nullptr;
    while (const char* next = ChainElement(chain, &mods, &kind, &cls)) {
      if (kind == 'M') {
        QualifiedName(c, cls);
        Put(c, "::*");
      } else {
        Put(c, kind == 'P' ? '*' : '&');
      }
      PutModifiersAfter(c, mods);
      chain = next;
    }
  }

  // "A" dimension "_" ... element type.
  const char* ArrayType(Cursor* c, const char* p, const char* qualifier) {
    Depth depth(*this);
    const char* dims = p;
    while (*p == 'A') {
      ++p;
      while (IsDigit(*p)) ++p;
      if (*p != '_') throw Unreadable{};
      ++p;
    }
    const char* after = Type(c, p);
    if (qualifier != nullptr) {
      Put(c, " (");
      PointerQualifiers(c, qualifier);
      Put(c, ')');
    }
    Put(c, '[');
    for (const char* d = dims; *d == 'A';) {
      if (d != dims) Put(c, "][");
      const char* digits = ++d;
      while (IsDigit(*d)) ++d;
      Put(c, digits, static_cast<size_t>(d - digits));
      ++d;  // '_'
    }
    Put(c, ']');
    return after;
  }

  // "F" arguments "_" return type.
  const char* FunctionType(Cursor* c, const char* p, const char* qualifier) {
    Depth depth(*this);
    const char* args = p + 1;
    const char* q = args;
    while (*q != '_') q = Type(nullptr, q);
    const char* after = Type(c, q + 1);
    if (qualifier != nullptr) {
      Put(c, " (");
      PointerQualifiers(c, qualifier);
      Put(c, ')');
    }
    Put(c, '(');
    for (q = args; *q != '_';) {
      if (q != args) Put(c, ", ");
      q = Type(c, q);
    }
    Put(c, ')');
    return after;
  }

  // "<" arguments ">" of a template.
  const char* TemplateArgs(Cursor* c, const char* p) {
    Depth depth(*this);
    Put(c, '<');
    ++p;
    for (;;) {
      if (*p == '&' || *p == '=') {
        const char* begin = *p == '&' ? p : p + 1;
        ++p;
        while (*p != ',' && *p != '>') {
          if (*p == 0) throw Unreadable{};
          ++p;
        }
        Put(c, begin, static_cast<size_t>(p - begin));
      } else {
        const char* q = p;
        while (IsDigit(*q)) ++q;
        if (q != p && (*q == ',' || *q == '>')) {
          Put(c, p, static_cast<size_t>(q - p));
          p = q;
        } else {
          p = Type(c, p);
        }
      }
      if (*p == ',') {
        Put(c, ", ");
        ++p;
      } else if (*p == '>') {
        Put(c, '>');
        return p + 1;
      } else {
        throw Unreadable{};
      }
    }
  }

 private:
  // Counts the nesting of the parse routines.
  class Depth {
   public:
    explicit Depth(Parser& p) : p_(p) {
      if (++p_.nesting_ > kMaxDepth || ++p_.steps_ > kMaxSteps) throw Unreadable{};
    }
    ~Depth() { --p_.nesting_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

   private:
    Parser& p_;
  };

  int nesting_ = 0;
  long steps_ = 0;
};

// The text unchanged, cut to size - 1 characters.
void CopyUnchanged(const char* text, char* out, size_t size) {
  size_t n = strnlen(text, size - 1);
  std::memcpy(out, text, n);
  out[n] = 0;
}

bool NameIs(const char* name, const char* text) { return std::strcmp(name, text) == 0; }

}  // namespace

void Demangle(const char* mangled, char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  const char* p = mangled != nullptr ? mangled : "";
  if (p[0] == '_' && (p[1] == '#' || p[1] == '%' || p[1] == '@')) p += 2;
  try {
    Parser parser;
    char nameBuffer[256];
    Cursor name(nameBuffer, sizeof nameBuffer - 1);
    Cursor output(out, size - 1);
    const char* q = nullptr;
    if (p[0] == '_' && p[1] == '_') q = parser.OperatorName(&name, p + 2);
    if (q == nullptr) {
      name = Cursor(nameBuffer, sizeof nameBuffer - 1);
      const char* s = p;
      while (*s == '_') name.Put(*s++);
      while (*s != 0 && !(s[0] == '_' && s[1] == '_')) name.Put(*s++);
      if (*s == 0) {
        name.Close();
        output.Put(nameBuffer);
        output.Close();
        return;
      }
      s += 2;
      while (*s == '_') name.Put(*s++);
      name.Close();
      q = s;
    }
    bool special = NameIs(nameBuffer, "!") || NameIs(nameBuffer, "~");
    if (*q == 'F') {
      if (special) throw Unreadable{};
      output.Put(nameBuffer);
      parser.Arguments(&output, q);
    } else if (IsDigit(*q) || *q == 'Q') {
      if (special) {
        q = parser.QualifiedName(&output, q, true, NameIs(nameBuffer, "~"));
        parser.Arguments(&output, q);
      } else {
        q = parser.QualifiedName(&output, q);
        output.Put("::");
        output.Put(nameBuffer);
        if (*q != 0) parser.Arguments(&output, q);
      }
    } else {
      throw Unreadable{};
    }
    output.Close();
  } catch (const Unreadable&) {
    CopyUnchanged(p, out, size);
  }
}

void DemangleTypeName(const char* name, char* out, size_t size) {
  if (out == nullptr || size == 0) return;
  const char* p = name != nullptr ? name : "";
  if (p[0] == 'Q' && p[1] >= '1' && p[1] <= '9') {
    try {
      Parser parser;
      Cursor output(out, size - 1);
      if (*parser.QualifiedName(&output, p) != 0) throw Unreadable{};
      output.Close();
      return;
    } catch (const Unreadable&) {
    }
  }
  if (std::strchr(p, '<') != nullptr) {
    try {
      Parser parser;
      Cursor output(out, size - 1);
      const char* s = p;
      while (*s != 0) {
        if (*s == '<') {
          s = parser.TemplateArgs(&output, s);
          if (*s != 0) throw Unreadable{};
          break;
        }
        output.Put(*s++);
      }
      output.Close();
      return;
    } catch (const Unreadable&) {
    }
  }
  CopyUnchanged(p, out, size);
}

int32_t UnmangleForRequest(const UnmangleRequest* request) {
  if (request == nullptr || request->name == nullptr || request->out == nullptr ||
      request->size < 0 || request->version != 2)
    return 3;
  size_t size = static_cast<size_t>(request->size);
  if (request->mode == 0 || request->mode == 1 || request->mode == 6)
    Demangle(request->name, request->out, size);
  else
    DemangleTypeName(request->name, request->out, size);
  return 0;
}

}  // namespace vx::linker
