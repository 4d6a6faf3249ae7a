// DWARF 1 debug information through complete links. The objects' ".debug"
// and ".line" sections are written with GNU as data directives, in the two
// forms compilers leave them: with a named symbol on every entry and line
// piece (compiler data of version 11 on) and without (older compilers).
// The linked file is read back by a small DWARF 1 reader of the test's own
// (GNU readelf and objdump do not read DWARF 1) and its section table by
// GNU readelf, which must read it without a complaint.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;
using testing::ReadBytes;
using testing::RunTool;

// ---------------------------------------------------------------------------
// Objects

struct Fn {
  std::string name;
  int words;                        // instructions, the last one "blr"
  std::vector<std::string> calls;   // "bl" at its start
};
struct Unit {
  std::string file;
  std::vector<Fn> fns;
};
struct ObjectPlan {
  std::string name;
  std::vector<Unit> units;
  std::vector<std::string> textOrder;  // the functions' order in ".text" (default: as listed)
};

// Line numbers name the function and the instruction: 1000 × the
// function's number in the whole link + the instruction's index + 1.
struct LineKey {
  std::string fn;
  int instruction;
};

class Program {
 public:
  // The object's source; `named` gives every entry and line piece a symbol.
  std::string Source(const ObjectPlan& o, bool named, const std::string& fault = {}) {
    std::map<std::string, const Fn*> byName;
    std::vector<std::string> order = o.textOrder;
    for (const Unit& u : o.units)
      for (const Fn& f : u.fns) {
        byName[f.name] = &f;
        if (o.textOrder.empty()) order.push_back(f.name);
      }
    std::string text = " .text\n";
    std::map<std::string, uint32_t> at;
    uint32_t pc = 0;
    for (const std::string& n : order) {
      const Fn& f = *byName[n];
      at[n] = pc;
      text += " .globl " + n + "\n .type " + n + ",@function\n.L" + n + "_s:\n" + n + ":\n";
      for (const std::string& c : f.calls) text += " bl " + c + "\n";
      for (int i = static_cast<int>(f.calls.size()); i < f.words - 1; ++i) text += " nop\n";
      text += " blr\n .size " + n + ",.-" + n + "\n.L" + n + "_e:\n";
      pc += 4 * static_cast<uint32_t>(f.words);
    }
    std::string debug = " .section .debug,\"\",@progbits\n";
    std::string line = " .section .line,\"\",@progbits\n";
    auto num = [](uint32_t v) { return std::to_string(v); };
    auto self = [&](const std::string& label, uint32_t addend) {
      return " .reloc ., R_PPC_ADDR32, " + label + (addend ? "+" + num(addend) : "") +
             "\n .long 0\n";
    };
    for (size_t k = 0; k < o.units.size(); ++k) {
      const Unit& u = o.units[k];
      const std::string uk = o.name + std::to_string(k);
      const std::string cu = named ? ".dwarf.0011." + uk : ".Ldcu" + uk;
      const std::string head = named ? ".line..h" + uk : ".Lline" + uk;
      const uint32_t cuLength = 33 + static_cast<uint32_t>(u.file.size());
      // ("blocks": every unit after the first starts a block of its own in
      // both sections, marked by a section symbol.)
      if (fault == "blocks" && k > 0) {
        debug += ".blk.d" + uk + ":\n";
        line += ".blk.l" + uk + ":\n";
      }
      debug += cu + ":\n .long " + num(cuLength) + "\n .short 0x11\n .short 0x12\n";
      debug += named ? self(cu, 0) : " .long .Ldsib" + uk + "\n";
      debug += " .short 0x38\n .string \"" + u.file + "\"\n";
      debug += " .short 0x111\n .long .L" + u.fns.front().name + "_s\n";
      debug += " .short 0x121\n .long .L" + u.fns.back().name + "_e\n";
      debug += " .short 0x106\n";
      debug += named ? self(head, 0) : " .long " + head + "\n";
      if (named) debug += " .size " + cu + "," + num(cuLength) + "\n";
      uint32_t entries = 0;
      for (const Fn& f : u.fns) entries += static_cast<uint32_t>(f.words);
      const uint32_t tableLength = fault == "table length" ? 4096 : 8 + 10 * entries + 10;
      line += head + ":\n .long " + num(tableLength) + "\n .long .text\n";
      if (named) line += " .size " + head + ",8\n";
      bool first = true;
      for (const Fn& f : u.fns) {
        const uint32_t length = 27 + static_cast<uint32_t>(f.name.size());
        const std::string e = named ? ".dwarf.0006." + f.name : ".Ld" + f.name;
        uint32_t size = length;
        if (named && fault == "entry size" && first) size = 4096;
        const bool longEntry = fault == "entry length" && first;
        debug += e + ":\n .long " + num(longEntry ? 4096 : length) + "\n .short 6\n .short 0x12\n";
        if (named)
          debug += self(e, length);
        else if (fault == "backward sibling" && first)
          debug += " .long " + cu + "\n";
        else
          debug += " .long " + e + "+" + num(length) + "\n";
        debug += " .short 0x38\n .string \"" + f.name + "\"\n";
        debug += " .short 0x111\n .long " + f.name + "\n";
        debug += " .short 0x121\n";
        debug += named ? " .long " + f.name + "+" + num(4 * f.words) + "\n"
                       : " .long .L" + f.name + "_e\n";
        if (named) debug += " .size " + e + "," + num(size) + "\n";
        const int id = Id(f.name);
        if (named) line += ".line." + f.name + ":\n";
        for (int i = 0; i < f.words; ++i)
          line += " .long " + num(static_cast<uint32_t>(1000 * id + i + 1)) + "\n .short 0\n .long " +
                  num(at[f.name] + 4 * static_cast<uint32_t>(i)) + "\n";
        if (named) line += " .size .line." + f.name + "," + num(10 * f.words) + "\n";
        first = false;
      }
      // The null entry that closes the children, then a word and a padding
      // entry of 8 bytes.
      const std::string nullA = named ? ".dwarf.0000." + uk + "a" : ".Ldna" + uk;
      const std::string nullB = named ? ".dwarf.0000." + uk + "b" : ".Ldnb" + uk;
      // ("pad=N": a padding entry of N bytes, none for 0.)
      const uint32_t pad = fault.rfind("pad=", 0) == 0 ? std::stoul(fault.substr(4)) : 8;
      debug += nullA + ":\n .long 4\n" + nullB + ":\n .long 4\n";
      if (pad != 0) debug += " .long " + num(pad) + "\n .space " + num(pad - 4) + "\n";
      if (named) debug += " .size " + nullA + ",4\n .size " + nullB + "," + num(4 + pad) + "\n";
      if (!named) debug += ".Ldsib" + uk + ":\n";
      const std::string end = named ? ".line..e" + uk : ".Llend" + uk;
      line += end + ":\n .long 0\n .short 0xffff\n .long " + num(pc) + "\n";
      if (named) line += " .size " + end + ",10\n";
    }
    // ".line" first: each table's head is defined before a unit names it,
    // so that a block's section symbol is filed ahead of the head.
    return text + line + debug;
  }

