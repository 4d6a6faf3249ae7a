// Dependency checks against file times, each decision compared with GNU
// make's on the same dependency file and the same times.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "dependencies.h"
#include "vx/testing/dependency_forms.h"
#include "vx/testing/test_support.h"

namespace vx::vsb {
namespace {

namespace fs = std::filesystem;

struct DependencyCase {
  const char* what;
  // The dependency file with @ standing for the scratch folder; null: none.
  const char* depFile;
  // Files and their times in seconds after a base time; the object is "obj.o" at 0.
  std::vector<std::pair<const char*, int>> files;
  bool rebuild;
  bool askMake = true;
  // A power cut left the object empty with a fresh time (make takes it for
  // built).
  bool emptiedObject = false;
};

void SetTime(const fs::path& path, fs::file_time_type when) { fs::last_write_time(path, when); }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// GNU make's answer: must the object be made again?
bool MakeSaysRebuild(const vx::testing::ScratchFolder& scratch, const std::string& depText) {
  fs::path makefile = scratch.path() / "check.mk";
  // The recipe in a rule of its own, so that it is the object's whatever
  // rule the dependency file ends with.
  std::ofstream(makefile, std::ios::binary) << depText << "\n"
                                                    << vx::testing::InMakeForm((scratch.path() / "obj.o").string())
                                                    << ":\n\t@true\n";
  vx::testing::ProgramResult r = vx::testing::RunProgram(
      {"/usr/bin/make", "-q", "-r", "-C", scratch.path().string(), "-f", makefile.string(),
       (scratch.path() / "obj.o").string()},
      scratch.path());
  return r.exitCode != 0;
}

TEST(DependencyChecks, DecisionsFollowFileTimesAsMakeDoes) {
  const DependencyCase cases[] = {
      {"all older", "@/obj.o: @/src.c \\\n\t@/a.h @/b.h\n", {{"src.c", -50}, {"a.h", -50}, {"b.h", -50}}, false},
      {"newer header on a continuation line", "@/obj.o: @/src.c \\\n\t@/a.h \\\n\t@/b.h\n",
       {{"src.c", -50}, {"a.h", -50}, {"b.h", 50}}, true},
      {"several names a line, the last newer", "@/obj.o: @/src.c \\\n @/a.h @/b.h @/c.h\n",
       {{"src.c", -50}, {"a.h", -50}, {"b.h", -50}, {"c.h", 50}}, true},
      {"escaped blank keeps one name", "@/obj.o: @/src.c \\\n\t@/my\\ file.h \\\n\n",
       {{"src.c", -50}, {"my file.h", -50}}, false},
      {"escaped blank name newer", "@/obj.o: @/src.c \\\n\t@/my\\ file.h\n", {{"src.c", -50}, {"my file.h", 50}},
       true},
      {"a header that no longer exists", "@/obj.o: @/src.c \\\n\t@/gone.h\n", {{"src.c", -50}}, true},
      {"source newer", "@/obj.o: @/src.c\n", {{"src.c", 50}}, true},
      {"same second", "@/obj.o: @/src.c \\\n\t@/a.h\n", {{"src.c", 0}, {"a.h", 0}}, false},
      {"only the target line", "@/obj.o: @/src.c\n", {{"src.c", -50}}, false},
      // A compiler always names the source: an empty file was cut short.
      {"empty dependency file", "", {{"src.c", -50}}, true, false},
      {"no dependency file", nullptr, {{"src.c", -50}}, true, false},
      // A file that names nothing is taken as missing.
      {"garbage for a dependency file", "this is no rule\n", {{"src.c", -50}}, true, false},
      {"names without a target", "@/src.c @/a.h\n", {{"src.c", -50}, {"a.h", -50}}, true, false},
      {"a '=' in a header's path, the header newer", "@/obj.o: @/src.c @/sdk=1.h\n",
       {{"src.c", -50}, {"sdk=1.h", 50}}, true},
      {"newer header on the target line", "@/obj.o: @/src.c @/a.h @/b.h\n",
       {{"src.c", -50}, {"a.h", -50}, {"b.h", 50}}, true},
      {"empty rules of -MP, all older", "@/obj.o: @/src.c \\\n  @/a.h\n\n@/a.h:\n", {{"src.c", -50}, {"a.h", -50}},
       false},
      {"empty rules of -MP, the header newer", "@/obj.o: @/src.c \\\n  @/a.h\n\n@/a.h:\n",
       {{"src.c", -50}, {"a.h", 50}}, true},
      {"a doubled dollar", "@/obj.o: @/src.c @/c$$.h\n", {{"src.c", -50}, {"c$.h", 50}}, true},
      // Names after '|' must exist, but their times do not count.
      {"an order-only prerequisite newer", "@/obj.o: @/src.c | @/gen.h\n", {{"src.c", -50}, {"gen.h", 50}}, false},
      {"an order-only prerequisite missing", "@/obj.o: @/src.c | @/gen.h\n", {{"src.c", -50}}, true},
      // Make reads a tab line after a rule as its recipe; the kit's tools
      // write such lines as more names of the rule.
      {"tab lines not continued, the last newer", "@/obj.o: @/src.c\n\t@/a.h\n\t@/b.h\n",
       {{"src.c", -50}, {"a.h", -50}, {"b.h", 50}}, true, false},
      {"carriage returns before the line ends", "@/obj.o: @/src.c \\\r\n\t@/a.h\r\n",
       {{"src.c", -50}, {"a.h", 50}}, true, false},
      {"an object a power cut left empty, its dependency file whole", "@/obj.o: @/src.c \\\n\t@/a.h\n",
       {{"src.c", -50}, {"a.h", -50}}, true, false, true},
  };
  for (const DependencyCase& c : cases) {
    vx::testing::ScratchFolder scratch;
    const std::string root = scratch.path().string();
    auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
    base = std::chrono::floor<std::chrono::seconds>(base);
    std::ofstream(scratch.path() / "obj.o") << (c.emptiedObject ? "" : "o");
    SetTime(scratch.path() / "obj.o", c.emptiedObject ? fs::file_time_type::clock::now() : base);
    for (const auto& [name, offset] : c.files) {
      std::ofstream(scratch.path() / name) << name;
      SetTime(scratch.path() / name, base + std::chrono::seconds(offset));
    }
    // The folder's name as a compiler writes it in a dependency file.
    std::string depText = c.depFile ? Replace(c.depFile, "@", vx::testing::InMakeForm(root)) : "";
    if (c.depFile) std::ofstream(scratch.path() / "obj.d", std::ios::binary) << depText;

    Driver d;
    d.state.SetOutputFolder(root);
    DependencyRecord record{root + "/src.c", root + "/obj.o", root + "/obj.d"};
    ::testing::internal::CaptureStdout();
    bool rebuild = CheckCompileDependencies(d, record, true);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rebuild, c.rebuild) << c.what;
    if (c.askMake) {
      EXPECT_EQ(MakeSaysRebuild(scratch, depText), c.rebuild) << c.what << " (GNU make)";
    }
  }
}

TEST(DependencyChecks, NamesAndMessages) {
  Driver d;
  d.state.SetOutputFolder("/out");
  struct Names {
    const char* source;
    const char* object;
    const char* dependencyFile;
  } names[] = {
      {"/src/main.c", "/out/main.o", "/out/main.d"},
      {"/src/main", "/out/main.o", "/out/main.d"},
      {"C:\\src\\a.b.cpp", "/out/a.b.o", "/out/a.b.d"},
      {"plain", "", ""},
  };
  for (const Names& n : names) {
    DependencyRecord r = DeriveObjectNames(d, n.source);
    EXPECT_EQ(r.object, n.object) << n.source;
    EXPECT_EQ(r.dependencyFile, n.dependencyFile) << n.source;
  }
  // Rebuilds and listed builds check nothing and say nothing.
  d.checkDependencies = false;
  vx::testing::ScratchFolder scratch;
  std::FILE* log = std::fopen((scratch.path() / "log").c_str(), "w");
  d.output.SetLogFile(log);
  EXPECT_TRUE(NeedsBuild(d, "/src/main.c", true));
  EXPECT_TRUE(CheckLinkDependencies(d, "/out/game.elf"));
  std::fclose(log);
  EXPECT_EQ(vx::testing::ReadText((scratch.path() / "log").string()), "");
}

TEST(DependencyChecks, PrecompiledHeaderTarget) {
  vx::testing::ScratchFolder scratch;
  const std::string root = scratch.path().string();
  Driver d;
  d.state.SetOutputFolder(root + "/Debug");
  std::filesystem::create_directories(root + "/Debug");
  // No .mch and no dependency file: the .mch beside the header.
  DependencyRecord r = FindPrecompileTarget(d, root + "/src/pre.pch++");
  EXPECT_EQ(r.object, root + "/src/pre.mch");
  EXPECT_EQ(r.dependencyFile, root + "/Debug/pre.d");
  // A dependency file names the rule's target: that is the object.
  std::ofstream(root + "/Debug/pre.d") << "::/built/pre.mch: /src/pre.pch++ \\\n\t/src/a.h\n";
  EXPECT_EQ(FindPrecompileTarget(d, root + "/src/pre.pch++").object, "/built/pre.mch");
  // A readable .mch wins.
  std::filesystem::create_directories(root + "/src");
  std::ofstream(root + "/src/pre.mch") << "m";
  EXPECT_EQ(FindPrecompileTarget(d, root + "/src/pre.pch++").object, root + "/src/pre.mch");
}

// A link is due when an object, a library or the linker command file is
// newer than the program, or when the inputs are not those the last good
// link recorded (a source added, removed or renamed).
TEST(DependencyChecks, LinkIsNeededForANewerInputOrOtherInputs) {
  vx::testing::ScratchFolder scratch;
  auto base = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(1));
  for (const char* name : {"game.elf", "a.o", "b.o", "lib.a", "game.lcf"}) std::ofstream(scratch.path() / name) << name;
  const std::string lcf = (scratch.path() / "game.lcf").string(), lib = (scratch.path() / "lib.a").string();
  struct LinkCase {
    const char* what;
    int object, library, commandFile;
    const char* record;  // the recorded inputs, @ for the scratch folder; null: no record
    bool link;
    bool emptiedProgram = false;  // a power cut left it empty
    // The linker options ask for a map ("-map"); the map beside the
    // program: null none, else its text ("" as a power cut leaves it).
    bool mapAsked = true;
    const char* map = "map";
  } cases[] = {
      {"all older", -5, -5, -5, "@/game.lcf\na.o\n@/lib.a\n", false},
      {"same second", 0, 0, 0, "@/game.lcf\na.o\n@/lib.a\n", false},
      {"record written on Windows", -5, -5, -5, "@/game.lcf\r\na.o\r\n@/lib.a\r\n", false},
      {"object newer", 5, -5, -5, "@/game.lcf\na.o\n@/lib.a\n", true},
      {"library newer", -5, 5, -5, "@/game.lcf\na.o\n@/lib.a\n", true},
      {"linker command file newer", -5, -5, 5, "@/game.lcf\na.o\n@/lib.a\n", true},
      {"an object removed since", -5, -5, -5, "@/game.lcf\na.o\nb.o\n@/lib.a\n", true},
      {"an object added since", -5, -5, -5, "@/game.lcf\n@/lib.a\n", true},
      {"an object renamed since", -5, -5, -5, "@/game.lcf\nb.o\n@/lib.a\n", true},
      {"no record of the last link", -5, -5, -5, nullptr, true},
      // A record a power cut left empty (or as NUL bytes) is no record.
      {"an empty record", -5, -5, -5, "", true},
      {"a record of NUL bytes", -5, -5, -5, "\0\0\0\0", true},
      {"a program a power cut left empty", -5, -5, -5, "@/game.lcf\na.o\n@/lib.a\n", true, true},
      {"the map asked for missing", -5, -5, -5, "@/game.lcf\na.o\n@/lib.a\n", true, false, true, nullptr},
      {"the map asked for left empty", -5, -5, -5, "@/game.lcf\na.o\n@/lib.a\n", true, false, true, ""},
      {"no map asked for and none written", -5, -5, -5, "@/game.lcf\na.o\n@/lib.a\n", false, false, false,
       nullptr},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(scratch.path() / "game.elf") << (c.emptiedProgram ? "" : "game.elf");
    fs::last_write_time(scratch.path() / "game.elf", base);
    fs::remove(scratch.path() / "game.xMAP");
    if (c.map) std::ofstream(scratch.path() / "game.xMAP") << c.map;
    fs::last_write_time(scratch.path() / "a.o", base + std::chrono::seconds(c.object));
    fs::last_write_time(lib, base + std::chrono::seconds(c.library));
    fs::last_write_time(lcf, base + std::chrono::seconds(c.commandFile));
    Driver d;
    d.state.SetOutputFolder(scratch.path().string());
    d.state.SetLcfFile(lcf);
    d.state.AddObject("a.o");
    d.state.AddLibrary(lib);
    d.state.AddLinkerOption("-application ");
    if (c.mapAsked) d.state.AddLinkerOption("-map ");
    fs::remove(LinkInputsRecord(d));
    if (c.record) {
      std::string text = Replace(c.record, "@", scratch.path().string());
      if (std::string_view(c.what) == "a record of NUL bytes") text.assign(4, '\0');
      std::ofstream(LinkInputsRecord(d), std::ios::binary) << text;
    }
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(CheckLinkDependencies(d, (scratch.path() / "game.elf").string()), c.link);
    ::testing::internal::GetCapturedStdout();
    // What a good link records is what the next check compares with.
    EXPECT_EQ(RecordLinkInputs(d), "");
    EXPECT_EQ(vx::testing::ReadText(LinkInputsRecord(d)), lcf + "\na.o\n" + lib + "\n");
  }
  Driver d;
  d.state.AddObject((scratch.path() / "missing.o").string());
  ::testing::internal::CaptureStdout();
  EXPECT_TRUE(CheckLinkDependencies(d, (scratch.path() / "game.elf").string()));
  EXPECT_TRUE(CheckLinkDependencies(d, (scratch.path() / "none.elf").string()));
  ::testing::internal::GetCapturedStdout();
}

}  // namespace
}  // namespace vx::vsb
