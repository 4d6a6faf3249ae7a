/* What GCC calls to fill a nested function's trampoline (40 bytes on the
   stack): code that loads the function's address and its static chain
   (r11) from the two words after it and jumps there. */
void __trampoline_setup(unsigned* code, int size, void* function, void* chain) {
  static const unsigned words[10] = {
      0x7c0802a6, /* mflr 0 */
      0x429f000d, /* bcl 20,31,.+12: LR = the two words below */
      0,          /* the function */
      0,          /* the static chain */
      0x7d6802a6, /* mflr 11 */
      0x7c0803a6, /* mtlr 0 */
      0x800b0000, /* lwz 0,0(11) */
      0x816b0004, /* lwz 11,4(11) */
      0x7c0903a6, /* mtctr 0 */
      0x4e800420, /* bctr */
  };
  for (int i = 0; i < 10 && i * 4 < size; ++i) code[i] = words[i];
  code[2] = (unsigned)function;
  code[3] = (unsigned)chain;
  for (int i = 0; i < 10; i += 8) __asm__ volatile("dcbst 0,%0; sync; icbi 0,%0" : : "r"(code + i) : "memory");
  __asm__ volatile("sync; isync" : : : "memory");
}
