// The wizard host: loads a project wizard library, shows its dialogs as
// models, and makes the new project from the wizard's templates.
//
// A run follows the order the wizard expects: the dictionary is filled and
// InitCustomAppWiz runs; the step frame is walked (a wizard without steps
// goes straight to the confirmation); NEWPROJ.INF names the templates,
// which are all loaded and processed in memory before anything is written;
// the confirmation shows CONFIRM.INF and the files an existing folder would
// lose; then the files are written, the project is made with its
// configurations and handed to CustomizeProject, the project file is
// written, and ExitCustomAppWiz runs.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "vx/wizard/custom_app_wiz.h"

namespace vx::wizard {

// Any reason a wizard run cannot go on; the text names the file or the
// input and what is wrong.
class WizardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --- Dialog models -------------------------------------------------------

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// New project dialog.
inline constexpr int kIdcProjectType = 1001;  // static: the wizard's name
inline constexpr int kIdcProjectName = 1002;  // edit
inline constexpr int kIdcLocation = 1003;     // edit
inline constexpr int kIdcNameError = 1004;    // static: why the name is refused

// Step frame.
inline constexpr int kIdcStepText = 1010;  // static: "Step N of M"
inline constexpr int kIdWizBack = 0x3023;
inline constexpr int kIdWizNext = 0x3024;
inline constexpr int kIdWizFinish = 0x3025;

// Confirmation dialog.
inline constexpr int kIdcConfirmText = 1101;       // static: CONFIRM.INF processed
inline constexpr int kIdcProjectFolder = 1102;     // static: where the project goes
inline constexpr int kIdcOverwriteWarning = 1103;  // static: files that would be replaced
inline constexpr int kIdcOverwrite = 1104;         // check box: replace them

struct Control {
  int id = 0;
  std::string text;
  int value = 0;
  bool enabled = true;
  bool visible = true;
};

class DialogModel {
 public:
  Control& Add(Control c);
  Control& Item(int id);  // throws WizardError on an unknown id
  const Control& Item(int id) const;
  const std::vector<Control>& Controls() const { return controls_; }

 private:
  std::vector<Control> controls_;
};

// Why a project name cannot be used, or empty when it can. The name becomes
// a file name in the project folder, is pasted into quoted tool switches
// and heads the project file's sections, so separators, "..", quotes, the
// characters Windows refuses in file names and brackets are turned away.
std::string ProjectNameProblem(const std::string& name);

// --- The new project -------------------------------------------------------

// Tool settings as a list of switches: a switch begins with "/" or "-" and
// takes the words after it that do not ("/D \"WIN32\"" is one switch).
std::vector<std::string> SplitSwitches(const std::string& settings);

class ProjectConfiguration : public Configuration {
 public:
  explicit ProjectConfiguration(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  // Appends each switch the tool does not hold yet.
  void AddToolSettings(const std::string& tool, const std::string& settings,
                       const Reserved& reserved) override;
  // Drops every switch equal to one given.
  void RemoveToolSettings(const std::string& tool, const std::string& settings,
                          const Reserved& reserved) override;
  // The tools in the order they were first set, each with its switches.
  const std::vector<std::pair<std::string, std::vector<std::string>>>& Tools() const {
    return tools_;
  }
  std::string ToolSettings(const std::string& tool) const;  // switches joined by blanks

 private:
  std::vector<std::string>& ToolEntry(const std::string& tool);
  std::string name_;
  std::vector<std::pair<std::string, std::vector<std::string>>> tools_;
};

class NewProject : public BuildProject {
 public:
  // A project with the platform configurations ("Win32 Debug") named
  // "NAME - PLATFORM-CONFIGURATION", each holding the stock switches a
  // fresh project starts with.
  NewProject(std::string name, const std::vector<std::string>& platformConfigurations);
  std::string Name() const override { return name_; }
  std::vector<Configuration*> Configurations() override;
  std::vector<std::string> files;  // added to the project, in order
  const std::vector<std::unique_ptr<ProjectConfiguration>>& Configs() const { return configs_; }
  // The project file's text.
  std::string ProjectFileText(const std::string& wizardName) const;

 private:
  std::string name_;
  std::vector<std::unique_ptr<ProjectConfiguration>> configs_;
};

// The stock switches a fresh configuration's compiler and linker carry.
std::string StockCompilerSwitches(const std::string& platformConfiguration);
std::string StockLinkerSwitches();

// --- Loading a wizard library ----------------------------------------------

class WizardLibrary {
 public:
  // Throws WizardError naming the file when it cannot be loaded or lacks
  // the wizard exports.
  explicit WizardLibrary(const std::string& path);
  ~WizardLibrary();
  WizardLibrary(const WizardLibrary&) = delete;
  WizardLibrary& operator=(const WizardLibrary&) = delete;

  CustomAppWiz& Wizard() { return *wizard_; }
  // The library's name without folder and extension ("GcnLibraryWizard").
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  const TemplateResource* FindTemplate(const std::string& name) const;

 private:
  std::string path_;
  std::string name_;
  void* handle_ = nullptr;
  CustomAppWiz* wizard_ = nullptr;
  const TemplateResource* templates_ = nullptr;
};

// --- A run ------------------------------------------------------------------

struct NewProjectChoices {
  std::string name;    // project name
  std::string folder;  // project folder (made when missing)
  std::vector<std::string> platformConfigurations = {"Win32 Debug", "Win32 Release"};
  bool overwrite = false;  // the confirmation's "replace" box
};

// One line of NEWPROJ.INF.
struct TemplateCopy {
  std::string source;         // resource name
  std::string destination;    // file name in the project folder
  bool addToProject = false;  // "+" marker
  bool copyOnly = false;      // "=" marker: bytes copied unprocessed
};

// Reads NEWPROJ.INF: "$$//" comment lines, then "[MARKERS]SOURCE\tDEST"
// lines up to the first empty line. Throws WizardError on a bad line.
std::vector<TemplateCopy> ParseNewProjInf(const std::string& text);

class WizardRun : public WizardHost {
 public:
  WizardRun(WizardLibrary& library, NewProjectChoices choices);
  ~WizardRun() override;

  // Each stage fills its dialog model; Finish writes the project.
  void Start();                       // dictionary, InitCustomAppWiz, new project and frame dialogs
  void Prepare();                     // templates loaded and processed, confirmation dialog
  std::vector<std::string> Finish();  // files written (names in the folder)

  const DialogModel& NewProjectDialog() const { return newProjectDialog_; }
  const DialogModel& StepFrame() const { return stepFrame_; }
  DialogModel& ConfirmDialog() { return confirmDialog_; }
  int NumberOfSteps() const { return steps_; }
  const std::map<std::string, std::string>& Dictionary() const;
  const NewProject* Project() const { return project_.get(); }
  std::string ProjectFileName() const { return choices_.name + ".vxwproj"; }

  // WizardHost
  void SetNumberOfSteps(int steps) override { steps_ = steps; }
  bool LoadTemplate(const std::string& name, std::string& contents) override;
  std::string ProcessTemplate(const std::string& name, const std::string& text) override;

 private:
  std::string ScanExisting() const;
  WizardLibrary& library_;
  NewProjectChoices choices_;
  int steps_ = 0;
  bool started_ = false;
  bool exited_ = false;
  DialogModel newProjectDialog_;
  DialogModel stepFrame_;
  DialogModel confirmDialog_;
  std::vector<TemplateCopy> copies_;
  std::vector<std::string> outputs_;  // processed text of each copy
  std::string existing_;              // files the folder already holds, by name
  std::unique_ptr<NewProject> project_;
};

}  // namespace vx::wizard
