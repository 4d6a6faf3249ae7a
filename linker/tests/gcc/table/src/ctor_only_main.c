/* ctor_only.c's constructors run though nothing names that file, as GNU
   ld links every file it is given with its start-up tables. */
#include "table.h"

int registered;

int main(void) {
  if (registered != 42) return Fault("the constructors of a file nothing names");
  return 42;
}
