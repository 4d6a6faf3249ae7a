/* The checks, with some of strings_a.c's literals again, so that a link
   merges them. */
#include "table.h"

const char* minus_one(void);
int digit_pair(int i);
const char* tail(void);
const char* duplicate(void);
extern const char* const table[];

static int Same(const char* a, const char* b) {
  while (*a != 0 && *a == *b) ++a, ++b;
  return *a == *b;
}

/* strings_c.c's word at the start of its ".data", and the same place
   reached through the section's name. */
extern int marker[];
int marker_through_section(void);

int main(void) {
  int faults = 0;
  if (!Same(duplicate(), "the same text in both files")) faults += Fault("duplicate string");
  if (!Same(tail(), "tail")) faults += Fault("string with an offset");
  if (!Same(minus_one() + 1, "merged strings")) faults += Fault("string less one");
  if (digit_pair(5) != 43) faults += Fault("string indexed below its start");
  if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
    faults += Fault("string table with offsets");
  if (!Same("tail", tail())) faults += Fault("merged tail");
  if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
  return faults == 0 ? 42 : 1;
}
