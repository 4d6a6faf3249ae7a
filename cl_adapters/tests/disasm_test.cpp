// The disassemble request of the linker adapter: its switches, its input
// (the stored object or the file the linker reads itself), the run of the
// (stand-in) linker in disassembly mode and the listing it opens.
#include <filesystem>
#include <string>
#include <vector>

#include "adapter_fixture.h"
#include "disasm_tool.h"
#include "linker_tool.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using vx::testing::ReadText;

class DisasmTest : public ToolRunTest {
 protected:
  DisasmTest() : ToolRunTest("kvldeppc.exe") {}

  // The panels must be in place before Disassemble, which builds its switches from them. The extra
  // switches go straight into the bytes that SetClData set up, so that call comes first. strncpy
  // zero-fills the rest of the field, so a shorter or empty extra wipes an earlier one, and the
  // last byte is left alone.
  void Install(const std::vector<uint8_t>& panel, const std::string& extra = "") {
    host_.SetPanel("PPC EABI Disassembler", panel);
    SetClData(false);
    auto* data = reinterpret_cast<GcnClData*>(host_.PanelBytes(kGcnClDataPanel).data());
    std::strncpy(data->disassemblerSwitches, extra.c_str(), sizeof data->disassemblerSwitches - 1);
  }
  // Fourteen zero bytes are every option off; each index listed is set to 1, so Panel({3, 4})
  // turns on bytes 3 and 4. Indexes are not checked and must stay below 14.
  static std::vector<uint8_t> Panel(std::initializer_list<size_t> set = {}) {
    std::vector<uint8_t> p(14);
    for (size_t b : set) p[b] = 1;
    return p;
  }
  // Request number 1 selects disassembly in LinkerRequest; 0 is the link.
  VXErr Disassemble(int32_t file) {
    return Request([](VXPluginPrivateContext* ctx,
                      BuildLog& log) { return linker::LinkerRequest(ctx, log, 1); },
                   file);
  }
  std::string Src(const std::string& name) const { return scratch_ / ("src/" + name); }
  // Only events of the latest request count, so a listing opened by an earlier request in the same
  // test cannot satisfy or spoil a check.
  std::vector<std::string> Editors() const {
    std::vector<std::string> out;
    for (const host::Event& e : host_.EventsOf(host::EventKind::Editor, lastRequest_))
      out.push_back(e.text1);
    return out;
  }
};

// The double blank after nodwarf is the empty place of -relocate, which appears only when dwarf is
// shown.
constexpr char kAllOff[] =
    "-show nodetail -show nodwarf  -show nocode -show noextended -show nobinary -show nodata "
    "-show noexceptions -show noheaders -show notables ";

TEST_F(DisasmTest, ACompiledSourceIsDisassembledFromItsObject) {
  Install(Panel(), "-extra");
  int32_t file = AddSource("main.c");
  host::StoredObject stored;
  stored.objectFile = DataDir() + "/main.o";
  // The stored object is what makes main.o the input; without it the command line would end after
  // the -o folder, as for raw.c below.
  host_.project().File(file)->stored = stored;
  const std::string data = DataDir();
  Script("write " + data + "/main.s\n listing\n.\n");
  EXPECT_EQ(Disassemble(file), 0);

  // Order of the response file: panel switches, extra switches, output folder, input, and a
  // closing blank.
  const std::string switches =
      std::string(kAllOff) + "-extra -o \"" + data + "\" \"" + data + "/main.o\" ";
  EXPECT_EQ(ReadText(data + "/main.c.txt"), switches);
  // The linker's own switch leaves two blanks before the at sign.
  EXPECT_EQ(ReadText(data + "/main.c.bat"),
            "kvldeppc.exe -S  @\"" + data + "/main.c.txt\" > \"" + data + "/main.c.err.txt\"\n");
  EXPECT_EQ(Record(), "run\narg -S\narg @" + data + "/main.c.txt\nresponse " + data +
                          "/main.c.txt\n" + switches + "\nend response\n");
  EXPECT_EQ(Editors(), std::vector<std::string>{data + "/main.s"});
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(fs::exists(data + "/main.log"));
}

