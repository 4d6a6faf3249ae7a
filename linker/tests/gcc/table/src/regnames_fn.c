/* A function named by each name of regnames.def, answering its place. */
#define N(x) int x(void) { return __COUNTER__ + 1; }
#include "regnames.def"
