# Made by ../../regenerate from src/condnames_call.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_call.c
	.file	"condnames_call.c"
	.machine ppc
	.section	".text"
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
.L2:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L3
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
.L3:
	addi 5,5,1
	b .L2
	.size	Fault,.-Fault
	.section	.rodata.str1.1
.LC1:
	.string	"a direct call"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stmw 27,12(1)
	bl lt
	mr 30,3
	bl LT
	xori 3,3,0x2
	addic 31,3,-1
	subfe 31,31,3
	xori 3,30,0x1
	addic 3,3,-1
	addze 31,31
	bl Lt
	xori 3,3,0x3
	addic 3,3,-1
	addze 31,31
	bl gt
	xori 3,3,0x4
	addic 3,3,-1
	addze 31,31
	bl GT
	xori 3,3,0x5
	addic 3,3,-1
	addze 31,31
	bl Gt
	xori 3,3,0x6
	addic 3,3,-1
	addze 31,31
	bl eq
	xori 3,3,0x7
	addic 3,3,-1
	addze 31,31
	bl EQ
	xori 3,3,0x8
	addic 3,3,-1
	addze 31,31
	bl Eq
	xori 3,3,0x9
	addic 3,3,-1
	addze 31,31
	bl so
	xori 3,3,0xa
	addic 3,3,-1
	addze 31,31
	bl SO
	xori 3,3,0xb
	addic 3,3,-1
	addze 31,31
	bl So
	xori 3,3,0xc
	addic 3,3,-1
	addze 31,31
	bl un
	xori 3,3,0xd
	addic 3,3,-1
	addze 31,31
	bl UN
	xori 3,3,0xe
	addic 3,3,-1
	addze 31,31
	bl Un
	xori 3,3,0xf
	addic 3,3,-1
	addze 31,31
	bl cr0
	xori 3,3,0x10
	addic 3,3,-1
	addze 31,31
	bl CR0
	xori 3,3,0x11
	addic 3,3,-1
	addze 31,31
	bl Cr0
	xori 3,3,0x12
	addic 3,3,-1
	addze 31,31
	bl cr1
	xori 3,3,0x13
	addic 3,3,-1
	addze 31,31
	bl CR1
	xori 3,3,0x14
	addic 3,3,-1
	addze 31,31
	bl Cr1
	xori 3,3,0x15
	addic 3,3,-1
	addze 31,31
	bl cr2
	xori 3,3,0x16
	addic 3,3,-1
	addze 31,31
	bl CR2
	xori 3,3,0x17
	addic 3,3,-1
	addze 31,31
	bl Cr2
	xori 3,3,0x18
	addic 3,3,-1
	addze 31,31
	bl cr3
	xori 3,3,0x19
	addic 3,3,-1
	addze 31,31
	bl CR3
	xori 3,3,0x1a
	addic 3,3,-1
	addze 31,31
	bl Cr3
	xori 3,3,0x1b
	addic 3,3,-1
	addze 31,31
	bl cr4
	xori 3,3,0x1c
	addic 3,3,-1
	addze 31,31
	bl CR4
	xori 3,3,0x1d
	addic 3,3,-1
	addze 31,31
	bl Cr4
	xori 3,3,0x1e
	addic 3,3,-1
	addze 31,31
	bl cr5
	xori 3,3,0x1f
	addic 3,3,-1
	addze 31,31
	bl CR5
	xori 3,3,0x20
	addic 3,3,-1
	addze 31,31
	bl Cr5
	xori 3,3,0x21
	addic 3,3,-1
	addze 31,31
	bl cr6
	xori 3,3,0x22
	addic 3,3,-1
	addze 31,31
	bl CR6
	xori 3,3,0x23
	addic 3,3,-1
	addze 31,31
	bl Cr6
	xori 3,3,0x24
	addic 3,3,-1
	addze 31,31
	bl cr7
	xori 3,3,0x25
	addic 3,3,-1
	addze 31,31
	bl CR7
	xori 3,3,0x26
	addic 3,3,-1
	addze 31,31
	bl Cr7
	xori 3,3,0x27
	addic 3,3,-1
	addze 31,31
	bl crf0
	xori 3,3,0x28
	addic 3,3,-1
	addze 31,31
	bl CRF0
	xori 3,3,0x29
	addic 3,3,-1
	addze 31,31
	bl Crf0
	xori 3,3,0x2a
	addic 3,3,-1
	addze 31,31
	bl crf1
	xori 3,3,0x2b
	addic 3,3,-1
	addze 31,31
	bl CRF1
	xori 3,3,0x2c
	addic 3,3,-1
	addze 31,31
	bl Crf1
	xori 3,3,0x2d
	addic 3,3,-1
	addze 31,31
	bl crf2
	xori 3,3,0x2e
	addic 3,3,-1
	addze 31,31
	bl CRF2
	xori 3,3,0x2f
	addic 3,3,-1
	addze 31,31
	bl Crf2
	xori 3,3,0x30
	addic 3,3,-1
	addze 31,31
	bl crf3
	xori 3,3,0x31
	addic 3,3,-1
	addze 31,31
	bl CRF3
	xori 3,3,0x32
	addic 3,3,-1
	addze 31,31
	bl Crf3
	xori 3,3,0x33
	addic 3,3,-1
	addze 31,31
	bl crf4
	xori 3,3,0x34
	addic 3,3,-1
	addze 31,31
	bl CRF4
	xori 3,3,0x35
	addic 3,3,-1
	addze 31,31
	bl Crf4
	xori 3,3,0x36
	addic 3,3,-1
	addze 31,31
	bl crf5
	xori 3,3,0x37
	addic 3,3,-1
	addze 31,31
	bl CRF5
	xori 3,3,0x38
	addic 3,3,-1
	addze 31,31
	bl Crf5
	xori 3,3,0x39
	addic 3,3,-1
	addze 31,31
	bl crf6
	xori 3,3,0x3a
	addic 3,3,-1
	addze 31,31
	bl CRF6
	xori 3,3,0x3b
	addic 3,3,-1
	addze 31,31
	bl Crf6
	xori 3,3,0x3c
	addic 3,3,-1
	addze 31,31
	bl crf7
	xori 3,3,0x3d
	addic 3,3,-1
	addze 31,31
	bl CRF7
	xori 3,3,0x3e
	addic 3,3,-1
	addze 31,31
	bl Crf7
	xori 3,3,0x3f
	addic 3,3,-1
	addze 31,31
	cmpwi 0,31,0
	beq+ 0,.L6
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
.L6:
	lis 29,.LANCHOR0@ha
	li 30,0
	la 29,.LANCHOR0@l(29)
	li 28,63
	addi 27,29,252
