// The projects the wizards write, judged by programs we did not write: the
// generated sources compile under both configurations' defines (GNU C, and
// clang for PowerPC EABI when it is installed, standing in for the tool
// chain's compiler), the application links with vxld and the library
// archives; and vxwizard runs a wizard from a shell.
#include <gtest/gtest.h>

#include <filesystem>

#include "vx/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using vx::testing::ProgramResult;
using vx::testing::RunProgram;
using vx::testing::ScratchFolder;

// Headers of the console's SDK, reduced to what the templates use; each
// prefix header refuses to be included under the other configuration.
void WriteStubSdk(const ScratchFolder& s) {
  s.Write("sdk/dolphin.h", "void OSReport(const char* msg, ...);\n");
  s.Write("sdk/hw2_debug_prefix.h",
          "#ifndef VC_DEBUG\n#error debug prefix outside debug\n#endif\n#define PREFIX_KIND 1\n");
  s.Write(
      "sdk/hw2_release_prefix.h",
      "#ifndef VC_NDEBUG\n#error release prefix outside release\n#endif\n#define PREFIX_KIND 2\n");
  s.Write("sdk/check.h", "#ifndef PREFIX_KIND\n#error no prefix header chosen\n#endif\n");
}

ProgramResult MakeProject(const ScratchFolder& s, const char* wizard, const std::string& name,
                          std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {VXWIZARD_PROGRAM, wizard, name, s / name};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunProgram(args, s.path());
}

struct SourceCase {
  const char* wizard;
  const char* source;
};
const SourceCase kSources[] = {{GCN_LIBRARY_WIZARD, "libmain.c"}, {GCN_DDH_APP_WIZARD, "main.c"}};

TEST(GeneratedProject, SourcesCompileUnderEachConfigurationsDefines) {
  for (const SourceCase& c : kSources) {
    ScratchFolder s;
    WriteStubSdk(s);
    ASSERT_EQ(MakeProject(s, c.wizard, "Foo").exitCode, 0);
    for (const char* define : {"-DVC_DEBUG", "-DVC_NDEBUG"}) {
      SCOPED_TRACE(std::string(c.source) + " " + define);
      // The prefix file goes in front of every source, as the precompiled
      // header switches make the compiler do.
      ProgramResult r =
          RunProgram({"/usr/bin/gcc", "-std=c99", "-fsyntax-only", "-Wall", "-Wextra", "-Werror",
                      "-ffreestanding", define, "-DVENDOR_KV", "-DTARGET_GAMECUBE", "-I", s / "sdk",
                      "-include", s / "Foo/prefix.pch", "-include", s / "sdk/check.h",
                      s / ("Foo/" + std::string(c.source))},
                     s.path());
      EXPECT_EQ(r.exitCode, 0) << r.err;
    }
  }
}

TEST(GeneratedProject, PowerPcObjectsLinkAndArchive) {
  if (!fs::exists("/usr/bin/clang")) GTEST_SKIP() << "clang is not installed";
  for (const SourceCase& c : kSources) {
    SCOPED_TRACE(c.source);
    ScratchFolder s;
    WriteStubSdk(s);
    ASSERT_EQ(MakeProject(s, c.wizard, "Foo").exitCode, 0);
    ProgramResult cc =
        RunProgram({"/usr/bin/clang", "--target=powerpc-unknown-eabi", "-ffreestanding", "-c",
                    "-DVC_DEBUG", "-I", s / "sdk", "-include", s / "Foo/prefix.pch",
                    s / ("Foo/" + std::string(c.source)), "-o", s / "source.o"},
                   s.path());
    ASSERT_EQ(cc.exitCode, 0) << cc.err;
    if (std::string(c.source) == "main.c") {
      // A start-up and OSReport of our own stand in for the SDK libraries.
      s.Write("start.s",
              "\t.text\n\t.globl __start\n__start:\n\tbl main\n\tb .\n"
              "\t.globl OSReport\nOSReport:\n\tblr\n");
      ProgramResult as = RunProgram(
          {"/usr/bin/powerpc-linux-gnu-as", "-mbig", s / "start.s", "-o", s / "start.o"}, s.path());
      ASSERT_EQ(as.exitCode, 0) << as.err;
      ProgramResult ld =
          RunProgram({VXLD_PROGRAM, "-o", s / "FooD.elf", s / "start.o", s / "source.o"}, s.path());
      ASSERT_EQ(ld.exitCode, 0) << ld.err;
      ProgramResult nm = RunProgram({"/usr/bin/powerpc-linux-gnu-nm", s / "FooD.elf"}, s.path());
      EXPECT_NE(nm.out.find(" T main\n"), std::string::npos) << nm.out;
    } else {
      ProgramResult ar =
          RunProgram({VXLD_PROGRAM, "--library", "-o", s / "FooD.a", s / "source.o"}, s.path());
      ASSERT_EQ(ar.exitCode, 0) << ar.err;
      ProgramResult nm = RunProgram({"/usr/bin/powerpc-linux-gnu-nm", s / "FooD.a"}, s.path());
      EXPECT_NE(nm.out.find(" T LibMain\n"), std::string::npos) << nm.out;
      EXPECT_NE(nm.out.find(" U OSReport\n"), std::string::npos) << nm.out;
    }
  }
}

