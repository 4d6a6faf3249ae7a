// The options dialog; see varnixcraftoptionsdlg.h.
#include "varnixcraftoptionsdlg.h"

#include <new>
#include <iostream>
#include <ostream>

#include "dte_globals.h"
#include "listsettingsdlg.h"

namespace vx::addin {

namespace {

// Runs six settings pages over one shared ProjectPrefs and decides when each page copies its
// controls in or out. OnInitDialog picks the configuration, loads the preferences, then creates
// and initialises the pages. A change of configuration saves four pages under the old name and
// reloads them under the new one, while OK saves all six and then writes the preferences and the
// project. The texts, names and pages share one index order, the one of PageIndex, and the
// selected tab is used directly as a page index.
constexpr std::array<const char*, VarnixcraftOptionsDlg::kPageCount> kTabTexts = {
    "Compiler", "Linker", "Assembler", "Includes", "Source Trees", "Applications"};
// What a page that could not be made is called in the complaint.
constexpr std::array<const char*, VarnixcraftOptionsDlg::kPageCount> kPageNames = {
    "compiler", "linker", "assembler", "include", "source tree", "applications"};
// The pages that follow the configuration list.
constexpr std::array<int, 4> kPerConfigurationPages = {
    VarnixcraftOptionsDlg::kCompilerPage, VarnixcraftOptionsDlg::kLinkerPage,
    VarnixcraftOptionsDlg::kAssemblerPage, VarnixcraftOptionsDlg::kIncludesPage};

}  // namespace

VarnixcraftOptionsDlg::VarnixcraftOptionsDlg(vs::Project* project, ui::ModalUi* ui, std::ostream* out)
    : Dialog(kTemplate, "Varnixcraft Options"),
      m_Project(project),
      mUi(ui),
      mOut(out != nullptr ? out : &std::cout),
      mPrefs(project, ui) {
  Add(kSettingsForLabel, ui::Kind::kStatic, "Settings For:");
  Add(kConfigList, ui::Kind::kDropList);
  Add(kTabs, ui::Kind::kTab);
  Add(ui::kIdOk, ui::Kind::kButton, "OK");
  Add(ui::kIdCancel, ui::Kind::kButton, "Cancel");
}

// The pages keep a pointer to mPrefs, which is declared before mPages and is therefore destroyed
// after them. The default case serves kAppsPage.
std::unique_ptr<SettingsPage> VarnixcraftOptionsDlg::CreatePage(int index) {
  switch (index) {
    case kCompilerPage: return std::make_unique<CompilerSettingsDlg>(&mPrefs, mUi);
    case kLinkerPage: return std::make_unique<LinkerSettingsDlg>(&mPrefs, mUi);
    case kAssemblerPage: return std::make_unique<AssemblerSettingsDlg>(&mPrefs, mUi);
    case kIncludesPage: return std::make_unique<IncludeSettingsDlg>(&mPrefs, mUi);
    case kSourceTreesPage: return std::make_unique<SourceTreeSettingsDlg>(&mPrefs, mUi);
    default: return std::make_unique<AppsSettingsDlg>(&mPrefs, mUi);
  }
}

void VarnixcraftOptionsDlg::OnInitDialog() {
  std::wstring name;
  if (m_Project != nullptr && m_Project->Name(name)) set_caption(caption() + " - " + vs::Narrow(name));

  ui::Control& configs = Item(kConfigList);
  std::wstring active;
  std::vector<std::wstring> rows;
  // Without a project there is neither an active name nor any row, and the dialog still opens with
  // an empty list.
  bool hasActive = m_Project != nullptr && m_Project->ActiveConfigurationName(active);
  if (m_Project != nullptr) m_Project->ConfigurationRowNames(rows);
  configs.selection = 0;
  for (const std::wstring& row : rows) {
    // The size before the push is the index this row is about to get: with rows Debug and Release
    // and Release active, one item is present when Release comes up, so the selection becomes 1.
    if (hasActive && row == active) configs.selection = static_cast<int>(configs.items.size());
    configs.items.push_back(vs::Narrow(row));
  }
  if (configs.items.empty()) configs.selection = -1;
  // Must be set before the pages are initialised, since their LoadPage reads the entry of this
  // configuration.
  mPrefs.mCurrentConfig = hasActive ? active : L"Debug";

  mPrefs.Load();

  ui::Control& tabs = Item(kTabs);
  tabs.items.assign(kTabTexts.begin(), kTabTexts.end());
  tabs.selection = 0;
  for (int i = 0; i < kPageCount; ++i) {
    try {
      mPages[i] = CreatePage(i);
    } catch (const std::bad_alloc&) {
      if (mOut != nullptr)
        *mOut << "Whoops: Error: Out of memory trying to create " << kPageNames[i] << " settings dialog.";
      // Everything after this point needs all six pages: give up on the dialog.
      EndDialog(ui::kIdCancel);
      return;
    }
    // Each page loads its controls here, which is why mPrefs.Load has to come before the loop.
    mPages[i]->OnInitDialog();
  }
  for (int i = 0; i < kPageCount; ++i) mPages[i]->set_shown(i == kCompilerPage);
}

void VarnixcraftOptionsDlg::SavePerConfigurationPages() {
  // The source tree and application pages are left out because their settings don't follow the
  // configuration list; Accept saves them.
  for (int i : kPerConfigurationPages) mPages[i]->SavePage();
}

void VarnixcraftOptionsDlg::LoadPerConfigurationPages() {
  for (int i : kPerConfigurationPages) mPages[i]->LoadPage();
}

void VarnixcraftOptionsDlg::OnCommand(int id) {
  if (id == kConfigList) {
    // The pages still show the configuration mCurrentConfig names.
    std::string chosen = Item(kConfigList).SelectedText();
    if (chosen.empty()) return;  // no configuration to show instead
    // The order matters. Going from Debug to Release, the controls still hold Debug's values;
    // naming Release first would store them in Release's entry.
    SavePerConfigurationPages();
    mPrefs.mCurrentConfig = vs::Widen(chosen);
    LoadPerConfigurationPages();
  } else if (id == kTabs) {
    TabChanged();
  } else if (id == ui::kIdOk) {
    Accept();
  } else if (id == ui::kIdCancel) {
    EndDialog(ui::kIdCancel);
  }
}

void VarnixcraftOptionsDlg::TabChanging() {
  // With an empty configuration list the pages keep the configuration they
  // were given, rather than saving under an empty name.
  if (std::string shown = Item(kConfigList).SelectedText(); !shown.empty()) mPrefs.mCurrentConfig = vs::Widen(shown);
  // Saves without reloading: the configuration stays the same, so the controls already show what
  // was just stored.
  SavePerConfigurationPages();
}

void VarnixcraftOptionsDlg::TabChanged() {
  int shown = Item(kTabs).selection;
  for (int i = 0; i < kPageCount; ++i) mPages[i]->set_shown(i == shown);
}

void VarnixcraftOptionsDlg::SelectTab(int index) {
  // Keeps the order of a real tab click: the before step runs while the old tab is still selected,
  // the after step once the new index is in place.
  TabChanging();
  Item(kTabs).selection = index;
  TabChanged();
}

void VarnixcraftOptionsDlg::Accept() {
  // With no mUi there is nobody to ask, which counts as a refusal.
  if (mUi == nullptr || mUi->MessageBox(kRecompileQuestion, kRecompileCaption, kRecompileStyle) != ui::kIdOk)
    return;  // stays open with the edits intact
  // The pages hold the latest edits of the configuration on show; edits to other configurations
  // went into mPrefs when the list moved away from them. All of it must be in mPrefs before Save,
  // and Save must run before the project itself is saved.
  for (auto& page : mPages) page->SavePage();
  mPrefs.Save();
  dte::SaveProject(m_Project);
  EndDialog(ui::kIdOk);
}

}  // namespace vx::addin
