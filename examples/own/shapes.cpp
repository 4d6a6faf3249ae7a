// C++ as one writes it: classes with virtual functions, a template, and
// static objects whose destructors run at exit. Linked with cxxsupport.cpp,
// which stands in for the C++ library and the start-up code, and with
// square.c; it writes three lines and ends with status 42.
extern "C" int square(int x);
extern "C" long write(int fd, const void* bytes, unsigned long count);

namespace {

template <unsigned long N>
void say(const char (&text)[N]) {
  write(1, text, N - 1);
}

struct Shape {
  virtual ~Shape() = default;
  virtual int area() const = 0;
};

struct Square : Shape {
  explicit Square(int side) : side(side) {}
  int area() const override { return square(side); }
  int side;
};

struct Rectangle : Shape {
  Rectangle(int width, int height) : width(width), height(height) {}
  int area() const override { return width * height; }
  int width, height;
};

// The sum of the areas, through the virtual call, of any array of shapes.
template <typename T, unsigned long N>
int total_area(T* const (&shapes)[N]) {
  int total = 0;
  for (T* s : shapes) total += s->area();
  return total;
}

struct Farewell {
  ~Farewell() { say("goodbye from a static destructor\n"); }
};

Square big(6);
Rectangle small(2, 3);
Shape* const shapes[] = {&big, &small};
Farewell farewell;  // its destructor runs after main returns

}  // namespace

int main() {
  say("hello from C++ classes\n");
  int total = total_area(shapes);  // 36 + 6
  say("areas added\n");
  return total;
}
