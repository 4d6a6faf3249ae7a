// Small programs of our own, each made to meet one kind of thing GCC writes
// that an assembler or a linker may read wrong (tests/gcc/table/src: C
// names that are register, condition or directive names, weak aliases,
// string literals reached with an offset, commons in both orders, packed
// structures, a nested function, a C++ global with a destructor,
// constructor priorities, zero-filled data past 16 MB, zero-initialised
// variables side by side, a named data section beside a constructor and a
// destructor, weak references defined and not, a file only its
// constructors lead to),
// as GCC compiles them in each variant, the C ones also as clang does
// (tests/gcc/table; ../regenerate remakes it).
// GNU as and GNU ld build the reference program; then each row assembles
// the program with GNU as or `vxasm --gnu`, links it with vxld (with and
// without a command file) or GNU ld, and runs it under qemu-ppc: it must
// print and end as the reference does, with the same sizes and types for
// the symbols both links define, or, for a program that uses what the
// project leaves out on purpose, may be refused naming it. vxasm's
// objects are also held to GNU as's: the same sections with the same types
// and flags, the same global symbols with the same binding, type, size and
// visibility. GNU as's objects are also rewritten with extended section
// indexes (as a writer must for 0xFF00 sections and more): GNU ld's program
// from them must run as the reference, vxld's too, and vxdump must dump
// them, listing every symbol GNU readelf places in a section as a label of
// that section, in a few lines however much zero fill a section claims.
// clang's output is also assembled by clang's own assembler, whose objects
// name only the sections their relocations use, and linked by vxld.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/gnu_tools.h"
#include "vx/testing/test_support.h"

