// The running-instance folder: instance files round trip, malformed files
// are refused with the file and line named, and a project opened through
// the folder sees and keeps Global writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#include "vx/testing/power_cut.h"
#include "vx/testing/test_support.h"
#include "vx/vs/instance_folder.h"

namespace vx::vs {
namespace {

SolutionData SampleSolution() {
  SolutionData s;
  s.fullName = L"C:\\p\\game.sln";
  s.panes[L"Build"] = L"line 1\nline\t2\\";
  s.activePane = L"Build";
  s.tasks.push_back({L"a.c(12) : Compiler Error : bad\n", 3, L"Compiler", 1, L"a.c", 12, L"Compiler Error : bad\n"});
  s.documents.emplace_back(L"C:\\p\\Debug\\a.i", L"{7651A701-06E5-11D1-8EBD-00A0C90F26EA}");
  ProjectData& p = s.projects.emplace_back();
  p.name = L"game";
  p.fullName = L"C:\\p\\game.vcproj";
  p.uniqueName = L"game.vcproj";
  p.configurations = {L"Debug", L"Release"};
  p.activeConfiguration = L"Debug";
  p.globals[L"Varnixcraft Project"] = {std::wstring(L"1.2"), true};
  p.globals[L"number"] = {int32_t{-7}, false};
  p.globals[L"empty"] = {Variant{}, false};
  p.globals[L"caf\u00e9"] = {std::wstring(L"\u20ac;x=y"), true};
  p.storedGlobals[L"Varnixcraft Project"] = {std::wstring(L"1.1"), true};
  p.files = {{L"C:\\p\\a.c", {L"Release|Win32"}}, {L"C:\\p\\b.s", {}}};
  p.saved = false;
  p.savedAs = L"VCProject";
  p.faults.read = {L"bad"};
  p.faults.vcSave = true;
  p.valueReads[L"x"] = 3;
  s.projects.push_back(p);
  s.projects.back().fullName = L"C:\\q\\other.vcproj";
  s.projects.back().hasGlobals = false;
  return s;
}

// An instance of a solution with nothing in it.
std::filesystem::path RegisterEmpty(const InstanceFolder& folder) {
  SolutionData s;
  s.fullName = L"C:\\p\\game.sln";
  return folder.Register(s);
}

TEST(VsInstance, TextFormRoundTrips) {
  SolutionData s = SampleSolution();
  EXPECT_EQ(ParseInstance(FormatInstance(s), "x"), s);
}

// Pane text and Task List items a build adds come as lines appended to the
// file; an append a killed writer left without its line end is not read.
TEST(VsInstance, AppendedLinesAddToTheInstance) {
  struct Case {
    std::string text;
    std::wstring pane;
    size_t tasks;
  } cases[] = {
      {"vs-instance 1\npane\tBuild\ta\nend\noutput\tBuild\tb\\n\noutput\tBuild\tc\n", L"ab\nc", 0},
      {"vs-instance 1\nproject\tp\nend\noutput\tBuild\tx\ntask\tx\t2\tCompiler\t1\ta.c\t3\tx\n", L"x", 1},
      {"vs-instance 1\npane\tBuild\ta\nend\noutput\tBuild\tb\\", L"a", 0},
      {"vs-instance 1\npane\tBuild\ta\nend\ntask\tx\t2\tCompi", L"a", 0},
      // A build's start empties the Build pane and the Task List from there on.
      {"vs-instance 1\npane\tBuild\ta\nend\noutput\tBuild\tb\ntask\tx\t2\tCompiler\t1\ta.c\t3\tx\nbuild-started\n"
       "output\tBuild\tc\n",
       L"c", 0},
  };
  for (const Case& c : cases) {
    SolutionData s = ParseInstance(c.text, "f");
    EXPECT_EQ(s.panes[L"Build"], c.pane) << c.text;
    EXPECT_EQ(s.tasks.size(), c.tasks) << c.text;
    EXPECT_EQ(s.damage.empty(), c.text.back() == '\n') << c.text;
  }
  // Lines a power cut lost come back as NUL bytes: the reader says so.
  const SolutionData cut =
      ParseInstance("vs-instance 1\npane\tBuild\ta\nend\n" + std::string(100, '\0'), "f");
  EXPECT_EQ(cut.panes.at(L"Build"), L"a");
  EXPECT_EQ(cut.damage, "f: the last 100 bytes are no whole line (NUL bytes: lines added before a power cut did "
                        "not reach the disk); they are not read");
}

// The Build pane lines and Task List items a build adds are the user's:
// on the disk as soon as they are added, whole after a power cut.
TEST(VsInstance, AddedLinesSurviveAPowerCut) {
  vx::testing::ScratchFolder scratch;
  // Sizes may reach the disk before the data, as on many file systems.
  vx::testing::PowerCutDisk disk(scratch.path() / "disk", "data=writeback");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  InstanceFolder folder(scratch.path() / "disk");
  const std::filesystem::path file = RegisterEmpty(folder);
  std::unique_ptr<OutputPane> pane = folder.OpenPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  ::sync();
  std::wstring said;
  for (int i = 0; i < 5; ++i) {
    const std::wstring line = L"Compiling file " + std::to_wstring(i) + L"\n";
    ASSERT_TRUE(pane->OutputString(line));
    said += line;
  }
  // The next build's start and its lines, given together.
  pane = folder.OpenBuildPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->OutputEntries({{{L"Build Started\n"}},
                                   {{L"a.c(1) : Error\n", 3, L"Compiler", 1, L"a.c", 1, L"Error\n"}, true},
                                   {{L"Build Finished\n"}}}));
  ASSERT_TRUE(disk.Cut()) << disk.why();
  const SolutionData after = folder.Read(file);
  EXPECT_EQ(after.panes.at(L"Build"), L"Build Started\na.c(1) : Error\nBuild Finished\n") << "before: " << said;
  EXPECT_EQ(after.tasks.size(), 1u);
  EXPECT_EQ(after.damage, "");
}

// A build's lines given together are added in one write with one wait for
// the disk, after the start of the build, which waits for the build's
// first lines: until then the pane shows the earlier build's.
TEST(VsInstance, EntriesGoInOneWriteWithOneWaitForTheDisk) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  const std::filesystem::path file = RegisterEmpty(folder);
  std::unique_ptr<OutputPane> pane = folder.OpenBuildPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->OutputString(L"earlier\n"));
  const std::string earlier = vx::testing::ReadText(file.string());
  pane = folder.OpenBuildPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(vx::testing::ReadText(file.string()), earlier);
  EXPECT_EQ(folder.Read(file).panes.at(L"Build"), L"earlier\n");
  const uint64_t waits = InstanceFolder::DiskWaits();
  ASSERT_TRUE(pane->OutputEntries({{{L"one "}},
                                   {{L"a.c(1) : Error\n", 3, L"Compiler", 1, L"a.c", 1, L"Error\n"}, true},
                                   {{L"two\n"}}}));
  EXPECT_EQ(InstanceFolder::DiskWaits(), waits + 1);
  const std::string text = vx::testing::ReadText(file.string());
  EXPECT_EQ(text.substr(earlier.size()),
            "build-started\noutput\tBuild\tone \noutput\tBuild\ta.c(1) : Error\\n\n"
            "task\ta.c(1) : Error\\n\t3\tCompiler\t1\ta.c\t1\tError\\n\noutput\tBuild\ttwo\\n\n");
  const SolutionData after = folder.Read(file);
  EXPECT_EQ(after.panes.at(L"Build"), L"one a.c(1) : Error\ntwo\n");
  ASSERT_EQ(after.tasks.size(), 1u);
  EXPECT_EQ(after.tasks[0].file, L"a.c");
  // The start goes once, with the first lines only; nothing given, nothing written.
  ASSERT_TRUE(pane->OutputEntries({}));
  ASSERT_TRUE(pane->OutputString(L"three\n"));
  EXPECT_EQ(folder.Read(file).panes.at(L"Build"), L"one a.c(1) : Error\ntwo\nthree\n");
  EXPECT_EQ(InstanceFolder::DiskWaits(), waits + 2);
}

