/* String literals reached with an offset (GCC writes "lis 9,.LC0-1@ha" and
   ".long .LC4+2"), in mergeable sections whose strings strings_b.c shares:
   when a link merges the strings, each reference stays on its own string. */
#include "table.h"

const char* minus_one(void) { return "merged strings" - 1; }
int digit_pair(int i) {
  const char* s = "0123456789";
  return (s[i - 1] - '0') * 10 + s[i - 2] - '0';
}
const char* tail(void) { return "shared tail" + 7; }
const char* duplicate(void) { return "the same text in both files"; }
const char* const table[] = {"alpha" + 2, "beta", "the same text in both files" + 9};
