/* Constructors with priorities (".init_array.00101", ".init_array.65000")
   and one without: each runs once, the prioritized ones in the order of
   their priorities. The start-up code runs the one without before main. */
#include "table.h"

static char order[8];  /* the constructors in the order they ran */
static int at;

static void Ran(char which) {
  if (at < 7) order[at++] = which;
}

__attribute__((constructor(65000))) static void Late(void) { Ran('c'); }
__attribute__((constructor)) static void Plain(void) { Ran('d'); }
__attribute__((constructor(101))) static void Early(void) { Ran('a'); }
__attribute__((constructor(300))) static void Middle(void) { Ran('b'); }

/* A link sorts the prioritized tables by their priorities, apart from
   those without one, which the start-up code runs; prio_marks.c's words
   mark where they start and end. */
typedef void (*Constructor)(void);
extern Constructor prioritized_begin[];
extern Constructor prioritized_end[];

int main(void) {
  int faults = 0;
  for (Constructor* c = prioritized_begin; c < prioritized_end; ++c) (*c)();
  if (at != 4 || order[0] != 'd' || order[1] != 'a' || order[2] != 'b' || order[3] != 'c')
    faults += Fault(order);
  return faults == 0 ? 42 : 1;
}
