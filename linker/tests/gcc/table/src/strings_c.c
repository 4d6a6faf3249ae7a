/* A section's name as an operand: the section's symbol, never a global
   symbol of that name. This file has nothing else in ".data". */
__asm__(
    "        .data\n"
    "        .globl  marker\n"
    "marker: .long   7\n"
    "        .text\n"
    "        .globl  marker_through_section\n"
    "        .type   marker_through_section,@function\n"
    "marker_through_section:\n"
    "        lis     3,.data@ha\n"
    "        lwz     3,.data@l(3)\n"
    "        blr\n"
    "        .size   marker_through_section,.-marker_through_section\n");
