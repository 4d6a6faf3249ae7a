// The GameCube project wizard class that both wizard libraries build from.
// It has no steps of its own: the host copies the templates NEWPROJ.INF
// names, and CustomizeProject then points every configuration's compiler
// and linker settings at the tool chain's replacements vxcl.exe and
// vxlink.exe. The library wizard and the DDH application wizard differ only
// in their templates and their link settings.
#pragma once

#include <string>
#include <vector>

#include "vx/wizard/custom_app_wiz.h"

namespace vx::gcnwiz {

enum class WizardKind { Library, DdhApplication };

// The texts one configuration gets.
struct ConfigurationTexts {
  std::string compilerAdditions;
  std::string linkSettings;
};

// Built from the configuration's name ("Foo - Win32 Debug"): "Debug" and
// then "Release" are looked for, in that letter case.
ConfigurationTexts BuildConfigurationTexts(WizardKind kind, const std::string& configurationName,
                                           const std::string& projectName);

// The switches a fresh project's compiler carries that the tool chain does
// not take.
extern const char* const kStockSwitches;

// The libraries a DDH application links, in order, blank-separated.
std::string DdhLibraryList(bool debug);

class GcnAppWiz : public vx::wizard::CustomAppWiz {
 public:
  explicit GcnAppWiz(WizardKind kind) : kind_(kind) {}
  void GetPlatforms(std::vector<std::string>& platforms) override;
  int Next(int current) override;
  void InitCustomAppWiz() override;
  void ExitCustomAppWiz() override;
  void PostProcessTemplate(const std::string& name) override;
  void CustomizeProject(vx::wizard::BuildProject& project) override;

 private:
  WizardKind kind_;
};

}  // namespace vx::gcnwiz
