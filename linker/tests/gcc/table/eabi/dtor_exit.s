# Made by ../../regenerate from src/dtor_exit.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - dtor_exit.c
	.file	"dtor_exit.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl __cxa_atexit
	.type	__cxa_atexit, @function
__cxa_atexit:
	la 9,__dso_handle@sda21(0)
	mr 8,3
	cmpw 0,9,5
	bne- 0,.L3
	lwz 9,count@sda21(0)
	li 3,-1
	cmpwi 0,9,8
	beqlr- 0
	lis 10,.LANCHOR0@ha
	slwi 7,9,2
	la 10,.LANCHOR0@l(10)
	addi 9,9,1
	add 6,10,7
	stwx 8,10,7
	stw 4,32(6)
	li 3,0
	stw 9,count@sda21(0)
	blr
.L3:
	li 3,-1
	blr
	.size	__cxa_atexit,.-__cxa_atexit
	.align 2
	.globl RunExitFunctions
	.type	RunExitFunctions, @function
RunExitFunctions:
	stwu 1,-16(1)
	mflr 0
	stmw 30,8(1)
	lis 31,.LANCHOR0@ha
	stw 0,20(1)
	la 31,.LANCHOR0@l(31)
	lwz 30,count@sda21(0)
.L6:
	lwz 9,count@sda21(0)
	cmpwi 0,9,0
	bgt+ 0,.L7
	addi 11,1,16
	mr 3,30
	b _restgpr_30_x
.L7:
	addi 9,9,-1
	stw 9,count@sda21(0)
	slwi 9,9,2
	add 10,31,9
	lwzx 9,31,9
	lwz 3,32(10)
	mtctr 9
	bctrl
	b .L6
	.size	RunExitFunctions,.-RunExitFunctions
	.globl __dso_handle
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	exits, @object
	.size	exits, 32
exits:
	.zero	32
	.type	arguments, @object
	.size	arguments, 32
arguments:
	.zero	32
	.section	.sbss,"aw",@nobits
	.align 2
	.type	count, @object
	.size	count, 4
count:
	.zero	4
	.section	.sdata,"aw"
	.align 2
	.type	__dso_handle, @object
	.size	__dso_handle, 4
__dso_handle:
	.long	__dso_handle
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
