# Made by ../../regenerate from src/weakref_def.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weakref_def.c
	.file	"weakref_def.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl present
	.type	present, @function
present:
	li 3,5
	blr
	.size	present,.-present
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
