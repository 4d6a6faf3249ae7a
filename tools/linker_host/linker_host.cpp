#include "linker_host.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "plugin_description.h"
#include "request_shell.h"

namespace vx::linker_host {
namespace {

// What the plug-in keeps while it is loaded; a program loads it once.
linker::LinkerPlugin& State() {
  static linker::LinkerPlugin plugin;
  return plugin;
}

short Entry(VXPluginPrivateContext* ctx) { return linker::LinkerMain(State(), ctx); }

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
  auto* b = reinterpret_cast<const uint8_t*>(&record);
  return {b, b + sizeof record};
}

}  // namespace

void SetUpProject(host::Host& host, const std::filesystem::path& projectFile,
                  const std::filesystem::path& outputFolder, const Panels& panels) {
  host.project().projectFile = projectFile.string();
  host.project().outputFolder = outputFolder.string();
  host.SetPanel(linker::kProjectPanel, Bytes(panels.project));
  host.SetPanel(linker::kLinkerPanel, Bytes(panels.linker));
  host.SetPanel(linker::kCodeGenPanel, Bytes(panels.codeGen));
  host.SetPanel(linker::kDisassemblerPanel, Bytes(panels.disassembler));
  // What the linker writes a build makes again.
  host.files().SetDurability(vx::files::Durability::kBuildOutput);
}

const host::RequestRecord& RunLinker(host::Host& host, Request request,
                                     linker::DumpTextSink dumpTextTo) {
  host::Plugin& plugin =
      host.AddPlugin("GcnElfLinker", &Entry, {{"MACRSRC", 101, linker::description::kImage}});
  State().dumpTextTo = std::move(dumpTextTo);
  const host::RequestRecord& r = host.Run(plugin, request, 0);
  State().dumpTextTo = nullptr;
  return r;
}

void ReportMessages(const host::Host& host, std::string_view program, std::ostream& err,
                    std::string_view leaveOut, std::string_view whatFailed) {
  static const char* const kLevels[] = {"note", "warning", "error"};
  const std::vector<std::string> failed = host.files().FailedFiles();
  for (const host::Event& e : host.events()) {
    if (e.kind == host::EventKind::Message) {
      if (!leaveOut.empty() && e.text1.starts_with(leaveOut)) continue;
      std::string text = e.text1;
      // The linker names a file it could not write by its name alone
      // ("Can't write application 'full'."); on the command line, where
      // the file may be anywhere (/dev/full), it is named by its whole path.
      for (const std::string& path : failed) {
        const std::string bare = "'" + std::filesystem::path(path).filename().string() + "'";
        if (size_t at = text.find(bare); at != std::string::npos) text.replace(at, bare.size(), "'" + path + "'");
      }
      if (!e.text2.empty()) text += "\n  " + e.text2;
      for (char& c : text)
        if (c == '\r') c = '\n';
      // Each message goes out whole, in one write: standard error has no
      // buffer, and a link can have thousands of warnings.
      std::string line(program);
      line += ": ";
      line += kLevels[e.level >= 0 && e.level <= 2 ? e.level : 2];
      line += ": ";
      line += text;
      line += '\n';
      err << line;
    } else if (e.kind == host::EventKind::Alert) {
      if (whatFailed.empty())
        err << std::string(program) + ": " + e.text1 + "\n";
      else
        err << std::string(program) + ": " + std::string(whatFailed) +
                   " (the linker plug-in's alert: \"" + e.text1 + "\")\n";
    }
  }
}

}  // namespace vx::linker_host
