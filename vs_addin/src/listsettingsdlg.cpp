// The Includes, Source Trees and Applications pages; see listsettingsdlg.h.
// Paths and names compare exactly (case included) with the list's items.
#include "listsettingsdlg.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace vx::addin {

namespace {

// Runs three settings pages as logic over control models. LoadPage copies the preferences into the
// controls and SavePage writes them back; in between, edits and button presses change the controls
// alone, except that switching between user and system paths saves the list being left. On the two
// list pages UpdateButtons then works out from the edits and the selection which buttons apply.
// Rows can vanish under a selection, so handlers ask HasSelection before they index with it.
bool HasSelection(const ui::Control& list) {
  return list.selection >= 0 && list.selection < static_cast<int>(list.rows.size());
}

// The folder chooser, started from the page's last folder: the chosen
// folder goes into the path edit; without one the edit keeps its text.
// Either way what the edit then holds is the next start folder.
void ChooseFolderInto(ui::ModalUi* ui, ui::Control& edit, std::string& lastFolder, const char* title) {
  // Without a ui the result is empty, which counts the same as a cancelled chooser.
  std::string chosen = ui != nullptr ? ui->ChooseFolder(title, lastFolder) : std::string();
  if (!chosen.empty()) edit.text = chosen;
  lastFolder = edit.text;
}

}  // namespace

// ---- Includes ---------------------------------------------------------------

IncludeSettingsDlg::IncludeSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui) : SettingsPage(kTemplate, prefs, ui) {
  Add(kUserPaths, ui::Kind::kRadio, "User Paths");
  Add(kSystemPaths, ui::Kind::kRadio, "System Paths");
  Add(kList, ui::Kind::kListView);
  Add(kPathLabel, ui::Kind::kStatic, "Path:");
  Add(kPath, ui::Kind::kEdit);
  Add(kChoose, ui::Kind::kButton, "Choose...");
  Add(kMoveUp, ui::Kind::kButton);
  Add(kMoveDown, ui::Kind::kButton);
  Add(kAdd, ui::Kind::kButton, "Add");
  Add(kChange, ui::Kind::kButton, "Change");
  Add(kRemove, ui::Kind::kButton, "Remove");
}

void IncludeSettingsDlg::OnInitDialog() {
  // Both headings must exist before a radio button is clicked, since that handler overwrites the
  // second one in place.
  Item(kList).columns = {"Recurse", "User Paths"};
  Item(kUserPaths).checked = true;
  UpdateButtons();
  LoadPage();
}

// Gives a reference into mPrefs, so what SavePage writes lands there directly. The choice hangs on
// mSystemShown alone, which makes the moment that flag changes important.
IncludeList& IncludeSettingsDlg::ShownList() {
  return mSystemShown ? mPrefs->CurrentSystemIncludes() : mPrefs->CurrentUserIncludes();
}

bool IncludeSettingsDlg::InList(const std::string& path) {
  for (const auto& row : Item(kList).rows)
    if (row[1] == path) return true;
  return false;
}

void IncludeSettingsDlg::LoadPage() {
  ui::Control& list = Item(kList);
  list.rows.clear();
  list.selection = -1;
  for (const IncludePref& entry : ShownList()) {
    std::string path = vs::Narrow(entry.mPath);
    // InList sees the rows added so far, so the first of two equal paths wins: "inc" recursive
    // followed by "inc" not recursive shows one recursive row. Whatever is skipped here is also
    // gone from the preferences after the next SavePage.
    if (path.empty() || InList(path)) continue;
    list.rows.push_back({entry.mRecursive ? kRecurse : kDontRecurse, path});
  }
  UpdateButtons();
}

void IncludeSettingsDlg::SavePage() {
  IncludeList& shown = ShownList();
  shown.clear();
  // Row order becomes list order, which is how the move buttons take effect. The recursion flag
  // lives only as the text in the first column.
  for (const auto& row : Item(kList).rows) shown.push_back({vs::Widen(row[1]), row[0] == kRecurse});
}

