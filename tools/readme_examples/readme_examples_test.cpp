// Runs the shell examples of README.md, so that the manual cannot go stale
// unseen.
//
// Every fenced block whose info string is `sh` is an example: it runs with
// `bash -e` in a scratch folder of its own that stands for the top of a
// checkout after the first command: its `build` holds what the first
// command (tools/run-example) builds, no more, taken from this test's
// build folder (each file linked, so what an example writes under `build`
// stays in the scratch folder), and `examples` is the checkout's. What the
// first command builds is read from the build graph of a build folder
// configured as tools/run-example configures it, so that an example that
// calls a program only the test build has fails here as it would for a user.
// A block preceded by the line `<!-- not run: REASON -->` is skipped (the
// commands that install and build everything). A block whose info string is
// `sh continued` goes on in the shell of the example before it: that one's
// commands run first, in the same script. A fenced block with the info
// string `output` that follows an example, with only prose between, is what
// the example prints: each of its non-blank lines must appear in what the
// example wrote to standard output and standard error, in order, where a
// placeholder in angle brackets of small letters and blanks (`<date>`,
// `<folder>`) stands for any text.
//
// Each example runs in a process group of its own, which is ended when the
// example's shell has ended (servers it started in the background go with
// it) or when its time limit has passed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vx/testing/test_support.h"

namespace {

struct Example {
  int line = 0;             // line of the opening fence in README.md
  std::string script;       // the commands
  std::vector<std::string> expected;  // lines of the following output block
};

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Reads the examples and their output blocks from the README's text.
std::vector<Example> ReadExamples(const std::string& text) {
  std::vector<Example> examples;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool skipNext = false;
  bool lastWasExample = false;  // only prose since the last example's block
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trimmed(line);
    if (t.starts_with("<!-- not run:")) {
      skipNext = true;
      continue;
    }
    if (!t.starts_with("```")) {
      if (t.starts_with("#")) lastWasExample = false;  // a new section
      continue;
    }
    std::istringstream infoWords(t.substr(3));
    std::string info, word;
    bool continued = false;
    infoWords >> info;
    while (infoWords >> word) continued = continued || word == "continued";
    std::vector<std::string> body;
    int opened = number;
    while (std::getline(in, line)) {
      ++number;
      if (Trimmed(line).starts_with("```")) break;
      body.push_back(line);
    }
    if (info == "sh") {
      if (skipNext) {
        skipNext = false;
        lastWasExample = false;
        continue;
      }
      Example e;
      e.line = opened;
      if (continued && !examples.empty()) e.script = examples.back().script;
      for (const std::string& b : body) e.script += b + "\n";
      examples.push_back(std::move(e));
      lastWasExample = true;
    } else if (info == "output" && lastWasExample) {
      for (const std::string& b : body)
        if (!Trimmed(b).empty()) examples.back().expected.push_back(Trimmed(b));
      lastWasExample = false;
    } else {
      lastWasExample = false;
    }
    skipNext = false;
  }
  return examples;
}

// The pattern of one shown output line: placeholders match any text.
std::regex LinePattern(const std::string& shown) {
  static const std::regex placeholder("<[a-z][a-z ]*>");
  std::string pattern;
  size_t at = 0;
  for (std::sregex_iterator it(shown.begin(), shown.end(), placeholder), end; it != end; ++it) {
    std::string literal = shown.substr(at, it->position() - at);
    pattern += std::regex_replace(literal, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    pattern += ".*";
    at = it->position() + it->length();
  }
  pattern += std::regex_replace(shown.substr(at), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
  return std::regex(pattern);
}

// The first shown line that is not found in order in the output, or "".
std::string FirstMissing(const std::vector<std::string>& shown, const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);) lines.push_back(Trimmed(l));
  size_t at = 0;
  for (const std::string& s : shown) {
    std::regex pattern = LinePattern(s);
    while (at < lines.size() && !std::regex_match(lines[at], pattern)) ++at;
    if (at == lines.size()) return s;
    ++at;
  }
  return "";
}

struct ExampleRun {
  int status = -1;
  bool timedOut = false;
  std::string output;
};

