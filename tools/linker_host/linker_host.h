// The linker plug-in run in-process on the IDE host stand-in, the way the
// IDE runs it for a project: the command-line programs built on it (the
// linker and the dump) fill the project's panels, add their files, run one
// request and pass on what the host was told.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "linker.h"
#include "vx/ide_host/host.h"

namespace vx::linker_host {

// The requests a program runs.
enum Request : int32_t { kLink = 0, kDisassemble = 1 };

// The panel records of a linker project.
struct Panels {
  linker::EppcProjectPrefs project{};
  linker::EppcLinkerPrefs linker{};
  linker::EppcCodeGenPrefs codeGen{};
  linker::EppcDisassemblerPrefs disassembler{};
};

// Makes `host` hold a project kept in `projectFile`, whose outputs go to
// `outputFolder`, with the four panels set.
void SetUpProject(host::Host& host, const std::filesystem::path& projectFile,
                  const std::filesystem::path& outputFolder, const Panels& panels);

// Adds the linker plug-in to `host` and runs `request` on the project. A
// dump's text goes to `dumpTextTo`, when given, as it is made, and no
// document is made of it.
const host::RequestRecord& RunLinker(host::Host& host, Request request,
                                     linker::DumpTextSink dumpTextTo = {});

// Writes the messages and alerts the plug-in gave the host to `err`, each
// as "PROGRAM: LEVEL: text" or "PROGRAM: text", a message's second text on
// an indented line of its own and the IDE's CR line ends as LF.
// A message beginning with `leaveOut` (when not empty) is not given.
// The plug-in ends any request it stops with its link's alert ("Link
// failed."); `whatFailed`, when not empty, says what failed instead, the
// alert quoted after it, for a program whose request is no link.
void ReportMessages(const host::Host& host, std::string_view program, std::ostream& err,
                    std::string_view leaveOut = {}, std::string_view whatFailed = {});

}  // namespace vx::linker_host
