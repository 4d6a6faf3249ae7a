/* Checks each condnames.def variable against its one-based place, directly and by address. */
#define NAMES "condnames.def"
#include "names_read.h"
