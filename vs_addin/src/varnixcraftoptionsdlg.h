// The options dialog of the Preferences command: one project's settings on
// six tabbed pages, one configuration at a time. Edits live in its own
// ProjectPrefs until OK, which (after a confirmation) stores everything in
// the project's Globals, asks for a full rebuild of every configuration
// and saves the project. Cancel drops the edits.
#pragma once

#include <array>
#include <iosfwd>
#include <memory>

#include "projectprefs.h"
#include "settingspage.h"

namespace vx::addin {

class VarnixcraftOptionsDlg : public ui::Dialog {
 public:
  static constexpr int kTemplate = 204;
  static constexpr int kSettingsForLabel = 217, kConfigList = 218, kTabs = 219;
  static constexpr int kPageCount = 6;
  enum PageIndex { kCompilerPage, kLinkerPage, kAssemblerPage, kIncludesPage, kSourceTreesPage, kAppsPage };

  // `out` (standard output when null) receives the one complaint the
  // dialog can make, a page it could not create.
  VarnixcraftOptionsDlg(vs::Project* project, ui::ModalUi* ui, std::ostream* out = nullptr);

  void OnInitDialog() override;
  void OnCommand(int id) override;
  // Tab selection changing (before) and changed (after).
  void TabChanging();
  void TabChanged();
  // What a click on a tab does.
  void SelectTab(int index);

  SettingsPage* Page(int index) { return mPages[index].get(); }
  ProjectPrefs& prefs() { return mPrefs; }

 protected:
  // Makes one page; a test can make it fail as a short memory would.
  virtual std::unique_ptr<SettingsPage> CreatePage(int index);

 private:
  void SavePerConfigurationPages();
  void LoadPerConfigurationPages();
  void Accept();

  vs::Project* m_Project;
  ui::ModalUi* mUi;
  std::ostream* mOut;
  ProjectPrefs mPrefs;
  std::array<std::unique_ptr<SettingsPage>, kPageCount> mPages;
};

// The text, caption and style of the question OK asks.
inline constexpr const char* kRecompileQuestion =
    "Changes to the project settings require that\nits sources must be recompiled.\n\nDo you want to continue?";
inline constexpr const char* kRecompileCaption = "Varnixcraft Options Alert";
inline constexpr unsigned kRecompileStyle = 0x12031;

}  // namespace vx::addin
