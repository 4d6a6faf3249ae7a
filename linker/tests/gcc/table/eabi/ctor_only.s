# Made by ../../regenerate from src/ctor_only.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only.c
	.file	"ctor_only.c"
	.machine ppc
	.section	".text"
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	Register, @function
Register:
	lwz 9,registered@sda21(0)
	addi 9,9,40
	stw 9,registered@sda21(0)
	blr
	.size	Register,.-Register
	.section	.init_array,"aw"
	.align 2
	.long	Register
	.section	.text.startup
	.align 2
	.type	RegisterAgain, @function
RegisterAgain:
	lwz 9,registered@sda21(0)
	addi 9,9,2
	stw 9,registered@sda21(0)
	blr
	.size	RegisterAgain,.-RegisterAgain
	.section	.init_array
	.align 2
	.long	RegisterAgain
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
