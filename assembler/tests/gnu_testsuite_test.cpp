// GNU as's own tests for PowerPC and for ELF (gas/testsuite/gas/ppc and
// gas/testsuite/gas/elf of Debian's binutils-source, which
// tools/install-deps installs) as a table test of GNU mode: every source
// is assembled by GNU as, with the flags of its `.d` file's `#as:` line or
// else -mgekko, and by GNU mode as `vxasm --gnu` runs it. Where GNU as
// takes a source the two objects must hold the same (compared as the
// generated differential compares them), and where it refuses one GNU mode
// must refuse it too, unless the source is listed below with the reason;
// docs/vxasm.md prints the same list.
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "assembler_fixture.h"
#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace gas_testsuite {

namespace fs = std::filesystem;

constexpr const char* kTarball = "/usr/src/binutils/binutils-2.40.tar.xz";
constexpr const char* kTop = "binutils-2.40/gas/testsuite/gas";

// Sources (as DIRECTORY/NAME.s) on which GNU mode and GNU as part, each
// group with its reason.
struct KnownDifference {
  std::string reason;
  std::vector<std::string> sources;
};
const std::vector<KnownDifference>& KnownDifferences();

// The flags GNU as takes a source with: those of the `#as:` line of the
// `.d` file of its name, or -mgekko.
std::vector<std::string> AsFlags(const fs::path& source) {
  fs::path d = source;
  d.replace_extension(".d");
  std::istringstream in(vx::testing::ReadText(d.string()));
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("#as:")) continue;
    std::vector<std::string> flags;
    std::istringstream words(line.substr(4));
    for (std::string w; words >> w;) flags.push_back(w);
    return flags;
  }
  return {"-mgekko"};
}

// The first line where two summaries part, for a message.
std::string FirstDifference(const std::string& ours, const std::string& gnu) {
  std::istringstream a(ours), b(gnu);
  std::string la, lb;
  while (true) {
    bool ha = static_cast<bool>(std::getline(a, la)), hb = static_cast<bool>(std::getline(b, lb));
    if (!ha && !hb) return "";
    if (!ha) la = "(nothing)";
    if (!hb) lb = "(nothing)";
    if (la != lb) return "ours: " + la + "\n  GNU: " + lb;
  }
}

class GasTestsuite : public GnuDifferential {
 protected:
  // How one text fares, assembled by GNU as with `flags` (and the folder
  // of its includes) and by GNU mode as `name`: empty when GNU mode does as
  // GNU as does, else what differs. GNU as's messages go to `gnuSaid`.
  std::string Judge(const std::string& text, const std::vector<std::string>& flags, const fs::path& includes,
                    const std::string& name, std::string* gnuSaid = nullptr) {
    const fs::path gnuSource = scratch_ / "gnu-source.s", gnuObject = scratch_ / "gnu.o";
    scratch_.Write("gnu-source.s", text);
    fs::remove(gnuObject);
    std::vector<std::string> command = {kGnuAs};
    command.insert(command.end(), flags.begin(), flags.end());
    command.insert(command.end(), {"-I", includes.string(), "-o", gnuObject.string(), gnuSource.string()});
    const auto gnu = vx::testing::RunProgram(command, scratch_.path());
    if (gnuSaid != nullptr) *gnuSaid = gnu.err;
    const bool gnuTakes = gnu.exitCode == 0;
    Assembly a = Assemble(text, GnuModePanels(), name);
    if (!a.clean) return "the host saw a fault or a leak";
    const bool weTake = !a.object.empty();
    if (!gnuTakes) return weTake ? "GNU as refuses it, GNU mode takes it" : "";
    if (!weTake) {
      // Its first two errors, which say why (warnings may come before).
      std::string said = "GNU as takes it, GNU mode refuses it";
      int shown = 0;
      for (const Message& m : a.messages)
        if (m.level == 2 && shown++ < 2) said += "\n  " + std::to_string(m.line) + ": " + m.text;
      return said;
    }
    const std::string gnuBytes = vx::testing::ReadText(gnuObject.string());
    auto gf = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    auto of = ElfFile::Read(a.object);
    if (!of) return "our object cannot be read back";
    if (!gf) return "GNU as's object is no 32-bit ELF object";
    const std::string ours = ObjectSummary(*of), gnu2 = ObjectSummary(*gf);
    return ours == gnu2 ? "" : "the objects differ\n  " + FirstDifference(ours, gnu2);
  }

