// The second file of the C++ program (registry.cpp has main): a shape with
// its vtable, and a static constructor that registers with the template
// both files share.
#include "registry.h"

namespace {
struct Square : Shape {
  explicit Square(int s) : side(s) {}
  double Area() const override { return 1.0 * side * side; }
  const char* Name() const override { return "square"; }
  int side;
};

struct Registrar {
  Registrar() {
    Registry<int>::Add(5);
    Registry<double>::Add(0.25);
    ++Shared().calls;
  }
};
Registrar registrar;
Square square(3);
}  // namespace

const Shape& MakeSquare(int side) {
  square.side = side;
  return square;
}

int ShapesFileRegistered() { return Registry<int>::count; }