namespace vx::linker::gcc_table {
namespace {

using testing::kGnuAs;
using testing::kGnuLd;
using testing::kGnuReadelf;

constexpr char kQemu[] = "/usr/bin/qemu-ppc";
constexpr char kTimeout[] = "/usr/bin/timeout";
constexpr char kClang[] = "/usr/bin/clang";
// Seconds any one process may take: a program that loops, or a tool that
// hangs, fails its row instead of the whole test.
constexpr char kToolSeconds[] = "120";
constexpr char kRunSeconds[] = "10";

enum class Route {
  kGnuAsVxld,
  kGnuAsVxldCommandFile,
  kVxasmVxld,
  kVxasmVxldCommandFile,
  kVxasmGnuLd,
  kVxasmObjects,            // vxasm's objects beside GNU as's
  kExtendedVxld,            // GNU as's objects with extended section indexes
  kExtendedVxdump,          // vxdump of those objects beside GNU readelf
  kClangAsVxldCommandFile,  // the clang variant as clang's assembler makes its objects
};
constexpr Route kRoutes[] = {Route::kGnuAsVxld,
                             Route::kGnuAsVxldCommandFile,
                             Route::kVxasmVxld,
                             Route::kVxasmVxldCommandFile,
                             Route::kVxasmGnuLd,
                             Route::kVxasmObjects,
                             Route::kExtendedVxld,
                             Route::kExtendedVxdump,
                             Route::kClangAsVxldCommandFile};

const char* RouteName(Route r) {
  switch (r) {
    case Route::kGnuAsVxld:
      return "GNU as + vxld";
    case Route::kGnuAsVxldCommandFile:
      return "GNU as + vxld with a command file";
    case Route::kVxasmVxld:
      return "vxasm + vxld";
    case Route::kVxasmVxldCommandFile:
      return "vxasm + vxld with a command file";
    case Route::kVxasmGnuLd:
      return "vxasm + GNU ld";
    case Route::kVxasmObjects:
      return "vxasm's objects";
    case Route::kExtendedVxld:
      return "GNU as with extended section indexes + vxld";
    case Route::kExtendedVxdump:
      return "vxdump of objects with extended section indexes";
    case Route::kClangAsVxldCommandFile:
      return "clang's assembler + vxld with a command file";
  }
  return "";
}
bool ExtendedRoute(Route r) { return r == Route::kExtendedVxld || r == Route::kExtendedVxdump; }
constexpr char kExtendedVariant[] = "O2";
// The variant whose assembly clang wrote, which clang's assembler also reads.
constexpr char kClangVariant[] = "clang";
bool ByVxasm(Route r) {
  return r == Route::kVxasmVxld || r == Route::kVxasmVxldCommandFile || r == Route::kVxasmGnuLd ||
         r == Route::kVxasmObjects;
}

struct Program {
  const char* name;
  std::vector<std::string> files;  // tests/gcc/table/VARIANT/FILE.s, in link order
  std::vector<std::string> variants;
  // For a program that needs what the project leaves out on purpose, what
  // vxasm's and vxld's refusals must name if they refuse it; empty when
  // no refusal will do.
  const char* refusal;
  const char* vxldRefusal;
};

const std::vector<std::string> kEveryVariant = {"O2", "eabi", "sections"};
const std::vector<std::string> kNamesVariants = {"O2", "eabi", "sections", "regnames"};
// The C programs also as GCC writes them without optimising and with each
// C line echoed in a comment, and as clang writes them: each program runs
// in every one of these whose folder holds its files.
const std::vector<std::string> kCompilerVariants = {"O0", "verbose", "clang"};

const Program kPrograms[] = {
    {"register names as functions", {"regnames_fn", "regnames_call"}, kNamesVariants, "", ""},
    {"register names as variables", {"regnames_var", "regnames_read"}, kNamesVariants, "", ""},
    {"condition names as functions", {"condnames_fn", "condnames_call"}, kNamesVariants, "", ""},
    {"condition names as variables", {"condnames_var", "condnames_read"}, kNamesVariants, "", ""},
    {"weak definitions and aliases", {"weak_a", "weak_b"}, kEveryVariant, "", ""},
    {"strings with offsets", {"strings_a", "strings_b", "strings_c"}, kEveryVariant, "", ""},
    {"commons", {"commons_a", "commons_b"}, kEveryVariant, "", ""},
    {"commons in the other order", {"commons_b", "commons_a"}, kEveryVariant, "", ""},
    {"packed structures", {"packed"}, kEveryVariant, "", ""},
    {"nested function", {"nested", "trampoline"}, kEveryVariant, "", ""},
    {"C++ destructor", {"dtor", "dtor_exit"}, kEveryVariant, "", ""},
    {"C++ with exceptions", {"dtor_exceptions", "dtor_exit"}, kEveryVariant, "-fno-exceptions", ""},
    {"constructor priorities", {"prio_marks", "prio"}, kEveryVariant, "", ""},
    {"zero-filled data", {"bigzero"}, kEveryVariant, "", ""},
    {"zero-initialised variables", {"zerovars"}, kEveryVariant, "", ""},
    {"start-up tables beside named data", {"startup"}, kEveryVariant, "", ""},
    {"a self-registering file", {"ctor_only_main", "ctor_only"}, kEveryVariant, "", ""},
    {"weak references defined and not", {"weakref", "weakref_def"}, kEveryVariant, "", ""},
    {"position-independent code", {"pic"}, {"O2", "sections"}, "-fno-pic", "-fno-pic"},
};

// Rows that fail today, each with what it waits for. The test passes over
// them (saying so), and says when one passes, so that its mark goes.
struct KnownFault {
  const char* program;  // a name of kPrograms
  const char* variant;  // "" for every variant
  std::vector<Route> routes;
  const char* why;
};
using enum Route;
const std::vector<KnownFault> kKnownFaults = {};

const KnownFault* FindKnownFault(const std::string& program, const std::string& variant,
                                 Route route) {
  for (const KnownFault& k : kKnownFaults)
    if (program == k.program && (*k.variant == 0 || variant == k.variant) &&
        std::find(k.routes.begin(), k.routes.end(), route) != k.routes.end())
      return &k;
  return nullptr;
}

// The README's command file, examples/own/own.lcf (each output section on
// a page of its own, as a Linux loader wants), with room in its memory for
// the largest program's zero fill.
std::string CommandFile() {
  std::ifstream in(VX_SOURCE_DIR "/examples/own/own.lcf");
  std::stringstream text;
  text << in.rdbuf();
  return std::regex_replace(text.str(), std::regex(R"(length = 0x[0-9A-Fa-f]+)"),
                            "length = 0x08000000");
}

// Big-endian fields of an ELF image.
uint32_t Get(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}
void Put(std::string& b, size_t at, int bytes, uint32_t v) {
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) b[at + i] = static_cast<char>(v & 0xFF);
}

// A relocatable object rewritten as a writer must write one of 0xFF00
// sections or more, whatever its count: each symbol's section index in a
// new ".symtab_shndx" (its st_shndx says SHN_XINDEX), the section count
// in entry 0's sh_size (e_shnum 0), the name table's index in entry 0's
// sh_link (e_shstrndx SHN_XINDEX). The new name table, index table and
// section table go at the end.
std::string WithExtendedIndexes(std::string b) {
  constexpr uint32_t kXindex = 0xFFFF, kLoReserve = 0xFF00;
  const uint32_t shoff = Get(b, 0x20, 4), count = Get(b, 0x30, 2), names = Get(b, 0x32, 2);
  auto header = [&](uint32_t i, int field) { return shoff + 40 * i + 4 * field; };
  auto align = [&] { b.resize((b.size() + 3) & ~size_t{3}); };
  uint32_t symtab = 0;
  for (uint32_t i = 1; i < count; ++i)
    if (Get(b, header(i, 1), 4) == 2) symtab = i;
  // The name table, with the new section's name.
  align();
  const uint32_t namesAt = static_cast<uint32_t>(b.size());
  const uint32_t namesSize = Get(b, header(names, 5), 4);
  b += b.substr(Get(b, header(names, 4), 4), namesSize) + ".symtab_shndx";
  b += '\0';
  // The index table: a word a symbol.
  align();
  const uint32_t indexesAt = static_cast<uint32_t>(b.size());
  const uint32_t symbols = Get(b, header(symtab, 5), 4) / 16, symbolsAt = Get(b, header(symtab, 4), 4);
  for (uint32_t i = 0; i < symbols; ++i) {
    const size_t field = symbolsAt + 16 * i + 14;
    const uint32_t index = Get(b, field, 2);
    b += std::string(4, '\0');
    if (index == 0 || index >= kLoReserve) continue;
    Put(b, indexesAt + 4 * i, 4, index);
    Put(b, field, 2, kXindex);
  }
  // The section table, one entry more.
  align();
  std::string table = b.substr(shoff, 40 * count) + std::string(40, '\0');
  const uint32_t tableAt = static_cast<uint32_t>(b.size());
  b += table;
  auto at = [&](uint32_t i, int field) { return tableAt + 40 * i + 4 * field; };
  Put(b, at(names, 4), 4, namesAt);
  Put(b, at(names, 5), 4, namesSize + 14);
  const uint32_t added = count;
  for (auto [field, value] : std::initializer_list<std::pair<int, uint32_t>>{
           {0, namesSize}, {1, 18}, {4, indexesAt}, {5, 4 * symbols}, {6, symtab}, {8, 4}, {9, 4}})
    Put(b, at(added, field), 4, value);
  Put(b, at(0, 5), 4, count + 1);
  Put(b, at(0, 6), 4, names);
  Put(b, 0x20, 4, tableAt);
  Put(b, 0x30, 2, 0);
  Put(b, 0x32, 2, kXindex);
  return b;
}

struct Outcome {
  bool ok = false;
  std::string detail;  // what went wrong
};

// One program in one variant: its folder, and the outcome of each route.
struct Case {
  const Program* program;
  std::string variant;
  std::filesystem::path folder;
  std::map<Route, Outcome> outcomes;
  std::string broken;  // the reference build itself failed
};

vx::testing::ProgramResult Run(const std::filesystem::path& folder, const char* seconds,
                               std::vector<std::string> args) {
  args.insert(args.begin(), {kTimeout, "-s", "KILL", seconds});
  return vx::testing::RunProgram(args, folder);
}

// The start of a long text: a refusal's first lines say enough.
std::string Cut(const std::string& text) {
  return text.size() <= 300 ? text : text.substr(0, 300) + "...";
}

// A tool's lines that say "error", when it has such, ahead of its warnings.
std::string Errors(const std::string& text) {
  std::string errors;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);)
    if (l.find("error") != std::string::npos) errors += l + "\n";
  return errors.empty() ? text : errors;
}