  std::string Outcome(const fs::path& source) {
    return Judge(vx::testing::ReadText(source.string()), AsFlags(source), source.parent_path(),
                 source.filename().string());
  }

  // GNU as's tests for PowerPC and ELF, unpacked into the scratch folder.
  fs::path Unpack() {
    auto unpacked = vx::testing::RunProgram(
        {"/usr/bin/tar", "-xJf", kTarball, "-C", scratch_.path().string(), std::string(kTop) + "/ppc",
         std::string(kTop) + "/elf"},
        scratch_.path());
    EXPECT_EQ(unpacked.exitCode, 0) << unpacked.err;
    return scratch_.path() / kTop;
  }
};

TEST_F(GasTestsuite, EverySourceAssemblesAsGnuAsDoesOrIsListed) {
  ASSERT_TRUE(fs::exists(kTarball)) << kTarball << " is missing: binutils-source is not installed "
                                    << "(tools/install-deps installs it)";
  const fs::path top = Unpack();
  ASSERT_FALSE(HasFailure());
  std::map<std::string, std::string> listed;
  for (const KnownDifference& k : KnownDifferences())
    for (const std::string& s : k.sources) EXPECT_TRUE(listed.emplace(s, k.reason).second) << s << " is listed twice";
  std::set<std::string> seen;
  for (const char* directory : {"ppc", "elf"}) {
    std::vector<fs::path> sources;
    for (const auto& e : fs::directory_iterator(top / directory))
      if (e.path().extension() == ".s") sources.push_back(e.path());
    std::sort(sources.begin(), sources.end());
    for (const fs::path& source : sources) {
      const std::string name = std::string(directory) + "/" + source.filename().string();
      seen.insert(name);
      const std::string outcome = Outcome(source);
      const bool isListed = listed.count(name) != 0;
      if (!outcome.empty() && !isListed) ADD_FAILURE() << name << ": " << outcome;
      if (outcome.empty() && isListed) ADD_FAILURE() << name << " is listed (" << listed[name] << ") but agrees";
    }
  }
  EXPECT_GT(seen.size(), 200u) << "the testsuite was not unpacked whole";
  for (const auto& [name, reason] : listed) EXPECT_TRUE(seen.count(name)) << name << " is listed but no source";
}

// ---- Mutants: GNU as's tests, and programs generated from the forms
// hand-written sources use, changed one or two edits at a time (a fixed
// seed, a bounded number; VX_GNU_SEED and VX_GNU_SCALE of
// gnu_differential.h draw others, and more). Every mutant must fare as the differential
// wants (the same object, or refused by both), but for the kinds the
// page's list of known differences names.

// A number of the kind edge cases are made of.
std::string EdgeNumber(std::mt19937& rng) {
  const char* const kNumbers[] = {"0",   "1",          "-1",         "2",          "7",          "0x7fff",
                                  "0x8000", "0xffff",  "0x10000",    "255",        "256",        "-129",
                                  "0x7fffffff", "0x80000000", "0xffffffff", "4096", "3",          "31"};
  return Pick(rng, kNumbers);
}

// Directives that stand in for one another.
const std::vector<std::vector<std::string>>& DirectiveFamilies() {
  static const std::vector<std::vector<std::string>> families = {
      {".long", ".short", ".byte", ".quad", ".4byte", ".2byte", ".word", ".int", ".dc.l", ".dc.b"},
      {".text", ".data", ".bss", ".section .rodata", ".section .foo,\"aw\"", ".previous", ".popsection"},
      {".globl", ".weak", ".local", ".hidden", ".protected"},
      {".align", ".p2align", ".balign", ".balignw", ".p2alignl"},
      {".set", ".equ", ".equiv", ".eqv"},
      {".irp", ".irpc"},
      {".ascii", ".asciz", ".string"},
      {".space", ".skip", ".zero", ".fill", ".ds.b", ".dcb.b"},
      {".if", ".ifne", ".ifeq", ".ifdef", ".ifndef", ".ifb", ".ifnb"},
      {".macro", ".purgem"},
  };
  return families;
}

