// Runs the shell examples of README.md and of the pages under docs/, so
// that the manual cannot go stale unseen.
//
// Every fenced block whose info string is `sh` is an example. It runs with
// `bash -e` on a stand-in of a checkout after the first command: a git
// working tree whose `build` holds what the first command
// (tools/run-example) builds, no more, taken from this test's build folder
// (each file linked, so what an example writes under `build` stays in the
// scratch folder), and whose `examples` and `.gitignore` are copies of the
// checkout's. What the first command builds is read from the build graph of
// a build folder configured as tools/run-example configures it, so that an
// example that calls a program only the test build has fails here as it
// would for a user. The checkout's path holds blanks, quotes, `$` and a
// backquote, as a user's may. After an example, `git status` must show
// nothing new: examples write under build/ only.
//
// Each example runs in a checkout of its own; then the README's examples
// run in order in one shell, as a user pastes them one after another, and
// then once more, as a user pastes them again: each must leave that shell
// in the folder, with the variables, functions and environment it found and
// with no process running.
//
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
// Each run is a process group of its own, which is ended when the shell has
// ended (servers it started in the background go with it) or when its time
// limit has passed.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vx/testing/test_support.h"

namespace {

struct Example {
  std::string where;        // the page and the line of the opening fence
  std::string script;       // the commands, with those of the block it continues
  std::string own;          // the block's own commands
  bool continued = false;   // goes on in the shell of the example before
  std::vector<std::string> expected;  // lines of the following output block
};

std::string Trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Reads the examples and their output blocks from a page's text.
std::vector<Example> ReadExamples(const std::string& text, const std::string& page = "README.md") {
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
      e.where = page + " line " + std::to_string(opened);
      e.continued = continued && !examples.empty();
      if (e.continued) e.script = examples.back().script;
      for (const std::string& b : body) e.own += b + "\n";
      e.script += e.own;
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
  bool leftProcesses = false;  // a process of its group outlived the shell
  std::string output;
};

// Runs a script with `bash OPTIONS` in the checkout `folder`, its script and
// output kept in `aside` (outside the checkout); the process group is ended
// afterwards.
ExampleRun RunScript(const std::filesystem::path& folder, const std::filesystem::path& aside,
                     const std::string& script, int limitSeconds, const char* bashOption = "-e") {
  std::string scriptFile = (aside / "example.sh").string();
  std::ofstream(scriptFile) << script;
  std::string outFile = (aside / "example.out").string();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    // A server an example starts keeps its single-instance lock here, not
    // beside a copy the user (or another test) runs, nor in the checkout.
    ::setenv("TESK_INSTANCE_DIR", aside.c_str(), 1);
    FILE* out = std::freopen(outFile.c_str(), "w", stdout);
    if (out == nullptr || ::dup2(STDOUT_FILENO, STDERR_FILENO) < 0) ::_exit(126);
    if (*bashOption != '\0')
      ::execl("/bin/bash", "bash", bashOption, scriptFile.c_str(), static_cast<char*>(nullptr));
    else
      ::execl("/bin/bash", "bash", scriptFile.c_str(), static_cast<char*>(nullptr));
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
  // The shell has ended and been reaped, so any process left in its group
  // is one the example started and did not stop.
  run.leftProcesses = ::kill(-pid, 0) == 0;
  ::kill(-pid, SIGKILL);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = vx::testing::ReadText(outFile);
  return run;
}

// The configure options of the first command: the words beginning with -G
// or -D on tools/run-example's cmake line (a -G takes the next word). Its
// generator is Ninja, whose build graph FirstCommandBuilds reads.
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
    const std::vector<std::string> options = FirstCommandOptions();
    if (std::find(options.begin(), options.end(), "Ninja") == options.end()) {
      ADD_FAILURE() << "tools/run-example no longer configures with -G Ninja, whose build graph this test reads";
      return files;
    }
    for (const std::string& o : options) configure.push_back(o);
    vx::testing::ProgramResult c = vx::testing::RunProgram(configure, scratch.path());
    if (c.exitCode != 0) {
      ADD_FAILURE() << "configuring as tools/run-example does failed:\n" << c.out << c.err;
      return files;
    }
    // The first command builds with Ninja, whichever generator made this
    // test's own build: its graph is read with the Ninja that configuring
    // the scratch tree found.
    std::string ninja;
    std::istringstream cache(vx::testing::ReadText(tree + "/CMakeCache.txt"));
    for (std::string line; std::getline(cache, line);)
      if (line.starts_with("CMAKE_MAKE_PROGRAM:")) ninja = line.substr(line.find('=') + 1);
    if (ninja.empty()) {
      ADD_FAILURE() << "the scratch tree names no build program in " << tree << "/CMakeCache.txt";
      return files;
    }
    vx::testing::ProgramResult t = vx::testing::RunProgram({ninja, "-C", tree, "-t", "targets", "all"}, scratch.path());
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

// A TCP port on 127.0.0.1 that nobody held a moment ago: the one the system
// gives a socket bound to port 0.
uint16_t FreePort() {
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  uint16_t port = 0;
  if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  if (probe >= 0) ::close(probe);
  EXPECT_NE(port, 0) << "no free port";
  return port;
}

// A checkout after the first command, in a folder of a scratch folder:
// `build` with what the first command builds (less the programs in
// `leaveOut`), copies of the checkout's `examples` and `.gitignore`, all of
// it in git's index, so that `git status` shows what the examples change.
// Its name holds blanks, single quotes, `$` and a backquote; a double quote
// too unless `withDoubleQuote` is false (see UsesResponseFiles).
class Checkout {
 public:
  explicit Checkout(bool withDoubleQuote = true, const std::set<std::string>& leaveOut = {}) {
    namespace fs = std::filesystem;
    folder_ = scratch_.path() / (withDoubleQuote ? "my \"game\" 'check out' $HOME `x`" : "my game 'check out' $HOME `x`");
    fs::create_directories(folder_ / "build");
    for (const std::string& file : FirstCommandBuilds()) {
      fs::path from = fs::path(VX_BUILD_DIR) / file;
      if (!fs::exists(from) || leaveOut.contains(file)) continue;
      fs::create_directories((folder_ / "build" / file).parent_path());
      fs::create_symlink(from, folder_ / "build" / file);
    }
    fs::copy(VX_SOURCE_DIR "/examples", folder_ / "examples", fs::copy_options::recursive);
    fs::copy_file(VX_SOURCE_DIR "/.gitignore", folder_ / ".gitignore");
    for (const std::vector<std::string>& git :
         {std::vector<std::string>{"init", "-q"}, std::vector<std::string>{"add", "-A"}}) {
      std::vector<std::string> command = {"/usr/bin/git", "-C", folder_.string()};
      command.insert(command.end(), git.begin(), git.end());
      vx::testing::ProgramResult r = vx::testing::RunProgram(command, scratch_.path());
      if (r.exitCode != 0) ADD_FAILURE() << "git " << git[0] << " failed:\n" << r.out << r.err;
    }
  }

