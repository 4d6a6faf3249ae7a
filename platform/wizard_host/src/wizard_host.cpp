// The wizard host's dialogs, project model, library loading and the run
// that writes a new project. See wizard_host.h for the order of a run.
#include "vx/wizard/wizard_host.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "vx/make_folder.h"
#include "vx/output_file.h"
#include "vx/paths.h"
#include "vx/text.h"

namespace fs = std::filesystem;

namespace vx::wizard {

// --- Dialog models -------------------------------------------------------

Control& DialogModel::Add(Control c) {
  controls_.push_back(std::move(c));
  return controls_.back();
}

Control& DialogModel::Item(int id) {
  // The scan runs in the order the controls were added, and Add does not refuse a repeated id, so
  // the first control with the id wins.
  for (Control& c : controls_)
    if (c.id == id) return c;
  // An unknown id throws instead of giving back a null, which lets Finish read the controls it
  // asks for without testing them.
  throw WizardError("dialog has no control " + std::to_string(id));
}

// Casting const away is sound here because the other Item only searches the controls and changes
// none of them.
const Control& DialogModel::Item(int id) const { return const_cast<DialogModel*>(this)->Item(id); }

// Gives the first problem found as a sentence for the user, or an empty string when the name can
// be used. ParseNewProjInf puts every destination name through the same checks, so a rule added or
// relaxed here also changes which template files a wizard may write.
std::string ProjectNameProblem(const std::string& name) {
  if (name.empty()) return "the project name is empty";
  // Long names make paths the original hosts cannot open (260 characters
  // with the folder); keep well inside that. A letter outside ASCII is one
  // character however many bytes UTF-8 gives it.
  size_t characters = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. For a letter stored as C3
  // A9, C3 masks to C0 and counts, A9 masks to 80 and does not, which makes one character.
  for (unsigned char c : name) characters += (c & 0xc0) != 0x80;
  if (characters > 64) return "the project name \"" + name + "\" is longer than 64 characters";
  if (name == "." || name == "..")
    return "the project name \"" + name + "\" names a folder, not a project";
  // The bytes are taken as unsigned: as signed chars, the bytes of a UTF-8 letter would be
  // negative and would pass for control characters below 0x20.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return "the project name \"" + name + "\" holds a control character";
    if (c == '/' || c == '\\' || c == ':')
      return "the project name \"" + name + "\" holds a path separator ('" +
             std::string(1, static_cast<char>(c)) + "')";
    if (std::string_view("<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
      return "the project name \"" + name + "\" holds '" + std::string(1, static_cast<char>(c)) +
             "', which a file name cannot hold";
  }
  // front() and back() need a name that is not empty, which the first check ensures. A leading dot
  // is accepted.
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.')
    return "the project name \"" + name + "\" begins or ends with a blank or ends with a dot";
  // The name heads the project file's sections, "[NAME - Win32 Debug]":
  // a bracket would end the header early or open one of its own.
  if (size_t bracket = name.find_first_of("[]"); bracket != std::string::npos)
    return "the project name \"" + name + "\" holds '" + name[bracket] +
           "', which a section name cannot hold";
  return {};
}

// --- Tool settings -------------------------------------------------------

std::vector<std::string> SplitSwitches(const std::string& settings) {
  // Words are blank-separated; a double quote keeps blanks in a word.
  std::vector<std::string> words;
  // The quotes stay part of the word. For /D "A B" /c the loop gives the words /D, "A B" and /c,
  // and the second loop joins them into the switches /D "A B" and /c. A quote left open runs to
  // the end of the settings.
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : settings) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t')) {
      // Testing inWord keeps a run of blanks from producing empty words, and the second loop
      // relies on that when it looks at w[0].
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    word += c;
    inWord = true;
  }
  if (inWord) words.push_back(word);

  std::vector<std::string> switches;
  for (const std::string& w : words) {
    // A word without a leading slash or dash is the argument of the switch before it; the very
    // first word has none before it and stands alone. Joining with a single blank makes
    // differently spaced settings compare equal when switches are added or removed.
    if (switches.empty() || w[0] == '/' || w[0] == '-')
      switches.push_back(w);
    else
      switches.back() += " " + w;
  }
  return switches;
}

