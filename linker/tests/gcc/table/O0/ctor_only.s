# Made by ../../regenerate from src/ctor_only.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only.c
	.file	"ctor_only.c"
	.machine ppc
	.section	".text"
	.align 2
	.type	Register, @function
Register:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	lis 9,registered@ha
	lwz 9,registered@l(9)
	addi 10,9,40
	lis 9,registered@ha
	stw 10,registered@l(9)
	nop
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Register,.-Register
	.section	.init_array,"aw"
	.align 2
	.long	Register
	.section	".text"
	.align 2
	.type	RegisterAgain, @function
RegisterAgain:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	lis 9,registered@ha
	lwz 9,registered@l(9)
	addi 10,9,2
	lis 9,registered@ha
	stw 10,registered@l(9)
	nop
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	RegisterAgain,.-RegisterAgain
	.section	.init_array
	.align 2
	.long	RegisterAgain
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
