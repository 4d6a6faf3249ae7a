# Made by ../../regenerate from src/strings_b.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_b.c
	.file	"strings_b.c"
	.machine ppc
	.section	".text"
	.align 2
	.type	Same, @function
Same:
	li 10,0
.L3:
	lbzx 9,3,10
	lbzx 8,4,10
	cmpwi 0,9,0
	beq- 0,.L2
	cmpw 0,9,8
	addi 10,10,1
	beq+ 0,.L3
.L2:
	xor 3,9,8
	cntlzw 3,3
	srwi 3,3,5
	blr
	.size	Same,.-Same
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-8(1)
	mflr 0
	mr 4,3
	li 5,0
	stw 0,12(1)
.L9:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L10
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	li 5,1
	la 4,.LC0@l(4)
	li 3,1
	bl sys_write
	lwz 0,12(1)
	li 3,1
	addi 1,1,8
	mtlr 0
	blr
.L10:
	addi 5,5,1
	b .L9
	.size	Fault,.-Fault
	.section	.rodata.str1.1
.LC1:
	.string	"the same text in both files"
.LC2:
	.string	"duplicate string"
.LC3:
	.string	"tail"
.LC4:
	.string	"string with an offset"
.LC5:
	.string	"merged strings"
.LC6:
	.string	"string less one"
.LC7:
	.string	"string indexed below its start"
.LC8:
	.string	"pha"
.LC9:
	.string	"beta"
.LC10:
	.string	"text in both files"
.LC11:
	.string	"string table with offsets"
.LC12:
	.string	"merged tail"
.LC13:
	.string	"section name as an operand"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-24(1)
	mflr 0
	stw 0,28(1)
	stmw 29,12(1)
	bl duplicate
	lis 4,.LC1@ha
	li 31,0
	la 4,.LC1@l(4)
	bl Same
	cmpwi 0,3,0
	bne+ 0,.L13
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	mr 31,3
.L13:
	lis 30,.LC3@ha
	bl tail
	la 30,.LC3@l(30)
	mr 4,30
	bl Same
	cmpwi 0,3,0
	bne+ 0,.L14
	lis 3,.LC4@ha
	la 3,.LC4@l(3)
	bl Fault
	add 31,31,3
.L14:
	bl minus_one
	lis 4,.LC5@ha
	la 4,.LC5@l(4)
	addi 3,3,1
	bl Same
	cmpwi 0,3,0
	bne+ 0,.L15
	lis 3,.LC6@ha
	la 3,.LC6@l(3)
	bl Fault
	add 31,31,3
.L15:
	li 3,5
	bl digit_pair
	cmpwi 0,3,43
	beq- 0,.L16
	lis 3,.LC7@ha
	la 3,.LC7@l(3)
	bl Fault
	add 31,31,3
.L16:
	lis 9,table@ha
	lis 4,.LC8@ha
	lwz 3,table@l(9)
	la 4,.LC8@l(4)
	la 29,table@l(9)
	bl Same
	cmpwi 0,3,0
	beq- 0,.L17
	lwz 3,4(29)
	lis 4,.LC9@ha
	la 4,.LC9@l(4)
	bl Same
	cmpwi 0,3,0
	beq+ 0,.L17
	lwz 3,8(29)
	lis 4,.LC10@ha
	la 4,.LC10@l(4)
	bl Same
	cmpwi 0,3,0
	bne- 0,.L18
.L17:
	lis 3,.LC11@ha
	la 3,.LC11@l(3)
	bl Fault
	add 31,31,3
.L18:
	bl tail
	mr 4,3
	mr 3,30
	bl Same
	cmpwi 0,3,0
	bne+ 0,.L19
	lis 3,.LC12@ha
	la 3,.LC12@l(3)
	bl Fault
	add 31,31,3
.L19:
	lis 9,marker@ha
	lwz 9,marker@l(9)
	cmpwi 0,9,7
	beq- 0,.L20
.L22:
	lis 3,.LC13@ha
	la 3,.LC13@l(3)
	bl Fault
	add 31,31,3
.L21:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L12
	li 3,42
.L12:
	addi 11,1,24
	b _restgpr_29_x
.L20:
	bl marker_through_section
	cmpwi 0,3,7
	bne+ 0,.L22
	b .L21
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
