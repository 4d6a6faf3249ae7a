// Imports through the real request entry on a host stand-in: objects and
// libraries are made by GNU as and ar (or crafted from their bytes) in a
// scratch folder, imported, and what the request stored and reported is
// looked into. GNU readelf gives the section sizes the totals must match.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/gnu_tools.h"
#include "import_request.h"
#include "importer_descriptions.h"
#include "vx/ide_host/host.h"
#include "vx/testing/test_support.h"

namespace vx::importer::testing {

using linker::testing::Assemble;
using linker::testing::HaveGnuTools;
using linker::testing::kGnuAr;
using linker::testing::kGnuReadelf;
using linker::testing::ReadBytes;
using linker::testing::RunTool;

struct Message {
  int level;
  int number;
  std::string text;
  std::string cause;  // the second line, when the message has one
};

struct Totals {
  int32_t code = 0, initialized = 0, uninitialized = 0;
  bool operator==(const Totals&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Totals& t) {
  return out << "{code " << t.code << ", initialized " << t.initialized << ", uninitialized "
             << t.uninitialized << "}";
}

struct Imported {
  short done = 0;
  std::vector<Message> messages;
  std::optional<std::vector<uint8_t>> stub;  // the stored object data, if any
  Totals totals;
  bool clean = true;  // no leaks, no misuse of the host, no escaped exception

