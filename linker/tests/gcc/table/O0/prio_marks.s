# Made by ../../regenerate from src/prio_marks.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio_marks.c
	.file	"prio_marks.c"
	.machine ppc
	.section	".text"
#APP
	        .section .init_array.00000,"aw"
        .globl  prioritized_begin
prioritized_begin:
        .section .init_array.99999,"aw"
        .globl  prioritized_end
prioritized_end:

	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
