/* Position-independent code (-fpic) reaches its data and string literals
   through a table (".got2") by relocations that an EABI link does not
   resolve: refused naming -fno-pic. */
#include "table.h"

int counter = 41;

int main(void) {
  int faults = 0;
  ++counter;
  if (counter != 42) faults += Fault("position-independent data");
  return faults == 0 ? 42 : 1;
}
