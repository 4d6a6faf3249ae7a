// The README's shell examples, run as a user pastes them. An example is a
// fenced block whose info string holds "example=NAME"; "after=NAME" marks
// one that goes on in the shell of another, which runs first. Each runs
// with bash (errors and unset variables stop it) in a scratch folder that
// stands for the top of the repository after the README's first command:
// the built programs are in build/bin there.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "vx/testing/test_support.h"

namespace {

namespace fs = std::filesystem;

struct Example {
  std::string after;
  std::string text;
};

// The value of `key=` among the words of a fence's info string.
std::string Attribute(const std::string& info, const std::string& key) {
  std::istringstream words(info);
  for (std::string word; words >> word;)
    if (word.starts_with(key + "=")) return word.substr(key.size() + 1);
  return {};
}

std::map<std::string, Example> ReadmeExamples() {
  std::ifstream in(VX_README);
  std::map<std::string, Example> examples;
  Example* open = nullptr;
  bool fenced = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("```")) {
      if (fenced) {
        fenced = false;
        open = nullptr;
        continue;
      }
      fenced = true;
      std::string name = Attribute(line.substr(3), "example");
      if (!name.empty()) {
        open = &examples[name];
        open->after = Attribute(line.substr(3), "after");
      }
      continue;
    }
    if (open != nullptr) open->text += line + "\n";
  }
  return examples;
}

// The example with every example it goes on from, first to last.
std::string Chain(const std::map<std::string, Example>& examples, const std::string& name) {
  auto it = examples.find(name);
  if (it == examples.end()) return "echo 'no example " + name + "' >&2; exit 97\n";
  return (it->second.after.empty() ? "" : Chain(examples, it->second.after)) + it->second.text;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Runs the example `name` (and those it goes on from), then `epilogue`, in
// a fresh scratch folder.
vx::testing::ProgramResult RunExample(const vx::testing::ScratchFolder& scratch, const std::string& name,
                                      const std::string& epilogue) {
  fs::create_directories(scratch.path() / "build");
  fs::create_directory_symlink(VX_BIN_DIR, scratch.path() / "build" / "bin");
  scratch.Write("example.sh", "cd '" + scratch.path().string() + "' || exit 98\nset -eu -o pipefail\n" +
                                  Chain(ReadmeExamples(), name) + epilogue);
  return vx::testing::RunProgram({"/bin/bash", scratch / "example.sh"}, scratch.path());
}

TEST(ReadmeExamples, EveryMarkedExampleGoesOnFromOneThatExists) {
  std::map<std::string, Example> examples = ReadmeExamples();
  EXPECT_TRUE(examples.count("vxcltool"));
  EXPECT_TRUE(examples.count("vxcltool-run"));
  for (const auto& [name, example] : examples) {
    EXPECT_FALSE(example.text.empty()) << name;
    if (!example.after.empty()) {
      EXPECT_TRUE(examples.count(example.after)) << name << " after " << example.after;
    }
  }
}

// The Visual Studio build from a shell, then Run through the project's
// NMake line: the second build compiles and links nothing, and the
// mailbox holds the run utility's command line.
TEST(ReadmeExamples, VisualStudioBuildThenRunAsWritten) {
  vx::testing::ScratchFolder scratch;
  const std::string s = scratch.path().string() + "/build/vs-example";
  vx::testing::ProgramResult r =
      RunExample(scratch, "vxcltool-run", "echo '== the Build pane now'\n$B/vsinstance pane $I Build\n");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string records = s + "/records/";
  const std::string compiler = vx::testing::ReadText(records + "cc.record");
  const std::string linker = vx::testing::ReadText(records + "ld.record");
  struct Check {
    const char* what;
    size_t found, expected;
  } checks[] = {
      {"the source compiled once over both builds", Count(compiler, "\narg " + s + "/game/main.c\n"), 1},
      {"the program linked once over both builds", Count(linker, "\narg @"), 1},
      {"the mailbox holds the run utility's command line",
       Count(r.out, "\n\"" + s + "/tools/run\" \"" + s + "/game/Debug/game.elf\"\n"), 1},
      {"the Build pane holds the second build only",
       Count(r.out.substr(r.out.find("== the Build pane now")), "Build Started"), 1},
  };
  for (const Check& c : checks) EXPECT_EQ(c.found, c.expected) << c.what << "\n" << r.out << compiler << linker;
}

}  // namespace
