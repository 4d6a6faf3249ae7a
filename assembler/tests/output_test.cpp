// What the assembler writes beside the object code: DWARF 1 debug and line
// information, the listing file and the preprocessed text.
#include "language_helpers.h"
#include "listing.h"
#include "vx/plugin/zentrel.h"

namespace vx::assembler::testing {
namespace {

// Checks what an assembly produces beside its machine code by assembling short sources in a
// scratch folder and comparing sections, listing text and preprocessed text with exact expected
// values. A test sets inherited switches such as debugInfo_, preprocessing_ or hostSetup_ before
// it assembles, and a switch keeps its value until the test changes it. Panels turn on the listing
// and full path names instead. The listing is read back from the scratch folder's "out" directory,
// while object bytes and preprocessed text come back in the Assembly. The fixup test does without
// the fixture and runs a small plugin on its own host.
class OutputTest : public LanguageHost {
 protected:
  // The Assembly is dropped because the listing is a file on disk. Its name is the whole source
  // name with ".list" added, so "test.s" gives "out/test.s.list".
  std::string Listing(const std::string& source, const std::string& name = "test.s") {
    StandardPanels p;
    p.listing = true;
    Assemble(source, p, name);
    return vx::testing::ReadText(scratch_ / ("out/" + name + ".list"));
  }
};

TEST_F(OutputTest, LineTableFollowsTheSourceLinesOfText) {
  debugInfo_ = true;
  struct Case {
    const char* source;
    const char* line;  // .line bytes
  };
  const Case cases[] = {
      // One entry per change of line; two instructions of one line make one.
      {"#pragma gnu_mode on\n .text\n nop; nop\n nop\n",
       "00000026" "00000000" "00000003ffff00000000" "00000004ffff00000008" "00000000ffff0000000c"},
      // Instructions outside ".text" add none.
      {" .section mysec,4,c\n nop\n .text\n nop\n",
       "0000001c" "00000000" "00000004ffff00000000" "00000000ffff00000004"},
      // After .file only .line makes entries.
      {" .file \"x.c\"\n .text\n nop\n .line 10\n nop\n",
       "0000001c" "00000000" "0000000affff00000004" "00000000ffff00000008"},
      {" .app-file \"x.c\"\n .text\n nop\n .ln 10\n nop\n",
       "0000001c" "00000000" "0000000affff00000004" "00000000ffff00000008"},
  };
  for (const Case& c : cases) EXPECT_EQ(Bytes(c.source, ".line"), c.line) << c.source;
}

TEST_F(OutputTest, DebugEntriesNameTheUnitAndItsFunctions) {
  debugInfo_ = true;
  // The entry lengths include their own four bytes. The unit takes 4 + 2 for length and tag, 2 + 4
  // for the name "a.s" with its zero, and three fields of 2 + 4, which is 30 or 0x1e. The entry
  // for f has a two-byte name and two such fields, so it takes 22 or 0x16.
  const char* source = " .file \"a.s\"\n .text\n .globl f\nf: nop\n blr\n .function \"f\", f, 8\n";
  // The unit: name, low and high pc, statement list; f as a global
  // subroutine; the null entry closing the children; padding to 4.
  EXPECT_EQ(Bytes(source, ".debug"),
            "0000001e" "0011" "0038" "612e7300" "0111" "00000000" "0121" "00000000" "0106" "00000000"
            "00000016" "0006" "0038" "6600" "0111" "00000000" "0121" "00000000"
            "00000004");
  Assembly a = Assemble(source);
  ASSERT_FALSE(a.object.empty());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the tools below open the file.
  std::ofstream(scratch_ / "d.o", std::ios::binary)
      .write(reinterpret_cast<const char*>(a.object.data()), static_cast<std::streamsize>(a.object.size()));
  // The address fields in the bytes above are zero because the values stand in the relocation
  // addends, such as .text + 8 for the high pc. The offsets follow from the entry layout: the
  // unit's low pc lies at 4 + 2 + 2 + 4 + 2 = 0xe, and that of f at 0x1e + 12 = 0x2a.
  EXPECT_EQ(Relocations(scratch_ / "d.o", scratch_.path()),
            ".rela.debug:\n"
            "0000000e R_PPC_UADDR32 .text + 0\n"
            "00000014 R_PPC_UADDR32 .text + 8\n"
            "0000001a R_PPC_UADDR32 .line + 0\n"
            "0000002a R_PPC_UADDR32 .text + 0\n"
            "00000030 R_PPC_UADDR32 .text + 8\n"
            ".rela.line:\n"
            "00000004 R_PPC_UADDR32 .text + 0\n");
  auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-a", "-W", scratch_ / "d.o"},
                                   scratch_.path());
  // readelf reports malformed structures on its error stream, so silence there is a second check
  // of the debug sections, independent of the byte strings above.
  EXPECT_EQ(r.err, "");

