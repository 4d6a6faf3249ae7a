# Made by ../../regenerate from src/ctor_only.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only.c
	.file	"ctor_only.c"

 # rs6000/powerpc options: -mcpu=750 -msdata=data -G 8
	.machine ppc
 # GNU C17 (Debian 12.2.0-13) version 12.2.0 (powerpc-linux-gnu)
 #	compiled by GNU C version 12.2.0, GMP version 6.2.1, MPFR version 4.1.1-p1, MPC version 1.3.1, isl version isl-0.25-GMP

 # warning: MPFR header version 4.1.1-p1 differs from library version 4.2.0.
 # GGC heuristics: --param ggc-min-expand=100 --param ggc-min-heapsize=131072
 # options passed: -msecure-plt -mcpu=750 -O2 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding
	.section	".text"
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	Register, @function
Register:
 # ctor_only.c:5: __attribute__((constructor)) static void Register(void) { registered += 40; }
	lis 10,registered@ha	 # tmp120,
	lwz 9,registered@l(10)	 # registered, registered
	addi 9,9,40	 # tmp123, registered,
	stw 9,registered@l(10)	 # registered, tmp123
 # ctor_only.c:5: __attribute__((constructor)) static void Register(void) { registered += 40; }
	blr	
	.size	Register,.-Register
	.section	.init_array,"aw"
	.align 2
	.long	Register
	.section	.text.startup
	.align 2
	.type	RegisterAgain, @function
RegisterAgain:
 # ctor_only.c:6: __attribute__((constructor)) static void RegisterAgain(void) { registered += 2; }
	lis 10,registered@ha	 # tmp120,
	lwz 9,registered@l(10)	 # registered, registered
	addi 9,9,2	 # tmp123, registered,
	stw 9,registered@l(10)	 # registered, tmp123
 # ctor_only.c:6: __attribute__((constructor)) static void RegisterAgain(void) { registered += 2; }
	blr	
	.size	RegisterAgain,.-RegisterAgain
	.section	.init_array
	.align 2
	.long	RegisterAgain
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