TEST(VsInstance, MalformedFilesNameFileAndLine) {
  struct Case {
    std::string text, message;
  } cases[] = {
      {"", "f:1: not an instance file"},
      {"vs-instance 2\n", "f:1: not an instance file"},
      {"vs-instance 1\nname\tx\n", "f:2: \"name\" before the first project"},
      {"vs-instance 1\nproject\tp\nflags\t1\t1\n", "f:3: too few fields"},
      {"vs-instance 1\nproject\tp\nflags\t1\t1\t2\t1\n", "f:3: a flag must be 0 or 1"},
      {"vs-instance 1\nproject\tp\nglobal\tg\tq\tv\t1\n", "f:3: unknown value kind"},
      {"vs-instance 1\nproject\tp\nglobal\tg\ti\t12z\t1\n", "f:3: bad number"},
      {"vs-instance 1\nproject\tp\nglobal\tg\ti\t99999999999\t1\n", "f:3: bad number"},
      {"vs-instance 1\nproject\tp\nreads\tg\tmany\n", "f:3: bad number"},
      {"vs-instance 1\nsolution\ta\\qb\n", "f:2: bad escape"},
      {"vs-instance 1\nwhat\n", "f:2: unknown line"},
      // Cut short at a line end, or inside a line, before the end line.
      {"vs-instance 1\nproject\tp\nfile\ta.c\n", "f: the instance file is cut short (it has no end line)"},
      {"vs-instance 1\nproject\tp\nfile\ta.", "f: the instance file is cut short (it has no end line)"},
      {"vs-instance 1\nend\nproject\tp\nend\n", "f:3: \"project\" after the end line"},
      {"vs-instance 1\nend\nend\n", "f:3: a second end line"},
  };
  for (const Case& c : cases) {
    try {
      ParseInstance(c.text, "f");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const InstanceError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
    }
  }
}

