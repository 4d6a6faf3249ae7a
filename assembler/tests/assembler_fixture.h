// A host with the assembler plug-in linked in: sources are written into a
// scratch project folder, assembled through the real request entry, and
// the stored object and the messages are looked into.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "request.h"
#include "standard_panels.h"
#include "vx/ide_host/host.h"
#include "vx/testing/test_support.h"

namespace vx::assembler::testing {

struct Message {
  int level;
  std::string text;
  int line;
};

// Holds copies, not references, because the host that produced them is destroyed when Assemble
// returns.
struct Assembly {
  short done = 0;                 // what the request finished with
  std::vector<Message> messages;
  std::vector<uint8_t> object;    // empty when nothing was stored
  bool clean = true;              // no leaks, no misuse of the host
  // These stay 0 when no object was stored, so a zero here does not by itself prove an empty
  // section.
  int32_t codeSize = 0, initializedSize = 0, uninitializedSize = 0, lines = 0;
  std::vector<std::string> documents;  // text windows opened

  // A negative level takes messages of every level; the order they were reported in is kept.
  std::vector<std::string> Texts(int level = -1) const {
    std::vector<std::string> out;
    for (const Message& m : messages)
      if (level < 0 || m.level == level) out.push_back(m.text);
    return out;
  }
  // Compares the whole text, so part of a message does not match.
  bool Has(const std::string& text) const {
    for (const Message& m : messages)
      if (m.text == text) return true;
    return false;
  }
};

// Sections of an ELF32 object, read back for checks.
struct ElfSection {
  std::string name;
  uint32_t type, flags, offset, size, link, info, align, entsize;
  std::vector<uint8_t> bytes;
};

struct ElfFile {
  bool big = true;
  std::vector<uint8_t> raw;
  std::vector<ElfSection> sections;

  // A read past the end gives 0 instead of touching memory outside the file, so a truncated header
  // shows up as zero fields.
  uint32_t U32(size_t at) const {
    if (at + 4 > raw.size()) return 0;
    return big ? uint32_t(raw[at]) << 24 | uint32_t(raw[at + 1]) << 16 | uint32_t(raw[at + 2]) << 8 | raw[at + 3]
               : uint32_t(raw[at + 3]) << 24 | uint32_t(raw[at + 2]) << 16 | uint32_t(raw[at + 1]) << 8 | raw[at];
  }
  uint16_t U16(size_t at) const {
    if (at + 2 > raw.size()) return 0;
    return big ? uint16_t(raw[at] << 8 | raw[at + 1]) : uint16_t(raw[at + 1] << 8 | raw[at]);
  }
  static std::optional<ElfFile> Read(std::vector<uint8_t> bytes) {
    ElfFile f;
    f.raw = std::move(bytes);
    // 52 bytes is the size of an ELF32 header, so the fixed header fields read below are present.
    if (f.raw.size() < 52 || f.raw[0] != 0x7F || f.raw[1] != 'E') return std::nullopt;
    // Byte 5 gives the byte order, 2 being big-endian. It must be set before the first U32 or U16
    // call, since both depend on it.
    f.big = f.raw[5] == 2;
    uint32_t shoff = f.U32(32);
    uint16_t shnum = f.U16(48), shstrndx = f.U16(50);
    for (uint16_t i = 0; i < shnum; ++i) {
      // An ELF32 section header takes 40 bytes: with the table at 256, header 3 starts at 256 +
      // 120 = 376.
      size_t h = shoff + size_t{i} * 40;
      // The word at h + 12, the section's address, is left out.
      ElfSection s{"", f.U32(h + 4), f.U32(h + 8), f.U32(h + 16), f.U32(h + 20), f.U32(h + 24),
                   f.U32(h + 28), f.U32(h + 32), f.U32(h + 36), {}};
      s.offset = f.U32(h + 16);
      // Type 8 is SHT_NOBITS, as .bss has: it takes no room in the file, so bytes stays empty
      // while size keeps the length.
      if (s.type != 8 && s.offset + s.size <= f.raw.size())
        s.bytes.assign(f.raw.begin() + s.offset, f.raw.begin() + s.offset + s.size);
      // The string table may come after this section, so the name's offset is parked here as
      // decimal text until all sections are read.
      s.name = std::to_string(f.U32(h));  // resolved below
      f.sections.push_back(std::move(s));
    }
    // With a string table index out of range, the names stay decimal offsets.
    if (shstrndx < f.sections.size())
      for (ElfSection& s : f.sections) {
        uint32_t at = static_cast<uint32_t>(std::stoul(s.name));
        const auto& tab = f.sections[shstrndx].bytes;
        s.name = at < tab.size() ? std::string(reinterpret_cast<const char*>(tab.data()) + at) : "";
      }
    return f;
  }
  // Gives the first section of that name, or null. The pointer leads into this object's own
  // vector, so it must not outlive the ElfFile.
  const ElfSection* Section(const std::string& name) const {
    for (const ElfSection& s : sections)
      if (s.name == name) return &s;
    return nullptr;
  }
  // The words of a section in the file's byte order.
  std::vector<uint32_t> Words(const std::string& name) const {
    std::vector<uint32_t> out;
    const ElfSection* s = Section(name);
    if (s == nullptr) return out;
    // One to three bytes left over at the end are dropped: 10 bytes give two words.
    for (size_t i = 0; i + 4 <= s->bytes.size(); i += 4) {
      const uint8_t* b = &s->bytes[i];
      out.push_back(big ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                        : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0]);
    }
    return out;
  }
};

