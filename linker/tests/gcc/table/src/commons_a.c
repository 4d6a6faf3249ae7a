/* Tentative definitions, compiled with -fcommon: commons_b.c declares the
   same ones in the other order, and defines one of them (d) with a value.
   Linked in both orders; each symbol keeps its own size. */
#include "table.h"

int s;
int t;
int c;
int d;
int big[40];

int Check(void);
int main(void) { return Check(); }
