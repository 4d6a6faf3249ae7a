/*
 * Reads a project's build settings from the Globals stored with it and fills the build state from
 * them. ReadProjectGlobals leads: it checks the marker, upgrades an older layout, makes sure the
 * configuration is listed, and then hands each value to a small reader that splits it and adds the
 * pieces to the state. The source trees are read first because tool paths and include paths are
 * expanded through them. Mappings pass MappingsFault before they are used. Application, mapping
 * and configuration lists are keyed by target, while defines, includes and flags are keyed by
 * configuration.
 */
#include "project_settings.h"

#include <algorithm>

#include "dte_globals.h"
#include "output.h"
#include "project_marker.h"
#include "source_trees.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

// On false, `value` keeps what it held before, so callers must either test the result or start
// from an empty string.
bool ReadText(vs::Globals* globals, const std::string& key, std::string& value) {
  std::wstring wide;
  if (!dte::GetGlobalString(globals, vs::Widen(key), wide)) return false;
  value = vs::Narrow(wide);
  return true;
}

// A query that fails counts as an absent Global.
bool Exists(vs::Globals* globals, const std::string& key) {
  bool exists = false;
  return globals->VariableExists(vs::Widen(key), exists) && exists;
}

// Gives false in every case, so that a caller can record the problem and return in one statement;
// `problem` may be null.
bool Fail(SettingsProblem* problem, SettingsProblem::Kind kind, std::string cause) {
  if (problem != nullptr) {
    problem->kind = kind;
    problem->cause = std::move(cause);
  }
  return false;
}

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

void ReadTrees(const std::string& value, SourceTrees& trees) {
  for (const std::string& piece : SplitAt(value, ';')) {
    Entry entry = SplitEntry(piece);
    trees.Add(entry.name, entry.value);
  }
}

// "Verbose" is a bare word rather than a NAME=VALUE entry, and it only turns the mode on; its
// absence does not turn it off. A tool whose path cannot be expanded is not set.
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

// The recursive marker applies to the next path only: for marker, a, b the path a is added as
// recursive and b is not. The flag is cleared even when that path cannot be expanded, so it does
// not slip on to the one after.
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

// The name ends at the first blank, tab or "=", and the value starts at the first character after
// "=" that is neither blank nor tab. So "A = x=y" gives A and "x=y", since only the first "="
// divides. Text with none of the three separators is all value with an empty name, and "A B" gives
// the name A with an empty value.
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

// The dash is put in front of every piece here, so a piece "O2" becomes the option "-O2".
std::vector<std::string> SplitOptions(std::string_view text) {
  std::vector<std::string> options;
  for (const std::string& piece : dte::SplitOptionLine(text)) options.push_back("-" + piece);
  return options;
}

const char* DefaultMappings(std::string_view target) {
  return target == "GCN" ? kGcnDefaultMappings : kOtherDefaultMappings;
}

// Looks only at the default mappings, not at the project's own. Just the three kinds whose files
// become objects count, so an extension mapped to the linker or the ignored kind answers false.
bool DefaultsBuild(std::string_view target, std::string_view extension) {
  for (const std::string& group : SplitAt(DefaultMappings(target), '|')) {
    Entry entry = SplitEntry(group);
    if (entry.name != kFileKindNames[kKindCompiler] && entry.name != kFileKindNames[kKindAssembler] &&
        entry.name != kFileKindNames[kKindVuAssembler])
      continue;
    for (const std::string& mapped : SplitAt(entry.value, ';'))
      if (vx::text::EqualsIgnoringCase(mapped, extension)) return true;
  }
  return false;
}

// Stops at the first fault and describes it; an empty result means that ReadMappings can take the
// value.
std::string MappingsFault(std::string_view value) {
  const std::string grammar = " (a group is KIND=.EXT;.EXT..., groups are separated by \"|\")";
  for (const std::string& group : SplitAt(value, '|')) {
    // Tested on the raw group, since SplitEntry does not tell: "KIND .c" would come back as a kind
    // with no extensions.
    if (group.find('=') == std::string::npos)
      return "the group " + Quote(group) + " has no \"=\" between its kind and its extensions" + grammar;
    Entry entry = SplitEntry(group);
    if (entry.name.empty()) return "the group " + Quote(group) + " names no kind before \"=\"" + grammar;
    // A kind no tool answers to would send its files nowhere, silently.
    if (std::find(kFileKindNames.begin(), kFileKindNames.end(), entry.name) == kFileKindNames.end()) {
      std::string kinds;
      for (const char* kind : kFileKindNames) kinds += std::string(kinds.empty() ? "" : ", ") + kind;
      return "the group " + Quote(group) + " names the kind " + Quote(entry.name) + ", which is none of " + kinds;
    }
    for (const std::string& extension : SplitAt(entry.value, ';'))
      if (extension.front() != '.')
        return "the extension " + Quote(extension) + " of the group " + Quote(group) + " does not begin with \".\"" +
               grammar;
  }
  return {};
}

