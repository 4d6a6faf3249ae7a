# Made by ../regenerate from src/readings.c with
#   powerpc-linux-gnu-gcc -Os -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - readings.c
	.file	"readings.c"
	.machine ppc
	.section	".text"
	.align 2
	.type	Print, @function
Print:
	mr 4,3
	li 5,0
.L2:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L3
	li 3,1
	b sys_write
.L3:
	addi 5,5,1
	b .L2
	.size	Print,.-Print
	.align 2
	.type	PrintNumber, @function
PrintNumber:
	stwu 1,-32(1)
	mflr 0
	li 9,0
	li 10,15
	li 6,10
	stw 0,36(1)
	stb 9,23(1)
	addi 7,1,8
.L5:
	divw 8,3,6
	addi 10,10,-1
	mulli 9,8,10
	subf 9,9,3
	mr. 3,8
	addi 9,9,48
	stbx 9,10,7
	bne 0,.L5
	add 3,7,10
	bl Print
	lwz 0,36(1)
	addi 1,1,32
	mtlr 0
	blr
	.size	PrintNumber,.-PrintNumber
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	" even "
.LC1:
	.string	" odd "
.LC6:
	.string	"\n"
.LC7:
	.string	"total "
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-80(1)
	mflr 0
	lis 9,.LC3@ha
	stmw 25,36(1)
	stw 0,84(1)
	stfd 30,64(1)
	stfd 31,72(1)
	lfs 31,.LC3@l(9)
	lis 9,kReadingCount@ha
	lis 30,.LC6@ha
	lis 29,kReadings@ha
	lis 28,.LC0@ha
	lwz 25,kReadingCount@l(9)
	lis 27,.LC1@ha
	li 31,0
	lis 26,.LC5@ha
	la 30,.LC6@l(30)
	la 29,kReadings@l(29)
	la 28,.LC0@l(28)
	la 27,.LC1@l(27)
.L9:
	cmpw 0,25,31
	bgt 0,.L11
	lis 3,.LC7@ha
	li 31,10
	la 3,.LC7@l(3)
	bl Print
	lfs 0,.LC5@l(26)
	fmul 31,31,0
	fctiwz 31,31
	stfd 31,16(1)
	ori 2,2,0
	lwz 29,20(1)
	mr 3,29
	bl PrintNumber
	mr 3,30
	bl Print
	cmpwi 0,29,10750
	beq 0,.L12
	li 31,0
.L12:
	lis 9,visits@ha
	lwz 9,visits@l(9)
	cmpwi 0,9,4
	bne 0,.L15
	bl Calls
	cmpwi 0,3,4
	bne 0,.L15
	lis 9,sums+24@ha
	lfd 12,sums+24@l(9)
	lis 9,.LC9@ha
	lfs 0,.LC9@l(9)
	fcmpu 0,12,0
	bne 0,.L15
	addi 31,31,10
.L15:
	lis 9,.LANCHOR0@ha
	li 10,8
	la 9,.LANCHOR0@l(9)
	mtctr 10
	addi 9,9,-4
.L16:
	lwzu 10,4(9)
	add 31,31,10
	bdnz .L16
	lis 9,.LANCHOR1@ha
	lwz 8,.LANCHOR1@l(9)
	cmpwi 0,8,40
	addi 10,8,1
	bne 0,.L17
	addi 31,31,10
	li 10,42
.L17:
	stw 10,.LANCHOR1@l(9)
	lis 9,small_scale@ha
	lha 9,small_scale@l(9)
	cmpwi 0,9,3
	bne 0,.L8
	lis 9,wide@ha
	la 10,wide@l(9)
	lwz 9,wide@l(9)
	lwz 10,4(10)
	cmpwi 0,9,0
	blt 0,.L8
	cmplwi 0,9,1
	bne 0,.L8
	cmplwi 0,10,2
	bne 0,.L8
	addi 31,31,12
.L8:
	mr 3,31
	lmw 25,36(1)
	addi 11,1,80
	b _restfpr_30_x
.L11:
	mr 3,31
	bl Weighted
	slwi 9,31,4
	lwzx 3,29,9
	fmr 30,1
	bl Print
	andi. 9,31,0x1
	mr 3,28
	beq 0,.L10
	mr 3,27
.L10:
	bl Print
	lfs 0,.LC5@l(26)
	addi 31,31,1
	fmul 0,30,0
	fctiwz 0,0
	stfd 0,8(1)
	ori 2,2,0
	lwz 3,12(1)
	bl PrintNumber
	mr 3,30
	bl Print
	fadd 31,31,30
	b .L9
	.size	main,.-main
	.globl wide
	.globl zeroed
	.section	.rodata.cst4,"aM",@progbits,4
	.align 2
.LC3:
	.long	0
	.align 2
.LC5:
	.long	1120403456
	.align 2
.LC9:
	.long	1117650944
	.section	".data"
	.align 2
	.set	.LANCHOR1,. + 0
	.type	serial.0, @object
	.size	serial.0, 4
serial.0:
	.long	40
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	zeroed, @object
	.size	zeroed, 32
zeroed:
	.zero	32
	.section	.sdata,"aw"
	.align 3
	.type	wide, @object
	.size	wide, 8
wide:
	.long	1
	.long	2
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
