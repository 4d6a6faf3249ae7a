// The compiler adapter: its switches from every panel, its run of the
// (stand-in) compiler through the batch runner, dependencies, browse data,
// the stored object record and its self-description.
#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "adapter_fixture.h"
#include "compiler_tool.h"
#include "vx/testing/dependency_forms.h"
#include "vx/plugin/description.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using compiler::CompilerBuildTool;
using vx::testing::InMakeForm;
using vx::testing::ReadText;

struct Panels {
  // The records start as zeros, which stand for the off or default form of each switch. The tests
  // address settings by their byte offset in these vectors.
  std::vector<uint8_t> optimizer = std::vector<uint8_t>(12);
  std::vector<uint8_t> codeGen = std::vector<uint8_t>(44);
  std::vector<uint8_t> language = std::vector<uint8_t>(62);
  std::vector<uint8_t> project = std::vector<uint8_t>(60);
  std::vector<uint8_t> warnings = std::vector<uint8_t>(14);
  // Sets the two small data limits, which come out as -sdata 8 -sdata2 4. As they are not zero, a
  // panel that was not read shows up as 0 in the switches.
  Panels() {
    SetI16(project, 0x2e, 8);
    SetI16(project, 0x30, 4);
  }
  // Writes the value in the machine's own byte order; on a little-endian machine 8 at 0x2e becomes
  // the bytes 08 00. memcpy avoids any demand on the alignment of the offset.
  static void SetI16(std::vector<uint8_t>& r, size_t at, int16_t v) { std::memcpy(&r[at], &v, 2); }
  // The length is passed apart from the name so that a test can make the two disagree. The field
  // has a length byte at 9 and 31 characters at 10 to 40; the copy stops there because byte 41 is
  // already the strict setting.
  void SetPrefix(const std::string& name, uint8_t length) {
    language[9] = length;
    std::memcpy(&language[10], name.data(), std::min<size_t>(name.size(), 31));
  }
};

class CompilerTest : public ToolRunTest {
 protected:
  void Install(const Panels& p, bool recommendations = false, bool log = false,
               const std::string& extra = "") {
    host_.SetPanel("EPPC Global Optimizer", p.optimizer);
    host_.SetPanel("PPC EABI CodeGen", p.codeGen);
    host_.SetPanel("C/C++ Compiler", p.language);
    host_.SetPanel("PPC EABI Project", p.project);
    host_.SetPanel("C/C++ Warnings", p.warnings);
    // Has to run before the next two lines: SetClData installs the record, and the recommendations
    // flag, which it does not take, is then set in that record.
    SetClData(log, extra);
    auto bytes = host_.PanelBytes(kGcnClDataPanel);
    reinterpret_cast<GcnClData*>(bytes.data())->makeSettingsRecommendations = recommendations;
  }

  // Request 0 is the compile request, the same number that the cases with the loaded plug-in send.
  VXErr Compile(int32_t file) {
    return Request([](VXPluginPrivateContext* ctx,
                      BuildLog& log) { return compiler::CompilerRequest(ctx, log, 0); },
                   file);
  }

  // The switch text the adapter builds for a file, without running anything.
  std::string Switches(int32_t file) {
    std::string out;
    Request(
        [&](VXPluginPrivateContext* ctx, BuildLog& log) {
          // Stops after BuildSwitches, so no command file is written and no tool starts. Prepare
          // is still needed, since the text begins with the source path and ends with the data
          // folder.
          struct Probe : CompilerBuildTool {
            using CompilerBuildTool::CompilerBuildTool;
            VXErr Run() override {
              if (VXErr r = Prepare()) return r;
              return BuildSwitches();
            }
          } tool(ctx, log);
          VXErr r = tool.Run();
          // Copied out here because the tool ends with the request. It is taken even after a
          // failure, so a test that looks for a switch then sees the text as far as it got.
          out = tool.Switches();
          return r;
        },
        file);
    return out;
  }

  std::string Src(const std::string& name) const { return scratch_ / ("src/" + name); }
};

// The text that an untouched Panels gives. Whole strings are compared, so order and spaces count.
// Some of the double spaces come from switches whose off form is empty: between -enum int and
// -strict, for instance, stands the place of -relax_pointers. The user's own switches follow the
// panels' switches, and -o with the data folder comes last.
std::string DefaultSwitches(const std::string& source, const std::string& data,
                            const std::string& extra) {
  return "\"" + source + "\" " +
         "-c -nodefaults -MD -msgstyle parseable -nostderr -progress "
         "-sdata 8 -sdata2 4 "
         "  -ARM off -trigraphs off -stdkeywords off -enum int  -strict off -nomapcr "
         "-wchar_T off -Cpp_exceptions off -str reuse -str nopool -RTTI off -nomultibyte "
         "-char signed -bool off -iso_templates off -inline smart "
         "-I- -O0 -opt speed -align PowerPC -fp hard -proc gekko "
         "-str noreadonly -pooldata off -opt nopeephole -schedule off -use_lmw_stmw off "
         "-fp_contract off -common off "
         "-warn noillpragmas -warn noemptydecl -warn nounwanted -warn nounusedvar "
         "-warn nounusedarg -warn noextracomma -warn noextended -warn nohiddenvirtual "
         "-warn noimplicitconv -warn nonotinlined -warn nostructclass -warn noerror " +
         extra + " -o \"" + data + "\" ";
}

