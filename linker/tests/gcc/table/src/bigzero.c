/* Zero-filled data larger than 16 MB (GCC writes ".zero 33554432" in
   ".bss"), a strongly aligned local after other ".bss" data, and a local
   common of 16 MB as an assembly programmer writes it (".lcomm"): none
   costs bytes in the file. */
#include "table.h"

static volatile char big[32 << 20];
static volatile char small_one;
static volatile char aligned[64] __attribute__((aligned(65536)));
volatile char big_global[20 << 20];
__asm__("        .lcomm  big_lcomm,0x1000000\n");

int main(void) {
  int faults = 0;
  big[0] = 1;
  big[sizeof big - 1] = 2;
  small_one = 3;
  aligned[63] = 4;
  big_global[sizeof big_global - 1] = 5;
  if (big[0] + big[sizeof big - 1] + small_one + aligned[63] + big_global[sizeof big_global - 1] != 15)
    faults += Fault("zero-filled data");
  if (((unsigned long)aligned & 0xffff) != 0) faults += Fault("alignment");
  return faults == 0 ? 42 : 1;
}
