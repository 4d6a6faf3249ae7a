// The demangler: the documented examples and edge cases, output cut to the
// buffer, crafted names that must come back unchanged, a round trip of
// random type trees through a small mangler of our own, and the exported
// entry reached through dlsym.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dump_service.h"
#include "messages.h"

namespace vx::linker {
namespace {

std::string Demangled(const std::string& name, size_t size = 256) {
  std::vector<char> out(size + 1, '#');
  Demangle(name.c_str(), out.data(), size);
  EXPECT_EQ(out[size], '#') << "wrote past the buffer";
  return out.data();
}

std::string TypeName(const std::string& name, size_t size = 256) {
  std::vector<char> out(size, '#');
  DemangleTypeName(name.c_str(), out.data(), size);
  return out.data();
}

TEST(DemangleTest, ReadsSymbolNames) {
  const struct {
    const char* mangled;
    const char* demangled;
  } cases[] = {
      {"foo__Fi", "foo(int)"},
      {"bar__3FooCFv", "Foo::bar() const"},
      {"x__3Foo", "Foo::x"},
      {"__ct__3FooFv", "Foo::Foo()"},
      {"__dt__Q23std3FooFv", "std::Foo::~Foo()"},
      {"__pl__3FooFRC3Foo", "Foo::operator +(const Foo&)"},
      {"f__FPCcie", "f(const char*,int,...)"},
      {"g__FPFi_v", "g(void (*)(int))"},
      {"h__FPA10_i", "h(int (*)[10])"},
      {"main", "main"},
      // Leading underscores stay with a plain name; extra ones after the
      // separator belong to the name too.
      {"__foo__Fv", "__foo()"},
      {"a___Fv", "a_()"},
      // The prefixes some tools put in front are dropped.
      {"_#foo__Fi", "foo(int)"},
      {"_@foo__Fi", "foo(int)"},
      // Operators, conversions, templates, member pointers and qualifiers.
      {"__opi__3FooCFv", "Foo::operator int() const"},
      {"__aad__3FooFRC3Foo", "Foo::operator &=(const Foo&)"},
      {"__nwa__FUl", "operator new[](unsigned long)"},
      {"__dla__FPv", "operator delete[](void*)"},
      {"__vc__3VecFi", "Vec::operator []"
                       "(int)"},
      {"__ct__Q23std6Vec<i>Fv", "std::Vec<int>::Vec()"},
      {"get__11Map<i,3,&g>CVFv", "Map<int, 3, &g>::get() const volatile"},
      {"m__FM3FooFi_v", "m(void (Foo::*)(int))"},
      {"n__FM3Fooi", "n(int Foo::*)"},
      {"k__FCPc", "k(char*const)"},
      {"t__FPA2_A3_Sc", "t(signed char (*)[2][3])"},
      {"r__FPFPFv_i_v", "r(void (*)(int (*)(void)))"},
      {"w__FRCQ33std4impl3Buf", "w(const std::impl::Buf&)"},
      {"tmpl__Fi_v", "tmpl(int)"},
      {"e__Fe", "e(...)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Demangled(c.mangled), c.demangled) << c.mangled;
}

TEST(DemangleTest, GivesBackWhatItCannotRead) {
  const char* cases[] = {
      "__pl",              // operator code without a signature
      "__ct__Fv",          // constructor without a class
      "f__Q0Foo",          // a bad count
      "f__3FoFv",          // the count runs into the signature
      "f__0Foo",           // a zero length
      "f__9Foo",           // a length past the end
      "f__3FooG",          // no 'F'
      "f__Fz",             // an unknown type letter
      "f__Fi_iX",          // text after the return type
      "f__Fiei",           // text after the ellipsis
      "f__FA3i",           // a dimension without '_'
      "f__7Foo<i>iFv",     // template arguments end before the component
      "f__5Foo<iFv",       // template arguments end after it
      "f__F3Foo<i",        // template arguments that never end
      "f__",               // nothing after the separator
      "f__F",              // no argument at all
  };
  for (const char* c : cases) EXPECT_EQ(Demangled(c), c);
  // The prefix is dropped from what comes back.
  EXPECT_EQ(Demangled("_%f__Fz"), "f__Fz");
}

TEST(DemangleTest, NestingBeyondAnyRealNameComesBackUnchanged) {
  for (const std::string& crafted :
       {"f__F" + std::string(100000, 'P') + "c", "f__F" + std::string(5000, 'F') + "v",
        "f__F" + std::string(30, 'F') + std::string(30, '_') + std::string(31, 'v'),
        "f__F" + std::string(3000, 'A') + "i", "f__F3Foo" + std::string(4000, '<')}) {
    std::vector<char> out(crafted.size() + 1);
    Demangle(crafted.c_str(), out.data(), out.size());
    EXPECT_EQ(std::string(out.data()), crafted);
  }
}

TEST(DemangleTest, CutsToTheBuffer) {
  EXPECT_EQ(Demangled("foo__Fi", 1), "");
  EXPECT_EQ(Demangled("foo__Fi", 5), "foo(");
  EXPECT_EQ(Demangled("f__Fz", 3), "f_");
  std::string longName(300, 'n');
  EXPECT_EQ(Demangled(longName, 1000), std::string(255, 'n'));
  char untouched = '#';
  Demangle("foo__Fi", &untouched, 0);
  DemangleTypeName("Q23std3Foo", &untouched, 0);
  EXPECT_EQ(untouched, '#');
}

TEST(DemangleTest, ReadsTypeNames) {
  EXPECT_EQ(TypeName("Q23std3Foo"), "std::Foo");
  EXPECT_EQ(TypeName("Q23std6Vec<i>"), "std::Vec<int>");
  EXPECT_EQ(TypeName("Vec<PCc,4>"), "Vec<const char*, 4>");
  EXPECT_EQ(TypeName("3Foo"), "3Foo");
  EXPECT_EQ(TypeName("Q2x"), "Q2x");
  EXPECT_EQ(TypeName("Vec<i>x"), "Vec<i>x");
  EXPECT_EQ(TypeName("Q23std3Foo", 5), "std:");
}

// ---------------------------------------------------------------------------
// A mangler of random type trees, for the round trip.

struct Mangled {
  std::string code;  // mangled form
  std::string text;  // how it reads
};

class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::string Identifier() {
    static const char* names[] = {"Foo", "Bar", "vector", "Node", "x", "impl", "A1"};
    return names[Pick(7)];
  }

  Mangled Basic() {
    static const char letters[] = "bcsilxfDdrvw";
    static const char* names[] = {"bool",  "char",         "short",  "int",
                                  "long",  "long long",    "float",  "short double",
                                  "double", "long double", "void",   "wchar_t"};
    int i = Pick(12);
    return {std::string(1, letters[i]), names[i]};
  }

  Mangled Component(int depth) {
    std::string id = Identifier();
    Mangled m{id, id};
    if (depth > 0 && Pick(3) == 0) {
      m.code += '<';
      m.text += '<';
      int n = 1 + Pick(2);
      for (int i = 0; i < n; ++i) {
        if (i > 0) {
          m.code += ',';
          m.text += ", ";
        }
        if (Pick(3) == 0) {
          std::string number = std::to_string(Pick(100));
          m.code += number;
          m.text += number;
        } else {
          Mangled t = Type(depth - 1);
          m.code += t.code;
          m.text += t.text;
        }
      }
      m.code += '>';
      m.text += '>';
    }
    m.code = std::to_string(m.code.size()) + m.code;
    return m;
  }

  Mangled ClassName(int depth) {
    int n = 1 + Pick(3);
    Mangled m;
    if (n > 1) m.code = "Q" + std::to_string(n);
    for (int i = 0; i < n; ++i) {
      Mangled c = Component(depth);
      m.code += c.code;
      if (i > 0) m.text += "::";
      m.text += c.text;
    }
    return m;
  }

  // Modifiers written before a basic type or class.
  std::pair<std::string, std::string> Modifiers(bool allowSign) {
    std::string code, text;
    if (Pick(3) == 0) code += 'C', text += "const ";
    if (allowSign && Pick(4) == 0) code += 'U', text += "unsigned ";
    if (Pick(6) == 0) code += 'V', text += "volatile ";
    return {code, text};
  }

  Mangled Type(int depth) {
    int kind = depth > 0 ? Pick(7) : Pick(2);
    switch (kind) {
      case 0: {
        Mangled b = Basic();
        auto [code, text] = Modifiers(true);
        return {code + b.code, text + b.text};
      }
      case 1: {
        Mangled c = depth > 0 ? ClassName(depth - 1) : Mangled{"3Foo", "Foo"};
        auto [code, text] = Modifiers(false);
        return {code + c.code, text + c.text};
      }
      case 2:
      case 3: {  // pointer or reference to a plain type
        Mangled t = Type(depth - 1);
        // Chains of pointers read differently around functions and arrays;
        // the pointer cases below cover them.
        if (IsIndirect(t.code)) t = Basic();
        char letter = kind == 2 ? 'P' : 'R';
        bool constant = Pick(4) == 0;
        return {std::string(constant ? "C" : "") + letter + t.code,
                t.text + (letter == 'P' ? "*" : "&") + (constant ? "const" : "")};
      }
      case 4: {  // pointer to function
        std::vector<Mangled> args;
        int n = Pick(3);
        std::string code = "PF", text;
        for (int i = 0; i < n; ++i) {
          args.push_back(Type(depth - 1));
          code += args.back().code;
        }
        Mangled r = Type(depth - 1);
        code += "_" + r.code;
        text = r.text + " (*)(";
        for (int i = 0; i < n; ++i) text += (i > 0 ? ", " : "") + args[size_t(i)].text;
        return {code, text + ")"};
      }
      case 5: {  // pointer to array
        int dims = 1 + Pick(2);
        std::string code = "P", suffix;
        for (int i = 0; i < dims; ++i) {
          std::string d = std::to_string(1 + Pick(20));
          code += "A" + d + "_";
          suffix += "[" + d + "]";
        }
        Mangled e = Basic();
        return {code + e.code, e.text + " (*)" + suffix};
      }
      default: {  // pointer to member
        Mangled c = ClassName(0);
        Mangled t = Basic();
        return {"M" + c.code + t.code, t.text + " " + c.text + "::*"};
      }
    }
  }

  static bool IsIndirect(const std::string& code) {
    size_t i = code.find_first_not_of("CSUV");
    return i != std::string::npos && (code[i] == 'P' || code[i] == 'R' || code[i] == 'M');
  }

  Mangled Symbol() {
    std::string name = "fn" + Identifier();
    Mangled m;
    bool member = Pick(2) == 0;
    Mangled cls;
    if (member) cls = ClassName(2);
    std::string args, shown;
    int n = Pick(5);
    for (int i = 0; i < n; ++i) {
      Mangled t = Type(3);
      args += t.code;
      shown += (i > 0 ? "," : "") + t.text;
    }
    // A lone "v" is the empty list, however it was meant.
    if (n == 0 || args == "v") args = "v", shown.clear();
    else if (Pick(5) == 0) args += "e", shown += ",...";
    bool constant = member && Pick(3) == 0;
    m.code = name + "__" + (member ? cls.code : "") + (constant ? "C" : "") + "F" + args;
    m.text = (member ? cls.text + "::" : "") + name + "(" + shown + ")" + (constant ? " const" : "");
    return m;
  }

 private:
  std::mt19937 rng_;
};

TEST(DemangleTest, RandomTypeTreesSurviveTheRoundTrip) {
  Generator g(20261214);
  for (int i = 0; i < 3000; ++i) {
    Mangled m = g.Symbol();
    ASSERT_EQ(Demangled(m.code, 4096), m.text) << m.code;
    // Cut anywhere, the result is a prefix of the whole and fits.
    size_t cut = 1 + static_cast<size_t>(g.Pick(static_cast<int>(m.text.size()) + 1));
    ASSERT_EQ(Demangled(m.code, cut), m.text.substr(0, cut - 1)) << m.code;
  }
}

TEST(DemangleTest, LinkMessagesShowSymbolNamesDemangled) {
  char text[256];
  FormatMessageText(text, sizeof text, "Undefined: %s in %c", {"draw__6WidgetCFi", "main.o"});
  EXPECT_STREQ(text, "Undefined: Widget::draw(int) const in main.o");
}

// ---------------------------------------------------------------------------
// The exported entry.

#ifdef LINKER_PLUGIN_PATH
TEST(HelperUnmangleTest, AnswersThroughTheExportedName) {
  void* lib = ::dlopen(LINKER_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(lib, nullptr) << ::dlerror();
  using Entry = int32_t (*)(UnmangleRequest*);
  auto unmangle = reinterpret_cast<Entry>(::dlsym(lib, "Helper_Unmangle"));
  ASSERT_NE(unmangle, nullptr);

  char out[64];
  auto request = [&](const char* name, int32_t size, uint8_t mode, uint8_t version) {
    std::memset(out, '#', sizeof out);
    UnmangleRequest r{};
    r.name = name;
    r.out = out;
    r.size = size;
    r.mode = mode;
    r.version = version;
    return unmangle(&r);
  };
  for (uint8_t mode : {0, 1, 6}) {
    EXPECT_EQ(request("bar__3FooCFv", sizeof out, mode, 2), 0);
    EXPECT_STREQ(out, "Foo::bar() const");
  }
  EXPECT_EQ(request("Q23std3Foo", sizeof out, 2, 2), 0);
  EXPECT_STREQ(out, "std::Foo");
  EXPECT_EQ(request("foo__Fi", 4, 0, 2), 0);
  EXPECT_STREQ(out, "foo");

  // Refused requests and an empty buffer leave the output alone.
  EXPECT_EQ(request("foo__Fi", -1, 0, 2), 3);
  EXPECT_EQ(out[0], '#');
  EXPECT_EQ(request("foo__Fi", sizeof out, 0, 1), 3);
  EXPECT_EQ(out[0], '#');
  EXPECT_EQ(request("foo__Fi", 0, 0, 2), 0);
  EXPECT_EQ(out[0], '#');
  UnmangleRequest empty{};
  empty.version = 2;
  EXPECT_EQ(unmangle(&empty), 3);
  ::dlclose(lib);
}
#endif

}  // namespace
}  // namespace vx::linker