  // Gives the checkout a server of its own on a port nobody holds, so that
  // its examples pass beside a server another user (or another copy of
  // these tests) runs on the default port 6600, while they show the
  // defaults a user has: `Tesk` is copied in (it reads its settings file
  // "SrvrPrefs.txt" beside the program it runs as, not beside a link to
  // it), that file names the port, and `vxcomm` becomes a script that
  // passes `--port` to the built one.
  void OwnServer() {
    namespace fs = std::filesystem;
    const fs::path bin = folder_ / "build" / "bin";
    if (!fs::is_symlink(bin / "Tesk")) return;
    fs::remove(bin / "Tesk");
    fs::copy_file(fs::path(VX_BUILD_DIR) / "bin" / "Tesk", bin / "Tesk");
    const std::string port = std::to_string(FreePort());
    std::ofstream(bin / "SrvrPrefs.txt") << "[Server_Settings]\nport=" << port << "\n";
    if (!fs::is_symlink(bin / "vxcomm")) return;  // left out
    fs::remove(bin / "vxcomm");
    std::ofstream(bin / "vxcomm") << "#!/bin/sh\nexec "
                                  << vx::testing::ShellQuoted(VX_BUILD_DIR "/bin/vxcomm")
                                  << " --port " << port << " \"$@\"\n";
    fs::permissions(bin / "vxcomm", fs::perms::owner_all, fs::perm_options::add);
  }

  const std::filesystem::path& folder() const { return folder_; }
  // Where a run keeps its script and output, beside the checkout.
  const std::filesystem::path& aside() const { return scratch_.path(); }

  // What `git status` shows that the examples changed: every line but
  // those of files added to the index before and untouched since.
  std::string Changes() const {
    vx::testing::ProgramResult r = vx::testing::RunProgram(
        {"/usr/bin/git", "-C", folder_.string(), "status", "--porcelain", "--untracked-files=all"}, scratch_.path());
    if (r.exitCode != 0) return "git status failed: " + r.err;
    std::string changes;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
      if (!line.starts_with("A  ")) changes += line + "\n";
    return changes;
  }

 private:
  vx::testing::ScratchFolder scratch_;
  std::filesystem::path folder_;
};

// Whether an example builds through a build driver or an adapter, whose
// tools' response and command files hold paths in double quotes with no way
// to write one inside.
bool UsesResponseFiles(const std::string& script) {
  for (const char* driver : {"VxclTool", "VX_VSlick_GCN", "ClCompileBridge", "ClAsmBridge", "ClLinkBridge"})
    if (script.find(driver) != std::string::npos) return true;
  return false;
}

// Whether an example starts the communication server.
bool StartsTheServer(const std::string& script) { return script.find("build/bin/Tesk") != std::string::npos; }

// The examples of the README, then those of the pages under docs/.
std::vector<Example> ReadmeExamples() { return ReadExamples(vx::testing::ReadText(VX_README_PATH)); }
std::vector<Example> AllExamples() {
  std::vector<Example> all = ReadmeExamples();
  std::set<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(VX_SOURCE_DIR "/docs"))
    if (entry.path().extension() == ".md") pages.insert(entry.path());
  for (const std::filesystem::path& page : pages)
    for (Example& e : ReadExamples(vx::testing::ReadText(page), "docs/" + page.filename().string()))
      all.push_back(std::move(e));
  return all;
}

