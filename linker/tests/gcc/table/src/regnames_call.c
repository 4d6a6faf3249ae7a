/* Makes regnames.def the NAMES list, set before names_call.h is included. */
#define NAMES "regnames.def"
#include "names_call.h"
