# Made by ../../regenerate from src/commons_a.c with
#   powerpc-linux-gnu-gcc -O0 -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_a.c
	.file	"commons_a.c"
	.machine ppc
	.section	".text"
	.comm	s,4,4
	.comm	t,4,4
	.comm	c,4,4
	.comm	d,4,4
	.comm	big,160,4
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stw 0,20(1)
	stw 31,12(1)
	mr 31,1
	bl Check
	mr 9,3
	mr 3,9
	addi 11,31,16
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