TEST(Vxwizard, RunsFromAShell) {
  ScratchFolder s;
  s.Write("Taken/main.c", "mine");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    const char* out;  // expected in standard output
    const char* err;  // expected in standard error
  };
  const Case cases[] = {
      {"usage", {GCN_LIBRARY_WIZARD, "Foo"}, 2, "", "usage: vxwizard"},
      {"unknown option",
       {GCN_LIBRARY_WIZARD, "Foo", s / "Foo", "--force"},
       2,
       "",
       "unknown option --force"},
      {"climbing name", {GCN_LIBRARY_WIZARD, "../Foo", s / "Foo"}, 1, "", "holds a path separator"},
      {"not a wizard", {s / "Taken/main.c", "Foo", s / "Foo"}, 1, "", "cannot be loaded"},
      {"existing file",
       {GCN_DDH_APP_WIZARD, "Taken", s / "Taken"},
       1,
       "Click finish to create your GAMECUBE project.",
       "These files in the folder will be replaced: main.c; nothing written"},
      {"written",
       {GCN_LIBRARY_WIZARD, "Lib", s / "Lib", "--config", "Win32 Debug"},
       0,
       "wrote ",
       ""},
      {"by name", {"GcnDdhAppWizard", "App", s / "App"}, 0, "/App.vxwproj\n", ""},
      {"folder under a file",
       {GCN_LIBRARY_WIZARD, "Lib", s / "Taken/main.c/Lib"},
       1,
       "",
       "Taken/main.c/Lib: the project folder cannot be made: "},
      // A configuration name becomes a section header of the project file:
      // names that would open or break sections are refused before anything
      // is written, with the project name's rules.
      {"configuration with a line end",
       {GCN_LIBRARY_WIZARD, "Bad", s / "Bad", "--config", "Debug]\n[Injected"},
       1,
       "",
       "the configuration name \"Debug]\n[Injected\" holds a control character; nothing written"},
      {"configuration with a bracket",
       {GCN_LIBRARY_WIZARD, "Bad", s / "Bad", "--config", "Win32 Debug", "--config", "Debug]"},
       1,
       "",
       "the configuration name \"Debug]\" holds ']', which a section name cannot hold"},
      {"empty configuration", {GCN_LIBRARY_WIZARD, "Bad", s / "Bad", "--config", ""}, 1, "",
       "the configuration name is empty"},
      {"configuration with a separator", {GCN_LIBRARY_WIZARD, "Bad", s / "Bad", "--config", "a/b"}, 1,
       "", "the configuration name \"a/b\" holds a path separator ('/')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {VXWIZARD_PROGRAM};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProgramResult r = RunProgram(args, s.path());
    EXPECT_EQ(r.exitCode, c.status) << r.err;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(s.path() / "Foo"));
  EXPECT_EQ(vx::testing::ReadText(s / "Taken/main.c"), "mine");
  EXPECT_FALSE(fs::exists(s.path() / "Bad"));
  EXPECT_EQ(vx::testing::ReadText(s / "Lib/Lib.vxwproj").find("[Lib - Win32 Release]"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(s.path() / "App/main.c"));
}

}  // namespace
