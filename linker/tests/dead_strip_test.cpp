// Dead-stripping of real links: GNU-assembled objects and archives, linked
// by the request entry up to the point where the output would be written.
// What the walk kept is read from the link's records and from the reference
// tree in the link map; what it reported from the messages.
#include "linked_sources_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkedSources;
using testing::Source;

// The tests assemble small sources, link them through LinkSources and check which symbols stayed
// live, what the link map's reference tree says and which messages came out. Two tables of cases
// drive one shared test body each, a generator builds call chains of a given length, and the last
// test links an object that carries compiler data. In each test the callback given to LinkSources
// reads the Linker and copies its findings into locals, which are compared after the call returns.
// Panel settings have to be made before LinkSources, since the link runs inside it.
constexpr char kStartCallsF[] =
    " .text\n .globl __start\n .type __start,@function\n__start: bl callee\n blr\n"
    " .size __start,.-__start\n";
// Both functions share one .text section and nothing calls sibling. It is live in the cases below
// purely because its block is kept whole once callee is reached.
constexpr char kDefinesF[] =
    " .text\n .globl callee\n .type callee,@function\ncallee: nop\n blr\n .size callee,.-callee\n"
    " .globl sibling\n .type sibling,@function\nsibling: blr\n .size sibling,.-sibling\n";
// As a second object beside kStartCallsF this is dropped, since no relocation leads to g. In the
// partial link the same text is kept without a reference.
constexpr char kDefinesG[] = " .text\n .globl g\n .type g,@function\ng: blr\n .size g,.-g\n";
// The single bl makes one relocation, so the tree carries one not-found line for it. The lis/addi
// pair of kStartAddressesMissing makes two such lines but still a single error message.
constexpr char kStartCallsMissing[] =
    " .text\n .globl __start\n .type __start,@function\n__start: bl missing\n blr\n"
    " .size __start,.-__start\n";
// A weak reference, read as an address (both halves) before it is called.
constexpr char kStartWeaklyCallsF[] =
    " .text\n .globl __start\n .type __start,@function\n .weak callee\n"
    "__start: lis 9,callee@ha\n addi 9,9,callee@l\n bl callee\n blr\n .size __start,.-__start\n";
// The weak call to callee cannot fetch an archive member by itself. The strong call to g reaches
// kGCallsF, whose own strong call to callee does, and the weak reference then binds to that
// definition.
constexpr char kStartWeaklyCallsFAndCallsG[] =
    " .text\n .globl __start\n .type __start,@function\n .weak callee\n"
    "__start: bl callee\n bl g\n blr\n .size __start,.-__start\n";
// The address of a name defined nowhere, in both halves.
constexpr char kStartAddressesMissing[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: lis 9,_Z7missingv@ha\n addi 9,9,_Z7missingv@l\n blr\n .size __start,.-__start\n";
// No source refers to this name, so as an archive member it has to stay out, in a partial link
// too.
constexpr char kDefinesUnused[] =
    " .text\n .globl unused\n .type unused,@function\nunused: blr\n .size unused,.-unused\n";
// Calling g makes code of the kCtorsOfG object live, which is the condition for keeping that
// object's constructor entry.
constexpr char kStartCallsG[] =
    " .text\n .globl __start\n .type __start,@function\n__start: bl g\n blr\n"
    " .size __start,.-__start\n";
// The reference to callee is strong, so this object can bring in an archive member. In the last
// partial-link case it does so without any __start in the link.
constexpr char kGCallsF[] =
    " .text\n .globl g\n .type g,@function\ng: bl callee\n blr\n .size g,.-g\n";
// The word at ctor_g holds the address of g, so an entry taken as a root unconditionally would
// keep g alive. One case links this object with nothing calling g and expects both names dead;
// another calls g and expects both live.
constexpr char kCtorsOfG[] =
    " .text\n .globl g\n .type g,@function\ng: blr\n .size g,.-g\n"
    " .section .ctors,\"aw\"\n .globl ctor_g\n .type ctor_g,@object\nctor_g: .long g\n"
    " .size ctor_g,4\n";

// One row of the table, in the order the braces fill it. In a Source the first member gives the
// object's name, so "b" is reported as b.o, and a true third member makes it an archive member,
// reported as "lib.a b.o".
struct LinkCase {
  const char* what;
  std::vector<Source> sources;
  int16_t projectType;  // 0 application, 2 partial link
  // Names left out of both lists are not checked. The case with two copies of f lists it in
  // neither, because a name alone cannot tell the copies apart; there the tree shows which one was
  // kept.
  std::vector<std::string> live, dead;
  // Lines in exact order. The number is the depth in the walk and is preceded by depth + 1 spaces,
  // so depth 3 starts with four; not-found lines have neither. An empty list means the tree is not
  // compared.
  std::vector<std::string> tree;
  // Compared exactly and in order, apart from the "Link failed." line. An empty list therefore
  // demands a link that reports nothing else, warnings included.
  std::vector<std::string> messages;
};

// googletest finds this overload by argument-dependent lookup and shows the description when a
// case fails, instead of the raw bytes of the struct.
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.what; }

