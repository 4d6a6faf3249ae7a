// What the six pages of the options dialog share: they hold no settings of
// their own; LoadPage copies ProjectPrefs into the controls and SavePage
// copies the controls back, when the options dialog says so. Texts cross
// from the model (wide) to the controls (multibyte) and back, whole.
#pragma once

#include <string>

#include "dialog_model.h"
#include "projectprefs.h"
#include "vx/vs/text.h"

namespace vx::addin {

class SettingsPage : public ui::Dialog {
 public:
  SettingsPage(int templateId, ProjectPrefs* prefs, ui::ModalUi* ui)
      : Dialog(templateId, ""), mPrefs(prefs), mUi(ui) {}

  virtual void LoadPage() = 0;
  virtual void SavePage() = 0;

  // Shown or hidden inside the options dialog's tab control.
  bool shown() const { return shown_; }
  void set_shown(bool shown) { shown_ = shown; }

  // A page answers OK and Cancel by ending itself.
  void OnCommand(int id) override {
    if (id == ui::kIdOk || id == ui::kIdCancel) EndDialog(id);
  }

 protected:
  // A control's text as the model keeps it, whole: an option text is
  // stored and built with as the user typed it.
  std::wstring ReadText(int id) { return vs::Widen(Item(id).text); }
  void WriteText(int id, std::wstring_view text) { Item(id).text = vs::Narrow(text); }
  // "VX:Target" of the project, empty when it cannot be read.
  std::wstring Target() const;

  ProjectPrefs* mPrefs;
  ui::ModalUi* mUi;

 private:
  bool shown_ = false;
};

// The three pages over one configuration's compiler, linker and assembler entries.
class CompilerSettingsDlg : public SettingsPage {
 public:
  static constexpr int kTemplate = 205;
  CompilerSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui);
  void OnInitDialog() override;
  void LoadPage() override;
  void SavePage() override;
};

class LinkerSettingsDlg : public SettingsPage {
 public:
  static constexpr int kTemplate = 206;
  LinkerSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui);
  void OnInitDialog() override;
  void LoadPage() override;
  void SavePage() override;
};

class AssemblerSettingsDlg : public SettingsPage {
 public:
  static constexpr int kTemplate = 210;
  AssemblerSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui);
  void OnInitDialog() override;
  void LoadPage() override;
  void SavePage() override;
};

}  // namespace vx::addin