// An instance file cut in half is refused by every reader, and no change
// writes it anew with what was lost.
TEST(VsInstance, AFileCutShortIsNeverWrittenOver) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  SolutionData s;
  s.fullName = L"C:\\p\\game.sln";
  ProjectData& p = s.projects.emplace_back();
  p.fullName = L"C:\\p\\game.vcproj";
  for (int i = 0; i < 20; ++i) p.files.push_back({L"C:\\p\\file" + std::to_wstring(i) + L".c", {}});
  std::filesystem::path file = folder.Register(s);
  const std::string whole = vx::testing::ReadText(file.string());
  std::filesystem::resize_file(file, whole.size() / 2);
  const std::string half = vx::testing::ReadText(file.string());
  EXPECT_THROW(folder.Read(file), InstanceError);
  EXPECT_THROW(folder.Update(file, [](SolutionData&) { return true; }), InstanceError);
  EXPECT_EQ(folder.OpenPane(file, L"Build", true), nullptr);
  EXPECT_EQ(vx::testing::ReadText(file.string()), half);
}

TEST(VsInstance, BuildPaneThroughTheFolder) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  std::filesystem::path file = RegisterEmpty(folder);
  EXPECT_EQ(folder.OpenPane(file, L"Build", false), nullptr);
  std::unique_ptr<OutputPane> pane = folder.OpenPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(folder.OpenPane(file, L"Build", false), nullptr);  // reused, not added twice
  ASSERT_TRUE(pane->Activate());
  ASSERT_TRUE(pane->OutputString(L"100% done\n"));
  ASSERT_TRUE(pane->OutputTaskItemString(L"a.c(12) : Compiler Error : bad\n", 3, L"Compiler", 1, L"a.c", 12,
                                         L"Compiler Error : bad\n", true));
  ASSERT_TRUE(pane->ForceItemsToTaskList());
  ASSERT_TRUE(folder.OpenDocument(file, L"out.i", L"{code}"));
  SolutionData after = folder.Read(file);
  EXPECT_EQ(after.panes[L"Build"], L"100% done\na.c(12) : Compiler Error : bad\n");
  EXPECT_EQ(after.activePane, L"Build");
  ASSERT_EQ(after.tasks.size(), 1u);
  EXPECT_EQ(after.tasks[0].priority, 3);
  EXPECT_EQ(after.tasks[0].file, L"a.c");
  EXPECT_EQ(after.documents.size(), 1u);
  folder.Unregister(file);
  EXPECT_FALSE(pane->OutputString(L"gone"));
}

