/* Constructors with priorities (".init_array.00101", ".init_array.65000")
   and one without: each runs once, the prioritized ones in the order of
   their priorities. The start-up code runs the one without before main. */
#include "table.h"

static char order[4];
static int at;

__attribute__((constructor(65000))) static void Late(void) { order[at++] = 'c'; }
__attribute__((constructor)) static void Plain(void) { order[at++] = 'd'; }
__attribute__((constructor(101))) static void Early(void) { order[at++] = 'a'; }
__attribute__((constructor(300))) static void Middle(void) { order[at++] = 'b'; }

/* The constructors of the prioritized tables, which GNU ld places before
   those without a priority and so before the start-up code's first mark;
   prio_marks.c's word opens them. */
typedef void (*Constructor)(void);
extern Constructor prioritized_begin[];
extern Constructor __ctor_table_begin[];

int main(void) {
  int faults = 0;
  for (Constructor* c = prioritized_begin; c < __ctor_table_begin; ++c) (*c)();
  if (at != 4 || order[0] != 'd' || order[1] != 'a' || order[2] != 'b' || order[3] != 'c') {
    order[at < 4 ? at : 3] = 0;
    faults += Fault(order);
  }
  return faults == 0 ? 42 : 1;
}
