// The Compiler, Linker and Assembler pages: each edits the entry of the
// current configuration in one per-configuration map. Lists hold their
// items at fixed indices, and the selected index is the field's value.
#include <array>
#include <cstdio>

#include "dte_globals.h"
#include "settingspage.h"

namespace vx::addin {

namespace {

// Moves compiler, linker and assembler settings between dialog controls and the ProjectPrefs entry
// of the current configuration. Constructors create the controls, OnInitDialog fills the lists and
// then calls LoadPage, and SavePage copies the controls back into the same entry. The compiler
// page is driven by two tables that pair a control id with a member of CompilerPrefs, so creating,
// loading and saving walk the same rows. Load and save both ask ProjectPrefs for its current entry
// at the time of the call, so whoever switches the configuration must save before the switch and
// load after it.
struct CheckRow {
  int id;
  const char* text;
  bool CompilerPrefs::*field;
};
constexpr std::array<CheckRow, 10> kCompilerChecks = {{
    {213, "Activate C++ Compiler", &CompilerPrefs::mCppCompiler},
    {214, "Enable C++ Exceptions", &CompilerPrefs::mCppExceptions},
    {215, "Enable RTTI", &CompilerPrefs::mRTTI},
    {216, "Enable bool Support", &CompilerPrefs::mBoolSupport},
    {217, "Enums Always Int", &CompilerPrefs::mEnumsAlwaysInt},
    {218, "Enable wchar_t Support", &CompilerPrefs::mWcharSupport},
    {219, "Generate Debug Info", &CompilerPrefs::mDebugInfo},
    {230, "Auto-Inline", &CompilerPrefs::mAutoInline},
    {231, "Deferred Inlining", &CompilerPrefs::mDeferredInlining},
    {235, "Treat All Warnings As Errors", &CompilerPrefs::mWarningsAsErrors},
}};

// One drop list: the position of a text in items is the number stored in field, so reordering or
// inserting items changes the meaning of values already stored.
struct ListRow {
  int id;
  std::vector<std::string> items;
  int CompilerPrefs::*field;
};
// The rows hold vectors, so unlike the checkbox table they can't be a constexpr array; they are
// built once, on the first call, and shared afterwards. Index and label may differ: in the inline
// depth list the label "3" is stored as 4, because two named choices come before "1".
const std::array<ListRow, 4>& CompilerLists() {
  static const std::array<ListRow, 4> rows = {{
      {229, {"Don't Inline", "Smart", "1", "2", "3", "4", "5", "6", "7", "8"}, &CompilerPrefs::mInlineDepth},
      {234, {"Off", "On", "All"}, &CompilerPrefs::mWarningLevel},
      {239, {"Size", "Speed"}, &CompilerPrefs::mOptimizeFor},
      {240, {"Off", "1", "2", "3", "4"}, &CompilerPrefs::mOptimizationLevel},
  }};
  return rows;
}

// Selects the first item as a starting point; the LoadPage that follows in OnInitDialog replaces
// it with the stored value.
void FillList(ui::Control& list, const std::vector<std::string>& items) {
  list.items = items;
  list.selection = 0;
}

// A selection outside the list (none) leaves the field as it was.
void ReadSelection(const ui::Control& list, int& field) {
  // This also preserves a stored number the list doesn't know: with three items and a stored 7,
  // LoadPage selects 7, the test fails here on saving, and the field is still 7.
  if (list.selection >= 0 && list.selection < static_cast<int>(list.items.size())) field = list.selection;
}

}  // namespace

std::wstring SettingsPage::Target() const {
  std::wstring target;
  vs::Project* project = mPrefs != nullptr ? mPrefs->project() : nullptr;
  // The result of the read is not checked, since target starts out empty and an empty text is the
  // answer for no target.
  if (project != nullptr) dte::GetGlobalString(project->GetGlobals(), keys::kTarget, target);
  return target;
}

CompilerSettingsDlg::CompilerSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui)
    : SettingsPage(kTemplate, prefs, ui) {
  for (const CheckRow& row : kCompilerChecks) Add(row.id, ui::Kind::kCheckbox, row.text);
  Add(224, ui::Kind::kStatic, "Prefix File:");
  Add(225, ui::Kind::kEdit);
  Add(226, ui::Kind::kStatic, "Extra Options:");
  Add(227, ui::Kind::kEdit);
  Add(220, ui::Kind::kGroup, "Inline");
  Add(221, ui::Kind::kStatic, "Inline Depth:");
  Add(232, ui::Kind::kGroup, "Warnings");
  Add(233, ui::Kind::kStatic, "Warning Level:");
  Add(236, ui::Kind::kGroup, "Optimization");
  Add(237, ui::Kind::kStatic, "Optimize For:");
  Add(238, ui::Kind::kStatic, "Optimization Level:");
  // The lists are created without items; OnInitDialog must fill them before a selection can be
  // read back, because ReadSelection ignores every index of an empty list.
  for (const ListRow& row : CompilerLists()) Add(row.id, ui::Kind::kDropList);
}

