# Made by ../../regenerate from src/strings_b.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_b.c
	.file	"strings_b.c"
	.machine ppc
	.section	".text"
	.section	.rodata.Fault.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	.text.Fault,"ax",@progbits
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-16(1)
	mflr 0
	mr 4,3
	li 5,0
	stw 0,20(1)
	lbz 9,0(3)
	cmpwi 0,9,0
	beq- 0,.L2
.L3:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L3
.L2:
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	la 4,.LC0@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 0,20(1)
	li 3,1
	addi 1,1,16
	mtlr 0
	blr
	.size	Fault,.-Fault
	.section	.rodata.main.str1.4,"aMS",@progbits,1
	.align 2
.LC1:
	.string	"the same text in both files"
	.align 2
.LC2:
	.string	"tail"
	.align 2
.LC3:
	.string	"merged strings"
	.align 2
.LC4:
	.string	"pha"
	.align 2
.LC5:
	.string	"beta"
	.align 2
.LC6:
	.string	"text in both files"
	.align 2
.LC7:
	.string	"duplicate string"
	.align 2
.LC8:
	.string	"string with an offset"
	.align 2
.LC9:
	.string	"string less one"
	.align 2
.LC10:
	.string	"string indexed below its start"
	.align 2
.LC11:
	.string	"string table with offsets"
	.align 2
.LC12:
	.string	"merged tail"
	.align 2
.LC13:
	.string	"section name as an operand"
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stw 0,20(1)
	stw 30,8(1)
	stw 31,12(1)
	bl duplicate
	lbz 10,0(3)
	cmpwi 0,10,0
	beq- 0,.L9
	lis 9,.LC1@ha
	la 9,.LC1@l(9)
	b .L10
.L12:
	lbzu 10,1(3)
	addi 9,9,1
	cmpwi 0,10,0
	beq- 0,.L11
.L10:
	lbz 8,0(9)
	cmpw 0,8,10
	beq+ 0,.L12
.L11:
	lbz 9,0(9)
	li 31,0
	cmpw 0,9,10
	bne- 0,.L9
.L13:
	bl tail
	lis 30,.LC2@ha
	lbz 9,0(3)
	la 30,.LC2@l(30)
	mr 10,30
	cmpwi 0,9,0
	bne+ 0,.L15
	b .L14
.L17:
	lbzu 9,1(3)
	addi 10,10,1
	cmpwi 0,9,0
	beq- 0,.L16
.L15:
	lbz 8,0(10)
	cmpw 0,8,9
	beq+ 0,.L17
.L16:
	lbz 10,0(10)
	cmpw 0,10,9
	bne- 0,.L14
.L18:
	bl minus_one
	lbz 10,1(3)
	addi 8,3,1
	cmpwi 0,10,0
	beq- 0,.L19
	lis 9,.LC3@ha
	la 9,.LC3@l(9)
	b .L20
.L22:
	lbzu 10,1(8)
	addi 9,9,1
	cmpwi 0,10,0
	beq- 0,.L21
.L20:
	lbz 7,0(9)
	cmpw 0,7,10
	beq+ 0,.L22
.L21:
	lbz 9,0(9)
	cmpw 0,9,10
	bne- 0,.L19
.L23:
	li 3,5
	bl digit_pair
	cmpwi 0,3,43
	beq- 0,.L24
	lis 3,.LC10@ha
	la 3,.LC10@l(3)
	bl Fault
	add 31,31,3
.L24:
	lis 6,table@ha
	lwz 8,table@l(6)
	lbz 10,0(8)
	cmpwi 0,10,0
	beq- 0,.L25
	lis 9,.LC4@ha
	la 9,.LC4@l(9)
	b .L26
.L28:
	lbzu 10,1(8)
	addi 9,9,1
	cmpwi 0,10,0
	beq- 0,.L27
.L26:
	lbz 7,0(9)
	cmpw 0,7,10
	beq+ 0,.L28
.L27:
	lbz 9,0(9)
	cmpw 0,9,10
	bne- 0,.L25
	la 6,table@l(6)
	lwz 8,4(6)
	lbz 10,0(8)
	cmpwi 0,10,0
	beq- 0,.L25
	lis 9,.LC5@ha
	la 9,.LC5@l(9)
	b .L29
.L31:
	lbzu 10,1(8)
	addi 9,9,1
	cmpwi 0,10,0
	beq- 0,.L30
.L29:
	lbz 7,0(9)
	cmpw 0,7,10
	beq+ 0,.L31
.L30:
	lbz 9,0(9)
	cmpw 0,9,10
	beq- 0,.L89
.L25:
	lis 3,.LC11@ha
	la 3,.LC11@l(3)
	bl Fault
	add 31,31,3
.L35:
	bl tail
	li 9,116
	b .L36
.L38:
	lbzu 9,1(30)
	addi 3,3,1
	cmpwi 0,9,0
	beq- 0,.L37
.L36:
	lbz 8,0(3)
	cmpw 0,8,9
	beq+ 0,.L38
.L37:
	lbz 10,0(3)
	cmpw 0,10,9
	beq- 0,.L39
	lis 3,.LC12@ha
	la 3,.LC12@l(3)
	bl Fault
	add 31,31,3
.L39:
	lis 9,marker@ha
	lwz 9,marker@l(9)
	cmpwi 0,9,7
	beq- 0,.L40
.L42:
	lis 3,.LC13@ha
	la 3,.LC13@l(3)
	bl Fault
	add 31,31,3
.L41:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L8
	li 3,42
.L8:
	lwz 0,20(1)
	lwz 30,8(1)
	lwz 31,12(1)
	mtlr 0
	addi 1,1,16
	blr
.L19:
	lis 3,.LC9@ha
	la 3,.LC9@l(3)
	bl Fault
	add 31,31,3
	b .L23
.L14:
	lis 3,.LC8@ha
	la 3,.LC8@l(3)
	bl Fault
	add 31,31,3
	b .L18
.L9:
	lis 3,.LC7@ha
	la 3,.LC7@l(3)
	bl Fault
	mr 31,3
	b .L13
.L40:
	bl marker_through_section
	cmpwi 0,3,7
	bne+ 0,.L42
	b .L41
.L89:
	lwz 8,8(6)
	lbz 10,0(8)
	cmpwi 0,10,0
	beq- 0,.L25
	lis 9,.LC6@ha
	la 9,.LC6@l(9)
	b .L32
.L34:
	lbzu 10,1(8)
	addi 9,9,1
	cmpwi 0,10,0
	beq- 0,.L33
.L32:
	lbz 7,0(9)
	cmpw 0,7,10
	beq+ 0,.L34
.L33:
	lbz 9,0(9)
	cmpw 0,9,10
	bne+ 0,.L25
	b .L35
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
