/* Marks around the prioritized constructor tables: priority 0 sorts before
   any a program gives (101 to 65535), 99999 after them. */
__asm__(
    "        .section .init_array.00000,\"aw\"\n"
    "        .globl  prioritized_begin\n"
    "prioritized_begin:\n"
    "        .section .init_array.99999,\"aw\"\n"
    "        .globl  prioritized_end\n"
    "prioritized_end:\n");
