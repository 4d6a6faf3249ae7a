/* Reads every variable of the list NAMES names, directly and through a
   table of their addresses; each holds its place in the list. */
#include "table.h"

#define N(x) extern int x;
#include NAMES
#undef N

int* const addresses[] = {
#define N(x) &x,
#include NAMES
#undef N
};

static const char* const texts[] = {
#define N(x) #x,
#include NAMES
#undef N
};

int main(void) {
  int faults = 0;
#define N(x) faults += x != __COUNTER__ + 1;
#include NAMES
#undef N
  if (faults != 0) Fault("a direct read");
  for (unsigned i = 0; i < sizeof addresses / sizeof addresses[0]; ++i)
    if (*addresses[i] != (int)i + 1) faults += Fault(texts[i]);
  return faults == 0 ? 42 : 1;
}
