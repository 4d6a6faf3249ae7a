# Made by ../../regenerate from src/condnames_read.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_read.c
	.file	"condnames_read.c"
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
	.string	"a direct read"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lwz 9,LT@sda21(0)
	mflr 0
	stwu 1,-32(1)
	xori 9,9,0x2
	stmw 27,12(1)
	addic 31,9,-1
	subfe 31,31,9
	lwz 9,lt@sda21(0)
	stw 0,36(1)
	xori 9,9,0x1
	addic 9,9,-1
	lwz 9,Lt@sda21(0)
	addze 31,31
	xori 9,9,0x3
	addic 9,9,-1
	lwz 9,gt@sda21(0)
	addze 31,31
	xori 9,9,0x4
	addic 9,9,-1
	lwz 9,GT@sda21(0)
	addze 31,31
	xori 9,9,0x5
	addic 9,9,-1
	lwz 9,Gt@sda21(0)
	addze 31,31
	xori 9,9,0x6
	addic 9,9,-1
	lwz 9,eq@sda21(0)
	addze 31,31
	xori 9,9,0x7
	addic 9,9,-1
	lwz 9,EQ@sda21(0)
	addze 31,31
	xori 9,9,0x8
	addic 9,9,-1
	lwz 9,Eq@sda21(0)
	addze 31,31
	xori 9,9,0x9
	addic 9,9,-1
	lwz 9,so@sda21(0)
	addze 31,31
	xori 9,9,0xa
	addic 9,9,-1
	lwz 9,SO@sda21(0)
	addze 31,31
	xori 9,9,0xb
	addic 9,9,-1
	lwz 9,So@sda21(0)
	addze 31,31
	xori 9,9,0xc
	addic 9,9,-1
	lwz 9,un@sda21(0)
	addze 31,31
	xori 9,9,0xd
	addic 9,9,-1
	lwz 9,UN@sda21(0)
	addze 31,31
	xori 9,9,0xe
	addic 9,9,-1
	lwz 9,Un@sda21(0)
	addze 31,31
	xori 9,9,0xf
	addic 9,9,-1
	lwz 9,cr0@sda21(0)
	addze 31,31
	xori 9,9,0x10
	addic 9,9,-1
	lwz 9,CR0@sda21(0)
	addze 31,31
	xori 9,9,0x11
	addic 9,9,-1
	lwz 9,Cr0@sda21(0)
	addze 31,31
	xori 9,9,0x12
	addic 9,9,-1
	lwz 9,cr1@sda21(0)
	addze 31,31
	xori 9,9,0x13
	addic 9,9,-1
	lwz 9,CR1@sda21(0)
	addze 31,31
	xori 9,9,0x14
	addic 9,9,-1
	lwz 9,Cr1@sda21(0)
	addze 31,31
	xori 9,9,0x15
	addic 9,9,-1
	lwz 9,cr2@sda21(0)
	addze 31,31
	xori 9,9,0x16
	addic 9,9,-1
	lwz 9,CR2@sda21(0)
	addze 31,31
	xori 9,9,0x17
	addic 9,9,-1
	lwz 9,Cr2@sda21(0)
	addze 31,31
	xori 9,9,0x18
	addic 9,9,-1
	lwz 9,cr3@sda21(0)
	addze 31,31
	xori 9,9,0x19
	addic 9,9,-1
	lwz 9,CR3@sda21(0)
	addze 31,31
	xori 9,9,0x1a
	addic 9,9,-1
	lwz 9,Cr3@sda21(0)
	addze 31,31
	xori 9,9,0x1b
	addic 9,9,-1
	lwz 9,cr4@sda21(0)
	addze 31,31
	xori 9,9,0x1c
	addic 9,9,-1
	lwz 9,CR4@sda21(0)
	addze 31,31
	xori 9,9,0x1d
	addic 9,9,-1
	lwz 9,Cr4@sda21(0)
	addze 31,31
	xori 9,9,0x1e
	addic 9,9,-1
	lwz 9,cr5@sda21(0)
	addze 31,31
	xori 9,9,0x1f
	addic 9,9,-1
	lwz 9,CR5@sda21(0)
	addze 31,31
	xori 9,9,0x20
	addic 9,9,-1
	lwz 9,Cr5@sda21(0)
	addze 31,31
	xori 9,9,0x21
	addic 9,9,-1
	lwz 9,cr6@sda21(0)
	addze 31,31
	xori 9,9,0x22
	addic 9,9,-1
	lwz 9,CR6@sda21(0)
	addze 31,31
	xori 9,9,0x23
	addic 9,9,-1
	lwz 9,Cr6@sda21(0)
	addze 31,31
	xori 9,9,0x24
	addic 9,9,-1
	lwz 9,cr7@sda21(0)
	addze 31,31
	xori 9,9,0x25
	addic 9,9,-1
	lwz 9,CR7@sda21(0)
	addze 31,31
	xori 9,9,0x26
	addic 9,9,-1
	lwz 9,Cr7@sda21(0)
	addze 31,31
	xori 9,9,0x27
	addic 9,9,-1
	lwz 9,crf0@sda21(0)
	addze 31,31
	xori 9,9,0x28
	addic 9,9,-1
	lwz 9,CRF0@sda21(0)
	addze 31,31
	xori 9,9,0x29
	addic 9,9,-1
	lwz 9,Crf0@sda21(0)
	addze 31,31
	xori 9,9,0x2a
	addic 9,9,-1
	lwz 9,crf1@sda21(0)
	addze 31,31
	xori 9,9,0x2b
	addic 9,9,-1
	lwz 9,CRF1@sda21(0)
	addze 31,31
	xori 9,9,0x2c
	addic 9,9,-1
	lwz 9,Crf1@sda21(0)
	addze 31,31
	xori 9,9,0x2d
	addic 9,9,-1
	lwz 9,crf2@sda21(0)
	addze 31,31
	xori 9,9,0x2e
	addic 9,9,-1
	lwz 9,CRF2@sda21(0)
	addze 31,31
	xori 9,9,0x2f
	addic 9,9,-1
	lwz 9,Crf2@sda21(0)
	addze 31,31
	xori 9,9,0x30
	addic 9,9,-1
	lwz 9,crf3@sda21(0)
	addze 31,31
	xori 9,9,0x31
	addic 9,9,-1
	lwz 9,CRF3@sda21(0)
	addze 31,31
	xori 9,9,0x32
	addic 9,9,-1
	lwz 9,Crf3@sda21(0)
	addze 31,31
	xori 9,9,0x33
	addic 9,9,-1
	lwz 9,crf4@sda21(0)
	addze 31,31
	xori 9,9,0x34
	addic 9,9,-1
	lwz 9,CRF4@sda21(0)
	addze 31,31
	xori 9,9,0x35
	addic 9,9,-1
	lwz 9,Crf4@sda21(0)
	addze 31,31
	xori 9,9,0x36
	addic 9,9,-1
	lwz 9,crf5@sda21(0)
	addze 31,31
	xori 9,9,0x37
	addic 9,9,-1
	lwz 9,CRF5@sda21(0)
	addze 31,31
	xori 9,9,0x38
	addic 9,9,-1
	lwz 9,Crf5@sda21(0)
	addze 31,31
	xori 9,9,0x39
	addic 9,9,-1
	lwz 9,crf6@sda21(0)
	addze 31,31
	xori 9,9,0x3a
	addic 9,9,-1
	lwz 9,CRF6@sda21(0)
	addze 31,31
	xori 9,9,0x3b
	addic 9,9,-1
	lwz 9,Crf6@sda21(0)
	addze 31,31
	xori 9,9,0x3c
	addic 9,9,-1
	lwz 9,crf7@sda21(0)
	addze 31,31
	xori 9,9,0x3d
	addic 9,9,-1
	lwz 9,CRF7@sda21(0)
	addze 31,31
	xori 9,9,0x3e
	addic 9,9,-1
	lwz 9,Crf7@sda21(0)
	addze 31,31
	xori 9,9,0x3f
	addic 9,9,-1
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
	lwzx 10,30,29
	subfic 9,28,64
	lwz 10,0(10)
	cmpw 0,10,9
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
	.globl addresses
	.section	.rodata
	.align 2
	.set	.LANCHOR0,. + 0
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
