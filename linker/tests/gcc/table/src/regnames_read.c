/* Checks each regnames.def variable against its one-based place, directly and by address. */
#define NAMES "regnames.def"
#include "names_read.h"
