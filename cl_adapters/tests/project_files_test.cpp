// The project's own files are never an adapter's to remove or overwrite:
// each step whose output (or temporary file) has the name of one of them
// stops before its tool runs, names both, and leaves the file as it was.
// Run from a shell through the host program, as a user would.
#include <filesystem>
#include <string>
#include <vector>

#include "adapter_fixture.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using vx::testing::ReadText;

class ProjectFilesTest : public ToolRunTest {
 protected:
  ProjectFilesTest() : ToolRunTest("kvldeppc.exe") {
    for (const char* tool : {"kvcceppc.exe", "kvasmeppc.exe", "makereld.exe"})
      fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools" / tool);
  }
};

// The panels a link reads, the program named `program`.
std::string LinkPanels(const std::string& program) {
  return "panel \"PPC EABI Project\" 60\n"
         "pstr 4 32 " + program + "\n"
         "panel \"PPC EABI Linker\" 116\n"
         "panel \"GCN CL Data\" 32772\n"
         "u16 0 3\n";
}

TEST_F(ProjectFilesTest, AnOutputNamedAsAProjectFileIsRefusedAndTheFileKept) {
  struct Row {
    const char* what;
    std::string project;  // the script's lines after "project"
    std::string kept;     // the project's file, below src/
    std::string tool;     // the tool that must not have run
  };
  const std::string link = "plugin ld ClLinkBridge.so\n";
  const Row rows[] = {
      {"a compile's object", "plugin cc ClCompileBridge.so\nproject p.mcp\ndata-folder src\n"
       "file src/a.c kind=source\nfile src/a.o kind=object\nrequest cc 0 main=0\n",
       "a.o", "kvcceppc.exe"},
      {"an assembly's object", "plugin as ClAsmBridge.so\nproject p.mcp\ndata-folder src\n"
       "file src/b.s kind=source\nfile src/b.o kind=object\nrequest as 0 main=0\n",
       "b.o", "kvasmeppc.exe"},
      {"the program, named as an object of the link", link + "project p.mcp\ndata-folder data\n"
       "output-folder src\nfile src/a.o kind=object\noverlay-group main\noverlay program 0\n" +
       LinkPanels("a.o") + "request ld 0 main=0\n", "a.o", "kvldeppc.exe"},
      {"the program, named as the link's command file", link + "project p.mcp\ndata-folder data\n"
       "output-folder src\nfile src/a.o kind=object\nfile src/p.lcf kind=lcf\noverlay-group main\n"
       "overlay program 0 1\n" + LinkPanels("p.lcf") + "request ld 0 main=0\n", "p.lcf", "kvldeppc.exe"},
      {"the disassembly listing", link + "project p.mcp\ndata-folder src\n"
       "file src/m.s kind=source object=src/m.o\n" + LinkPanels("game.elf") +
       "panel \"PPC EABI Disassembler\" 14\nrequest ld 1 main=0\n", "m.s", "kvldeppc.exe"},
      {"the module tool's import list", link + "project p.mcp\ndata-folder src\noutput-folder out\n"
       "file src/a.o kind=object\nfile src/s.o kind=object\nfile src/import.lst kind=other\n"
       "overlay-group main\noverlay program 0\noverlay-group rels\noverlay stage1 1\n" +
       LinkPanels("game.elf") + "request ld 0 main=0\n", "import.lst", "makereld.exe"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    for (const char* folder : {"src", "data", "out", "standin"}) {
      fs::remove_all(scratch_.path() / folder);
      fs::create_directories(scratch_.path() / folder);
    }
    scratch_.Write("p.mcp", "");
    for (const char* name : {"a.c", "b.s", "m.s", "a.o", "b.o", "m.o", "s.o", "p.lcf", "import.lst"})
      scratch_.Write(std::string("src/") + name, std::string("the user's ") + name + "\n");
    // Tools that would write every output the rows name.
    std::string writes;
    for (const char* path : {"out/stage1", "out/game.elf", "src/a.o", "src/p.lcf", "src/m.s"})
      writes += "write " + (scratch_ / path) + "\nELF\n.\n";
    for (const char* tool : {"kvcceppc.exe", "kvasmeppc.exe", "kvldeppc.exe"})
      scratch_.Write(std::string("standin/") + tool + ".script", writes);
    scratch_.Write("standin/makereld.exe.script", "write import.lst\n_main_table\n.\n");
    const std::string kept = scratch_ / ("src/" + row.kept);

    vx::testing::ProgramResult r = RunHostScript(row.project);
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("it is the project's file 'src/" + row.kept + "'; nothing written"),
              std::string::npos)
        << r.out << r.err;
    EXPECT_EQ(ReadText(kept), "the user's " + row.kept + "\n");
    EXPECT_FALSE(fs::exists(scratch_.path() / "standin" / (row.tool + ".record")))
        << "the tool never ran";
  }
}

}  // namespace
}  // namespace vx::cl::testing
