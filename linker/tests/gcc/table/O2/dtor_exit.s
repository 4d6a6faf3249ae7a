# Made by ../../regenerate from src/dtor_exit.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - dtor_exit.c
	.file	"dtor_exit.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl __cxa_atexit
	.type	__cxa_atexit, @function
__cxa_atexit:
	lis 9,__dso_handle@ha
	la 9,__dso_handle@l(9)
	cmpw 0,9,5
	bne- 0,.L4
	lis 8,.LANCHOR0@ha
	lwz 9,.LANCHOR0@l(8)
	la 10,.LANCHOR0@l(8)
	cmpwi 0,9,8
	beq- 0,.L4
	slwi 7,9,2
	addi 9,9,1
	add 10,10,7
	stw 9,.LANCHOR0@l(8)
	stw 3,4(10)
	li 3,0
	stw 4,36(10)
	blr
.L4:
	li 3,-1
	blr
	.size	__cxa_atexit,.-__cxa_atexit
	.align 2
	.globl RunExitFunctions
	.type	RunExitFunctions, @function
RunExitFunctions:
	stwu 1,-16(1)
	stw 31,12(1)
	lis 31,.LANCHOR0@ha
	stw 30,8(1)
	lwz 30,.LANCHOR0@l(31)
	cmpwi 0,30,0
	ble- 0,.L6
	mflr 0
	la 31,.LANCHOR0@l(31)
	stw 0,20(1)
	mr 9,30
.L8:
	addi 9,9,-1
	slwi 10,9,2
	stw 9,0(31)
	add 10,31,10
	lwz 9,4(10)
	lwz 3,36(10)
	mtctr 9
	bctrl
	lwz 9,0(31)
	cmpwi 0,9,0
	bgt+ 0,.L8
	lwz 0,20(1)
	mtlr 0
.L6:
	mr 3,30
	lwz 31,12(1)
	lwz 30,8(1)
	addi 1,1,16
	blr
	.size	RunExitFunctions,.-RunExitFunctions
	.globl __dso_handle
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	count, @object
	.size	count, 4
count:
	.zero	4
	.type	exits, @object
	.size	exits, 32
exits:
	.zero	32
	.type	arguments, @object
	.size	arguments, 32
arguments:
	.zero	32
	.section	.sdata,"aw"
	.align 2
	.type	__dso_handle, @object
	.size	__dso_handle, 4
__dso_handle:
	.long	__dso_handle
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
