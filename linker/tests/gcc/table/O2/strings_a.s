# Made by ../../regenerate from src/strings_a.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_a.c
	.file	"strings_a.c"
	.machine ppc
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
	lis 3,.LC0-1@ha
	la 3,.LC0-1@l(3)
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
	lis 10,.LC1-1@ha
	la 10,.LC1-1@l(10)
	lbzx 9,3,10
	addi 10,10,-1
	lbzx 10,10,3
	addi 3,9,-48
	mulli 3,3,10
	add 3,3,10
	addi 3,3,-48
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
	lis 3,.LC2+7@ha
	la 3,.LC2+7@l(3)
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
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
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
