# Made by ../../regenerate from src/condnames_fn.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - condnames_fn.c
	.file	"condnames_fn.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl lt
	.type	lt, @function
lt:
	li 3,1
	blr
	.size	lt,.-lt
	.align 2
	.globl LT
	.type	LT, @function
LT:
	li 3,2
	blr
	.size	LT,.-LT
	.align 2
	.globl Lt
	.type	Lt, @function
Lt:
	li 3,3
	blr
	.size	Lt,.-Lt
	.align 2
	.globl gt
	.type	gt, @function
gt:
	li 3,4
	blr
	.size	gt,.-gt
	.align 2
	.globl GT
	.type	GT, @function
GT:
	li 3,5
	blr
	.size	GT,.-GT
	.align 2
	.globl Gt
	.type	Gt, @function
Gt:
	li 3,6
	blr
	.size	Gt,.-Gt
	.align 2
	.globl eq
	.type	eq, @function
eq:
	li 3,7
	blr
	.size	eq,.-eq
	.align 2
	.globl EQ
	.type	EQ, @function
EQ:
	li 3,8
	blr
	.size	EQ,.-EQ
	.align 2
	.globl Eq
	.type	Eq, @function
Eq:
	li 3,9
	blr
	.size	Eq,.-Eq
	.align 2
	.globl so
	.type	so, @function
so:
	li 3,10
	blr
	.size	so,.-so
	.align 2
	.globl SO
	.type	SO, @function
SO:
	li 3,11
	blr
	.size	SO,.-SO
	.align 2
	.globl So
	.type	So, @function
So:
	li 3,12
	blr
	.size	So,.-So
	.align 2
	.globl un
	.type	un, @function
un:
	li 3,13
	blr
	.size	un,.-un
	.align 2
	.globl UN
	.type	UN, @function
UN:
	li 3,14
	blr
	.size	UN,.-UN
	.align 2
	.globl Un
	.type	Un, @function
Un:
	li 3,15
	blr
	.size	Un,.-Un
	.align 2
	.globl cr0
	.type	cr0, @function
cr0:
	li 3,16
	blr
	.size	cr0,.-cr0
	.align 2
	.globl CR0
	.type	CR0, @function
CR0:
	li 3,17
	blr
	.size	CR0,.-CR0
	.align 2
	.globl Cr0
	.type	Cr0, @function
Cr0:
	li 3,18
	blr
	.size	Cr0,.-Cr0
	.align 2
	.globl cr1
	.type	cr1, @function
cr1:
	li 3,19
	blr
	.size	cr1,.-cr1
	.align 2
	.globl CR1
	.type	CR1, @function
CR1:
	li 3,20
	blr
	.size	CR1,.-CR1
	.align 2
	.globl Cr1
	.type	Cr1, @function
Cr1:
	li 3,21
	blr
	.size	Cr1,.-Cr1
	.align 2
	.globl cr2
	.type	cr2, @function
cr2:
	li 3,22
	blr
	.size	cr2,.-cr2
	.align 2
	.globl CR2
	.type	CR2, @function
CR2:
	li 3,23
	blr
	.size	CR2,.-CR2
	.align 2
	.globl Cr2
	.type	Cr2, @function
Cr2:
	li 3,24
	blr
	.size	Cr2,.-Cr2
	.align 2
	.globl cr3
	.type	cr3, @function
cr3:
	li 3,25
	blr
	.size	cr3,.-cr3
	.align 2
	.globl CR3
	.type	CR3, @function
CR3:
	li 3,26
	blr
	.size	CR3,.-CR3
	.align 2
	.globl Cr3
	.type	Cr3, @function
Cr3:
	li 3,27
	blr
	.size	Cr3,.-Cr3
	.align 2
	.globl cr4
	.type	cr4, @function
cr4:
	li 3,28
	blr
	.size	cr4,.-cr4
	.align 2
	.globl CR4
	.type	CR4, @function
CR4:
	li 3,29
	blr
	.size	CR4,.-CR4
	.align 2
	.globl Cr4
	.type	Cr4, @function
Cr4:
	li 3,30
	blr
	.size	Cr4,.-Cr4
	.align 2
	.globl cr5
	.type	cr5, @function
cr5:
	li 3,31
	blr
	.size	cr5,.-cr5
	.align 2
	.globl CR5
	.type	CR5, @function
CR5:
	li 3,32
	blr
	.size	CR5,.-CR5
	.align 2
	.globl Cr5
	.type	Cr5, @function
