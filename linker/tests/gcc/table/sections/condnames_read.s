# Made by ../../regenerate from src/condnames_read.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_read.c
	.file	"condnames_read.c"
	.machine ppc
	.section	".text"
	.section	.rodata.main.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"a direct read"
	.align 2
.LC1:
	.string	"\n"
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	lis 8,LT@ha
	lwz 8,LT@l(8)
	lis 10,Lt@ha
	stw 31,28(1)
	lis 31,lt@ha
	lwz 9,lt@l(31)
	lis 7,gt@ha
	lwz 10,Lt@l(10)
	xori 8,8,0x2
	xori 6,9,0x1
	stw 30,24(1)
	lwz 7,gt@l(7)
	addic 30,6,-1
	lis 5,GT@ha
	subfe 30,30,6
	xori 10,10,0x3
	addic 8,8,-1
	lis 6,Gt@ha
	lwz 8,GT@l(5)
	addze 30,30
	xori 7,7,0x4
	addic 10,10,-1
	lwz 10,Gt@l(6)
	lis 6,eq@ha
	addze 30,30
	xori 8,8,0x5
	addic 7,7,-1
	lwz 7,eq@l(6)
	lis 6,EQ@ha
	addze 30,30
	xori 10,10,0x6
	addic 8,8,-1
	lwz 8,EQ@l(6)
	lis 6,Eq@ha
	addze 30,30
	xori 7,7,0x7
	addic 10,10,-1
	lwz 10,Eq@l(6)
	lis 6,so@ha
	addze 30,30
	xori 8,8,0x8
	addic 7,7,-1
	lwz 7,so@l(6)
	lis 6,SO@ha
	addze 30,30
	xori 10,10,0x9
	addic 8,8,-1
	lwz 8,SO@l(6)
	lis 6,So@ha
	addze 30,30
	xori 7,7,0xa
	addic 10,10,-1
	lwz 10,So@l(6)
	lis 6,un@ha
	addze 30,30
	xori 8,8,0xb
	addic 7,7,-1
	lwz 7,un@l(6)
	lis 6,UN@ha
	addze 30,30
	xori 10,10,0xc
	addic 8,8,-1
	lwz 8,UN@l(6)
	lis 6,Un@ha
	addze 30,30
	xori 7,7,0xd
	addic 10,10,-1
	lwz 10,Un@l(6)
	lis 6,cr0@ha
	addze 30,30
	xori 8,8,0xe
	addic 7,7,-1
	lwz 7,cr0@l(6)
	lis 6,CR0@ha
	addze 30,30
	xori 10,10,0xf
	addic 8,8,-1
	lwz 8,CR0@l(6)
	lis 6,Cr0@ha
	addze 30,30
	xori 7,7,0x10
	addic 10,10,-1
	lwz 10,Cr0@l(6)
	lis 6,cr1@ha
	addze 30,30
	xori 8,8,0x11
	addic 7,7,-1
	lwz 7,cr1@l(6)
	lis 6,CR1@ha
	addze 30,30
	xori 10,10,0x12
	addic 8,8,-1
	lwz 8,CR1@l(6)
	lis 6,Cr1@ha
	addze 30,30
	xori 7,7,0x13
	addic 10,10,-1
	lwz 10,Cr1@l(6)
	lis 6,cr2@ha
	addze 30,30
	xori 8,8,0x14
	addic 7,7,-1
	lwz 7,cr2@l(6)
	lis 6,CR2@ha
	addze 30,30
	xori 10,10,0x15
	addic 8,8,-1
	lwz 8,CR2@l(6)
	lis 6,Cr2@ha
	addze 30,30
	xori 7,7,0x16
	addic 10,10,-1
	lwz 10,Cr2@l(6)
	lis 6,cr3@ha
	addze 30,30
	mflr 0
	addic 7,7,-1
	xori 8,8,0x17
	lwz 7,cr3@l(6)
	lis 6,CR3@ha
	addze 30,30
	stw 0,36(1)
	addic 8,8,-1
	stw 27,12(1)
	xori 10,10,0x18
	stw 28,16(1)
	addze 30,30
	stw 29,20(1)
	addic 10,10,-1
	lwz 8,CR3@l(6)
	lis 6,Cr3@ha
	lwz 10,Cr3@l(6)
	xori 7,7,0x19
	lis 6,cr4@ha
	addze 30,30
	xori 8,8,0x1a
	addic 7,7,-1
	lwz 7,cr4@l(6)
	lis 6,CR4@ha
	addze 30,30
	xori 10,10,0x1b
	addic 8,8,-1
	lwz 8,CR4@l(6)
	lis 6,Cr4@ha
	addze 30,30
	xori 7,7,0x1c
	addic 10,10,-1
	lwz 10,Cr4@l(6)
	lis 6,cr5@ha
	addze 30,30
	xori 8,8,0x1d
	addic 7,7,-1
	lwz 7,cr5@l(6)
	lis 6,CR5@ha
	addze 30,30
	xori 10,10,0x1e
	addic 8,8,-1
	lwz 8,CR5@l(6)
	lis 6,Cr5@ha
	addze 30,30
	xori 7,7,0x1f
	addic 10,10,-1
	lwz 10,Cr5@l(6)
	lis 6,cr6@ha
	addze 30,30
	xori 8,8,0x20
	addic 7,7,-1
	lwz 7,cr6@l(6)
	lis 6,CR6@ha
	addze 30,30
	xori 10,10,0x21
	addic 8,8,-1
	lwz 8,CR6@l(6)
	lis 6,Cr6@ha
	addze 30,30
	xori 7,7,0x22
	addic 10,10,-1
	lwz 10,Cr6@l(6)
	lis 6,cr7@ha
	addze 30,30
	xori 8,8,0x23
	addic 7,7,-1
	lwz 7,cr7@l(6)
	lis 6,CR7@ha
	addze 30,30
	xori 10,10,0x24
	addic 8,8,-1
	lwz 8,CR7@l(6)
	lis 6,Cr7@ha
	addze 30,30
	xori 7,7,0x25
	addic 10,10,-1
	lwz 10,Cr7@l(6)
	lis 6,crf0@ha
	addze 30,30
	xori 8,8,0x26
	addic 7,7,-1
	lwz 7,crf0@l(6)
	lis 6,CRF0@ha
	addze 30,30
	xori 10,10,0x27
	addic 8,8,-1
	lwz 8,CRF0@l(6)
	lis 6,Crf0@ha
	addze 30,30
	xori 7,7,0x28
	addic 10,10,-1
	lwz 10,Crf0@l(6)
	lis 6,crf1@ha
	addze 30,30
	xori 8,8,0x29
	addic 7,7,-1
	lwz 7,crf1@l(6)
	lis 6,CRF1@ha
	addze 30,30
	xori 10,10,0x2a
	addic 8,8,-1
	lwz 8,CRF1@l(6)
	lis 6,Crf1@ha
	addze 30,30
	xori 7,7,0x2b
	addic 10,10,-1
	lwz 10,Crf1@l(6)
	lis 6,crf2@ha
	addze 30,30
	xori 8,8,0x2c
	addic 7,7,-1
	lwz 7,crf2@l(6)
	lis 6,CRF2@ha
	addze 30,30
	xori 10,10,0x2d
	addic 8,8,-1
	lwz 8,CRF2@l(6)
	lis 6,Crf2@ha
	addze 30,30
	xori 7,7,0x2e
	addic 10,10,-1
	lwz 10,Crf2@l(6)
	lis 6,crf3@ha
	addze 30,30
	xori 8,8,0x2f
	addic 7,7,-1
	lwz 7,crf3@l(6)
	lis 6,CRF3@ha
	addze 30,30
	xori 10,10,0x30
	addic 8,8,-1
	lwz 8,CRF3@l(6)
	lis 6,Crf3@ha
	addze 30,30
	xori 7,7,0x31
	addic 10,10,-1
	lwz 10,Crf3@l(6)
	lis 6,crf4@ha
	addze 30,30
	xori 8,8,0x32
	addic 7,7,-1
	lwz 7,crf4@l(6)
	lis 6,CRF4@ha
	addze 30,30
	xori 10,10,0x33
	addic 8,8,-1
	lwz 8,CRF4@l(6)
	lis 6,Crf4@ha
	addze 30,30
	xori 7,7,0x34
	addic 10,10,-1
	lwz 10,Crf4@l(6)
	lis 6,crf5@ha
	addze 30,30
	xori 8,8,0x35
	addic 7,7,-1
	lwz 7,crf5@l(6)
	lis 6,CRF5@ha
	addze 30,30
	xori 10,10,0x36
	addic 8,8,-1
	lwz 8,CRF5@l(6)
	lis 6,Crf5@ha
	addze 30,30
	xori 7,7,0x37
	addic 10,10,-1
	lwz 10,Crf5@l(6)
	lis 6,crf6@ha
	addze 30,30
	xori 8,8,0x38
	addic 7,7,-1
	lwz 7,crf6@l(6)
	lis 6,CRF6@ha
	addze 30,30
	xori 10,10,0x39
	addic 8,8,-1
	lwz 8,CRF6@l(6)
	lis 6,Crf6@ha
	addze 30,30
	xori 7,7,0x3a
	addic 10,10,-1
	lwz 10,Crf6@l(6)
	lis 6,crf7@ha
	addze 30,30
	xori 8,8,0x3b
	addic 7,7,-1
	lwz 7,crf7@l(6)
	lis 6,CRF7@ha
	addze 30,30
	xori 10,10,0x3c
	addic 8,8,-1
	lwz 8,CRF7@l(6)
	lis 6,Crf7@ha
	addze 30,30
	xori 7,7,0x3d
	addic 10,10,-1
	lwz 10,Crf7@l(6)
	addze 30,30
	xori 8,8,0x3e
	addic 7,7,-1
	xori 10,10,0x3f
	addze 30,30
	addic 8,8,-1
	addze 30,30
	addic 10,10,-1
	addze 30,30
	cmpwi 0,30,0
	bne- 0,.L19