// Each Assemble call builds a new host, but the scratch folder lasts for the whole test, so files
// written earlier can be included by a later source.
class AssemblerHost : public ::testing::Test {
 protected:
  Assembly Assemble(const std::string& source, const StandardPanels& panels = {},
                    const std::string& name = "test.s") {
    vx::host::Host host;
    std::filesystem::create_directories(scratch_.path() / "out");
    host.project().projectFile = scratch_ / "project.mcp";
    host.project().outputFolder = scratch_ / "out";
    host.project().generatingDebugInfo = debugInfo_;
    host.project().preprocessing = preprocessing_;
    // Runs after the project fields are set, so it can override them, but before the panels,
    // source file and plug-in are added.
    if (hostSetup_) hostSetup_(host);
    for (const auto& [panel, bytes] : panels.Records()) host.SetPanel(panel, bytes);
    scratch_.Write(name, source);
    int32_t file = host.AddFile({.path = scratch_ / name, .kind = "source"});
    vx::host::Plugin& plugin = host.AddPlugin("EppcAssembler", &AssemblerMain);
    const vx::host::RequestRecord& r = host.Run(plugin, 0, file);
    Assembly a;
    a.done = r.doneResult;
    for (const vx::host::Document& d : host.documents()) a.documents.emplace_back(d.text());
    for (const vx::host::Event& e : host.EventsOf(vx::host::EventKind::Message))
      a.messages.push_back({e.level, e.text1, e.line});
    // An exception recorded for the request also counts as unclean, even without a leak or problem
    // event.
    a.clean = host.EventsOf(vx::host::EventKind::Leak).empty() &&
              host.EventsOf(vx::host::EventKind::Problem).empty() && r.exception.empty();
    const vx::host::ProjectFile* f = host.project().File(file);
    if (f != nullptr && f->stored && f->stored->hasData) {
      a.object = f->stored->data;
      a.codeSize = f->stored->codeSize;
      a.initializedSize = f->stored->initializedDataSize;
      a.uninitializedSize = f->stored->uninitializedDataSize;
      a.lines = f->stored->compiledLines;
    }
    return a;
  }

  // Assembles and reads the object back; fails the test when none came.
  ElfFile Object(const std::string& source, const StandardPanels& panels = {}) {
    // Any message fails the test here, whatever its level; sources expected to report something
    // should go through Assemble.
    Assembly a = Assemble(source, panels);
    EXPECT_TRUE(a.messages.empty()) << (a.messages.empty() ? "" : a.messages[0].text);
    std::optional<ElfFile> f = ElfFile::Read(a.object);
    EXPECT_TRUE(f.has_value());
    // The checks above don't stop the test, so a failed read returns an empty ElfFile, in which
    // Section finds nothing and Words is empty.
    return f.value_or(ElfFile{});
  }

  vx::testing::ScratchFolder scratch_;
  bool debugInfo_ = false;      // the host's answer to "generate debug information"
  bool preprocessing_ = false;  // the host asks only for preprocessing
  std::function<void(vx::host::Host&)> hostSetup_;  // faults and the like
};

}  // namespace vx::assembler::testing
