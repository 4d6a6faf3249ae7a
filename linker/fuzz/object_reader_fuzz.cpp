// Feeds one project file to a link and lets it run until every input has
// been read, sections assigned and common symbols allocated; the link then
// ends quietly. The first byte of an input chooses how the rest reaches the
// linker:
//   bit 0      the project is little-endian
//   bits 1..2  0 stored object data, 1 a file read from disk (an object or
//              an archive), 2 a binary file, 3 a file from disk after a
//              stored copy of the same bytes
// The host stand-in runs in-process; a fresh one per input keeps its event
// record from growing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "link_driver.h"
#include "linker.h"
#include "messages.h"
#include "plugin_description.h"
#include "request_shell.h"
#include "vx/ide_host/host.h"
#include "vx/output_file.h"

namespace {

namespace fs = std::filesystem;
using namespace vx::linker;

LinkerPlugin* gPlugin = nullptr;

// A link request that reads its inputs and stops quietly (a user break
// shows nothing) before anything is written.
short Entry(VXPluginPrivateContext* ctx) {
  auto lk = std::make_unique<Linker>(*gPlugin);
  StartRequest(*lk, *gPlugin, ctx, false);
  DeriveLinkSettings(*lk);
  int32_t result = RunLink(*lk, [](Linker& l) {
    OpenLink(l);
    ReadInputs(l);
    FatalAbort(l);
  });
  return vx::zentrel3::VXDonePluginRequest(ctx, static_cast<int16_t>(result));
}

// A folder new to this run, removed when it ends (and by a later run when
// a crash ended this one).
fs::path Folder() {
  static const vx::files::PrivateFolder folder((fs::temp_directory_path() / "vx-object-fuzz-XXXXXX").string());
  static const bool made = !folder.path().empty() && fs::create_directory(fs::path(folder.path()) / "out");
  if (!made) {
    std::fprintf(stderr, "object_reader_fuzz: cannot make a folder in the temporary folder: %s\n",
                 folder.problem().c_str());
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
  if (size < 1) return 0;
  uint8_t mode = data[0];
  std::vector<uint8_t> bytes(data + 1, data + size);
  fs::path file = Folder() / "input.o";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  vx::host::Host host;
  host.project().projectFile = Folder() / "project.mcp";
  host.project().outputFolder = Folder() / "out";
  vx::host::Plugin& plugin =
      host.AddPlugin("GcnElfLinker", &Entry, {{"MACRSRC", 101, description::kImage}});

  EppcProjectPrefs project{};
  project.version = 7;
  project.byteOrder = (mode & 1) ? 0 : 1;
  std::memcpy(project.outputName, "\x07" "app.elf", 8);
  EppcLinkerPrefs linker{};
  linker.version = 5;
  std::strcpy(linker.entryName, "__start");
  EppcCodeGenPrefs codeGen{};
  codeGen.version = 12;
  EppcDisassemblerPrefs disassembler{};
  disassembler.version = 3;
  host.SetPanel(kProjectPanel, Bytes(project));
  host.SetPanel(kLinkerPanel, Bytes(linker));
  host.SetPanel(kCodeGenPanel, Bytes(codeGen));
  host.SetPanel(kDisassemblerPanel, Bytes(disassembler));

  auto stored = [&](std::vector<uint8_t> content) {
    vx::host::ProjectFile f;
    f.path = file;
    f.kind = "object";
    f.takenDirectly = true;
    vx::host::StoredObject s;
    s.data = std::move(content);
    s.hasData = true;
    f.stored = s;
    host.AddFile(f);
  };
  std::vector<uint8_t> stub(8, 0);
  if (!bytes.empty()) std::memcpy(stub.data(), bytes.data(), std::min<size_t>(8, bytes.size()));
  switch ((mode >> 1) & 3) {
    case 0:
      stored(bytes);
      break;
    case 1:
      stored(stub);
      break;
    case 2: {
      vx::host::ProjectFile f;
      f.path = file;
      f.kind = "data";
      f.linkAsData = true;
      host.AddFile(f);
      break;
    }
    default:
      stored(bytes);
      stored(stub);
      break;
  }
  LinkerPlugin state;
  gPlugin = &state;
  host.Run(plugin, 0, 0);
  gPlugin = nullptr;
  return 0;
}