TEST_F(CompilerTest, ACompileRunsTheCompilerAndStoresTheObjectRecord) {
  Install(Panels{}, false, true, "-DEXTRA");
  scratch_.Write("src/inc/a.h", "");
  scratch_.Write("src/inc/b c.h", "");
  int32_t file = AddSource("main.c");
  const std::string data = DataDir();
  // Besides a warning the tool writes an object and a dependency file. The paths go through
  // InMakeForm because a plain space, as in "b c.h", would separate two names in make's form. The
  // last name ends in a continuation with nothing behind it, which must not produce another
  // dependency.
  Script("out kvcceppc.exe|Compiler|Warning\n"
         "out (" + Src("main.c") + "|1)\n"
         "out =possible error\n"
         "write " + data + "/main.o\n"
         "ELF object\n"
         ".\n"
         "write " + data + "/main.d\n"
         "main.o: " + InMakeForm(Src("main.c")) + " \\\n"
         "\t" + InMakeForm(Src("inc/a.h")) + " \\\n"
         "\t" + InMakeForm(Src("inc/b c.h")) + " \\\n"
         ".\n"
         "out kvcceppc.exe|Compiler|Status\n"
         "out > 12 lines compiled\n"
         "out > 64 bytes code\n"
         "out > 8 bytes init'd data\n"
         "out > 4 bytes uninit'd data\n");
  EXPECT_EQ(Compile(file), 0);

  const std::string switches = DefaultSwitches(Src("main.c"), data, "-DEXTRA");
  EXPECT_EQ(ReadText(data + "/main.c.txt"), switches);
  // The line break behind the switches belongs to the tool's record; the command file itself ends
  // without one.
  EXPECT_EQ(Record(), "run\narg @" + data + "/main.c.txt\nresponse " + data + "/main.c.txt\n" +
                          switches + "\nend response\n");
  EXPECT_EQ(Messages(), (std::vector<Message>{{1, "", "possible error", true, Src("main.c"), 1}}));

  std::vector<std::string> deps;
  for (const host::Event& e : host_.EventsOf(host::EventKind::Dependency)) deps.push_back(e.text1);
  // The headers arrive in the order of the file and with the escaped space restored. The source,
  // which the file names first, is left out.
  EXPECT_EQ(deps, (std::vector<std::string>{Src("inc/a.h"), Src("inc/b c.h")}));

  const host::ProjectFile* f = host_.project().File(file);
  ASSERT_TRUE(f->stored.has_value());
  EXPECT_FALSE(f->stored->hasData);
  EXPECT_EQ(f->stored->objectFile, data + "/main.o");
  // The four numbers are read from the Status lines of the script: 12 lines, 64 bytes of code, 8
  // of initialised and 4 of uninitialised data.
  EXPECT_EQ(f->stored->compiledLines, 12);
  EXPECT_EQ(f->stored->codeSize, 64);
  EXPECT_EQ(f->stored->initializedDataSize, 8);
  EXPECT_EQ(f->stored->uninitializedDataSize, 4);
  EXPECT_EQ(std::string(f->stored->browseData.begin(), f->stored->browseData.end()),
            "C browse data; prefix ''; options ''");

  const std::string runLog = ReadText(data + "/main.log");
  EXPECT_TRUE(runLog.starts_with("[Begin Compile]\nSource File   : " + Src("main.c") +
                                 "\nOutput Dir.   : " + data + "\nObject File   : " + data +
                                 "/main.o\nDep. File     : " + data + "/main.d\n"))
      << runLog;
  // The switches appear in the run log exactly as in the command file, so the log can be used to
  // repeat a compile.
  EXPECT_NE(runLog.find("\n[Compiler switches]\n" + switches + "\n[End Compiler Switches]\n\n"),
            std::string::npos);
  EXPECT_TRUE(runLog.ends_with("[End Error Output]\n[End Compile]\n")) << runLog;
  EXPECT_EQ(ReadText(data + "/Build.log"), runLog);
}

