// A global object with a constructor and a destructor: GCC registers the
// destructor with __cxa_atexit and this module's handle, which it declares
// ".hidden __dso_handle". dtor_exit.c keeps what is registered and runs it.
extern "C" {
#include "table.h"
}
extern "C" int RunExitFunctions(void);

static int constructed = 0;
static int destroyed = 0;

struct Counter {
  int value;
  Counter() : value(41) { ++constructed; }
  ~Counter() { ++destroyed; }
};

Counter counter;

extern "C" int main() {
  int faults = 0;
  if (constructed != 1 || counter.value != 41) faults += Fault("constructor");
  if (RunExitFunctions() != 1 || destroyed != 1) faults += Fault("destructor");
  return faults == 0 ? 42 : 1;
}