void IncludeSettingsDlg::OnCommand(int id) {
  ui::Control& list = Item(kList);
  ui::Control& edit = Item(kPath);
  // Read once before the switch; a case that changes the edit does not change this copy.
  std::string path = vs::Narrow(ReadText(kPath));
  switch (id) {
    case kAdd:
      // A new path starts as recursive; a double click on its row turns that off.
      if (!path.empty() && !InList(path)) list.rows.push_back({kRecurse, path});
      break;
    case kChange:
      // Only the path is replaced, so the row keeps its place and its recursion setting. An empty
      // path is held off by UpdateButtons, which disables the button.
      if (HasSelection(list) && list.rows[list.selection][1] != path) list.rows[list.selection][1] = path;
      break;
    case kRemove:
      if (HasSelection(list)) {
        list.rows.erase(list.rows.begin() + list.selection);
        // The rows below move up, so the old index would now name the next row and a second press
        // would remove that one.
        list.selection = -1;
      }
      break;
    case kMoveUp:
      if (HasSelection(list) && list.selection > 0) {
        std::swap(list.rows[list.selection], list.rows[list.selection - 1]);
        // The selection travels with the row, so repeated presses carry it on: from index 2 to 1,
        // then to 0, where the test above stops it.
        --list.selection;
      }
      break;
    case kMoveDown:
      if (HasSelection(list) && list.selection + 1 < static_cast<int>(list.rows.size())) {
        std::swap(list.rows[list.selection], list.rows[list.selection + 1]);
        ++list.selection;
      }
      break;
    case kUserPaths:
    case kSystemPaths: {
      bool system = id == kSystemPaths;
      Item(kUserPaths).checked = !system;
      Item(kSystemPaths).checked = system;
      // Must run while mSystemShown still names the list on screen. Changing the flag first would
      // write these rows over the other list.
      SavePage();
      mSystemShown = system;
      LoadPage();
      edit.text.clear();
      list.columns[1] = system ? "System Paths" : "User Paths";
      break;
    }
    case kChoose:
      ChooseFolderInto(mUi, edit, mLastFolder, "Please Choose an Include Path");
      break;
    default:
      // Ids this page does not know go to the base class, and the buttons are left as they are.
      SettingsPage::OnCommand(id);
      return;
  }
  UpdateButtons();
}

void IncludeSettingsDlg::OnNotify(int id, ui::Notify what, int key) {
  ui::Control& list = Item(kList);
  // Typing can turn Add and Change on or off, and needs no selected row.
  if (id == kPath && what == ui::Notify::kEditChange) {
    UpdateButtons();
    return;
  }
  // The cases below index rows with the selection, so they rely on this test.
  if (id != kList || !HasSelection(list)) return;
  switch (what) {
    case ui::Notify::kListDoubleClick: {
      std::string& recurse = list.rows[list.selection][0];
      recurse = recurse == kRecurse ? kDontRecurse : kRecurse;
      return;  // the one event that leaves the buttons alone
    }
    case ui::Notify::kListClick:
      Item(kPath).text = list.rows[list.selection][1];
      break;
    case ui::Notify::kListKeyDown: {
      // The list moves its selection after telling us, so the item that
      // will be selected is the neighbour in the key's direction.
      int next = list.selection;
      // At either end the index stays put: with 3 rows and index 2, Down leaves 2, and the edit
      // shows the same path again.
      if (key == ui::kKeyUp && next > 0) --next;
      if (key == ui::kKeyDown && next + 1 < static_cast<int>(list.rows.size())) ++next;
      Item(kPath).text = list.rows[next][1];
      // The control model is plain data and does not move its own index.
      list.selection = next;
      break;
    }
    default:
      break;
  }
  UpdateButtons();
}

void IncludeSettingsDlg::UpdateButtons() {
  const ui::Control& list = Item(kList);
  std::string path = vs::Narrow(ReadText(kPath));
  bool selected = HasSelection(list);
  // The move buttons are not switched off at the ends of the list; OnCommand ignores a press that
  // cannot move anything.
  Item(kMoveUp).enabled = true;
  Item(kMoveDown).enabled = true;
  Item(kAdd).enabled = !path.empty() && !InList(path);
  // A path equal to the selected row's would change nothing, so Change stays off until the edit
  // differs.
  Item(kChange).enabled = selected && !path.empty() && list.rows[list.selection][1] != path;
  Item(kRemove).enabled = selected;
}

