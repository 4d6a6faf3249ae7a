# Made by ../../regenerate from src/condnames_var.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_var.c
	.file	"condnames_var.c"
	.machine ppc
	.section	".text"
	.globl Crf7
	.section	.sdata.Crf7,"aw"
	.align 2
	.type	Crf7, @object
	.size	Crf7, 4
Crf7:
	.long	63
	.globl CRF7
	.section	.sdata.CRF7,"aw"
	.align 2
	.type	CRF7, @object
	.size	CRF7, 4
CRF7:
	.long	62
	.globl crf7
	.section	.sdata.crf7,"aw"
	.align 2
	.type	crf7, @object
	.size	crf7, 4
crf7:
	.long	61
	.globl Crf6
	.section	.sdata.Crf6,"aw"
	.align 2
	.type	Crf6, @object
	.size	Crf6, 4
Crf6:
	.long	60
	.globl CRF6
	.section	.sdata.CRF6,"aw"
	.align 2
	.type	CRF6, @object
	.size	CRF6, 4
CRF6:
	.long	59
	.globl crf6
	.section	.sdata.crf6,"aw"
	.align 2
	.type	crf6, @object
	.size	crf6, 4
crf6:
	.long	58
	.globl Crf5
	.section	.sdata.Crf5,"aw"
	.align 2
	.type	Crf5, @object
	.size	Crf5, 4
Crf5:
	.long	57
	.globl CRF5
	.section	.sdata.CRF5,"aw"
	.align 2
	.type	CRF5, @object
	.size	CRF5, 4
CRF5:
	.long	56
	.globl crf5
	.section	.sdata.crf5,"aw"
	.align 2
	.type	crf5, @object
	.size	crf5, 4
crf5:
	.long	55
	.globl Crf4
	.section	.sdata.Crf4,"aw"
	.align 2
	.type	Crf4, @object
	.size	Crf4, 4
Crf4:
	.long	54
	.globl CRF4
	.section	.sdata.CRF4,"aw"
	.align 2
	.type	CRF4, @object
	.size	CRF4, 4
CRF4:
	.long	53
	.globl crf4
	.section	.sdata.crf4,"aw"
	.align 2
	.type	crf4, @object
	.size	crf4, 4
crf4:
	.long	52
	.globl Crf3
	.section	.sdata.Crf3,"aw"
	.align 2
	.type	Crf3, @object
	.size	Crf3, 4
Crf3:
	.long	51
	.globl CRF3
	.section	.sdata.CRF3,"aw"
	.align 2
	.type	CRF3, @object
	.size	CRF3, 4
CRF3:
	.long	50
	.globl crf3
	.section	.sdata.crf3,"aw"
	.align 2
	.type	crf3, @object
	.size	crf3, 4
crf3:
	.long	49
	.globl Crf2
	.section	.sdata.Crf2,"aw"
	.align 2
	.type	Crf2, @object
	.size	Crf2, 4
Crf2:
	.long	48
	.globl CRF2
	.section	.sdata.CRF2,"aw"
	.align 2
	.type	CRF2, @object
	.size	CRF2, 4
CRF2:
	.long	47
	.globl crf2
	.section	.sdata.crf2,"aw"
	.align 2
	.type	crf2, @object
	.size	crf2, 4
crf2:
	.long	46
	.globl Crf1
	.section	.sdata.Crf1,"aw"
	.align 2
	.type	Crf1, @object
	.size	Crf1, 4
Crf1:
	.long	45
	.globl CRF1
	.section	.sdata.CRF1,"aw"
	.align 2
	.type	CRF1, @object
	.size	CRF1, 4
CRF1:
	.long	44
	.globl crf1
	.section	.sdata.crf1,"aw"
	.align 2
	.type	crf1, @object
	.size	crf1, 4
crf1:
	.long	43
	.globl Crf0
	.section	.sdata.Crf0,"aw"
	.align 2
	.type	Crf0, @object
	.size	Crf0, 4
Crf0:
	.long	42
	.globl CRF0
	.section	.sdata.CRF0,"aw"
	.align 2
	.type	CRF0, @object
	.size	CRF0, 4
CRF0:
	.long	41
	.globl crf0
	.section	.sdata.crf0,"aw"
	.align 2
	.type	crf0, @object
	.size	crf0, 4
crf0:
	.long	40
	.globl Cr7
	.section	.sdata.Cr7,"aw"
	.align 2
	.type	Cr7, @object
	.size	Cr7, 4
Cr7:
	.long	39
	.globl CR7
	.section	.sdata.CR7,"aw"
	.align 2
	.type	CR7, @object
	.size	CR7, 4
CR7:
	.long	38
	.globl cr7
	.section	.sdata.cr7,"aw"
	.align 2
	.type	cr7, @object
	.size	cr7, 4
cr7:
	.long	37
	.globl Cr6
	.section	.sdata.Cr6,"aw"
	.align 2
	.type	Cr6, @object
	.size	Cr6, 4
Cr6:
	.long	36
	.globl CR6
	.section	.sdata.CR6,"aw"
	.align 2
	.type	CR6, @object
	.size	CR6, 4
CR6:
	.long	35
	.globl cr6
	.section	.sdata.cr6,"aw"
	.align 2
	.type	cr6, @object
	.size	cr6, 4
