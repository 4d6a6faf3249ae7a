// Outputs of an earlier run never pass for this run's: every step removes
// what it is about to make before the tool runs, and a compile or assembly
// that fails leaves no object behind. Each case runs a step once with a tool
// that writes its output, then again with a tool that writes nothing (or
// fails), through the real batch runner and the stand-in tools.
#include <filesystem>
#include <string>
#include <vector>

#include "adapter_fixture.h"
#include "assembler_tool.h"
#include "compiler_tool.h"
#include "linker_tool.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;

// The requests whose outputs the cases check.
enum class OutputStep { kLink, kLinkWithModule, kDisassemble, kPreprocess, kCompile, kAssemble };

// Holds one project that can be sent through every step. The constructor sets up tools, panels and
// files once; Run then adjusts the project for the step asked for, so cases can follow each other
// on the same fixture.
class EarlierOutputTest : public ToolRunTest {
 protected:
  EarlierOutputTest() : ToolRunTest("kvldeppc.exe") {
    for (const char* tool : {"kvcceppc.exe", "kvasmeppc.exe", "makereld.exe"})
      fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools" / tool);
    fs::create_directories(scratch_.path() / "out");
    host_.project().outputFolder = scratch_ / "out";
    // Every panel the steps read, zero but for the program's name.
    std::vector<uint8_t> project(60);
    const std::string name = "game.elf";
    // The name is stored with its length first: byte 4 holds 8 for "game.elf" and the characters
    // fill bytes 5 to 12. A longer name must still fit the 55 bytes after the length.
    project[4] = static_cast<uint8_t>(name.size());
    std::memcpy(&project[5], name.data(), name.size());
    host_.SetPanel("PPC EABI Project", project);
    host_.SetPanel("PPC EABI Linker", std::vector<uint8_t>(116));
    host_.SetPanel("PPC EABI Disassembler", std::vector<uint8_t>(14));
    host_.SetPanel("EPPC Global Optimizer", std::vector<uint8_t>(12));
    host_.SetPanel("PPC EABI CodeGen", std::vector<uint8_t>(44));
    host_.SetPanel("C/C++ Compiler", std::vector<uint8_t>(62));
    host_.SetPanel("C/C++ Warnings", std::vector<uint8_t>(14));
    host_.SetPanel("PPC EABI Assembler", std::vector<uint8_t>(3068));
    SetClData(false);
    main_ = AddSource("main.c");
    // Linking and disassembling need objects, so main.c and s1.c get stored ones without a
    // compile. c.c and a.s get none, since the compile and assembly cases make theirs.
    host::StoredObject stored;
    stored.objectFile = DataDir() + "/main.o";
    host_.project().File(main_)->stored = stored;
    stage1_ = AddSource("s1.c");
    stored.objectFile = DataDir() + "/s1.o";
    host_.project().File(stage1_)->stored = stored;
    compiled_ = AddSource("c.c");
    scratch_.Write("src/a.s", " nop\n");
    assembled_ = host_.AddFile({.path = scratch_ / "src/a.s", .kind = "source"});
  }

  void ScriptOf(const std::string& tool, const std::string& text) {
    scratch_.Write("standin/" + tool + ".script", text);
  }

  // Sets the preprocessing flag and the overlay groups afresh on each call, so nothing carries
  // over from the previous step. Only the link with a module gets the second group, whose stage1
  // becomes an output of its own.
  VXErr Run(OutputStep step) {
    host_.project().preprocessing = step == OutputStep::kPreprocess;
    host_.project().overlayGroups = {{"main", false, {{"program", {main_}}}}};
    if (step == OutputStep::kLinkWithModule)
      host_.project().overlayGroups.push_back({"rels", false, {{"stage1", {stage1_}}}});
    // Adapts the handlers, which share one signature, to the callback Request expects. The inner
    // lambda copies the handler and request number.
    auto send = [this](VXErr (*handler)(VXPluginPrivateContext*, BuildLog&, int32_t),
                       int32_t request, int32_t file) {
      return Request([=](VXPluginPrivateContext* ctx,
                         BuildLog& log) { return handler(ctx, log, request); },
                     file);
    };
    switch (step) {
      case OutputStep::kLink:
      case OutputStep::kLinkWithModule:
        return send(&linker::LinkerRequest, 0, 0);
      case OutputStep::kDisassemble:
        return send(&linker::LinkerRequest, 1, main_);
      // Both steps send the same request for the same file; the project's preprocessing flag set
      // above tells them apart.
      case OutputStep::kPreprocess:
      case OutputStep::kCompile:
        return send(&compiler::CompilerRequest, 0, compiled_);
      case OutputStep::kAssemble:
        return send(&assembler::AssemblerRequest, 0, assembled_);
    }
    // Reached only by a value outside the enumeration, since each enumerator returns from the
    // switch.
    return kResultUnhandled;
  }