  int Id(const std::string& fn) {
    auto [it, fresh] = ids_.emplace(fn, static_cast<int>(ids_.size()) + 1);
    (void)fresh;
    return it->second;
  }
  LineKey KeyOf(uint32_t line) const {
    for (const auto& [name, id] : ids_)
      if (static_cast<uint32_t>(id) == line / 1000) return {name, static_cast<int>(line % 1000) - 1};
    return {};
  }

 private:
  std::map<std::string, int> ids_;
};

// ---------------------------------------------------------------------------
// Reading the linked file

struct ElfFile {
  std::vector<uint8_t> bytes;
  bool big = true;
  struct Section {
    uint32_t type = 0, addr = 0, offset = 0, size = 0;
  };
  std::map<std::string, Section> sections;
  std::map<std::string, std::pair<uint32_t, uint32_t>> symbols;  // value, size

  uint32_t U32(size_t at) const {
    if (at + 4 > bytes.size()) return 0;
    const uint8_t* p = &bytes[at];
    return big ? uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]
               : uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }
  uint32_t U16(size_t at) const {
    if (at + 2 > bytes.size()) return 0;
    return big ? uint32_t{bytes[at]} << 8 | bytes[at + 1] : uint32_t{bytes[at + 1]} << 8 | bytes[at];
  }
  std::string Text(size_t at) const {
    std::string s;
    while (at < bytes.size() && bytes[at] != 0) s += static_cast<char>(bytes[at++]);
    return s;
  }

  explicit ElfFile(std::vector<uint8_t> b) : bytes(std::move(b)) {
    if (bytes.size() < 52) return;
    big = bytes[5] == 2;
    uint32_t shoff = U32(32), shnum = U16(48), shstrndx = U16(50);
    std::vector<Section> all;
    std::vector<std::string> names;
    std::vector<uint32_t> links;
    for (uint32_t i = 0; i < shnum; ++i) {
      size_t h = shoff + size_t{i} * 40;
      all.push_back({U32(h + 4), U32(h + 12), U32(h + 16), U32(h + 20)});
      names.push_back(std::to_string(U32(h)));
      links.push_back(U32(h + 24));
    }
    if (shstrndx >= all.size()) return;
    for (uint32_t i = 0; i < shnum; ++i)
      sections[Text(all[shstrndx].offset + std::stoul(names[i]))] = all[i];
    for (uint32_t i = 0; i < shnum; ++i) {
      if (all[i].type != 2 || links[i] >= all.size()) continue;
      for (uint32_t k = 1; k < all[i].size / 16; ++k) {
        size_t s = all[i].offset + size_t{k} * 16;
        symbols[Text(all[links[i]].offset + U32(s))] = {U32(s + 4), U32(s + 8)};
      }
    }
  }
  const Section* Find(const std::string& name) const {
    auto it = sections.find(name);
    return it == sections.end() ? nullptr : &it->second;
  }
};

