// The library's one wizard object, handed to the wizard host when it loads
// the library.
#include "gcn_app_wiz.h"

extern "C" __attribute__((visibility("default"))) vx::wizard::CustomAppWiz* VXWizard_GetWizard() {
  static vx::gcnwiz::GcnAppWiz wizard(vx::gcnwiz::WizardKind::DdhApplication);
  return &wizard;
}
