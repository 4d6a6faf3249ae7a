# Made by ../../regenerate from src/dtor_exit.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - dtor_exit.c
	.file	"dtor_exit.c"
	.machine ppc
	.section	".text"
	.section	.text.__cxa_atexit,"ax",@progbits
	.align 2
	.globl __cxa_atexit
	.type	__cxa_atexit, @function
__cxa_atexit:
	lis 9,__dso_handle@ha
	la 9,__dso_handle@l(9)
	cmpw 0,9,5
	bne- 0,.L4
	lis 7,count@ha
	lwz 9,count@l(7)
	cmpwi 0,9,8
	beq- 0,.L4
	lis 8,exits@ha
	lis 10,arguments@ha
	slwi 6,9,2
	la 8,exits@l(8)
	addi 9,9,1
	la 10,arguments@l(10)
	stwx 3,8,6
	li 3,0
	stw 9,count@l(7)
	stwx 4,10,6
	blr
.L4:
	li 3,-1
	blr
	.size	__cxa_atexit,.-__cxa_atexit
	.section	.text.RunExitFunctions,"ax",@progbits
	.align 2
	.globl RunExitFunctions
	.type	RunExitFunctions, @function
RunExitFunctions:
	stwu 1,-32(1)
	stw 31,28(1)
	lis 31,count@ha
	stw 28,16(1)
	lwz 28,count@l(31)
	cmpwi 0,28,0
	ble- 0,.L6
	mflr 0
	stw 29,20(1)
	stw 30,24(1)
	lis 29,arguments@ha
	lis 30,exits@ha
	stw 0,36(1)
	la 31,count@l(31)
	la 29,arguments@l(29)
	la 30,exits@l(30)
	mr 9,28
.L8:
	addi 9,9,-1
	slwi 10,9,2
	stw 9,0(31)
	lwzx 9,30,10
	lwzx 3,29,10
	mtctr 9
	bctrl
	lwz 9,0(31)
	cmpwi 0,9,0
	bgt+ 0,.L8
	lwz 0,36(1)
	lwz 29,20(1)
	lwz 30,24(1)
	mtlr 0
.L6:
	mr 3,28
	lwz 31,28(1)
	lwz 28,16(1)
	addi 1,1,32
	blr
	.size	RunExitFunctions,.-RunExitFunctions
	.section	.bss.count,"aw",@nobits
	.align 2
	.type	count, @object
	.size	count, 4
count:
	.zero	4
	.section	.bss.arguments,"aw",@nobits
	.align 2
	.type	arguments, @object
	.size	arguments, 32
arguments:
	.zero	32
	.section	.bss.exits,"aw",@nobits
	.align 2
	.type	exits, @object
	.size	exits, 32
exits:
	.zero	32
	.globl __dso_handle
	.section	.sdata.__dso_handle,"aw"
	.align 2
	.type	__dso_handle, @object
	.size	__dso_handle, 4
__dso_handle:
	.long	__dso_handle
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
