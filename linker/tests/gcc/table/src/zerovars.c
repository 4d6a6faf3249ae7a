/* Zero-initialised variables side by side, a small one first (GCC puts
   them in ".bss" and, up to 8 bytes, ".sbss"; clang in ".bss"): each
   keeps its own place and size in the program's symbol table. clang's
   assembler gives a section that no relocation names no section symbol,
   so the first variable is where the section starts. */
#include "table.h"

int zero_first;
int zero_table[64];
short zero_half;
long long zero_wide;

int main(void) {
  int faults = 0;
  zero_first = 1;
  zero_table[63] = 2;
  zero_half = 3;
  zero_wide = 4;
  if (zero_first + zero_table[0] + zero_table[63] + zero_half + zero_wide != 10)
    faults += Fault("zero-filled variables");
  if ((char*)&zero_table[64] > (char*)&zero_half && (char*)&zero_table[0] < (char*)&zero_half + 2)
    faults += Fault("overlapping variables");
  return faults == 0 ? 42 : 1;
}
