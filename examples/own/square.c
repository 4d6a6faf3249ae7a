/* Linked from a library in the README's example. */
int square(int x) { return x * x; }