  std::vector<std::string> Texts(int level) const {
    std::vector<std::string> out;
    for (const Message& m : messages)
      if (m.level == level) out.push_back(m.text);
    return out;
  }
  // The same with their second lines: "text | cause".
  std::vector<std::string> Lines(int level) const {
    std::vector<std::string> out;
    for (const Message& m : messages)
      if (m.level == level) out.push_back(m.cause.empty() ? m.text : m.text + " | " + m.cause);
    return out;
  }
};

// Panels of a project: target byte order and the suppress-warnings flag.
struct Project {
  bool bigEndian = true;
  bool suppressWarnings = false;
  bool withPanels = true;
};

// A small object with code, data, small data, read-only data and
// uninitialised data, of known sizes.
inline constexpr char kSmallSource[] = R"(
        .text
        .globl  f
f:      li      r3, 1
        blr
        .data
        .long   1, 2
        .section .sdata,"aw"
        .long   3
        .section .rodata,"a"
        .long   5
        .bss
        .space  24
)";
inline constexpr Totals kSmallTotals{8, 16, 24};

// The entry the in-process plug-in runs: a fresh state per import, so that
// the user-break poll of one test does not carry into the next.
inline Importer*& CurrentImporter() {
  static Importer* state = nullptr;
  return state;
}
inline short InProcessEntry(VXPluginPrivateContext* ctx) {
  return ImporterMain(*CurrentImporter(), ctx);
}

inline uint32_t Get32(const std::vector<uint8_t>& b, size_t at, bool big) {
  return big ? uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3]
             : uint32_t(b[at + 3]) << 24 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 1]) << 8 | b[at];
}
inline void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v, bool big) {
  b[at + (big ? 0 : 1)] = static_cast<uint8_t>(v >> 8);
  b[at + (big ? 1 : 0)] = static_cast<uint8_t>(v);
}
inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v, bool big) {
  for (int i = 0; i < 4; ++i)
    b[at + static_cast<size_t>(big ? i : 3 - i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

// One `ar` member header (name field, size) followed by the bytes and the
// pad byte that keeps the next member at an even offset.
inline std::string ArMember(const std::string& nameField, const std::string& bytes) {
  char header[61];
  std::snprintf(header, sizeof header, "%-16s%-12s%-6s%-6s%-8s%-10zu`\n", nameField.c_str(), "0",
                "0", "0", "644", bytes.size());
  std::string member(header, 60);
  member += bytes;
  if (bytes.size() % 2 != 0) member += '\n';
  return member;
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are not installed";
  }

  std::string Object(const std::string& name, bool little = false,
                     const std::string& source = kSmallSource) {
    return Assemble(scratch_, name, source, little);
  }
  // An archive of the given objects, with GNU ar's symbol index ("/") when
  // `index` is set.
  std::string Library(const std::string& name, const std::vector<std::string>& members,
                      bool index = false) {
    std::string path = scratch_ / name;
    std::vector<std::string> args{kGnuAr, index ? "rcs" : "rcS", path};
    args.insert(args.end(), members.begin(), members.end());
    RunTool(scratch_, args);
    return path;
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    scratch_.Write(name, std::string(bytes.begin(), bytes.end()));
    return scratch_ / name;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    scratch_.Write(name, bytes);
    return scratch_ / name;
  }

  // Imports `path` as the main file of a project with the given panels.
  // `setup` may adjust the host (fault plans) before the request runs.
  Imported Import(const std::string& path, const Project& project = {},
                  const std::function<void(vx::host::Host&)>& setup = {},
                  int32_t request = 0) {
    vx::host::Host host;
    host.project().projectFile = scratch_ / "project.mcp";
    host.project().outputFolder = scratch_.path().string();
    if (project.withPanels) {
      std::vector<uint8_t> projectPanel(60), linkerPanel(116);
      projectPanel[0] = 5;
      projectPanel[0x2c] = project.bigEndian ? 1 : 0;
      linkerPanel[0] = 5;
      linkerPanel[5] = project.suppressWarnings ? 1 : 0;
      host.SetPanel("PPC EABI Project", projectPanel);
      host.SetPanel("PPC EABI Linker", linkerPanel);
    }
    int32_t file = host.AddFile({.path = path, .kind = "object"});
    if (setup) setup(host);
    auto state = std::make_unique<Importer>();
    CurrentImporter() = state.get();
    vx::host::Plugin& plugin = host.AddPlugin(
        "GcnImporter", &InProcessEntry,
        {{"MACRSRC", 101, gcn_importer::kMessageImage}});
    const vx::host::RequestRecord& r =
        host.Run(plugin, request, mainFileOverride_ >= 0 ? mainFileOverride_ : file);
    CurrentImporter() = nullptr;

    Imported out;
    out.done = r.doneResult;
    for (const vx::host::Event& e : host.EventsOf(vx::host::EventKind::Message))
      out.messages.push_back({e.level, e.number, e.text1, e.text2});
    out.clean = host.EventsOf(vx::host::EventKind::Leak).empty() &&
                host.EventsOf(vx::host::EventKind::Problem).empty() && r.exception.empty() &&
                r.done;
    const vx::host::ProjectFile* f = host.project().File(file);
    if (f != nullptr && f->stored && f->stored->hasData) {
      out.stub = f->stored->data;
      out.totals = {f->stored->codeSize, f->stored->initializedDataSize,
                    f->stored->uninitializedDataSize};
    }
    return out;
  }

  // The totals GNU readelf's section list gives: sizes of executable
  // sections, and of the other allocated ones by type, over every ELF image
  // of the file (each member of a library).
  Totals ReadelfTotals(const std::string& path) {
    auto r = RunTool(scratch_, {kGnuReadelf, "-S", "-W", path});
    Totals t;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      size_t bracket = line.find("] ");
      if (line.find("  [") != 0 || bracket == std::string::npos || line.find("Nr]") != std::string::npos)
        continue;
      std::istringstream fields(line.substr(bracket + 2));
      std::vector<std::string> f;
      for (std::string w; fields >> w;) f.push_back(w);
      // name type address offset size entsize [flags] link info align
      if (f.size() < 9) continue;
      const std::string& type = f[1];
      int32_t size = static_cast<int32_t>(std::stoul(f[4], nullptr, 16));
      std::string flags = f.size() == 10 ? f[6] : "";
      if (flags.find('X') != std::string::npos)
        t.code += size;
      else if (flags.find('A') != std::string::npos && type == "PROGBITS")
        t.initialized += size;
      else if (flags.find('A') != std::string::npos && type == "NOBITS")
        t.uninitialized += size;
    }
    return t;
  }

  static std::vector<uint8_t> FirstEight(const std::string& path) {
    std::vector<uint8_t> b = ReadBytes(path);
    b.resize(8);
    return b;
  }

  vx::testing::ScratchFolder scratch_;
  int32_t mainFileOverride_ = -1;  // a main file number the project lacks
};

inline const std::vector<uint8_t> kArchiveStub{'!', '<', 'a', 'r', 'c', 'h', '>', '\n'};

}  // namespace vx::importer::testing