  // With full path names the unit is named by the source's path.
  StandardPanels full;
  // This source has no .file directive, so the name has to come from the source file itself. The
  // search is done in hex because Bytes returns hex text.
  full.fullPathNames = true;
  std::string debug = Bytes(" .text\n nop\n", ".debug", full);
  std::string path = (scratch_.path() / "test.s").string();
  EXPECT_NE(debug.find(Hex(std::vector<uint8_t>(path.begin(), path.end()))), std::string::npos) << debug;
}

TEST_F(OutputTest, DebugDirectivesAreCheckedWithOrWithoutDebugInformation) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {" .text\n nop\n .file \"a.s\"\n", "3: .file: Directive must come before any instruction/.function directive"},
      {" .file a.s\n", "1: .file: Badly formed file name"},
      {" .text\n .line 10\n", "2: .line not valid here because .file has not been set"},
      {" .file \"a.s\"\n .line 10\n", "2: .line: Directive cannot be used outside a section"},
      {" .text\nf: nop\n .function f, f\n", "3: .function: Badly formed function name"},
      {" .text\n .function \"f\", @f\n", "2: .function: Local label @f not valid in this context"},
      {" .text\n .function \"f\", f, 4, 5\n", "2: .function: Excess operands, 5"},
      {" .text\n .function \"f\", nowhere, 4\n", "2: .function: Unknown function entry point, nowhere"},
      {"x equ 1\n .text\n .function \"f\", x, 4\n", "3: .function: Illegal function entry point, x"},
      {" .text\nfoo: nop\n .type foo, @data\n", "3: .type: Invalid type, specify either '@function' or '@object'"},
      {" .text\n .type bar, @function\n", "2: .type: Unknown symbol bar"},
      {" .text\n .size @x, 4\n", "2: .size: Local label @x not valid in this context"},
      {" .text\nfoo: nop\n .size foo, 4, 5\n", "3: .size: Excess operands, 5"},
  };
  // The same errors are expected in both modes, so an operand check must not be skipped just
  // because no debug output is wanted.
  for (bool debug : {false, true}) {
    debugInfo_ = debug;
    for (const Case& c : cases) EXPECT_EQ(FirstError(c.source), c.error) << c.source;
  }
  // Without debug information no DWARF section is written.
  debugInfo_ = false;
  // These directives are all valid, so they must be accepted and still leave no trace. A null
  // section pointer means that the object has no section of that name.
  auto f = ElfFile::Read(Assemble(" .file \"a.s\"\n .text\nf: nop\n .line 3\n .function \"f\", f, 4\n").object);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Section(".debug"), nullptr);
  EXPECT_EQ(f->Section(".line"), nullptr);
  EXPECT_EQ(f->Section(".rela.debug"), nullptr);
}