// ---- Source trees -------------------------------------------------------------

SourceTreeSettingsDlg::SourceTreeSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui)
    : SettingsPage(kTemplate, prefs, ui) {
  Add(kList, ui::Kind::kListView);
  Add(kNameLabel, ui::Kind::kStatic, "Name:");
  Add(kName, ui::Kind::kEdit);
  Add(kPathLabel, ui::Kind::kStatic, "Path:");
  Add(kPath, ui::Kind::kEdit);
  Add(kChoose, ui::Kind::kButton, "Choose...");
  Add(kAdd, ui::Kind::kButton, "Add");
  Add(kChange, ui::Kind::kButton, "Change");
  Add(kRemove, ui::Kind::kButton, "Remove");
}

void SourceTreeSettingsDlg::OnInitDialog() {
  Item(kList).columns = {"Name", "Path"};
  UpdateButtons();
  LoadPage();
}

// The name alone identifies a source tree; two names may share one path.
bool SourceTreeSettingsDlg::InList(const std::string& name) {
  for (const auto& row : Item(kList).rows)
    if (row[0] == name) return true;
  return false;
}

void SourceTreeSettingsDlg::LoadPage() {
  ui::Control& list = Item(kList);
  list.rows.clear();
  list.selection = -1;
  for (const auto& [name, path] : mPrefs->mSourceTrees) {
    std::string narrowName = vs::Narrow(name);
    // Compared after narrowing, so wide names that come out as the same text give one row, the
    // first.
    if (!InList(narrowName)) list.rows.push_back({narrowName, vs::Narrow(path)});
  }
  UpdateButtons();
}

void SourceTreeSettingsDlg::SavePage() {
  // Cleared first, so names removed or changed on the page do not linger beside the new ones.
  mPrefs->mSourceTrees.clear();
  for (const auto& row : Item(kList).rows)
    mPrefs->mSourceTrees.emplace(vs::Widen(row[0]), vs::Widen(row[1]));
}

void SourceTreeSettingsDlg::OnCommand(int id) {
  ui::Control& list = Item(kList);
  std::string name = vs::Narrow(ReadText(kName));
  std::string path = vs::Narrow(ReadText(kPath));
  switch (id) {
    case kAdd:
      // A listed name is not added again, even with another path; Change is the way to give it a
      // new one.
      if (!name.empty() && !path.empty() && !InList(name)) list.rows.push_back({name, path});
      break;
    case kChange:
      // Name and path are replaced together, so a rename leaves no row under the old name. Whether
      // the new name is already taken is tested in UpdateButtons.
      if (HasSelection(list) && (list.rows[list.selection][0] != name || list.rows[list.selection][1] != path))
        list.rows[list.selection] = {name, path};
      break;
    case kRemove:
      if (HasSelection(list)) {
        list.rows.erase(list.rows.begin() + list.selection);
        list.selection = -1;
        // Unlike on the Includes page, the edits are emptied too, which leaves Add and Change
        // disabled until both are filled again.
        Item(kName).text.clear();
        Item(kPath).text.clear();
      }
      break;
    case kChoose:
      ChooseFolderInto(mUi, Item(kPath), mLastFolder, "Please Choose a SourceTree Path");
      break;
    default:
      SettingsPage::OnCommand(id);
      return;
  }
  UpdateButtons();
}

void SourceTreeSettingsDlg::OnNotify(int id, ui::Notify what, int) {
  ui::Control& list = Item(kList);
  // After this copy the edits equal the row, so Change is off until one of them is edited.
  if (id == kList && what == ui::Notify::kListClick && HasSelection(list)) {
    Item(kName).text = list.rows[list.selection][0];
    Item(kPath).text = list.rows[list.selection][1];
  }
  if (what == ui::Notify::kItemChanged) return;  // nothing to do
  // Typing in either edit also ends up here.
  UpdateButtons();
}