// An object without compiler data is kept whole once reached: each of its
// sections is a candidate, and each walk of a block that stays whole ends
// with the block's first symbol one level down.
std::vector<std::string> WholeRest(const std::vector<std::string>& objects) {
  // Each object adds four lines: .data at depth 1 and 2, then .bss at depth 1 and 2. For a.o and
  // b.o that makes eight, with all of a.o first, so the objects must be passed in link order. The
  // .text section is left out because the walk reaches it through its functions, at a depth that
  // differs from case to case.
  std::vector<std::string> out;
  for (const std::string& o : objects)
    for (const char* sec : {".data", ".bss"}) {
      out.push_back(std::string("  1] ") + sec + " (section,local) found in " + o);
      out.push_back(std::string("   2] ") + sec + " (section,local) found in " + o);
    }
  return out;
}
// The first list is taken by value, so it can be extended and returned without touching the
// caller's copy. The order of the arguments is part of the expectation, since trees are compared
// line by line.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The first case shows how to read a tree. __start is at depth 1 and its call puts callee at 2;
// the rest of callee's block, sibling and the .text symbol of b.o, follows at 3. Only then does
// the walk come back to a.o and list its own .text at 2. The .data and .bss sections of both
// objects come last, as WholeRest builds them.
const std::vector<LinkCase> kLinkCases = {
    {"a function reached through a relocation is kept with its object's other code; an "
     "object nothing reaches is dropped",
     {{"a", kStartCallsF}, {"b", kDefinesF}, {"c", kDefinesG}},
     0,
     {"__start", "callee", "sibling"},
     {"g"},
     Join({"  1] __start (func,global) found in a.o", "   2] callee (func,global) found in b.o",
           "    3] sibling (func,global) found in b.o", "    3] .text (section,local) found in b.o",
           "   2] .text (section,local) found in a.o"},
          WholeRest({"a.o", "b.o"})),
     {}},
    {"a name defined nowhere, in an application: the not-found line, an error naming the "
     "referrer and file",
     {{"a", kStartCallsMissing}},
     0,
     {"__start"},
     {},
     Join({"  1] __start (func,global) found in a.o", ">>> SYMBOL NOT FOUND: missing",
           "   2] .text (section,local) found in a.o"},
          WholeRest({"a.o"})),
     {"undefined: 'missing' | Referenced from '__start' in a.o"}},
    {"a name defined nowhere whose address takes two relocations is said once for its referrer",
     {{"a", kStartAddressesMissing}},
     0,
     {"__start"},
     {},
     Join({"  1] __start (func,global) found in a.o", ">>> SYMBOL NOT FOUND: _Z7missingv",
           ">>> SYMBOL NOT FOUND: _Z7missingv", "   2] .text (section,local) found in a.o"},
          WholeRest({"a.o"})),
     {"undefined: 'missing()' | Referenced from '__start' in a.o"}},
    {"a weak reference nothing defines brings no archive member in and is no fault",
     {{"a", kStartWeaklyCallsF}, {"b", kDefinesF, true}},
     0,
     {"__start"},
     {"callee", "sibling"},
     // Said once the walk has shown that nothing else brings the member in.
     Join(Join({"  1] __start (func,global) found in a.o", "   2] .text (section,local) found in a.o"},
               WholeRest({"a.o"})),
          {">>> SYMBOL NOT FOUND: callee", ">>> SYMBOL NOT FOUND: callee",
           ">>> SYMBOL NOT FOUND: callee"}),
     {}},
    {"a weak reference binds to a definition another reference brought in",
     {{"a", kStartWeaklyCallsFAndCallsG}, {"g", kGCallsF}, {"b", kDefinesF, true}},
     0,
     {"__start", "g", "callee"},
     {},
     {},
     {}},
    {"an archive member comes in only when reached",
     {{"a", kStartCallsF}, {"b", kDefinesF, true}, {"c", kDefinesUnused, true}},
     0,
     {"__start", "callee", "sibling"},
     {"unused"},
     Join({"  1] __start (func,global) found in a.o",
           "   2] callee (func,global) found in lib.a b.o",
           "    3] sibling (func,global) found in lib.a b.o",
           "    3] .text (section,local) found in lib.a b.o",
           "   2] .text (section,local) found in a.o"},
          WholeRest({"a.o", "lib.a b.o"})),
     {}},
    {"a constructor entry of an object with no other live code stays out",
     {{"a", kStartCallsF}, {"b", kDefinesF}, {"c", kCtorsOfG}},
     0,
     {"__start", "callee"},
     {"g", "ctor_g"},
     Join({"  1] __start (func,global) found in a.o", "   2] callee (func,global) found in b.o",
           "    3] sibling (func,global) found in b.o", "    3] .text (section,local) found in b.o",
           "   2] .text (section,local) found in a.o"},
          WholeRest({"a.o", "b.o"})),
     {}},
    {"once a function of its object is live, the constructor entry is kept after the "
     "object's other sections",
     {{"a", kStartCallsG}, {"c", kCtorsOfG}},
     0,
     {"__start", "g", "ctor_g"},
     {},
     Join(Join({"  1] __start (func,global) found in a.o", "   2] g (func,global) found in c.o",
                "    3] .text (section,local) found in c.o",
                "   2] .text (section,local) found in a.o"},
               WholeRest({"a.o", "c.o"})),
          // Every symbol of a constructor block is a root of its own.
          {"  1] .ctors (section,local) found in c.o", "  1] ctor_g (object,global) found in c.o"}),
     // Nothing references "_ctors", so the kept constructor would never run.
     {"Static initializers must be called before 'main'.\rPlease see '_ctors' in __ppc_eabi_init "
      "for example."}},
    {"a partial link without dead-stripping keeps every object whole and leaves "
     "references open",
     {{"a", kStartCallsMissing}, {"c", kDefinesG}},
     2,
     {"__start", "g", "missing"},
     {},
     {"  1] .text (section,local) found in a.o", "   2] __start (func,global) found in a.o",
      ">>> SYMBOL NOT FOUND: missing", "   2] .text (section,local) found in a.o",
      "  1] .data (section,local) found in a.o", "   2] .data (section,local) found in a.o",
      "  1] .bss (section,local) found in a.o", "   2] .bss (section,local) found in a.o",
      "  1] .text (section,local) found in c.o", "   2] g (func,global) found in c.o",
      "   2] .text (section,local) found in c.o", "  1] .data (section,local) found in c.o",
      "   2] .data (section,local) found in c.o", "  1] .bss (section,local) found in c.o",
      "   2] .bss (section,local) found in c.o"},
     {}},
    {"an object's definition of a built-in generated name gives way to it; references reach "
     "the generated symbols",
     {{"a",
       " .text\n .globl __start\n .type __start,@function\n__start: lis r3,_stack_addr@ha\n"
       " addi r3,r3,_stack_addr@l\n lis r4,_f_text@ha\n blr\n .size __start,.-__start\n"
       " .data\n .globl _stack_addr\n .type _stack_addr,@object\n_stack_addr: .long 0\n"
       " .size _stack_addr,4\n"}},
     0,
     {"__start", "_f_text"},
     {},
     Join({"  1] __start (func,global) found in a.o",
           "   2] _stack_addr found as linker generated symbol",
           "   2] _f_text found as linker generated symbol",
           "   2] .text (section,local) found in a.o"},
          {"  1] .data (section,local) found in a.o", "   2] .data (section,local) found in a.o",
           "  1] .bss (section,local) found in a.o", "   2] .bss (section,local) found in a.o"}),
     {"Symbol '_stack_addr' defined in 'a.o' is also defined as a linker generated symbol.\r"
      "The linker generated symbol will be used."}},
    {"a member's copy that lost to another member's while reading wins once its block is "
     "walked whole: a later reference to the name reaches it, not the copy nothing reached",
     {{"a",
       " .text\n .globl __start\n .type __start,@function\n__start: bl h\n bl f\n blr\n"
       " .size __start,.-__start\n"},
      {"m1", " .text\n .globl f\n .type f,@function\nf: blr\n .size f,.-f\n", true},
      {"m2",
       " .text\n .globl h\n .type h,@function\nh: blr\n .size h,.-h\n"
       " .globl f\n .type f,@function\nf: blr\n .size f,.-f\n",
       true}},
     0,
     {"__start", "h"},
     {},
     Join({"  1] __start (func,global) found in a.o", "   2] h (func,global) found in lib.a m2.o",
           "    3] f (func,global) found in lib.a m2.o", "    3] >>> UNREFERENCED DUPLICATE f",
           "    3] >>> (func,global) found in lib.a m1.o",
           "    3] .text (section,local) found in lib.a m2.o",
           "   2] .text (section,local) found in a.o"},
          WholeRest({"a.o", "lib.a m2.o"})),
     {}},
    {"a partial link without dead-stripping still takes archive members only when reached",
     {{"a", kGCallsF}, {"b", kDefinesF, true}, {"c", kDefinesUnused, true}},
     2,
     {"g", "callee"},
     {"unused"},
     {},
     {}},
};

