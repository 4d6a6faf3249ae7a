# Made by ../../regenerate from src/commons_a.c with
#   powerpc-linux-gnu-gcc -O2 -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_a.c
	.file	"commons_a.c"
	.machine ppc
	.section	".text"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	b Check
	.size	main,.-main
	.comm	big,160,4
	.comm	d,4,4
	.comm	c,4,4
	.comm	t,4,4
	.comm	s,4,4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
