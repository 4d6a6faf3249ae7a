# Made by ../../regenerate from src/condnames_var.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_var.c
	.file	"condnames_var.c"
	.machine ppc
	.section	".text"
	.globl Crf7
	.globl CRF7
	.globl crf7
	.globl Crf6
	.globl CRF6
	.globl crf6
	.globl Crf5
	.globl CRF5
	.globl crf5
	.globl Crf4
	.globl CRF4
	.globl crf4
	.globl Crf3
	.globl CRF3
	.globl crf3
	.globl Crf2
	.globl CRF2
	.globl crf2
	.globl Crf1
	.globl CRF1
	.globl crf1
	.globl Crf0
	.globl CRF0
	.globl crf0
	.globl Cr7
	.globl CR7
	.globl cr7
	.globl Cr6
	.globl CR6
	.globl cr6
	.globl Cr5
	.globl CR5
	.globl cr5
	.globl Cr4
	.globl CR4
	.globl cr4
	.globl Cr3
	.globl CR3
	.globl cr3
	.globl Cr2
	.globl CR2
	.globl cr2
	.globl Cr1
	.globl CR1
	.globl cr1
	.globl Cr0
	.globl CR0
	.globl cr0
	.globl Un
	.globl UN
	.globl un
	.globl So
	.globl SO
	.globl so
	.globl Eq
	.globl EQ
	.globl eq
	.globl Gt
	.globl GT
	.globl gt
	.globl Lt
	.globl LT
	.globl lt
	.section	.sdata,"aw"
	.align 2
	.type	Crf7, @object
	.size	Crf7, 4
Crf7:
	.long	63
	.type	CRF7, @object
	.size	CRF7, 4
CRF7:
	.long	62
	.type	crf7, @object
	.size	crf7, 4
crf7:
	.long	61
	.type	Crf6, @object
	.size	Crf6, 4
Crf6:
	.long	60
	.type	CRF6, @object
	.size	CRF6, 4
CRF6:
	.long	59
	.type	crf6, @object
	.size	crf6, 4
crf6:
	.long	58
	.type	Crf5, @object
	.size	Crf5, 4
Crf5:
	.long	57
	.type	CRF5, @object
	.size	CRF5, 4
CRF5:
	.long	56
	.type	crf5, @object
	.size	crf5, 4
crf5:
	.long	55
	.type	Crf4, @object
	.size	Crf4, 4
Crf4:
	.long	54
	.type	CRF4, @object
	.size	CRF4, 4
CRF4:
	.long	53
	.type	crf4, @object
	.size	crf4, 4
crf4:
	.long	52
	.type	Crf3, @object
	.size	Crf3, 4
Crf3:
	.long	51
	.type	CRF3, @object
	.size	CRF3, 4
CRF3:
	.long	50
	.type	crf3, @object
	.size	crf3, 4
crf3:
	.long	49
	.type	Crf2, @object
	.size	Crf2, 4
Crf2:
	.long	48
	.type	CRF2, @object
	.size	CRF2, 4
CRF2:
	.long	47
	.type	crf2, @object
	.size	crf2, 4
crf2:
	.long	46
	.type	Crf1, @object
	.size	Crf1, 4
Crf1:
	.long	45
	.type	CRF1, @object
	.size	CRF1, 4
CRF1:
	.long	44
	.type	crf1, @object
	.size	crf1, 4
crf1:
	.long	43
	.type	Crf0, @object
	.size	Crf0, 4
Crf0:
	.long	42
	.type	CRF0, @object
	.size	CRF0, 4
CRF0:
	.long	41
	.type	crf0, @object
	.size	crf0, 4
crf0:
	.long	40
	.type	Cr7, @object
	.size	Cr7, 4
Cr7:
	.long	39
	.type	CR7, @object
	.size	CR7, 4
CR7:
	.long	38
	.type	cr7, @object
	.size	cr7, 4
cr7:
	.long	37
	.type	Cr6, @object
	.size	Cr6, 4
Cr6:
	.long	36
	.type	CR6, @object
	.size	CR6, 4
CR6:
	.long	35
	.type	cr6, @object
	.size	cr6, 4
cr6:
	.long	34
	.type	Cr5, @object
	.size	Cr5, 4
Cr5:
	.long	33
	.type	CR5, @object
	.size	CR5, 4
CR5:
	.long	32
	.type	cr5, @object
	.size	cr5, 4
cr5:
	.long	31
	.type	Cr4, @object
	.size	Cr4, 4
Cr4:
	.long	30
	.type	CR4, @object
	.size	CR4, 4
CR4:
	.long	29
	.type	cr4, @object
	.size	cr4, 4
cr4:
	.long	28
	.type	Cr3, @object
	.size	Cr3, 4
Cr3:
	.long	27
	.type	CR3, @object
	.size	CR3, 4
CR3:
	.long	26
	.type	cr3, @object
	.size	cr3, 4
cr3:
	.long	25
	.type	Cr2, @object
	.size	Cr2, 4
Cr2:
	.long	24
	.type	CR2, @object
	.size	CR2, 4
CR2:
	.long	23
	.type	cr2, @object
	.size	cr2, 4
cr2:
	.long	22
	.type	Cr1, @object
	.size	Cr1, 4
Cr1:
	.long	21
	.type	CR1, @object
	.size	CR1, 4
CR1:
	.long	20
	.type	cr1, @object
	.size	cr1, 4
cr1:
	.long	19
	.type	Cr0, @object
	.size	Cr0, 4
Cr0:
	.long	18
	.type	CR0, @object
	.size	CR0, 4
CR0:
	.long	17
	.type	cr0, @object
	.size	cr0, 4
cr0:
	.long	16
	.type	Un, @object
	.size	Un, 4
Un:
	.long	15
	.type	UN, @object
	.size	UN, 4
UN:
	.long	14
	.type	un, @object
	.size	un, 4
un:
	.long	13
	.type	So, @object
	.size	So, 4
So:
	.long	12
	.type	SO, @object
	.size	SO, 4
SO:
	.long	11
	.type	so, @object
	.size	so, 4
so:
	.long	10
	.type	Eq, @object
	.size	Eq, 4
Eq:
	.long	9
	.type	EQ, @object
	.size	EQ, 4
EQ:
	.long	8
	.type	eq, @object
	.size	eq, 4
eq:
	.long	7
	.type	Gt, @object
	.size	Gt, 4
Gt:
	.long	6
	.type	GT, @object
	.size	GT, 4
GT:
	.long	5
	.type	gt, @object
	.size	gt, 4
gt:
	.long	4
	.type	Lt, @object
	.size	Lt, 4
Lt:
	.long	3
	.type	LT, @object
	.size	LT, 4
LT:
	.long	2
	.type	lt, @object
	.size	lt, 4
lt:
	.long	1
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
