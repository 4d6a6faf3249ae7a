// The Includes and Source Trees pages: each edits a list shown in a report
// list view, with a path edit and a "Choose..." button beside it, and
// enables Add, Change and Remove from the edits and the selection.
#pragma once

#include "settingspage.h"

namespace vx::addin {

// Declares three pages that derive from SettingsPage, each constructed with the ProjectPrefs it
// works on and a ModalUi, and each overriding LoadPage and SavePage as the pair that moves
// settings. The two list pages also override OnNotify, while the applications page handles
// commands only. Control ids are plain constants, and 213 and 214 are each a button on the first
// page and the template of another, so an id has meaning only together with its page.
class IncludeSettingsDlg : public SettingsPage {
 public:
  static constexpr int kTemplate = 211;
  static constexpr int kUserPaths = 227, kSystemPaths = 228, kList = 229, kPathLabel = 230, kPath = 231,
                       kChoose = 232, kMoveUp = 233, kMoveDown = 234, kAdd = 212, kChange = 213, kRemove = 214;
  static constexpr const char* kRecurse = "Recurse";
  static constexpr const char* kDontRecurse = "Don't Recurse";

  IncludeSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui);
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnNotify(int id, ui::Notify what, int key) override;
  void LoadPage() override;
  void SavePage() override;
  bool showingSystemPaths() const { return mSystemShown; }

 private:
  IncludeList& ShownList();
  bool InList(const std::string& path);
  void UpdateButtons();

  // Starts false, so showingSystemPaths reports the user list until this is set.
  bool mSystemShown = false;
  std::string mLastFolder;
};

class SourceTreeSettingsDlg : public SettingsPage {
 public:
  static constexpr int kTemplate = 213;
  static constexpr int kList = 254, kNameLabel = 259, kName = 262, kPathLabel = 260, kPath = 253,
                       kChoose = 258, kAdd = 255, kChange = 256, kRemove = 257;

  SourceTreeSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui);
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void OnNotify(int id, ui::Notify what, int key) override;
  void LoadPage() override;
  void SavePage() override;

 private:
  bool InList(const std::string& name);
  void UpdateButtons();

  std::string mLastFolder;
};

class AppsSettingsDlg : public SettingsPage {
 public:
  static constexpr int kTemplate = 214;
  static constexpr int kVerbose = 235;
  struct Row {
    int label, edit, button;
    AppIndex app;
    const char* labelText;
    const char* title;
  };
  // The bound is kAppCount, so a new AppIndex value needs a new row in the definition. A row left
  // out would be zero-filled, with control ids of 0, null texts and app 0, which is kAppCompiler.
  static const Row kRows[kAppCount];

  AppsSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui);
  void OnInitDialog() override;
  void OnCommand(int id) override;
  void LoadPage() override;
  void SavePage() override;
  const std::string& startFolder() const { return mStartFolder; }

 private:
  std::string mStartFolder;
};

}  // namespace vx::addin