.L2:
	lis 29,addresses@ha
	lis 27,texts-4@ha
	lis 28,.LC1@ha
	la 29,addresses@l(29)
	la 27,texts-4@l(27)
	la 28,.LC1@l(28)
	li 31,1
.L8:
	cmpw 0,31,9
	beq- 0,.L4
	slwi 9,31,2
	li 5,0
	lwzx 4,27,9
	lbz 9,0(4)
	cmpwi 0,9,0
	beq- 0,.L5
.L6:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L6
.L5:
	li 3,1
	addi 30,30,1
	bl sys_write
	li 5,1
	mr 4,28
	li 3,1
	bl sys_write
.L4:
	addi 31,31,1
	cmplwi 0,31,64
	beq- 0,.L7
	lwzu 9,4(29)
	lwz 9,0(9)
	b .L8
.L7:
	cmpwi 0,30,0
	li 3,1
	bne+ 0,.L1
	li 3,42
.L1:
	lwz 0,36(1)
	lwz 27,12(1)
	lwz 28,16(1)
	mtlr 0
	lwz 29,20(1)
	lwz 30,24(1)
	lwz 31,28(1)
	addi 1,1,32
	blr
.L19:
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	mr 9,4
.L3:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L3
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	la 4,.LC1@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 9,lt@l(31)
	b .L2
	.size	main,.-main
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC2:
	.string	"lt"
	.align 2
