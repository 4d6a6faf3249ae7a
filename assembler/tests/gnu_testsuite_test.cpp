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
  // How one source fares: empty when GNU mode does as GNU as does, else
  // what differs.
  std::string Outcome(const fs::path& source) {
    std::vector<std::string> command = {kGnuAs};
    for (const std::string& f : AsFlags(source)) command.push_back(f);
    const fs::path gnuObject = scratch_ / "gnu.o";
    fs::remove(gnuObject);
    command.insert(command.end(), {"-I", source.parent_path().string(), "-o", gnuObject.string(), source.string()});
    const bool gnuTakes = vx::testing::RunProgram(command, scratch_.path()).exitCode == 0;
    Assembly a = Assemble(vx::testing::ReadText(source.string()), GnuModePanels(), source.filename().string());
    if (!a.clean) return "the host saw a fault or a leak";
    const bool weTake = !a.object.empty();
    if (!gnuTakes) return weTake ? "GNU as refuses it, GNU mode takes it" : "";
    if (!weTake) {
      std::string said = "GNU as takes it, GNU mode refuses it";
      for (size_t i = 0; i < a.messages.size() && i < 2; ++i)
        said += "\n  " + std::to_string(a.messages[i].line) + ": " + a.messages[i].text;
      return said;
    }
    const std::string gnuBytes = vx::testing::ReadText(gnuObject.string());
    auto gf = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    auto of = ElfFile::Read(a.object);
    if (!of) return "our object cannot be read back";
    if (!gf) return "GNU as's object is no 32-bit ELF object";
    const std::string ours = ObjectSummary(*of), gnu = ObjectSummary(*gf);
    return ours == gnu ? "" : "the objects differ\n  " + FirstDifference(ours, gnu);
  }
};

TEST_F(GasTestsuite, EverySourceAssemblesAsGnuAsDoesOrIsListed) {
  ASSERT_TRUE(fs::exists(kTarball)) << kTarball << " is missing: binutils-source is not installed "
                                    << "(tools/install-deps installs it)";
  auto unpacked = vx::testing::RunProgram(
      {"/usr/bin/tar", "-xJf", kTarball, "-C", scratch_.path().string(), std::string(kTop) + "/ppc",
       std::string(kTop) + "/elf"},
      scratch_.path());
  ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err;
  std::map<std::string, std::string> listed;
  for (const KnownDifference& k : KnownDifferences())
    for (const std::string& s : k.sources) EXPECT_TRUE(listed.emplace(s, k.reason).second) << s << " is listed twice";
  std::set<std::string> seen;
  for (const char* directory : {"ppc", "elf"}) {
    std::vector<fs::path> sources;
    for (const auto& e : fs::directory_iterator(scratch_.path() / kTop / directory))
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
      {"A label and a section of the same name, which GNU as refuses, kept apart",
       {"elf/pr14891.s"}},
      {"A hand-written .eh_frame, whose advance instructions GNU as shortens",
       {"elf/ehopt0.s"}},
  };
  return list;
}

}  // namespace gas_testsuite
}  // namespace
}  // namespace vx::assembler::testing
