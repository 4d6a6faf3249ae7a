# Made by ../regenerate from src/readings.c with
#   powerpc-linux-gnu-gcc -O2 -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - readings.c
	.file	"readings.c"
	.machine ppc
	.section	".text"
	.align 2
	.p2align 4,,15
	.type	Print, @function
Print:
	lbz 9,0(3)
	mr 4,3
	li 5,0
	cmpwi 0,9,0
	beq 0,.L2
	.p2align 4,,15
.L3:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L3
.L2:
	li 3,1
	b sys_write
	.size	Print,.-Print
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC2:
	.string	" even "
	.align 2
.LC3:
	.string	" odd "
	.align 2
.LC6:
	.string	"\n"
	.align 2
.LC7:
	.string	"total "
	.section	.text.startup,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl main
	.type	main, @function
main:
	stwu 1,-112(1)
	lis 9,kReadingCount@ha
	mflr 0
	stw 25,68(1)
	lwz 25,kReadingCount@l(9)
	stw 0,116(1)
	stfd 30,96(1)
	cmpwi 0,25,0
	stw 22,56(1)
	stw 27,76(1)
	stw 28,80(1)
	stw 29,84(1)
	stw 30,88(1)
	stw 31,92(1)
	ble 0,.L27
	stw 20,48(1)
	stfd 31,104(1)
	lis 9,.LC0@ha
	lfd 30,.LC0@l(9)
	stw 21,52(1)
	lis 22,.LC4@ha
	stw 23,60(1)
	stw 26,72(1)
	lis 28,.LC6@ha
	lis 26,kReadings@ha
	lis 27,.LC2@ha
	lis 23,.LC3@ha
	lis 21,0x6666
	stw 24,64(1)
	la 26,kReadings@l(26)
	la 24,.LC4@l(22)
	la 28,.LC6@l(28)
	la 27,.LC2@l(27)
	la 23,.LC3@l(23)
	ori 21,21,0x6667
	li 31,0
	addi 29,1,23
	addi 30,1,8
	.p2align 4,,15
.L16:
	mr 3,31
	bl Weighted
	slwi 9,31,4
	li 5,0
	lwzx 4,26,9
	fmr 31,1
	lbz 9,0(4)
	cmpwi 0,9,0
	beq 0,.L9
	.p2align 4,,15
.L10:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L10
.L9:
	li 3,1
	bl sys_write
	andi. 9,31,0x1
	mr 4,27
	beq 0,.L11
	mr 4,23
.L11:
	li 5,0
	.p2align 4,,15
.L12:
	addi 5,5,1
	lbzx 20,4,5
	cmpwi 0,20,0
	bne 0,.L12
	li 3,1
	bl sys_write
	lfd 0,0(24)
	stb 20,23(1)
	mr 7,29
	li 4,15
	fmul 0,31,0
	fctiwz 0,0
	stfd 0,24(1)
	ori 2,2,0
	lwz 8,28(1)
	.p2align 4,,15
.L13:
	mulhw 9,8,21
	srawi 10,8,31
	addi 4,4,-1
	srawi 9,9,2
	subf 10,10,9
	mulli 9,10,10
	subf 9,9,8
	mr. 8,10
	addi 9,9,48
	stbu 9,-1(7)
	bne 0,.L13
	lbzx 9,30,4
	li 5,0
	add 4,30,4
	cmpwi 0,9,0
	beq 0,.L14
	.p2align 4,,15
.L15:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L15
.L14:
	li 3,1
	addi 31,31,1
	bl sys_write
	li 5,1
	mr 4,28
	li 3,1
	bl sys_write
	cmpw 0,31,25
	fadd 30,30,31
	bne 0,.L16
	lfd 31,104(1)
	lwz 20,48(1)
	lwz 21,52(1)
	lwz 23,60(1)
	lwz 24,64(1)
	lwz 26,72(1)
.L8:
	lis 3,.LC7@ha
	la 3,.LC7@l(3)
	bl Print
	lfd 0,.LC4@l(22)
	li 9,0
	lis 7,0x6666
	stb 9,23(1)
	ori 7,7,0x6667
	li 4,15
	fmul 0,30,0
	fctiwz 0,0
	stfd 0,32(1)
	ori 2,2,0
	lwz 27,36(1)
	mr 31,27
	.p2align 4,,15
.L17:
	mulhw 9,31,7
	srawi 10,31,31
	addi 4,4,-1
	srawi 9,9,2
	subf 10,10,9
	mulli 9,10,10
	subf 9,9,31
	mr. 31,10
	addi 9,9,48
	stbu 9,-1(29)
	bne 0,.L17
	lbzx 9,30,4
	li 5,0
	add 4,30,4
	cmpwi 0,9,0
	beq 0,.L18
	.p2align 4,,15
.L19:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L19
.L18:
	li 3,1
	bl sys_write
	mr 3,28
	bl Print
	cmpwi 0,27,10750
	bne 0,.L20
	li 31,10
.L20:
	lis 9,visits@ha
	lwz 9,visits@l(9)
	cmpwi 0,9,4
	beq 0,.L43
.L23:
	lis 9,.LANCHOR0@ha
	li 10,8
	la 9,.LANCHOR0@l(9)
	mtctr 10
	addi 9,9,-4
	.p2align 4,,15
.L24:
	lwzu 10,4(9)
	add 31,31,10
	bdnz .L24
	lis 10,.LANCHOR1@ha
	lwz 9,.LANCHOR1@l(10)
	cmpwi 0,9,40
	addi 9,9,1
	bne 0,.L25
	addi 31,31,10
	li 9,42
.L25:
	lis 8,small_scale@ha
	stw 9,.LANCHOR1@l(10)
	lha 9,small_scale@l(8)
	cmpwi 0,9,3
	beq 0,.L44
.L7:
	lwz 0,116(1)
	mr 3,31
	lfd 30,96(1)
	lwz 22,56(1)
	lwz 25,68(1)
	lwz 27,76(1)
	lwz 28,80(1)
	mtlr 0
	lwz 29,84(1)
	lwz 30,88(1)
	lwz 31,92(1)
	addi 1,1,112
	blr
.L44:
	lis 9,wide@ha
	lwz 10,wide@l(9)
	la 9,wide@l(9)
	lwz 9,4(9)
	cmpwi 0,10,0
	blt 0,.L7
	cmplwi 0,10,1
	bne 0,.L7
	cmplwi 0,9,2
	bne 0,.L7
	addi 31,31,12
	b .L7
.L43:
	bl Calls
	cmpwi 0,3,4
	bne 0,.L23
	lis 10,sums+24@ha
	lis 9,.LC8@ha
	lfd 12,sums+24@l(10)
	lfd 0,.LC8@l(9)
	fcmpu 0,12,0
	bne 0,.L23
	addi 31,31,10
	b .L23
.L27:
	lis 9,.LC0@ha
	lis 28,.LC6@ha
	lfd 30,.LC0@l(9)
	la 28,.LC6@l(28)
	lis 22,.LC4@ha
	addi 29,1,23
	addi 30,1,8
	b .L8
	.size	main,.-main
	.globl wide
	.globl zeroed
	.section	.rodata.cst8,"aM",@progbits,8
	.align 3
.LC0:
	.long	0
	.long	0
	.align 3
.LC4:
	.long	1079574528
	.long	0
	.align 3
.LC8:
	.long	1079230464
	.long	0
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
