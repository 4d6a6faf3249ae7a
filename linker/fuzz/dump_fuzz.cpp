// Feeds one file to the linker plug-in's disassemble request and lets the
// dump run to its end. The first two bytes of an input choose how:
//   byte 0, bit 0  the project is little-endian
//           bit 1  the file is read from disk (an ELF file or an archive);
//                  otherwise it is the stored object data of a source file
//   byte 1         the listings: bit 0 detail, 1 DWARF, 2 relocate DWARF,
//                  3 code, 4 data and exception tables, 5 headers,
//                  6 symbol and string tables, 7 simplified mnemonics
// The rest is the file. The user break answers yes after 20 polls (one
// poll each 1,024 lines), which bounds the dump of a file whose sizes ask for
// gigabytes of text; the host stand-in runs in-process, a fresh one per
// input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "linker.h"
#include "plugin_description.h"
#include "request_shell.h"
#include "vx/ide_host/host.h"
#include "vx/output_file.h"

namespace {

namespace fs = std::filesystem;
using namespace vx::linker;

LinkerPlugin* gPlugin = nullptr;

short Entry(VXPluginPrivateContext* ctx) { return LinkerMain(*gPlugin, ctx); }

// A folder new to this run, removed when it ends (and by a later run when
// a crash ended this one).
fs::path Folder() {
  static const vx::files::PrivateFolder folder((fs::temp_directory_path() / "vx-dump-fuzz-XXXXXX").string());
  if (folder.path().empty()) {
    std::fprintf(stderr, "dump_fuzz: cannot make a folder in the temporary folder: %s\n", folder.problem().c_str());
    std::abort();
  }
  return folder.path();
}

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  auto* b = reinterpret_cast<const uint8_t*>(&record);
  return {b, b + sizeof record};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  uint8_t mode = data[0], listings = data[1];
  std::vector<uint8_t> bytes(data + 2, data + size);

  vx::host::Host host;
  host.project().projectFile = (Folder() / "project.mcp").string();
  host.project().outputFolder = Folder().string();
  host.faults().tickStep = 16;
  host.faults().userBreak = {20, true};
  vx::host::Plugin& plugin =
      host.AddPlugin("GcnElfLinker", &Entry, {{"MACRSRC", 101, description::kImage}});

  EppcProjectPrefs project{};
  project.version = 7;
  project.byteOrder = (mode & 1) ? 0 : 1;
  std::memcpy(project.outputName, "\x07" "app.elf", 8);
  EppcLinkerPrefs linker{};
  linker.version = 5;
  EppcCodeGenPrefs codeGen{};
  codeGen.version = 12;
  codeGen.processorCode = 12;
  EppcDisassemblerPrefs d{};
  d.version = 3;
  d.showDetail = listings & 1;
  d.showDwarf = (listings >> 1) & 1;
  d.relocateDwarf = (listings >> 2) & 1;
  d.showCode = (listings >> 3) & 1;
  d.showData = d.showExceptions = (listings >> 4) & 1;
  d.showHeaders = (listings >> 5) & 1;
  d.showTables = (listings >> 6) & 1;
  d.extendedMnemonics = (listings >> 7) & 1;
  host.SetPanel(kProjectPanel, Bytes(project));
  host.SetPanel(kLinkerPanel, Bytes(linker));
  host.SetPanel(kCodeGenPanel, Bytes(codeGen));
  host.SetPanel(kDisassemblerPanel, Bytes(d));

  if (mode & 2) {
    fs::path file = Folder() / "input.o";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    host.AddFile({.path = file.string(), .kind = "object"});
  } else {
    vx::host::ProjectFile f;
    f.path = (Folder() / "main.s").string();
    f.kind = "source";
    vx::host::StoredObject s;
    s.data = std::move(bytes);
    s.hasData = true;
    f.stored = s;
    host.AddFile(f);
  }
  LinkerPlugin state;
  gPlugin = &state;
  host.Run(plugin, 1, 0);
  gPlugin = nullptr;
  return 0;
}