// The lines of a text and back.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// One edit of a random line: deleted, repeated, swapped with the next, a
// number or a name in it changed, its directive another of its family, or
// a generated line put before it.
void Edit(std::vector<std::string>& lines, const std::vector<std::string>& names, std::mt19937& rng,
          std::string (*generated)(std::mt19937&)) {
  if (lines.empty()) {
    lines.push_back(generated(rng));
    return;
  }
  const size_t i = static_cast<size_t>(Draw(rng, static_cast<int>(lines.size())));
  std::string& line = lines[i];
  static const std::regex number("(^|[^A-Za-z0-9_.$])(-?(0x[0-9a-fA-F]+|[0-9]+))\\b");
  static const std::regex name("\\b([A-Za-z_][A-Za-z0-9_]*)\\b");
  switch (Draw(rng, 7)) {
    case 0: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i)); return;
    case 1: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), line); return;
    case 2:
      if (i + 1 < lines.size()) std::swap(lines[i], lines[i + 1]);
      return;
    case 3: {
      std::vector<std::smatch> found;
      for (std::sregex_iterator m(line.begin(), line.end(), number), e; m != e; ++m) found.push_back(*m);
      if (found.empty()) break;
      const std::smatch& m = found[static_cast<size_t>(Draw(rng, static_cast<int>(found.size())))];
      line.replace(static_cast<size_t>(m.position(2)), static_cast<size_t>(m.length(2)), EdgeNumber(rng));
      return;
    }
    case 4: {
      std::vector<std::smatch> found;
      for (std::sregex_iterator m(line.begin(), line.end(), name), e; m != e; ++m)
        if (m->position(1) > 0 && line[static_cast<size_t>(m->position(1)) - 1] != '.') found.push_back(*m);
      if (found.empty() || names.empty()) break;
      const std::smatch& m = found[static_cast<size_t>(Draw(rng, static_cast<int>(found.size())))];
      line.replace(static_cast<size_t>(m.position(1)), static_cast<size_t>(m.length(1)),
                   names[static_cast<size_t>(Draw(rng, static_cast<int>(names.size())))]);
      return;
    }
    case 5:
      for (const std::vector<std::string>& family : DirectiveFamilies())
        for (const std::string& d : family) {
          const size_t at = line.find(d);
          const size_t end = at + d.size();
          if (at == std::string::npos || (end < line.size() && !IsBlank(line[end]))) continue;
          line.replace(at, d.size(), family[static_cast<size_t>(Draw(rng, static_cast<int>(family.size())))]);
          return;
        }
      break;
    default: break;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), generated(rng));
}

// A few lines of what hand-written sources use: macros (`.altmacro` too),
// repeats, structures, chains of equates, sections and their stacks, and
// data.
std::string HandWrittenLines(std::mt19937& rng) {
  const std::string n = EdgeNumber(rng);
  switch (Draw(rng, 12)) {
    case 0: return ".macro mm a,b=2\n.long \\a+\\b\n.endm\nmm " + n + "\n";
    case 1: return ".altmacro\n.macro ma x\nLOCAL l\nl: .long x\n.endm\nma %" + n + "\n.noaltmacro\n";
    case 2: return ".irp r," + n + ",2\n.byte \\r\n.endr\n";
    case 3: return ".irpc c,12" + std::string(Chance(rng, 50) ? "" : "3") + "\n.short \\c\n.endr\n";
    case 4: return ".struct " + std::string(Chance(rng, 50) ? "0" : "8") + "\nf1: .space 4\nf2: .long 0\n.previous\n";
    case 5: return ".set s1," + n + "\n.set s2,s1+1\n.set s1,s2*2\n.long s1,s2\n";
    case 6: return ".pushsection .sx,\"a\"\n.byte " + n + "\n.popsection\n";
    case 7: return ".section .data." + std::string(Chance(rng, 50) ? "a" : "b") + ",\"aw\"\n.long " + n + "\n.previous\n";
    case 8: return ".data\n.balign 4\n.long " + n + ", .-4\n";
    case 9: return ".rept 2\n.byte " + n + "\n.endr\n";
    case 10: return ".data\n.space e9-s9\ns9: .long " + n + "\ne9:\n";
    default: return ".data\n.ascii \"ab\\n\"\n.asciz \"c\"\n.fill 2,2," + n + "\n";
  }
}