void CompilerSettingsDlg::OnInitDialog() {
  for (const ListRow& row : CompilerLists()) FillList(Item(row.id), row.items);
  LoadPage();
}

void CompilerSettingsDlg::LoadPage() {
  // A reference, not a copy, fetched anew on each call because the current configuration can
  // change between two calls.
  CompilerPrefs& p = mPrefs->CurrentCompiler();
  for (const ListRow& row : CompilerLists()) Item(row.id).selection = p.*row.field;
  for (const CheckRow& row : kCompilerChecks) Item(row.id).checked = p.*row.field;
  WriteText(225, p.mPrefixFile);
  WriteText(227, p.mExtraOptions);
}

void CompilerSettingsDlg::SavePage() {
  CompilerPrefs& p = mPrefs->CurrentCompiler();
  for (const ListRow& row : CompilerLists()) ReadSelection(Item(row.id), p.*row.field);
  // Unlike the lists, a checkbox has no "no choice" state, so its value is stored unconditionally.
  for (const CheckRow& row : kCompilerChecks) p.*row.field = Item(row.id).checked;
  p.mPrefixFile = ReadText(225);
  p.mExtraOptions = ReadText(227);
}

// Control ids are local to a page: 220 is the link map checkbox here but a group box on the
// compiler page, so an id means nothing without its page.
LinkerSettingsDlg::LinkerSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui) : SettingsPage(kTemplate, prefs, ui) {
  Add(219, ui::Kind::kCheckbox, "Generate Debug Info");
  Add(220, ui::Kind::kCheckbox, "Generate Link Map");
  Add(218, ui::Kind::kStatic, "Project Type:");
  Add(217, ui::Kind::kDropList);
  Add(215, ui::Kind::kStatic, "Output Filename:");
  Add(216, ui::Kind::kEdit);
  Add(226, ui::Kind::kStatic, "Extra Options:");
  Add(227, ui::Kind::kEdit);
}

void LinkerSettingsDlg::OnInitDialog() {
  // The order fixes the stored project type: 0 for Application, 1 for Library.
  FillList(Item(217), {"Application", "Library"});
  LoadPage();
}

void LinkerSettingsDlg::LoadPage() {
  LinkerPrefs& p = mPrefs->CurrentLinker();
  Item(217).selection = p.mProjectType;
  Item(219).checked = p.mDebugInfo;
  Item(220).checked = p.mLinkMap;
  WriteText(216, p.mOutputFile);
  WriteText(227, p.mExtraOptions);
}

void LinkerSettingsDlg::SavePage() {
  LinkerPrefs& p = mPrefs->CurrentLinker();
  ReadSelection(Item(217), p.mProjectType);
  p.mDebugInfo = Item(219).checked;
  p.mLinkMap = Item(220).checked;
  p.mOutputFile = ReadText(216);
  p.mExtraOptions = ReadText(227);
}

AssemblerSettingsDlg::AssemblerSettingsDlg(ProjectPrefs* prefs, ui::ModalUi* ui)
    : SettingsPage(kTemplate, prefs, ui) {
  Add(228, ui::Kind::kStatic, "Assembler Options:");
  Add(229, ui::Kind::kEdit);
  Add(230, ui::Kind::kStatic, "VU Assembler Options:");
  Add(231, ui::Kind::kEdit);
}

void AssemblerSettingsDlg::OnInitDialog() {
  // GameCube has no VU assembler; its options stay in the model all the same.
  if (Target() == L"GCN") {
    Item(230).visible = false;
    Item(231).visible = false;
  }
  LoadPage();
}

void AssemblerSettingsDlg::LoadPage() {
  AssemblerPrefs& p = mPrefs->CurrentAssembler();
  WriteText(229, p.mAsmOptions);
  WriteText(231, p.mVUAsmOptions);
}

void AssemblerSettingsDlg::SavePage() {
  AssemblerPrefs& p = mPrefs->CurrentAssembler();
  // Both texts are copied even while the VU controls are hidden; the hidden edit still holds what
  // LoadPage put there, so saving hands the same text back.
  p.mAsmOptions = ReadText(229);
  p.mVUAsmOptions = ReadText(231);
}

}  // namespace vx::addin