// Finds the tool's switches or creates an empty entry at the end, so tools keep the order of their
// first mention. Tool names are compared exactly, including case. Callers finish with the returned
// reference before they ask for another tool.
std::vector<std::string>& ProjectConfiguration::ToolEntry(const std::string& tool) {
  for (auto& [name, switches] : tools_)
    if (name == tool) return switches;
  tools_.emplace_back(tool, std::vector<std::string>{});
  return tools_.back().second;
}

// Adds switch by switch and skips one that is already there, so repeating a call changes nothing.
// The comparison is on the whole text: /O2 does not displace an existing /Od, which has to be
// removed separately.
void ProjectConfiguration::AddToolSettings(const std::string& tool, const std::string& settings,
                                           const Reserved&) {
  std::vector<std::string>& have = ToolEntry(tool);
  for (const std::string& s : SplitSwitches(settings))
    if (std::find(have.begin(), have.end(), s) == have.end()) have.push_back(s);
}

// Removes whole switches whose text matches exactly: with /D "WIN32" present, removing /D alone
// leaves it in place. A switch that is not there is ignored.
void ProjectConfiguration::RemoveToolSettings(const std::string& tool, const std::string& settings,
                                              const Reserved&) {
  std::vector<std::string>& have = ToolEntry(tool);
  for (const std::string& s : SplitSwitches(settings)) std::erase(have, s);
}

// Joins the switches with single blanks in the order they were added. A tool without an entry
// gives the same empty string as a tool without switches.
std::string ProjectConfiguration::ToolSettings(const std::string& tool) const {
  std::string r;
  for (const auto& [name, switches] : tools_) {
    if (name != tool) continue;
    for (const std::string& s : switches) r += (r.empty() ? "" : " ") + s;
  }
  return r;
}

// The configuration is recognised by a case-sensitive search within its name, so "Win32 Debug"
// gets the debug switches. Debug is tested first and wins if a name holds both words; a name with
// neither gets the common switches alone.
std::string StockCompilerSwitches(const std::string& platformConfiguration) {
  std::string common = "/nologo /GX /D \"WIN32\" /D \"_WINDOWS\" /D \"_MBCS\" /YX /c";
  if (platformConfiguration.find("Debug") != std::string::npos)
    return common + " /MDd /Gm /ZI /Od /D \"_DEBUG\" /GZ";
  if (platformConfiguration.find("Release") != std::string::npos) return common + " /O2 /DNDEBUG";
  return common;
}

std::string StockLinkerSwitches() { return "/nologo"; }

// Builds one configuration per platform name; project Hello with "Win32 Debug" yields "Hello -
// Win32 Debug", which later heads its section in the project file. The body must use name_, since
// the name parameter has already been moved from.
NewProject::NewProject(std::string name, const std::vector<std::string>& platformConfigurations)
    : name_(std::move(name)) {
  for (const std::string& pc : platformConfigurations) {
    auto config = std::make_unique<ProjectConfiguration>(name_ + " - " + pc);
    // The tool chain's replacements start from the same switches as the
    // tools they stand for.
    for (const char* tool : {"cl.exe", "vxcl.exe"})
      config->AddToolSettings(tool, StockCompilerSwitches(pc), Reserved{});
    for (const char* tool : {"link.exe", "vxlink.exe"})
      config->AddToolSettings(tool, StockLinkerSwitches(), Reserved{});
    // Each configuration is allocated on its own, so its address does not change as configs_ grows
    // and the pointers from Configurations stay good.
    configs_.push_back(std::move(config));
  }
}

// The pointers are borrowed: the project keeps ownership, and they must not be used after it is
// destroyed.
std::vector<Configuration*> NewProject::Configurations() {
  std::vector<Configuration*> r;
  for (auto& c : configs_) r.push_back(c.get());
  return r;
}

// Writes a [Project] section, then one section per configuration with a line for each tool. With
// files a.cpp and b.h the list reads Files=a.cpp;b.h, and with none the key stays with nothing
// after it. Finish calls this after the wizard has customised the project, so the text reflects
// those changes.
std::string NewProject::ProjectFileText(const std::string& wizardName) const {
  std::string t = "[Project]\nName=" + name_ + "\nWizard=" + wizardName + "\nFiles=";
  for (size_t i = 0; i < files.size(); ++i) t += (i ? ";" : "") + files[i];
  t += "\n";
  for (const auto& c : configs_) {
    t += "\n[" + c->Name() + "]\n";
    for (const auto& [tool, switches] : c->Tools()) t += tool + "=" + c->ToolSettings(tool) + "\n";
  }
  return t;
}