struct DebugEntry {
  uint32_t offset = 0, length = 0;
  int tag = -1;  // -1: a null entry
  std::map<int, uint32_t> values;
  std::string name;
  uint32_t Value(int code) const {
    auto it = values.find(code);
    return it == values.end() ? 0xFFFFFFFF : it->second;
  }
};

// The entries of a ".debug" section, walked by their lengths; false when a
// length does not fit.
bool ReadEntries(const ElfFile& f, const ElfFile::Section& d, std::vector<DebugEntry>& out) {
  for (uint32_t at = 0; at < d.size;) {
    DebugEntry e;
    e.offset = at;
    e.length = f.U32(d.offset + at);
    if (e.length < 4 || e.length > d.size - at) return false;
    if (e.length >= 8) {
      e.tag = static_cast<int>(f.U16(d.offset + at + 4));
      // Tag 0 pads: its bytes are not read.
      for (uint32_t p = at + 6; e.tag != 0 && p + 2 <= at + e.length;) {
        int code = static_cast<int>(f.U16(d.offset + p));
        p += 2;
        if (code == 0x38) {
          e.name = f.Text(d.offset + p);
          p += static_cast<uint32_t>(e.name.size()) + 1;
        } else if ((code & 0xF) == 1 || (code & 0xF) == 2 || (code & 0xF) == 6) {
          e.values[code] = f.U32(d.offset + p);
          p += 4;
        } else {
          return false;
        }
      }
    }
    out.push_back(e);
    at += e.length;
  }
  return true;
}

