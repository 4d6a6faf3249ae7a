# Made by ../../regenerate from src/strings_a.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_a.c
	.file	"strings_a.c"
	.machine ppc
	.section	".text"
	.section	.rodata
	.align 2
.LC0:
	.string	"merged strings"
	.section	".text"
	.align 2
	.globl minus_one
	.type	minus_one, @function
minus_one:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	lis 9,.LC0-1@ha
	la 9,.LC0-1@l(9)
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	minus_one,.-minus_one
	.section	.rodata
	.align 2
.LC1:
	.string	"0123456789"
	.section	".text"
	.align 2
	.globl digit_pair
	.type	digit_pair, @function
digit_pair:
	stwu 1,-48(1)
	stw 31,44(1)
	mr 31,1
	stw 3,24(31)
	lis 9,.LC1@ha
	la 9,.LC1@l(9)
	stw 9,8(31)
	lwz 9,24(31)
	addi 9,9,-1
	lwz 10,8(31)
	add 9,10,9
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	addi 9,9,-48
	mulli 10,9,10
	lwz 9,24(31)
	addi 9,9,-2
	lwz 8,8(31)
	add 9,8,9
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	add 9,10,9
	addi 9,9,-48
	mr 3,9
	addi 11,31,48
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	digit_pair,.-digit_pair
	.section	.rodata
	.align 2
.LC2:
	.string	"shared tail"
	.section	".text"
	.align 2
	.globl tail
	.type	tail, @function
tail:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	lis 9,.LC2+7@ha
	la 9,.LC2+7@l(9)
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	tail,.-tail
	.section	.rodata
	.align 2
.LC3:
	.string	"the same text in both files"
	.section	".text"
	.align 2
	.globl duplicate
	.type	duplicate, @function
duplicate:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	lis 9,.LC3@ha
	la 9,.LC3@l(9)
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	duplicate,.-duplicate
	.globl table
	.section	.rodata
	.align 2
.LC4:
	.string	"alpha"
	.align 2
.LC5:
	.string	"beta"
	.align 2
	.type	table, @object
	.size	table, 12
table:
	.long	.LC4+2
	.long	.LC5
	.long	.LC3+9
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