cr6:
	.long	34
	.globl Cr5
	.section	.sdata.Cr5,"aw"
	.align 2
	.type	Cr5, @object
	.size	Cr5, 4
Cr5:
	.long	33
	.globl CR5
	.section	.sdata.CR5,"aw"
	.align 2
	.type	CR5, @object
	.size	CR5, 4
CR5:
	.long	32
	.globl cr5
	.section	.sdata.cr5,"aw"
	.align 2
	.type	cr5, @object
	.size	cr5, 4
cr5:
	.long	31
	.globl Cr4
	.section	.sdata.Cr4,"aw"
	.align 2
	.type	Cr4, @object
	.size	Cr4, 4
Cr4:
	.long	30
	.globl CR4
	.section	.sdata.CR4,"aw"
	.align 2
	.type	CR4, @object
	.size	CR4, 4
CR4:
	.long	29
	.globl cr4
	.section	.sdata.cr4,"aw"
	.align 2
	.type	cr4, @object
	.size	cr4, 4
cr4:
	.long	28
	.globl Cr3
	.section	.sdata.Cr3,"aw"
	.align 2
	.type	Cr3, @object
	.size	Cr3, 4
Cr3:
	.long	27
	.globl CR3
	.section	.sdata.CR3,"aw"
	.align 2
	.type	CR3, @object
	.size	CR3, 4
CR3:
	.long	26
	.globl cr3
	.section	.sdata.cr3,"aw"
	.align 2
	.type	cr3, @object
	.size	cr3, 4
cr3:
	.long	25
	.globl Cr2
	.section	.sdata.Cr2,"aw"
	.align 2
	.type	Cr2, @object
	.size	Cr2, 4
Cr2:
	.long	24
	.globl CR2
	.section	.sdata.CR2,"aw"
	.align 2
	.type	CR2, @object
	.size	CR2, 4
CR2:
	.long	23
	.globl cr2
	.section	.sdata.cr2,"aw"
	.align 2
	.type	cr2, @object
	.size	cr2, 4
cr2:
	.long	22
	.globl Cr1
	.section	.sdata.Cr1,"aw"
	.align 2
	.type	Cr1, @object
	.size	Cr1, 4
Cr1:
	.long	21
	.globl CR1
	.section	.sdata.CR1,"aw"
	.align 2
	.type	CR1, @object
	.size	CR1, 4
CR1:
	.long	20
	.globl cr1
	.section	.sdata.cr1,"aw"
	.align 2
	.type	cr1, @object
	.size	cr1, 4
cr1:
	.long	19
	.globl Cr0
	.section	.sdata.Cr0,"aw"
	.align 2
	.type	Cr0, @object
	.size	Cr0, 4
Cr0:
	.long	18
	.globl CR0
	.section	.sdata.CR0,"aw"
	.align 2
	.type	CR0, @object
	.size	CR0, 4
CR0:
	.long	17
	.globl cr0
	.section	.sdata.cr0,"aw"
	.align 2
	.type	cr0, @object
	.size	cr0, 4
cr0:
	.long	16
	.globl Un
	.section	.sdata.Un,"aw"
	.align 2
	.type	Un, @object
	.size	Un, 4
Un:
	.long	15
	.globl UN
	.section	.sdata.UN,"aw"
	.align 2
	.type	UN, @object
	.size	UN, 4
UN:
	.long	14
	.globl un
	.section	.sdata.un,"aw"
	.align 2
	.type	un, @object
	.size	un, 4
un:
	.long	13
	.globl So
	.section	.sdata.So,"aw"
	.align 2
	.type	So, @object
	.size	So, 4
So:
	.long	12
	.globl SO
	.section	.sdata.SO,"aw"
	.align 2
	.type	SO, @object
	.size	SO, 4
SO:
	.long	11
	.globl so
	.section	.sdata.so,"aw"
	.align 2
	.type	so, @object
	.size	so, 4
so:
	.long	10
	.globl Eq
	.section	.sdata.Eq,"aw"
	.align 2
	.type	Eq, @object
	.size	Eq, 4
Eq:
	.long	9
	.globl EQ
	.section	.sdata.EQ,"aw"
	.align 2
	.type	EQ, @object
	.size	EQ, 4
EQ:
	.long	8
	.globl eq
	.section	.sdata.eq,"aw"
	.align 2
	.type	eq, @object
	.size	eq, 4
eq:
	.long	7
	.globl Gt
	.section	.sdata.Gt,"aw"
	.align 2
	.type	Gt, @object
	.size	Gt, 4
Gt:
	.long	6
	.globl GT
	.section	.sdata.GT,"aw"
	.align 2
	.type	GT, @object
	.size	GT, 4
GT:
	.long	5
	.globl gt
	.section	.sdata.gt,"aw"
	.align 2
	.type	gt, @object
	.size	gt, 4
gt:
	.long	4
	.globl Lt
	.section	.sdata.Lt,"aw"
	.align 2
	.type	Lt, @object
	.size	Lt, 4
Lt:
	.long	3
	.globl LT
	.section	.sdata.LT,"aw"
	.align 2
	.type	LT, @object
	.size	LT, 4
LT:
	.long	2
	.globl lt
	.section	.sdata.lt,"aw"
	.align 2
	.type	lt, @object
	.size	lt, 4
lt:
	.long	1
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