// --- Loading a wizard library ----------------------------------------------

WizardLibrary::WizardLibrary(const std::string& path) : path_(path), name_(vx::paths::Stem(path)) {
  // RTLD_NOW resolves every function at load, so a library with unresolved functions fails here
  // with a message and not in the middle of a run. RTLD_LOCAL keeps its symbols from being used to
  // resolve those of libraries loaded later.
  handle_ = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    // dlerror may itself return null, and a std::string must not be built from a null pointer,
    // hence the fallback text.
    const char* why = ::dlerror();
    throw WizardError(path + ": cannot be loaded as a wizard library (" +
                      (why != nullptr ? why : "unknown reason") + ")");
  }
  auto getWizard = reinterpret_cast<VXWizardGetWizardFn>(::dlsym(handle_, kVxWizardGetWizard));
  templates_ = static_cast<const TemplateResource*>(::dlsym(handle_, kVxWizardTemplates));
  // A constructor that throws never gets its destructor run, so each failure from here on must
  // close the handle itself before throwing.
  if (getWizard == nullptr || templates_ == nullptr) {
    ::dlclose(handle_);
    throw WizardError(path + ": not a wizard library (it does not export " + kVxWizardGetWizard +
                      " and " + kVxWizardTemplates + ")");
  }
  // The wizard object comes from the library and is only borrowed; the host never deletes it.
  wizard_ = getWizard();
  if (wizard_ == nullptr) {
    ::dlclose(handle_);
    throw WizardError(path + ": the library registered no wizard");
  }
}

WizardLibrary::~WizardLibrary() {
  // The wizard must let go of its host before dlclose, because its code may be unmapped by that
  // call. A WizardRun calls the wizard in its own destructor, so the library has to outlive every
  // run that uses it.
  wizard_->AttachHost(nullptr);
  ::dlclose(handle_);
}

// The library's table ends with an entry whose name is null; without that entry the loop would run
// past the table. Names match without regard to case, and the first match wins.
const TemplateResource* WizardLibrary::FindTemplate(const std::string& name) const {
  for (const TemplateResource* t = templates_; t->name != nullptr; ++t)
    if (vx::text::EqualsIgnoringCase(t->name, name)) return t;
  return nullptr;
}

// --- NEWPROJ.INF -----------------------------------------------------------

std::vector<TemplateCopy> ParseNewProjInf(const std::string& text) {
  // Each line holds optional flags, a template name, a tab and a file name. For "+=main.cpp", a
  // tab and "Hello.cpp", both flags are set, the source is main.cpp and the destination Hello.cpp.
  std::vector<TemplateCopy> copies;
  std::istringstream in(text);
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    // The carriage return goes first, or the blank line of a CRLF file would not look empty and
    // would not end the list.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("$$//")) continue;
    // An empty line ends the list instead of being skipped, so whatever follows it is not read.
    if (line.empty()) break;
    std::string where = "NEWPROJ.INF line " + std::to_string(lineNumber) + ": ";
    size_t tab = line.find('\t');
    if (tab == std::string::npos)
      throw WizardError(where + "no tab between the template and the file name");
    TemplateCopy copy;
    size_t i = 0;
    // Flags may come in either order. Stopping at the tab keeps the loop out of the file name,
    // which may itself begin with one of these characters.
    for (; i < tab && (line[i] == '+' || line[i] == '='); ++i)
      (line[i] == '+' ? copy.addToProject : copy.copyOnly) = true;
    copy.source = line.substr(i, tab - i);
    // Only the first tab separates; a second one lands in the file name and is refused below as a
    // control character.
    copy.destination = line.substr(tab + 1);
    if (copy.source.empty()) throw WizardError(where + "no template name");
    // The template decides the file name; it must stay inside the project
    // folder like the project name itself.
    if (std::string problem = ProjectNameProblem(copy.destination); !problem.empty())
      throw WizardError(where + "the file name \"" + copy.destination + "\" cannot be used");
    // Names differing only in case count as the same file, since on a file system that ignores
    // case the second would replace the first.
    for (const TemplateCopy& c : copies)
      if (vx::text::EqualsIgnoringCase(c.destination, copy.destination))
        throw WizardError(where + "the file \"" + copy.destination + "\" is named twice");
    copies.push_back(std::move(copy));
  }
  return copies;
}

// --- A run ------------------------------------------------------------------

WizardRun::WizardRun(WizardLibrary& library, NewProjectChoices choices)
    : library_(library), choices_(std::move(choices)) {}