// A generated program: several of those pieces.
std::string HandWrittenProgram(std::mt19937& rng) {
  std::string out = Chance(rng, 50) ? ".data\n" : ".text\n";
  for (int k = 1 + Draw(rng, 5); k > 0; --k) out += HandWrittenLines(rng);
  return out;
}

// The names a text uses, to swap among.
std::vector<std::string> NamesOf(const std::string& text) {
  static const std::regex label("^\\s*([A-Za-z_][A-Za-z0-9_]*):");
  std::set<std::string> names;
  for (const std::string& line : Lines(text)) {
    std::smatch m;
    if (std::regex_search(line, m, label)) names.insert(m[1]);
  }
  return {names.begin(), names.end()};
}

// Kinds of differences the page lists, told by the outcome and the text.
struct Allowed {
  const char* reason;
  std::regex outcome;  // what differs (GNU mode's first messages, the first line of the objects)
  std::regex text;     // what the mutant holds
};

const std::vector<Allowed>& AllowedDifferences() {
  static const std::vector<Allowed> allowed = {
      // Listed on the page.
      {"a value too wide for where it goes is refused, where GNU as cuts it",
       std::regex("does not fit|out of range"), std::regex("")},
      {".previous and .popsection with nothing to go back to are refused, where GNU as warns",
       std::regex("No pushed section to return to|No previous section"), std::regex("")},
      {"a section type GNU as does not know is refused, where GNU as warns",
       std::regex("unknown section type"), std::regex("")},
      {".eqv, .weakref, .symver and .attach_to_group are refused",
       std::regex("Undefined macro or opcode: \\.(eqv|weakref|symver|attach_to_group)"), std::regex("")},
      {"a number after a label's place that GNU as writes moved is refused",
       std::regex("into the symbol table as this number plus where the part of"), std::regex("")},
      {"padding past 16 MB, which GNU as writes up to 2 GB, is refused",
       std::regex("bytes of padding, more than the 16777216 one statement may add"), std::regex("")},
      {"a value of .uleb128 or .sleb128 waiting for labels after it that turns out wider than a byte is refused",
       std::regex("Object code size turned out to be"), std::regex("leb128")},
      {"section flags by number that ask for a merge or a group without what it needs are refused",
       std::regex("a merged section needs its entry size|needs the group's name"), std::regex("\"0x")},
      {"a memory binding GNU as warns of and drops is refused", std::regex("unsupported memory binding"),
       std::regex("")},
      {"a label given again at its place in a structure after a .fill, which GNU as refuses, is taken",
       std::regex("GNU as refuses it, GNU mode takes it"), std::regex("\\.struct[^\\n]*\\n[\\s\\S]*\\.fill")},
      {"a difference of a name defined nowhere and an equate of it, which GNU as cannot resolve, is taken",
       std::regex("GNU as refuses it, GNU mode takes it"), std::regex("=\\s*[A-Za-z_]+\\s*\\+")},
      {"a .fill unit below 1, which GNU as ignores, or past 8, which it narrows, is refused",
       std::regex("Width paramter must be in range 1 to 8"), std::regex("")},
      {"the debugging information of -g is not taken",
       std::regex("a numbered file \\(the compiler's -g file table\\)|Undefined macro or opcode: \\.loc"),
       std::regex("")},
      {"a merged section's entry size GNU as drops, or whose padding passes 16 MB, is refused",
       std::regex("merge entity size"), std::regex("")},
      {"a label of a name an earlier .set gave a value, which GNU as takes, is refused",
       std::regex("Incompatible duplicate declaration"),
       std::regex("\\.(set|equ)\\s+([A-Za-z_.$][A-Za-z0-9_.$]*)\\s*,[\\s\\S]*\\n\\s*\\2\\s*:")},
      {"a lone sign as a value, which GNU as reads as 0 with a warning, is refused",
       std::regex("operand expected"), std::regex("\\.irpc [A-Za-z_]+ *, *[^\\n]*[-~!+]")},
      {"an instruction off a word boundary, which GNU as takes for VLE only, is refused",
       std::regex("Instruction must be 4-byte aligned"), std::regex("")},
      {"a name equated to another that waits for a later label is refused",
       std::regex("waits for a later label, and GNU as would take the value it has so far"), std::regex("")},
      {"an instruction in a section without contents is refused, where GNU as drops it",
       std::regex("Instructions must occur within code section"), std::regex("\\.(bss|sbss|lcomm|section)")},
      {"a condition field multiplied by another number than 4 is taken, where GNU as refuses it",
       std::regex("GNU as refuses it, GNU mode takes it"), std::regex("cr[0-7] *\\* *[0-35-9]|[0-35-9] *\\* *%?cr[0-7]")},
      {"an equate of a name to an expression of itself not yet defined is refused",
       std::regex("Unknown value for identifier"),
       std::regex("\\.(set|equ)\\s+([A-Za-z_.$][A-Za-z0-9_.$]*)\\s*,[^\\n]*\\b\\2\\b")},
  };
  return allowed;
}

