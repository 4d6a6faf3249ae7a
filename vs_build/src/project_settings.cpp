#include "project_settings.h"

#include <cstdlib>

#include "dte_globals.h"
#include "output.h"
#include "source_trees.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

bool ReadText(vs::Globals* globals, const std::string& key, std::string& value) {
  std::wstring wide;
  if (!dte::GetGlobalString(globals, vs::Widen(key), wide)) return false;
  value = vs::Narrow(wide);
  return true;
}

// The marker's number, read as a decimal from its start; 0 without one.
double MarkerNumber(const std::string& marker) { return std::strtod(marker.c_str(), nullptr); }

void ReadTrees(const std::string& value, SourceTrees& trees) {
  for (const std::string& piece : SplitAt(value, ';')) {
    Entry entry = SplitEntry(piece);
    trees.Add(entry.name, entry.value);
  }
}

void ReadApps(const std::string& value, BuildState& state) {
  for (const std::string& piece : SplitAt(value, ';')) {
    if (piece == "Verbose") {
      state.output().SetVerbose(true);
      continue;
    }
    Entry entry = SplitEntry(piece);
    if (state.trees().Expand(entry.value)) state.SetApplicationByName(entry.name, entry.value);
  }
}

void ReadMappings(const std::string& value, BuildState& state) {
  for (const std::string& group : SplitAt(value, '|')) {
    Entry entry = SplitEntry(group);
    for (const std::string& extension : SplitAt(entry.value, ';')) state.AddFileMapping(entry.name, extension);
  }
}

void ReadIncludes(const std::string& value, BuildState& state, bool user) {
  bool recursive = false;
  for (std::string& piece : SplitAt(value, ';')) {
    if (piece == kRecursiveItem) {
      recursive = true;
      continue;
    }
    if (state.trees().Expand(piece)) {
      if (user) state.AddUserInclude(piece, recursive);
      else state.AddSystemInclude(piece, recursive);
    }
    recursive = false;
  }
}

}  // namespace

Entry SplitEntry(std::string_view entry) {
  Entry result;
  size_t nameEnd = entry.find_first_of(" \t=");
  if (nameEnd == std::string_view::npos) {
    result.value = std::string(entry);
    return result;
  }
  result.name = std::string(entry.substr(0, nameEnd));
  size_t equals = entry.find('=');
  if (equals != std::string_view::npos) {
    size_t start = entry.find_first_not_of(" \t", equals + 1);
    if (start != std::string_view::npos) result.value = std::string(entry.substr(start));
  }
  return result;
}

std::vector<std::string> SplitOptions(std::string_view text) {
  std::vector<std::string> options;
  for (const std::string& piece : dte::SplitOptionLine(text)) options.push_back("-" + piece);
  return options;
}

void UpgradeProjectGlobals(vs::Project* project) {
  if (project == nullptr) return;
  vs::Globals* globals = project->GetGlobals();
  dte::SetGlobalValue(globals, std::string_view("Varnixcraft Project"), std::string_view("1.2"), true);
  std::string target;
  ReadText(globals, "VX:Target", target);
  for (const char* key : {"VX:Configs", "VX:APPS"}) {
    std::string value;
    ReadText(globals, key, value);
    dte::SetGlobalValue(globals, std::string(key) + ":" + target, value, true);
    dte::SetGlobalValue(globals, std::string_view(key), std::string_view(), false);
  }
  dte::SetGlobalValue(globals, "VX:MAPPINGS:" + target,
                      std::string_view(target == "GCN" ? kGcnDefaultMappings : kOtherDefaultMappings), true);
  dte::SaveProject(project);
}

bool ReadProjectGlobals(vs::Project* project, const std::string& configuration, const std::string& target,
                        BuildState& state) {
  vs::Globals* globals = project ? project->GetGlobals() : nullptr;
  if (globals == nullptr) return false;
  std::string marker;
  if (!ReadText(globals, "Varnixcraft Project", marker) || marker.empty() || !(MarkerNumber(marker) > 1.0))
    return false;
  if (marker == "1.1") UpgradeProjectGlobals(project);
  std::string configs;
  if (!ReadText(globals, "VX:Configs:" + target, configs)) return false;
  bool listed = false;
  for (const std::string& name : SplitAt(configs, ';')) listed = listed || name == configuration;
  if (!listed) return false;

  std::string value;
  if (ReadText(globals, "VX:TREES", value)) ReadTrees(value, state.trees());
  if (ReadText(globals, "VX:APPS:" + target, value)) ReadApps(value, state);
  if (ReadText(globals, "VX:MAPPINGS:" + target, value)) ReadMappings(value, state);
  if (ReadText(globals, "VX:DEFINES:" + configuration, value))
    for (const std::string& define : SplitAt(value, ';')) state.AddDefine(define);
  if (ReadText(globals, "VX:INCLUDES:" + configuration, value)) ReadIncludes(value, state, true);
  if (ReadText(globals, "VX:SYSTEM_INCLUDES:" + configuration, value)) ReadIncludes(value, state, false);
  if (ReadText(globals, "VX:CCFLAGS:" + configuration, value))
    for (const std::string& option : SplitOptions(value)) state.AddCompilerOption(option);
  if (ReadText(globals, "VX:LDFLAGS:" + configuration, value))
    for (const std::string& option : SplitOptions(value)) state.AddLinkerOption(option);
  if (ReadText(globals, "VX:ASMFLAGS:" + configuration, value))
    for (const std::string& option : SplitOptions(value)) state.AddAsmFlag(option);
  if (ReadText(globals, "VX:VUFLAGS:" + configuration, value))
    for (const std::string& option : SplitOptions(value)) state.AddVuFlag(option);
  return true;
}

}  // namespace vx::vsb
