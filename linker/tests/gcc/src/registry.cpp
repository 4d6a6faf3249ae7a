// Templates with static members defined in two files, static constructors,
// vtables, a guarded function-local static, string literals and doubles.
// Prints what each part saw and exits with 42 when every part holds.
#include "registry.h"

unsigned long Length(const char* s) {
  unsigned long n = 0;
  while (s[n] != 0) ++n;
  return n;
}
void Print(const char* s) { sys_write(1, s, Length(s)); }
void PrintNumber(long v) {
  char digits[16];
  int at = sizeof digits;
  digits[--at] = 0;
  bool negative = v < 0;
  if (negative) v = -v;
  do {
    digits[--at] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (negative) digits[--at] = '-';
  Print(digits + at);
}

namespace {
struct Circle : Shape {
  explicit Circle(double r) : radius(r) {}
  double Area() const override { return 3.25 * radius * radius; }
  const char* Name() const override { return "circle"; }
  double radius;
};

struct Registrar {
  Registrar() {
    Registry<int>::Add(7);
    Registry<double>::Add(0.5);
    ++Shared().calls;
  }
};
Registrar registrar;
}  // namespace

__attribute__((noinline)) long Show(const Shape& s) {
  Print(s.Name());
  Print(" ");
  long area = static_cast<long>(s.Area() * 100);
  PrintNumber(area);
  Print("\n");
  return area;
}

extern "C" int main() {
  int status = 0;
  Print("registered ");
  PrintNumber(Registry<int>::count);
  Print(" of 2, total ");
  PrintNumber(Registry<int>::total);
  Print(", doubles ");
  PrintNumber(static_cast<long>(Registry<double>::total * 100));
  Print("\n");
  if (Registry<int>::count == 2 && ShapesFileRegistered() == 2) status += 10;
  if (Registry<int>::total == 24) status += 10;
  Circle circle(2.0);
  long areas = Show(circle) + Show(MakeSquare(4));
  if (areas == 1300 + 1600) status += 10;
  Print("counter made after ");
  PrintNumber(Shared().made);
  Print(", calls ");
  PrintNumber(Shared().calls);
  Print("\n");
  if (Shared().calls == 2) status += 12;
  return status;
}

// The run-time support a freestanding program needs for guarded statics.
extern "C" int __cxa_guard_acquire(long long* guard) { return *reinterpret_cast<char*>(guard) == 0; }
extern "C" void __cxa_guard_release(long long* guard) { *reinterpret_cast<char*>(guard) = 1; }
extern "C" void __cxa_guard_abort(long long*) {}
extern "C" void __cxa_pure_virtual() {}
