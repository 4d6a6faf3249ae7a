/* A variable named by each name of regnames.def, holding its place. */
#define N(x) int x = __COUNTER__ + 1;
#include "regnames.def"