// Reads the linked program back: the entries of the kept functions and
// units only, each unit's siblings, address range and line table right,
// every line of a kept function at its instruction, none of removed code.
void CheckMerged(const std::string& file, const std::vector<ObjectPlan>& plan, bool named,
                 const std::string& expected, const std::set<std::string>& expectedLive,
                 const Program& program, const std::string& readelf) {
  ElfFile f(ReadBytes(file));
  const ElfFile::Section* d = f.Find(".debug");
  const ElfFile::Section* l = f.Find(".line");
  ASSERT_TRUE(d != nullptr && l != nullptr) << readelf;
  ASSERT_NE(d->size, 0u);

  std::vector<DebugEntry> entries;
  ASSERT_TRUE(ReadEntries(f, *d, entries)) << "the entries do not add up to the section";
  std::string seen;
  for (const DebugEntry& e : entries)
    if (e.tag == 0x11 || e.tag == 6) seen += (e.tag == 0x11 ? "CU " : "") + e.name + "; ";
  EXPECT_EQ(seen, expected);

  // The kept code, from the output's symbols.
  std::set<std::string> live;
  for (const ObjectPlan& o : plan)
    for (const Unit& u : o.units)
      for (const Fn& fn : u.fns)
        if (f.symbols.count(fn.name) != 0) live.insert(fn.name);
  EXPECT_EQ(live, expectedLive);

  std::set<std::string> lined;
  std::map<std::string, uint32_t> keptEnd;  // by unit
  for (const ObjectPlan& o : plan) {
    uint32_t end = 0;
    for (const Unit& u : o.units)
      for (const Fn& fn : u.fns)
        if (live.count(fn.name) != 0)
          end = std::max(end, f.symbols[fn.name].first + f.symbols[fn.name].second);
    for (const Unit& u : o.units) keptEnd[u.file] = end;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const DebugEntry& e = entries[i];
    if (e.tag == 6) {
      auto [value, size] = f.symbols[e.name];
      EXPECT_EQ(e.Value(0x111), value) << e.name << " low_pc";
      EXPECT_EQ(e.Value(0x121), value + size) << e.name << " high_pc";
      // The next entry that is not padding: a removed function's entry
      // becomes padding that the sibling before it skips.
      size_t k = i + 1;
      while (k < entries.size() && entries[k].tag == 0) ++k;
      EXPECT_EQ(e.Value(0x12), k < entries.size() ? entries[k].offset : d->size)
          << e.name << " sibling";
    }
    if (e.tag != 0x11) continue;
    // Compaction keeps every unit on a 4-byte boundary; its sibling is the
    // next unit.
    if (named) {
      EXPECT_EQ(e.offset % 4, 0u) << e.name;
    }
    uint32_t next = d->size;
    for (size_t k = i + 1; k < entries.size(); ++k)
      if (entries[k].tag == 0x11) {
        next = entries[k].offset;
        break;
      }
    EXPECT_EQ(e.Value(0x12), next) << e.name << " sibling";
    // high_pc: the end of its object's kept code.
    EXPECT_EQ(e.Value(0x121), keptEnd[e.name]) << e.name << " high_pc";
    // Its line table: length, base, then the kept functions' lines at
    // their instructions' addresses, then the end entry.
    uint32_t table = e.Value(0x106);
    ASSERT_LE(uint64_t{table} + 18, l->size) << e.name;
    uint32_t length = f.U32(l->offset + table);
    ASSERT_GE(length, 18u);
    ASSERT_LE(uint64_t{table} + length, l->size) << e.name;
    ASSERT_EQ((length - 8) % 10, 0u);
    uint32_t base = f.U32(l->offset + table + 4);
    for (uint32_t p = table + 8; p + 10 < table + length; p += 10) {
      uint32_t number = f.U32(l->offset + p);
      uint32_t address = base + f.U32(l->offset + p + 6);
      LineKey key = program.KeyOf(number);
      ASSERT_EQ(live.count(key.fn), 1u) << e.name << ": line " << number << " of removed code";
      EXPECT_EQ(address, f.symbols[key.fn].first + 4 * static_cast<uint32_t>(key.instruction))
          << key.fn << " line " << number;
      lined.insert(key.fn);
    }
  }
  EXPECT_EQ(lined, live);

  // Our own dump lists the same entries: every kept function by name,
  // nothing of a removed one.
  std::filesystem::path dump = std::filesystem::path(VXLD_PROGRAM).parent_path() / "vxdump";
  if (std::filesystem::exists(dump)) {
    std::vector<std::string> args{dump.string(), "--only", "dwarf"};
    if (!f.big) args.push_back("--little-endian");
    args.push_back(file);
    auto listing = vx::testing::RunProgram(args, std::filesystem::path(file).parent_path());
    EXPECT_EQ(listing.exitCode, 0) << listing.err;
    for (const DebugEntry& e : entries) {
      if (e.tag != 6 && e.tag != 0x11) continue;
      EXPECT_NE(listing.out.find("AT_name(" + e.name + ")"), std::string::npos) << e.name << listing.out;
    }
    for (const ObjectPlan& o : plan)
      for (const Unit& u : o.units)
        for (const Fn& fn : u.fns) {
          if (live.count(fn.name) != 0 || !named) continue;
          EXPECT_EQ(listing.out.find("AT_name(" + fn.name + ")"), std::string::npos) << fn.name;
        }
  }
  EXPECT_NE(readelf.find(".line"), std::string::npos);
}

// ---------------------------------------------------------------------------

struct MergeCase {
  const char* what;
  bool named = true;
  bool little = false;
  std::string expected;  // the entries with tags, in order
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.what; }

