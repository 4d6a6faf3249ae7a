/* The first mark of the prioritized constructor tables: priority 0 sorts
   before any a program gives (101 and up). */
__asm__(
    "        .section .init_array.00000,\"aw\"\n"
    "        .globl  prioritized_begin\n"
    "prioritized_begin:\n");
