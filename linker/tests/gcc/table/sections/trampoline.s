# Made by ../../regenerate from src/trampoline.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - trampoline.c
	.file	"trampoline.c"
	.machine ppc
	.section	".text"
	.section	.text.__trampoline_setup,"ax",@progbits
	.align 2
	.globl __trampoline_setup
	.type	__trampoline_setup, @function
__trampoline_setup:
	cmpwi 0,4,0
	ble- 0,.L2
	addi 4,4,-1
	lis 10,words.0-4@ha
	rlwinm 9,4,0,0,29
	li 7,4
	la 10,words.0-4@l(10)
	add 9,9,3
	addi 8,3,-4
	mtctr 7
.L3:
	addi 7,8,4
	lwz 4,4(10)
	addi 11,7,4
	cmplw 0,7,9
	cmplw 7,11,9
	stw 4,4(8)
	addi 12,10,4
	bdz .L2
	beq- 0,.L2
	lwz 4,4(12)
	stw 4,4(7)
	beq- 7,.L2
	lwzu 7,12(10)
	stwu 7,12(8)
	cmplw 0,8,9
	bne+ 0,.L3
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
	.section	.rodata.words.0,"a"
	.align 2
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
