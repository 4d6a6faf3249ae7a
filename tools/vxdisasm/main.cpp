// vxdisasm: prints the PowerPC disassembly of instruction words given on the
// command line or read from a binary file; the bytes a file ends with that
// fill no word are listed as data. A listing that cannot be written (a
// full disk) fails naming standard output and the reason.
#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "vx/disasm/ppc_disasm.h"
#include "vx/numbers.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/read_input.h"
#include "vx/target/byte_order.h"

namespace {

using namespace vx::disasm;

void Usage(std::FILE* to = stderr) {
  std::fprintf(
      to,
      "usage: vxdisasm [options] WORD...\n"
      "       vxdisasm [options] --file FILE [--offset N] [--count N]\n"
      "options:\n"
      "  --cpu NAME       processor: 401 403 505 509 555 601 602 603 603e 604 604e 740 750\n"
      "                   801 821 823 850 860 8240 8260 generic 7400 gekko\n"
      "  --mask N         processor mask directly: a number whose bits lie in 0-19\n"
      "                   (at most 0xFFFFF)\n"
      "  --c-style        hexadecimal numbers with \"0x\", r2 not named rtoc\n"
      "  --basic          basic mnemonics only\n"
      "  --plain-regs     every general register as r%%d\n"
      "  --64             accept 64-bit-only instructions\n"
      "  --little-endian  words are stored little-endian\n"
      "  --names          name special and device-control registers\n"
      "  --address N      address of the first word (default 0 or the offset)\n"
      "  --status         show the status bits\n");
}

// The number options and what each may be: addresses and offsets are 32-bit
// as the words' addresses are, a count lists at least one word.
using vx::numbers::Notation;
constexpr vx::numbers::Option kAddressOption{"--address", {0, 0xFFFF'FFFF, Notation::kDecimalOrHex}};
constexpr vx::numbers::Option kOffsetOption{"--offset", {0, 0xFFFF'FFFF, Notation::kDecimalOrHex}};
constexpr vx::numbers::Option kCountOption{"--count", {1, 0xFFFF'FFFF, Notation::kDecimalOrHex},
                                           "a count of words"};
constexpr vx::numbers::Option kMaskOption{
    "--mask", {0, kProcessorMaskBits, Notation::kDecimalOrHex}, "a processor mask (bits 0 to 19)"};
constexpr vx::numbers::Option kWordOption{"the word", {0, 0xFFFF'FFFF, Notation::kDecimalOrHex},
                                          "an instruction word"};

std::uint32_t gNameMask = 0;

// Names special-purpose and device-control registers for the chosen processor.
const char* RegisterNames(std::intptr_t, const std::uint8_t*, std::intptr_t, std::uint8_t kind,
                          std::int32_t value, std::uint16_t, char* scratch) {
  const char* name = nullptr;
  if (kind == kLookupSpecialRegister) name = SprName(static_cast<std::uint32_t>(value), gNameMask);
  if (kind == kLookupDeviceControlRegister)
    name = DcrName(static_cast<std::uint32_t>(value), gNameMask);
  if (name == nullptr) return nullptr;
  std::snprintf(scratch, kLookupScratchSize, "%s", name);
  return scratch;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxdisasm");
  DisassemblerOptions options = 0;
  std::uint32_t mask = 0;
  bool names = false, status = false, haveAddress = false;
  std::uint64_t address = 0, offset = 0, count = UINT64_MAX;
  const char* file = nullptr;
  std::string offsetText;  // as typed, for a message that names it
  std::vector<std::uint32_t> words;

  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const vx::numbers::Option& option, std::uint64_t& out) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "vxdisasm: %s needs a number\n", arg.c_str());
        std::exit(2);
      }
      std::string why;
      std::optional<std::uint64_t> n = vx::numbers::ReadOption(option, argv[++i], &why);
      if (!n) {
        std::fprintf(stderr, "vxdisasm: %s\n", why.c_str());
        std::exit(2);
      }
      out = *n;
    };
    if (arg == "--cpu") {
      std::string refusal;
      if (!vx::options::TakeValue(argc, argv, &i, "processor", &refusal)) {
        std::fprintf(stderr, "vxdisasm: %s\n", refusal.c_str());
        return 2;
      }
      int code = ProcessorCodeFromName(argv[i]);
      if (code < 0) {
        std::fprintf(stderr, "vxdisasm: unknown processor %s\n", argv[i]);
        return 2;
      }
      mask = ProcessorMaskFromCode(code);
    } else if (arg == "--mask") {
      std::uint64_t m;
      value(kMaskOption, m);
      mask = static_cast<std::uint32_t>(m);
    } else if (arg == "--c-style") {
      options |= kOptionCStyleNumbers;
    } else if (arg == "--basic") {
      options |= kOptionBasicMnemonics;
    } else if (arg == "--plain-regs") {
      options |= kOptionPlainRegisters;
    } else if (arg == "--64") {
      options |= kOption64Bit;
    } else if (arg == "--little-endian") {
      options |= kOptionLittleEndian;
    } else if (arg == "--names") {
      names = true;
    } else if (arg == "--status") {
      status = true;
    } else if (arg == "--address") {
      value(kAddressOption, address);
      haveAddress = true;
    } else if (arg == "--offset") {
      value(kOffsetOption, offset);
      offsetText = argv[i];
    } else if (arg == "--count") {
      value(kCountOption, count);
    } else if (arg == "--file") {
      std::string refusal;
      if (!vx::options::TakeValue(argc, argv, &i, "file", &refusal)) {
        std::fprintf(stderr, "vxdisasm: %s\n", refusal.c_str());
        return 2;
      }
      file = argv[i];
    } else if (vx::files::AsksForHelp(arg)) {
      Usage(stdout);
      return 0;
    } else {
      if (arg.starts_with("-")) {
        std::fprintf(stderr, "vxdisasm: unknown option %s\n", arg.c_str());
        Usage();
        return 2;
      }
      std::string why;
      std::optional<std::uint64_t> w = vx::numbers::ReadOption(kWordOption, arg, &why);
      if (!w) {
        std::fprintf(stderr, "vxdisasm: %s\n", why.c_str());
        Usage();
        return 2;
      }
      words.push_back(static_cast<std::uint32_t>(*w));
    }
  }
  // The words to list come from the command line or from a file, never
  // both: words beside --file would be silently left out.
  if (file != nullptr && !words.empty()) {
    std::fprintf(stderr, "vxdisasm: the words given beside --file %s are not listed: give words or --file\n", file);
    Usage();
    return 2;
  }
  options |= mask;
  gNameMask = mask;

  std::vector<std::uint8_t> bytes;
  if (file != nullptr) {
    // Only the bytes up to the last word listed are read (a device has no
    // end); the words' addresses have 32 bits, so a listing of a whole
    // input stops at 4 GiB.
    constexpr std::uint64_t kAddressable = 0x1'0000'0000;
    const std::uint64_t listed = count > kAddressable / 4 ? kAddressable : count * 4;
    const std::uint64_t needed = offset + listed;
    // A device may have no end (/dev/zero): read whole, it would cost 4 GiB
    // of memory and minutes before the refusal below. Its listing needs
    // --count.
    if (struct stat st {}; count == UINT64_MAX && ::stat(file, &st) == 0 && S_ISCHR(st.st_mode)) {
      std::fprintf(stderr, "vxdisasm: cannot list '%s': it is a device, which may have no end: give --count\n", file);
      return 1;
    }
    std::string read;
    bool more = false;
    if (std::string why = vx::files::ReadInput(file, static_cast<std::size_t>(needed), &read, &more);
        !why.empty()) {
      std::fprintf(stderr, "vxdisasm: cannot read '%s': %s\n", file, why.c_str());
      return 1;
    }
    if (more && count == UINT64_MAX) {
      std::fprintf(stderr, "vxdisasm: cannot list '%s': %s: give --count\n", file,
                   vx::files::TooLongReason(static_cast<std::size_t>(needed), "listing").c_str());
      return 1;
    }
    bytes.assign(read.begin(), read.end());
    // A file with nothing at the offset has nothing to list: that is a
    // mistake to name, not an empty listing.
    if (bytes.empty()) {
      std::fprintf(stderr, "vxdisasm: '%s' is empty\n", file);
      return 1;
    }
    if (offset >= bytes.size()) {
      std::fprintf(stderr, "vxdisasm: --offset %s lies past the end of '%s' (%zu bytes)\n",
                   offsetText.empty() ? "0" : offsetText.c_str(), file, bytes.size());
      return 1;
    }
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    if (!haveAddress) address = offset;
  } else {
    if (words.empty()) {
      Usage();
      return 2;
    }
    // Words from the command line are laid out in the byte order the options name.
    for (std::uint32_t w : words) {
      std::uint8_t b[4] = {std::uint8_t(w >> 24), std::uint8_t(w >> 16), std::uint8_t(w >> 8),
                           std::uint8_t(w)};
      if ((options & kOptionLittleEndian) != 0) std::swap(b[0], b[3]), std::swap(b[1], b[2]);
      bytes.insert(bytes.end(), b, b + 4);
    }
  }

  char mnemonic[kTextSize], operands[kTextSize], comment[kTextSize];
  std::size_t at = 0;
  for (; at + 4 <= bytes.size() && count > 0; at += 4, --count) {
    const std::uint8_t* p = bytes.data() + at;
    std::uint32_t shown = static_cast<std::uint32_t>(address + at);
    std::uint32_t length = 0;
    DisassemblyStatus s =
        DisassembleWord(p, static_cast<std::intptr_t>(shown) - reinterpret_cast<std::intptr_t>(p),
                        options, mnemonic, operands, comment, static_cast<std::intptr_t>(at),
                        &length, names ? RegisterNames : nullptr);
    std::uint32_t word = vx::target::Read32(p, (options & kOptionLittleEndian) == 0);
    std::string line(600, '\0');
    int n = std::snprintf(line.data(), line.size(), "%08X: %08X  %-8s %-24s%s", shown, word,
                          mnemonic, operands, comment);
    line.resize(
        static_cast<std::size_t>(n < 0 ? 0 : std::min<int>(n, static_cast<int>(line.size()) - 1)));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (status) line += "  [status " + std::to_string(s) + "]";
    std::puts(line.c_str());
  }
  // Bytes at the end of a file that do not fill a word are no instruction,
  // but they are there: one line lists them as data.
  if (at < bytes.size() && count > 0) {
    std::string hex, values;
    for (std::size_t i = at; i < bytes.size(); ++i) {
      char two[8];
      std::snprintf(two, sizeof two, "%02X", bytes[i]);
      hex += two;
      std::snprintf(two, sizeof two, "0x%02x", bytes[i]);
      values += (values.empty() ? "" : ",") + std::string(two);
    }
    std::printf("%08X: %-8s  %-8s %s\n", static_cast<std::uint32_t>(address + at), hex.c_str(),
                ".byte", values.c_str());
  }
  if (std::string why = vx::files::CloseStandardOutput(); !why.empty()) {
    std::fprintf(stderr, "vxdisasm: cannot write 'standard output': %s\n", why.c_str());
    return 1;
  }
  return 0;
}
