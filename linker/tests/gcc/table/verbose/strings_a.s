# Made by ../../regenerate from src/strings_a.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_a.c
	.file	"strings_a.c"

 # rs6000/powerpc options: -mcpu=750 -msdata=data -G 8
	.machine ppc
 # GNU C17 (Debian 12.2.0-13) version 12.2.0 (powerpc-linux-gnu)
 #	compiled by GNU C version 12.2.0, GMP version 6.2.1, MPFR version 4.1.1-p1, MPC version 1.3.1, isl version isl-0.25-GMP

 # warning: MPFR header version 4.1.1-p1 differs from library version 4.2.0.
 # GGC heuristics: --param ggc-min-expand=100 --param ggc-min-heapsize=131072
 # options passed: -msecure-plt -mcpu=750 -O2 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"merged strings"
	.section	".text"
	.align 2
	.globl minus_one
	.type	minus_one, @function
minus_one:
 # strings_a.c:6: const char* minus_one(void) { return "merged strings" - 1; }
	lis 3,.LC0-1@ha	 # tmp119,
 # strings_a.c:6: const char* minus_one(void) { return "merged strings" - 1; }
	la 3,.LC0-1@l(3)	 #,, tmp119
	blr	
	.size	minus_one,.-minus_one
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"0123456789"
	.section	".text"
	.align 2
	.globl digit_pair
	.type	digit_pair, @function
digit_pair:
 # strings_a.c:9:   return (s[i - 1] - '0') * 10 + s[i - 2] - '0';
	lis 10,.LC1-1@ha	 # tmp133,
	la 10,.LC1-1@l(10)	 # tmp132,, tmp133
	lbzx 9,3,10	 # *_3, *_3
 # strings_a.c:9:   return (s[i - 1] - '0') * 10 + s[i - 2] - '0';
	addi 10,10,-1	 # tmp137, tmp132,
	lbzx 10,10,3	 # *_9, *_9
 # strings_a.c:9:   return (s[i - 1] - '0') * 10 + s[i - 2] - '0';
	addi 3,9,-48	 # tmp135, *_3,
 # strings_a.c:9:   return (s[i - 1] - '0') * 10 + s[i - 2] - '0';
	mulli 3,3,10	 # tmp136, tmp135,
 # strings_a.c:9:   return (s[i - 1] - '0') * 10 + s[i - 2] - '0';
	add 3,3,10	 # tmp140, tmp136, *_9
 # strings_a.c:10: }
	addi 3,3,-48	 #, tmp140,
	blr	
	.size	digit_pair,.-digit_pair
	.section	.rodata.str1.4
	.align 2
.LC2:
	.string	"shared tail"
	.section	".text"
	.align 2
	.globl tail
	.type	tail, @function
tail:
 # strings_a.c:11: const char* tail(void) { return "shared tail" + 7; }
	lis 3,.LC2+7@ha	 # tmp119,
 # strings_a.c:11: const char* tail(void) { return "shared tail" + 7; }
	la 3,.LC2+7@l(3)	 #,, tmp119
	blr	
	.size	tail,.-tail
	.section	.rodata.str1.4
	.align 2
.LC3:
	.string	"the same text in both files"
	.section	".text"
	.align 2
	.globl duplicate
	.type	duplicate, @function
duplicate:
 # strings_a.c:12: const char* duplicate(void) { return "the same text in both files"; }
	lis 3,.LC3@ha	 # tmp119,
 # strings_a.c:12: const char* duplicate(void) { return "the same text in both files"; }
	la 3,.LC3@l(3)	 #,, tmp119
	blr	
	.size	duplicate,.-duplicate
	.globl table
	.section	.rodata.str1.4
	.align 2
.LC4:
	.string	"alpha"
	.align 2
.LC5:
	.string	"beta"
	.section	.rodata
	.align 2
	.type	table, @object
	.size	table, 12
table:
	.long	.LC4+2
	.long	.LC5
	.long	.LC3+9
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