TEST_F(OutputTest, ListingShowsAddressesBytesAndFields) {
  // The source uses names before they are defined, so parts of the listing can be settled late.
  // The branch at 0x14 reaches "later" at 0x2c and must show the displacement 0x18, and v must
  // show 8 because w becomes 7 further down. The instructions hidden by nolist still take up
  // addresses: nop is at 0x24 and trap at 0x28.
  std::string list = Listing(
      "* a comment\n"
      " .text\n"
      " .space 16\n"
      " li r3,1 ; load\n"
      " b later\n"
      " .ascii \"abcdefghijkl\"\n"
      " .align 4\n"
      "v equ w+1\n"
      " nolist\n"
      " nolist\n"
      " nop\n"
      " list\n"
      " trap\n"
      " list\n"
      "later: blr\n"
      "w equ 7\n"
      "m macro\n nop\n endm\n"
      " m\n"
      "\n");
  // A row holds eight data bytes, so the twelve of .ascii run on to a second row without an
  // address. Two nolist need two list: trap stays hidden after the first, and the second is itself
  // listed. The lines that define macro m are absent, but its call and the nop it expands to are
  // shown.
  const char* expected =
      "                             * a comment\n"
      "                                                .text                         \n"
      "                                                .space       16               \n"
      "0x00000010: 38600001                            li           r3,1             ; load\n"
      "0x00000014: 48000018                            b            later            \n"
      "0x00000018: 6162636465666768                    .ascii       \"abcdefghijkl\"   \n"
      "            696a6b6c        \n"
      "                                                .align       4                \n"
      "0x00000008:                  v                  equ          w+1              \n"
      "                                                list                          \n"
      "0x0000002c: 4e800020         later              blr                           \n"
      "0x00000007:                  w                  equ          7                \n"
      "                                                m                             \n"
      "0x00000030: 60000000                            nop                           \n"
      "\n";
  EXPECT_EQ(list, expected);
}

TEST_F(OutputTest, ListingIsNamedAfterTheSourceAndDeletedWhenTheAssemblyStops) {
  // The name has 132 characters with its suffix. The listing keeps the first 122 and adds ".list",
  // 127 in all, so ".s" and eight of the letters are lost.
  std::string name(130, 'n');
  name += ".s";
  StandardPanels p;
  p.listing = true;
  Assemble(" .text\n nop\n", p, name);
  EXPECT_TRUE(std::filesystem::exists(scratch_ / ("out/" + name.substr(0, 122) + ".list")));
  // The missing include stops the assembly after some lines have been read, which is the point at
  // which a partly written listing could be left behind.
  Assembly a = Assemble(" .text\n nop\n .include \"missing.s\"\n", p, "stop.s");
  EXPECT_NE(a.done, 0);
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "out/stop.s.list"));
  // Preprocessing writes no listing.
  preprocessing_ = true;
  Assemble(" .text\n nop\n", p, "pre.s");
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "out/pre.s.list"));
}

TEST_F(OutputTest, ListingOfAStoppedAssemblyIsDeleted) {
  StandardPanels p;
  p.listing = true;
  // A null message means that the case expects no particular text, as with a user break. The setup
  // goes into hostSetup_ and changes the host's faults for that assembly.
  struct Case {
    const char* what;
    std::function<void(vx::host::Host&)> setup;
    const char* message;
  };
  const Case cases[] = {
      {"user break", [](vx::host::Host& h) { h.faults().userBreak = {.at = 2, .onward = true}; }, nullptr},
      {"failed write", [](vx::host::Host& h) { h.faults().fileWrite = {.at = 1, .onward = true}; },
       "Error writing to listing file"},
  };
  // The source is long enough for the break, set to start at its second occurrence and go on from
  // there, to fall in the middle of the work.
  std::string source = " .text\n";
  for (int i = 0; i < 200; ++i) source += " nop\n";
  for (const Case& c : cases) {
    hostSetup_ = c.setup;
    Assembly a = Assemble(source, p, "long.s");
    EXPECT_NE(a.done, 0) << c.what;
    EXPECT_TRUE(a.object.empty()) << c.what;
    if (c.message != nullptr) {
      EXPECT_TRUE(a.Has(c.message)) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "out/long.s.list")) << c.what;
    EXPECT_TRUE(a.clean) << c.what;
  }
}

TEST_F(OutputTest, PreprocessedTextIsTheStatementsAfterExpansion) {
  preprocessing_ = true;
  // The macro's x becomes r4 and N becomes 3 in the same line. The label start gets a row of its
  // own before the expansion, the if 0 block vanishes, and rept 2 leaves two nops. Comments, blank
  // lines and the colons of labels are dropped.
  Assembly a = Assemble(
      "#define N 3\n"
      "two macro x\n"
      " li x,N\n"
      " li x,2\n"
      " endm\n"
      " .text ; the code\n"
      "start: two r4\n"
      " if 0\n"
      " trap\n"
      " endif\n"
      " rept 2\n"
      " nop\n"
      " endr\n"
      "* comment\n"
      "\n"
      "done:\n");
  ASSERT_EQ(a.documents.size(), 1u);
  EXPECT_EQ(a.documents[0],
            "             .text            \n"
            "start                         \n"
            "             li               r4,3\n"
            "             li               r4,2\n"
            "             nop              \n"
            "             nop              \n"
            "done                          \n");
  // Preprocessing hands over a document in place of an object, so an object here would mean that
  // the assembly had gone on to its later stages.
  EXPECT_TRUE(a.object.empty());
  EXPECT_TRUE(a.clean);
}