TEST_F(CompilerTest, PanelSettingsBecomeSwitches) {
  struct Case {
    const char* what;
    // Says which record the byte belongs to. A pointer to member lets each row be applied to a new
    // Panels.
    std::vector<uint8_t> Panels::*panel;
    size_t byte;
    uint8_t value;
    std::string present;
    // Text that must be gone once the byte is set; empty when the row rules nothing out.
    std::string absent;
  };
  // Many of the expected texts take in a neighbouring switch, which checks the place as well:
  // "-inline off -I- " leaves no room for anything between the two. The small data row changes
  // only the high byte of the 8 at 0x2e. The bytes are then 08 FF, which a little-endian machine
  // reads as 0xFF08, or 65288 - 65536 = -248, so the limit is treated as signed.
  const Case cases[] = {
      {"C++", &Panels::language, 2, 1, "-lang c++ ", ""},
      {"prototypes", &Panels::language, 3, 1, "-requireprotos ", ""},
      {"ARM", &Panels::language, 4, 1, "-ARM on ", "-ARM off"},
      {"relax pointers", &Panels::language, 8, 1, "-enum int -relax_pointers ", ""},
      {"strict", &Panels::language, 41, 1, "-strict on ", ""},
      {"map cr", &Panels::language, 42, 1, "-mapcr ", "-nomapcr"},
      {"wchar", &Panels::language, 43, 1, "-wchar_T on ", ""},
      {"exceptions", &Panels::language, 44, 1, "-Cpp_exceptions on ", ""},
      {"no string reuse", &Panels::language, 45, 1, "-str noreuse ", ""},
      {"string pool", &Panels::language, 46, 1, "-str pool ", ""},
      {"RTTI", &Panels::language, 48, 1, "-RTTI on ", ""},
      {"multibyte", &Panels::language, 49, 1, "-multibyte ", "-nomultibyte"},
      {"unsigned char", &Panels::language, 50, 1, "-char unsigned ", ""},
      {"bool", &Panels::language, 52, 1, "-bool on ", ""},
      {"ISO templates", &Panels::language, 61, 1, "-iso_templates on ", ""},
      {"inlining off", &Panels::language, 47, 1, "-inline off -I- ", "-inline smart"},
      {"auto inline", &Panels::language, 51, 1, "-inline smart -inline auto -I- ", ""},
      {"deferred inline", &Panels::language, 60, 1, "-inline smart -inline deferred ", ""},
      {"read-only strings", &Panels::codeGen, 3, 1, "-str readonly ", ""},
      {"pool data", &Panels::codeGen, 4, 1, "-pooldata on ", ""},
      {"peephole", &Panels::codeGen, 8, 1, "-opt peephole ", ""},
      {"schedule", &Panels::codeGen, 11, 1, "-schedule on ", ""},
      {"common", &Panels::codeGen, 13, 1, "-fp_contract off -common on -warn", ""},
      {"lmw/stmw", &Panels::codeGen, 15, 1, "-use_lmw_stmw on ", ""},
      {"contraction", &Panels::codeGen, 19, 1, "-fp_contract on ", ""},
      {"warn error", &Panels::warnings, 9, 1, "-warn nostructclass -warn error ", ""},
      {"warn pragmas", &Panels::warnings, 2, 1, "-warn illpragmas ", ""},
      {"warn hidden virtual", &Panels::warnings, 10, 1, "-warn hiddenvirtual ", ""},
      {"warn empty declarations", &Panels::warnings, 3, 1, "-warn emptydecl ", ""},
      {"warn possible errors", &Panels::warnings, 4, 1, "-warn unwanted ", ""},
      {"warn unused variables", &Panels::warnings, 5, 1, "-warn unusedvar ", ""},
      {"warn unused arguments", &Panels::warnings, 6, 1, "-warn unusedarg ", ""},
      {"warn extra commas", &Panels::warnings, 7, 1, "-warn extracomma ", ""},
      {"warn extended", &Panels::warnings, 8, 1, "-warn extended ", ""},
      {"warn implicit conversions", &Panels::warnings, 11, 1, "-warn implicitconv ", ""},
      {"warn not inlined", &Panels::warnings, 12, 1, "-warn notinlined ", ""},
      {"warn struct/class", &Panels::warnings, 13, 1, "-warn structclass ", ""},
      {"trigraphs", &Panels::language, 5, 1, "-trigraphs on ", "-trigraphs off"},
      {"standard keywords", &Panels::language, 6, 1, "-stdkeywords on ", "-stdkeywords off"},
      {"level 4", &Panels::optimizer, 2, 4, "-O4 -opt speed ", "-O0"},
      {"for space", &Panels::optimizer, 3, 1, "-O0 -opt space ", ""},
      {"small data", &Panels::project, 0x2f, 0xFF, "-sdata -248 -sdata2 4 ", ""},
  };
  int32_t file = AddSource("s.c");
  for (const Case& c : cases) {
    // A new set for each row, so a byte changed by an earlier row cannot affect this one.
    Panels p;
    (p.*c.panel)[c.byte] = c.value;
    Install(p);
    std::string s = Switches(file);
    EXPECT_NE(s.find(c.present), std::string::npos) << c.what << ": " << s;
    if (!c.absent.empty()) {
      EXPECT_EQ(s.find(c.absent), std::string::npos) << c.what << ": " << s;
    }
  }
}

TEST_F(CompilerTest, InlineLevelsAndThePrefixFile) {
  int32_t file = AddSource("p.cpp");
  Panels p;
  // A 16-bit level at offset 56 replaces "smart"; the zero of an untouched record leaves it.
  Panels::SetI16(p.language, 56, 2);
  // The length of 9 matches the name, and the space in it shows why the prefix is passed in
  // quotes.
  p.SetPrefix("pre fix.h", 9);
  Install(p);
  EXPECT_NE(Switches(file).find("-inline level=2  -prefix \"pre fix.h\" -I- "), std::string::npos);

  // A length byte larger than its field is read no further than the field.
  Panels q;
  // Of the 40 characters 31 fit the field, while the length byte claims 200. The switch must hold
  // 31, or bytes of the following settings would end up in the name.
  q.SetPrefix(std::string(40, 'x'), 200);
  Install(q);
  EXPECT_NE(Switches(file).find("-prefix \"" + std::string(31, 'x') + "\" -I-"), std::string::npos);

  // While precompiling no prefix is passed.
  host_.project().precompiling = true;
  // The same record gave a prefix above, so its absence now comes from the precompiling flag
  // alone.
  Install(p);
  EXPECT_EQ(Switches(file).find("-prefix"), std::string::npos);
}

TEST_F(CompilerTest, RequestFlagsAndAccessPathsReachTheSwitches) {
  int32_t file = AddSource("g.c");
  host_.project().generatingDebugInfo = true;
  host_.project().preprocessing = true;
  host_.project().userPaths = {{"/u", true}};
  host_.project().systemPaths = {{"/s", false}};
  Install(Panels{});
  std::string s = Switches(file);
  // The flags for debug information and preprocessing stand between the source and -c, where the
  // default text has nothing.
  EXPECT_TRUE(s.starts_with("\"" + Src("g.c") + "\" -g -P -c ")) << s;
  // The user path comes before the -I- marker and the system path behind it.
  EXPECT_NE(s.find("-inline smart -ir \"/u\" -I- -i \"/s\" -O0 "), std::string::npos) << s;
}

