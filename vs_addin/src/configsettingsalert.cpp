// The missing-preferences alert; see configsettingsalert.h.
#include "configsettingsalert.h"

#include "projectprefs.h"
#include "vx/vs/text.h"

namespace vx::addin {

ConfigSettingsAlert::ConfigSettingsAlert(ProjectPrefs* prefs, std::wstring missingConfig,
                                         std::vector<std::wstring> prefConfigs)
    : Dialog(kTemplate, "Missing Preferences Alert"),
      mPrefs(prefs),
      mMissingConfig(std::move(missingConfig)),
      mPrefConfigs(std::move(prefConfigs)) {
  Add(kMessage, ui::Kind::kStatic,
      "The project is missing preference settings for the following configuration : %1");
  Add(kCopyFromLabel, ui::Kind::kStatic, "Copy settings from:");
  Add(kChoices, ui::Kind::kDropList);
  Add(ui::kIdOk, ui::Kind::kButton, "OK");
}

void ConfigSettingsAlert::OnInitDialog() {
  std::string& message = Item(kMessage).text;
  if (size_t at = message.find("%1"); at != std::string::npos)
    message.replace(at, 2, vs::Narrow(mMissingConfig));
  ui::Control& choices = Item(kChoices);
  choices.items.clear();
  for (const std::wstring& name : mPrefConfigs) choices.items.push_back(vs::Narrow(name));
  choices.selection = choices.items.empty() ? -1 : 0;
}

void ConfigSettingsAlert::OnCommand(int id) {
  // Escape and the close box arrive as Cancel; the alert does not close on them.
  if (id != ui::kIdOk) return;
  std::string chosen = Item(kChoices).SelectedText();
  // With no stored configuration there is nothing to copy from: the
  // missing configuration keeps the defaults.
  if (!chosen.empty() && mPrefs != nullptr) mPrefs->CloneConfig(mMissingConfig, vs::Widen(chosen));
  EndDialog(ui::kIdOk);
}

}  // namespace vx::addin
