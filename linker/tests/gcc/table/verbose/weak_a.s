# Made by ../../regenerate from src/weak_a.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_a.c
	.file	"weak_a.c"

 # rs6000/powerpc options: -mcpu=750 -msdata=data -G 8
	.machine ppc
 # GNU C17 (Debian 12.2.0-13) version 12.2.0 (powerpc-linux-gnu)
 #	compiled by GNU C version 12.2.0, GMP version 6.2.1, MPFR version 4.1.1-p1, MPC version 1.3.1, isl version isl-0.25-GMP

 # warning: MPFR header version 4.1.1-p1 differs from library version 4.2.0.
 # GGC heuristics: --param ggc-min-expand=100 --param ggc-min-heapsize=131072
 # options passed: -msecure-plt -mcpu=750 -O2 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding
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
 # weak_a.c:8: static int first(void) { return 1; }
	li 3,1		 #,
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
 # weak_a.c:14: __attribute__((weak)) int weak_plain(void) { return 1; }
	li 3,1		 #,
	blr	
	.size	weak_plain,.-weak_plain
	.align 2
	.weak	weak_plain_kept
	.type	weak_plain_kept, @function
weak_plain_kept:
 # weak_a.c:15: __attribute__((weak)) int weak_plain_kept(void) { return 5; }
	li 3,5		 #,
	blr	
	.size	weak_plain_kept,.-weak_plain_kept
	.align 2
	.globl read_v
	.type	read_v, @function
read_v:
 # weak_a.c:17: int read_v(void) { return v; }
	lis 9,v@ha	 # tmp120,
 # weak_a.c:17: int read_v(void) { return v; }
	lwz 3,v@l(9)	 # v,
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