// Runs one example in its folder; the process group is ended afterwards.
ExampleRun RunExample(const std::filesystem::path& folder, const std::string& script, int limitSeconds) {
  std::string scriptFile = (folder / ".example.sh").string();
  std::ofstream(scriptFile) << script;
  std::string outFile = (folder / ".example.out").string();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    // A server an example starts keeps its single-instance lock here, not
    // beside a copy the user (or another test) runs.
    ::setenv("TESK_INSTANCE_DIR", folder.c_str(), 1);
    FILE* out = std::freopen(outFile.c_str(), "w", stdout);
    if (out == nullptr || ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0) ::_exit(126);
    ::execl("/bin/bash", "bash", "-e", scriptFile.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ExampleRun run;
  if (pid < 0) return run;
  ::setpgid(pid, pid);
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread watchdog([&] {
    std::unique_lock lock(m);
    if (!cv.wait_for(lock, std::chrono::seconds(limitSeconds), [&] { return done; })) {
      run.timedOut = true;
      ::kill(-pid, SIGKILL);
    }
  });
  int status = 0;
  ::waitpid(pid, &status, 0);
  {
    std::lock_guard lock(m);
    done = true;
  }
  cv.notify_all();
  watchdog.join();
  ::kill(-pid, SIGKILL);  // whatever the example left running in the background
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = vx::testing::ReadText(outFile);
  return run;
}

// The configure options of the first command: the words beginning with -G
// or -D on tools/run-example's cmake line (a -G takes the next word).
std::vector<std::string> FirstCommandOptions() {
  std::istringstream in(vx::testing::ReadText(VX_SOURCE_DIR "/tools/run-example"));
  for (std::string line; std::getline(in, line);) {
    if (!Trimmed(line).starts_with("cmake -S")) continue;
    std::istringstream words(line);
    std::vector<std::string> options;
    for (std::string w; words >> w;) {
      if (w == "-G" && words >> w) options.insert(options.end(), {"-G", w});
      else if (w.starts_with("-D")) options.push_back(w);
    }
    return options;
  }
  return {};
}

// What the first command builds: the files under bin, lib, plugins and exi2
// of its build folder, relative to it. Configured once per test program (a
// few seconds; nothing is compiled).
const std::set<std::string>& FirstCommandBuilds() {
  static const std::set<std::string> built = [] {
    std::set<std::string> files;
    vx::testing::ScratchFolder scratch;
    std::string tree = (scratch.path() / "build").string();
    std::vector<std::string> configure = {VX_CMAKE_COMMAND, "-S", VX_SOURCE_DIR, "-B", tree};
    for (const std::string& o : FirstCommandOptions()) configure.push_back(o);
    vx::testing::ProgramResult c = vx::testing::RunProgram(configure, scratch.path());
    if (c.exitCode != 0) {
      ADD_FAILURE() << "configuring as tools/run-example does failed:\n" << c.out << c.err;
      return files;
    }
    vx::testing::ProgramResult t = vx::testing::RunProgram({VX_MAKE_PROGRAM, "-C", tree, "-t", "targets", "all"}, scratch.path());
    std::istringstream lines(t.out);
    for (std::string line; std::getline(lines, line);) {
      std::string path = line.substr(0, line.find(':'));
      for (const char* top : {"bin/", "lib/", "plugins/", "exi2/"})
        if (path.starts_with(top)) files.insert(path);
    }
    if (files.empty()) ADD_FAILURE() << "no programs in the build graph:\n" << t.out << t.err;
    return files;
  }();
  return built;
}

// The top of a checkout after the first command, in `folder`.
void MakeCheckout(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::create_directory(folder / "build");
  for (const std::string& file : FirstCommandBuilds()) {
    fs::path from = fs::path(VX_BUILD_DIR) / file;
    if (!fs::exists(from)) continue;
    fs::create_directories((folder / "build" / file).parent_path());
    fs::create_symlink(from, folder / "build" / file);
  }
  fs::create_directory_symlink(VX_SOURCE_DIR "/examples", folder / "examples");
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(ReadmeExamples, ReaderFindsExamplesAndTheirOutput) {
  const std::string text =
      "# A\n```sh\necho hi\n```\nprints\n```output\nhi\n\n```\n"
      "<!-- not run: builds everything -->\n```sh\ntools/run-tests\n```\n"
      "```text\nusage\n```\n## B\n```sh\ntrue\n```\n## C\n```output\nnot its output\n```\n"
      "```sh continued\nfalse\n```\n";
  std::vector<Example> examples = ReadExamples(text);
  ASSERT_EQ(examples.size(), 3u);
  EXPECT_EQ(examples[2].script, "true\nfalse\n");
  EXPECT_EQ(examples[0].script, "echo hi\n");
  EXPECT_EQ(examples[0].expected, std::vector<std::string>{"hi"});
  EXPECT_EQ(examples[1].script, "true\n");
  EXPECT_TRUE(examples[1].expected.empty());
}

TEST(ReadmeExamples, ShownOutputMatchesInOrderWithPlaceholders) {
  const std::string out = "Build Started: Tue Dec 15 01:47:33 2026 (x)\n/tmp/a/game/main.c\nend\n";
  EXPECT_EQ(FirstMissing({"Build Started: <date> (x)", "<folder>/game/main.c", "end"}, out), "");
  EXPECT_EQ(FirstMissing({"end", "<folder>/game/main.c"}, out), "<folder>/game/main.c");
  EXPECT_EQ(FirstMissing({"Build Started: <date> (y)"}, out), "Build Started: <date> (y)");
}

// Every program and plug-in the README calls by its place in build/, and
// every folder of build/ it names, is one the first command builds.
TEST(ReadmeExamples, EveryProgramTheExamplesCallIsBuiltByTheFirstCommand) {
  const std::string text = vx::testing::ReadText(VX_README_PATH);
  static const std::regex called(R"((build/bin/|\$B/|\$\{B\}/|"\$B"/|build/plugins/)([A-Za-z0-9_./]+))");
  const std::set<std::string>& built = FirstCommandBuilds();
  std::set<std::string> missing;
  for (std::sregex_iterator it(text.begin(), text.end(), called), end; it != end; ++it) {
    std::string folder = (*it)[1].str() == "build/plugins/" ? "plugins/" : "bin/";
    std::string name = (*it)[2].str();
    while (name.ends_with(".") || name.ends_with("/")) name.pop_back();  // the sentence's, not the name's
    if (name == "NAME") continue;  // the README's own placeholder
    std::string path = folder + name;
    auto after = built.lower_bound(path + "/");
    bool aFolderOfIt = after != built.end() && after->starts_with(path + "/");
    if (!built.contains(path) && !aFolderOfIt) missing.insert(path);
  }
  for (const std::string& m : missing) ADD_FAILURE() << "the README calls build/" << m << ", which tools/run-example does not build";
}

TEST(ReadmeExamples, EveryShellExampleRuns) {
  std::vector<Example> examples = ReadExamples(vx::testing::ReadText(VX_README_PATH));
  ASSERT_FALSE(examples.empty()) << "no shell examples found in " << VX_README_PATH;
  for (const Example& e : examples) {
    SCOPED_TRACE("README.md line " + std::to_string(e.line) + ":\n" + e.script);
    vx::testing::ScratchFolder scratch;
    MakeCheckout(scratch.path());
    ExampleRun run = RunExample(scratch.path(), e.script, 120);
    EXPECT_FALSE(run.timedOut) << "still running after 120 s; output:\n" << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(FirstMissing(e.expected, run.output), "") << "not printed; output:\n" << run.output;
  }
}

// The Visual Studio build from a shell, then Run through the project's
// NMake line: the second build compiles and links nothing, and the mailbox
// holds the run utility's command line. What the tool stand-in recorded
// shows what ran.
TEST(ReadmeExamples, VisualStudioBuildThenRunCompilesAndLinksOnce) {
  const Example* run = nullptr;
  std::vector<Example> examples = ReadExamples(vx::testing::ReadText(VX_README_PATH));
  for (const Example& e : examples)
    if (e.script.find("VxclTool\" -build") != std::string::npos &&
        e.script.find("global-get") != std::string::npos)
      run = &e;
  ASSERT_NE(run, nullptr) << "no example builds with VxclTool and reads the mailbox";
  vx::testing::ScratchFolder scratch;
  MakeCheckout(scratch.path());
  ExampleRun r = RunExample(scratch.path(),
                            run->script + "echo '== the Build pane now'\n\"$B/vsinstance\" pane \"$I\" Build\n", 120);
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string s = std::filesystem::canonical(scratch.path()).string() + "/build/vs-example";
  const std::string compiler = vx::testing::ReadText(s + "/records/cc.record");
  const std::string linker = vx::testing::ReadText(s + "/records/ld.record");
  struct Check {
    const char* what;
    size_t found, expected;
  } checks[] = {
      {"the source compiled once over both builds", Count(compiler, "\narg " + s + "/game/main.c\n"), 1},
      {"the program linked once over both builds", Count(linker, "\narg @"), 1},
      {"the mailbox holds the run utility's command line",
       Count(r.output, "\n\"" + s + "/tools/run\" \"" + s + "/game/Debug/game.elf\"\n"), 1},
      {"the Build pane holds the second build only",
       Count(r.output.substr(r.output.find("== the Build pane now")), "Build Started"), 1},
  };
  for (const Check& c : checks) EXPECT_EQ(c.found, c.expected) << c.what << "\n" << r.output << compiler << linker;
}

}  // namespace