// googletest builds a new fixture object for each row of the table, and GetParam() returns that
// row.
class WhatTheRootsReach : public LinkedSources, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(WhatTheRootsReach, KeptDroppedTreeAndMessages) {
  {
    const LinkCase& c = GetParam();
    // The project type decides whether the link strips at all, so it has to be in place before
    // LinkSources starts.
    panels_.project.projectType = c.projectType;
    // These collect the names that turned out wrong, not the names that are live or dead: live
    // takes those expected live that are not, dead takes those expected dead that are kept. Both
    // should end empty, and a failure then prints exactly the offending names.
    std::vector<std::string> live, dead;
    LinkSources(c.sources, [&](Linker& lk) {
      for (const std::string& n : c.live)
        if (!IsLive(lk, n.c_str())) live.push_back(n);
      for (const std::string& n : c.dead)
        if (IsLive(lk, n.c_str())) dead.push_back(n);
    });
    // Lists that the callback did not fill are empty and would pass both checks below, so a case
    // without messages has to show that the link was looked at. A case that expects messages may
    // end earlier and is then judged by its messages.
    EXPECT_TRUE(looked_ || !c.messages.empty());
    EXPECT_EQ(live, std::vector<std::string>{}) << "not kept";
    EXPECT_EQ(dead, std::vector<std::string>{}) << "kept";
    if (!c.tree.empty()) {
      EXPECT_EQ(Tree(), c.tree);
    }
    // A failing link adds a general "Link failed." line. It is taken out here so that the table
    // lists just the message that tells why.
    std::vector<std::string> shown;
    for (const std::string& l : Lines())
      if (l != "Link failed.") shown.push_back(l);
    EXPECT_EQ(shown, c.messages);
  }
}

