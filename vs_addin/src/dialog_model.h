// Dialogs as models: each control keeps its id, kind, text, value, list
// items, enable and visible state, and the dialog's own logic runs on
// them exactly as it would on a window. A test (or a front end) drives a
// dialog through ModalUi: it initialises it, changes controls the way a
// user would and sends the same notifications a window would.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx::addin::ui {

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Message box styles and answers that the add-in uses.
inline constexpr unsigned kMbOkCancel = 0x1;
inline constexpr unsigned kMbIconWarning = 0x30;
inline constexpr unsigned kMbTaskModal = 0x2000;
inline constexpr unsigned kMbSetForeground = 0x10000;

enum class Kind { kStatic, kButton, kCheckbox, kRadio, kEdit, kDropList, kTab, kGroup, kListView, kPage };

enum class Notify { kEditChange, kListClick, kListDoubleClick, kListKeyDown, kColumnClick, kItemChanged };

inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyDown = 0x28;

struct Control {
  Kind kind = Kind::kStatic;
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  // Drop-down lists and tabs: their items and the selected index (-1: none).
  std::vector<std::string> items;
  int selection = -1;
  // List views: column headings and rows of column texts.
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;

  std::string SelectedText() const {
    return selection >= 0 && selection < static_cast<int>(items.size()) ? items[selection] : "";
  }
};

class Dialog {
 public:
  Dialog(int templateId, std::string caption) : templateId_(templateId), caption_(std::move(caption)) {}
  virtual ~Dialog() = default;
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  int templateId() const { return templateId_; }
  const std::string& caption() const { return caption_; }
  void set_caption(std::string caption) { caption_ = std::move(caption); }

  Control& Item(int id) {
    auto it = controls_.find(id);
    if (it == controls_.end())
      throw std::out_of_range("dialog " + std::to_string(templateId_) + " has no control " + std::to_string(id));
    return it->second;
  }
  bool Has(int id) const { return controls_.count(id) != 0; }

  // Window messages.
  virtual void OnInitDialog() {}
  // A button pressed, a check box clicked, a list's selection changed.
  virtual void OnCommand(int /*id*/) {}
  // An edit's text changed; list view notifications.
  virtual void OnNotify(int /*id*/, Notify /*what*/, int /*key*/) {}

  // What a user can do, as a window allows it: a hidden or disabled
  // control takes no clicks and no typing.
  bool Click(int id) {
    Control& c = Item(id);
    if (!c.enabled || !c.visible) return false;
    if (c.kind == Kind::kCheckbox) c.checked = !c.checked;
    if (c.kind == Kind::kRadio) c.checked = true;
    OnCommand(id);
    return true;
  }
  bool Type(int id, std::string text) {
    Control& c = Item(id);
    if (!c.enabled || !c.visible) return false;
    c.text = std::move(text);
    OnNotify(id, Notify::kEditChange, 0);
    return true;
  }
  bool Select(int id, int index) {
    Control& c = Item(id);
    if (!c.enabled || !c.visible) return false;
    c.selection = index;
    OnCommand(id);
    return true;
  }

  void EndDialog(int result) {
    ended_ = true;
    result_ = result;
  }
  bool ended() const { return ended_; }
  int result() const { return result_; }

 protected:
  Control& Add(int id, Kind kind, std::string text = {}) {
    Control& c = controls_[id];
    c.kind = kind;
    c.text = std::move(text);
    return c;
  }

 private:
  int templateId_;
  std::string caption_;
  std::map<int, Control> controls_;
  bool ended_ = false;
  int result_ = 0;
};

// Where the add-in shows its modal dialogs and message boxes.
class ModalUi {
 public:
  virtual ~ModalUi() = default;
  // Runs a dialog until it ends; answers its result.
  virtual int RunModal(Dialog& dialog) = 0;
  virtual int MessageBox(const std::string& text, const std::string& caption, unsigned style) = 0;
  // The shell's folder chooser: the chosen folder, or empty when none was chosen.
  virtual std::string ChooseFolder(const std::string& /*title*/, const std::string& /*startFolder*/) { return {}; }
  // The open-file chooser for one filter: the chosen file, or empty when
  // it was cancelled or failed.
  struct FileRequest {
    std::string title, filterName, pattern, initialFolder;
    unsigned flags = 0;
  };
  virtual std::string ChooseFile(const FileRequest& /*request*/) { return {}; }
};

}  // namespace vx::addin::ui