TEST_F(CompilerTest, FilesOfARelocatableModuleCompileWithoutSmallData) {
  int32_t mainFile = AddSource("main.c");
  int32_t moduleFile = AddSource("module.c");
  Panels p;
  // Data pooling is switched on in the panel so that the module's "off" can be seen to override
  // it.
  p.codeGen[4] = 1;
  Install(p);
  // One group: every file is the main program's.
  host_.project().overlayGroups = {{"main", false, {{"o", {mainFile}}}}};
  // The module file is in no overlay here, and yet it keeps the limits from the panel, because a
  // single group is not searched for modules.
  EXPECT_NE(Switches(moduleFile).find("-sdata 8 -sdata2 4 "), std::string::npos);
  // Several: only the first overlay of the first group is.
  host_.project().overlayGroups = {{"main", false, {{"o", {mainFile}}}},
                                   {"mods", false, {{"m", {moduleFile}}}}};
  std::string module = Switches(moduleFile);
  // Both limits become 0 in place of the panel's 8 and 4, and the define tells the source that it
  // is compiled for a module.
  EXPECT_NE(module.find("-progress -sdata 0 -sdata2 0 -d __REL_MODULE_COMPILE__ "),
            std::string::npos)
      << module;
  EXPECT_NE(module.find("-pooldata off"), std::string::npos);
  std::string main = Switches(mainFile);
  EXPECT_NE(main.find("-sdata 8 -sdata2 4 "), std::string::npos);
  // The main program's file, compiled with the same panels, keeps pooling and its limits; only its
  // place in the groups differs.
  EXPECT_NE(main.find("-pooldata on"), std::string::npos);
}

TEST_F(CompilerTest, RecommendationsOnlyWhenAskedFor) {
  int32_t file = AddSource("r.c");
  Panels p;
  // Switches on four unsupported settings and the common section, five in all, which matches the
  // five texts expected below.
  p.project[0x37] = 1;
  p.language[58] = 1;
  p.language[59] = 1;
  p.language[53] = 1;  // C99 extensions
  p.codeGen[13] = 1;
  Install(p, false);
  Switches(file);
  // With the recommendations off, the same settings are passed over without a word.
  EXPECT_TRUE(AdapterTexts().empty());
  Install(p, true);
  std::string s = Switches(file);
  // A recommendation is only advice: the common section is still switched on as the panel asks.
  EXPECT_NE(s.find("-common on"), std::string::npos);
  EXPECT_EQ(AdapterTexts(),
            (std::vector<std::string>{
                "Recommendation : GCN Target Panel : Ignoring usage of disable extensions. "
                "Unsupported option.",
                "Recommendation : C/C++ Panel : Ignoring usage EC++ Compatibility mode. "
                "Unsupported option.",
                "Recommendation : C/C++ Panel : Ignoring usage of Enable Objective C. "
                "Unsupported option.",
                "Recommendation : C/C++ Panel : Ignoring usage of C99 extensions. Unsupported "
                "option.",
                "Recommendation : Disable use common section."}));
}

TEST_F(CompilerTest, OutOfRangeOptimizerValuesAreReportedAndGiveNoSwitch) {
  int32_t file = AddSource("o.c");
  Panels p;
  // Level 4 and the value 1 for the second setting are accepted in the table of panel settings; 7
  // and 2 lie outside what can be converted.
  p.optimizer[2] = 7;
  p.optimizer[3] = 2;
  Install(p);
  std::string s = Switches(file);
  // The marker and -align stand side by side, so a value that cannot be converted leaves neither a
  // default switch nor a spare space. The rest of the text is still built.
  EXPECT_NE(s.find("-I- -align PowerPC"), std::string::npos) << s;
  EXPECT_EQ(AdapterTexts(),
            (std::vector<std::string>{
                "Error converting Global Optimization Panel optimization level : 7",
                "Error converting Global Optimization Panel 'OptFor' : 2"}));
}

TEST_F(CompilerTest, UnreadablePanelsAreReportedAndReadAsZero) {
  int32_t file = AddSource("z.c");
  // Only the "GCN CL Data" record is installed, so the other five panels are missing.
  SetClData(false);
  std::string s = Switches(file);
  // These would be 8 and 4 in a set from Panels; 0 shows that a missing record reads as zeros.
  EXPECT_NE(s.find("-sdata 0 -sdata2 0 "), std::string::npos);
  std::vector<std::string> texts = AdapterTexts();
  // Each missing panel gives two texts, first the one from reading the record and then one naming
  // the group of settings. Only the first pair is compared here.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Unable to read preferences for panel EPPC Global Optimizer");
  EXPECT_EQ(texts[1], "Error reading Global Options panel data");
}

