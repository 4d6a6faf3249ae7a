# Made by ../../regenerate from src/weak_a.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_a.c
	.file	"weak_a.c"
	.machine ppc
	.section	".text"
	.globl v
	.section	.sdata,"aw"
	.align 2
	.type	v, @object
	.size	v, 4
v:
	.long	99
	.weak	kept_data
	.set	kept_data,v
	.section	".text"
	.align 2
	.type	first, @function
first:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	li 9,1
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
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
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	li 9,1
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	weak_plain,.-weak_plain
	.align 2
	.weak	weak_plain_kept
	.type	weak_plain_kept, @function
weak_plain_kept:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	li 9,5
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	weak_plain_kept,.-weak_plain_kept
	.align 2
	.globl read_v
	.type	read_v, @function
read_v:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	lis 9,v@ha
	lwz 9,v@l(9)
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	read_v,.-read_v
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

	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