.L8:
	lwzx 9,30,29
	mtctr 9
	bctrl
	subfic 9,28,64
	cmpw 0,3,9
	beq- 0,.L7
	lwzx 3,27,30
	bl Fault
	add 31,31,3
.L7:
	addi 30,30,4
	addi 28,28,-1
	cmplwi 0,30,252
	bne+ 0,.L8
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L5
	li 3,42
.L5:
	addi 11,1,32
	b _restgpr_27_x
	.size	main,.-main
	.section	.rodata.str1.1
.LC2:
	.string	"lt"
.LC3:
	.string	"LT"
.LC4:
	.string	"Lt"
.LC5:
	.string	"gt"
.LC6:
	.string	"GT"
.LC7:
	.string	"Gt"
.LC8:
	.string	"eq"
.LC9:
	.string	"EQ"
.LC10:
	.string	"Eq"
.LC11:
	.string	"so"
.LC12:
	.string	"SO"
.LC13:
	.string	"So"
.LC14:
	.string	"un"
.LC15:
	.string	"UN"
.LC16:
	.string	"Un"
.LC17:
	.string	"cr0"
.LC18:
	.string	"CR0"
.LC19:
	.string	"Cr0"
.LC20:
	.string	"cr1"
.LC21:
	.string	"CR1"
.LC22:
	.string	"Cr1"
.LC23:
	.string	"cr2"
.LC24:
	.string	"CR2"
.LC25:
	.string	"Cr2"
.LC26:
	.string	"cr3"
.LC27:
	.string	"CR3"
.LC28:
	.string	"Cr3"
.LC29:
	.string	"cr4"
.LC30:
	.string	"CR4"
.LC31:
	.string	"Cr4"
.LC32:
	.string	"cr5"
.LC33:
	.string	"CR5"
.LC34:
	.string	"Cr5"
.LC35:
	.string	"cr6"
.LC36:
	.string	"CR6"
.LC37:
	.string	"Cr6"
.LC38:
	.string	"cr7"
.LC39:
	.string	"CR7"
.LC40:
	.string	"Cr7"
.LC41:
	.string	"crf0"
.LC42:
	.string	"CRF0"
.LC43:
	.string	"Crf0"
.LC44:
	.string	"crf1"
.LC45:
	.string	"CRF1"
.LC46:
	.string	"Crf1"
.LC47:
	.string	"crf2"
.LC48:
	.string	"CRF2"
.LC49:
	.string	"Crf2"
.LC50:
	.string	"crf3"
.LC51:
	.string	"CRF3"
.LC52:
	.string	"Crf3"
.LC53:
	.string	"crf4"
.LC54:
	.string	"CRF4"
.LC55:
	.string	"Crf4"
.LC56:
	.string	"crf5"
.LC57:
	.string	"CRF5"
.LC58:
	.string	"Crf5"
.LC59:
	.string	"crf6"
.LC60:
	.string	"CRF6"
.LC61:
	.string	"Crf6"
.LC62:
	.string	"crf7"
.LC63:
	.string	"CRF7"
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