// The text of the README and of every page under docs/.
std::string AllPages() {
  std::string text = vx::testing::ReadText(VX_README_PATH);
  for (const auto& entry : std::filesystem::directory_iterator(VX_SOURCE_DIR "/docs"))
    if (entry.path().extension() == ".md") text += vx::testing::ReadText(entry.path());
  return text;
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
  EXPECT_EQ(examples[2].own, "false\n");
  EXPECT_TRUE(examples[2].continued);
  EXPECT_EQ(examples[0].script, "echo hi\n");
  EXPECT_EQ(examples[0].where, "README.md line 2");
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

// Every program and plug-in the pages call by their place in build/, and
// every folder of build/ they name, is one the first command builds.
TEST(ReadmeExamples, EveryProgramTheExamplesCallIsBuiltByTheFirstCommand) {
  const std::string text = AllPages();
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

// Each example in a fresh shell on a checkout of its own: it runs, prints
// what its page shows, and leaves the checkout clean.
TEST(ReadmeExamples, EveryShellExampleRunsInAFreshShell) {
  std::vector<Example> examples = AllExamples();
  ASSERT_FALSE(examples.empty()) << "no shell examples found in " << VX_README_PATH;
  for (const Example& e : examples) {
    SCOPED_TRACE(e.where + ":\n" + e.script);
    Checkout checkout(!UsesResponseFiles(e.script));
    if (StartsTheServer(e.script)) checkout.OwnServer();
    ExampleRun run = RunScript(checkout.folder(), checkout.aside(), e.script, 120);
    EXPECT_FALSE(run.timedOut) << "still running after 120 s; output:\n" << run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(FirstMissing(e.expected, run.output), "") << "not printed; output:\n" << run.output;
    EXPECT_EQ(checkout.Changes(), "") << "git status after the example";
  }
}

// The shell lines that, run after an example pasted into the shell, say
// what it changed in the shell: its folder, variables, functions,
// environment and background jobs. Bash's own changing variables are left
// out.
constexpr char kShellState[] = R"(__vx_state() {
  echo "folder $PWD"
  export -p | grep -v -e '^declare -x OLDPWD' -e '^declare -x _=' || true
  compgen -v | grep -v -x -e 'BASH.*' -e '_' -e 'OLDPWD' -e 'PIPESTATUS' -e 'LINENO' -e 'RANDOM' -e 'SRANDOM' \
    -e 'SECONDS' -e 'EPOCH.*' -e 'FUNCNAME' -e 'COLUMNS' -e 'LINES' -e '__vx_.*' || true
  compgen -A function | grep -v -x '__vx_.*' || true
  jobs -p
}
__vx_check() {  # __vx_check WHERE: fails when the example at WHERE changed the shell
  __vx_after=$(__vx_state)
  if [ "$__vx_after" != "$__vx_before" ]; then
    echo "== $1 left the shell changed:"
    diff <(printf '%s\n' "$__vx_before") <(printf '%s\n' "$__vx_after")
    exit 1
  fi
}
__vx_before=$(__vx_state)
)";

// All the README's examples in order in one shell, as a user pastes them,
// and then all of them again: each prints what the README shows and leaves
// the shell as it found it, and the checkout is clean at the end.
TEST(ReadmePastedInOneShell, EveryExampleInOrderTwiceLeavesTheShellAndTheCheckoutAsTheyWere) {
  std::vector<Example> examples = ReadmeExamples();
  ASSERT_FALSE(examples.empty());
  std::string script = kShellState;
  for (int pass = 1; pass <= 2; ++pass)
    for (size_t i = 0; i < examples.size(); ++i) {
      const Example& e = examples[i];
      if (!e.continued) script += "echo '== " + e.where + " pass " + std::to_string(pass) + "'\n";
      script += e.own;
      if (i + 1 == examples.size() || !examples[i + 1].continued) script += "__vx_check '" + e.where + "'\n";
    }
  Checkout checkout(false);
  checkout.OwnServer();
  ExampleRun run = RunScript(checkout.folder(), checkout.aside(), script, 600);
  EXPECT_FALSE(run.timedOut) << "still running after 600 s; output:\n" << run.output;
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(run.leftProcesses) << run.output;
  // What each example printed, on each pass, from its marker to the next.
  for (int pass = 1; pass <= 2; ++pass)
    for (const Example& e : examples) {
      if (e.continued || e.expected.empty()) continue;
      std::string marker = "== " + e.where + " pass " + std::to_string(pass) + "\n";
      size_t from = run.output.find(marker);
      ASSERT_NE(from, std::string::npos) << "never reached " << e.where << " on pass " << pass << "; output:\n"
                                         << run.output;
      size_t to = run.output.find("\n== ", from + marker.size());
      std::string printed = run.output.substr(from, to == std::string::npos ? std::string::npos : to - from);
      EXPECT_EQ(FirstMissing(e.expected, printed), "")
          << e.where << ", pass " << pass << ": not printed; it printed:\n" << printed;
    }
  EXPECT_EQ(checkout.Changes(), "") << "git status after the examples";
}

// A walk-through whose step fails (here the client is missing) ends with a
// failure and stops the servers it started, pasted into a shell as it is
// and under `bash -e`.
TEST(ReadmeWalkThroughs, AFailingStepEndsNonZeroAndLeavesNoProcessBehind) {
  std::vector<Example> walkThroughs;
  for (const Example& e : ReadmeExamples())
    if (StartsTheServer(e.script)) walkThroughs.push_back(e);
  ASSERT_FALSE(walkThroughs.empty()) << "no example starts the server";
  for (const Example& e : walkThroughs)
    for (const char* option : {"", "-e"}) {
      SCOPED_TRACE(e.where + " under bash " + option);
      Checkout checkout(true, {"bin/vxcomm"});
      checkout.OwnServer();
      ExampleRun run = RunScript(checkout.folder(), checkout.aside(), e.script, 120, option);
      EXPECT_FALSE(run.timedOut) << run.output;
      EXPECT_NE(run.status, 0) << run.output;
      EXPECT_FALSE(run.leftProcesses) << "a process outlived the walk-through; output:\n" << run.output;
    }
}

