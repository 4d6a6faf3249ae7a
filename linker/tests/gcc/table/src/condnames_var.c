/* A variable named by each name of condnames.def, holding its place. */
#define N(x) int x = __COUNTER__ + 1;
#include "condnames.def"