class DwarfLinks : public LinkInputs {
 protected:
  void SetUp() override {
    LinkInputs::SetUp();
    panels_.linker.generateSymbolics = 1;
  }
  // The three objects of the merging links: a dead function between two
  // live ones; a live unit followed by one whose only function is dead;
  // a dead unit whose code follows that of the live unit after it.
  std::vector<ObjectPlan> Plan() {
    return {
        {"a", {{"a.c", {{"__start", 4, {"used", "helper", "helper2"}}, {"unused", 3, {}}, {"used", 1, {}}}}}},
        {"b", {{"b1.c", {{"helper", 2, {}}}}, {"b2.c", {{"never", 2, {}}}}}},
        {"c", {{"c1.c", {{"never2", 2, {}}}}, {"c2.c", {{"helper2", 2, {}}}}}, {"helper2", "never2"}},
    };
  }
  // Turns the labels named ".blk." into section symbols, as a compiler
  // marks the blocks of a section (GNU as makes only one per section).
  static int MarkBlockSymbols(const std::string& path) {
    int marked = 0;
    std::vector<uint8_t> b = ReadBytes(path);
    ElfFile f(b);
    uint32_t shoff = f.U32(32), shnum = f.U16(48);
    for (uint32_t i = 0; i < shnum; ++i) {
      size_t h = shoff + size_t{i} * 40;
      if (f.U32(h + 4) != 2) continue;
      uint32_t offset = f.U32(h + 16), size = f.U32(h + 20), link = f.U32(h + 24);
      uint32_t strings = f.U32(shoff + size_t{link} * 40 + 16);
      for (uint32_t k = 1; k < size / 16; ++k) {
        size_t sym = offset + size_t{k} * 16;
        if (f.Text(strings + f.U32(sym)).rfind(".blk.", 0) != 0) continue;
        b[sym + 12] = 0x03;
        ++marked;
      }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                static_cast<std::streamsize>(b.size()));
    return marked;
  }

  // Assembles the objects with compiler data of `version` (none when 0).
  std::vector<std::string> Objects(const std::vector<ObjectPlan>& plan, bool named, int version,
                                   bool little, const std::string& fault = {}) {
    std::vector<std::string> out;
    for (const ObjectPlan& o : plan) {
      std::string path = Asm(o.name, program_.Source(o, named, fault), little);
      if (version != 0) AddComment(path, testing::CommentHeader(version, 0, 0, 0, std::vector<uint8_t>(8 * 128)));
      // Two marks (".debug" and ".line") for every unit after the first.
      if (fault == "blocks") {
        EXPECT_EQ(MarkBlockSymbols(path), 2 * (static_cast<int>(o.units.size()) - 1));
      }
      out.push_back(path);
    }
    return out;
  }
  int32_t LinkAll(const std::vector<std::string>& objects, bool little) {
    for (const std::string& o : objects) AddStub(o);
    if (little) panels_.project.byteOrder = 0;
    Install(panels_);
    firstEvent_ = host_.events().size();
    const auto& r = Run(0, 0);
    return r.doneResult;
  }
  // Messages and alerts of the last link, one a line.
  std::string Said() const {
    std::string out;
    for (size_t i = firstEvent_; i < host_.events().size(); ++i) {
      const vx::host::Event& e = host_.events()[i];
      if (e.kind != vx::host::EventKind::Message && e.kind != vx::host::EventKind::Alert) continue;
      if (e.text1.find("has an invalid alignment") != std::string::npos) continue;
      out += e.text1 + (e.text2.empty() ? "" : " | " + e.text2) + "\n";
    }
    return out;
  }
  std::string ReadelfSections(const std::string& file) {
    auto r = RunTool(scratch_, {testing::kGnuReadelf, "-S", "-s", "-W", file});
    EXPECT_EQ(r.err, "") << file;
    return r.out;
  }

  Program program_;
};

class Merging : public DwarfLinks, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merging, KeepsExactlyWhatDescribesTheKeptCode) {
  const MergeCase& c = GetParam();
  std::vector<ObjectPlan> plan = Plan();
  ASSERT_EQ(LinkAll(Objects(plan, c.named, c.named ? 11 : 10, c.little), c.little), 0) << Said();
  CheckMerged(Out("app.elf"), plan, c.named, c.expected, {"__start", "used", "helper", "helper2"},
              program_, ReadelfSections(Out("app.elf")));
}

INSTANTIATE_TEST_SUITE_P(
    Links, Merging,
    ::testing::Values(
        MergeCase{"named entries, big-endian", true, false,
                  "CU a.c; __start; used; CU b1.c; helper; CU c2.c; helper2; "},
        MergeCase{"named entries, little-endian", true, true,
                  "CU a.c; __start; used; CU b1.c; helper; CU c2.c; helper2; "},
        MergeCase{"entries of an older compiler, big-endian", false, false,
                  "CU a.c; __start; used; CU b1.c; helper; CU b2.c; CU c1.c; CU c2.c; helper2; "},
        MergeCase{"entries of an older compiler, little-endian", false, true,
                  "CU a.c; __start; used; CU b1.c; helper; CU b2.c; CU c1.c; CU c2.c; helper2; "}));

// Units of 37 bytes whose second null entry is a bare word: aligning the
// next unit inserts bytes, which must not overwrite that unit's entry
// before it is read, and the section's size counts them.
// Units in blocks of their own: each block keeps its own bytes, a dropped
// unit leaves an empty block, and the blocks after it move down.
class NamedBlocks : public DwarfLinks, public ::testing::WithParamInterface<bool> {};