// One host panel that is not there must not take the others with it: the
// user's own switches of "GCN CL Data", read last, still reach the tool.
TEST_F(CompilerTest, AMissingPanelLeavesTheOthersRead) {
  int32_t file = AddSource("m.c");
  struct Case {
    const char* panel;
    const char* failure;
  };
  const Case cases[] = {
      {"EPPC Global Optimizer", "Error reading Global Options panel data"},
      {"PPC EABI CodeGen", "Error reading Backend Codegen panel data"},
      {"C/C++ Compiler", "Error reading C/C++ Language panel data"},
      {"PPC EABI Project", "Error reading GCN Project panel data"},
      {"C/C++ Warnings", "Error reading C/C++ Warnings Codegen panel data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Panels p;
    Install(p, false, false, "-DUSER_SWITCH");
    // Removed after Install, so exactly one record is missing in each pass and the other five are
    // complete.
    std::erase_if(host_.project().panels, [&](const host::Panel& e) { return e.name == c.panel; });
    const std::string s = Switches(file);
    // The user's switches come from the last panel read, so finding them at the end shows that
    // reading went on after the failure.
    EXPECT_TRUE(s.ends_with(" -DUSER_SWITCH -o \"" + DataDir() + "\" ")) << s;
    // Exactly two texts: the missing panel must not cause complaints about the others.
    EXPECT_EQ(AdapterTexts(), (std::vector<std::string>{
                                  std::string("Unable to read preferences for panel ") + c.panel,
                                  c.failure}));
  }
}

TEST_F(CompilerTest, APathThatWouldChangeTheSwitchesIsRefusedBeforeTheToolRuns) {
  Install(Panels{});
  Script("");
  // The first double quote in the path would close the quoted switch, and what follows would be
  // read as a switch of its own.
  const std::string bad = "/inc\" -d INJECTED \"";
  host_.project().userPaths = {{bad, false}};
  int32_t file = AddSource("q.c");
  EXPECT_EQ(Compile(file), 10);
  EXPECT_EQ(AdapterTexts(),
            std::vector<std::string>{"Path cannot be quoted in a command file : " + bad +
                                     " (a double quote or a line break is in " + bad + ")"});
  // Cleared so that the source's own path is the only one left to refuse.
  host_.project().userPaths.clear();

  scratch_.Write("src/a\"b/q.c", "");
  int32_t quoted = host_.AddFile({.path = scratch_ / "src/a\"b/q.c", .kind = "source"});
  EXPECT_EQ(Compile(quoted), 10);
  // The message gives the whole path first and then the part that holds the character. Here that
  // is the folder, as the file name is plain.
  EXPECT_EQ(AdapterTexts(), std::vector<std::string>{"Path cannot be quoted in a command file : " +
                                                     (scratch_ / "src/a\"b/q.c") +
                                                     " (a double quote or a line break is in " +
                                                     (scratch_ / "src/a\"b") + ")"});
  // Covers both requests above: each was refused while the switches were still being built.
  EXPECT_EQ(Record(), "") << "the compiler never ran";
}

TEST_F(CompilerTest, AToolErrorStoresNothingAndHandsOverNoDependencies) {
  Install(Panels{});
  scratch_.Write("src/x.h", "");
  int32_t file = AddSource("bad.c");
  // The dependency file is written before the error is reported, so there is a header to hand
  // over, and only the error keeps it back.
  Script("write " + DataDir() + "/bad.d\nbad.o: bad.c\n\t" + InMakeForm(Src("x.h")) + "\n.\n"
         "out kvcceppc.exe|Compiler|Error\nout (" + Src("bad.c") + "|3)\nout =syntax error\n");
  EXPECT_EQ(Compile(file), 0x203);
  EXPECT_FALSE(host_.project().File(file)->stored.has_value());
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Dependency).empty());
}

// A header the IDE cannot find, wherever the dependency file names it,
// is named and ends the compile before the object is stored; the headers
// it finds are handed over all the same.
TEST_F(CompilerTest, AMissingDependencyEndsTheCompileNamingIt) {
  Install(Panels{});
  scratch_.Write("src/inc/a.h", "");
  int32_t file = AddSource("d.c");
  const struct {
    const char* names;  // after the target line
    // The number of headers that the IDE does find and is given.
    size_t found;
  } cases[] = {{"\t/no/such/header.h\n", 0}, {"\t/no/such/header.h \\\n\tinc/a.h\n", 1},
               {"inc/a.h /no/such/header.h\n", 1}};
  // The missing header stands alone, then ahead of a good one, then behind it on the same line. A
  // count of 1 in the last two rows shows that the search does not stop at the first miss. The
  // source d.c is named too but never counted.
  for (const auto& [names, found] : cases) {
    SCOPED_TRACE(names);
    Script("write " + DataDir() + "/d.o\nELF\n.\nwrite " + DataDir() + "/d.d\nd.o: d.c \\\n" + names + "\n.\n");
    EXPECT_EQ(Compile(file), kFileNotFound);
    // The tool did write d.o and ended well; the object is held back only because of the missing
    // header.
    EXPECT_FALSE(host_.project().File(file)->stored.has_value());
    const std::vector<std::string> said = AdapterTexts();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].starts_with("Dependency not found : /no/such/header.h (named in the dependency file " +
                                    DataDir() + "/d.d"))
        << said[0];
    // Looks at the last request only, since the host keeps the events of the earlier passes too.
    EXPECT_EQ(host_.EventsOf(host::EventKind::Dependency, lastRequest_).size(), found);
  }
}

// The dependency file in each form gcc, clang and the kit's own tools
// write: every header is handed to the IDE, those on the target line too,
// and the source is not.
TEST_F(CompilerTest, EveryFormOfDependencyFileHandsOverEveryHeader) {
  Install(Panels{});
  scratch_.Write("src/inc/a.h", "");
  scratch_.Write("src/inc/b c.h", "");
  int32_t file = AddSource("main.c");
  for (const vx::testing::DependencyForm& form : vx::testing::kDependencyForms) {
    SCOPED_TRACE(form.name);
    std::string text = form.text("main.o", {InMakeForm(Src("inc/a.h")), InMakeForm(Src("inc/b c.h"))});
    // Each form carries the 12-character placeholder for the source. A form without it would make
    // find return npos, and replace would then throw, so such a form cannot pass unnoticed.
    text.replace(text.find("$MAKE_SOURCE"), 12, InMakeForm(Src("main.c")));
    Script("write " + DataDir() + "/main.o\nELF\n.\nwrite " + DataDir() + "/main.d\n" + text + ".\n");
    EXPECT_EQ(Compile(file), 0) << ::testing::PrintToString(AdapterTexts());
    std::vector<std::string> deps;
    // Limited to this pass; otherwise the headers of the earlier forms would be counted again.
    for (const host::Event& e : host_.EventsOf(host::EventKind::Dependency, lastRequest_)) deps.push_back(e.text1);
    EXPECT_EQ(deps, (std::vector<std::string>{Src("inc/a.h"), Src("inc/b c.h")}));
    EXPECT_TRUE(host_.project().File(file)->stored.has_value());
  }
}

