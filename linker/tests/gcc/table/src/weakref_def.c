/* The definition of a weak reference of weakref.c. */
int present(void) { return 5; }