// A build's start empties the Build pane and the Task List: with nothing in
// them it writes nothing, else it adds one line to the file, and the file is
// written whole only once the lines earlier builds added have grown long or
// its end is damaged.
TEST(VsInstance, BuildStartAddsALineRatherThanRewriting) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  const std::filesystem::path file = RegisterEmpty(folder);
  std::unique_ptr<OutputPane> pane = folder.OpenBuildPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  SolutionData opened = folder.Read(file);
  EXPECT_EQ(opened.activePane, L"Build");
  ASSERT_EQ(opened.panes.count(L"Build"), 1u);
  const int rewrites = opened.rewrites;
  const std::string empty = vx::testing::ReadText(file.string());
  folder.StartBuild(file);
  ASSERT_NE(folder.OpenBuildPane(file, L"Build", true), nullptr);
  EXPECT_EQ(vx::testing::ReadText(file.string()), empty);

  ASSERT_TRUE(pane->OutputString(L"Compiling...\n"));
  ASSERT_TRUE(pane->OutputTaskItemString(L"a.c(1) : Error\n", 3, L"Compiler", 1, L"a.c", 1, L"Error\n", true));
  pane = folder.OpenBuildPane(file, L"Build", true);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->OutputString(L"again\n"));
  SolutionData started = folder.Read(file);
  EXPECT_EQ(started.panes.at(L"Build"), L"again\n");
  EXPECT_TRUE(started.tasks.empty());
  EXPECT_EQ(started.rewrites, rewrites);

  // Long since written whole: the next start writes it without the lines.
  const std::wstring line(1000, L'x');
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(pane->OutputString(line));
  folder.StartBuild(file);
  SolutionData rewritten = folder.Read(file);
  EXPECT_EQ(rewritten.rewrites, rewrites + 1);
  EXPECT_EQ(rewritten.appended, 0u);
  EXPECT_EQ(rewritten.panes.at(L"Build"), L"");

  // An unfinished line at the end: a line added after it would join it.
  ASSERT_TRUE(pane->OutputString(L"more\n"));
  {
    std::ofstream(file, std::ios::app) << "output\tBuild\tunfinish";
  }
  ASSERT_NE(folder.Read(file).damage, "");
  folder.StartBuild(file);
  SolutionData mended = folder.Read(file);
  EXPECT_EQ(mended.rewrites, rewrites + 2);
  EXPECT_EQ(mended.damage, "");
  EXPECT_EQ(mended.panes.at(L"Build"), L"");
}

TEST(VsInstance, ProjectThroughTheFolderKeepsWrites) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path() / "instances");
  std::filesystem::path file = folder.Register(SampleSolution());
  EXPECT_EQ(folder.Instances(), std::vector<std::filesystem::path>{file});

  std::unique_ptr<Project> project = folder.OpenProject(file, L"C:\\p\\game.vcproj");
  Globals* g = project->GetGlobals();
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(g->SetVariableValue(L"VX PostBuild Event", std::wstring(L"RUN")));
  ASSERT_TRUE(g->SetVariablePersists(L"VX PostBuild Event", false));
  SolutionData after = folder.Read(file);
  ASSERT_NE(after.Find(L"C:\\p\\game.vcproj")->Text(L"VX PostBuild Event"), nullptr);
  EXPECT_EQ(*after.Find(L"C:\\p\\game.vcproj")->Text(L"VX PostBuild Event"), L"RUN");

  // A project without Globals, and one the instance does not hold.
  EXPECT_EQ(folder.OpenProject(file, L"C:\\q\\other.vcproj")->GetGlobals(), nullptr);
  std::wstring name;
  EXPECT_FALSE(folder.OpenProject(file, L"C:\\none.vcproj")->FullName(name));

  folder.Unregister(file);
  EXPECT_TRUE(folder.Instances().empty());
  EXPECT_FALSE(project->FullName(name));  // the instance has gone away
}

// Reading a project through the folder writes nothing, however often it is
// read (a Global's value included), and an active pane activated again
// stays as it is; what another process changes in the instance meanwhile
// is seen by the next read, and a project that goes fails the next read.
TEST(VsInstance, ReadsWriteNothingAndSeeOthersChanges) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  std::filesystem::path file = folder.Register(SampleSolution());
  std::unique_ptr<Project> project = folder.OpenProject(file, L"C:\\p\\game.vcproj");
  VcProject* engine = project->Object();
  ASSERT_NE(engine, nullptr);
  std::unique_ptr<OutputPane> pane = folder.OpenPane(file, L"Build", false);
  ASSERT_NE(pane, nullptr);
  const int rewrites = folder.Read(file).rewrites;
  for (int round = 0; round < 3; ++round) {
    int32_t count = 0;
    ASSERT_TRUE(engine->FileCount(count));
    ASSERT_EQ(count, 2);
    std::wstring path;
    bool excluded = false;
    ASSERT_TRUE(engine->FileAt(1)->FullPath(path));
    EXPECT_EQ(path, L"C:\\p\\a.c");
    ASSERT_TRUE(engine->FileAt(1)->ExcludedFromBuild(L"Release|Win32", excluded));
    EXPECT_TRUE(excluded);
    Variant value;
    ASSERT_TRUE(project->GetGlobals()->GetVariableValue(L"Varnixcraft Project", value));
    EXPECT_EQ(value, Variant{std::wstring(L"1.2")});
    ASSERT_TRUE(pane->Activate());
  }
  EXPECT_EQ(folder.Read(file).rewrites, rewrites);
  // Another writer adds a file and a Global; the next reads see both.
  ASSERT_TRUE(folder.Update(file, [](SolutionData& s) {
    ProjectData* p = s.Find(L"C:\\p\\game.vcproj");
    p->files.push_back({L"C:\\p\\c.c", {}});
    p->globals[L"VX:Target"] = {std::wstring(L"GCN"), true};
    return true;
  }));
  int32_t count = 0;
  ASSERT_TRUE(engine->FileCount(count));
  EXPECT_EQ(count, 3);
  Variant target;
  EXPECT_TRUE(project->GetGlobals()->GetVariableValue(L"VX:Target", target));
  EXPECT_EQ(target, Variant{std::wstring(L"GCN")});
  // Lines a build appends change the file too; the project reads on.
  ASSERT_TRUE(pane->OutputString(L"more\n"));
  ASSERT_TRUE(engine->FileCount(count));
  folder.Unregister(file);
  EXPECT_FALSE(engine->FileCount(count));
  EXPECT_NE(project->LastError(), "");
}