void SourceTreeSettingsDlg::UpdateButtons() {
  const ui::Control& list = Item(kList);
  std::string name = vs::Narrow(ReadText(kName));
  std::string path = vs::Narrow(ReadText(kPath));
  bool filled = !name.empty() && !path.empty();
  bool selected = HasSelection(list);
  Item(kAdd).enabled = filled && !InList(name);
  bool canChange = false;
  if (selected && filled) {
    const auto& row = list.rows[list.selection];
    // Allows a rename to an unused name, or a new path under the same name. For the row "Lib",
    // "/a": "Lib", "/b" passes, "Lib2", "/a" passes unless "Lib2" is listed, and "Lib", "/a" has
    // nothing to change.
    canChange = (name != row[0] && !InList(name)) || (name == row[0] && path != row[1]);
  }
  Item(kChange).enabled = canChange;
  Item(kRemove).enabled = selected;
}

// ---- Applications -----------------------------------------------------------------

const AppsSettingsDlg::Row AppsSettingsDlg::kRows[kAppCount] = {
    {202, 252, 201, kAppCompiler, "Compiler:", "Please Select the Compiler Application"},
    {203, 253, 259, kAppLinker, "Linker:", "Please Select the Linker Application"},
    {204, 254, 260, kAppDebugger, "Debugger:", "Please Select the Debugger Application"},
    {207, 257, 263, kAppComUtil, "Run Utility:", "Please Select the Run Utility Application"},
    {205, 255, 261, kAppAssembler, "Assembler:", "Please Select the Assembler Application"},
    {206, 256, 262, kAppVUAssembler, "VU Assembler:", "Please Select the VU Assembler Application"},
};

AppsSettingsDlg::AppsSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui) : SettingsPage(kTemplate, prefs, ui) {
  // Each table row ties three control ids to one entry of mApps. Loading, saving and choosing go
  // through the same table, so an application needs its row there to appear at all.
  for (const Row& row : kRows) {
    Add(row.label, ui::Kind::kStatic, row.labelText);
    Add(row.edit, ui::Kind::kEdit);
    Add(row.button, ui::Kind::kButton, "Choose...");
  }
  Add(kVerbose, ui::Kind::kCheckbox, "Make Applications Verbose");
}

void AppsSettingsDlg::OnInitDialog() {
  std::wstring target = Target();
  const char* variable = target == L"PS2" ? "VXFolder_PS2" : target == L"GCN" ? "VXFolder_GCN" : nullptr;
  const char* folder = variable != nullptr ? std::getenv(variable) : nullptr;
  // For other targets, or with the variable unset, mStartFolder keeps the value it had.
  if (folder != nullptr) mStartFolder = folder;
  if (target == L"GCN") {
    // The application number serves as row index here, so the VU assembler's position in kRows
    // must equal kAppVUAssembler. Reordering the table would hide another application's controls.
    const Row& vu = kRows[kAppVUAssembler];
    // Hidden but not removed: LoadPage and SavePage still pass through this row, so the stored
    // setting is carried along unchanged.
    for (int id : {vu.label, vu.edit, vu.button}) Item(id).visible = false;
  }
  LoadPage();
}

void AppsSettingsDlg::LoadPage() {
  for (const Row& row : kRows) WriteText(row.edit, mPrefs->mApps[row.app]);
  Item(kVerbose).checked = mPrefs->mVerbose;
}

void AppsSettingsDlg::SavePage() {
  for (const Row& row : kRows) mPrefs->mApps[row.app] = ReadText(row.edit);
  mPrefs->mVerbose = Item(kVerbose).checked;
}

void AppsSettingsDlg::OnCommand(int id) {
  for (const Row& row : kRows) {
    if (row.button != id) continue;
    // The start folder is not updated from the file chosen, so each chooser on this page opens in
    // the same place.
    ui::ModalUi::FileRequest request{row.title, "Executable Files (*.exe)", "*.exe", mStartFolder, 0x1804};
    std::string chosen = mUi != nullptr ? mUi->ChooseFile(request) : std::string();
    // A cancelled chooser leaves the path in the edit as it was.
    if (!chosen.empty()) Item(row.edit).text = chosen;
    return;
  }
  if (id == kVerbose) return;  // the box keeps its own state until SavePage
  SettingsPage::OnCommand(id);
}

}  // namespace vx::addin