// Without a name generator the cases are numbered by their place in the table, starting at 0.
// Inserting a row shifts the test names of those after it, which matters to filters that pick
// cases by number.
INSTANTIATE_TEST_SUITE_P(Links, WhatTheRootsReach, ::testing::ValuesIn(kLinkCases));

// Exception-index entries: kept exactly when the function they describe is;
// the first one kept asks for the run-time support routine.
constexpr char kStartWithIndex[] =
    " .text\n .globl __start\n .type __start,@function\n__start: blr\n .size __start,.-__start\n"
    " .section extab,\"a\"\n .globl tab_start\n .type tab_start,@object\ntab_start: .long 0\n"
    " .size tab_start,4\n"
    " .section extabindex,\"a\"\n .globl ix_start\n .type ix_start,@object\n"
    "ix_start: .long __start\n .long 4\n .long tab_start\n .size ix_start,12\n";
// The first word of the entry points at other, which no code calls. The entry must not keep its
// function alive: the function decides about the entry. The third word is 0, so this entry refers
// to no table, unlike ix_start.
constexpr char kOtherWithIndex[] =
    " .text\n .globl other\n .type other,@function\nother: blr\n .size other,.-other\n"
    " .section extabindex,\"a\"\n .globl ix_other\n .type ix_other,@object\n"
    "ix_other: .long other\n .long 4\n .long 0\n .size ix_other,12\n";
