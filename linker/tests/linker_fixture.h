// A host with the linker plug-in linked in, a scratch project folder and
// helpers to describe panels; requests run the real request entry on a
// Linker the test can look into.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "linker.h"
#include "plugin_description.h"
#include "request_shell.h"
#include "vx/ide_host/host.h"
#include "vx/testing/test_support.h"

namespace vx::linker::testing {

// Panel records with the versions a current IDE writes.
struct Panels {
  EppcProjectPrefs project{};
  EppcLinkerPrefs linker{};
  EppcCodeGenPrefs codeGen{};
  EppcDisassemblerPrefs disassembler{};

  Panels() {
    project.version = 7;
    project.byteOrder = 1;
    SetOutputName("app.elf");
    linker.version = 5;
    std::strcpy(linker.entryName, "__start");
    codeGen.version = 12;
    disassembler.version = 3;
  }
  void SetOutputName(const std::string& name) {
    std::memset(project.outputName, 0, sizeof project.outputName);
    project.outputName[0] = static_cast<uint8_t>(name.size());
    std::memcpy(project.outputName + 1, name.data(), std::min<size_t>(name.size(), 31));
  }
};

class LinkerHost : public ::testing::Test {
 protected:
  void SetUp() override {
    current_ = this;
    std::filesystem::create_directories(scratch_.path() / "out");
    host_.project().projectFile = scratch_ / "project.mcp";
    host_.project().outputFolder = scratch_ / "out";
    plugin_ = &host_.AddPlugin("GcnElfLinker", &Entry,
                               {{"MACRSRC", 101, description::kImage}});
  }
  void TearDown() override { current_ = nullptr; }

  void Install(const Panels& p) {
    auto bytes = [](const auto& record) {
      auto* b = reinterpret_cast<const uint8_t*>(&record);
      return std::vector<uint8_t>(b, b + sizeof record);
    };
    host_.SetPanel(kProjectPanel, bytes(p.project));
    host_.SetPanel(kLinkerPanel, bytes(p.linker));
    host_.SetPanel(kCodeGenPanel, bytes(p.codeGen));
    host_.SetPanel(kDisassemblerPanel, bytes(p.disassembler));
  }

  // Runs one request of the plug-in; `before` may adjust the linker first
  // (its phases, say) and runs inside the request.
  const vx::host::RequestRecord& Run(int32_t code, int32_t mainFile = 0,
                                     std::function<void(Linker&)> before = {}) {
    before_ = std::move(before);
    return host_.Run(*plugin_, code, mainFile);
  }

  std::vector<vx::host::Event> Messages() const {
    return host_.EventsOf(vx::host::EventKind::Message);
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> out;
    for (const auto& e : Messages()) out.push_back(e.text1);
    return out;
  }
  std::vector<std::string> Alerts() const {
    std::vector<std::string> out;
    for (const auto& e : host_.EventsOf(vx::host::EventKind::Alert)) out.push_back(e.text1);
    return out;
  }
  bool Clean() const {
    return host_.EventsOf(vx::host::EventKind::Leak).empty() &&
           host_.EventsOf(vx::host::EventKind::Problem).empty();
  }
  std::string Out(const std::string& name) const { return scratch_ / ("out/" + name); }

  static short Entry(VXPluginPrivateContext* ctx) {
    if (current_->before_) {
      current_->linker_.record.context = ctx;
      current_->before_(current_->linker_);
    }
    return LinkerMain(current_->linker_, ctx);
  }

  vx::testing::ScratchFolder scratch_;
  vx::host::Host host_;
  vx::host::Plugin* plugin_ = nullptr;
  Linker linker_;
  std::function<void(Linker&)> before_;
  static inline LinkerHost* current_ = nullptr;
};

}  // namespace vx::linker::testing
