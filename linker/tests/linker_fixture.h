// A host with the linker plug-in linked in, a scratch project folder and
// helpers to describe panels; requests run the real request entry, or a
// link request whose steps the test gives and can look into.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link_driver.h"
#include "linker.h"
#include "messages.h"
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

  // Runs one request of the plug-in.
  const vx::host::RequestRecord& Run(int32_t code, int32_t mainFile = 0) {
    return host_.Run(*plugin_, code, mainFile);
  }

  // Runs a link request whose link is `steps` (phases of link_driver.h)
  // under the link's abort point, on the settings the request derives.
  const vx::host::RequestRecord& RunLink(std::function<void(Linker&)> steps) {
    steps_ = std::move(steps);
    const vx::host::RequestRecord& r = host_.Run(*plugin_, 0, 0);
    steps_ = nullptr;
    return r;
  }

  // Runs a link request through the real driver; `adjust` first changes
  // the settings the request derived (for a setting no panel holds, such as
  // the number of threads a step may use).
  const vx::host::RequestRecord& RunDriver(std::function<void(Linker&)> adjust) {
    adjust_ = std::move(adjust);
    const vx::host::RequestRecord& r = host_.Run(*plugin_, 0, 0);
    adjust_ = nullptr;
    return r;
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
    LinkerPlugin& plugin = current_->state_;
    if (!current_->steps_ && !current_->adjust_) return LinkerMain(plugin, ctx);
    auto lk = std::make_unique<Linker>(plugin);
    StartRequest(*lk, plugin, ctx, false);
    DeriveLinkSettings(*lk);
    if (current_->adjust_) current_->adjust_(*lk);
    const int32_t result = current_->steps_ ? vx::linker::RunLink(*lk, current_->steps_)
                                            : LinkDriver(*lk);
    return zentrel3::VXDonePluginRequest(ctx, static_cast<int16_t>(result));
  }

  vx::testing::ScratchFolder scratch_;
  vx::host::Host host_;
  vx::host::Plugin* plugin_ = nullptr;
  LinkerPlugin state_;
  std::function<void(Linker&)> steps_;
  std::function<void(Linker&)> adjust_;
  static inline LinkerHost* current_ = nullptr;
};

}  // namespace vx::linker::testing