// The first word is a plain 0 without a relocation, so the entry has no function to follow,
// although lone sits in the same object. This is what brings up the "Missing exception function"
// message.
constexpr char kIndexWithoutFunction[] =
    " .text\n .globl lone\n .type lone,@function\nlone: blr\n .size lone,.-lone\n"
    " .section extabindex,\"a\"\n .globl ix_lone\n .type ix_lone,@object\n"
    "ix_lone: .long 0\n .long 4\n .long 0\n .size ix_lone,12\n";
// No source here refers to this routine. As an archive member it can therefore come in only
// through the linker's own request when it keeps an index entry.
constexpr char kRuntime[] =
    " .text\n .globl __init_cpp_exceptions\n .type __init_cpp_exceptions,@function\n"
    "__init_cpp_exceptions: blr\n .size __init_cpp_exceptions,.-__init_cpp_exceptions\n";

// The messages are compared for each case, but live, dead and kept only where no messages are
// expected.
struct ExceptionCase {
  const char* what;
  std::vector<Source> sources;
  std::vector<std::string> live, dead;
  // Counts entries, not objects or words: ix_start is three words, 12 bytes, and counts as 1.
  int32_t kept;  // exception-index entries counted
  std::vector<std::string> messages;
};
void PrintTo(const ExceptionCase& c, std::ostream* os) { *os << c.what; }

const std::vector<ExceptionCase> kExceptionCases = {
    {"the entry of a live function is kept; without the run-time routine that is an error",
     {{"a", kStartWithIndex}, {"b", kOtherWithIndex}},
     {"ix_start", "tab_start"},
     {"ix_other", "other"},
     1,
     {"Missing runtime file in project '__init_cpp_exceptions'."}},
    {"the run-time routine of an archive comes in with the first kept entry",
     {{"a", kStartWithIndex}, {"r", kRuntime, true}},
     {"ix_start", "__init_cpp_exceptions"},
     {},
     1,
     {}},
    {"an entry that names no function is an error",
     {{"a", kStartWithIndex}, {"r", kRuntime, true}, {"c", kIndexWithoutFunction}},
     {"ix_start"},
     {"ix_lone"},
     1,
     {"Missing exception function in file c.o."}},
};

class ExceptionIndex : public LinkedSources, public ::testing::WithParamInterface<ExceptionCase> {};