// A fixture of its own, so that the mutants run beside the sources.
class GasMutants : public GasTestsuite {};

TEST_F(GasMutants, MutantsOfItsTestsAndOfGeneratedProgramsFareAsGnuAs) {
  ASSERT_TRUE(fs::exists(kTarball)) << kTarball << " is missing";
  ASSERT_FALSE(AllowedDifferences().empty());  // its patterns are read before any mutant needs them
  const fs::path top = Unpack();
  ASSERT_FALSE(HasFailure());
  std::set<std::string> listed;
  for (const KnownDifference& k : KnownDifferences()) listed.insert(k.sources.begin(), k.sources.end());
  // Small sources GNU mode agrees on, that include nothing.
  std::vector<fs::path> sources;
  for (const char* directory : {"ppc", "elf"})
    for (const auto& e : fs::directory_iterator(top / directory)) {
      const std::string name = std::string(directory) + "/" + e.path().filename().string();
      if (e.path().extension() != ".s" || listed.count(name) || fs::file_size(e.path()) > 2500) continue;
      const std::string text = vx::testing::ReadText(e.path().string());
      if (text.find(".include") != std::string::npos || text.find(".incbin") != std::string::npos) continue;
      sources.push_back(e.path());
    }
  std::sort(sources.begin(), sources.end());
  ASSERT_GT(sources.size(), 50u);
  const int kTestsuiteMutants = 90 * HuntScale(), kGeneratedMutants = 60 * HuntScale();
  int taken = 0, differing = 0;
  for (int i = 0; i < kTestsuiteMutants + kGeneratedMutants; ++i) {
    std::seed_seq seed = CaseSeed({20261217u, static_cast<uint32_t>(i)});
    std::mt19937 rng(seed);
    const bool generated = i >= kTestsuiteMutants;
    const fs::path source = generated ? fs::path() : sources[static_cast<size_t>(Draw(rng, static_cast<int>(sources.size())))];
    const std::string original = generated ? HandWrittenProgram(rng) : vx::testing::ReadText(source.string());
    std::vector<std::string> lines = Lines(original);
    const std::vector<std::string> names = NamesOf(original);
    for (int edits = 1 + Draw(rng, 2); edits > 0; --edits) Edit(lines, names, rng, HandWrittenLines);
    const std::string text = Joined(lines);
    std::string gnuSaid;
    const std::string outcome =
        Judge(text, generated ? std::vector<std::string>{"-mgekko"} : AsFlags(source),
              generated ? scratch_.path() : source.parent_path(), "mutant.s", &gnuSaid);
    if (outcome.empty()) {
      ++taken;
      continue;
    }
    bool allowed = false;
    for (const Allowed& a : AllowedDifferences())
      allowed = allowed || (std::regex_search(outcome, a.outcome) && std::regex_search(text, a.text));
    if (allowed) continue;
    ++differing;
    ADD_FAILURE() << "mutant " << i << (generated ? " of a generated program" : " of " + source.string()) << ": "
                  << outcome << "\nGNU as said: " << gnuSaid << "\n" << text;
  }
  EXPECT_GT(taken, (kTestsuiteMutants + kGeneratedMutants) / 2) << differing << " differ";
}

