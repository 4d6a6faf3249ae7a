/*
 * Writes the shared variables, then checks that their addresses differ and their values hold,
 * answering 42 or 1.
 */
#include "table.h"

int t;
int s;
int d = 5;
int big[40];

extern int c;

int Check(void) {
  int faults = 0;
  s = 1;
  t = 2;
  c = 3;
  big[39] = 4;
  if (&s == &t || &s == &c || &t == &c) faults += Fault("commons share a place");
  if (s + t + c != 6 || d != 5 || big[39] != 4) faults += Fault("common values");
  return faults == 0 ? 42 : 1;
}