std::string Describe(const vx::testing::ProgramResult& r) {
  return "exit " + std::to_string(r.exitCode) +
         (r.out.empty() ? "" : ", printed \"" + Cut(Errors(r.out)) + "\"") +
         (r.err.empty() ? "" : ", said \"" + Cut(Errors(r.err)) + "\"");
}

// name -> what GNU readelf says of a symbol, for the global and weak
// symbols of an ELF file (with `definedOnly`, only those it defines).
std::map<std::string, std::string> Symbols(const std::filesystem::path& folder,
                                           const std::string& file, bool withSize,
                                           bool definedOnly) {
  std::map<std::string, std::string> out;
  auto r = vx::testing::RunProgram({kGnuReadelf, "-sW", file}, folder);
  std::regex row(R"(^\s*\d+: [0-9a-f]+\s+(\d+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)$)");
  std::istringstream lines(r.out);
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    if (!std::regex_search(l, m, row)) continue;
    const std::string bind = m[3].str();
    if (bind != "GLOBAL" && bind != "WEAK") continue;
    const bool defined = m[5].str() != "UND";
    if (definedOnly && !defined) continue;
    std::string d = m[2].str() + " " + (definedOnly ? "" : bind + " " + m[4].str() + " ");
    if (withSize) d += "size " + m[1].str();
    if (!definedOnly) d += defined ? " defined" : " undefined";
    out[m[6].str()] = d;
  }
  return out;
}

