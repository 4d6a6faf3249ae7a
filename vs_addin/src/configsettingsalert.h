// The missing-preferences alert: shown while a project's settings load, once
// for each of its configurations that has no stored settings, to choose
// the stored configuration whose settings it takes. It has no Cancel: only
// OK closes it, so every missing configuration ends up with settings.
#pragma once

#include <string>
#include <vector>

#include "dialog_model.h"

namespace vx::addin {

class ProjectPrefs;

class ConfigSettingsAlert : public ui::Dialog {
 public:
  static constexpr int kTemplate = 202;
  static constexpr int kMessage = 210;
  static constexpr int kChoices = 211;
  static constexpr int kCopyFromLabel = 212;

  ConfigSettingsAlert(ProjectPrefs* prefs, std::wstring missingConfig,
                      std::vector<std::wstring> prefConfigs);

  void OnInitDialog() override;
  void OnCommand(int id) override;

 private:
  ProjectPrefs* mPrefs;
  std::wstring mMissingConfig;
  std::vector<std::wstring> mPrefConfigs;
};

}  // namespace vx::addin
