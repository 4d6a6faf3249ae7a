# Made by ../../regenerate from src/strings_b.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_b.c
	.file	"strings_b.c"
	.machine ppc
	.section	".text"
	.align 2
	.type	Length, @function
Length:
	stwu 1,-48(1)
	stw 31,44(1)
	mr 31,1
	stw 3,24(31)
	li 9,0
	stw 9,8(31)
	b .L2
.L3:
	lwz 9,8(31)
	addi 9,9,1
	stw 9,8(31)
.L2:
	lwz 10,24(31)
	lwz 9,8(31)
	add 9,10,9
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,0
	bne 0,.L3
	lwz 9,8(31)
	mr 3,9
	addi 11,31,48
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Length,.-Length
	.section	.rodata
	.align 2
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	mr 31,1
	stw 3,8(31)
	lwz 3,8(31)
	bl Length
	mr 9,3
	mr 5,9
	lwz 4,8(31)
	li 3,1
	bl sys_write
	li 5,1
	lis 9,.LC0@ha
	la 4,.LC0@l(9)
	li 3,1
	bl sys_write
	li 9,1
	mr 3,9
	addi 11,31,32
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Fault,.-Fault
	.align 2
	.type	Same, @function
Same:
	stwu 1,-32(1)
	stw 31,28(1)
	mr 31,1
	stw 3,8(31)
	stw 4,12(31)
	b .L8
.L10:
	lwz 9,8(31)
	addi 9,9,1
	stw 9,8(31)
	lwz 9,12(31)
	addi 9,9,1
	stw 9,12(31)
.L8:
	lwz 9,8(31)
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,0
	beq 0,.L9
	lwz 9,8(31)
	lbz 10,0(9)
	lwz 9,12(31)
	lbz 9,0(9)
	rlwinm 10,10,0,0xff
	rlwinm 9,9,0,0xff
	cmpw 0,10,9
	beq 0,.L10
.L9:
	lwz 9,8(31)
	lbz 10,0(9)
	lwz 9,12(31)
	lbz 9,0(9)
	rlwinm 10,10,0,0xff
	rlwinm 9,9,0,0xff
	xor 9,10,9
	cntlzw 9,9
	srwi 9,9,5
	rlwinm 9,9,0,0xff
	mr 3,9
	addi 11,31,32
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Same,.-Same
	.section	.rodata
	.align 2
.LC1:
	.string	"the same text in both files"
	.align 2
.LC2:
	.string	"duplicate string"
	.align 2
.LC3:
	.string	"tail"
	.align 2
.LC4:
	.string	"string with an offset"
	.align 2
.LC5:
	.string	"merged strings"
	.align 2
.LC6:
	.string	"string less one"
	.align 2
.LC7:
	.string	"string indexed below its start"
	.align 2
.LC8:
	.string	"pha"
	.align 2
.LC9:
	.string	"beta"
	.align 2
.LC10:
	.string	"text in both files"
	.align 2
.LC11:
	.string	"string table with offsets"
	.align 2
.LC12:
	.string	"merged tail"
	.align 2
.LC13:
	.string	"section name as an operand"
	.section	".text"
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	mr 31,1
	li 9,0
	stw 9,8(31)
	bl duplicate
	mr 10,3
	lis 9,.LC1@ha
	la 4,.LC1@l(9)
	mr 3,10
	bl Same
	mr 9,3
	cmpwi 0,9,0
	bne 0,.L13
	lis 9,.LC2@ha
	la 3,.LC2@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L13:
	bl tail
	mr 10,3
	lis 9,.LC3@ha
	la 4,.LC3@l(9)
	mr 3,10
	bl Same
	mr 9,3
	cmpwi 0,9,0
	bne 0,.L14
	lis 9,.LC4@ha
	la 3,.LC4@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L14:
	bl minus_one
	mr 9,3
	addi 10,9,1
	lis 9,.LC5@ha
	la 4,.LC5@l(9)
	mr 3,10
	bl Same
	mr 9,3
	cmpwi 0,9,0
	bne 0,.L15
	lis 9,.LC6@ha
	la 3,.LC6@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L15:
	li 3,5
	bl digit_pair
	mr 9,3
	cmpwi 0,9,43
	beq 0,.L16
	lis 9,.LC7@ha
	la 3,.LC7@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L16:
	lis 9,table@ha
	la 9,table@l(9)
	lwz 10,0(9)
	lis 9,.LC8@ha
	la 4,.LC8@l(9)
	mr 3,10
	bl Same
	mr 9,3
	cmpwi 0,9,0
	beq 0,.L17
	lis 9,table@ha
	la 9,table@l(9)
	lwz 10,4(9)
	lis 9,.LC9@ha
	la 4,.LC9@l(9)
	mr 3,10
	bl Same
	mr 9,3
	cmpwi 0,9,0
	beq 0,.L17
	lis 9,table@ha
	la 9,table@l(9)
	lwz 10,8(9)
	lis 9,.LC10@ha
	la 4,.LC10@l(9)
	mr 3,10
	bl Same
	mr 9,3
	cmpwi 0,9,0
	bne 0,.L18
.L17:
	lis 9,.LC11@ha
	la 3,.LC11@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L18:
	bl tail
	mr 9,3
	mr 4,9
	lis 9,.LC3@ha
	la 3,.LC3@l(9)
	bl Same
	mr 9,3
	cmpwi 0,9,0
	bne 0,.L19
	lis 9,.LC12@ha
	la 3,.LC12@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L19:
	lis 9,marker@ha
	la 9,marker@l(9)
	lwz 9,0(9)
	cmpwi 0,9,7
	bne 0,.L20
	bl marker_through_section
	mr 9,3
	cmpwi 0,9,7
	beq 0,.L21
.L20:
	lis 9,.LC13@ha
	la 3,.LC13@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L21:
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L22
	li 9,42
	b .L24
.L22:
	li 9,1
.L24:
	mr 3,9
	addi 11,31,32
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