.LC3:
	.string	"LT"
	.align 2
.LC4:
	.string	"Lt"
	.align 2
.LC5:
	.string	"gt"
	.align 2
.LC6:
	.string	"GT"
	.align 2
.LC7:
	.string	"Gt"
	.align 2
.LC8:
	.string	"eq"
	.align 2
.LC9:
	.string	"EQ"
	.align 2
.LC10:
	.string	"Eq"
	.align 2
.LC11:
	.string	"so"
	.align 2
.LC12:
	.string	"SO"
	.align 2
.LC13:
	.string	"So"
	.align 2
.LC14:
	.string	"un"
	.align 2
.LC15:
	.string	"UN"
	.align 2
.LC16:
	.string	"Un"
	.align 2
.LC17:
	.string	"cr0"
	.align 2
.LC18:
	.string	"CR0"
	.align 2
.LC19:
	.string	"Cr0"
	.align 2
.LC20:
	.string	"cr1"
	.align 2
.LC21:
	.string	"CR1"
	.align 2
.LC22:
	.string	"Cr1"
	.align 2
.LC23:
	.string	"cr2"
	.align 2
.LC24:
	.string	"CR2"
	.align 2
.LC25:
	.string	"Cr2"
	.align 2
.LC26:
	.string	"cr3"
	.align 2
.LC27:
	.string	"CR3"
	.align 2
.LC28:
	.string	"Cr3"
	.align 2
.LC29:
	.string	"cr4"
	.align 2
.LC30:
	.string	"CR4"
	.align 2
.LC31:
	.string	"Cr4"
	.align 2
.LC32:
	.string	"cr5"
	.align 2
.LC33:
	.string	"CR5"
	.align 2
.LC34:
	.string	"Cr5"
	.align 2
.LC35:
	.string	"cr6"
	.align 2
.LC36:
	.string	"CR6"
	.align 2
.LC37:
	.string	"Cr6"
	.align 2
