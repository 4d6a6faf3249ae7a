# Made by ../../regenerate from src/prio_marks.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio_marks.c
	.text
	.file	"prio_marks.c"
                                        # Start of file scope inline assembly
	.section	.init_array.00000,"aw",@init_array
	.globl	prioritized_begin
prioritized_begin:
	.section	.init_array.99999,"aw",@init_array
	.globl	prioritized_end
prioritized_end:

                                        # End of file scope inline assembly
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
