/* Makes condnames.def the NAMES list, set before names_call.h is included. */
#define NAMES "condnames.def"
#include "names_call.h"