// docs/vxasm.md prints the list: under its heading, one item a reason,
// "- REASON: `SOURCE`, `SOURCE`...", in the list's order.
TEST(GasTestsuiteList, TheDocumentationPrintsTheKnownDifferences) {
  const std::string page = vx::testing::ReadText(VX_SOURCE_DIR "/docs/vxasm.md");
  const std::string heading = "### GNU as's own tests\n";
  const size_t at = page.find(heading);
  ASSERT_NE(at, std::string::npos) << "docs/vxasm.md has no heading " << heading;
  const size_t end = page.find("\n#", at + heading.size());
  const std::string part = page.substr(at, end == std::string::npos ? std::string::npos : end - at);
  // The items, each with its lines joined.
  std::vector<std::string> items;
  std::istringstream in(part);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("- ")) items.push_back(line.substr(2));
    else if (!items.empty() && line.starts_with("  ")) items.back() += " " + line.substr(2);
    else if (!items.empty() && line.empty()) items.push_back("");
  }
  std::erase(items, "");
  std::vector<KnownDifference> printed;
  const std::regex quoted("`([^`]+)`");
  for (const std::string& item : items) {
    const size_t colon = item.find(": `");
    ASSERT_NE(colon, std::string::npos) << "no \": `\" in: " << item;
    KnownDifference k{item.substr(0, colon), {}};
    for (std::sregex_iterator m(item.begin() + static_cast<std::ptrdiff_t>(colon), item.end(), quoted), e; m != e; ++m)
      k.sources.push_back((*m)[1]);
    printed.push_back(std::move(k));
  }
  const std::vector<KnownDifference>& code = KnownDifferences();
  ASSERT_EQ(printed.size(), code.size()) << "the page and the code list differ in their reasons";
  for (size_t i = 0; i < code.size(); ++i) {
    EXPECT_EQ(printed[i].reason, code[i].reason);
    EXPECT_EQ(printed[i].sources, code[i].sources) << code[i].reason;
  }
}

