# Made by ../../regenerate from src/weak_a.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_a.c
	.file	"weak_a.c"
	.machine ppc
	.section	".text"
#APP
	        .text
        .weak   bare
bare:   li      3,1
        blr
        .globl  call_bare_then_v
        .type   call_bare_then_v,@function
call_bare_then_v:
        lis     9,v@ha
        lwz     3,v@l(9)
        blr
        .size   call_bare_then_v,.-call_bare_then_v

#NO_APP
	.align 2
	.type	first, @function
first:
	li 3,1
	blr
	.size	first,.-first
	.weak	kept
	.set	kept,first
	.weak	overridden
	.set	overridden,first
	.align 2
	.weak	weak_plain
	.type	weak_plain, @function
weak_plain:
	li 3,1
	blr
	.size	weak_plain,.-weak_plain
	.align 2
	.weak	weak_plain_kept
	.type	weak_plain_kept, @function
weak_plain_kept:
	li 3,5
	blr
	.size	weak_plain_kept,.-weak_plain_kept
	.align 2
	.globl read_v
	.type	read_v, @function
read_v:
	lis 9,v@ha
	lwz 3,v@l(9)
	blr
	.size	read_v,.-read_v
	.globl v
	.weak	kept_data
	.set	kept_data,v
	.section	.sdata,"aw"
	.align 2
	.type	v, @object
	.size	v, 4
v:
	.long	99
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
