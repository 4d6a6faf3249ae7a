# Made by ../../regenerate from src/ctor_only.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only.c
	.file	"ctor_only.c"
	.machine ppc
	.section	".text"
	.section	.text.startup.Register,"ax",@progbits
	.align 2
	.type	Register, @function
Register:
	lis 10,registered@ha
	lwz 9,registered@l(10)
	addi 9,9,40
	stw 9,registered@l(10)
	blr
	.size	Register,.-Register
	.section	.init_array,"aw"
	.align 2
	.long	Register
	.section	.text.startup.RegisterAgain,"ax",@progbits
	.align 2
	.type	RegisterAgain, @function
RegisterAgain:
	lis 10,registered@ha
	lwz 9,registered@l(10)
	addi 9,9,2
	stw 9,registered@l(10)
	blr
	.size	RegisterAgain,.-RegisterAgain
	.section	.init_array
	.align 2
	.long	RegisterAgain
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
