/* A function named by each name of condnames.def, answering its place. */
#define N(x) int x(void) { return __COUNTER__ + 1; }
#include "condnames.def"