WizardRun::~WizardRun() {
  // The wizard is told it is dismissed however the run ended.
  if (started_ && !exited_) library_.Wizard().ExitCustomAppWiz();
  library_.Wizard().AttachHost(nullptr);
}

// The map lives in the wizard, not in the run, so the next Start on the same library empties what
// this reference shows.
const std::map<std::string, std::string>& WizardRun::Dictionary() const {
  return library_.Wizard().m_Dictionary;
}

void WizardRun::Start() {
  std::string nameProblem = ProjectNameProblem(choices_.name);
  // The dialog is filled before any check throws, so a caller that catches the error can still
  // show the dialog with its message and a disabled OK.
  newProjectDialog_ = DialogModel();
  newProjectDialog_.Add({.id = kIdcProjectType, .text = library_.Name(), .enabled = false});
  newProjectDialog_.Add({.id = kIdcProjectName, .text = choices_.name});
  newProjectDialog_.Add({.id = kIdcLocation, .text = choices_.folder});
  newProjectDialog_.Add(
      {.id = kIdcNameError, .text = nameProblem, .visible = !nameProblem.empty()});
  newProjectDialog_.Add(
      {.id = kIdOk, .text = "OK", .enabled = nameProblem.empty() && !choices_.folder.empty()});
  newProjectDialog_.Add({.id = kIdCancel, .text = "Cancel"});
  if (!nameProblem.empty()) throw WizardError(nameProblem);
  if (choices_.folder.empty()) throw WizardError("no project folder given");
  // The error_code overloads report failures without throwing, so the errors leaving these checks
  // are WizardErrors with a readable text.
  std::error_code ec;
  if (fs::exists(choices_.folder, ec) && !fs::is_directory(choices_.folder, ec))
    throw WizardError(choices_.folder + ": exists and is not a folder");
  // A folder that cannot be made is said before the wizard runs.
  if (std::string why = paths::WhatIsInTheWay(choices_.folder); !why.empty())
    throw WizardError(choices_.folder + ": the project folder cannot be made: " + why);

  CustomAppWiz& wizard = library_.Wizard();
  // The host is attached before InitCustomAppWiz, during which the wizard may call back into this
  // run.
  wizard.AttachHost(this);
  // The dictionary belongs to this run: a second run in the same process
  // must not see the first one's project.
  wizard.m_Dictionary.clear();
  wizard.m_Dictionary["root"] = choices_.name;
  wizard.m_Dictionary["ROOT"] = vx::text::Upper(choices_.name);
  wizard.m_Dictionary["FULL_DIR_PATH"] = vx::paths::Join(choices_.folder, "");
  steps_ = 0;
  // Set before the wizard is initialised, so that the destructor still calls ExitCustomAppWiz if
  // initialisation throws or the step count is refused.
  started_ = true;
  wizard.InitCustomAppWiz();
  if (steps_ < 0) throw WizardError(library_.Path() + ": the wizard set a negative step count");

  // The step frame opens on the first step; a wizard without steps only
  // offers Finish.
  int first = steps_ > 0 ? 1 : 0;
  stepFrame_ = DialogModel();
  stepFrame_.Add({.id = kIdcStepText,
                  .text = steps_ > 0 ? "Step 1 of " + std::to_string(steps_) : std::string(),
                  .visible = steps_ > 0});
  stepFrame_.Add({.id = kIdWizBack, .text = "< Back", .enabled = wizard.Back(first) != kNoStep});
  stepFrame_.Add({.id = kIdWizNext, .text = "Next >", .enabled = wizard.Next(first) != kNoStep});
  stepFrame_.Add({.id = kIdWizFinish, .text = "Finish"});
  stepFrame_.Add({.id = kIdCancel, .text = "Cancel"});
}

// False means the library has no such template, and contents is then left as it was.
bool WizardRun::LoadTemplate(const std::string& name, std::string& contents) {
  const TemplateResource* t = library_.FindTemplate(name);
  if (t == nullptr) return false;
  // The stored size is used, not a terminating zero, so templates with zero bytes, such as images,
  // arrive whole.
  contents.assign(reinterpret_cast<const char*>(t->data), t->size);
  return true;
}