// An empty result means that nothing was refused, which includes a missing project or missing
// Globals; other text is the reason for refusing. The target is settled before anything is
// written, so a refusal leaves the project as it was.
std::string UpgradeProjectGlobals(vs::Project* project, const std::string& commandLineTarget) {
  if (project == nullptr) return {};
  vs::Globals* globals = project->GetGlobals();
  if (globals == nullptr) return {};
  std::string target;
  ReadText(globals, "VX:Target", target);
  // The per-target keys are named after the target: without one the
  // user's lists would move under keys no build or dialog reads.
  if (target.empty()) {
    if (commandLineTarget.empty())
      return "the project is in the 1.1 layout and has no Global \"VX:Target\", and the command line names no "
             "target to convert it for; nothing was changed";
    target = commandLineTarget;
    dte::SetGlobalValue(globals, std::string_view("VX:Target"), std::string_view(target), true);
  }
  dte::SetGlobalValue(globals, std::string_view("Varnixcraft Project"), std::string_view("1.2"), true);
  // Only absent keys are made: a per-target key that is already there holds
  // the user's settings (made by hand, by a newer add-in or by an earlier
  // conversion), and the older key is then left alone too, so nothing the
  // user wrote is lost.
  for (const char* key : {"VX:Configs", "VX:APPS"}) {
    // For the target GCN, "VX:Configs" moves to "VX:Configs:GCN". An older key that is missing
    // leaves `value` empty, and the per-target key is still made.
    std::string perTarget = std::string(key) + ":" + target;
    if (Exists(globals, perTarget)) continue;
    std::string value;
    ReadText(globals, key, value);
    dte::SetGlobalValue(globals, perTarget, value, true);
    dte::SetGlobalValue(globals, std::string_view(key), std::string_view(), false);
  }
  // The mappings have no older key to move, so an absent one gets the target's defaults.
  if (!Exists(globals, "VX:MAPPINGS:" + target))
    dte::SetGlobalValue(globals, "VX:MAPPINGS:" + target, std::string_view(DefaultMappings(target)), true);
  // Saved once, after all the keys are in place.
  dte::SaveProject(project);
  return {};
}

// A false result does not always mean an untouched state: the checks down to the configuration
// list fail before the state is changed, but a mappings fault is returned only after the other
// settings have been added.
bool ReadProjectGlobals(vs::Project* project, const std::string& configuration, const std::string& target,
                        BuildState& state, SettingsProblem* problem) {
  using Kind = SettingsProblem::Kind;
  // A Global that reads as missing may be one Visual Studio could not give
  // (its instance file on a full disk): that reason is the cause then.
  auto notSet = [&](const std::string& cause) {
    if (std::string why = project ? project->LastError() : std::string(); !why.empty())
      return Fail(problem, Kind::kUnreadable, "the project's Globals cannot be had from Visual Studio: " + why + ".");
    return Fail(problem, Kind::kNotSet, cause);
  };
  // The settings are read as one state of the project.
  vs::HeldReads held(project);
  vs::Globals* globals = project ? project->GetGlobals() : nullptr;
  if (globals == nullptr) return notSet("the project gives no Globals.");
  dte::ProjectMarker marker = dte::ReadProjectMarker(globals);
  if (!marker.present)
    return notSet("the project has no \"Varnixcraft Project\" Global marking it as a project of the tool chain.");
  if (!marker.IsToolChainProject())
    return Fail(problem, Kind::kNotSet,
                "the Global \"Varnixcraft Project\" holds " + Quote(vs::Narrow(marker.text)) +
                    ", which is not a settings layout version above 1.0.");
  // The upgrade has to come before the next read, because it is what makes the per-target
  // configuration list for an older project.
  if (marker.IsOlderLayout())
    if (std::string refused = UpgradeProjectGlobals(project, target); !refused.empty())
      return Fail(problem, Kind::kUnreadable, refused + ".");
  const std::string configsKey = "VX:Configs:" + target;
  std::string configs;
  if (!ReadText(globals, configsKey, configs)) return notSet("the Global " + Quote(configsKey) + " is not set.");
  bool listed = false;
  // The name must match an entry exactly, including its case.
  for (const std::string& name : SplitAt(configs, ';')) listed = listed || name == configuration;
  if (!listed)
    return Fail(problem, Kind::kNotSet,
                "the configuration " + Quote(configuration) + " is not one of " + Quote(configsKey) + " (" +
                    Quote(configs) + ").");

  // One string serves all the reads below; each use sits behind a successful ReadText, so text
  // left from an earlier Global is not taken for a later one. Apart from the mappings, a Global
  // that cannot be read is skipped without a message.
  std::string value;
  if (ReadText(globals, "VX:TREES", value)) ReadTrees(value, state.trees());
  if (ReadText(globals, "VX:APPS:" + target, value)) ReadApps(value, state);
  // The fault is kept until the end so that the remaining settings still reach the state; none of
  // the faulty mappings are added, not even the groups that are well formed.
  std::string mappingsFault;
  if (ReadText(globals, "VX:MAPPINGS:" + target, value)) {
    mappingsFault = MappingsFault(value);
    if (mappingsFault.empty()) ReadMappings(value, state);
  } else if (!Exists(globals, "VX:MAPPINGS:" + target)) {
    // The options dialog never writes this Global, so a project set up by
    // hand often lacks it: it is built as the layout upgrade would set it.
    state.output().OutputText("Note: the project has no Global " + Quote("VX:MAPPINGS:" + target) +
                              "; its files are taken by extension as the default mappings say (" +
                              DefaultMappings(target) + ").\n");
    ReadMappings(DefaultMappings(target), state);
  }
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
  if (!mappingsFault.empty())
    return Fail(problem, Kind::kUnreadable,
                "the Global " + Quote("VX:MAPPINGS:" + target) + " cannot be read: " + mappingsFault + ".");
  return true;
}

}  // namespace vx::vsb