TEST_P(NamedBlocks, UnitsInBlocksOfTheirOwn) {
  const bool little = GetParam();
  std::vector<ObjectPlan> plan = Plan();
  ASSERT_EQ(LinkAll(Objects(plan, true, 11, little, "blocks"), little), 0) << Said();
  CheckMerged(Out("app.elf"), plan, true,
              "CU a.c; __start; used; CU b1.c; helper; CU c2.c; helper2; ",
              {"__start", "used", "helper", "helper2"}, program_, ReadelfSections(Out("app.elf")));
}

INSTANTIATE_TEST_SUITE_P(Links, NamedBlocks, ::testing::Bool());

struct PaddingCase {
  const char* what;
  const char* file;   // the unit's name, whose length sets the unit's alignment
  uint32_t padding;   // bytes of the padding entry after the second null entry's word
  uint32_t unitSize;  // the unit as linked, both null entries included
  bool little = false;
};
void PrintTo(const PaddingCase& c, std::ostream* os) { *os << c.what; }

class Padding : public DwarfLinks, public ::testing::WithParamInterface<PaddingCase> {};

// The second null entry of a kept unit pads the next unit to a 4-byte
// boundary: cut to its word when nothing is needed, kept when its padding
// fits, cut down or grown otherwise. Grown bytes must not overwrite the
// next unit before it is read, and the section's size counts them.
TEST_P(Padding, AlignsTheNextUnit) {
  const PaddingCase& c = GetParam();
  std::vector<ObjectPlan> plan = {
      {"s", {{"s.c", {{"__start", 3, {"f", "g"}}}}}},
      {"d", {{c.file, {{"f", 1, {}}}}, {"e.c", {{"g", 1, {}}}}}},
  };
  const std::string fault = "pad=" + std::to_string(c.padding);
  ASSERT_EQ(LinkAll(Objects(plan, true, 11, c.little, fault), c.little), 0) << Said();
  CheckMerged(Out("app.elf"), plan, true,
              "CU s.c; __start; CU " + std::string(c.file) + "; f; CU e.c; g; ",
              {"__start", "f", "g"}, program_, ReadelfSections(Out("app.elf")));
  ElfFile f(ReadBytes(Out("app.elf")));
  std::vector<DebugEntry> entries;
  ASSERT_TRUE(ReadEntries(f, *f.Find(".debug"), entries));
  int units = 0;
  for (const DebugEntry& e : entries) {
    if (e.tag != 0x11 || e.name != c.file) continue;
    ++units;
    EXPECT_EQ(e.Value(0x12) - e.offset, c.unitSize);
  }
  EXPECT_EQ(units, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Links, Padding,
    ::testing::Values(PaddingCase{"aligned already: the word alone", "x.c", 8, 72},
                      PaddingCase{"the padding fits: kept whole", "xy.c", 7, 80},
                      PaddingCase{"too much padding: cut down", "xy.c", 8, 80},
                      PaddingCase{"no padding: grown", "xy.c", 0, 80},
                      PaddingCase{"no padding: grown, little-endian", "xy.c", 0, 80, true}));

TEST_F(DwarfLinks, WithoutSymbolicOutputNoDebugSectionIsWritten) {
  panels_.linker.generateSymbolics = 0;
  std::vector<ObjectPlan> plan = Plan();
  ASSERT_EQ(LinkAll(Objects(plan, true, 11, false), false), 0) << Said();
  ElfFile f(ReadBytes(Out("app.elf")));
  ReadelfSections(Out("app.elf"));
  for (const char* name : {".debug", ".line"}) {
    const ElfFile::Section* s = f.Find(name);
    EXPECT_TRUE(s == nullptr || s->size == 0) << name;
  }
  EXPECT_EQ(f.symbols.count("unused"), 0u);
}

// An older compiler's object whose debug relocations all name kept code is
// taken as it stands.
TEST_F(DwarfLinks, AnOlderObjectWithEverythingKeptIsTakenAsItStands) {
  std::vector<ObjectPlan> plan = {
      {"a", {{"a.c", {{"__start", 2, {"used"}}, {"used", 1, {}}}}}}};
  std::vector<std::string> objects = Objects(plan, false, 10, false);
  ElfFile input(ReadBytes(objects[0]));
  ASSERT_EQ(LinkAll(objects, false), 0) << Said();
  CheckMerged(Out("app.elf"), plan, false, "CU a.c; __start; used; ", {"__start", "used"}, program_,
              ReadelfSections(Out("app.elf")));
  ElfFile f(ReadBytes(Out("app.elf")));
  for (const char* name : {".debug", ".line"}) EXPECT_EQ(f.Find(name)->size, input.Find(name)->size) << name;
}

// Objects without compiler data are linked whole; their ".debug" is only
// checked, and a malformed one stops the link with the walker's message.
TEST_F(DwarfLinks, AnObjectWithoutCompilerDataIsOnlyChecked) {
  std::vector<ObjectPlan> plan = {
      {"a", {{"a.c", {{"__start", 2, {"used"}}, {"unused", 3, {}}, {"used", 1, {}}}}}}};
  ASSERT_EQ(LinkAll(Objects(plan, false, 0, false), false), 0) << Said();
  CheckMerged(Out("app.elf"), plan, false, "CU a.c; __start; unused; used; ",
              {"__start", "unused", "used"}, program_, ReadelfSections(Out("app.elf")));
}

TEST_F(DwarfLinks, MalformedDebugDataOfAnObjectWithoutCompilerDataStopsTheLink) {
  // The unit's name runs past the end of the section.
  std::string source =
      " .text\n .globl __start\n__start: blr\n .size __start,4\n"
      " .section .debug,\"\",@progbits\n .long 14\n .short 0x11\n .short 0x38\n .ascii \"abcdef\"\n"
      " .section .line,\"\",@progbits\n .long 18\n .long .text\n .long 0\n .short 0xffff\n .long 4\n";
  ASSERT_EQ(LinkAll({Asm("bad", source)}, false), 2);
  EXPECT_NE(Said().find("doesn't fit within the start of DWARF info"), std::string::npos) << Said();
}

// A partial link carries the debug sections with their relocations, which
// GNU readelf and ld read.
TEST_P(Merging, APartialLinkCarriesTheMergedSectionsAndLinksAgain) {
  const MergeCase& c = GetParam();
  std::vector<ObjectPlan> plan = Plan();
  std::vector<std::string> objects = Objects(plan, c.named, c.named ? 11 : 10, c.little);
  panels_.project.projectType = 2;
  panels_.SetOutputName("part.o");
  ASSERT_EQ(LinkAll(objects, c.little), 0) << Said();
  auto r = RunTool(scratch_, {testing::kGnuReadelf, "-a", "-W", Out("part.o")});
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Relocation section '.rela.debug'"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Relocation section '.rela.line'"), std::string::npos) << r.out;
  // GNU ld takes it, relocations of the debug sections included.
  std::vector<std::string> ld{testing::kGnuLd, "-o", scratch_ / "gnu.elf", "-e", "__start",
                              "--no-warn-rwx-segments", Out("part.o")};
  if (c.little) ld.insert(ld.begin() + 1, "-EL");
  auto linked = RunTool(scratch_, ld);
  EXPECT_EQ(linked.err, "");
}

