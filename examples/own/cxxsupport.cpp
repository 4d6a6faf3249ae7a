// What a C++ program needs from a C++ library and the start-up code, for a
// program that has neither: qemu-ppc runs it through Linux system calls.
//
// - __start, the entry the linker looks for: it runs the static
//   constructors (the table .init_array, from _f_init_array to
//   _e_init_array, the symbols the linker makes), then main, then the
//   destructors recorded, and ends with main's status;
// - __cxa_atexit and __dso_handle, through which the compilers record the
//   destructor of each static object as its constructor ends: here a table
//   run backwards at exit, as the C++ library runs it;
// - operator delete, which a virtual destructor names (a program that
//   never allocates never calls it);
// - __cxa_pure_virtual, which a class with a pure virtual function names;
// - write, for the program's output.
//
// Compile with -fno-rtti (type information comes from the C++ library) and
// -fno-exceptions (so does unwinding).

namespace {

long sys3(long number, long a, long b, long c) {
  register long r0 __asm__("r0") = number;
  register long r3 __asm__("r3") = a;
  register long r4 __asm__("r4") = b;
  register long r5 __asm__("r5") = c;
  __asm__ volatile("sc" : "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r0) : : "cr0", "memory");
  return r3;
}

[[noreturn]] void exit_with(int status) {
  sys3(1, status, 0, 0);  // exit
  __builtin_unreachable();
}

struct AtExit {
  void (*function)(void*);
  void* object;
};
AtExit at_exit[32];  // more static objects than this end the program
int at_exit_count;

}  // namespace

int main();  // the program's

extern "C" {

void* __dso_handle = &__dso_handle;

int __cxa_atexit(void (*function)(void*), void* object, void* /*dso*/) {
  if (at_exit_count == 32) return -1;
  at_exit[at_exit_count++] = {function, object};
  return 0;
}

void __cxa_pure_virtual() { exit_with(134); }

long write(int fd, const void* bytes, unsigned long count) {
  return sys3(4, fd, reinterpret_cast<long>(bytes), static_cast<long>(count));
}

using Constructor = void (*)();
extern Constructor _f_init_array[], _e_init_array[];

[[noreturn]] void __start() {
  for (Constructor* c = _f_init_array; c != _e_init_array; ++c) (*c)();
  int status = main();
  while (at_exit_count > 0) {  // the last one recorded first
    const AtExit& e = at_exit[--at_exit_count];
    e.function(e.object);
  }
  exit_with(status);
}

}  // extern "C"

void operator delete(void*) noexcept {}
void operator delete(void*, decltype(sizeof 0)) noexcept {}