TEST_P(ExceptionIndex, EntriesFollowTheirFunctions) {
  const ExceptionCase& c = GetParam();
  std::vector<std::string> live, dead;
  // No count can be -1, so if the callback does not run, the comparison with the expected count
  // fails. This test does not look at looked_, and the two name lists would pass empty.
  int32_t kept = -1;
  LinkSources(c.sources, [&](Linker& lk) {
    for (const std::string& n : c.live)
      if (!IsLive(lk, n.c_str())) live.push_back(n);
    for (const std::string& n : c.dead)
      if (IsLive(lk, n.c_str())) dead.push_back(n);
    kept = lk.run.strip.exceptionCount;
  });
  std::vector<std::string> shown;
  for (const std::string& l : Lines())
    if (l != "Link failed.") shown.push_back(l);
  EXPECT_EQ(shown, c.messages);
  // A case that expects an error is settled by its messages; what the walk had kept when the error
  // came up is not compared.
  if (c.messages.empty()) {
    EXPECT_EQ(live, std::vector<std::string>{}) << "not kept";
    EXPECT_EQ(dead, std::vector<std::string>{}) << "kept";
    EXPECT_EQ(kept, c.kept);
  }
}

INSTANTIATE_TEST_SUITE_P(Links, ExceptionIndex, ::testing::ValuesIn(kExceptionCases));

// A chain of `n` functions, each calling the next; the last returns.
std::string CallChain(int n) {
  // For n = 3 the text holds c0 calling c1, c1 calling c2, and c2 with a bare return. All
  // functions lie in the same .text section, which is why the tree ends with one section line and
  // not one for each function.
  std::string text = " .text\n";
  for (int i = 0; i < n; ++i) {
    std::string name = "c" + std::to_string(i);
    text += " .globl " + name + "\n .type " + name + ",@function\n" + name + ":\n";
    // The last function gets no call, since c<n> is not defined and would be reported as an
    // undefined name.
    if (i + 1 < n) text += " bl c" + std::to_string(i + 1) + "\n";
    text += " blr\n .size " + name + ",.-" + name + "\n";
  }
  return text;
}

// The length must be at least 1, because the link starts at c0.
struct ChainCase {
  int length;
  // Also switches the tree comparison on. Function i is indented by i + 2 spaces, so the size of
  // the map grows with the square of the length: 2000 functions take about 2 million spaces,
  // 100000 would take about 5 thousand million.
  bool map;
};
void PrintTo(const ChainCase& c, std::ostream* os) {
  *os << c.length << (c.map ? " functions, with a map" : " functions");
}

class LongCallChains : public LinkedSources, public ::testing::WithParamInterface<ChainCase> {};

// The walk keeps its frames off the machine stack: a chain far deeper than
// the stack could take one frame a function for is walked to its end, and
// the tree lists each function one level below its caller.
TEST_P(LongCallChains, AreWalkedToTheEndInCallOrder) {
  const ChainCase& c = GetParam();
  panels_.linker.generateLinkMap = c.map ? 1 : 0;
  // The chain has no __start, so the entry point must be named, and before the link runs.
  std::strcpy(panels_.linker.entryName, "c0");
  std::string source = CallChain(c.length);
  int32_t live = 0;
  LinkSources({{"chain", source.c_str()}}, [&](Linker& lk) {
    for (int i = 0; i < c.length; ++i)
      if (IsLive(lk, ("c" + std::to_string(i)).c_str())) ++live;
  });
  ASSERT_TRUE(looked_);
  EXPECT_EQ(live, c.length);
  // The "Link failed." line is not filtered out here: a chain must link without a single message.
  EXPECT_EQ(Lines(), std::vector<std::string>{});
  if (!c.map) return;
  std::vector<std::string> expected;
  // Function i is at depth i + 1 behind i + 2 spaces, so c0 gives "  1] c0" and c2 gives "    3]
  // c2".
  for (int i = 0; i < c.length; ++i)
    expected.push_back(std::string(static_cast<size_t>(i) + 2, ' ') + std::to_string(i + 1) +
                       "] c" + std::to_string(i) + " (func,global) found in chain.o");
  // At the deepest call the section's one block is walked as a whole: only
  // its section symbol is left, one level further down.
  expected.push_back(std::string(static_cast<size_t>(c.length) + 2, ' ') +
                     std::to_string(c.length + 1) + "] .text (section,local) found in chain.o");
  std::vector<std::string> tree = Tree();
  // The size has to be checked before the resize below, which would otherwise fill a short tree up
  // with empty lines and blur the failure.
  ASSERT_GE(tree.size(), expected.size());
  // Drops what follows the chain, such as the lines for the object's other sections, so that only
  // the chain and its closing section line are compared.
  tree.resize(expected.size());
  EXPECT_EQ(tree, expected);
}

