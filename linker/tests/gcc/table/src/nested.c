/* A nested function whose address is taken: its trampoline runs on the
   stack, so GCC marks the object as wanting an executable stack
   (".section .note.GNU-stack,\"x\""). */
#include "table.h"

static int Apply(int (*f)(int), int x) { return f(x); }

int main(void) {
  int base = 40;
  int add(int x) { return base + x; }
  int faults = 0;
  if (Apply(add, 2) != 42) faults += Fault("nested function");
  return faults == 0 ? 42 : 1;
}
