// Links of real objects: a project of GNU-assembled objects, archives and
// binary files, linked by the real request entry with a hook that looks at
// the link's records after every input is read (where dead-stripping will
// run), before the pools are given back.
#pragma once

#include <cstring>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/gnu_tools.h"
#include "linker_fixture.h"

namespace vx::linker::testing {

inline constexpr char kGnuObjcopy[] = "/usr/bin/powerpc-linux-gnu-objcopy";

class LinkInputs : public LinkerHost {
 protected:
  void SetUp() override {
    LinkerHost::SetUp();
    if (!HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are not installed";
  }

  std::string Asm(const std::string& name, const std::string& source, bool little = false) {
    return Assemble(scratch_, name, source, little);
  }
  // An archive of the given objects (paths).
  std::string Archive(const std::string& name, const std::vector<std::string>& members) {
    std::string path = scratch_ / name;
    std::vector<std::string> args{kGnuAr, "rcS", path};
    args.insert(args.end(), members.begin(), members.end());
    RunTool(scratch_, args);
    return path;
  }
  // Adds the compiler's ".comment" (header bytes, then a table) to an object.
  void AddComment(const std::string& object, const std::vector<uint8_t>& bytes) {
    std::string file = ".comment-" + std::to_string(++comments_);
    scratch_.Write(file, std::string(bytes.begin(), bytes.end()));
    std::string data = scratch_ / file;
    RunTool(scratch_, {kGnuObjcopy, "--add-section", ".comment=" + data, object});
  }

  // A project file read from disk through an import stub.
  int32_t AddStub(const std::string& path) {
    vx::host::ProjectFile f;
    f.path = path;
    f.kind = "object";
    f.takenDirectly = true;
    vx::host::StoredObject s;
    auto bytes = ReadBytes(path);
    s.data.assign(bytes.begin(), bytes.begin() + 8);
    s.hasData = true;
    f.stored = s;
    return host_.AddFile(f);
  }
  // A project file whose object data the host stores (as a compiler leaves it).
  int32_t AddStored(const std::string& path, std::vector<uint8_t> data = {}) {
    vx::host::ProjectFile f;
    f.path = path;
    f.kind = "source";
    vx::host::StoredObject s;
    s.data = data.empty() ? ReadBytes(path) : data;
    s.hasData = true;
    f.stored = s;
    return host_.AddFile(f);
  }
  int32_t AddBinary(const std::string& path) {
    vx::host::ProjectFile f;
    f.path = path;
    f.kind = "data";
    f.linkAsData = true;
    return host_.AddFile(f);
  }

  // Links; `inspect` sees the linker after the inputs are read and commons
  // allocated. Returns the request's answer.
  int32_t Link(std::function<void(Linker&)> inspect = {}) {
    Install(panels_);
    inspect_ = std::move(inspect);
    inspected_ = false;
    firstEvent_ = host_.events().size();
    const auto& r = RunLink([](Linker& lk) {
      OpenLink(lk);
      ReadInputs(lk);
      inspected_ = true;
      if (inspect_) inspect_(lk);
      // The link ends quietly after the look (abort code 1 shows nothing).
      FatalAbort(lk);
    });
    return r.doneResult;
  }

  // Message texts of the last link with their second lines, "first | second". The warnings
  // about alignment 1 that GNU as gives the code it assembles are left out
  // unless asked for.
  std::vector<std::string> Lines(bool withAlignment = false) const {
    std::vector<std::string> out;
    for (size_t i = firstEvent_; i < host_.events().size(); ++i) {
      const vx::host::Event& e = host_.events()[i];
      if (e.kind != vx::host::EventKind::Message) continue;
      std::string line = e.text2.empty() ? e.text1 : e.text1 + " | " + e.text2;
      if (!withAlignment && line.find("has an invalid alignment") != std::string::npos) continue;
      out.push_back(line);
    }
    return out;
  }

  Panels panels_;
  int comments_ = 0;
  size_t firstEvent_ = 0;  // the events of the last link start here
  static inline std::function<void(Linker&)> inspect_;
  static inline bool inspected_ = false;
};

// Whole links, output written, read back with GNU readelf and objdump.
class WholeLinks : public LinkInputs {
 protected:
  void AddCommandFile(const std::string& text) {
    scratch_.Write("app.lcf", text);
    host_.AddFile({.path = scratch_ / "app.lcf", .kind = "lcf", .fileType = 0x54455854});
    panels_.linker.useCommandFile = 1;
  }
  // Links with every phase; the request's answer.
  int32_t LinkAll() {
    Install(panels_);
    firstEvent_ = host_.events().size();
    return Run(0, 0).doneResult;
  }
  // A GNU tool's output on the linked program.
  std::string Tool(std::vector<std::string> args) {
    args.push_back(Out("app.elf"));
    auto r = RunTool(scratch_, args);
    EXPECT_EQ(r.err, "");
    return r.out;
  }
  // "name addr size" of every section readelf lists, from its -S table.
  std::vector<std::string> SectionRows() {
    std::vector<std::string> out;
    std::regex row(R"(\]\s+(\S+)\s+\S+\s+([0-9a-f]{8})\s+[0-9a-f]+\s+([0-9a-f]+))");
    std::string text = Tool({kGnuReadelf, "-S", "-W"});
    for (std::sregex_iterator i(text.begin(), text.end(), row), end; i != end; ++i)
      out.push_back((*i)[1].str() + " " + (*i)[2].str() + " " + (*i)[3].str());
    return out;
  }
  // The value readelf gives a symbol.
  std::string SymbolValue(const std::string& name) {
    std::regex row("\\d+: ([0-9a-f]{8})\\s+\\d+\\s+\\S+\\s+\\S+\\s+\\S+\\s+\\S+\\s+" + name + "\n");
    std::string text = Tool({kGnuReadelf, "-s", "-W"});
    std::smatch m;
    return std::regex_search(text, m, row) ? m[1].str() : "missing";
  }
  // The words of a section's contents, from objdump's -s dump.
  std::vector<uint32_t> SectionWords(const std::string& name) {
    std::vector<uint32_t> out;
    std::regex row(R"(^ [0-9a-f]+ ((?:[0-9a-f]{8} ?){1,4}))");
    std::string text = Tool({kGnuObjdump, "-s", "-j", name});
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
      std::smatch m;
      if (!std::regex_search(l, m, row)) continue;
      std::istringstream words(m[1].str());
      for (std::string w; words >> w;) out.push_back(static_cast<uint32_t>(std::stoul(w, nullptr, 16)));
    }
    return out;
  }
};

// The compiler's header: magic, version, tool version, producer, float
// model, processor, header size 0x2C, compliance; then `table`.
inline std::vector<uint8_t> CommentHeader(int version, int producer = 0, int fp = 0,
                                          int compliance = 0, std::vector<uint8_t> table = {}) {
  std::vector<uint8_t> h(44, 0);
  std::memcpy(h.data(), "Varnixcraft", 11);
  h[11] = static_cast<uint8_t>(version);
  h[15] = static_cast<uint8_t>(producer);
  h[17] = static_cast<uint8_t>(fp);
  h[20] = 0x2C;
  h[21] = static_cast<uint8_t>(compliance);
  // From version 6 on the header is followed by 8 bytes a symbol; room for
  // 32 symbols unless the case gives its own.
  if (table.empty() && version >= 6) table.assign(8 * 32, 0);
  h.insert(h.end(), table.begin(), table.end());
  return h;
}

// Big-endian fields of an object image, for damaging it.
struct Image {
  std::vector<uint8_t> b;
  uint32_t Get32(size_t at) const {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
  }
  uint16_t Get16(size_t at) const { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
  void Put32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
  }
  void Put16(size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
  }
  size_t Section(int i) const { return Get32(32) + 40u * i; }
  int FirstOfType(uint32_t type, int skip = 0) const {
    for (int i = 1; i < Get16(48); ++i)
      if (Get32(Section(i) + 4) == type && skip-- == 0) return i;
    return -1;
  }
  // The file offset of a section's field: 4 sh_type, 8 sh_flags, 24 sh_link,
  // 28 sh_info, 36 sh_entsize.
  size_t Field(int section, int at) const { return Section(section) + at; }
  // The file offset of word `k` of a group's list (0 its flags, then its
  // members).
  size_t GroupWord(int nth, int k) const { return Get32(Section(FirstOfType(17, nth)) + 16) + 4u * k; }
  // The file offset of the symbol for section `index`, or of the last
  // symbol of that section when `sectionSymbol` is false.
  size_t SymbolOf(int index, bool sectionSymbol) const {
    size_t table = Section(FirstOfType(2));
    size_t found = 0;
    for (uint32_t k = 1; k < Get32(table + 20) / 16; ++k) {
      size_t at = Get32(table + 16) + 16 * k;
      if (Get16(at + 14) == index && ((b[at + 12] & 0xF) == 3) == sectionSymbol) found = at;
    }
    return found;
  }
  // The first section of type PROGBITS with the given size test.
  int Progbits(bool empty) const {
    for (int i = 1; i < Get16(48); ++i)
      if (Get32(Section(i) + 4) == 1 && (Get32(Section(i) + 20) == 0) == empty) return i;
    return -1;
  }
};

}  // namespace vx::linker::testing