// A dependency file that names nothing (empty, cut short, not in make's
// form) tells the IDE nothing: the compile stands, and the file is named.
TEST_F(CompilerTest, ADependencyFileThatNamesNothingIsNamed) {
  Install(Panels{});
  int32_t file = AddSource("e.c");
  // An empty text makes the script's lone dot follow at once, so the file exists with no content.
  // The second text has no colon and so no rule.
  for (const auto& [text, why] : std::vector<std::pair<std::string, std::string>>{
           {"", "it is empty"}, {"no rule here\n", "it names no file (it is not in make's form)"}}) {
    SCOPED_TRACE(why);
    Script("write " + DataDir() + "/e.o\nELF\n.\nwrite " + DataDir() + "/e.d\n" + text + ".\n");
    // Unlike a header that is named but cannot be found, a file that names nothing leaves the
    // answer at 0 and the object stored.
    EXPECT_EQ(Compile(file), 0);
    EXPECT_EQ(AdapterTexts(),
              std::vector<std::string>{"Dependency file not used : " + DataDir() + "/e.d (" + why + ")"});
    EXPECT_TRUE(host_.project().File(file)->stored.has_value());
  }
}

TEST_F(CompilerTest, APrecompiledHeaderCompilesButStoresNothing) {
  Install(Panels{});
  host_.project().precompiling = true;
  int32_t file = AddSource("all.pch++");
  // The tool writes nothing at all. In an ordinary compile this empty script ends in 0x203 for
  // want of an object, but a precompiled header asks for none.
  Script("");
  EXPECT_EQ(Compile(file), 0);
  EXPECT_FALSE(host_.project().File(file)->stored.has_value());
}

TEST_F(CompilerTest, APreprocessRequestOpensTheResultAndStoresNothing) {
  Install(Panels{});
  host_.project().preprocessing = true;
  int32_t file = AddSource("pp.c");
  // The preprocessed text is the only output. That no object was written does not count as a
  // failure for this request.
  Script("write " + DataDir() + "/pp.i\nint main(void) { return 0; }\n.\n");
  EXPECT_EQ(Compile(file), 0);
  std::vector<host::Event> editors = host_.EventsOf(host::EventKind::Editor);
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_EQ(editors[0].text1, DataDir() + "/pp.i");
  EXPECT_FALSE(host_.project().File(file)->stored.has_value());
}

TEST_F(CompilerTest, ABrowseDataFailureIsReportedAndTheObjectStoredWithout) {
  Install(Panels{});
  int32_t file = AddSource("b.cpp");
  Script("write " + DataDir() + "/b.o\nELF\n.\n");
  // Set for the whole process, so it has to be removed right after the compile, or browse data
  // would fail in the tests that follow as well.
  setenv("VXBROWSE_FAIL", "1", 1);
  EXPECT_EQ(Compile(file), 0);
  unsetenv("VXBROWSE_FAIL");
  EXPECT_EQ(AdapterTexts(),
            std::vector<std::string>{"Unable to generate browse data for file " + Src("b.cpp")});
  // Browse data is an extra: the failure is reported, but the answer stays 0 and the record is
  // stored with that part empty.
  ASSERT_TRUE(host_.project().File(file)->stored.has_value());
  EXPECT_TRUE(host_.project().File(file)->stored->browseData.empty());
}

TEST_F(CompilerTest, ACppSourceGetsCppBrowseDataWithItsPrefix) {
  Panels p;
  p.SetPrefix("pre.h", 5);
  Install(p);
  // The language byte of the panel is still 0, so C++ is chosen by the extension, and upper case
  // counts as well.
  int32_t file = AddSource("b.CPP");
  Script("write " + DataDir() + "/b.o\nELF\n.\n");
  EXPECT_EQ(Compile(file), 0);
  const auto& browse = host_.project().File(file)->stored->browseData;
  EXPECT_EQ(std::string(browse.begin(), browse.end()), "C++ browse data; prefix 'pre.h'; options ''");
}

TEST_F(CompilerTest, AUserBreakStoresNothing) {
  Install(Panels{});
  int32_t file = AddSource("slow.c");
  Script("hang\n");
  // The first poll already reports the break, while the tool is still hanging and has written
  // nothing.
  host_.faults().userBreak = {.at = 1};
  EXPECT_EQ(Compile(file), 1);
  EXPECT_FALSE(host_.project().File(file)->stored.has_value());
}

TEST_F(CompilerTest, ThePreviousRunsObjectAndDependenciesAreRemovedFirst) {
  Install(Panels{});
  int32_t file = AddSource("old.c");
  // Both leftovers would change the result if they were used: the object would pass for a new one,
  // and the dependency file names a header that does not exist.
  scratch_.Write("data/old.o", "stale");
  scratch_.Write("data/old.d", "old.o: old.c\n\t/no/such.h\n");
  Script("");
  // A tool that writes nothing this time does not pass off the stale
  // object as its own.
  EXPECT_EQ(Compile(file), 0x203);
  EXPECT_FALSE(fs::exists(DataDir() + "/old.o"));
  EXPECT_FALSE(fs::exists(DataDir() + "/old.d"));
  EXPECT_FALSE(host_.project().File(file)->stored.has_value());
}