Cr5:
	li 3,33
	blr
	.size	Cr5,.-Cr5
	.align 2
	.globl cr6
	.type	cr6, @function
cr6:
	li 3,34
	blr
	.size	cr6,.-cr6
	.align 2
	.globl CR6
	.type	CR6, @function
CR6:
	li 3,35
	blr
	.size	CR6,.-CR6
	.align 2
	.globl Cr6
	.type	Cr6, @function
Cr6:
	li 3,36
	blr
	.size	Cr6,.-Cr6
	.align 2
	.globl cr7
	.type	cr7, @function
cr7:
	li 3,37
	blr
	.size	cr7,.-cr7
	.align 2
	.globl CR7
	.type	CR7, @function
CR7:
	li 3,38
	blr
	.size	CR7,.-CR7
	.align 2
	.globl Cr7
	.type	Cr7, @function
Cr7:
	li 3,39
	blr
	.size	Cr7,.-Cr7
	.align 2
	.globl crf0
	.type	crf0, @function
crf0:
	li 3,40
	blr
	.size	crf0,.-crf0
	.align 2
	.globl CRF0
	.type	CRF0, @function
CRF0:
	li 3,41
	blr
	.size	CRF0,.-CRF0
	.align 2
	.globl Crf0
	.type	Crf0, @function
Crf0:
	li 3,42
	blr
	.size	Crf0,.-Crf0
	.align 2
	.globl crf1
	.type	crf1, @function
crf1:
	li 3,43
	blr
	.size	crf1,.-crf1
	.align 2
	.globl CRF1
	.type	CRF1, @function
CRF1:
	li 3,44
	blr
	.size	CRF1,.-CRF1
	.align 2
	.globl Crf1
	.type	Crf1, @function
Crf1:
	li 3,45
	blr
	.size	Crf1,.-Crf1
	.align 2
	.globl crf2
	.type	crf2, @function
crf2:
	li 3,46
	blr
	.size	crf2,.-crf2
	.align 2
	.globl CRF2
	.type	CRF2, @function
CRF2:
	li 3,47
	blr
	.size	CRF2,.-CRF2
	.align 2
	.globl Crf2
	.type	Crf2, @function
Crf2:
	li 3,48
	blr
	.size	Crf2,.-Crf2
	.align 2
	.globl crf3
	.type	crf3, @function
crf3:
	li 3,49
	blr
	.size	crf3,.-crf3
	.align 2
	.globl CRF3
	.type	CRF3, @function
CRF3:
	li 3,50
	blr
	.size	CRF3,.-CRF3
	.align 2
	.globl Crf3
	.type	Crf3, @function
Crf3:
	li 3,51
	blr
	.size	Crf3,.-Crf3
	.align 2
	.globl crf4
	.type	crf4, @function
crf4:
	li 3,52
	blr
	.size	crf4,.-crf4
	.align 2
	.globl CRF4
	.type	CRF4, @function
CRF4:
	li 3,53
	blr
	.size	CRF4,.-CRF4
	.align 2
	.globl Crf4
	.type	Crf4, @function
Crf4:
	li 3,54
	blr
	.size	Crf4,.-Crf4
	.align 2
	.globl crf5
	.type	crf5, @function
crf5:
	li 3,55
	blr
	.size	crf5,.-crf5
	.align 2
	.globl CRF5
	.type	CRF5, @function
CRF5:
	li 3,56
	blr
	.size	CRF5,.-CRF5
	.align 2
	.globl Crf5
	.type	Crf5, @function
Crf5:
	li 3,57
	blr
	.size	Crf5,.-Crf5
	.align 2
	.globl crf6
	.type	crf6, @function
crf6:
	li 3,58
	blr
	.size	crf6,.-crf6
	.align 2
	.globl CRF6
	.type	CRF6, @function
CRF6:
	li 3,59
	blr
	.size	CRF6,.-CRF6
	.align 2
	.globl Crf6
	.type	Crf6, @function
Crf6:
	li 3,60
	blr
	.size	Crf6,.-Crf6
	.align 2
	.globl crf7
	.type	crf7, @function
crf7:
	li 3,61
	blr
	.size	crf7,.-crf7
	.align 2
	.globl CRF7
	.type	CRF7, @function
CRF7:
	li 3,62
	blr
	.size	CRF7,.-CRF7
	.align 2
	.globl Crf7
	.type	Crf7, @function
Crf7:
	li 3,63
	blr
	.size	Crf7,.-Crf7
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
