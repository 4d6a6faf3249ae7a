# Made by ../../regenerate from src/trampoline.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - trampoline.c
	.file	"trampoline.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl __trampoline_setup
	.type	__trampoline_setup, @function
__trampoline_setup:
	stwu 1,-48(1)
	stw 31,44(1)
	mr 31,1
	stw 3,24(31)
	stw 4,28(31)
	stw 5,32(31)
	stw 6,36(31)
	li 9,0
	stw 9,8(31)
	b .L2
.L4:
	lwz 9,8(31)
	slwi 9,9,2
	lwz 10,24(31)
	add 9,10,9
	lis 10,words.0@ha
	la 8,words.0@l(10)
	lwz 10,8(31)
	slwi 10,10,2
	add 10,8,10
	lwz 10,0(10)
	stw 10,0(9)
	lwz 9,8(31)
	addi 9,9,1
	stw 9,8(31)
.L2:
	lwz 9,8(31)
	cmpwi 0,9,9
	bgt 0,.L3
	lwz 9,8(31)
	slwi 9,9,2
	lwz 10,28(31)
	cmpw 0,10,9
	bgt 0,.L4
.L3:
	lwz 9,24(31)
	addi 9,9,8
	lwz 10,32(31)
	stw 10,0(9)
	lwz 9,24(31)
	addi 9,9,12
	lwz 10,36(31)
	stw 10,0(9)
	li 9,0
	stw 9,12(31)
	b .L5
.L6:
	lwz 9,12(31)
	slwi 9,9,2
	lwz 10,24(31)
	add 9,10,9
#APP
 # 20 "trampoline.c" 1
	dcbst 0,9; sync; icbi 0,9
 # 0 "" 2
#NO_APP
	lwz 9,12(31)
	addi 9,9,8
	stw 9,12(31)
.L5:
	lwz 9,12(31)
	cmpwi 0,9,9
	ble 0,.L6
#APP
 # 21 "trampoline.c" 1
	sync; isync
 # 0 "" 2
#NO_APP
	nop
	addi 11,31,48
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	__trampoline_setup,.-__trampoline_setup
	.section	.rodata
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
