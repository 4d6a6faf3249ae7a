/* Weak definitions and weak aliases, some overridden by weak_b.c and some
   not. A definition that loses gives up its own bytes only: the code after
   it keeps its relocations. */
#include "table.h"

int v = 99;

static int first(void) { return 1; }
/* GCC writes these as ".weak NAME" and ".set NAME,first". */
int overridden(void) __attribute__((weak, alias("first")));
int kept(void) __attribute__((weak, alias("first")));
extern int kept_data __attribute__((weak, alias("v")));

__attribute__((weak)) int weak_plain(void) { return 1; }
__attribute__((weak)) int weak_plain_kept(void) { return 5; }

int read_v(void) { return v; }

/* A weak definition as an assembly programmer writes it, without .type or
   .size, overridden too, with code after it that reads v. */
__asm__(
    "        .text\n"
    "        .weak   bare\n"
    "bare:   li      3,1\n"
    "        blr\n"
    "        .globl  call_bare_then_v\n"
    "        .type   call_bare_then_v,@function\n"
    "call_bare_then_v:\n"
    "        lis     9,v@ha\n"
    "        lwz     3,v@l(9)\n"
    "        blr\n"
    "        .size   call_bare_then_v,.-call_bare_then_v\n");
