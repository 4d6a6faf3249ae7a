# Made by ../../regenerate from src/strings_c.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_c.c
	.file	"strings_c.c"
	.machine ppc
	.section	".text"
#APP
	        .data
        .globl  marker
marker: .long   7
        .text
        .globl  marker_through_section
        .type   marker_through_section,@function
marker_through_section:
        lis     3,.data@ha
        lwz     3,.data@l(3)
        blr
        .size   marker_through_section,.-marker_through_section

	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
