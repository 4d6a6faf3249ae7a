// A host with an adapter plug-in linked in whose request runs whatever the
// test gives it, and a scratch folder for the target data folder, sources
// and the stand-in tools.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adapter.h"
#include "gcn_cl_data.h"
#include "vx/ide_host/host.h"
#include "vx/testing/test_support.h"

namespace vx::cl::testing {

inline std::function<VXErr(VXPluginPrivateContext*, BuildLog&, int32_t)>& Action() {
  static std::function<VXErr(VXPluginPrivateContext*, BuildLog&, int32_t)> action;
  return action;
}

// The build log of the running test, which stands for the plug-in's own.
inline BuildLog*& TestBuildLog() {
  static BuildLog* log = nullptr;
  return log;
}

inline VXErr RunAction(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request) {
  return Action() ? Action()(ctx, log, request) : VXErr{kResultUnhandled};
}

inline short TestAdapterEntry(VXPluginPrivateContext* ctx) {
  return AdapterMain(ctx, *TestBuildLog(), &RunAction);
}

struct Message {
  int level;
  std::string text1;
  std::string text2;
  bool hasText2;
  std::string file;
  int32_t line;
  bool operator==(const Message&) const = default;
};

// The adapter's message when the batch runner cannot start tool.
inline std::string CannotStart(const std::string& batchFile, const std::string& tool) {
  return "Error spawning process : \"" + batchFile + "\"\ncannot start '" + tool +
         "': No such file or directory";
}

inline std::ostream& operator<<(std::ostream& out, const Message& m) {
  return out << "{" << m.level << ", \"" << m.text1 << "\", "
             << (m.hasText2 ? "\"" + m.text2 + "\"" : "none") << ", \"" << m.file << "\", "
             << m.line << "}";
}

class AdapterTest : public ::testing::Test {
 protected:
  AdapterTest() : plugin_(host_.AddPlugin("Adapter", &TestAdapterEntry)) {
    TestBuildLog() = &log_;
    std::filesystem::create_directories(scratch_.path() / "data");
    host_.project().dataFolder = scratch_ / "data";
  }
  ~AdapterTest() override {
    Action() = nullptr;
    TestBuildLog() = nullptr;
  }

  // Runs fn as the request's work and answers what the request ended with.
  VXErr Request(std::function<VXErr(VXPluginPrivateContext*, BuildLog&)> fn, int32_t mainFile = 0) {
    Action() = [fn](VXPluginPrivateContext* ctx, BuildLog& log, int32_t) { return fn(ctx, log); };
    const host::RequestRecord& r = host_.Run(plugin_, 0, mainFile);
    lastRequest_ = r.index;
    EXPECT_TRUE(r.exception.empty()) << r.exception;
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.result, r.doneResult);
    for (host::EventKind kind : {host::EventKind::Leak, host::EventKind::Problem})
      for (const host::Event& e : host_.EventsOf(kind, r.index)) ADD_FAILURE() << e.text1;
    return r.doneResult;
  }

  // The messages of the last request.
  std::vector<Message> Messages() const {
    std::vector<Message> out;
    for (const host::Event& e : host_.EventsOf(host::EventKind::Message, lastRequest_))
      out.push_back({e.level, e.text1, e.text2, e.hasText2, e.file, e.line});
    return out;
  }

  // The adapter's own messages of the last request, their texts.
  std::vector<std::string> AdapterTexts() const {
    std::vector<std::string> out;
    for (const Message& m : Messages())
      if (m.text1 == "Command Line Adapter") out.push_back(m.text2);
    return out;
  }

  void SetClData(bool generateLogFile, const std::string& compilerSwitches = "") {
    std::vector<uint8_t> bytes(sizeof(GcnClData));
    auto* r = reinterpret_cast<GcnClData*>(bytes.data());
    r->version = 3;
    r->generateLogFile = generateLogFile ? 1 : 0;
    std::strncpy(r->compilerSwitches, compilerSwitches.c_str(), sizeof r->compilerSwitches - 1);
    host_.SetPanel(kGcnClDataPanel, bytes);
  }

  std::string DataDir() const { return scratch_ / "data"; }

  vx::testing::ScratchFolder scratch_;
  // Each test starts with a build log no request has set up.
  BuildLog log_;
  host::Host host_;
  host::Plugin& plugin_;
  int lastRequest_ = 0;
};

// An adapter test whose tool runs really happen: the batch runner and the
// stand-in tool (under the name given) are found through PATH, and the
// stand-in records its runs and follows its script in a folder of the test.
class ToolRunTest : public AdapterTest {
 protected:
  explicit ToolRunTest(std::string tool = "kvcceppc.exe") : tool_(std::move(tool)) {
    namespace fs = std::filesystem;
    fs::create_directories(scratch_.path() / "tools");
    fs::create_directories(scratch_.path() / "standin");
    fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools" / tool_);
    const char* oldPath = std::getenv("PATH");
    savedPath_ = oldPath != nullptr ? oldPath : "";
    std::string path = (scratch_ / "tools") + ":" +
                       fs::path(VXBATCH_PROGRAM).parent_path().string() + ":" + savedPath_;
    setenv("PATH", path.c_str(), 1);
    setenv("VXSTANDIN_DIR", (scratch_ / "standin").c_str(), 1);
  }
  ~ToolRunTest() override {
    setenv("PATH", savedPath_.c_str(), 1);
    unsetenv("VXSTANDIN_DIR");
  }

  // Puts a tool that ends itself by a signal (KILL, SEGV, ...) in the
  // stand-in's place, and the stand-in back. It leaves no core file.
  void UseSelfKillingTool(const std::string& signal = "KILL") {
    namespace fs = std::filesystem;
    fs::remove(scratch_.path() / "tools" / tool_);
    scratch_.Write("tools/" + tool_, "#!/bin/sh\nulimit -c 0\nkill -" + signal + " $$\n");
    fs::permissions(scratch_.path() / "tools" / tool_, fs::perms::owner_all);
  }
  void RestoreStandInTool() {
    namespace fs = std::filesystem;
    fs::remove(scratch_.path() / "tools" / tool_);
    fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools" / tool_);
  }

  void Script(const std::string& text) { scratch_.Write("standin/" + tool_ + ".script", text); }
  // Where a tool of the test is found through PATH: how messages name it.
  std::string Tool(const std::string& name) const { return scratch_ / ("tools/" + name); }
  // Runs the host program on a project script written to "p.vxp" in the
  // scratch folder, with the plug-ins built here and the tools' stand-in.
  vx::testing::ProgramResult RunHostScript(const std::string& script) {
    scratch_.Write("p.vxp", script);
    return vx::testing::RunProgram(
        {"/usr/bin/env", "PATH=" + std::string(std::getenv("PATH")),
         "VXSTANDIN_DIR=" + (scratch_ / "standin"), VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR,
         scratch_ / "p.vxp"},
        scratch_.path());
  }
  std::string Record() const {
    return vx::testing::ReadText(scratch_ / ("standin/" + tool_ + ".record"));
  }
  int32_t AddSource(const std::string& name) {
    scratch_.Write("src/" + name, "int main(void) { return 0; }\n");
    return host_.AddFile({.path = scratch_ / ("src/" + name), .kind = "source"});
  }

  std::string tool_;
  std::string savedPath_;
};

}  // namespace vx::cl::testing
