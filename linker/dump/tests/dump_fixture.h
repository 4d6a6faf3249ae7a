// Runs the linker plug-in's disassemble request on one file, in-process on
// the host stand-in, the way the IDE does: the panels say what to list, the
// host keeps the document, the messages and the alerts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/gnu_tools.h"
#include "linker.h"
#include "plugin_description.h"
#include "request_shell.h"
#include "vx/ide_host/host.h"
#include "vx/testing/test_support.h"

namespace vx::linker::testing {

// Mirrors the switches Run copies into the disassembler panel. Extended mnemonics is the one
// switch that starts on, so a default DumpFlags asks for none of the optional listings.
struct DumpFlags {
  bool detail = false, dwarf = false, relocate = false, code = false, extended = true,
       noBytes = false, data = false, exceptions = false, headers = false, tables = false;
  // Turns on the listings but leaves detail, relocate and noBytes off, because those change how a
  // listing looks. A test that needs one sets it on the returned copy.
  static DumpFlags All() {
    DumpFlags f;
    f.dwarf = f.code = f.data = f.exceptions = f.headers = f.tables = true;
    return f;
  }
};

// Everything is copied out of the host before Run returns, so a result stays usable after the host
// and the plug-in state are gone.
struct DumpResult {
  int16_t result = 0;
  bool hasDocument = false;
  std::string text;  // the document
  // A message with two texts is joined as "text1 | text2". Leaks the host reports land in problems
  // together with its other complaints, so an empty problems list also means no leak was reported.
  std::vector<std::string> messages, alerts, problems;
  uint64_t fileWrites = 0;
  uint64_t allocations = 0;
};

// Each dump builds a new host, panels and plug-in state, so nothing carries over from one dump to
// the next except the public settings below. The scratch folder is held by reference and must
// outlive the runner.
class DumpRunner {
 public:
  explicit DumpRunner(const vx::testing::ScratchFolder& scratch) : scratch_(scratch) {}

  // These settings are read at the start of each run and keep their value between runs, so a test
  // that changes one must set it back before a dump that needs the default.
  bool little = false;
  int processor = 12;
  vx::host::FaultPlan faults;

  // The dump of a file read from disk.
  DumpResult Dump(const std::string& path, const DumpFlags& flags) {
    return Run(flags, [&](vx::host::Host& host) { host.AddFile({.path = path, .kind = "object"}); });
  }

  // The dump of stored object data (a file the host compiled or assembled).
  DumpResult DumpStored(const std::vector<uint8_t>& bytes, const DumpFlags& flags) {
    return Run(flags, [&](vx::host::Host& host) {
      vx::host::ProjectFile f;
      f.path = scratch_ / "main.s";
      f.kind = "source";
      vx::host::StoredObject s;
      s.data = bytes;
      s.hasData = true;
      f.stored = s;
      host.AddFile(f);
    });
  }

 private:
  // The caller's addFile runs once the panels are set and before the plug-in is added, so the file
  // is in the project when the request starts.
  template <class F>
  DumpResult Run(const DumpFlags& flags, F addFile) {
    vx::host::Host host;
    host.project().projectFile = scratch_ / "project.mcp";
    host.project().outputFolder = scratch_.path().string();
    host.faults() = faults;
    EppcProjectPrefs project{};
    project.version = 7;
    project.byteOrder = little ? 0 : 1;
    // A Pascal string: the length byte 7, then the seven characters of "app.elf", 8 bytes in all
    // without the closing NUL. The literal is split because "\x07app" would read the "a" as
    // another hex digit.
    std::memcpy(project.outputName, "\x07" "app.elf", 8);
    EppcLinkerPrefs linker{};
    linker.version = 5;
    EppcCodeGenPrefs codeGen{};
    codeGen.version = 9;
    codeGen.processorCode = static_cast<int16_t>(processor);
    EppcDisassemblerPrefs d{};
    d.version = 3;
    d.showDetail = flags.detail;
    d.showDwarf = flags.dwarf;
    d.relocateDwarf = flags.relocate;
    d.showCode = flags.code;
    d.extendedMnemonics = flags.extended;
    d.hideInstructionBytes = flags.noBytes;
    d.showData = flags.data;
    d.showExceptions = flags.exceptions;
    d.showHeaders = flags.headers;
    d.showTables = flags.tables;
    host.SetPanel(kProjectPanel, Bytes(project));
    host.SetPanel(kLinkerPanel, Bytes(linker));
    host.SetPanel(kCodeGenPanel, Bytes(codeGen));
    host.SetPanel(kDisassemblerPanel, Bytes(d));
    addFile(host);
    // The entry lambda captures nothing, so it reaches the plug-in state through this static
    // pointer. It is shared by the calls of one instantiation, which therefore must not overlap.
    static LinkerPlugin* state = nullptr;
    LinkerPlugin kept;
    state = &kept;
    vx::host::Plugin& plugin = host.AddPlugin(
        "GcnElfLinker", [](VXPluginPrivateContext* ctx) -> short { return LinkerMain(*state, ctx); },
        {{"MACRSRC", 101, description::kImage}});
    const vx::host::RequestRecord& r = host.Run(plugin, 1, 0);
    DumpResult out;
    out.result = static_cast<int16_t>(r.doneResult);
    out.hasDocument = !host.documents().empty();
    // Only the first document is read. Without one the text stays empty, and hasDocument tells
    // that apart from an empty document.
    if (out.hasDocument) out.text = host.documents()[0].text();
    for (const vx::host::Event& e : host.events()) {
      if (e.kind == vx::host::EventKind::Message)
        out.messages.push_back(e.text2.empty() ? e.text1 : e.text1 + " | " + e.text2);
      else if (e.kind == vx::host::EventKind::Alert)
        out.alerts.push_back(e.text1);
      else if (e.kind == vx::host::EventKind::Leak || e.kind == vx::host::EventKind::Problem)
        out.problems.push_back(e.text1);
    }
    out.fileWrites = host.counters().fileWrites;
    out.allocations = host.counters().allocations;
    // The state is a local that dies with this call, so the static pointer must not keep its
    // address.
    state = nullptr;
    return out;
  }

  template <class T>
  static std::vector<uint8_t> Bytes(const T& record) {
    // Copies the record exactly as it lies in memory, padding included, so T must be a plain
    // record without pointers or owned data.
    auto* b = reinterpret_cast<const uint8_t*>(&record);
    return {b, b + sizeof record};
  }

  const vx::testing::ScratchFolder& scratch_;
};

// The dump's lines without their CR LF ends.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // A text that ends in CR LF gives no extra empty line: start then equals the size, nothing is
  // found and nothing is added. So "a\r\n" gives one line, and "a\r\n\r\n" gives "a" and "". A
  // lone LF does not split a line.
  while (start <= text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      if (start < text.size()) out.push_back(text.substr(start));
      break;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// The lines of the listing titled "==> title" up to the next title.
inline std::vector<std::string> Listing(const std::string& text, const std::string& title) {
  std::vector<std::string> lines = Lines(text), out;
  bool in = false;
  for (const std::string& l : lines) {
    // The title must match in full, and only the first listing of that title is returned. A
    // missing title and a listing without lines both give an empty result. The blank line before
    // the next title is kept, which is why many expected listings end in "".
    if (l.rfind("==> ", 0) == 0) {
      if (in) break;
      in = l == "==> " + title;
      continue;
    }
    if (in) out.push_back(l);
  }
  return out;
}

}  // namespace vx::linker::testing
