/* A program of one's own, in plain C for a compiler of one's own: it
   writes a line and ends with status 42 through Linux system calls, so
   that qemu-ppc runs it without a C library. On the console the same code
   would call the console's own library instead. */
int square(int x);

/* Ordinary globals. GCC puts a variable of up to 8 bytes into its
   small-data sections (.sdata with a value, .sbss without), clang into
   .data and .bss; the command file has a place for each. */
int offset = 6;
int calls;

/* A Linux system call with up to three arguments: its number in r0, the
   arguments in r3 to r5, the result back in r3. */
static long sys3(long number, long a, long b, long c) {
  register long r0 __asm__("r0") = number;
  register long r3 __asm__("r3") = a;
  register long r4 __asm__("r4") = b;
  register long r5 __asm__("r5") = c;
  __asm__ volatile("sc" : "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r0) : : "cr0", "memory");
  return r3;
}

/* The entry the linker looks for. */
void __start(void) {
  static const char text[] = "hello from C\n";
  sys3(4, 1, (long)text, sizeof text - 1); /* write(1, text, its length) */
  ++calls;
  sys3(1, square(6) + offset * calls, 0, 0); /* exit(42) */
}
