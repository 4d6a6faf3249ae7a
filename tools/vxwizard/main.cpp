// vxwizard: runs a project wizard library without its dialogs and writes
// the new project.
//
//   vxwizard WIZARD-LIBRARY PROJECT-NAME FOLDER [--config NAME]... [--overwrite]
//
// The wizard library is a path, or a name looked for in the plug-in folder
// beside this program's own folder. FOLDER becomes the project folder.
// --config replaces the default platform configurations ("Win32 Debug",
// "Win32 Release"); --overwrite ticks the confirmation's box that lets the
// wizard replace files of the same names already in FOLDER.
// A configuration name follows the project name's rules. Exit status: 0
// written, 1 refused or failed, 2 bad usage.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/text.h"
#include "vx/wizard/wizard_host.h"

namespace {

constexpr const char* kUsage =
    "usage: vxwizard WIZARD-LIBRARY PROJECT-NAME FOLDER [--config NAME]... [--overwrite]\n";

int Usage(const std::string& why) {
  std::cerr << "vxwizard: " << why << "\n" << kUsage;
  return 2;
}

std::string FindLibrary(const std::string& given) {
  if (given.find('/') != std::string::npos) return given;
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string file = given.ends_with(".so") ? given : given + ".so";
  if (!ec) {
    std::filesystem::path candidate = self.parent_path().parent_path() / "plugins" / file;
    if (std::filesystem::exists(candidate, ec)) return candidate.string();
  }
  return given;
}

// Why a configuration name cannot be used, or empty when it can. The name
// becomes a section header "[PROJECT - NAME]" of the project file, and the
// configuration's folder: a line end or a bracket would open or close
// sections of its own, so the project name's rules hold, brackets among them.
std::string ConfigurationNameProblem(const std::string& name) {
  std::string problem = vx::wizard::ProjectNameProblem(name);
  static constexpr std::string_view kProjectName = "the project name";
  if (problem.starts_with(kProjectName)) problem.replace(0, kProjectName.size(), "the configuration name");
  return problem;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::RemovePartialOutputsOnSignal();
  vx::files::CloseStandardOutputAtExit("vxwizard");
  std::vector<std::string> positional;
  vx::wizard::NewProjectChoices choices;
  std::vector<std::string> configs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (vx::files::AsksForHelp(a)) {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--overwrite") {
      choices.overwrite = true;
    } else if (a == "--config") {
      std::string refusal;
      std::optional<std::string> config =
          vx::options::TakeValue(argc, argv, &i, "", &refusal);
      if (!config) return Usage(refusal);
      const std::string& name = *config;
      // One configuration is one section of the project: Visual Studio
      // tells configurations apart without regard to letter case.
      for (const std::string& earlier : configs)
        if (vx::text::EqualsIgnoringCase(earlier, name))
          return Usage("--config " + name + " names the configuration " + earlier + " again");
      configs.push_back(name);
    } else if (a.starts_with("-") && a.size() > 1) {
      // A project or folder name does not begin with a hyphen here: a
      // mistyped option must not name the project.
      return Usage("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 3) return Usage("give a wizard library, a project name and a folder");
  // The library and the folder name files; the project's name is checked
  // as a name below.
  if (positional[0].empty()) return Usage(vx::options::EmptyWordRefusal("wizard library"));
  if (positional[2].empty()) return Usage(vx::options::EmptyWordRefusal("folder"));
  for (const std::string& config : configs) {
    if (std::string problem = ConfigurationNameProblem(config); !problem.empty()) {
      std::cerr << "vxwizard: " << problem << "; nothing written\n";
      return 1;
    }
  }
  if (!configs.empty()) choices.platformConfigurations = configs;
  choices.name = positional[1];
  choices.folder = positional[2];

  try {
    vx::wizard::WizardLibrary library(FindLibrary(positional[0]));
    vx::wizard::WizardRun run(library, choices);
    run.Start();
    run.Prepare();
    const vx::wizard::DialogModel& confirm = run.ConfirmDialog();
    // The template's CR LF line ends are for the dialog; a terminal gets LF.
    std::string text = confirm.Item(vx::wizard::kIdcConfirmText).text;
    std::erase(text, '\r');
    std::cout << text << (text.ends_with("\n") ? "" : "\n");
    std::cout << confirm.Item(vx::wizard::kIdcProjectFolder).text << "\n";
    if (!confirm.Item(vx::wizard::kIdOk).enabled) {
      std::cerr << "vxwizard: " << confirm.Item(vx::wizard::kIdcOverwriteWarning).text
                << "; nothing written (--overwrite replaces them)\n";
      return 1;
    }
    for (const std::string& name : run.Finish())
      std::cout << "wrote " << (std::filesystem::path(choices.folder) / name).string() << "\n";
  } catch (const vx::wizard::WizardError& e) {
    std::cerr << "vxwizard: " << e.what() << "\n";
    return 1;
  }
  if (std::string why = vx::files::CloseStandardOutput(); !why.empty()) {
    std::cerr << "vxwizard: cannot write 'standard output': " << why << "\n";
    return 1;
  }
  return 0;
}