// Replaces each $$KEY$$ with its dictionary value and drops lines starting with $$//, line end
// included. With ROOT set to HELLO, "class $$ROOT$$App;" becomes "class HELLOApp;". An unknown or
// unclosed macro is an error, so no half-expanded text is returned.
std::string WizardRun::ProcessTemplate(const std::string& name, const std::string& text) {
  const auto& dictionary = library_.Wizard().m_Dictionary;
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t eol = text.find('\n', pos);
    size_t next = eol == std::string::npos ? text.size() : eol + 1;
    std::string_view line(text.data() + pos, next - pos);
    if (line.starts_with("$$//")) {
      pos = next;
      continue;
    }
    for (size_t i = 0; i < line.size();) {
      if (line.substr(i).starts_with("$$")) {
        // The search stays within the current line, so a macro cannot span two lines.
        size_t end = line.find("$$", i + 2);
        if (end == std::string_view::npos)
          throw WizardError(name + ": a \"$$\" without its closing \"$$\"");
        std::string key(line.substr(i + 2, end - i - 2));
        auto it = dictionary.find(key);
        if (it == dictionary.end())
          throw WizardError(name + ": the macro \"" + key + "\" is not in the dictionary");
        // The value goes straight to the output and is not scanned again, so a $$ inside a project
        // name is not taken for a macro. In the example above, i moves from 6 to 14, just past the
        // closing $$.
        out += it->second;
        i = end + 2;
      } else {
        out += line[i++];
      }
    }
    pos = next;
  }
  return out;
}

// The names this run writes that the folder already holds, comma-separated.
// A link or a folder under one of those names is never written through.
std::string WizardRun::ScanExisting() const {
  // The names are listed in a fixed order, because Finish compares the resulting string with the
  // one from Prepare.
  std::vector<std::string> names;
  for (const TemplateCopy& c : copies_) names.push_back(c.destination);
  names.push_back(ProjectFileName());
  std::string existing;
  for (const std::string& n : names) {
    std::error_code ec;
    fs::path p = fs::path(choices_.folder) / n;
    // symlink_status looks at the link itself, so a link whose target is missing is caught as
    // well.
    if (fs::is_symlink(fs::symlink_status(p, ec)))
      throw WizardError(p.string() + ": is a symbolic link; the wizard writes only plain files");
    if (fs::exists(fs::symlink_status(p, ec))) {
      if (!fs::is_regular_file(p, ec)) throw WizardError(p.string() + ": exists and is not a file");
      existing += (existing.empty() ? "" : ", ") + n;
    }
  }
  return existing;
}

// Produces all file contents in memory and fills the confirmation dialog without writing to the
// project folder, so a missing template or a bad macro is reported while the folder is still
// untouched.
void WizardRun::Prepare() {
  if (!started_) Start();
  CustomAppWiz& wizard = library_.Wizard();
  auto load = [&](const std::string& name) {
    std::string text;
    if (!wizard.LoadTemplate(name, text))
      throw WizardError(library_.Path() + ": no template " + name);
    return text;
  };

  copies_ = ParseNewProjInf(load("NEWPROJ.INF"));
  // outputs_ runs parallel to copies_: outputs_[i] is the content for copies_[i], and Finish pairs
  // them by index.
  outputs_.clear();
  for (const TemplateCopy& c : copies_) {
    std::string text = load(c.source);
    outputs_.push_back(c.copyOnly ? wizard.CopyTemplate(c.source, text)
                                  : wizard.ProcessTemplate(c.source, text));
  }
  std::string confirm = wizard.ProcessTemplate("CONFIRM.INF", load("CONFIRM.INF"));
  for (const TemplateCopy& c : copies_)
    if (vx::text::EqualsIgnoringCase(c.destination, ProjectFileName()))
      throw WizardError(library_.Path() + ": a template would replace the project file " +
                        ProjectFileName());

  // Kept for Finish, which scans again and compares the two lists.
  existing_ = ScanExisting();
  const std::string& existing = existing_;

  confirmDialog_ = DialogModel();
  confirmDialog_.Add({.id = kIdcConfirmText, .text = confirm});
  confirmDialog_.Add({.id = kIdcProjectFolder, .text = "Project folder: " + choices_.folder});
  confirmDialog_.Add({.id = kIdcOverwriteWarning,
                      .text = existing.empty()
                                  ? std::string()
                                  : "These files in the folder will be replaced: " + existing,
                      .visible = !existing.empty()});
  confirmDialog_.Add({.id = kIdcOverwrite,
                      .text = "Replace them",
                      .value = choices_.overwrite ? 1 : 0,
                      .visible = !existing.empty()});
  confirmDialog_.Add(
      {.id = kIdOk, .text = "OK", .enabled = existing.empty() || choices_.overwrite});
  confirmDialog_.Add({.id = kIdCancel, .text = "Cancel"});
}

