/* Weak references: one that nothing defines is 0 and its call is never
   made; one that weakref_def.c defines calls that definition. */
#include "table.h"

extern int hook(void) __attribute__((weak));
extern int present(void) __attribute__((weak));

int main(void) {
  int faults = 0;
  if ((hook ? hook() : 7) != 7) faults += Fault("an undefined weak reference is not 0");
  if ((present ? present() : 7) != 5) faults += Fault("a defined weak reference");
  return faults == 0 ? 42 : 1;
}
