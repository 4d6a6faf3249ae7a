// Shared pieces of the driver's tests: a driver over a captured console and
// scratch files.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "driver.h"
#include "vx/testing/test_support.h"

namespace vx::slick::testing {

struct CapturedDriver {
  std::ostringstream out;
  Console console{out};
  Driver driver{console};
  CapturedDriver() { console.verbose = true; }
  std::string Text() const { return out.str(); }
};

// Sets or clears the SDK folder variables the GameCube target reads.
inline void SetSdkVariables(const char* dolphin, const char* amc, const char* odemu) {
  auto set = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  };
  set("DOLPHIN_ROOT", dolphin);
  set("AMCDDKBIN", amc);
  set("ODEMUSDKBIN", odemu);
}

}  // namespace vx::slick::testing