.LC38:
	.string	"cr7"
	.align 2
.LC39:
	.string	"CR7"
	.align 2
.LC40:
	.string	"Cr7"
	.align 2
.LC41:
	.string	"crf0"
	.align 2
.LC42:
	.string	"CRF0"
	.align 2
.LC43:
	.string	"Crf0"
	.align 2
.LC44:
	.string	"crf1"
	.align 2
.LC45:
	.string	"CRF1"
	.align 2
.LC46:
	.string	"Crf1"
	.align 2
.LC47:
	.string	"crf2"
	.align 2
.LC48:
	.string	"CRF2"
	.align 2
.LC49:
	.string	"Crf2"
	.align 2
.LC50:
	.string	"crf3"
	.align 2
.LC51:
	.string	"CRF3"
	.align 2
.LC52:
	.string	"Crf3"
	.align 2
.LC53:
	.string	"crf4"
	.align 2
.LC54:
	.string	"CRF4"
	.align 2
.LC55:
	.string	"Crf4"
	.align 2
.LC56:
	.string	"crf5"
	.align 2
.LC57:
	.string	"CRF5"
	.align 2
.LC58:
	.string	"Crf5"
	.align 2
.LC59:
	.string	"crf6"
	.align 2
.LC60:
	.string	"CRF6"
	.align 2
.LC61:
	.string	"Crf6"
	.align 2
.LC62:
	.string	"crf7"
	.align 2
.LC63:
	.string	"CRF7"
	.align 2
.LC64:
	.string	"Crf7"
	.section	.rodata.texts,"a"
	.align 2
	.type	texts, @object
	.size	texts, 252
texts:
	.long	.LC2
	.long	.LC3
	.long	.LC4
	.long	.LC5
	.long	.LC6
	.long	.LC7
	.long	.LC8
	.long	.LC9
	.long	.LC10
	.long	.LC11
	.long	.LC12
	.long	.LC13
	.long	.LC14
	.long	.LC15
	.long	.LC16
	.long	.LC17
	.long	.LC18
	.long	.LC19
	.long	.LC20
	.long	.LC21
	.long	.LC22
	.long	.LC23
	.long	.LC24
	.long	.LC25
	.long	.LC26
	.long	.LC27
	.long	.LC28
	.long	.LC29
	.long	.LC30
	.long	.LC31
	.long	.LC32
	.long	.LC33
	.long	.LC34
	.long	.LC35
	.long	.LC36
	.long	.LC37
	.long	.LC38
	.long	.LC39
	.long	.LC40
	.long	.LC41
	.long	.LC42
	.long	.LC43
	.long	.LC44
	.long	.LC45
	.long	.LC46
	.long	.LC47
	.long	.LC48
	.long	.LC49
	.long	.LC50
	.long	.LC51
	.long	.LC52
	.long	.LC53
	.long	.LC54
	.long	.LC55
	.long	.LC56
	.long	.LC57
	.long	.LC58
	.long	.LC59
	.long	.LC60
	.long	.LC61
	.long	.LC62
	.long	.LC63
	.long	.LC64
	.globl addresses
	.section	.rodata.addresses,"a"
	.align 2
	.type	addresses, @object
	.size	addresses, 252
addresses:
	.long	lt
	.long	LT
	.long	Lt
	.long	gt
	.long	GT
	.long	Gt
	.long	eq
	.long	EQ
	.long	Eq
	.long	so
	.long	SO
	.long	So
	.long	un
	.long	UN
	.long	Un
	.long	cr0
	.long	CR0
	.long	Cr0
	.long	cr1
	.long	CR1
	.long	Cr1
	.long	cr2
	.long	CR2
	.long	Cr2
	.long	cr3
	.long	CR3
	.long	Cr3
	.long	cr4
	.long	CR4
	.long	Cr4
	.long	cr5
	.long	CR5
	.long	Cr5
	.long	cr6
	.long	CR6
	.long	Cr6
	.long	cr7
	.long	CR7
	.long	Cr7
	.long	crf0
	.long	CRF0
	.long	Crf0
	.long	crf1
	.long	CRF1
	.long	Crf1
	.long	crf2
	.long	CRF2
	.long	Crf2
	.long	crf3
	.long	CRF3
	.long	Crf3
	.long	crf4
	.long	CRF4
	.long	Crf4
	.long	crf5
	.long	CRF5
	.long	Crf5
	.long	crf6
	.long	CRF6
	.long	Crf6
	.long	crf7
	.long	CRF7
	.long	Crf7
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
