# Made by ../../regenerate from src/trampoline.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - trampoline.c
	.file	"trampoline.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl __trampoline_setup
	.type	__trampoline_setup, @function
__trampoline_setup:
	cmpwi 0,4,0
	ble- 0,.L2
	lis 10,.LANCHOR0@ha
	li 8,10
	li 9,0
	la 10,.LANCHOR0@l(10)
	mtctr 8
.L3:
	lwzx 8,9,10
	stwx 8,3,9
	bdz .L2
	addi 9,9,4
	cmpw 0,4,9
	bgt+ 0,.L3
.L2:
	stw 5,8(3)
	stw 6,12(3)
#APP
 # 20 "trampoline.c" 1
	dcbst 0,3; sync; icbi 0,3
 # 0 "" 2
#NO_APP
	addi 3,3,32
#APP
 # 20 "trampoline.c" 1
	dcbst 0,3; sync; icbi 0,3
 # 0 "" 2
 # 21 "trampoline.c" 1
	sync; isync
 # 0 "" 2
#NO_APP
	blr
	.size	__trampoline_setup,.-__trampoline_setup
	.section	.rodata
	.align 2
	.set	.LANCHOR0,. + 0
	.type	words.0, @object
	.size	words.0, 40
words.0:
	.long	2080899750
	.long	1117716493
	.long	0
	.long	0
	.long	2103968422
	.long	2080900006
	.long	-2146762752
	.long	-2123694076
	.long	2080965542
	.long	1317012512
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