const std::vector<KnownDifference>& KnownDifferences() {
  static const std::vector<KnownDifference> list = {
      {"Written for VLE or the e200 cores (-mvle, -me200z2), whose instruction set is another",
       {"ppc/efs.s", "ppc/efs2.s", "ppc/lsp.s", "ppc/pr21303.s", "ppc/se_rfmci.s", "ppc/spe.s", "ppc/spe2.s",
       "ppc/spe_ambiguous.s", "ppc/vle-mult-ld-st-insns.s", "ppc/vle-reloc.s", "ppc/vle-simple-1.s",
       "ppc/vle-simple-2.s", "ppc/vle-simple-4.s", "ppc/vle-simple-5.s", "ppc/vle-simple-6.s", "ppc/vle.s"}},
      {"Written for another processor (named by the flags of its .d file, or by .machine), with "
       "instructions, registers or operands the Gekko lacks",
       {"ppc/476.s", "ppc/a2.s", "ppc/altivec.s", "ppc/altivec2.s", "ppc/altivec3.s", "ppc/altivec_and_spe.s",
       "ppc/bitmanip.s", "ppc/booke.s", "ppc/byte_rev.s", "ppc/cell.s", "ppc/common.s", "ppc/dcbt.s",
       "ppc/e500.s", "ppc/e500mc.s", "ppc/e6500.s", "ppc/future-raw.s", "ppc/genpcv.s", "ppc/groupnop.s",
       "ppc/htm.s", "ppc/int128.s", "ppc/machine.s", "ppc/maskmanip.s", "ppc/outerprod.s", "ppc/power10.s",
       "ppc/power4_32.s", "ppc/power5.s", "ppc/power6.s", "ppc/power7.s", "ppc/power8.s", "ppc/power9.s",
       "ppc/pr27676.s", "ppc/prefix-align.s", "ppc/prefix-pcrel.s", "ppc/prefix-reloc.s", "ppc/raw.s",
       "ppc/rfc02653.s", "ppc/rfc02655.s", "ppc/rfc02656.s", "ppc/rfc02658.s", "ppc/rightmost.s", "ppc/rop.s",
       "ppc/scalarquad.s", "ppc/set_bool.s", "ppc/setvl.s", "ppc/simd_perm.s", "ppc/simpshft.s",
       "ppc/stringop.s", "ppc/svindex.s", "ppc/svremap.s", "ppc/svshape.s", "ppc/svstep.s", "ppc/titan.s",
       "ppc/vec_mul.s", "ppc/vsx.s", "ppc/vsx2.s", "ppc/vsx3.s", "ppc/vsx4.s", "ppc/vsx_32byte.s",
       "ppc/xvtlsbb.s"}},
      {"The debugging information of -g (numbered .file, .loc and the DWARF sections), not taken: "
       "vxasm -g writes its own",
       {"elf/dwarf-4-cu.s", "elf/dwarf-5-cu.s", "elf/dwarf-5-dir0.s", "elf/dwarf-5-file0-2.s",
       "elf/dwarf-5-file0-3.s", "elf/dwarf-5-file0.s", "elf/dwarf-5-irp.s", "elf/dwarf-5-loc0.s",
       "elf/dwarf-5-macro-include.s", "elf/dwarf-5-macro.s", "elf/dwarf-5-nop-for-line-table.s",
       "elf/dwarf2-1.s", "elf/dwarf2-11.s", "elf/dwarf2-12.s", "elf/dwarf2-13.s", "elf/dwarf2-14.s",
       "elf/dwarf2-15.s", "elf/dwarf2-16.s", "elf/dwarf2-17.s", "elf/dwarf2-18.s", "elf/dwarf2-19.s",
       "elf/dwarf2-2.s", "elf/dwarf2-20.s", "elf/dwarf2-21.s", "elf/dwarf2-3.s", "elf/dwarf2-5.s",
       "elf/dwarf2-7.s", "elf/group2.s", "elf/pr25917.s"}},
      {".reloc, a relocation written by hand, not taken",
       {"ppc/reloc.s", "elf/pr27228.s"}},
      {"A register name of -mregnames in an expression (tocp = %r2), which GNU mode reads only where a "
       "register stands",
       {"ppc/regsyms.s"}},
      {".attach_to_group and a group that is no COMDAT group, not taken",
       {"elf/attach-1.s", "elf/attach-2.s"}},
      {"The types and flags GNU as gives the names .gnu.linkonce.n, .gnu.linkonce.p and .gnu.lto_, which GNU "
       "mode does not give",
       {"elf/section25.s", "elf/section26.s", "elf/section9.s"}},
      {"--defsym, for which vxasm has no option",
       {"elf/bss.s"}},
      {".tls_common, a thread-local common symbol, not taken",
       {"elf/common4.s"}},
      {".symver, refused naming it (a symbol version is not written)",
       {"elf/symver.s"}},
      {".string8 and the other strings of GNU as's own widths, not taken",
       {"elf/syms.s"}},
      {"A label of a name an earlier .set gave a value (.set x1,y1 then x1:), which GNU as takes, refused",
       {"elf/equ-reloc.s"}},
      {"An equate of a name a section is then given (myseg=x, then .section myseg), which GNU as drops for the "
       "section's symbol, even where the equate was used, refused",
       {"elf/section-symbol-redef.s"}},
      {"A hand-written .eh_frame, whose advance instructions GNU as shortens",
       {"elf/ehopt0.s"}},
  };
  return list;
}

}  // namespace gas_testsuite
}  // namespace
}  // namespace vx::assembler::testing