namespace {

// The files of the new project, each written beside its place and put there
// only when every one is whole: a full disk or a refused write leaves the
// folder as it was (the earlier project, or none), never part of a project
// or this run's files beside an earlier run's. They are the user's to edit
// from then on, so each is on the disk before it counts.
class ProjectFiles {
 public:
  void Add(const fs::path& path, const std::string& contents) {
    const vx::files::OutputFile& out =
        files_.Write(path.string(), contents, 0666, vx::files::Durability::kUserData);
    if (!out.problem().empty()) Throw(out);
  }
  void Commit() {
    if (const vx::files::OutputFile* failed = files_.Commit()) Throw(*failed);
  }

 private:
  [[noreturn]] static void Throw(const vx::files::OutputFile& out) {
    throw WizardError(out.path() + ": cannot be written (" + out.problem() + ")");
  }
  vx::files::OutputSet files_;
};

// The project folder this run made, removed again when no project was
// written into it.
class MadeFolder {
 public:
  // Must be constructed before the folder is made, as it remembers the path only if nothing is
  // there yet. Asking for the link's own status means that even a dangling link counts as present
  // and is never removed.
  explicit MadeFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(folder, ec))) path_ = folder;
  }
  // remove does not delete a folder that still has content, and its error is dropped because a
  // destructor must not throw. Parent folders are left alone.
  ~MadeFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove(path_, ec);  // only while it is empty
  }
  // Forgetting the path turns the destructor into a no-op.
  void Keep() { path_.clear(); }

 private:
  std::string path_;
};

}  // namespace

// Checks the confirmation, writes the files as one set and returns their names, the project file
// last. A throw at any step before Commit leaves the set uncommitted, and the run's destructor
// then still dismisses the wizard.
std::vector<std::string> WizardRun::Finish() {
  // An empty dialog means Prepare has not run yet; the overwrite answer then comes from the
  // choices given to the run.
  if (confirmDialog_.Controls().empty()) Prepare();
  // The check box is the user's answer; the model may have been changed
  // since Prepare.
  const Control& box = confirmDialog_.Item(kIdcOverwrite);
  bool conflicts = confirmDialog_.Item(kIdcOverwriteWarning).visible;
  if (conflicts && box.value == 0)
    throw WizardError(choices_.folder + ": already holds files of the new project (" + existing_ +
                      "); they are replaced only when the confirmation says so");
  // Files that appeared after the confirmation was shown were not confirmed.
  if (std::string now = ScanExisting(); now != existing_ && box.value == 0)
    throw WizardError(choices_.folder + ": files appeared since the confirmation (" + now +
                      "); nothing written");

  // Declared before files, so it is destroyed after it: what the file set clears away is gone by
  // the time the folder has to be empty for removal.
  MadeFolder made(choices_.folder);
  if (std::string why = paths::MakeFolder(choices_.folder); !why.empty())
    throw WizardError(choices_.folder + ": the project folder cannot be made: " + why);

  CustomAppWiz& wizard = library_.Wizard();
  std::vector<std::string> written;
  ProjectFiles files;
  project_ = std::make_unique<NewProject>(choices_.name, choices_.platformConfigurations);
  for (size_t i = 0; i < copies_.size(); ++i) {
    files.Add(fs::path(choices_.folder) / copies_[i].destination, outputs_[i]);
    written.push_back(copies_[i].destination);
    if (copies_[i].addToProject) project_->files.push_back(copies_[i].destination);
    wizard.PostProcessTemplate(copies_[i].destination);
  }
  // Called once the file list is complete and before the project file's text is made, so the
  // wizard's changes to switches and files end up in it.
  wizard.CustomizeProject(*project_);
  files.Add(fs::path(choices_.folder) / ProjectFileName(),
            project_->ProjectFileText(library_.Name()));
  written.push_back(ProjectFileName());
  files.Commit();
  // Comes after Commit, so a failed commit still removes a folder that this run made.
  made.Keep();
  // Set before the call, so that the destructor does not dismiss the wizard a second time if
  // ExitCustomAppWiz throws.
  exited_ = true;
  wizard.ExitCustomAppWiz();
  return written;
}

}  // namespace vx::wizard
