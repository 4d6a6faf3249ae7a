# Made by ../../regenerate from src/condnames_call.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_call.c
	.file	"condnames_call.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"a direct call"
	.align 2
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 30,24(1)
	stw 31,28(1)
	stw 27,12(1)
	stw 28,16(1)
	stw 29,20(1)
	bl lt
	mr 31,3
	bl LT
	xori 3,3,0x2
	xori 9,31,0x1
	addic 30,3,-1
	subfe 30,30,3
	addic 9,9,-1
	addze 30,30
	bl Lt
	xori 9,3,0x3
	addic 9,9,-1
	addze 30,30
	bl gt
	xori 9,3,0x4
	addic 9,9,-1
	addze 30,30
	bl GT
	xori 9,3,0x5
	addic 9,9,-1
	addze 30,30
	bl Gt
	xori 9,3,0x6
	addic 9,9,-1
	addze 30,30
	bl eq
	xori 9,3,0x7
	addic 9,9,-1
	addze 30,30
	bl EQ
	xori 9,3,0x8
	addic 9,9,-1
	addze 30,30
	bl Eq
	xori 9,3,0x9
	addic 9,9,-1
	addze 30,30
	bl so
	xori 9,3,0xa
	addic 9,9,-1
	addze 30,30
	bl SO
	xori 9,3,0xb
	addic 9,9,-1
	addze 30,30
	bl So
	xori 9,3,0xc
	addic 9,9,-1
	addze 30,30
	bl un
	xori 9,3,0xd
	addic 9,9,-1
	addze 30,30
	bl UN
	xori 9,3,0xe
	addic 9,9,-1
	addze 30,30
	bl Un
	xori 9,3,0xf
	addic 9,9,-1
	addze 30,30
	bl cr0
	xori 9,3,0x10
	addic 9,9,-1
	addze 30,30
	bl CR0
	xori 9,3,0x11
	addic 9,9,-1
	addze 30,30
	bl Cr0
	xori 9,3,0x12
	addic 9,9,-1
	addze 30,30
	bl cr1
	xori 9,3,0x13
	addic 9,9,-1
	addze 30,30
	bl CR1
	xori 9,3,0x14
	addic 9,9,-1
	addze 30,30
	bl Cr1
	xori 9,3,0x15
	addic 9,9,-1
	addze 30,30
	bl cr2
	xori 9,3,0x16
	addic 9,9,-1
	addze 30,30
	bl CR2
	xori 9,3,0x17
	addic 9,9,-1
	addze 30,30
	bl Cr2
	xori 9,3,0x18
	addic 9,9,-1
	addze 30,30
	bl cr3
	xori 9,3,0x19
	addic 9,9,-1
	addze 30,30
	bl CR3
	xori 9,3,0x1a
	addic 9,9,-1
	addze 30,30
	bl Cr3
	xori 9,3,0x1b
	addic 9,9,-1
	addze 30,30
	bl cr4
	xori 9,3,0x1c
	addic 9,9,-1
	addze 30,30
	bl CR4
	xori 9,3,0x1d
	addic 9,9,-1
	addze 30,30
	bl Cr4
	xori 9,3,0x1e
	addic 9,9,-1
	addze 30,30
	bl cr5
	xori 9,3,0x1f
	addic 9,9,-1
	addze 30,30
	bl CR5
	xori 9,3,0x20
	addic 9,9,-1
	addze 30,30
	bl Cr5
	xori 9,3,0x21
	addic 9,9,-1
	addze 30,30
	bl cr6
	xori 9,3,0x22
	addic 9,9,-1
	addze 30,30
	bl CR6
	xori 9,3,0x23
	addic 9,9,-1
	addze 30,30
	bl Cr6
	xori 9,3,0x24
	addic 9,9,-1
	addze 30,30
	bl cr7
	xori 9,3,0x25
	addic 9,9,-1
	addze 30,30
	bl CR7
	xori 9,3,0x26
	addic 9,9,-1
	addze 30,30
	bl Cr7
	xori 9,3,0x27
	addic 9,9,-1
	addze 30,30
	bl crf0
	xori 9,3,0x28
	addic 9,9,-1
	addze 30,30
	bl CRF0
	xori 9,3,0x29
	addic 9,9,-1
	addze 30,30
	bl Crf0
	xori 9,3,0x2a
	addic 9,9,-1
	addze 30,30
	bl crf1
	xori 9,3,0x2b
	addic 9,9,-1
	addze 30,30
	bl CRF1
	xori 9,3,0x2c
	addic 9,9,-1
	addze 30,30
	bl Crf1
	xori 9,3,0x2d
	addic 9,9,-1
	addze 30,30
	bl crf2
	xori 9,3,0x2e
	addic 9,9,-1
	addze 30,30
	bl CRF2
	xori 9,3,0x2f
	addic 9,9,-1
	addze 30,30
	bl Crf2
	xori 9,3,0x30
	addic 9,9,-1
	addze 30,30
	bl crf3
	xori 9,3,0x31
	addic 9,9,-1
	addze 30,30
	bl CRF3
	xori 9,3,0x32
	addic 9,9,-1
	addze 30,30
	bl Crf3
	xori 9,3,0x33
	addic 9,9,-1
	addze 30,30
	bl crf4
	xori 9,3,0x34
	addic 9,9,-1
	addze 30,30
	bl CRF4
	xori 9,3,0x35
	addic 9,9,-1
	addze 30,30
	bl Crf4
	xori 9,3,0x36
	addic 9,9,-1
	addze 30,30
	bl crf5
	xori 9,3,0x37
	addic 9,9,-1
	addze 30,30
	bl CRF5
	xori 9,3,0x38
	addic 9,9,-1
	addze 30,30
	bl Crf5
	xori 9,3,0x39
	addic 9,9,-1
	addze 30,30
	bl crf6
	xori 9,3,0x3a
	addic 9,9,-1
	addze 30,30
	bl CRF6
	xori 9,3,0x3b
	addic 9,9,-1
	addze 30,30
	bl Crf6
	xori 9,3,0x3c
	addic 9,9,-1
	addze 30,30
	bl crf7
	xori 9,3,0x3d
	addic 9,9,-1
	addze 30,30
	bl CRF7
	xori 9,3,0x3e
	addic 9,9,-1
	addze 30,30
	bl Crf7
	xori 9,3,0x3f
	addic 9,9,-1
	addze 30,30
	cmpwi 0,30,0
	bne- 0,.L19
.L2:
	lis 28,.LANCHOR0@ha
	lis 27,.LC1@ha
	la 28,.LANCHOR0@l(28)
	la 27,.LC1@l(27)
	addi 29,28,-4
	li 31,1
	addi 28,28,248
.L7:
	lwzu 9,4(29)
	mtctr 9
	bctrl
	cmpw 0,3,31
	beq- 0,.L4
	slwi 9,31,2
	li 5,0
	lwzx 4,9,28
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
	mr 4,27
	li 3,1
	bl sys_write
.L4:
	addi 31,31,1
	cmplwi 0,31,64
	bne+ 0,.L7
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
	b .L2
	.size	main,.-main
	.section	.rodata.str1.4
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
	.globl functions
	.section	.rodata
	.align 2
	.set	.LANCHOR0,. + 0
	.type	functions, @object
	.size	functions, 252
functions:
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
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
