// Shared by both files of the C++ program: a template whose static members
// each file defines (the compiler gives them one symbol the linker keeps
// once), a class family with vtables and a function-local static.
extern "C" long sys_write(int fd, const char* text, unsigned long size);
void Print(const char* s);
void PrintNumber(long v);

template <typename T>
struct Registry {
  static int count;  // zero: uninitialised data
  static T total;    // zero
  static T scale;    // not zero: initialised data
  static void Add(T v) {
    ++count;
    total += v * scale;
  }
};
template <typename T> int Registry<T>::count = 0;
template <typename T> T Registry<T>::total = T();
template <typename T> T Registry<T>::scale = 2;

struct Shape {
  virtual double Area() const = 0;
  virtual const char* Name() const { return "shape"; }
};

// A counter made the first time either file asks for it.
struct Counter {
  Counter() : made(Registry<int>::count) {}
  int made;
  int calls = 0;
};
inline Counter& Shared() {
  static Counter counter;
  return counter;
}

const Shape& MakeSquare(int side);
int ShapesFileRegistered();
