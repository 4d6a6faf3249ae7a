/* Packed structures: GCC writes their unaligned words as .4byte, .2byte
   and .8byte. */
#include "table.h"

int target = 17;

struct __attribute__((packed)) Packed {
  char tag;
  int* pointer;
  short half;
  long long wide;
  int word;
};

struct Packed packed = {1, &target, 0x1234, 0x0102030405060708LL, 0x55667788};
/* The second element starts at byte 19, so its fields meet other alignments: wide is at byte 7,
   then at 26. */
struct Packed packed_table[2] = {{2, &target, 7, 9, 11}, {3, 0, -1, -2, -3}};

int main(void) {
  int faults = 0;
  /* Following pointer shows that the address word at odd offset 1 was relocated to target. */
  if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
  if (packed.wide != 0x0102030405060708LL || packed.word != 0x55667788) faults += Fault("packed words");
  if (packed_table[0].pointer != &target || packed_table[1].wide != -2 || packed_table[1].word != -3)
    faults += Fault("packed table");
  /* 1 + 4 + 2 + 8 + 4 with 4-byte pointers; padding would add to it. */
  if (sizeof(struct Packed) != 19) faults += Fault("packed size");
  return faults == 0 ? 42 : 1;
}
