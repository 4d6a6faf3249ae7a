/* The strong definitions that override weak_a.c's, and the checks. */
#include "table.h"

int overridden(void) { return 20; }
int weak_plain(void) { return 30; }
int bare(void) { return 40; }
int kept(void);
int weak_plain_kept(void);
int read_v(void);
int call_bare_then_v(void);
extern int kept_data;

int main(void) {
  int faults = 0;
  /* The weak alias would answer 1 through first, so 20 shows the strong definition won. */
  if (overridden() != 20) faults += Fault("overridden alias");
  if (kept() != 1) faults += Fault("kept alias");
  /* An alias of v with no rival here, so it reads v's 99. */
  if (kept_data != 99) faults += Fault("kept data alias");
  if (weak_plain() != 30) faults += Fault("overridden weak function");
  if (weak_plain_kept() != 5) faults += Fault("kept weak function");
  if (bare() != 40) faults += Fault("overridden bare weak");
  if (read_v() != 99) faults += Fault("code after the aliases");
  /* Its instructions directly follow bare's replaced body; 99 shows their references to v were
     still relocated. */
  if (call_bare_then_v() != 99) faults += Fault("code after the bare weak");
  return faults == 0 ? 42 : 1;
}