// A patch of the listing whose remembered place lies outside what was
// listed ends the assembly with the listing's own texts.
TEST(ListingFixups, APlaceOutsideTheListingIsReported) {
  // Both fixes use place 40, while the listing text set below has 20 characters, so neither place
  // can be found.
  const struct {
    const char* what;
    void (*fix)(Assembler&);
    const char* message;
  } cases[] = {
      {"bytes", [](Assembler& as) {
         const uint8_t bytes[4] = {1, 2, 3, 4};
         FixupListingBytes(as, 40, bytes, 4);
       }, "Error seeking within listing file"},
      {"equate", [](Assembler& as) { FixupListingEquate(as, 40, 7); },
       "Error writing equate fixup data to listing file"},
  };
  for (const auto& c : cases) {
    // The plugin's entry is a lambda without captures, and a static local can be used there
    // without one. It points into the cases array, which outlives the run, and is set anew before
    // each host starts.
    static const decltype(c.fix)* current;
    current = &c.fix;
    vx::host::Host host;
    vx::host::Plugin& p = host.AddPlugin("EppcAssembler", [](VXPluginPrivateContext* ctx) -> short {
      Assembler as(ctx);
      // The Listing is put in by hand because no source is assembled here. The patch functions
      // need one to work on.
      as.listing = std::make_unique<Listing>();
      as.listing->text = "0x00000000: 00000000";
      // If the fix returns without throwing, the code stays 0 and the check for 3 below fails, so
      // a patch that is silently ignored is noticed.
      int16_t code = 0;
      try {
        (*current)(as);
      } catch (const AbortAssembly& abort) {
        code = static_cast<int16_t>(abort.code);
      }
      return vx::zentrel3::VXDonePluginRequest(ctx, code);
    });
    EXPECT_EQ(host.Run(p, 0, 0).doneResult, 3) << c.what;
    std::vector<std::string> texts;
    for (const auto& e : host.EventsOf(vx::host::EventKind::Message)) texts.push_back(e.text1);
    EXPECT_EQ(texts, std::vector<std::string>{c.message}) << c.what;
  }
}

// What preprocessing writes assembles to the object the source gives:
// options keep their values and still decide how later lines are cut.
TEST_F(OutputTest, PreprocessedTextAssemblesToTheSameObject) {
  // The first source needs spaces inside an expression, lb - la, while the option is on, and after
  // it is off a comment follows the operand. The third has a label with a colon under "colon on"
  // and one without after "colon off". Losing an option line in the preprocessed text would change
  // how these lines are read.
  const char* sources[] = {
      " .data\n .option space on\nla: .long 1\nlb: .long lb - la\n .option space off\n"
      " .long 2 ; two\n",
      " .data\n .option space = on\n .long 3 - 1\n .option space reset\n .long 3\n",
      " .data\n .option colon on\nx: .long 1\n .option colon off\ny .long 2\n",
  };
  for (const char* source : sources) {
    preprocessing_ = true;
    Assembly pre = Assemble(source, {}, "p.s");
    ASSERT_EQ(pre.documents.size(), 1u) << source;
    // The switch must go back to false before the next two assemblies, since they have to produce
    // objects. All three use the name p.s, so that a file name cannot make the objects differ.
    preprocessing_ = false;
    Assembly direct = Assemble(source, {}, "p.s");
    Assembly again = Assemble(pre.documents[0], {}, "p.s");
    // Two failed assemblies would both have empty objects and compare equal, so the direct one
    // must first be shown to have succeeded.
    ASSERT_FALSE(direct.object.empty()) << source;
    EXPECT_EQ(again.object, direct.object) << source << "\n" << pre.documents[0];
  }
}

}  // namespace
}  // namespace vx::assembler::testing