TEST_F(DisasmTest, TheInputIsTheFileTheLinkerReadsOrNone) {
  Install(Panel());
  Script("write " + DataDir() + "/libgx.s\nlisting\n.\n");
  scratch_.Write("src/libgx.a", "!<arch>\n");
  // A file the linker takes directly is its own input, with no stored object. The response file
  // keeps the full name, libgx.a.txt, while the listing swaps the extension, libgx.s.
  int32_t lib = host_.AddFile({.path = Src("libgx.a"), .kind = "library", .takenDirectly = true});
  EXPECT_EQ(Disassemble(lib), 0);
  EXPECT_TRUE(ReadText(DataDir() + "/libgx.a.txt").ends_with("\" \"" + Src("libgx.a") + "\" "));
  EXPECT_EQ(Editors(), std::vector<std::string>{DataDir() + "/libgx.s"});

  // A source never compiled: no input, and the tool's complaint is shown.
  int32_t source = AddSource("raw.c");
  Script("out no input file\n");
  EXPECT_EQ(Disassemble(source), 10);
  EXPECT_TRUE(ReadText(DataDir() + "/raw.c.txt").ends_with("-o \"" + DataDir() + "\" "));
  EXPECT_EQ(Messages(),
            (std::vector<Message>{{2, "Disassembly error.", "no input file\n", true, "", 0}}));
  EXPECT_TRUE(Editors().empty());
}

// Some options depend on others: relocate counts only with dwarf, extended and binary only with
// code, exceptions only with data. Binary is the reverse of the rest, shown with code unless byte
// 8 hides it.
TEST_F(DisasmTest, PanelSettingsBecomeSwitches) {
  struct Case {
    const char* what;
    std::vector<uint8_t> panel;
    std::string expected;
  };
  // Each expected text spans neighbouring switches, so it checks their order too. The two blanks
  // before -o in the last case surround the empty extra switches.
  const Case cases[] = {
      {"detail", Panel({2}), "-show detail -show nodwarf  -show nocode"},
      {"relocate without dwarf", Panel({4}), "-show nodwarf  -show nocode"},
      {"relocate with dwarf", Panel({3, 4}), "-show dwarf -relocate -show nocode"},
      {"extended without code", Panel({7}), "-show nocode -show noextended -show nobinary"},
      {"code", Panel({6}), "-show code -show noextended -show binary -show nodata"},
      {"code, extended, binary hidden", Panel({6, 7, 8}),
       "-show code -show extended -show nobinary -show nodata"},
      {"exceptions without data", Panel({10}), "-show nodata -show noexceptions"},
      {"data and exceptions", Panel({9, 10}), "-show data -show exceptions -show noheaders"},
      {"headers and tables", Panel({11, 12}), "-show headers -show tables  -o"},
  };
  int32_t file = AddSource("s.c");
  Script("");
  for (const Case& c : cases) {
    Install(c.panel);
    // The answer is ignored because the empty script writes no listing; only the response file
    // matters here.
    Disassemble(file);
    const std::string s = ReadText(DataDir() + "/s.c.txt");
    EXPECT_NE(s.find(c.expected), std::string::npos) << c.what << ": " << s;
  }
}

TEST_F(DisasmTest, FailuresOfTheRun) {
  int32_t file = AddSource("f.c");
  Install(Panel());
  // Every line of the tool's output is an error; the listing is not opened.
  Script("out first\nout second\n");
  // The script sets no exit status, so the output alone turns the run into a failure.
  EXPECT_EQ(Disassemble(file), 10);
  EXPECT_EQ(Messages(), (std::vector<Message>{{2, "Disassembly error.", "first\n", true, "", 0},
                                              {2, "Disassembly error.", "second\n", true, "", 0}}));
  EXPECT_TRUE(Editors().empty());

  // With the tool gone the run cannot start, and the adapter reports that itself in place of a
  // disassembly error. The link is put back afterwards because the next step needs a tool that
  // starts.
  fs::remove(scratch_.path() / "tools" / tool_);
  EXPECT_EQ(Disassemble(file), 10);
  EXPECT_EQ(Messages(), (std::vector<Message>{{1, "Command Line Adapter",
                                               CannotStart(DataDir() + "/f.c.bat", "kvldeppc.exe"),
                                               true, "", 0}}));
  fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools" / tool_);

  // The tool does not end by itself here, so the request can return only through the simulated
  // user break, which has its own answer, 1.
  Script("hang\n");
  host_.faults().userBreak = {.at = 1};
  EXPECT_EQ(Disassemble(file), 1);
  EXPECT_TRUE(Editors().empty());
}

}  // namespace
}  // namespace vx::cl::testing