INSTANTIATE_TEST_SUITE_P(Links, LongCallChains,
                         ::testing::Values(ChainCase{3, true}, ChainCase{2000, true},
                                           ChainCase{100000, false}));

}  // namespace
}  // namespace vx::linker

namespace vx::linker {
namespace {

// Objects whose compiler data names their DWARF entries: a function's
// entry is walked right after the function, and the debug block that
// describes live code is kept.
TEST_F(LinkedSources, DebugEntriesFollowTheirFunctions) {
  // All three functions share .text, and .debug holds one entry for fn and one for unused. Each
  // entry is 10 bytes, 4 + 2 + 4, and its last word is the address of the function it describes.
  // __start has no entry.
  std::string source =
      " .text\n .globl __start\n .type __start,@function\n__start: bl fn\n blr\n"
      " .size __start,.-__start\n .globl fn\n .type fn,@function\nfn: blr\n .size fn,.-fn\n"
      " .globl unused\n .type unused,@function\nunused: blr\n .size unused,.-unused\n"
      " .section .debug\n.dwarf.0001.fn: .long 10\n .short 6\n .long fn\n"
      " .size .dwarf.0001.fn,10\n"
      ".dwarf.0002.unused: .long 10\n .short 6\n .long unused\n .size .dwarf.0002.unused,10\n";
  // Each flag starts at the opposite of what is expected, so a value the callback fails to set
  // shows up as a failure.
  bool debugLive = false, unusedDebugLive = true, sectionLive = false;
  // The fourth member gives the object its compiler data. With it the object is no longer kept
  // whole: unused is dropped although it shares .text with live code, where sibling in kDefinesF
  // is kept.
  LinkSources({{"a", source.c_str(), false, testing::CommentHeader(11)}}, [&](Linker& lk) {
    debugLive = IsLive(lk, ".dwarf.0001.fn");
    unusedDebugLive = IsLive(lk, ".dwarf.0002.unused");
    for (uint32_t k = 1; k < lk.run.objects[0].sectionCount; ++k) {
      InputSection& s = lk.run.objects[0].sections[k];
      // The null test must come first, as a std::string cannot be built from a null pointer. The
      // section is expected live even though one of its two entries is not.
      if (s.name != nullptr && std::string(s.name) == ".debug") sectionLive = s.live != 0;
    }
  });
  ASSERT_TRUE(looked_) << ::testing::PrintToString(Lines());
  EXPECT_TRUE(debugLive);
  EXPECT_FALSE(unusedDebugLive);
  EXPECT_TRUE(sectionLive);
  // This is the complete tree, compared without cutting. It has no .text, .data or .bss lines,
  // unlike the trees of objects without compiler data, and the debug entry stands one level below
  // the function it describes.
  EXPECT_EQ(Tree(), (std::vector<std::string>{
                        "  1] __start (func,global) found in a.o",
                        "   2] fn (func,global) found in a.o",
                        "    3] .dwarf.0001.fn (notype,local) found in a.o",
                    }));
}

}  // namespace
}  // namespace vx::linker