// Our own assembler's debug output (no compiler data: linked whole, its
// ".debug" checked by the walker and relocated as it stands).
TEST_F(DwarfLinks, TheAssemblersDebugOutputIsLinkedAndRelocated) {
  std::string source =
      " .file \"v.c\"\n .text\n .globl __start\n .function \"__start\", __start, 8\n"
      "__start:\n bl used\n blr\n .globl used\n .function \"used\", used, 4\nused:\n blr\n";
  scratch_.Write("v.s", source);
  std::string object = scratch_ / "v.o";
  RunTool(scratch_, {VXASM_PROGRAM, "-g", scratch_ / "v.s", "-o", object});
  ASSERT_EQ(LinkAll({object}, false), 0) << Said();
  ElfFile f(ReadBytes(Out("app.elf")));
  ReadelfSections(Out("app.elf"));
  const ElfFile::Section* d = f.Find(".debug");
  const ElfFile::Section* l = f.Find(".line");
  ASSERT_TRUE(d != nullptr && l != nullptr);
  std::vector<DebugEntry> entries;
  ASSERT_TRUE(ReadEntries(f, *d, entries));
  const uint32_t start = f.symbols["__start"].first;
  std::map<std::string, uint32_t> sizes{{"__start", 8}, {"used", 4}};
  int functions = 0;
  for (const DebugEntry& e : entries) {
    if (e.tag == 0x11) {
      EXPECT_EQ(e.Value(0x111), start);
      EXPECT_EQ(e.Value(0x121), start + 12);
      ASSERT_LE(uint64_t{e.Value(0x106)} + 8, l->size);
      EXPECT_EQ(f.U32(l->offset + e.Value(0x106) + 4), start) << "line table base";
    } else if (sizes.count(e.name) != 0) {
      ++functions;
      EXPECT_EQ(e.Value(0x111), f.symbols[e.name].first) << e.name;
      EXPECT_EQ(e.Value(0x121), f.symbols[e.name].first + sizes[e.name]) << e.name;
    }
  }
  EXPECT_EQ(functions, 2);
}

