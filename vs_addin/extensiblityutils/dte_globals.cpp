// Globals access over the automation interface; see dte_globals.h.
#include "dte_globals.h"

#include "vx/vs/text.h"

namespace vx::dte {

bool GetGlobalValue(vs::Globals* globals, std::wstring_view globalName, vs::Variant& result) {
  result = vs::Variant{};
  if (globals == nullptr) return false;
  bool exists = false;
  // The call's own success and the flag it fills are separate answers: a failed query and a
  // missing Global both end here, with `result` empty.
  if (!globals->VariableExists(globalName, exists) || !exists) return false;
  if (!globals->GetVariableValue(globalName, result)) {
    // A failed read may have put something in `result`, so it is emptied again: false always comes
    // with an empty value.
    result = vs::Variant{};
    return false;
  }
  return true;
}

bool GetGlobalString(vs::Globals* globals, std::wstring_view globalName, std::wstring& result) {
  vs::Variant value;
  if (!GetGlobalValue(globals, globalName, value)) return false;
  // `get_if` yields null for another type instead of throwing; empty text still counts as found.
  const std::wstring* text = std::get_if<std::wstring>(&value);
  if (text == nullptr) return false;
  result = *text;
  return true;
}

// Nothing is rolled back: when only the persistence call fails, the answer is false though the new
// value is already set.
bool SetGlobalValue(vs::Globals* globals, std::wstring_view globalName, std::wstring_view value,
                    bool persist) {
  if (globals == nullptr) return false;
  if (!globals->SetVariableValue(globalName, vs::Variant{std::wstring(value)})) return false;
  return globals->SetVariablePersists(globalName, persist);
}

bool SetGlobalValue(vs::Globals* globals, std::string_view globalName, std::string_view value,
                    bool persist) {
  std::wstring wideValue = vs::Widen(value);
  std::wstring wideName = vs::Widen(globalName);
  // Wide arguments select the overload above, not this one again.
  return SetGlobalValue(globals, wideName, wideValue, persist);
}

SaveRoute SaveProject(vs::Project* project) {
  if (project == nullptr) return SaveRoute::kFailed;
  std::wstring fullName;
  if (project->FullName(fullName) && project->Save(fullName)) return SaveRoute::kFullName;
  vs::VcProject* vc = project->Object();
  if (vc != nullptr && vc->Save()) return SaveRoute::kProjectEngine;
  // The false passed here is the new saved state; `kMarkedUnsaved` therefore means neither save
  // succeeded.
  return project->SetSaved(false) ? SaveRoute::kMarkedUnsaved : SaveRoute::kFailed;
}

}  // namespace vx::dte
