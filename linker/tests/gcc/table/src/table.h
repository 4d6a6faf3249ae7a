/* Shared by the table's programs: each writes a line for every part that
   does not hold and ends with 42 when all do. The system calls are the
   start-up code's (../../start.s). */
long sys_write(int fd, const char* text, unsigned long size);

static inline unsigned long Length(const char* s) {
  unsigned long n = 0;
  while (s[n] != 0) ++n;
  return n;
}

/* Prints `what` on a line of its own; answers 1, one fault. */
static inline int Fault(const char* what) {
  sys_write(1, what, Length(what));
  sys_write(1, "\n", 1);
  return 1;
}
