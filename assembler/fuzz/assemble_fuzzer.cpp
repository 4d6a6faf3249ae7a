// Fuzz target: one source file, assembled through the request entry on the
// host stand-in. Any text must end in messages, never in a crash, a leak or
// a misuse of the host.
//
// Built with clang it is a libFuzzer target; with other compilers it gets a
// main that runs the files named on its command line, so that found inputs
// can be replayed anywhere.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "request.h"
#include "standard_panels.h"
#include "vx/ide_host/host.h"
#include "vx/output_file.h"

namespace {

void AssembleOnce(const uint8_t* data, size_t size) {
  // A folder new to this run, removed when it ends (and by a later run
  // when a crash ended this one).
  static const vx::files::PrivateFolder made((std::filesystem::temp_directory_path() / "vxasm-fuzz-XXXXXX").string());
  if (made.path().empty()) {
    std::cerr << "assembler_fuzzer: cannot make a folder in the temporary folder: " << made.problem() << "\n";
    std::abort();
  }
  static const std::filesystem::path folder = made.path();
  std::filesystem::path source = folder / "input.s";
  // The first two bytes choose how the rest is assembled (below) and are
  // no part of the source, so that a source of either mode may open with
  // any line: GNU mode's seeds reach the object writer.
  const size_t control = std::min<size_t>(size, 2);
  {
    std::ofstream out(source, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data + control), static_cast<std::streamsize>(size - control));
  }
  vx::host::Host host;
  host.project().projectFile = (folder / "fuzz.mcp").string();
  host.project().outputFolder = folder.string();
  vx::assembler::StandardPanels panels;
  // The first byte picks the byte order and the processor, so that every
  // instruction set is reached.
  if (size > 0) {
    panels.bigEndian = (data[0] & 1) != 0;
    panels.processorCode = static_cast<int16_t>((data[0] >> 1) % 24);
  }
  // The second byte asks for debug information, a listing or only the
  // preprocessed text, and its high bit for GNU mode as `vxasm --gnu` sets
  // it (with blanks in operands and names whose case counts).
  if (size > 1) {
    host.project().generatingDebugInfo = (data[1] & 1) != 0;
    panels.listing = (data[1] & 2) != 0;
    host.project().preprocessing = (data[1] & 0x1C) == 0x1C;
    panels.gnuMode = panels.space = panels.caseSensitive = (data[1] & 0x80) != 0;
  }
  for (const auto& [name, bytes] : panels.Records()) host.SetPanel(name, bytes);
  // A source may legitimately run long (rept 100000000): the user break
  // stops it, as it would in the IDE.
  host.faults().userBreak = {.at = 4000, .onward = true};
  int32_t file = host.AddFile({.path = source.string(), .kind = "source"});
  vx::host::Plugin& plugin = host.AddPlugin("EppcAssembler", &vx::assembler::AssemblerMain);
  const vx::host::RequestRecord& r = host.Run(plugin, 0, file);
  if (!r.exception.empty() || !host.EventsOf(vx::host::EventKind::Leak).empty() ||
      !host.EventsOf(vx::host::EventKind::Problem).empty()) {
    std::cerr << "assembly misbehaved: " << r.exception << "\n";
    host.WriteReport(std::cerr, {});
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AssembleOnce(data, size);
  return 0;
}

#ifndef VX_LIBFUZZER
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    AssembleOnce(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }
  return 0;
}
#endif
