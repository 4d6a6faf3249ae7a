// Where everything the driver says goes: its log file (always, when open),
// then Visual Studio's "Build" pane when it was found, otherwise standard
// output. Verbose text reaches the pane or console only in verbose mode.
#pragma once

#include <cstdio>
#include <string_view>

#include "vx/vs/automation.h"

namespace vx::vsb {

void SetLogFile(std::FILE* log);        // null: no log; not owned
void SetBuildPane(vs::OutputPane* pane);  // null: no pane; not owned

void OutputText(std::string_view text);
void OutputPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void VerboseOutput(std::string_view text);
void VerbosePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool IsVerbose();
// Gives the previous setting; a change writes the mode's notice lines.
bool SetVerbose(bool on);

}  // namespace vx::vsb