// name -> "TYPE FLAGS" of each section GNU readelf lists, but the tables
// that only say how the rest is laid out.
std::map<std::string, std::string> Sections(const std::filesystem::path& folder,
                                            const std::string& file) {
  std::map<std::string, std::string> out;
  auto r = vx::testing::RunProgram({kGnuReadelf, "-SW", file}, folder);
  std::regex row(
      R"(\]\s+(\S+)\s+(\S+)\s+[0-9a-f]{8}\s+[0-9a-f]+\s+([0-9a-f]+)\s+[0-9a-f]+\s+([A-Z]*)\s+\d+)");
  std::istringstream lines(r.out);
  for (std::string l; std::getline(lines, l);) {
    std::smatch m;
    if (!std::regex_search(l, m, row)) continue;
    const std::string name = m[1].str();
    if (name == ".symtab" || name == ".strtab" || name == ".shstrtab" || name == ".group" ||
        name.starts_with(".rela"))
      continue;
    // GNU as opens these three in every object, empty or not.
    if ((name == ".text" || name == ".data" || name == ".bss") &&
        std::stoul(m[3].str(), nullptr, 16) == 0)
      continue;
    out[name] = m[2].str() + " " + m[4].str();
  }
  return out;
}

// Where `other` differs from `reference`: every name of the reference with
// the same description, and (with `extra`) no name more.
std::string Differences(const std::map<std::string, std::string>& reference,
                        const std::map<std::string, std::string>& other, bool extra) {
  std::string out;
  for (const auto& [name, what] : reference) {
    auto it = other.find(name);
    if (it == other.end())
      out += name + ": missing; ";
    else if (it->second != what)
      out += name + ": " + it->second + " where GNU has " + what + "; ";
  }
  if (extra)
    for (const auto& [name, what] : other)
      if (!reference.contains(name)) out += name + ": " + what + " that GNU has not; ";
  return out;
}

// Only the symbols both links define: each linker adds its own.
std::string OutputSymbolDifferences(const std::map<std::string, std::string>& reference,
                                    const std::map<std::string, std::string>& other) {
  std::map<std::string, std::string> common;
  for (const auto& [name, what] : reference)
    if (other.contains(name)) common[name] = what;
  return Differences(common, other, false);
}

// "SECTION NAME" for each function and object GNU readelf places in a
// section of an ELF file.
std::set<std::string> ReadelfPlaces(const std::filesystem::path& folder, const std::string& file) {
  std::map<std::string, std::string> names;
  std::istringstream sections(vx::testing::RunProgram({kGnuReadelf, "-SW", file}, folder).out);
  std::regex section(R"(^\s*\[\s*(\d+)\]\s+(\S+)\s)");
  for (std::string l; std::getline(sections, l);)
    if (std::smatch m; std::regex_search(l, m, section)) names[m[1].str()] = m[2].str();
  std::set<std::string> out;
  std::istringstream symbols(vx::testing::RunProgram({kGnuReadelf, "-sW", file}, folder).out);
  std::regex row(R"(^\s*\d+: [0-9a-f]+\s+\d+\s+(?:FUNC|OBJECT)\s+\S+\s+\S+\s+(\d+)\s+(\S+)$)");
  for (std::string l; std::getline(symbols, l);)
    if (std::smatch m; std::regex_search(l, m, row)) out.insert(names[m[1].str()] + " " + m[2].str());
  return out;
}

