// What a project wizard library sees of the wizard host: the custom wizard
// base class with its operations in the order the host calls them, the new
// project's build automation (its configurations and their tool settings),
// and the two names a wizard library exports.
//
// Everything here is inline: a wizard library is loaded with dlopen and
// links against nothing of the host, so the default operations reach the
// host through the `WizardHost` it attaches before the first call.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace vx::wizard {

// The empty reserved argument of the tool-settings calls.
struct Reserved {};

// One configuration of the new project ("Foo - Win32 Debug"), as the build
// automation hands it out.
class Configuration {
 public:
  virtual ~Configuration() = default;
  virtual std::string Name() const = 0;
  // Add or remove switches ("/D\"X\" /W1 ") on the settings of a tool
  // ("cl.exe", "vxlink.exe"); the result is not reported.
  virtual void AddToolSettings(const std::string& tool, const std::string& settings,
                               const Reserved& reserved) = 0;
  virtual void RemoveToolSettings(const std::string& tool, const std::string& settings,
                                  const Reserved& reserved) = 0;
};

// The build automation object of the new project.
class BuildProject {
 public:
  virtual ~BuildProject() = default;
  virtual std::string Name() const = 0;
  // The project's elements in order; an element that is not a
  // configuration is a null entry.
  virtual std::vector<Configuration*> Configurations() = 0;
};

// The host's side: its dictionary, its step count and the default template
// operations.
class WizardHost {
 public:
  virtual ~WizardHost() = default;
  virtual void SetNumberOfSteps(int steps) = 0;
  // The template resource of the wizard library by name (letter case
  // ignored); false when there is none.
  virtual bool LoadTemplate(const std::string& name, std::string& contents) = 0;
  // Processes a template: "$$//" lines dropped, "$$KEY$$" replaced from the
  // dictionary. Throws WizardError on a macro the dictionary lacks.
  virtual std::string ProcessTemplate(const std::string& name, const std::string& text) = 0;
};

inline constexpr int kNoStep = -1;

// The custom wizard base class. A wizard overrides what it needs.
class CustomAppWiz {
 public:
  virtual ~CustomAppWiz() = default;
  virtual void GetPlatforms(std::vector<std::string>& /*platforms*/) {}
  // The step after (before) `current`, or kNoStep.
  virtual int Next(int /*current*/) { return kNoStep; }
  virtual int Back(int /*current*/) { return kNoStep; }
  virtual void InitCustomAppWiz() {}
  virtual void ExitCustomAppWiz() {}
  virtual bool LoadTemplate(const std::string& name, std::string& contents) {
    return host_ != nullptr && host_->LoadTemplate(name, contents);
  }
  // Copies a template unprocessed.
  virtual std::string CopyTemplate(const std::string& /*name*/, const std::string& text) {
    return text;
  }
  virtual std::string ProcessTemplate(const std::string& name, const std::string& text) {
    return host_ != nullptr ? host_->ProcessTemplate(name, text) : text;
  }
  virtual void PostProcessTemplate(const std::string& /*name*/) {}
  virtual void CustomizeProject(BuildProject& /*project*/) {}

  void SetNumberOfSteps(int steps) {
    if (host_ != nullptr) host_->SetNumberOfSteps(steps);
  }
  void AttachHost(WizardHost* host) { host_ = host; }

  // The macros the host fills in for the new project and the templates use.
  std::map<std::string, std::string> m_Dictionary;

 protected:
  WizardHost* host_ = nullptr;
};

// A template resource: its name ("NEWPROJ.INF") and bytes.
struct TemplateResource {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};

}  // namespace vx::wizard

// The names a wizard library exports: its one wizard object and its
// template table (ended by an entry with a null name).
using VXWizardGetWizardFn = vx::wizard::CustomAppWiz* (*)();
inline constexpr const char* kVxWizardGetWizard = "VXWizard_GetWizard";
inline constexpr const char* kVxWizardTemplates = "VXWizard_Templates";
