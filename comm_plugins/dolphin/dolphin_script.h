// The pieces of the GDEV/DDH dev-kit plug-in that differ from the TDEV
// plug-in's and stand on their own: the choice of where the vendor's EXI2
// library is looked up, and the stop script that the server's disconnect
// runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devkit_interface.h"

namespace vx::comm::dolphin {

using devkit::kProtocolDdh;
using devkit::kProtocolGdev;

// The EXI2 location mode for a protocol name: the GDEV hardware finds the
// library through the environment (1), the DDH hardware through the
// registry (0); any other name keeps `current`. Exact and case-sensitive.
int32_t Exi2ModeForProtocol(std::string_view protocol, int32_t current);

// How a stop script ended.
enum class StopScriptResult {
  kEnded,          // it ended by itself (its exit code is not looked at)
  kCreateFailed,   // no process could be started
  kWaitFailed,     // waiting for it failed
  kCancelled,      // the progress callback answered 1; it was killed
};

// Starts the stop script's command line, unchanged, as a process of its
// own without a shell (the first word is the program, found through PATH,
// the rest its arguments), then waits for it `stepMs` at a time, asking
// `progress` after every wait; an answer of 1 kills it. When it cannot be
// started, `reason` (when given) says why, and names the file meant when
// the line left a path with a blank unquoted.
StopScriptResult RunStopScript(std::string_view commandLine, uint32_t stepMs,
                               const std::function<int32_t()>& progress, std::string* reason = nullptr);

// The text of a stop script that could not be started (error 5) or waited
// for (error 6): the table's texts speak of the load script, which is not
// the one that failed, so these name the stop script and its command line.
std::string StopScriptErrorText(uint32_t number, std::string_view commandLine, std::string_view reason);

}  // namespace vx::comm::dolphin