// An example ends with the status of a step that fails, never with that of
// a last line that only reports: the examples that run a program of one's
// own when the program cannot run (here qemu-ppc fails as a missing one
// does), and the Visual Studio build when its compiler is missing (the tool
// stand-in it links to is left out of build/).
TEST(ReadmeExamples, AnExampleWhoseStepFailsEndsNonZero) {
  const struct {
    const char* runs;     // the examples whose commands hold this
    const char* before;   // shell lines run before the example
    std::set<std::string> leaveOut;
  } cases[] = {
      {"qemu-ppc ", "qemu-ppc() { echo 'qemu-ppc: cannot run' >&2; return 127; }\n", {}},
      {"VxclTool\" -build", "", {"bin/vxtoolstandin"}},
  };
  for (const auto& c : cases) {
    size_t found = 0;
    for (const Example& e : ReadmeExamples()) {
      if (e.script.find(c.runs) == std::string::npos) continue;
      ++found;
      SCOPED_TRACE(e.where + ":\n" + e.script);
      Checkout checkout(false, c.leaveOut);
      ExampleRun run = RunScript(checkout.folder(), checkout.aside(), c.before + e.script, 120, "");
      EXPECT_FALSE(run.timedOut) << run.output;
      EXPECT_NE(run.status, 0) << run.output;
    }
    EXPECT_NE(found, 0u) << "no example runs " << c.runs;
  }
}

