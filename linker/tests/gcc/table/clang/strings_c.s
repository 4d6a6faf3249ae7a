# Made by ../../regenerate from src/strings_c.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_c.c
	.text
	.file	"strings_c.c"
                                        # Start of file scope inline assembly
	.data
	.globl	marker
marker:
	.long	7
	.text
	.globl	marker_through_section
	.type	marker_through_section,@function
marker_through_section:
	lis	3, .data@ha
	lwz 3, .data@l(3)
	blr
.Ltmp0:
	.size	marker_through_section, .Ltmp0-marker_through_section

                                        # End of file scope inline assembly
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