// A compiler that fails without a word: killed, ended with a non-zero
// status and no message, or gone without writing its object. None of them
// may store an object record naming a file that does not exist.
TEST_F(CompilerTest, ASilentFailureOfTheToolStoresNoObject) {
  Install(Panels{});
  int32_t file = AddSource("s.c");
  // Used by the rows in which the tool does write its object, so that the exit status is the only
  // thing that differs between them.
  const std::string object = "write " + DataDir() + "/s.o\nELF\n.\n";
  struct Case {
    const char* what;
    std::string script;  // empty with killed
    bool killed;
    VXErr answer;
    // What the adapter itself has to say. Empty when the tool's own message is enough or nothing
    // went wrong.
    std::vector<std::string> adapterTexts;
  };
  // Each row takes away one sign of success. A written object does not outweigh exit status 1, and
  // status 0 does not make up for a missing object. Words outside the parseable form are no
  // message, so they are quoted in the adapter's text and not lost.
  const Case cases[] = {
      {"killed by a signal", "", true, 0x203,
       {Tool("kvcceppc.exe") + " ended by signal 9 (SIGKILL) and reported no error"}},
      {"non-zero status, no message", object + "exit 1\n", false, 0x203,
       {Tool("kvcceppc.exe") + " ended with status 1 and reported no error"}},
      {"non-zero status, words not in the parseable form", "out kvcceppc: cannot open s.c\nexit 1\n", false, 0x203,
       {Tool("kvcceppc.exe") + " ended with status 1 and reported no error; it wrote:\nkvcceppc: cannot open s.c"}},
      {"no object written", "", false, 0x203,
       {Tool("kvcceppc.exe") + " reported no error but did not write " + DataDir() + "/s.o"}},
      {"a reported error keeps its own answer", "out kvcceppc.exe|Compiler|Error\nout (" + Src("s.c") +
           "|1)\nout =bad\nexit 1\n", false, 0x203, {}},
      {"clean run", object, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record belongs to the project file and outlasts a compile, so one from an earlier pass
    // has to be cleared before this pass is judged.
    host_.project().File(file)->stored.reset();
    Script(c.script);
    if (c.killed) UseSelfKillingTool();
    EXPECT_EQ(Compile(file), c.answer);
    EXPECT_EQ(AdapterTexts(), c.adapterTexts);
    // A record must exist exactly when the compile answered 0.
    EXPECT_EQ(host_.project().File(file)->stored.has_value(), c.answer == 0);
    // Puts the scripted tool back, which the next rows need.
    if (c.killed) RestoreStandInTool();
  }
}

TEST_F(CompilerTest, TheModuleDescribesItselfAndCompiles) {
  vx::testing::ScratchFolder nmScratch;
  // The whole list is compared, so a symbol exported by accident fails the test just as a missing
  // one does.
  EXPECT_EQ(vx::testing::ExportedNames(CLCOMPILEBRIDGE_PLUGIN, nmScratch.path()),
            (std::vector<std::string>{"VXPlugin_GetDefaultMappingList", "VXPlugin_GetDisplayName",
                                      "VXPlugin_GetDropInFlags", "VXPlugin_GetDropInName",
                                      "VXPlugin_GetPanelList", "VXPlugin_GetTargetList", "main"}));
  host::Plugin& plugin = host_.LoadPlugin("ClCompileBridge", CLCOMPILEBRIDGE_PLUGIN);
  auto sym = [&](const char* name) { return dlsym(plugin.library, name); };
  const void* record = nullptr;
  int32_t size = 0;
  ASSERT_EQ(reinterpret_cast<GetDropInFlagsFn>(sym(kGetDropInFlagsSymbol))(&record, &size), 0);
  // Checked before the copy, since the next lines read the record as a DropInFlags. memcpy makes
  // no demand on the alignment of the plug-in's record.
  ASSERT_EQ(size, 18);
  DropInFlags flags;
  std::memcpy(&flags, record, sizeof flags);
  EXPECT_EQ(flags.kind, FourCC("Comp"));
  EXPECT_EQ(flags.earliestInterfaceVersion, 9);
  EXPECT_EQ(flags.newestInterfaceVersion, 13);
  EXPECT_EQ(flags.flags, 0xB0C02000u);
  EXPECT_EQ(flags.editLanguage, FourCC("????"));
  const char *dropIn = nullptr, *display = nullptr;
  reinterpret_cast<GetDropInNameFn>(sym(kGetDropInNameSymbol))(&dropIn);
  reinterpret_cast<GetDisplayNameFn>(sym(kGetDisplayNameSymbol))(&display);
  EXPECT_STREQ(dropIn, "GCN CL Compiler");
  EXPECT_STREQ(display, "GCN CL Compiler");
  const PanelList* panels = nullptr;
  reinterpret_cast<GetPanelListFn>(sym(kGetPanelListSymbol))(&panels);
  // Stops the test on a wrong count, because the entries up to names[4] are read next; the mapping
  // list below is guarded in the same way before entries[11].
  ASSERT_EQ(panels->count, 5);
  EXPECT_STREQ(panels->names[0], "PPC EABI CodeGen");
  EXPECT_STREQ(panels->names[4], "PPC EABI Project");
  const TargetList* targets = nullptr;
  reinterpret_cast<GetTargetListFn>(sym(kGetTargetListSymbol))(&targets);
  EXPECT_EQ(targets->cpus[0], FourCC("GEKO"));
  EXPECT_EQ(targets->oses[0], FourCC("GCBE"));
  const FileMappingList* mappings = nullptr;
  reinterpret_cast<GetDefaultMappingListFn>(sym(kGetDefaultMappingListSymbol))(&mappings);
  ASSERT_EQ(mappings->count, 12);
  EXPECT_EQ(mappings->entries[5].Extension(), ".c++");
  EXPECT_EQ(mappings->entries[9].Extension(), ".hpp");
  EXPECT_EQ(mappings->entries[9].flags, 0x10000000u);
  EXPECT_EQ(mappings->entries[11].Extension(), ".pch++");
  EXPECT_EQ(mappings->entries[11].flags, 0x80000000u);

  // Answer 2 is the host's view of a request that the adapter does not handle. Such a request must
  // be marked done like the others.
  for (auto [request, answer] : std::vector<std::pair<int32_t, short>>{
           {-2, 0}, {2, 0}, {1, 2}, {-8, 2}, {-9, 2}, {3, 2}, {-1, 0}}) {
    const host::RequestRecord& r = host_.Run(plugin, request);
    EXPECT_EQ(r.result, answer) << request;
    EXPECT_TRUE(r.done) << request;
  }

  Install(Panels{});
  int32_t file = AddSource("lib.c");
  Script("write " + DataDir() + "/lib.o\nobject\n.\n");
  // This time the compile goes through the loaded module's own entry and not through
  // CompilerRequest, so doneResult is the answer the plug-in handed back to the host.
  EXPECT_EQ(host_.Run(plugin, 0, file).doneResult, 0);
  ASSERT_TRUE(host_.project().File(file)->stored.has_value());
  EXPECT_EQ(host_.project().File(file)->stored->objectFile, DataDir() + "/lib.o");
  // Looks at the events of all the requests made in this test, the unhandled ones included.
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Leak).empty());
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Problem).empty());
}