// "SECTION NAME" for each label vxdump lists in a section's listing: a
// code hunk's Name="NAME", a data line "NAME:".
std::set<std::string> DumpLabels(const std::string& dump) {
  std::set<std::string> out;
  std::string section;
  std::istringstream lines(dump);
  std::regex hunk(R"re(Name="([^"]+)")re"), data(R"(^([^\s:]+):$)");
  for (std::string l; std::getline(lines, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    std::smatch m;
    if (l.starts_with("==> ") && l.find("]: Section Header") == std::string::npos)
      section = l.substr(4);
    else if (std::regex_search(l, m, hunk) || std::regex_match(l, m, data))
      out.insert(section + " " + m[1].str());
  }
  return out;
}

// Where vxdump's dump of an object falls short: it fails, it is far longer
// than the object (zero fill listed in full), or a symbol readelf places
// in a section is no label of that section.
std::string DumpFaults(const std::filesystem::path& folder, const std::string& object) {
  auto r = Run(folder, kToolSeconds, {VXDUMP_PROGRAM, "--detail", object});
  if (r.exitCode != 0) return "vxdump --detail: " + Describe(r) + "; ";
  const uintmax_t bound = (uintmax_t{1} << 20) + 100 * std::filesystem::file_size(object);
  if (r.out.size() > bound)
    return "vxdump --detail wrote " + std::to_string(r.out.size()) + " bytes; ";
  std::string missing;
  const std::set<std::string> labels = DumpLabels(r.out);
  for (const std::string& place : ReadelfPlaces(folder, object))
    if (!labels.contains(place)) missing += place + ", ";
  return missing.empty() ? "" : "no label for " + Cut(missing) + "; ";
}

class Runner {
 public:
  Runner(const std::filesystem::path& table, const std::filesystem::path& gcc)
      : table_(table), gcc_(gcc) {}

  void RunCase(Case& c) const {
    const std::filesystem::path& f = c.folder;
    std::filesystem::create_directories(f / "gnu");
    std::filesystem::create_directories(f / "vx");
    // The hand-written start-up and end mark, by GNU as for every route.
    std::vector<std::string> gnuObjects, vxObjects;
    const std::string start = (f / "start.o").string(), end = (f / "end.o").string();
    for (const auto& [source, object] :
         {std::pair{gcc_ / "start.s", start}, std::pair{gcc_ / "end.s", end}}) {
      auto r = Run(f, kToolSeconds, {kGnuAs, "-o", object, source.string()});
      if (r.exitCode != 0) return void(c.broken = "GNU as " + source.string() + ": " + Describe(r));
    }
    std::string vxasmRefusal, vxasmSaid;
    for (const std::string& file : c.program->files) {
      const std::string source = (table_ / c.variant / (file + ".s")).string();
      const std::string gnu = (f / "gnu" / (file + ".o")).string();
      const std::string vx = (f / "vx" / (file + ".o")).string();
      auto r = Run(f, kToolSeconds, {kGnuAs, "-o", gnu, source});
      if (r.exitCode != 0) return void(c.broken = "GNU as " + source + ": " + Describe(r));
      gnuObjects.push_back(gnu);
      r = Run(f, kToolSeconds, {VXASM_PROGRAM, "--gnu", source, "-o", vx});
      if (r.exitCode != 0) vxasmSaid += r.err;
      if (r.exitCode != 0 && vxasmRefusal.empty()) vxasmRefusal = file + ".s: " + Describe(r);
      if (r.exitCode == 0 && !r.err.empty() && vxasmRefusal.empty())
        vxasmRefusal = file + ".s assembled with a word: " + Describe(r);
      vxObjects.push_back(vx);
    }
    // The clang variant by clang's assembler, when clang is installed.
    const bool byClang = c.variant == kClangVariant && ::access(kClang, X_OK) == 0;
    std::vector<std::string> clangObjects;
    std::string clangRefusal;
    std::filesystem::create_directories(f / "clang");
    for (size_t i = 0; byClang && i < c.program->files.size(); ++i) {
      const std::string& file = c.program->files[i];
      clangObjects.push_back((f / "clang" / (file + ".o")).string());
      auto r = Run(f, kToolSeconds,
                   {kClang, "--target=powerpc-linux-gnu", "-c", "-o", clangObjects.back(),
                    (table_ / c.variant / (file + ".s")).string()});
      if (r.exitCode != 0 && clangRefusal.empty()) clangRefusal = file + ".s: " + Describe(r);
    }
    auto withEnds = [&](std::vector<std::string> objects) {
      objects.insert(objects.begin(), start);
      objects.push_back(end);
      return objects;
    };
    // The reference: GNU as and GNU ld.
    const std::string reference = (f / "gnu.elf").string();
    {
      std::vector<std::string> args{kGnuLd, "-o", reference};
      for (const std::string& o : withEnds(gnuObjects)) args.push_back(o);
      auto r = Run(f, kToolSeconds, args);
      if (r.exitCode != 0) return void(c.broken = "GNU ld: " + Describe(r));
    }
    const auto expected = Run(f, kRunSeconds, {kQemu, reference});
    if (expected.exitCode != 42) return void(c.broken = "GNU's build: " + Describe(expected));
    const auto referenceSymbols = Symbols(f, reference, true, true);
    std::filesystem::path commandFile = f / "table.lcf";
    std::ofstream(commandFile) << CommandFile();
    // GNU as's objects with extended section indexes; GNU ld's program from
    // them must run as the reference.
    const bool tryExtended = c.variant == kExtendedVariant;
    std::filesystem::create_directories(f / "extended");
    std::vector<std::string> extended;
    for (size_t i = 0; tryExtended && i < gnuObjects.size(); ++i) {
      extended.push_back((f / "extended" / (c.program->files[i] + ".o")).string());
      std::ofstream(extended.back(), std::ios::binary)
          << WithExtendedIndexes(vx::testing::ReadText(gnuObjects[i]));
    }
    std::string extendedBroken;
    if (tryExtended) {
      const std::string program = (f / "extended.elf").string();
      std::vector<std::string> args{kGnuLd, "-o", program};
      for (const std::string& o : withEnds(extended)) args.push_back(o);
      auto r = Run(f, kToolSeconds, args);
      auto run = r.exitCode == 0 ? Run(f, kRunSeconds, {kQemu, program}) : r;
      if (r.exitCode != 0 || run.exitCode != expected.exitCode || run.out != expected.out)
        extendedBroken = "GNU ld's program from the rewritten objects: " + Describe(run);
    }

    for (Route route : kRoutes) {
      // The rewritten objects are tried in one variant: what they test is
      // the reading of the indexes, the same in all.
      if (ExtendedRoute(route) && c.variant != kExtendedVariant) continue;
      if (route == Route::kClangAsVxldCommandFile && !byClang) continue;
      Outcome& o = c.outcomes[route];
      const bool vxasm = ByVxasm(route);
      if (vxasm && !vxasmRefusal.empty()) {
        o.ok = *c.program->refusal != 0 && vxasmSaid.find(c.program->refusal) != std::string::npos;
        o.detail = "vxasm --gnu " + vxasmRefusal;
        if (*c.program->refusal != 0)
          o.detail += " (a refusal naming " + std::string(c.program->refusal) + " is due)";
        continue;
      }
      if (route == Route::kExtendedVxdump) {
        for (size_t i = 0; i < extended.size(); ++i)
          if (std::string d = DumpFaults(f, extended[i]); !d.empty())
            o.detail += c.program->files[i] + ".o: " + d;
        o.ok = o.detail.empty();
        continue;
      }
      if (route == Route::kExtendedVxld && !extendedBroken.empty()) {
        o.detail = extendedBroken;
        continue;
      }
      if (route == Route::kClangAsVxldCommandFile && !clangRefusal.empty()) {
        o.detail = "clang's assembler refuses " + clangRefusal;
        continue;
      }
      if (route == Route::kVxasmObjects) {
        for (size_t i = 0; i < gnuObjects.size(); ++i) {
          std::string d =
              Differences(Sections(f, gnuObjects[i]), Sections(f, vxObjects[i]), false) +
              Differences(Symbols(f, gnuObjects[i], true, false),
                          Symbols(f, vxObjects[i], true, false), true);
          if (!d.empty()) o.detail += c.program->files[i] + ".o: " + Cut(d);
        }
        o.ok = o.detail.empty();
        continue;
      }
      const std::string output =
          (f / (std::string("r") + std::to_string(static_cast<int>(route)) + ".elf")).string();
      std::vector<std::string> args;
      if (route == Route::kVxasmGnuLd)
        args = {kGnuLd, "-o", output};
      else
        args = {VXLD_PROGRAM, "-o", output};
      for (const std::string& obj :
           withEnds(route == Route::kExtendedVxld             ? extended
                    : route == Route::kClangAsVxldCommandFile ? clangObjects
                    : vxasm                                   ? vxObjects
                                                              : gnuObjects))
        args.push_back(obj);
      if (route == Route::kGnuAsVxldCommandFile || route == Route::kVxasmVxldCommandFile ||
          route == Route::kClangAsVxldCommandFile)
        args.push_back(commandFile.string());
      auto link = Run(f, kToolSeconds, args);
      if (link.exitCode != 0) {
        const char* due = route == kVxasmGnuLd ? "" : c.program->vxldRefusal;
        o.ok = *due != 0 && link.err.find(due) != std::string::npos;
        o.detail = "link refused: " + Describe(link);
        if (*due != 0) o.detail += " (a refusal naming " + std::string(due) + " is due)";
        continue;
      }
      ::chmod(output.c_str(), 0755);
      auto run = Run(f, kRunSeconds, {kQemu, output});
      if (run.exitCode != expected.exitCode || run.out != expected.out) {
        o.detail =
            "ran with " + Describe(run) + " where GNU's build ends with " + Describe(expected);
        continue;
      }
      const std::string d =
          OutputSymbolDifferences(referenceSymbols, Symbols(f, output, true, true));
      if (!d.empty()) {
        o.detail = "symbols: " + Cut(d);
        continue;
      }
      o.ok = true;
    }
  }

 private:
  std::filesystem::path table_;
  std::filesystem::path gcc_;
};

TEST(GccOutputTable, EveryRowRunsAsGnusBuildOrIsRefusedNamingWhatIsLeftOut) {
  if (::access(kQemu, X_OK) != 0) GTEST_SKIP() << "qemu-ppc is not installed";
  if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are not installed";
  const std::filesystem::path gcc = std::filesystem::path(__FILE__).parent_path() / "gcc";
  vx::testing::ScratchFolder scratch;
  std::vector<Case> cases;
  auto compiled = [&](const Program& p, const std::string& variant) {
    return std::all_of(p.files.begin(), p.files.end(), [&](const std::string& file) {
      return std::filesystem::exists(gcc / "table" / variant / (file + ".s"));
    });
  };
  for (const Program& p : kPrograms) {
    std::vector<std::string> variants = p.variants;
    for (const std::string& v : kCompilerVariants)
      if (compiled(p, v)) variants.push_back(v);
    for (const std::string& variant : variants)
      cases.push_back(
          {&p, variant, scratch.path() / ("case" + std::to_string(cases.size())), {}, {}});
  }
  // The cases side by side, each in a folder of its own.
  const Runner runner(gcc / "table", gcc);
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i)
    workers.emplace_back([&] {
      for (size_t at; (at = next++) < cases.size();) runner.RunCase(cases[at]);
    });
  for (std::thread& w : workers) w.join();

  for (const Case& c : cases) {
    const std::string row = std::string(c.program->name) + ", " + c.variant;
    EXPECT_EQ(c.broken, "") << row << ": the reference build fails";
    for (const auto& [route, o] : c.outcomes) {
      const KnownFault* known = FindKnownFault(c.program->name, c.variant, route);
      const std::string what = row + ", " + RouteName(route);
      if (o.ok && known != nullptr)
        std::printf("passes now, remove its known-fault mark: %s (%s)\n", what.c_str(), known->why);
      else if (!o.ok && known != nullptr)
        std::printf("known fault: %s (%s): %s\n", what.c_str(), known->why, o.detail.c_str());
      else
        EXPECT_TRUE(o.ok) << what << ": " << o.detail;
    }
  }
}

}  // namespace
}  // namespace vx::linker::gcc_table