  std::string Out(const std::string& name) const { return scratch_ / ("out/" + name); }
  std::string Data(const std::string& name) const { return DataDir() + "/" + name; }
  static std::string Writes(const std::string& path) { return "write " + path + "\nELF\n.\n"; }

  int32_t main_, stage1_, compiled_, assembled_;
};

TEST_F(EarlierOutputTest, WhatIsThereAfterARunIsThatRunsOrTheRunFails) {
  // Writes both outputs, so the same script serves the link with and without the module.
  const std::string link = Writes(Out("stage1")) + Writes(Out("game.elf"));
  // A tool message in the form the adapter recognises: tool, kind and severity, then file and
  // line, then the text. Because the error is recognised, the adapter adds no text of its own and
  // the case expects none.
  const std::string compileError = "out kvcceppc.exe|Compiler|Error\nout (" +
                                   (scratch_ / "src/c.c") + "|1)\nout =syntax error\nexit 2\n";
  const std::string assembleError = "out kvasmeppc.exe|Assembler|Error\nout (" +
                                    (scratch_ / "src/a.s") + "|1)\nout =bad opcode\nexit 2\n";
  struct OutputCase {
    const char* what;
    OutputStep step;
    std::string tool;          // the tool whose script the runs change
    std::string goodScript;    // the first run's: it writes the output
    std::string secondScript;  // the second run's
    std::string shellTool;     // the second run's tool is this shell script instead
    bool folderInTheWay;       // a folder stands where the output goes
    VXErr answer;
    std::vector<std::string> adapterTexts;
    std::string output;  // must not be there after the second run
    bool linkInTheWay = false;  // a symbolic link to a file of ours stands there
  };
  // Second runs write nothing, write and then fail, write an empty file, or find something in the
  // way. In the first case the link makes game.elf, then an empty script makes nothing; the old
  // file must be gone and the answer is 0x203. Cases that write before failing show that clearing
  // beforehand is not enough: the new output has to go too. The shell script writes its object
  // before killing itself for the same reason, and a failed removal answers 10.
  const OutputCase cases[] = {
      {"the program, by a linker that writes nothing", OutputStep::kLink, "kvldeppc.exe", link, "",
       "", false, 0x203, {Tool("kvldeppc.exe") + " reported no error but did not write " + Out("game.elf")},
       Out("game.elf")},
      {"an overlay module, by a linker that writes nothing", OutputStep::kLinkWithModule,
       "kvldeppc.exe", link, "", "", false, 0x203,
       {Tool("kvldeppc.exe") + " reported no error but did not write " + Out("stage1")}, Out("stage1")},
      {"the disassembly listing", OutputStep::kDisassemble, "kvldeppc.exe", Writes(Data("main.s")),
       "", "", false, 0x203, {Tool("kvldeppc.exe") + " reported no error but did not write " + Data("main.s")},
       Data("main.s")},
      {"the preprocessed file", OutputStep::kPreprocess, "kvcceppc.exe", Writes(Data("c.i")), "",
       "", false, 0x203, {Tool("kvcceppc.exe") + " reported no error but did not write " + Data("c.i")},
       Data("c.i")},
      {"a compile's object, by a reported error", OutputStep::kCompile, "kvcceppc.exe",
       Writes(Data("c.o")), Writes(Data("c.o")) + compileError, "", false, 0x203, {}, Data("c.o")},
      {"a compile's object, by a silent failure", OutputStep::kCompile, "kvcceppc.exe",
       Writes(Data("c.o")), Writes(Data("c.o")) + "exit 2\n", "", false, 0x203,
       {Tool("kvcceppc.exe") + " ended with status 2 and reported no error"}, Data("c.o")},
      {"an assembly's object, by a reported error", OutputStep::kAssemble, "kvasmeppc.exe",
       Writes(Data("a.o")), Writes(Data("a.o")) + assembleError, "", false, 0x203, {},
       Data("a.o")},
      {"an assembly's object, by a tool killed after writing it", OutputStep::kAssemble,
       "kvasmeppc.exe", Writes(Data("a.o")), "",
       "#!/bin/sh\nulimit -c 0\necho ELF > " + vx::testing::ShellQuoted(Data("a.o")) + "\nkill -KILL $$\n",
       false, 0x203,
       {Tool("kvasmeppc.exe") + " ended by signal 9 (SIGKILL) and reported no error"}, Data("a.o")},
      {"a program that cannot be removed", OutputStep::kLink, "kvldeppc.exe", link, link, "",
       true, 10, {"Unable to remove the earlier output " + Out("game.elf") + " : Is a directory"}, ""},
      {"the program, by a linker that fails after writing it", OutputStep::kLink, "kvldeppc.exe", link,
       link + "exit 3\n", "", false, 0x203, {Tool("kvldeppc.exe") + " ended with status 3 and reported no error"},
       Out("game.elf")},
      {"the program, written empty", OutputStep::kLink, "kvldeppc.exe", link,
       Writes(Out("stage1")) + "write " + Out("game.elf") + "\n.\n", "", false, 0x203,
       {Tool("kvldeppc.exe") + " reported no error but wrote an empty " + Out("game.elf")}, Out("game.elf")},
      {"a compile's object, written empty", OutputStep::kCompile, "kvcceppc.exe", Writes(Data("c.o")),
       "write " + Data("c.o") + "\n.\n", "", false, 0x203,
       {Tool("kvcceppc.exe") + " reported no error but wrote an empty " + Data("c.o")}, Data("c.o")},
      {"an assembly's object, written empty", OutputStep::kAssemble, "kvasmeppc.exe", Writes(Data("a.o")),
       "write " + Data("a.o") + "\n.\n", "", false, 0x203,
       {Tool("kvasmeppc.exe") + " reported no error but wrote an empty " + Data("a.o")}, Data("a.o")},
      {"a symbolic link in the program's place", OutputStep::kLink, "kvldeppc.exe", link, link, "",
       false, 0, {}, "", true},
  };
  for (const OutputCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases share one fixture, so outputs, scripts and records of the previous case are cleared;
    // otherwise the folder put in place of game.elf, for example, would block the next link. Both
    // folders are needed again at once, for the outputs and the scripts.
    for (const fs::path& folder : {scratch_.path() / "out", scratch_.path() / "standin"}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
    }
    // Written again for each case because the clearing above took it away.
    ScriptOf("makereld.exe", "write import.lst\n_main_table\n.\n");
    ScriptOf(c.tool, c.goodScript);
    // The first run must succeed and leave its output, or the check after the second run would
    // pass without proving anything.
    ASSERT_EQ(Run(c.step), 0) << ::testing::PrintToString(AdapterTexts());
    if (!c.output.empty()) {
      ASSERT_TRUE(fs::exists(c.output));
    }

    ScriptOf(c.tool, c.secondScript);
    if (c.folderInTheWay) {
      fs::remove(Out("game.elf"));
      // The subfolder keeps game.elf from being an empty folder, which a plain fs::remove would
      // delete.
      fs::create_directories(Out("game.elf") + "/inside");
    }
    if (c.linkInTheWay) {
      fs::remove(Out("game.elf"));
      scratch_.Write("src/keep.txt", "keep\n");
      // The link points at a file outside the output folder, so its content shows whether the
      // linker wrote through the link or the link itself was removed first.
      fs::create_symlink(scratch_ / "src/keep.txt", Out("game.elf"));
    }
    // Drops the first run's record, so that a record found later can only come from the second
    // run.
    fs::remove(scratch_.path() / "standin" / (c.tool + ".record"));
    const fs::path tool = scratch_.path() / "tools" / c.tool;
    if (!c.shellTool.empty()) {
      fs::remove(tool);
      scratch_.Write("tools/" + c.tool, c.shellTool);
      fs::permissions(tool, fs::perms::owner_all);
    }
    EXPECT_EQ(Run(c.step), c.answer);
    if (!c.shellTool.empty()) {
      fs::remove(tool);
      fs::create_symlink(VXTOOLSTANDIN_PROGRAM, tool);
    }
    EXPECT_EQ(AdapterTexts(), c.adapterTexts);
    if (!c.output.empty()) {
      EXPECT_FALSE(fs::exists(c.output));
    }
    // The run succeeds here: the linker's output is an ordinary file where the link stood, and the
    // link's target keeps its text.
    if (c.linkInTheWay) {
      EXPECT_EQ(vx::testing::ReadText(scratch_ / "src/keep.txt"), "keep\n") << "never written through";
      EXPECT_FALSE(fs::is_symlink(Out("game.elf")));
    }
    // The removal fails before the tool is started, so no new record may appear.
    if (c.folderInTheWay) {
      EXPECT_FALSE(fs::exists(scratch_.path() / "standin" / (c.tool + ".record")))
          << "the linker never ran";
    }
  }
}

}  // namespace
}  // namespace vx::cl::testing
