/* A named data section beside a constructor and a destructor: "mytab" is
   data, never an entry of a start-up table, and the destructor stays in
   ".fini_array", which the start-up code does not walk (a C library's exit
   does): it has not run when main looks. */
#include "table.h"

__attribute__((section("mytab"))) int tab[2] = {40, 2};

static int constructed;
static int destroyed;

__attribute__((constructor)) static void Construct(void) { ++constructed; }
__attribute__((destructor)) static void Destroy(void) { ++destroyed; }

int main(void) {
  int faults = 0;
  if (constructed != 1) faults += Fault("constructor");
  if (destroyed != 0) faults += Fault("the destructor ran at start-up");
  if (tab[0] + tab[1] != 42) faults += Fault("named data");
  return faults == 0 ? 42 : 1;
}