// Reads held together see one state of the project, looked at by the first
// of them: another process's change made before the hold is seen, one made
// during it is seen after it, and the holder's own writes at once.
TEST(VsInstance, HeldReadsSeeOneStateOfTheProject) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  const std::filesystem::path file = folder.Register(SampleSolution());
  std::unique_ptr<Project> project = folder.OpenProject(file, L"C:\\p\\game.vcproj");
  VcProject* engine = project->Object();
  ASSERT_NE(engine, nullptr);
  auto addFile = [&](const wchar_t* path) {
    ASSERT_TRUE(folder.Update(file, [&](SolutionData& s) {
      s.Find(L"C:\\p\\game.vcproj")->files.push_back({path, {}});
      return true;
    }));
  };
  auto count = [&] {
    int32_t n = -1;
    EXPECT_TRUE(engine->FileCount(n));
    return n;
  };
  ASSERT_EQ(count(), 2);
  addFile(L"C:\\p\\c.c");
  {
    HeldReads held(project.get());
    EXPECT_EQ(count(), 3);
    addFile(L"C:\\p\\d.c");
    EXPECT_EQ(count(), 3);
    {
      HeldReads inner(project.get());
      EXPECT_EQ(count(), 3);
    }
    EXPECT_EQ(count(), 3) << "the outer hold ended with the inner one";
    // The holder's own write, and with it the file as it now is.
    ASSERT_TRUE(project->GetGlobals()->SetVariableValue(L"mine", std::wstring(L"1")));
    Variant mine;
    EXPECT_TRUE(project->GetGlobals()->GetVariableValue(L"mine", mine));
    EXPECT_EQ(mine, Variant{std::wstring(L"1")});
    EXPECT_EQ(count(), 4);
    addFile(L"C:\\p\\e.c");
    EXPECT_EQ(count(), 4);
  }
  EXPECT_EQ(count(), 5);
}

// An instance file written over in place, at its size and with its time set
// back, is read as it now is: what was read before is kept only while the
// bytes are the same.
TEST(VsInstance, AFileChangedInPlaceIsReadAsItIs) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  SolutionData s = SampleSolution();
  const std::filesystem::path file = folder.Register(s);
  ASSERT_EQ(folder.Read(file).fullName, L"C:\\p\\game.sln");
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  s.fullName = L"C:\\q\\game.sln";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << FormatInstance(s);
  }
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  ASSERT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(folder.Read(file).fullName, L"C:\\q\\game.sln");
}

// Processes writing the same instance at once lose none of each other's writes.
TEST(VsInstance, ConcurrentWritersLoseNothing) {
  vx::testing::ScratchFolder scratch;
  InstanceFolder folder(scratch.path());
  std::filesystem::path file = folder.Register(SampleSolution());
  constexpr int kWriters = 4, kEach = 25;
  std::vector<pid_t> pids;
  for (int w = 0; w < kWriters; ++w) {
    std::vector<std::string> args = {VS_INSTANCE_WRITER, file.string(), "C:\\p\\game.vcproj",
                                     "w" + std::to_string(w) + "-", std::to_string(kEach)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    pids.push_back(pid);
  }
  for (pid_t pid : pids) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SolutionData after = folder.Read(file);
  const ProjectData* p = after.Find(L"C:\\p\\game.vcproj");
  ASSERT_NE(p, nullptr);
  for (int w = 0; w < kWriters; ++w)
    for (int i = 0; i < kEach; ++i)
      EXPECT_NE(p->Text(L"w" + std::to_wstring(w) + L"-" + std::to_wstring(i)), nullptr) << w << " " << i;
}

}  // namespace
}  // namespace vx::vs