// The Visual Studio build from a shell, then Run through the project's
// NMake line: the second build compiles and links nothing, and the mailbox
// holds the run utility's command line. What the tool stand-in recorded
// shows what ran.
TEST(ReadmeExamples, VisualStudioBuildThenRunCompilesAndLinksOnce) {
  std::optional<Example> run;
  for (const Example& e : ReadmeExamples())
    if (e.script.find("VxclTool\" -build") != std::string::npos &&
        e.script.find("global-get") != std::string::npos)
      run = e;
  ASSERT_TRUE(run.has_value()) << "no example builds with VxclTool and reads the mailbox";
  // The Build pane once more, inside the example's subshell.
  std::string script = run->script;
  size_t close = script.rfind("\n)");
  ASSERT_NE(close, std::string::npos) << "the example is not one subshell:\n" << script;
  script.insert(close + 1, "echo '== the Build pane now'\n\"$B/vsinstance\" pane \"$I\" Build\n");
  Checkout checkout(false);
  ExampleRun r = RunScript(checkout.folder(), checkout.aside(), script, 120);
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string s = std::filesystem::canonical(checkout.folder()).string() + "/build/vs-example";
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

// The tests' one way of putting a path into a script they write: whatever
// the text holds, the shell reads it back as one word, unchanged.
TEST(ShellQuoted, TheShellReadsAnyTextBackAsOneWord) {
  vx::testing::ScratchFolder scratch;
  for (const std::string text : {"plain", "", "it's a $dir `x`", "two  blanks\tand a tab", "'", "''\\'\"",
                                 "$(touch pwned)", "a\nline break", "-n", "*"}) {
    const vx::testing::ProgramResult r = vx::testing::RunProgram(
        {"/bin/sh", "-c", "printf '[%s]' " + vx::testing::ShellQuoted(text)}, scratch.path());
    EXPECT_EQ(r.out, "[" + text + "]") << text << "\n" << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists("pwned"));  // where the shell ran
}

// Copies the shell code of `s` from `at` to `code`, up to the end of the
// line or, within a command substitution, to its closing parenthesis:
// quoted text becomes "" or '' (the commands of a `$(...)` within double
// quotes stay), an arithmetic `$((...))` becomes 0, an escaped character
// becomes x and a comment goes.
void CopyCode(const std::string& s, size_t& at, std::string& code, bool substitution = false) {
  // An arithmetic `$((...))` or a command substitution at `at`, copied;
  // false when there is none.
  auto expansion = [&] {
    if (s.compare(at, 3, "$((") == 0) {
      for (int depth = 0; ++at < s.size();) {
        if (s[at] == '(') ++depth;
        if (s[at] == ')' && --depth == 0) break;
      }
      ++at;
      code += '0';
      return true;
    }
    if (s.compare(at, 2, "$(") != 0) return false;
    code += "$(";
    at += 2;
    CopyCode(s, at, code, true);
    return true;
  };
  int depth = 0;
  while (at < s.size()) {
    if (expansion()) continue;
    const char c = s[at];
    if (c == '\\') {
      code += 'x';
      at += 2;
    } else if (c == '\'') {
      const size_t close = s.find('\'', at + 1);
      at = close == std::string::npos ? s.size() : close + 1;
      code += "''";
    } else if (c == '"') {
      code += '"';
      for (++at; at < s.size() && s[at] != '"';)
        if (!expansion()) at += s[at] == '\\' ? 2 : 1;
      ++at;
      code += '"';
    } else if (c == '#' && (at == 0 || std::isspace(static_cast<unsigned char>(s[at - 1])))) {
      at = s.size();
    } else {
      ++at;
      if (substitution && c == '(') ++depth;
      if (substitution && c == ')' && depth-- == 0) {
        code += ')';
        return;
      }
      code += c;
    }
  }
}

// The programs a shell text calls: the first word of each command (after
// `;`, `&&`, `|`, `(`, `$(`, `then`, `do`...), less what the text itself
// defines (functions, variables, arrays), paths, quoted text, arithmetic
// and here-documents.
std::set<std::string> CommandWords(const std::string& script) {
  std::set<std::string> words, functions;
  static const std::regex array(R"(\b[A-Za-z_][A-Za-z0-9_]*\+?=\([^)]*\))");
  static const std::regex separator(R"((^|[;&|(){}!`]|\$\(|\b(then|do|else|elif|if|while|until|time)\b)\s*)");
  static const std::regex function(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*\(\)\s*\{)");
  static const std::regex word(R"(^[A-Za-z][A-Za-z0-9_.+-]*(\s|$))");
  std::istringstream lines(script);
  std::string hereEnd;
  for (std::string line; std::getline(lines, line);) {
    if (!hereEnd.empty()) {
      if (Trimmed(line) == hereEnd) hereEnd.clear();
      continue;
    }
    std::smatch m;
    if (std::regex_search(line, m, std::regex(R"(<<-?\s*'?"?([A-Za-z_]+))"))) hereEnd = m[1].str();
    if (std::regex_search(line, m, function)) functions.insert(m[1].str());
    std::string code;
    for (size_t at = 0; at < line.size();) CopyCode(line, at, code);
    code = std::regex_replace(code, array, "''");
    for (std::sregex_token_iterator it(code.begin(), code.end(), separator, -1), end; it != end;
         ++it) {
      std::string segment = Trimmed(it->str());
      if (std::smatch w; std::regex_search(segment, w, word)) words.insert(Trimmed(w[0].str()));
    }
  }
  for (const std::string& f : functions) words.erase(f);
  return words;
}

TEST(InstallDeps, CommandWordsAreTheProgramsAShellTextCalls) {
  const struct {
    const char* text;
    std::set<std::string> words;
  } cases[] = {
      {"git status | grep -q x && echo \"$(date +%s)\"; (cd a && make)\n",
       {"cd", "date", "echo", "git", "grep", "make"}},
      {"echo 'a; b (c) d' \"e; f (g) $((1 + h)) $(dirname \"$0\") \\\" i; j\"  # k; l\n",
       {"dirname", "echo"}},
      {"local end=$((SECONDS + 20)); items=(one two); items+=(\"$x\")\n", {"local"}},
      {"f() { cat x; }\nf\ncat <<'EOF'\nnot; a command\nEOF\nif true; then tr a b; fi\n",
       {"cat", "fi", "tr", "true"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CommandWords(c.text), c.words) << c.text;
}

// What the install check asks of a machine: its files and its package
// database. The machine the tests run on answers from its file system,
// dpkg and update-alternatives; the check's own test answers from a table.
class Machine {
 public:
  virtual ~Machine() = default;
  // Whether `path` is an executable file (its links followed).
  virtual bool IsProgram(const std::string& path) const = 0;
  // What the symbolic link `path` holds; "" when it is no link.
  virtual std::string LinkTarget(const std::string& path) const = 0;
  // The package that owns each of `paths` that one owns, asked at once.
  virtual std::map<std::string, std::string> Owners(
      const std::vector<std::string>& paths) const = 0;
  // The programs the alternatives group `group` may lead to here.
  virtual std::vector<std::string> Alternatives(const std::string& group) const = 0;
  // The packages of priority required: every Debian system has them.
  virtual std::set<std::string> Required() const = 0;
};

// The folders a program called by name is looked for in, whatever PATH
// holds: those the packages install programs to.
constexpr const char* kSystemFolders[] = {"/usr/bin", "/bin", "/usr/sbin", "/sbin"};

// `path` and the same path on the other side of the merged /usr (dpkg
// may list /bin/sh where PATH finds /usr/bin/sh).
std::vector<std::string> UsrForms(const std::string& path) {
  for (const char* top : {"/bin/", "/sbin/"})
    if (path.starts_with(top)) return {path, "/usr" + path};
  for (const char* top : {"/usr/bin/", "/usr/sbin/"})
    if (path.starts_with(top)) return {path, path.substr(4)};
  return {path};
}

// What is wrong with the packages of the programs `callers` names (a name
// or a full path, mapped to where it is called): one line for each
// program that is not on `machine`, or whose package is neither in
// `listed` (what tools/install-deps installs) nor of priority required. A
// program reached through an alternatives link passes when some program
// of its group comes from such a package (awk is mawk on every Debian
// system, whichever awk provides it here).
std::vector<std::string> InstallProblems(const std::map<std::string, std::string>& callers,
                                         const std::set<std::string>& listed,
                                         const Machine& machine) {
  namespace fs = std::filesystem;
  struct Traced {
    std::string program, where;
    std::vector<std::string> chain;         // the path found, then where each link leads
    std::string group;                      // the alternatives group on the way, if any
    std::vector<std::string> alternatives;  // that group's programs
  };
  std::vector<std::string> problems;
  std::vector<Traced> traced;
  std::vector<std::string> ask;
  for (const auto& [program, where] : callers) {
    std::string found;
    if (program.starts_with("/")) {
      if (machine.IsProgram(program)) found = program;
    } else {
      for (const char* folder : kSystemFolders)
        if (found.empty() && machine.IsProgram(std::string(folder) + "/" + program))
          found = std::string(folder) + "/" + program;
    }
    if (found.empty()) {
      problems.push_back(
          program + " (called in " + where +
          ") is not on this machine: no package tools/install-deps installs provides it");
      continue;
    }
    Traced t{program, where, {found}, "", {}};
    for (int hops = 0; hops < 16; ++hops) {
      const std::string link = machine.LinkTarget(t.chain.back());
      if (link.empty()) break;
      if (t.group.empty() && t.chain.back().starts_with("/etc/alternatives/"))
        t.group = fs::path(t.chain.back()).filename().string();
      t.chain.push_back(
          (fs::path(t.chain.back()).parent_path() / link).lexically_normal().string());
    }
    if (!t.group.empty()) t.alternatives = machine.Alternatives(t.group);
    for (const std::vector<std::string>* paths : {&t.chain, &t.alternatives})
      for (const std::string& p : *paths)
        for (const std::string& form : UsrForms(p)) ask.push_back(form);
    traced.push_back(std::move(t));
  }
  const std::map<std::string, std::string> owner =
      ask.empty() ? std::map<std::string, std::string>{} : machine.Owners(ask);
  const std::set<std::string> required = machine.Required();
  auto ownerOf = [&](const std::string& path) {
    for (const std::string& form : UsrForms(path))
      if (auto it = owner.find(form); it != owner.end()) return it->second;
    return std::string();
  };
  auto acceptable = [&](const std::string& package) {
    return listed.contains(package) || required.contains(package);
  };
  for (const Traced& t : traced) {
    const std::string called = t.program + " (called in " + t.where + ")";
    if (!t.alternatives.empty()) {
      std::set<std::string> providers;
      for (const std::string& a : t.alternatives) providers.insert(ownerOf(a));
      providers.erase("");
      if (std::none_of(providers.begin(), providers.end(), acceptable)) {
        std::string names;
        for (const std::string& p : providers) names += (names.empty() ? "" : ", ") + p;
        problems.push_back(
            called + " is the alternative " + t.group + ", which here only " +
            (names.empty() ? std::string("no package") : names) +
            " provides: none is installed by tools/install-deps or of priority required");
      }
      continue;
    }
    std::string package;
    for (const std::string& p : t.chain)
      if (package.empty()) package = ownerOf(p);
    if (package.empty())
      problems.push_back(called + " is " + t.chain.front() +
                         ", which belongs to no installed package");
    else if (!acceptable(package))
      problems.push_back(
          called + " comes from the package " + package +
          ", which tools/install-deps does not install and not every Debian system has");
  }
  return problems;
}

// This machine, as dpkg and update-alternatives describe it. They run
// with the system's PATH, whatever the tests' is (dpkg runs dpkg-query by
// name).
class ThisMachine : public Machine {
 public:
  bool IsProgram(const std::string& path) const override {
    return ::access(path.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(path);
  }
  std::string LinkTarget(const std::string& path) const override {
    std::error_code ec;
    return std::filesystem::is_symlink(path, ec) ? std::filesystem::read_symlink(path, ec).string()
                                                 : "";
  }
  std::map<std::string, std::string> Owners(const std::vector<std::string>& paths) const override {
    std::vector<std::string> ask = {"/usr/bin/dpkg", "-S"};
    ask.insert(ask.end(), paths.begin(), paths.end());
    std::map<std::string, std::string> owner;
    std::istringstream answers(Run(ask));
    for (std::string line; std::getline(answers, line);) {
      // "PACKAGE[:ARCH][, PACKAGE...]: PATH"; a diversion's lines name no owner.
      size_t colon = line.find(": ");
      if (colon != std::string::npos && !line.starts_with("diversion by "))
        owner[line.substr(colon + 2)] = line.substr(0, line.find_first_of(":,"));
    }
    return owner;
  }
  std::vector<std::string> Alternatives(const std::string& group) const override {
    std::vector<std::string> programs;
    std::istringstream query(Run({"/usr/bin/update-alternatives", "--query", group}));
    for (std::string line; std::getline(query, line);)
      if (line.starts_with("Alternative: ")) programs.push_back(line.substr(13));
    return programs;
  }
  std::set<std::string> Required() const override {
    std::set<std::string> required;
    std::istringstream priorities(
        Run({"/usr/bin/dpkg-query", "-W", "-f=${Package} ${Priority}\n"}));
    for (std::string package, priority; priorities >> package >> priority;)
      if (priority == "required") required.insert(package);
    return required;
  }

 private:
  std::string Run(std::vector<std::string> command) const {
    command.insert(command.begin(), {"/usr/bin/env", "PATH=/usr/sbin:/usr/bin:/sbin:/bin"});
    return vx::testing::RunProgram(command, scratch_.path()).out;
  }
  vx::testing::ScratchFolder scratch_;
};

// A machine described by a table: its programs, links, owners,
// alternatives groups and required packages. A path in the table is
// written without its leading slash, so that the tests' sources hold no
// made-up program in the form of the paths they call programs by.
struct MachineTable {
  std::set<std::string> programs;
  std::map<std::string, std::string> links, owners;
  std::map<std::string, std::vector<std::string>> groups;
  std::set<std::string> required;
};

class TableMachine : public Machine {
 public:
  explicit TableMachine(const MachineTable& table) : required_(table.required) {
    auto rooted = [](const std::string& path) {
      return path.find('/') != std::string::npos ? "/" + path : path;
    };
    for (const std::string& p : table.programs) programs_.insert(rooted(p));
    for (const auto& [from, to] : table.links) links_[rooted(from)] = rooted(to);
    for (const auto& [path, package] : table.owners) owners_[rooted(path)] = package;
    for (const auto& [group, paths] : table.groups)
      for (const std::string& p : paths) groups_[group].push_back(rooted(p));
  }
  bool IsProgram(const std::string& path) const override {
    std::string at = path;
    for (int hops = 0; hops < 16 && links_.contains(at); ++hops)
      at = (std::filesystem::path(at).parent_path() / links_.at(at)).lexically_normal().string();
    return programs_.contains(at);
  }
  std::string LinkTarget(const std::string& path) const override {
    return links_.contains(path) ? links_.at(path) : "";
  }
  std::map<std::string, std::string> Owners(const std::vector<std::string>& paths) const override {
    std::map<std::string, std::string> found;
    for (const std::string& p : paths)
      if (owners_.contains(p)) found[p] = owners_.at(p);
    return found;
  }
  std::vector<std::string> Alternatives(const std::string& group) const override {
    return groups_.contains(group) ? groups_.at(group) : std::vector<std::string>{};
  }
  std::set<std::string> Required() const override { return required_; }

 private:
  std::set<std::string> programs_, required_;
  std::map<std::string, std::string> links_, owners_;
  std::map<std::string, std::vector<std::string>> groups_;
};

// The check on machines described by a table: what passes and what fails,
// with the words each failure must hold.
TEST(InstallDeps, TheCheckFailsForEveryProgramNoListedOrRequiredPackageProvides) {
  const struct {
    const char* what;
    std::string program;  // a name or a full path
    std::set<std::string> listed;
    MachineTable machine;
    std::string problem;  // words of the one problem expected; "" for none
  } cases[] = {
      {"a program of a listed package, reached through its versioned link",
       "g++",
       {"g++"},
       {.programs = {"usr/bin/g++-12"},
        .links = {{"usr/bin/g++", "g++-12"}},
        .owners = {{"usr/bin/g++", "g++"}, {"usr/bin/g++-12", "g++-12"}}},
       ""},
      {"a program of a required package, which dpkg lists under /bin",
       "sh",
       {},
       {.programs = {"usr/bin/dash"},
        .links = {{"usr/bin/sh", "dash"}},
        .owners = {{"bin/sh", "dash"}, {"bin/dash", "dash"}},
        .required = {"dash"}},
       ""},
      {"a program hidden from PATH whose package is installed but not listed",
       "powerpc-linux-gnu-g++",
       {"g++"},
       {.programs = {"usr/bin/powerpc-linux-gnu-g++-12"},
        .links = {{"usr/bin/powerpc-linux-gnu-g++", "powerpc-linux-gnu-g++-12"}},
        .owners = {{"usr/bin/powerpc-linux-gnu-g++", "g++-powerpc-linux-gnu"},
                   {"usr/bin/powerpc-linux-gnu-g++-12", "g++-12-powerpc-linux-gnu"}}},
       "powerpc-linux-gnu-g++ (called in here) comes from the package g++-powerpc-linux-gnu"},
      {"a program that is not on the machine at all",
       "powerpc-linux-gnu-g++",
       {"g++"},
       {},
       "powerpc-linux-gnu-g++ (called in here) is not on this machine"},
      {"a package missing from the list",
       "qemu-ppc",
       {"qemu-user-static"},
       {.programs = {"usr/bin/qemu-ppc"}, .owners = {{"usr/bin/qemu-ppc", "qemu-user"}}},
       "qemu-ppc (called in here) comes from the package qemu-user"},
      {"a program called by its full path that no package owns",
       "usr/bin/made-here",
       {},
       {.programs = {"usr/bin/made-here"}},
       "usr/bin/made-here (called in here) is /usr/bin/made-here, which belongs to no installed "
       "package"},
      {"an alternative another package provides here, its group served by a required one",
       "awk",
       {},
       {.programs = {"usr/bin/gawk", "usr/bin/mawk"},
        .links = {{"usr/bin/awk", "etc/alternatives/awk"},
                  {"etc/alternatives/awk", "usr/bin/gawk"}},
        .owners = {{"usr/bin/gawk", "gawk"}, {"usr/bin/mawk", "mawk"}},
        .groups = {{"awk", {"usr/bin/gawk", "usr/bin/mawk"}}},
        .required = {"mawk"}},
       ""},
      {"an alternative whose group only an unlisted package provides",
       "cc",
       {"gcc"},
       {.programs = {"usr/bin/tcc"},
        .links = {{"usr/bin/cc", "etc/alternatives/cc"}, {"etc/alternatives/cc", "usr/bin/tcc"}},
        .owners = {{"usr/bin/tcc", "tcc"}},
        .groups = {{"cc", {"usr/bin/tcc"}}}},
       "cc (called in here) is the alternative cc, which here only tcc provides"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> problems = InstallProblems(
        {{c.program.find('/') != std::string::npos ? "/" + c.program : c.program, "here"}},
        c.listed, TableMachine(c.machine));
    if (c.problem.empty()) {
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
  }
}

// The programs the suite's tests and benchmarks call by their path (a
// quoted path under /usr/bin, /bin, /usr/sbin or /sbin in their sources),
// and those the shell examples of the README and docs/, the scripts of
// tools/, the CI script and the scripts the tests write call by name, each come from a package
// tools/install-deps installs or from one every Debian system has: a
// program this machine lacks, or has from another package, fails.
TEST(InstallDeps, EveryProgramTheTestsAndExamplesCallComesFromAPackageItInstalls) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> callers;  // program -> where it is called
  auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_.+-", c); };
  std::vector<std::pair<std::string, std::string>> scripts;  // where, text
  for (auto it = fs::recursive_directory_iterator(VX_SOURCE_DIR); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    if (it->is_directory() &&
        (name.starts_with("build") || (name.starts_with(".") && name != ".ci"))) {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string where = fs::relative(path, VX_SOURCE_DIR).string();
    const std::string text = vx::testing::ReadText(path);
    const std::string ext = path.extension().string();
    if ((where.starts_with("tools/") || where.starts_with(".ci/")) && text.starts_with("#!") &&
        text.substr(0, text.find('\n')).ends_with("bash"))
      scripts.emplace_back(where, text);
    if (ext != ".cpp" && ext != ".h") continue;
    // A script a test writes: a string literal that begins "#!/bin/sh",
    // with the literals that follow it directly.
    for (size_t at = text.find("\"#!/bin/sh\\n"); at != std::string::npos;
         at = text.find("\"#!/bin/sh\\n", at + 1)) {
      std::string script;
      for (size_t i = at; i < text.size() && text[i] == '"';) {
        for (++i; i < text.size() && text[i] != '"'; ++i) {
          if (text[i] == '\\' && ++i < text.size())
            script += text[i] == 'n' ? '\n' : text[i];
          else
            script += text[i];
        }
        i = std::min(text.find_first_not_of(" \t\n", i + 1), text.size());
      }
      scripts.emplace_back(where, script);
    }
    // A path in quotes of its own, not the tail of a joined string (as
    // VX_BUILD_DIR "/bin/vxcomm" is).
    for (size_t at = text.find("\"/"); at != std::string::npos; at = text.find("\"/", at + 1)) {
      size_t before = text.find_last_not_of(" \t\n", at == 0 ? 0 : at - 1);
      if (at > 0 && before != std::string::npos &&
          (text[before] == '+' || isNameChar(text[before]) || text[before] == '"'))
        continue;
      for (const std::string folder : kSystemFolders) {
        if (text.compare(at + 1, folder.size() + 1, folder + "/") != 0) continue;
        size_t end = at + folder.size() + 2;
        while (end < text.size() && isNameChar(text[end])) ++end;
        if (end < text.size() && text[end] == '"' && end > at + folder.size() + 2)
          callers.emplace(text.substr(at + 1, end - at - 1), where);
      }
    }
  }
  for (const Example& e : AllExamples()) scripts.emplace_back(e.where, e.own);
  // Bash's own commands and words are no programs.
  vx::testing::ScratchFolder scratch;
  std::set<std::string> shellWords;
  std::istringstream builtins(
      vx::testing::RunProgram({"/bin/bash", "-c", "compgen -b; compgen -k"}, scratch.path()).out);
  for (std::string w; builtins >> w;) shellWords.insert(w);
  ASSERT_TRUE(shellWords.contains("cd") && shellWords.contains("then")) << "bash lists no builtins";
  for (const auto& [where, text] : scripts)
    for (const std::string& w : CommandWords(text))
      if (!shellWords.contains(w)) callers.emplace(w, where);
  ASSERT_TRUE(callers.contains("powerpc-linux-gnu-g++") && callers.contains("qemu-ppc"))
      << "the README's C++ examples call both";

  // The packages tools/install-deps installs: its `packages=(...)` line.
  std::set<std::string> listed;
  std::smatch m;
  const std::string installer = vx::testing::ReadText(VX_SOURCE_DIR "/tools/install-deps");
  ASSERT_TRUE(std::regex_search(installer, m, std::regex(R"(packages=\(([^)]*)\))"))) << installer;
  std::istringstream names(m[1].str());
  for (std::string n; names >> n;) listed.insert(n);

  for (const std::string& problem : InstallProblems(callers, listed, ThisMachine()))
    ADD_FAILURE() << problem;
}

// tools/install-deps run by a user other than root on a machine without
// sudo installs nothing and says what to run as root.
TEST(InstallDeps, WithoutSudoANonRootUserIsToldWhatToRunAsRoot) {
  namespace fs = std::filesystem;
  vx::testing::ScratchFolder scratch;
  // A machine where nothing is installed, the user is not root and only
  // grep is there besides: no sudo, no apt-get.
  scratch.Write("bin/dpkg-query", "#!/bin/sh\nexit 1\n");
  scratch.Write("bin/id", "#!/bin/sh\necho 1000\n");
  for (const char* tool : {"bin/dpkg-query", "bin/id"})
    fs::permissions(scratch.path() / tool, fs::perms::owner_all);
  fs::create_symlink("/bin/grep", scratch.path() / "bin/grep");
  const std::string path = "PATH=" + (scratch / "bin");
  vx::testing::ProgramResult r = vx::testing::RunProgram(
      {"/usr/bin/env", "-i", path, "/bin/bash", VX_SOURCE_DIR "/tools/install-deps"},
      scratch.path());
  EXPECT_NE(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.err.find("sudo is not installed"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("as root"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("apt-get install -y --no-install-recommends g++ gcc make"),
            std::string::npos)
      << r.err;
}

}  // namespace