// The executable INCLUDEDWARF names gives its ".debug" whole, ahead of the
// linked objects' kept entries, whose offsets follow it.
TEST_F(DwarfLinks, TheIncludedExecutablesDebugComesFirst) {
  std::string included = Asm("inc", " .text\n .globl _start\n_start: blr\n"
                                    " .section .debug,\"\",@progbits\n .long 8\n .short 0\n .short 0\n"
                                    " .long 12\n .short 0\n .short 0\n .long 0\n");
  RunTool(scratch_, {testing::kGnuLd, "-o", scratch_ / "inc.elf", "--no-warn-rwx-segments", included});
  scratch_.Write("app.lcf",
                 "MEMORY { code : origin = 0x10000 }\n"
                 "SECTIONS { GROUP : { .text : {} .data : {} .bss : {} } > code }\n"
                 "INCLUDEDWARF { inc.elf }\n");
  host_.AddFile({.path = scratch_ / "app.lcf", .kind = "lcf", .fileType = 0x54455854});
  AddStub(scratch_ / "inc.elf");
  panels_.linker.useCommandFile = 1;
  std::vector<ObjectPlan> plan = Plan();
  ASSERT_EQ(LinkAll(Objects(plan, true, 11, false), false), 0) << Said();
  ElfFile f(ReadBytes(Out("app.elf")));
  const ElfFile::Section* d = f.Find(".debug");
  ASSERT_TRUE(d != nullptr);
  ASSERT_GE(d->size, 20u);
  EXPECT_EQ(f.U32(d->offset), 8u);
  EXPECT_EQ(f.U32(d->offset + 8), 12u);
  CheckMerged(Out("app.elf"), plan, true,
              "CU a.c; __start; used; CU b1.c; helper; CU c2.c; helper2; ",
              {"__start", "used", "helper", "helper2"}, program_, ReadelfSections(Out("app.elf")));
}

struct CorruptCase {
  const char* fault;
  bool named;
  const char* section;  // the damaged one, named on the message's second line
  int version;          // of the compiler data; 0: none, so the data is only checked
  bool allKept;         // every function kept, so an older object's data goes as it stands
};
void PrintTo(const CorruptCase& c, std::ostream* os) {
  *os << c.fault << ", version " << c.version << (c.allKept ? ", all kept" : "");
}

class CorruptDebugData : public DwarfLinks, public ::testing::WithParamInterface<CorruptCase> {};

// A sibling that points backwards would make the walk go round for ever;
// an entry or a line table longer than its block, or an entry's size taken
// from its symbol that runs past its section, would read or copy outside
// it; a table longer than its section is no less damaged where the data
// is not merged but taken as it stands. Each is reported as bad object code
// of the file, naming the section.
TEST_P(CorruptDebugData, IsAnErrorNamingTheFileAndSection) {
  const CorruptCase& c = GetParam();
  const std::vector<ObjectPlan> allKept = {
      {"a", {{"a.c", {{"__start", 2, {"used"}}, {"used", 1, {}}}}}}};
  ASSERT_EQ(
      LinkAll(Objects(c.allKept ? allKept : Plan(), c.named, c.version, false, c.fault), false), 2);
  std::string said = Said();
  EXPECT_NE(said.find("Invalid object code."), std::string::npos) << said;
  EXPECT_NE(said.find("a.o"), std::string::npos) << said;
  const std::regex second(std::string("'a\\.o' is not a valid ELF file or library\\. \\| .*") +
                          "section [0-9]+ '\\" + c.section + "'");
  EXPECT_TRUE(std::regex_search(said, second)) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Links, CorruptDebugData,
    ::testing::Values(CorruptCase{"backward sibling", false, ".debug", 10, false},
                      CorruptCase{"entry length", false, ".debug", 10, false},
                      CorruptCase{"table length", false, ".line", 10, false},
                      CorruptCase{"entry size", true, ".debug", 11, false},
                      CorruptCase{"table length", false, ".line", 10, true},
                      CorruptCase{"table length", false, ".line", 0, false}));

}  // namespace
}  // namespace vx::linker