// The whole road from a shell: the runner loads the plug-ins, the compiler
// adapter runs the stand-in compiler through the batch runner, and the
// report shows the tool's message and the stored record.
TEST_F(CompilerTest, CompilesUnderTheRunner) {
  scratch_.Write("p.mcp", "");
  scratch_.Write("src/a.c", "int a;\n");
  Script("write " + DataDir() + "/a.o\nobject\n.\n"
         "out kvcceppc.exe|Compiler|Warning\nout (" + Src("a.c") + "|1)\nout =look here\n"
         "out kvcceppc.exe|Compiler|Status\nout >1 lines compiled\n");
  // The panel lines build the "GCN CL Data" record by offset: 32772 bytes, with a 16-bit 3 at 0
  // and a byte 1 at 24581. The other five panels are not given, so their settings read as zero,
  // and the compile still succeeds.
  vx::testing::ProgramResult r = RunHostScript(
      "plugin cc ClCompileBridge.so\n"
      "project p.mcp\n"
      "data-folder data\n"
      "file src/a.c kind=source\n"
      "panel \"GCN CL Data\" 32772\n"
      "u16 0 3\n"
      "u8 24581 1\n"
      "request cc 0 main=0\n");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("  warning 0: \n    | look here\n    @ src/a.c:1\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("file 0 src/a.c: no object, code 0, uninitialised data 0, initialised data "
                       "0, lines 1, browse data 36 bytes, object file data/a.o"),
            std::string::npos)
      << r.out;
  EXPECT_NE(ReadText(DataDir() + "/Build.log").find("[End Compile]\n"), std::string::npos);
}

// The build drivers' one rule for a tool's outputs, from a shell through the
// runner: a failed or empty object is not left behind, and a symbolic link
// in the object's place is replaced, never written through.
TEST_F(CompilerTest, TheOutputRuleUnderTheRunner) {
  namespace fs = std::filesystem;
  struct Row {
    const char* what;
    std::string script;
    // Puts a symbolic link to keep.txt where the compiler will write its object.
    bool linkInTheWay;
    std::string says;  // in the runner's report; empty for a good compile
  };
  const std::string object = DataDir() + "/a.o";
  // The reports show answers in decimal: 515 is 0x203, the answer for a tool that failed. In the
  // first row the tool ends with status 0, so the emptiness of the object alone causes the
  // failure.
  const Row rows[] = {
      {"an empty object", "write " + object + "\n.\n", false,
       "tools/kvcceppc.exe reported no error but wrote an empty data/a.o\n  answer 515"},
      {"an object written before a failure", "write " + object + "\nobject\n.\nexit 2\n", false,
       "tools/kvcceppc.exe ended with status 2 and reported no error\n  answer 515"},
      {"a symbolic link in the object's place", "write " + object + "\nobject\n.\n", true, ""},
  };
  scratch_.Write("p.mcp", "");
  scratch_.Write("src/a.c", "int a;\n");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Starts each row with an empty data folder, so no object or link from the row before can be
    // mistaken for this row's.
    fs::remove_all(DataDir());
    fs::create_directories(DataDir());
    // The target of the link, written anew for each row and outside the data folder, so that
    // clearing that folder does not touch it.
    scratch_.Write("src/keep.txt", "keep\n");
    if (row.linkInTheWay) fs::create_symlink(scratch_ / "src/keep.txt", object);
    Script(row.script);
    vx::testing::ProgramResult r = RunHostScript(
        "plugin cc ClCompileBridge.so\n"
        "project p.mcp\n"
        "data-folder data\n"
        "file src/a.c kind=source\n"
        "request cc 0 main=0\n");
    // Had the object been written through the link, this file would now hold "object" in place of
    // "keep".
    EXPECT_EQ(ReadText(scratch_ / "src/keep.txt"), "keep\n");
    if (row.says.empty()) {
      EXPECT_NE(r.out.find("answer 0,"), std::string::npos) << r.out;
      // The path must now be a plain file with the tool's output, so the link was replaced and not
      // followed.
      EXPECT_FALSE(fs::is_symlink(object));
      EXPECT_EQ(ReadText(object), "object\n");
    } else {
      EXPECT_NE(r.out.find(row.says), std::string::npos) << r.out << r.err;
      // Applies to the object written before exit status 2 as well: it had content, but it must
      // not stay where a later link step could pick it up.
      EXPECT_FALSE(fs::exists(object));
    }
  }
}

}  // namespace
}  // namespace vx::cl::testing
