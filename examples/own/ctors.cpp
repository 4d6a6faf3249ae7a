// A C++ program of one's own with a static constructor: the global
// `answer` is built by code that runs before the program's own work.
// The compiler lists that code in the section .init_array; the start-up
// code runs the list, which the linker marks with its own symbols
// _f_init_array (the section's start) and _e_init_array (its end).
// It writes a line and ends with status 42 through Linux system calls,
// so that qemu-ppc runs it without a C library.
extern "C" int square(int x);

namespace {

long sys3(long number, long a, long b, long c) {
  register long r0 __asm__("r0") = number;
  register long r3 __asm__("r3") = a;
  register long r4 __asm__("r4") = b;
  register long r5 __asm__("r5") = c;
  __asm__ volatile("sc" : "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r0) : : "cr0", "memory");
  return r3;
}

struct Answer {
  int value;
  Answer() : value(square(6) + 6) {}  // runs before __start's work
};

Answer answer;

}  // namespace

using Constructor = void (*)();
extern "C" Constructor _f_init_array[], _e_init_array[];

// The entry the linker looks for: run the static constructors, then the
// program.
extern "C" void __start() {
  for (Constructor* c = _f_init_array; c != _e_init_array; ++c) (*c)();
  static const char text[] = "hello from C++\n";
  sys3(4, 1, (long)text, sizeof text - 1);  // write(1, text, its length)
  sys3(1, answer.value, 0, 0);              // exit(42)
}
