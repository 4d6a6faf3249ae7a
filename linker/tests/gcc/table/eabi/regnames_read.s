# Made by ../../regenerate from src/regnames_read.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - regnames_read.c
	.file	"regnames_read.c"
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
	lwz 9,R0@sda21(0)
	mflr 0
	stwu 1,-32(1)
	xori 9,9,0x2
	stmw 27,12(1)
	addic 31,9,-1
	subfe 31,31,9
	lwz 9,r0@sda21(0)
	stw 0,36(1)
	xori 9,9,0x1
	addic 9,9,-1
	lwz 9,r1@sda21(0)
	addze 31,31
	xori 9,9,0x3
	addic 9,9,-1
	lwz 9,R1@sda21(0)
	addze 31,31
	xori 9,9,0x4
	addic 9,9,-1
	lwz 9,r2@sda21(0)
	addze 31,31
	xori 9,9,0x5
	addic 9,9,-1
	lwz 9,R2@sda21(0)
	addze 31,31
	xori 9,9,0x6
	addic 9,9,-1
	lwz 9,r3@sda21(0)
	addze 31,31
	xori 9,9,0x7
	addic 9,9,-1
	lwz 9,R3@sda21(0)
	addze 31,31
	xori 9,9,0x8
	addic 9,9,-1
	lwz 9,r4@sda21(0)
	addze 31,31
	xori 9,9,0x9
	addic 9,9,-1
	lwz 9,R4@sda21(0)
	addze 31,31
	xori 9,9,0xa
	addic 9,9,-1
	lwz 9,r5@sda21(0)
	addze 31,31
	xori 9,9,0xb
	addic 9,9,-1
	lwz 9,R5@sda21(0)
	addze 31,31
	xori 9,9,0xc
	addic 9,9,-1
	lwz 9,r6@sda21(0)
	addze 31,31
	xori 9,9,0xd
	addic 9,9,-1
	lwz 9,R6@sda21(0)
	addze 31,31
	xori 9,9,0xe
	addic 9,9,-1
	lwz 9,r7@sda21(0)
	addze 31,31
	xori 9,9,0xf
	addic 9,9,-1
	lwz 9,R7@sda21(0)
	addze 31,31
	xori 9,9,0x10
	addic 9,9,-1
	lwz 9,r8@sda21(0)
	addze 31,31
	xori 9,9,0x11
	addic 9,9,-1
	lwz 9,R8@sda21(0)
	addze 31,31
	xori 9,9,0x12
	addic 9,9,-1
	lwz 9,r9@sda21(0)
	addze 31,31
	xori 9,9,0x13
	addic 9,9,-1
	lwz 9,R9@sda21(0)
	addze 31,31
	xori 9,9,0x14
	addic 9,9,-1
	lwz 9,r10@sda21(0)
	addze 31,31
	xori 9,9,0x15
	addic 9,9,-1
	lwz 9,R10@sda21(0)
	addze 31,31
	xori 9,9,0x16
	addic 9,9,-1
	lwz 9,r11@sda21(0)
	addze 31,31
	xori 9,9,0x17
	addic 9,9,-1
	lwz 9,R11@sda21(0)
	addze 31,31
	xori 9,9,0x18
	addic 9,9,-1
	lwz 9,r12@sda21(0)
	addze 31,31
	xori 9,9,0x19
	addic 9,9,-1
	lwz 9,R12@sda21(0)
	addze 31,31
	xori 9,9,0x1a
	addic 9,9,-1
	lwz 9,r13@sda21(0)
	addze 31,31
	xori 9,9,0x1b
	addic 9,9,-1
	lwz 9,R13@sda21(0)
	addze 31,31
	xori 9,9,0x1c
	addic 9,9,-1
	lwz 9,r14@sda21(0)
	addze 31,31
	xori 9,9,0x1d
	addic 9,9,-1
	lwz 9,R14@sda21(0)
	addze 31,31
	xori 9,9,0x1e
	addic 9,9,-1
	lwz 9,r15@sda21(0)
	addze 31,31
	xori 9,9,0x1f
	addic 9,9,-1
	lwz 9,R15@sda21(0)
	addze 31,31
	xori 9,9,0x20
	addic 9,9,-1
	lwz 9,r16@sda21(0)
	addze 31,31
	xori 9,9,0x21
	addic 9,9,-1
	lwz 9,R16@sda21(0)
	addze 31,31
	xori 9,9,0x22
	addic 9,9,-1
	lwz 9,r17@sda21(0)
	addze 31,31
	xori 9,9,0x23
	addic 9,9,-1
	lwz 9,R17@sda21(0)
	addze 31,31
	xori 9,9,0x24
	addic 9,9,-1
	lwz 9,r18@sda21(0)
	addze 31,31
	xori 9,9,0x25
	addic 9,9,-1
	lwz 9,R18@sda21(0)
	addze 31,31
	xori 9,9,0x26
	addic 9,9,-1
	lwz 9,r19@sda21(0)
	addze 31,31
	xori 9,9,0x27
	addic 9,9,-1
	lwz 9,R19@sda21(0)
	addze 31,31
	xori 9,9,0x28
	addic 9,9,-1
	lwz 9,r20@sda21(0)
	addze 31,31
	xori 9,9,0x29
	addic 9,9,-1
	lwz 9,R20@sda21(0)
	addze 31,31
	xori 9,9,0x2a
	addic 9,9,-1
	lwz 9,r21@sda21(0)
	addze 31,31
	xori 9,9,0x2b
	addic 9,9,-1
	lwz 9,R21@sda21(0)
	addze 31,31
	xori 9,9,0x2c
	addic 9,9,-1
	lwz 9,r22@sda21(0)
	addze 31,31
	xori 9,9,0x2d
	addic 9,9,-1
	lwz 9,R22@sda21(0)
	addze 31,31
	xori 9,9,0x2e
	addic 9,9,-1
	lwz 9,r23@sda21(0)
	addze 31,31
	xori 9,9,0x2f
	addic 9,9,-1
	lwz 9,R23@sda21(0)
	addze 31,31
	xori 9,9,0x30
	addic 9,9,-1
	lwz 9,r24@sda21(0)
	addze 31,31
	xori 9,9,0x31
	addic 9,9,-1
	lwz 9,R24@sda21(0)
	addze 31,31
	xori 9,9,0x32
	addic 9,9,-1
	lwz 9,r25@sda21(0)
	addze 31,31
	xori 9,9,0x33
	addic 9,9,-1
	lwz 9,R25@sda21(0)
	addze 31,31
	xori 9,9,0x34
	addic 9,9,-1
	lwz 9,r26@sda21(0)
	addze 31,31
	xori 9,9,0x35
	addic 9,9,-1
	lwz 9,R26@sda21(0)
	addze 31,31
	xori 9,9,0x36
	addic 9,9,-1
	lwz 9,r27@sda21(0)
	addze 31,31
	xori 9,9,0x37
	addic 9,9,-1
	lwz 9,R27@sda21(0)
	addze 31,31
	xori 9,9,0x38
	addic 9,9,-1
	lwz 9,r28@sda21(0)
	addze 31,31
	xori 9,9,0x39
	addic 9,9,-1
	lwz 9,R28@sda21(0)
	addze 31,31
	xori 9,9,0x3a
	addic 9,9,-1
	lwz 9,r29@sda21(0)
	addze 31,31
	xori 9,9,0x3b
	addic 9,9,-1
	lwz 9,R29@sda21(0)
	addze 31,31
	xori 9,9,0x3c
	addic 9,9,-1
	lwz 9,r30@sda21(0)
	addze 31,31
	xori 9,9,0x3d
	addic 9,9,-1
	lwz 9,R30@sda21(0)
	addze 31,31
	xori 9,9,0x3e
	addic 9,9,-1
	lwz 9,r31@sda21(0)
	addze 31,31
	xori 9,9,0x3f
	addic 9,9,-1
	lwz 9,R31@sda21(0)
	addze 31,31
	xori 9,9,0x40
	addic 9,9,-1
	lwz 9,f0@sda21(0)
	addze 31,31
	xori 9,9,0x41
	addic 9,9,-1
	lwz 9,F0@sda21(0)
	addze 31,31
	xori 9,9,0x42
	addic 9,9,-1
	lwz 9,f1@sda21(0)
	addze 31,31
	xori 9,9,0x43
	addic 9,9,-1
	lwz 9,F1@sda21(0)
	addze 31,31
	xori 9,9,0x44
	addic 9,9,-1
	lwz 9,f2@sda21(0)
	addze 31,31
	xori 9,9,0x45
	addic 9,9,-1
	lwz 9,F2@sda21(0)
	addze 31,31
	xori 9,9,0x46
	addic 9,9,-1
	lwz 9,f3@sda21(0)
	addze 31,31
	xori 9,9,0x47
	addic 9,9,-1
	lwz 9,F3@sda21(0)
	addze 31,31
	xori 9,9,0x48
	addic 9,9,-1
	lwz 9,f4@sda21(0)
	addze 31,31
	xori 9,9,0x49
	addic 9,9,-1
	lwz 9,F4@sda21(0)
	addze 31,31
	xori 9,9,0x4a
	addic 9,9,-1
	lwz 9,f5@sda21(0)
	addze 31,31
	xori 9,9,0x4b
	addic 9,9,-1
	lwz 9,F5@sda21(0)
	addze 31,31
	xori 9,9,0x4c
	addic 9,9,-1
	lwz 9,f6@sda21(0)
	addze 31,31
	xori 9,9,0x4d
	addic 9,9,-1
	lwz 9,F6@sda21(0)
	addze 31,31
	xori 9,9,0x4e
	addic 9,9,-1
	lwz 9,f7@sda21(0)
	addze 31,31
	xori 9,9,0x4f
	addic 9,9,-1
	lwz 9,F7@sda21(0)
	addze 31,31
	xori 9,9,0x50
	addic 9,9,-1
	lwz 9,f8@sda21(0)
	addze 31,31
	xori 9,9,0x51
	addic 9,9,-1
	lwz 9,F8@sda21(0)
	addze 31,31
	xori 9,9,0x52
	addic 9,9,-1
	lwz 9,f9@sda21(0)
	addze 31,31
	xori 9,9,0x53
	addic 9,9,-1
	lwz 9,F9@sda21(0)
	addze 31,31
	xori 9,9,0x54
	addic 9,9,-1
	lwz 9,f10@sda21(0)
	addze 31,31
	xori 9,9,0x55
	addic 9,9,-1
	lwz 9,F10@sda21(0)
	addze 31,31
	xori 9,9,0x56
	addic 9,9,-1
	lwz 9,f11@sda21(0)
	addze 31,31
	xori 9,9,0x57
	addic 9,9,-1
	lwz 9,F11@sda21(0)
	addze 31,31
	xori 9,9,0x58
	addic 9,9,-1
	lwz 9,f12@sda21(0)
	addze 31,31
	xori 9,9,0x59
	addic 9,9,-1
	lwz 9,F12@sda21(0)
	addze 31,31
	xori 9,9,0x5a
	addic 9,9,-1
	lwz 9,f13@sda21(0)
	addze 31,31
	xori 9,9,0x5b
	addic 9,9,-1
	lwz 9,F13@sda21(0)
	addze 31,31
	xori 9,9,0x5c
	addic 9,9,-1
	lwz 9,f14@sda21(0)
	addze 31,31
	xori 9,9,0x5d
	addic 9,9,-1
	lwz 9,F14@sda21(0)
	addze 31,31
	xori 9,9,0x5e
	addic 9,9,-1
	lwz 9,f15@sda21(0)
	addze 31,31
	xori 9,9,0x5f
	addic 9,9,-1
	lwz 9,F15@sda21(0)
	addze 31,31
	xori 9,9,0x60
	addic 9,9,-1
	lwz 9,f16@sda21(0)
	addze 31,31
	xori 9,9,0x61
	addic 9,9,-1
	lwz 9,F16@sda21(0)
	addze 31,31
	xori 9,9,0x62
	addic 9,9,-1
	lwz 9,f17@sda21(0)
	addze 31,31
	xori 9,9,0x63
	addic 9,9,-1
	lwz 9,F17@sda21(0)
	addze 31,31
	xori 9,9,0x64
	addic 9,9,-1
	lwz 9,f18@sda21(0)
	addze 31,31
	xori 9,9,0x65
	addic 9,9,-1
	lwz 9,F18@sda21(0)
	addze 31,31
	xori 9,9,0x66
	addic 9,9,-1
	lwz 9,f19@sda21(0)
	addze 31,31
	xori 9,9,0x67
	addic 9,9,-1
	lwz 9,F19@sda21(0)
	addze 31,31
	xori 9,9,0x68
	addic 9,9,-1
	lwz 9,f20@sda21(0)
	addze 31,31
	xori 9,9,0x69
	addic 9,9,-1
	lwz 9,F20@sda21(0)
	addze 31,31
	xori 9,9,0x6a
	addic 9,9,-1
	lwz 9,f21@sda21(0)
	addze 31,31
	xori 9,9,0x6b
	addic 9,9,-1
	lwz 9,F21@sda21(0)
	addze 31,31
	xori 9,9,0x6c
	addic 9,9,-1
	lwz 9,f22@sda21(0)
	addze 31,31
	xori 9,9,0x6d
	addic 9,9,-1
	lwz 9,F22@sda21(0)
	addze 31,31
	xori 9,9,0x6e
	addic 9,9,-1
	lwz 9,f23@sda21(0)
	addze 31,31
	xori 9,9,0x6f
	addic 9,9,-1
	lwz 9,F23@sda21(0)
	addze 31,31
	xori 9,9,0x70
	addic 9,9,-1
	lwz 9,f24@sda21(0)
	addze 31,31
	xori 9,9,0x71
	addic 9,9,-1
	lwz 9,F24@sda21(0)
	addze 31,31
	xori 9,9,0x72
	addic 9,9,-1
	lwz 9,f25@sda21(0)
	addze 31,31
	xori 9,9,0x73
	addic 9,9,-1
	lwz 9,F25@sda21(0)
	addze 31,31
	xori 9,9,0x74
	addic 9,9,-1
	lwz 9,f26@sda21(0)
	addze 31,31
	xori 9,9,0x75
	addic 9,9,-1
	lwz 9,F26@sda21(0)
	addze 31,31
	xori 9,9,0x76
	addic 9,9,-1
	lwz 9,f27@sda21(0)
	addze 31,31
	xori 9,9,0x77
	addic 9,9,-1
	lwz 9,F27@sda21(0)
	addze 31,31
	xori 9,9,0x78
	addic 9,9,-1
	lwz 9,f28@sda21(0)
	addze 31,31
	xori 9,9,0x79
	addic 9,9,-1
	lwz 9,F28@sda21(0)
	addze 31,31
	xori 9,9,0x7a
	addic 9,9,-1
	lwz 9,f29@sda21(0)
	addze 31,31
	xori 9,9,0x7b
	addic 9,9,-1
	lwz 9,F29@sda21(0)
	addze 31,31
	xori 9,9,0x7c
	addic 9,9,-1
	lwz 9,f30@sda21(0)
	addze 31,31
	xori 9,9,0x7d
	addic 9,9,-1
	lwz 9,F30@sda21(0)
	addze 31,31
	xori 9,9,0x7e
	addic 9,9,-1
	lwz 9,f31@sda21(0)
	addze 31,31
	xori 9,9,0x7f
	addic 9,9,-1
	lwz 9,F31@sda21(0)
	addze 31,31
	xori 9,9,0x80
	addic 9,9,-1
	lwz 9,v0@sda21(0)
	addze 31,31
	xori 9,9,0x81
	addic 9,9,-1
	lwz 9,V0@sda21(0)
	addze 31,31
	xori 9,9,0x82
	addic 9,9,-1
	lwz 9,v1@sda21(0)
	addze 31,31
	xori 9,9,0x83
	addic 9,9,-1
	lwz 9,V1@sda21(0)
	addze 31,31
	xori 9,9,0x84
	addic 9,9,-1
	lwz 9,v2@sda21(0)
	addze 31,31
	xori 9,9,0x85
	addic 9,9,-1
	lwz 9,V2@sda21(0)
	addze 31,31
	xori 9,9,0x86
	addic 9,9,-1
	lwz 9,v3@sda21(0)
	addze 31,31
	xori 9,9,0x87
	addic 9,9,-1
	lwz 9,V3@sda21(0)
	addze 31,31
	xori 9,9,0x88
	addic 9,9,-1
	lwz 9,v4@sda21(0)
	addze 31,31
	xori 9,9,0x89
	addic 9,9,-1
	lwz 9,V4@sda21(0)
	addze 31,31
	xori 9,9,0x8a
	addic 9,9,-1
	lwz 9,v5@sda21(0)
	addze 31,31
	xori 9,9,0x8b
	addic 9,9,-1
	lwz 9,V5@sda21(0)
	addze 31,31
	xori 9,9,0x8c
	addic 9,9,-1
	lwz 9,v6@sda21(0)
	addze 31,31
	xori 9,9,0x8d
	addic 9,9,-1
	lwz 9,V6@sda21(0)
	addze 31,31
	xori 9,9,0x8e
	addic 9,9,-1
	lwz 9,v7@sda21(0)
	addze 31,31
	xori 9,9,0x8f
	addic 9,9,-1
	lwz 9,V7@sda21(0)
	addze 31,31
	xori 9,9,0x90
	addic 9,9,-1
	lwz 9,v8@sda21(0)
	addze 31,31
	xori 9,9,0x91
	addic 9,9,-1
	lwz 9,V8@sda21(0)
	addze 31,31
	xori 9,9,0x92
	addic 9,9,-1
	lwz 9,v9@sda21(0)
	addze 31,31
	xori 9,9,0x93
	addic 9,9,-1
	lwz 9,V9@sda21(0)
	addze 31,31
	xori 9,9,0x94
	addic 9,9,-1
	lwz 9,v10@sda21(0)
	addze 31,31
	xori 9,9,0x95
	addic 9,9,-1
	lwz 9,V10@sda21(0)
	addze 31,31
	xori 9,9,0x96
	addic 9,9,-1
	lwz 9,v11@sda21(0)
	addze 31,31
	xori 9,9,0x97
	addic 9,9,-1
	lwz 9,V11@sda21(0)
	addze 31,31
	xori 9,9,0x98
	addic 9,9,-1
	lwz 9,v12@sda21(0)
	addze 31,31
	xori 9,9,0x99
	addic 9,9,-1
	lwz 9,V12@sda21(0)
	addze 31,31
	xori 9,9,0x9a
	addic 9,9,-1
	lwz 9,v13@sda21(0)
	addze 31,31
	xori 9,9,0x9b
	addic 9,9,-1
	lwz 9,V13@sda21(0)
	addze 31,31
	xori 9,9,0x9c
	addic 9,9,-1
	lwz 9,v14@sda21(0)
	addze 31,31
	xori 9,9,0x9d
	addic 9,9,-1
	lwz 9,V14@sda21(0)
	addze 31,31
	xori 9,9,0x9e
	addic 9,9,-1
	lwz 9,v15@sda21(0)
	addze 31,31
	xori 9,9,0x9f
	addic 9,9,-1
	lwz 9,V15@sda21(0)
	addze 31,31
	xori 9,9,0xa0
	addic 9,9,-1
	lwz 9,v16@sda21(0)
	addze 31,31
	xori 9,9,0xa1
	addic 9,9,-1
	lwz 9,V16@sda21(0)
	addze 31,31
	xori 9,9,0xa2
	addic 9,9,-1
	lwz 9,v17@sda21(0)
	addze 31,31
	xori 9,9,0xa3
	addic 9,9,-1
	lwz 9,V17@sda21(0)
	addze 31,31
	xori 9,9,0xa4
	addic 9,9,-1
	lwz 9,v18@sda21(0)
	addze 31,31
	xori 9,9,0xa5
	addic 9,9,-1
	lwz 9,V18@sda21(0)
	addze 31,31
	xori 9,9,0xa6
	addic 9,9,-1
	lwz 9,v19@sda21(0)
	addze 31,31
	xori 9,9,0xa7
	addic 9,9,-1
	lwz 9,V19@sda21(0)
	addze 31,31
	xori 9,9,0xa8
	addic 9,9,-1
	lwz 9,v20@sda21(0)
	addze 31,31
	xori 9,9,0xa9
	addic 9,9,-1
	lwz 9,V20@sda21(0)
	addze 31,31
	xori 9,9,0xaa
	addic 9,9,-1
	lwz 9,v21@sda21(0)
	addze 31,31
	xori 9,9,0xab
	addic 9,9,-1
	lwz 9,V21@sda21(0)
	addze 31,31
	xori 9,9,0xac
	addic 9,9,-1
	lwz 9,v22@sda21(0)
	addze 31,31
	xori 9,9,0xad
	addic 9,9,-1
	lwz 9,V22@sda21(0)
	addze 31,31
	xori 9,9,0xae
	addic 9,9,-1
	lwz 9,v23@sda21(0)
	addze 31,31
	xori 9,9,0xaf
	addic 9,9,-1
	lwz 9,V23@sda21(0)
	addze 31,31
	xori 9,9,0xb0
	addic 9,9,-1
	lwz 9,v24@sda21(0)
	addze 31,31
	xori 9,9,0xb1
	addic 9,9,-1
	lwz 9,V24@sda21(0)
	addze 31,31
	xori 9,9,0xb2
	addic 9,9,-1
	lwz 9,v25@sda21(0)
	addze 31,31
	xori 9,9,0xb3
	addic 9,9,-1
	lwz 9,V25@sda21(0)
	addze 31,31
	xori 9,9,0xb4
	addic 9,9,-1
	lwz 9,v26@sda21(0)
	addze 31,31
	xori 9,9,0xb5
	addic 9,9,-1
	lwz 9,V26@sda21(0)
	addze 31,31
	xori 9,9,0xb6
	addic 9,9,-1
	lwz 9,v27@sda21(0)
	addze 31,31
	xori 9,9,0xb7
	addic 9,9,-1
	lwz 9,V27@sda21(0)
	addze 31,31
	xori 9,9,0xb8
	addic 9,9,-1
	lwz 9,v28@sda21(0)
	addze 31,31
	xori 9,9,0xb9
	addic 9,9,-1
	lwz 9,V28@sda21(0)
	addze 31,31
	xori 9,9,0xba
	addic 9,9,-1
	lwz 9,v29@sda21(0)
	addze 31,31
	xori 9,9,0xbb
	addic 9,9,-1
	lwz 9,V29@sda21(0)
	addze 31,31
	xori 9,9,0xbc
	addic 9,9,-1
	lwz 9,v30@sda21(0)
	addze 31,31
	xori 9,9,0xbd
	addic 9,9,-1
	lwz 9,V30@sda21(0)
	addze 31,31
	xori 9,9,0xbe
	addic 9,9,-1
	lwz 9,v31@sda21(0)
	addze 31,31
	xori 9,9,0xbf
	addic 9,9,-1
	lwz 9,V31@sda21(0)
	addze 31,31
	xori 9,9,0xc0
	addic 9,9,-1
	lwz 9,rsp@sda21(0)
	addze 31,31
	xori 9,9,0xc1
	addic 9,9,-1
	lwz 9,RSP@sda21(0)
	addze 31,31
	xori 9,9,0xc2
	addic 9,9,-1
	lwz 9,xer@sda21(0)
	addze 31,31
	xori 9,9,0xc3
	addic 9,9,-1
	lwz 9,XER@sda21(0)
	addze 31,31
	xori 9,9,0xc4
	addic 9,9,-1
	lwz 9,spr1@sda21(0)
	addze 31,31
	xori 9,9,0xc5
	addic 9,9,-1
	lwz 9,lr@sda21(0)
	addze 31,31
	xori 9,9,0xc6
	addic 9,9,-1
	lwz 9,LR@sda21(0)
	addze 31,31
	xori 9,9,0xc7
	addic 9,9,-1
	lwz 9,spr8@sda21(0)
	addze 31,31
	xori 9,9,0xc8
	addic 9,9,-1
	lwz 9,ctr@sda21(0)
	addze 31,31
	xori 9,9,0xc9
	addic 9,9,-1
	lwz 9,CTR@sda21(0)
	addze 31,31
	xori 9,9,0xca
	addic 9,9,-1
	lwz 9,spr9@sda21(0)
	addze 31,31
	xori 9,9,0xcb
	addic 9,9,-1
	lwz 9,mq@sda21(0)
	addze 31,31
	xori 9,9,0xcc
	addic 9,9,-1
	lwz 9,MQ@sda21(0)
	addze 31,31
	xori 9,9,0xcd
	addic 9,9,-1
	lwz 9,spr0@sda21(0)
	addze 31,31
	xori 9,9,0xce
	addic 9,9,-1
	lwz 9,rtcu@sda21(0)
	addze 31,31
	xori 9,9,0xcf
	addic 9,9,-1
	lwz 9,RTCU@sda21(0)
	addze 31,31
	xori 9,9,0xd0
	addic 9,9,-1
	lwz 9,spr4@sda21(0)
	addze 31,31
	xori 9,9,0xd1
	addic 9,9,-1
	lwz 9,rtcl@sda21(0)
	addze 31,31
	xori 9,9,0xd2
	addic 9,9,-1
	lwz 9,RTCL@sda21(0)
	addze 31,31
	xori 9,9,0xd3
	addic 9,9,-1
	lwz 9,spr5@sda21(0)
	addze 31,31
	xori 9,9,0xd4
	addic 9,9,-1
	lwz 9,dsisr@sda21(0)
	addze 31,31
	xori 9,9,0xd5
	addic 9,9,-1
	lwz 9,DSISR@sda21(0)
	addze 31,31
	xori 9,9,0xd6
	addic 9,9,-1
	lwz 9,spr18@sda21(0)
	addze 31,31
	xori 9,9,0xd7
	addic 9,9,-1
	lwz 9,dar@sda21(0)
	addze 31,31
	xori 9,9,0xd8
	addic 9,9,-1
	lwz 9,DAR@sda21(0)
	addze 31,31
	xori 9,9,0xd9
	addic 9,9,-1
	lwz 9,spr19@sda21(0)
	addze 31,31
	xori 9,9,0xda
	addic 9,9,-1
	lwz 9,dec@sda21(0)
	addze 31,31
	xori 9,9,0xdb
	addic 9,9,-1
	lwz 9,DEC@sda21(0)
	addze 31,31
	xori 9,9,0xdc
	addic 9,9,-1
	lwz 9,spr22@sda21(0)
	addze 31,31
	xori 9,9,0xdd
	addic 9,9,-1
	lwz 9,sdr1@sda21(0)
	addze 31,31
	xori 9,9,0xde
	addic 9,9,-1
	lwz 9,SDR1@sda21(0)
	addze 31,31
	xori 9,9,0xdf
	addic 9,9,-1
	lwz 9,spr25@sda21(0)
	addze 31,31
	xori 9,9,0xe0
	addic 9,9,-1
	lwz 9,srr0@sda21(0)
	addze 31,31
	xori 9,9,0xe1
	addic 9,9,-1
	lwz 9,SRR0@sda21(0)
	addze 31,31
	xori 9,9,0xe2
	addic 9,9,-1
	lwz 9,spr26@sda21(0)
	addze 31,31
	xori 9,9,0xe3
	addic 9,9,-1
	lwz 9,srr1@sda21(0)
	addze 31,31
	xori 9,9,0xe4
	addic 9,9,-1
	lwz 9,SRR1@sda21(0)
	addze 31,31
	xori 9,9,0xe5
	addic 9,9,-1
	lwz 9,spr27@sda21(0)
	addze 31,31
	xori 9,9,0xe6
	addic 9,9,-1
	lwz 9,eie@sda21(0)
	addze 31,31
	xori 9,9,0xe7
	addic 9,9,-1
	lwz 9,EIE@sda21(0)
	addze 31,31
	xori 9,9,0xe8
	addic 9,9,-1
	lwz 9,spr80@sda21(0)
	addze 31,31
	xori 9,9,0xe9
	addic 9,9,-1
	lwz 9,eid@sda21(0)
	addze 31,31
	xori 9,9,0xea
	addic 9,9,-1
	lwz 9,EID@sda21(0)
	addze 31,31
	xori 9,9,0xeb
	addic 9,9,-1
	lwz 9,spr81@sda21(0)
	addze 31,31
	xori 9,9,0xec
	addic 9,9,-1
	lwz 9,nri@sda21(0)
	addze 31,31
	xori 9,9,0xed
	addic 9,9,-1
	lwz 9,NRI@sda21(0)
	addze 31,31
	xori 9,9,0xee
	addic 9,9,-1
	lwz 9,spr82@sda21(0)
	addze 31,31
	xori 9,9,0xef
	addic 9,9,-1
	lwz 9,cmpa@sda21(0)
	addze 31,31
	xori 9,9,0xf0
	addic 9,9,-1
	lwz 9,CMPA@sda21(0)
	addze 31,31
	xori 9,9,0xf1
	addic 9,9,-1
	lwz 9,spr144@sda21(0)
	addze 31,31
	xori 9,9,0xf2
	addic 9,9,-1
	lwz 9,cmpb@sda21(0)
	addze 31,31
	xori 9,9,0xf3
	addic 9,9,-1
	lwz 9,CMPB@sda21(0)
	addze 31,31
	xori 9,9,0xf4
	addic 9,9,-1
	lwz 9,spr145@sda21(0)
	addze 31,31
	xori 9,9,0xf5
	addic 9,9,-1
	lwz 9,cmpc@sda21(0)
	addze 31,31
	xori 9,9,0xf6
	addic 9,9,-1
	lwz 9,CMPC@sda21(0)
	addze 31,31
	xori 9,9,0xf7
	addic 9,9,-1
	lwz 9,spr146@sda21(0)
	addze 31,31
	xori 9,9,0xf8
	addic 9,9,-1
	lwz 9,cmpd@sda21(0)
	addze 31,31
	xori 9,9,0xf9
	addic 9,9,-1
	lwz 9,CMPD@sda21(0)
	addze 31,31
	xori 9,9,0xfa
	addic 9,9,-1
	lwz 9,spr147@sda21(0)
	addze 31,31
	xori 9,9,0xfb
	addic 9,9,-1
	lwz 9,icr@sda21(0)
	addze 31,31
	xori 9,9,0xfc
	addic 9,9,-1
	lwz 9,ICR@sda21(0)
	addze 31,31
	xori 9,9,0xfd
	addic 9,9,-1
	lwz 9,spr148@sda21(0)
	addze 31,31
	xori 9,9,0xfe
	addic 9,9,-1
	lwz 9,ecr@sda21(0)
	addze 31,31
	xori 9,9,0xff
	addic 9,9,-1
	lwz 9,ECR@sda21(0)
	addze 31,31
	xori 9,9,0x100
	addic 9,9,-1
	lwz 9,der@sda21(0)
	addze 31,31
	xori 9,9,0x101
	addic 9,9,-1
	lwz 9,DER@sda21(0)
	addze 31,31
	xori 9,9,0x102
	addic 9,9,-1
	lwz 9,spr149@sda21(0)
	addze 31,31
	xori 9,9,0x103
	addic 9,9,-1
	lwz 9,counta@sda21(0)
	addze 31,31
	xori 9,9,0x104
	addic 9,9,-1
	lwz 9,COUNTA@sda21(0)
	addze 31,31
	xori 9,9,0x105
	addic 9,9,-1
	lwz 9,spr150@sda21(0)
	addze 31,31
	xori 9,9,0x106
	addic 9,9,-1
	lwz 9,countb@sda21(0)
	addze 31,31
	xori 9,9,0x107
	addic 9,9,-1
	lwz 9,COUNTB@sda21(0)
	addze 31,31
	xori 9,9,0x108
	addic 9,9,-1
	lwz 9,spr151@sda21(0)
	addze 31,31
	xori 9,9,0x109
	addic 9,9,-1
	lwz 9,cmpe@sda21(0)
	addze 31,31
	xori 9,9,0x10a
	addic 9,9,-1
	lwz 9,CMPE@sda21(0)
	addze 31,31
	xori 9,9,0x10b
	addic 9,9,-1
	lwz 9,spr152@sda21(0)
	addze 31,31
	xori 9,9,0x10c
	addic 9,9,-1
	lwz 9,cmpf@sda21(0)
	addze 31,31
	xori 9,9,0x10d
	addic 9,9,-1
	lwz 9,CMPF@sda21(0)
	addze 31,31
	xori 9,9,0x10e
	addic 9,9,-1
	lwz 9,spr153@sda21(0)
	addze 31,31
	xori 9,9,0x10f
	addic 9,9,-1
	lwz 9,cmpg@sda21(0)
	addze 31,31
	xori 9,9,0x110
	addic 9,9,-1
	lwz 9,CMPG@sda21(0)
	addze 31,31
	xori 9,9,0x111
	addic 9,9,-1
	lwz 9,spr154@sda21(0)
	addze 31,31
	xori 9,9,0x112
	addic 9,9,-1
	lwz 9,cmph@sda21(0)
	addze 31,31
	xori 9,9,0x113
	addic 9,9,-1
	lwz 9,CMPH@sda21(0)
	addze 31,31
	xori 9,9,0x114
	addic 9,9,-1
	lwz 9,spr155@sda21(0)
	addze 31,31
	xori 9,9,0x115
	addic 9,9,-1
	lwz 9,lctrl1@sda21(0)
	addze 31,31
	xori 9,9,0x116
	addic 9,9,-1
	lwz 9,LCTRL1@sda21(0)
	addze 31,31
	xori 9,9,0x117
	addic 9,9,-1
	lwz 9,spr156@sda21(0)
	addze 31,31
	xori 9,9,0x118
	addic 9,9,-1
	lwz 9,lctrl2@sda21(0)
	addze 31,31
	xori 9,9,0x119
	addic 9,9,-1
	lwz 9,LCTRL2@sda21(0)
	addze 31,31
	xori 9,9,0x11a
	addic 9,9,-1
	lwz 9,spr157@sda21(0)
	addze 31,31
	xori 9,9,0x11b
	addic 9,9,-1
	lwz 9,ictrl@sda21(0)
	addze 31,31
	xori 9,9,0x11c
	addic 9,9,-1
	lwz 9,ICTRL@sda21(0)
	addze 31,31
	xori 9,9,0x11d
	addic 9,9,-1
	lwz 9,spr158@sda21(0)
	addze 31,31
	xori 9,9,0x11e
	addic 9,9,-1
	lwz 9,bar@sda21(0)
	addze 31,31
	xori 9,9,0x11f
	addic 9,9,-1
	lwz 9,BAR@sda21(0)
	addze 31,31
	xori 9,9,0x120
	addic 9,9,-1
	lwz 9,spr159@sda21(0)
	addze 31,31
	xori 9,9,0x121
	addic 9,9,-1
	lwz 9,vrsave@sda21(0)
	addze 31,31
	xori 9,9,0x122
	addic 9,9,-1
	lwz 9,VRSAVE@sda21(0)
	addze 31,31
	xori 9,9,0x123
	addic 9,9,-1
	lwz 9,spr256@sda21(0)
	addze 31,31
	xori 9,9,0x124
	addic 9,9,-1
	lwz 9,tbl@sda21(0)
	addze 31,31
	xori 9,9,0x125
	addic 9,9,-1
	lwz 9,TBL@sda21(0)
	addze 31,31
	xori 9,9,0x126
	addic 9,9,-1
	lwz 9,spr268@sda21(0)
	addze 31,31
	xori 9,9,0x127
	addic 9,9,-1
	lwz 9,tbu@sda21(0)
	addze 31,31
	xori 9,9,0x128
	addic 9,9,-1
	lwz 9,TBU@sda21(0)
	addze 31,31
	xori 9,9,0x129
	addic 9,9,-1
	lwz 9,spr269@sda21(0)
	addze 31,31
	xori 9,9,0x12a
	addic 9,9,-1
	lwz 9,sprg0@sda21(0)
	addze 31,31
	xori 9,9,0x12b
	addic 9,9,-1
	lwz 9,SPRG0@sda21(0)
	addze 31,31
	xori 9,9,0x12c
	addic 9,9,-1
	lwz 9,spr272@sda21(0)
	addze 31,31
	xori 9,9,0x12d
	addic 9,9,-1
	lwz 9,sprg1@sda21(0)
	addze 31,31
	xori 9,9,0x12e
	addic 9,9,-1
	lwz 9,SPRG1@sda21(0)
	addze 31,31
	xori 9,9,0x12f
	addic 9,9,-1
	lwz 9,spr273@sda21(0)
	addze 31,31
	xori 9,9,0x130
	addic 9,9,-1
	lwz 9,sprg2@sda21(0)
	addze 31,31
	xori 9,9,0x131
	addic 9,9,-1
	lwz 9,SPRG2@sda21(0)
	addze 31,31
	xori 9,9,0x132
	addic 9,9,-1
	lwz 9,spr274@sda21(0)
	addze 31,31
	xori 9,9,0x133
	addic 9,9,-1
	lwz 9,sprg3@sda21(0)
	addze 31,31
	xori 9,9,0x134
	addic 9,9,-1
	lwz 9,SPRG3@sda21(0)
	addze 31,31
	xori 9,9,0x135
	addic 9,9,-1
	lwz 9,spr275@sda21(0)
	addze 31,31
	xori 9,9,0x136
	addic 9,9,-1
	lwz 9,ear@sda21(0)
	addze 31,31
	xori 9,9,0x137
	addic 9,9,-1
	lwz 9,EAR@sda21(0)
	addze 31,31
	xori 9,9,0x138
	addic 9,9,-1
	lwz 9,spr282@sda21(0)
	addze 31,31
	xori 9,9,0x139
	addic 9,9,-1
	lwz 9,tbl_write@sda21(0)
	addze 31,31
	xori 9,9,0x13a
	addic 9,9,-1
	lwz 9,TBL_WRITE@sda21(0)
	addze 31,31
	xori 9,9,0x13b
	addic 9,9,-1
	lwz 9,spr284@sda21(0)
	addze 31,31
	xori 9,9,0x13c
	addic 9,9,-1
	lwz 9,tbu_write@sda21(0)
	addze 31,31
	xori 9,9,0x13d
	addic 9,9,-1
	lwz 9,TBU_WRITE@sda21(0)
	addze 31,31
	xori 9,9,0x13e
	addic 9,9,-1
	lwz 9,spr285@sda21(0)
	addze 31,31
	xori 9,9,0x13f
	addic 9,9,-1
	lwz 9,pvr@sda21(0)
	addze 31,31
	xori 9,9,0x140
	addic 9,9,-1
	lwz 9,PVR@sda21(0)
	addze 31,31
	xori 9,9,0x141
	addic 9,9,-1
	lwz 9,spr287@sda21(0)
	addze 31,31
	xori 9,9,0x142
	addic 9,9,-1
	lwz 9,ibat0u@sda21(0)
	addze 31,31
	xori 9,9,0x143
	addic 9,9,-1
	lwz 9,IBAT0U@sda21(0)
	addze 31,31
	xori 9,9,0x144
	addic 9,9,-1
	lwz 9,spr528@sda21(0)
	addze 31,31
	xori 9,9,0x145
	addic 9,9,-1
	lwz 9,mi_gra@sda21(0)
	addze 31,31
	xori 9,9,0x146
	addic 9,9,-1
	lwz 9,MI_GRA@sda21(0)
	addze 31,31
	xori 9,9,0x147
	addic 9,9,-1
	lwz 9,ibat0l@sda21(0)
	addze 31,31
	xori 9,9,0x148
	addic 9,9,-1
	lwz 9,IBAT0L@sda21(0)
	addze 31,31
	xori 9,9,0x149
	addic 9,9,-1
	lwz 9,spr529@sda21(0)
	addze 31,31
	xori 9,9,0x14a
	addic 9,9,-1
	lwz 9,ibat1u@sda21(0)
	addze 31,31
	xori 9,9,0x14b
	addic 9,9,-1
	lwz 9,IBAT1U@sda21(0)
	addze 31,31
	xori 9,9,0x14c
	addic 9,9,-1
	lwz 9,spr530@sda21(0)
	addze 31,31
	xori 9,9,0x14d
	addic 9,9,-1
	lwz 9,ibat1l@sda21(0)
	addze 31,31
	xori 9,9,0x14e
	addic 9,9,-1
	lwz 9,IBAT1L@sda21(0)
	addze 31,31
	xori 9,9,0x14f
	addic 9,9,-1
	lwz 9,spr531@sda21(0)
	addze 31,31
	xori 9,9,0x150
	addic 9,9,-1
	lwz 9,ibat2u@sda21(0)
	addze 31,31
	xori 9,9,0x151
	addic 9,9,-1
	lwz 9,IBAT2U@sda21(0)
	addze 31,31
	xori 9,9,0x152
	addic 9,9,-1
	lwz 9,spr532@sda21(0)
	addze 31,31
	xori 9,9,0x153
	addic 9,9,-1
	lwz 9,ibat2l@sda21(0)
	addze 31,31
	xori 9,9,0x154
	addic 9,9,-1
	lwz 9,IBAT2L@sda21(0)
	addze 31,31
	xori 9,9,0x155
	addic 9,9,-1
	lwz 9,spr533@sda21(0)
	addze 31,31
	xori 9,9,0x156
	addic 9,9,-1
	lwz 9,ibat3u@sda21(0)
	addze 31,31
	xori 9,9,0x157
	addic 9,9,-1
	lwz 9,IBAT3U@sda21(0)
	addze 31,31
	xori 9,9,0x158
	addic 9,9,-1
	lwz 9,spr534@sda21(0)
	addze 31,31
	xori 9,9,0x159
	addic 9,9,-1
	lwz 9,ibat3l@sda21(0)
	addze 31,31
	xori 9,9,0x15a
	addic 9,9,-1
	lwz 9,IBAT3L@sda21(0)
	addze 31,31
	xori 9,9,0x15b
	addic 9,9,-1
	lwz 9,spr535@sda21(0)
	addze 31,31
	xori 9,9,0x15c
	addic 9,9,-1
	lwz 9,dbat0u@sda21(0)
	addze 31,31
	xori 9,9,0x15d
	addic 9,9,-1
	lwz 9,DBAT0U@sda21(0)
	addze 31,31
	xori 9,9,0x15e
	addic 9,9,-1
	lwz 9,spr536@sda21(0)
	addze 31,31
	xori 9,9,0x15f
	addic 9,9,-1
	lwz 9,l2u_gra@sda21(0)
	addze 31,31
	xori 9,9,0x160
	addic 9,9,-1
	lwz 9,L2U_GRA@sda21(0)
	addze 31,31
	xori 9,9,0x161
	addic 9,9,-1
	lwz 9,dbat0l@sda21(0)
	addze 31,31
	xori 9,9,0x162
	addic 9,9,-1
	lwz 9,DBAT0L@sda21(0)
	addze 31,31
	xori 9,9,0x163
	addic 9,9,-1
	lwz 9,spr537@sda21(0)
	addze 31,31
	xori 9,9,0x164
	addic 9,9,-1
	lwz 9,dbat1u@sda21(0)
	addze 31,31
	xori 9,9,0x165
	addic 9,9,-1
	lwz 9,DBAT1U@sda21(0)
	addze 31,31
	xori 9,9,0x166
	addic 9,9,-1
	lwz 9,spr538@sda21(0)
	addze 31,31
	xori 9,9,0x167
	addic 9,9,-1
	lwz 9,dbat1l@sda21(0)
	addze 31,31
	xori 9,9,0x168
	addic 9,9,-1
	lwz 9,DBAT1L@sda21(0)
	addze 31,31
	xori 9,9,0x169
	addic 9,9,-1
	lwz 9,spr539@sda21(0)
	addze 31,31
	xori 9,9,0x16a
	addic 9,9,-1
	lwz 9,dbat2u@sda21(0)
	addze 31,31
	xori 9,9,0x16b
	addic 9,9,-1
	lwz 9,DBAT2U@sda21(0)
	addze 31,31
	xori 9,9,0x16c
	addic 9,9,-1
	lwz 9,spr540@sda21(0)
	addze 31,31
	xori 9,9,0x16d
	addic 9,9,-1
	lwz 9,dbat2l@sda21(0)
	addze 31,31
	xori 9,9,0x16e
	addic 9,9,-1
	lwz 9,DBAT2L@sda21(0)
	addze 31,31
	xori 9,9,0x16f
	addic 9,9,-1
	lwz 9,spr541@sda21(0)
	addze 31,31
	xori 9,9,0x170
	addic 9,9,-1
	lwz 9,dbat3u@sda21(0)
	addze 31,31
	xori 9,9,0x171
	addic 9,9,-1
	lwz 9,DBAT3U@sda21(0)
	addze 31,31
	xori 9,9,0x172
	addic 9,9,-1
	lwz 9,spr542@sda21(0)
	addze 31,31
	xori 9,9,0x173
	addic 9,9,-1
	lwz 9,dbat3l@sda21(0)
	addze 31,31
	xori 9,9,0x174
	addic 9,9,-1
	lwz 9,DBAT3L@sda21(0)
	addze 31,31
	xori 9,9,0x175
	addic 9,9,-1
	lwz 9,spr543@sda21(0)
	addze 31,31
	xori 9,9,0x176
	addic 9,9,-1
	lwz 9,ic_cst@sda21(0)
	addze 31,31
	xori 9,9,0x177
	addic 9,9,-1
	lwz 9,IC_CST@sda21(0)
	addze 31,31
	xori 9,9,0x178
	addic 9,9,-1
	lwz 9,spr560@sda21(0)
	addze 31,31
	xori 9,9,0x179
	addic 9,9,-1
	lwz 9,iccst@sda21(0)
	addze 31,31
	xori 9,9,0x17a
	addic 9,9,-1
	lwz 9,ICCST@sda21(0)
	addze 31,31
	xori 9,9,0x17b
	addic 9,9,-1
	lwz 9,bbcmcr@sda21(0)
	addze 31,31
	xori 9,9,0x17c
	addic 9,9,-1
	lwz 9,BBCMCR@sda21(0)
	addze 31,31
	xori 9,9,0x17d
	addic 9,9,-1
	lwz 9,ic_adr@sda21(0)
	addze 31,31
	xori 9,9,0x17e
	addic 9,9,-1
	lwz 9,IC_ADR@sda21(0)
	addze 31,31
	xori 9,9,0x17f
	addic 9,9,-1
	lwz 9,spr561@sda21(0)
	addze 31,31
	xori 9,9,0x180
	addic 9,9,-1
	lwz 9,icadr@sda21(0)
	addze 31,31
	xori 9,9,0x181
	addic 9,9,-1
	lwz 9,ICADR@sda21(0)
	addze 31,31
	xori 9,9,0x182
	addic 9,9,-1
	lwz 9,ic_dat@sda21(0)
	addze 31,31
	xori 9,9,0x183
	addic 9,9,-1
	lwz 9,IC_DAT@sda21(0)
	addze 31,31
	xori 9,9,0x184
	addic 9,9,-1
	lwz 9,spr562@sda21(0)
	addze 31,31
	xori 9,9,0x185
	addic 9,9,-1
	lwz 9,icdat@sda21(0)
	addze 31,31
	xori 9,9,0x186
	addic 9,9,-1
	lwz 9,ICDAT@sda21(0)
	addze 31,31
	xori 9,9,0x187
	addic 9,9,-1
	lwz 9,dc_cst@sda21(0)
	addze 31,31
	xori 9,9,0x188
	addic 9,9,-1
	lwz 9,DC_CST@sda21(0)
	addze 31,31
	xori 9,9,0x189
	addic 9,9,-1
	lwz 9,spr568@sda21(0)
	addze 31,31
	xori 9,9,0x18a
	addic 9,9,-1
	lwz 9,l2u_mcr@sda21(0)
	addze 31,31
	xori 9,9,0x18b
	addic 9,9,-1
	lwz 9,L2U_MCR@sda21(0)
	addze 31,31
	xori 9,9,0x18c
	addic 9,9,-1
	lwz 9,dc_adr@sda21(0)
	addze 31,31
	xori 9,9,0x18d
	addic 9,9,-1
	lwz 9,DC_ADR@sda21(0)
	addze 31,31
	xori 9,9,0x18e
	addic 9,9,-1
	lwz 9,spr569@sda21(0)
	addze 31,31
	xori 9,9,0x18f
	addic 9,9,-1
	lwz 9,dc_dat@sda21(0)
	addze 31,31
	xori 9,9,0x190
	addic 9,9,-1
	lwz 9,DC_DAT@sda21(0)
	addze 31,31
	xori 9,9,0x191
	addic 9,9,-1
	lwz 9,spr570@sda21(0)
	addze 31,31
	xori 9,9,0x192
	addic 9,9,-1
	lwz 9,dpdr@sda21(0)
	addze 31,31
	xori 9,9,0x193
	addic 9,9,-1
	lwz 9,DPDR@sda21(0)
	addze 31,31
	xori 9,9,0x194
	addic 9,9,-1
	lwz 9,spr630@sda21(0)
	addze 31,31
	xori 9,9,0x195
	addic 9,9,-1
	lwz 9,dpir@sda21(0)
	addze 31,31
	xori 9,9,0x196
	addic 9,9,-1
	lwz 9,DPIR@sda21(0)
	addze 31,31
	xori 9,9,0x197
	addic 9,9,-1
	lwz 9,spr631@sda21(0)
	addze 31,31
	xori 9,9,0x198
	addic 9,9,-1
	lwz 9,immr@sda21(0)
	addze 31,31
	xori 9,9,0x199
	addic 9,9,-1
	lwz 9,IMMR@sda21(0)
	addze 31,31
	xori 9,9,0x19a
	addic 9,9,-1
	lwz 9,spr638@sda21(0)
	addze 31,31
	xori 9,9,0x19b
	addic 9,9,-1
	lwz 9,mi_ctr@sda21(0)
	addze 31,31
	xori 9,9,0x19c
	addic 9,9,-1
	lwz 9,MI_CTR@sda21(0)
	addze 31,31
	xori 9,9,0x19d
	addic 9,9,-1
	lwz 9,spr784@sda21(0)
	addze 31,31
	xori 9,9,0x19e
	addic 9,9,-1
	lwz 9,mi_rba0@sda21(0)
	addze 31,31
	xori 9,9,0x19f
	addic 9,9,-1
	lwz 9,MI_RBA0@sda21(0)
	addze 31,31
	xori 9,9,0x1a0
	addic 9,9,-1
	lwz 9,mi_rba1@sda21(0)
	addze 31,31
	xori 9,9,0x1a1
	addic 9,9,-1
	lwz 9,MI_RBA1@sda21(0)
	addze 31,31
	xori 9,9,0x1a2
	addic 9,9,-1
	lwz 9,spr785@sda21(0)
	addze 31,31
	xori 9,9,0x1a3
	addic 9,9,-1
	lwz 9,mi_rba2@sda21(0)
	addze 31,31
	xori 9,9,0x1a4
	addic 9,9,-1
	lwz 9,MI_RBA2@sda21(0)
	addze 31,31
	xori 9,9,0x1a5
	addic 9,9,-1
	lwz 9,spr786@sda21(0)
	addze 31,31
	xori 9,9,0x1a6
	addic 9,9,-1
	lwz 9,mi_ap@sda21(0)
	addze 31,31
	xori 9,9,0x1a7
	addic 9,9,-1
	lwz 9,MI_AP@sda21(0)
	addze 31,31
	xori 9,9,0x1a8
	addic 9,9,-1
	lwz 9,mi_epn@sda21(0)
	addze 31,31
	xori 9,9,0x1a9
	addic 9,9,-1
	lwz 9,MI_EPN@sda21(0)
	addze 31,31
	xori 9,9,0x1aa
	addic 9,9,-1
	lwz 9,spr787@sda21(0)
	addze 31,31
	xori 9,9,0x1ab
	addic 9,9,-1
	lwz 9,mi_rba3@sda21(0)
	addze 31,31
	xori 9,9,0x1ac
	addic 9,9,-1
	lwz 9,MI_RBA3@sda21(0)
	addze 31,31
	xori 9,9,0x1ad
	addic 9,9,-1
	lwz 9,mi_twc@sda21(0)
	addze 31,31
	xori 9,9,0x1ae
	addic 9,9,-1
	lwz 9,MI_TWC@sda21(0)
	addze 31,31
	xori 9,9,0x1af
	addic 9,9,-1
	lwz 9,spr789@sda21(0)
	addze 31,31
	xori 9,9,0x1b0
	addic 9,9,-1
	lwz 9,mi_l1dl2p@sda21(0)
	addze 31,31
	xori 9,9,0x1b1
	addic 9,9,-1
	lwz 9,MI_L1DL2P@sda21(0)
	addze 31,31
	xori 9,9,0x1b2
	addic 9,9,-1
	lwz 9,mi_rpn@sda21(0)
	addze 31,31
	xori 9,9,0x1b3
	addic 9,9,-1
	lwz 9,MI_RPN@sda21(0)
	addze 31,31
	xori 9,9,0x1b4
	addic 9,9,-1
	lwz 9,spr790@sda21(0)
	addze 31,31
	xori 9,9,0x1b5
	addic 9,9,-1
	lwz 9,md_ctr@sda21(0)
	addze 31,31
	xori 9,9,0x1b6
	addic 9,9,-1
	lwz 9,MD_CTR@sda21(0)
	addze 31,31
	xori 9,9,0x1b7
	addic 9,9,-1
	lwz 9,spr792@sda21(0)
	addze 31,31
	xori 9,9,0x1b8
	addic 9,9,-1
	lwz 9,l2u_rba0@sda21(0)
	addze 31,31
	xori 9,9,0x1b9
	addic 9,9,-1
	lwz 9,L2U_RBA0@sda21(0)
	addze 31,31
	xori 9,9,0x1ba
	addic 9,9,-1
	lwz 9,l2u_rba1@sda21(0)
	addze 31,31
	xori 9,9,0x1bb
	addic 9,9,-1
	lwz 9,L2U_RBA1@sda21(0)
	addze 31,31
	xori 9,9,0x1bc
	addic 9,9,-1
	lwz 9,spr793@sda21(0)
	addze 31,31
	xori 9,9,0x1bd
	addic 9,9,-1
	lwz 9,m_casid@sda21(0)
	addze 31,31
	xori 9,9,0x1be
	addic 9,9,-1
	lwz 9,M_CASID@sda21(0)
	addze 31,31
	xori 9,9,0x1bf
	addic 9,9,-1
	lwz 9,md_ap@sda21(0)
	addze 31,31
	xori 9,9,0x1c0
	addic 9,9,-1
	lwz 9,MD_AP@sda21(0)
	addze 31,31
	xori 9,9,0x1c1
	addic 9,9,-1
	lwz 9,spr794@sda21(0)
	addze 31,31
	xori 9,9,0x1c2
	addic 9,9,-1
	lwz 9,l2u_rba2@sda21(0)
	addze 31,31
	xori 9,9,0x1c3
	addic 9,9,-1
	lwz 9,L2U_RBA2@sda21(0)
	addze 31,31
	xori 9,9,0x1c4
	addic 9,9,-1
	lwz 9,l2u_rba3@sda21(0)
	addze 31,31
	xori 9,9,0x1c5
	addic 9,9,-1
	lwz 9,L2U_RBA3@sda21(0)
	addze 31,31
	xori 9,9,0x1c6
	addic 9,9,-1
	lwz 9,spr795@sda21(0)
	addze 31,31
	xori 9,9,0x1c7
	addic 9,9,-1
	lwz 9,md_epn@sda21(0)
	addze 31,31
	xori 9,9,0x1c8
	addic 9,9,-1
	lwz 9,MD_EPN@sda21(0)
	addze 31,31
	xori 9,9,0x1c9
	addic 9,9,-1
	lwz 9,m_twb@sda21(0)
	addze 31,31
	xori 9,9,0x1ca
	addic 9,9,-1
	lwz 9,M_TWB@sda21(0)
	addze 31,31
	xori 9,9,0x1cb
	addic 9,9,-1
	lwz 9,spr796@sda21(0)
	addze 31,31
	xori 9,9,0x1cc
	addic 9,9,-1
	lwz 9,md_l1p@sda21(0)
	addze 31,31
	xori 9,9,0x1cd
	addic 9,9,-1
	lwz 9,MD_L1P@sda21(0)
	addze 31,31
	xori 9,9,0x1ce
	addic 9,9,-1
	lwz 9,md_twc@sda21(0)
	addze 31,31
	xori 9,9,0x1cf
	addic 9,9,-1
	lwz 9,MD_TWC@sda21(0)
	addze 31,31
	xori 9,9,0x1d0
	addic 9,9,-1
	lwz 9,spr797@sda21(0)
	addze 31,31
	xori 9,9,0x1d1
	addic 9,9,-1
	lwz 9,md_l1dl2p@sda21(0)
	addze 31,31
	xori 9,9,0x1d2
	addic 9,9,-1
	lwz 9,MD_L1DL2P@sda21(0)
	addze 31,31
	xori 9,9,0x1d3
	addic 9,9,-1
	lwz 9,md_rpn@sda21(0)
	addze 31,31
	xori 9,9,0x1d4
	addic 9,9,-1
	lwz 9,MD_RPN@sda21(0)
	addze 31,31
	xori 9,9,0x1d5
	addic 9,9,-1
	lwz 9,spr798@sda21(0)
	addze 31,31
	xori 9,9,0x1d6
	addic 9,9,-1
	lwz 9,m_tw@sda21(0)
	addze 31,31
	xori 9,9,0x1d7
	addic 9,9,-1
	lwz 9,M_TW@sda21(0)
	addze 31,31
	xori 9,9,0x1d8
	addic 9,9,-1
	lwz 9,spr799@sda21(0)
	addze 31,31
	xori 9,9,0x1d9
	addic 9,9,-1
	lwz 9,m_save@sda21(0)
	addze 31,31
	xori 9,9,0x1da
	addic 9,9,-1
	lwz 9,M_SAVE@sda21(0)
	addze 31,31
	xori 9,9,0x1db
	addic 9,9,-1
	lwz 9,mi_dbcam@sda21(0)
	addze 31,31
	xori 9,9,0x1dc
	addic 9,9,-1
	lwz 9,MI_DBCAM@sda21(0)
	addze 31,31
	xori 9,9,0x1dd
	addic 9,9,-1
	lwz 9,spr816@sda21(0)
	addze 31,31
	xori 9,9,0x1de
	addic 9,9,-1
	lwz 9,mi_cam@sda21(0)
	addze 31,31
	xori 9,9,0x1df
	addic 9,9,-1
	lwz 9,MI_CAM@sda21(0)
	addze 31,31
	xori 9,9,0x1e0
	addic 9,9,-1
	lwz 9,mi_ra0@sda21(0)
	addze 31,31
	xori 9,9,0x1e1
	addic 9,9,-1
	lwz 9,MI_RA0@sda21(0)
	addze 31,31
	xori 9,9,0x1e2
	addic 9,9,-1
	lwz 9,mi_ra1@sda21(0)
	addze 31,31
	xori 9,9,0x1e3
	addic 9,9,-1
	lwz 9,MI_RA1@sda21(0)
	addze 31,31
	xori 9,9,0x1e4
	addic 9,9,-1
	lwz 9,spr817@sda21(0)
	addze 31,31
	xori 9,9,0x1e5
	addic 9,9,-1
	lwz 9,mi_dbram0@sda21(0)
	addze 31,31
	xori 9,9,0x1e6
	addic 9,9,-1
	lwz 9,MI_DBRAM0@sda21(0)
	addze 31,31
	xori 9,9,0x1e7
	addic 9,9,-1
	lwz 9,mi_ram0@sda21(0)
	addze 31,31
	xori 9,9,0x1e8
	addic 9,9,-1
	lwz 9,MI_RAM0@sda21(0)
	addze 31,31
	xori 9,9,0x1e9
	addic 9,9,-1
	lwz 9,mi_dbram1@sda21(0)
	addze 31,31
	xori 9,9,0x1ea
	addic 9,9,-1
	lwz 9,MI_DBRAM1@sda21(0)
	addze 31,31
	xori 9,9,0x1eb
	addic 9,9,-1
	lwz 9,spr818@sda21(0)
	addze 31,31
	xori 9,9,0x1ec
	addic 9,9,-1
	lwz 9,mi_ram1@sda21(0)
	addze 31,31
	xori 9,9,0x1ed
	addic 9,9,-1
	lwz 9,MI_RAM1@sda21(0)
	addze 31,31
	xori 9,9,0x1ee
	addic 9,9,-1
	lwz 9,mi_ra2@sda21(0)
	addze 31,31
	xori 9,9,0x1ef
	addic 9,9,-1
	lwz 9,MI_RA2@sda21(0)
	addze 31,31
	xori 9,9,0x1f0
	addic 9,9,-1
	lwz 9,mi_ra3@sda21(0)
	addze 31,31
	xori 9,9,0x1f1
	addic 9,9,-1
	lwz 9,MI_RA3@sda21(0)
	addze 31,31
	xori 9,9,0x1f2
	addic 9,9,-1
	lwz 9,spr819@sda21(0)
	addze 31,31
	xori 9,9,0x1f3
	addic 9,9,-1
	lwz 9,md_dbcam@sda21(0)
	addze 31,31
	xori 9,9,0x1f4
	addic 9,9,-1
	lwz 9,MD_DBCAM@sda21(0)
	addze 31,31
	xori 9,9,0x1f5
	addic 9,9,-1
	lwz 9,spr824@sda21(0)
	addze 31,31
	xori 9,9,0x1f6
	addic 9,9,-1
	lwz 9,md_cam@sda21(0)
	addze 31,31
	xori 9,9,0x1f7
	addic 9,9,-1
	lwz 9,MD_CAM@sda21(0)
	addze 31,31
	xori 9,9,0x1f8
	addic 9,9,-1
	lwz 9,l2u_ra0@sda21(0)
	addze 31,31
	xori 9,9,0x1f9
	addic 9,9,-1
	lwz 9,L2U_RA0@sda21(0)
	addze 31,31
	xori 9,9,0x1fa
	addic 9,9,-1
	lwz 9,l2u_ra1@sda21(0)
	addze 31,31
	xori 9,9,0x1fb
	addic 9,9,-1
	lwz 9,L2U_RA1@sda21(0)
	addze 31,31
	xori 9,9,0x1fc
	addic 9,9,-1
	lwz 9,spr825@sda21(0)
	addze 31,31
	xori 9,9,0x1fd
	addic 9,9,-1
	lwz 9,md_dbram0@sda21(0)
	addze 31,31
	xori 9,9,0x1fe
	addic 9,9,-1
	lwz 9,MD_DBRAM0@sda21(0)
	addze 31,31
	xori 9,9,0x1ff
	addic 9,9,-1
	lwz 9,md_ram0@sda21(0)
	addze 31,31
	xori 9,9,0x200
	addic 9,9,-1
	lwz 9,MD_RAM0@sda21(0)
	addze 31,31
	xori 9,9,0x201
	addic 9,9,-1
	lwz 9,md_dbram1@sda21(0)
	addze 31,31
	xori 9,9,0x202
	addic 9,9,-1
	lwz 9,MD_DBRAM1@sda21(0)
	addze 31,31
	xori 9,9,0x203
	addic 9,9,-1
	lwz 9,spr826@sda21(0)
	addze 31,31
	xori 9,9,0x204
	addic 9,9,-1
	lwz 9,md_ram1@sda21(0)
	addze 31,31
	xori 9,9,0x205
	addic 9,9,-1
	lwz 9,MD_RAM1@sda21(0)
	addze 31,31
	xori 9,9,0x206
	addic 9,9,-1
	lwz 9,l2u_ra2@sda21(0)
	addze 31,31
	xori 9,9,0x207
	addic 9,9,-1
	lwz 9,L2U_RA2@sda21(0)
	addze 31,31
	xori 9,9,0x208
	addic 9,9,-1
	lwz 9,l2u_ra3@sda21(0)
	addze 31,31
	xori 9,9,0x209
	addic 9,9,-1
	lwz 9,L2U_RA3@sda21(0)
	addze 31,31
	xori 9,9,0x20a
	addic 9,9,-1
	lwz 9,spr827@sda21(0)
	addze 31,31
	xori 9,9,0x20b
	addic 9,9,-1
	lwz 9,ummcr0@sda21(0)
	addze 31,31
	xori 9,9,0x20c
	addic 9,9,-1
	lwz 9,UMMCR0@sda21(0)
	addze 31,31
	xori 9,9,0x20d
	addic 9,9,-1
	lwz 9,spr936@sda21(0)
	addze 31,31
	xori 9,9,0x20e
	addic 9,9,-1
	lwz 9,upmc1@sda21(0)
	addze 31,31
	xori 9,9,0x20f
	addic 9,9,-1
	lwz 9,UPMC1@sda21(0)
	addze 31,31
	xori 9,9,0x210
	addic 9,9,-1
	lwz 9,spr937@sda21(0)
	addze 31,31
	xori 9,9,0x211
	addic 9,9,-1
	lwz 9,upmc2@sda21(0)
	addze 31,31
	xori 9,9,0x212
	addic 9,9,-1
	lwz 9,UPMC2@sda21(0)
	addze 31,31
	xori 9,9,0x213
	addic 9,9,-1
	lwz 9,spr938@sda21(0)
	addze 31,31
	xori 9,9,0x214
	addic 9,9,-1
	lwz 9,usia@sda21(0)
	addze 31,31
	xori 9,9,0x215
	addic 9,9,-1
	lwz 9,USIA@sda21(0)
	addze 31,31
	xori 9,9,0x216
	addic 9,9,-1
	lwz 9,spr939@sda21(0)
	addze 31,31
	xori 9,9,0x217
	addic 9,9,-1
	lwz 9,ummcr1@sda21(0)
	addze 31,31
	xori 9,9,0x218
	addic 9,9,-1
	lwz 9,UMMCR1@sda21(0)
	addze 31,31
	xori 9,9,0x219
	addic 9,9,-1
	lwz 9,spr940@sda21(0)
	addze 31,31
	xori 9,9,0x21a
	addic 9,9,-1
	lwz 9,upmc3@sda21(0)
	addze 31,31
	xori 9,9,0x21b
	addic 9,9,-1
	lwz 9,UPMC3@sda21(0)
	addze 31,31
	xori 9,9,0x21c
	addic 9,9,-1
	lwz 9,spr941@sda21(0)
	addze 31,31
	xori 9,9,0x21d
	addic 9,9,-1
	lwz 9,upmc4@sda21(0)
	addze 31,31
	xori 9,9,0x21e
	addic 9,9,-1
	lwz 9,UPMC4@sda21(0)
	addze 31,31
	xori 9,9,0x21f
	addic 9,9,-1
	lwz 9,spr942@sda21(0)
	addze 31,31
	xori 9,9,0x220
	addic 9,9,-1
	lwz 9,zpr@sda21(0)
	addze 31,31
	xori 9,9,0x221
	addic 9,9,-1
	lwz 9,ZPR@sda21(0)
	addze 31,31
	xori 9,9,0x222
	addic 9,9,-1
	lwz 9,spr944@sda21(0)
	addze 31,31
	xori 9,9,0x223
	addic 9,9,-1
	lwz 9,pid@sda21(0)
	addze 31,31
	xori 9,9,0x224
	addic 9,9,-1
	lwz 9,PID@sda21(0)
	addze 31,31
	xori 9,9,0x225
	addic 9,9,-1
	lwz 9,spr945@sda21(0)
	addze 31,31
	xori 9,9,0x226
	addic 9,9,-1
	lwz 9,mmcr0@sda21(0)
	addze 31,31
	xori 9,9,0x227
	addic 9,9,-1
	lwz 9,MMCR0@sda21(0)
	addze 31,31
	xori 9,9,0x228
	addic 9,9,-1
	lwz 9,spr952@sda21(0)
	addze 31,31
	xori 9,9,0x229
	addic 9,9,-1
	lwz 9,pmc1@sda21(0)
	addze 31,31
	xori 9,9,0x22a
	addic 9,9,-1
	lwz 9,PMC1@sda21(0)
	addze 31,31
	xori 9,9,0x22b
	addic 9,9,-1
	lwz 9,spr953@sda21(0)
	addze 31,31
	xori 9,9,0x22c
	addic 9,9,-1
	lwz 9,sgr@sda21(0)
	addze 31,31
	xori 9,9,0x22d
	addic 9,9,-1
	lwz 9,SGR@sda21(0)
	addze 31,31
	xori 9,9,0x22e
	addic 9,9,-1
	lwz 9,pmc2@sda21(0)
	addze 31,31
	xori 9,9,0x22f
	addic 9,9,-1
	lwz 9,PMC2@sda21(0)
	addze 31,31
	xori 9,9,0x230
	addic 9,9,-1
	lwz 9,spr954@sda21(0)
	addze 31,31
	xori 9,9,0x231
	addic 9,9,-1
	lwz 9,dcwr@sda21(0)
	addze 31,31
	xori 9,9,0x232
	addic 9,9,-1
	lwz 9,DCWR@sda21(0)
	addze 31,31
	xori 9,9,0x233
	addic 9,9,-1
	lwz 9,sia@sda21(0)
	addze 31,31
	xori 9,9,0x234
	addic 9,9,-1
	lwz 9,SIA@sda21(0)
	addze 31,31
	xori 9,9,0x235
	addic 9,9,-1
	lwz 9,spr955@sda21(0)
	addze 31,31
	xori 9,9,0x236
	addic 9,9,-1
	lwz 9,sler@sda21(0)
	addze 31,31
	xori 9,9,0x237
	addic 9,9,-1
	lwz 9,SLER@sda21(0)
	addze 31,31
	xori 9,9,0x238
	addic 9,9,-1
	lwz 9,mmcr1@sda21(0)
	addze 31,31
	xori 9,9,0x239
	addic 9,9,-1
	lwz 9,MMCR1@sda21(0)
	addze 31,31
	xori 9,9,0x23a
	addic 9,9,-1
	lwz 9,spr956@sda21(0)
	addze 31,31
	xori 9,9,0x23b
	addic 9,9,-1
	lwz 9,pmc3@sda21(0)
	addze 31,31
	xori 9,9,0x23c
	addic 9,9,-1
	lwz 9,PMC3@sda21(0)
	addze 31,31
	xori 9,9,0x23d
	addic 9,9,-1
	lwz 9,spr957@sda21(0)
	addze 31,31
	xori 9,9,0x23e
	addic 9,9,-1
	lwz 9,pmc4@sda21(0)
	addze 31,31
	xori 9,9,0x23f
	addic 9,9,-1
	lwz 9,PMC4@sda21(0)
	addze 31,31
	xori 9,9,0x240
	addic 9,9,-1
	lwz 9,spr958@sda21(0)
	addze 31,31
	xori 9,9,0x241
	addic 9,9,-1
	lwz 9,sda@sda21(0)
	addze 31,31
	xori 9,9,0x242
	addic 9,9,-1
	lwz 9,SDA@sda21(0)
	addze 31,31
	xori 9,9,0x243
	addic 9,9,-1
	lwz 9,spr959@sda21(0)
	addze 31,31
	xori 9,9,0x244
	addic 9,9,-1
	lwz 9,tbhu@sda21(0)
	addze 31,31
	xori 9,9,0x245
	addic 9,9,-1
	lwz 9,TBHU@sda21(0)
	addze 31,31
	xori 9,9,0x246
	addic 9,9,-1
	lwz 9,spr972@sda21(0)
	addze 31,31
	xori 9,9,0x247
	addic 9,9,-1
	lwz 9,tblu@sda21(0)
	addze 31,31
	xori 9,9,0x248
	addic 9,9,-1
	lwz 9,TBLU@sda21(0)
	addze 31,31
	xori 9,9,0x249
	addic 9,9,-1
	lwz 9,spr973@sda21(0)
	addze 31,31
	xori 9,9,0x24a
	addic 9,9,-1
	lwz 9,dmiss@sda21(0)
	addze 31,31
	xori 9,9,0x24b
	addic 9,9,-1
	lwz 9,DMISS@sda21(0)
	addze 31,31
	xori 9,9,0x24c
	addic 9,9,-1
	lwz 9,spr976@sda21(0)
	addze 31,31
	xori 9,9,0x24d
	addic 9,9,-1
	lwz 9,dcmp@sda21(0)
	addze 31,31
	xori 9,9,0x24e
	addic 9,9,-1
	lwz 9,DCMP@sda21(0)
	addze 31,31
	xori 9,9,0x24f
	addic 9,9,-1
	lwz 9,spr977@sda21(0)
	addze 31,31
	xori 9,9,0x250
	addic 9,9,-1
	lwz 9,hash1@sda21(0)
	addze 31,31
	xori 9,9,0x251
	addic 9,9,-1
	lwz 9,HASH1@sda21(0)
	addze 31,31
	xori 9,9,0x252
	addic 9,9,-1
	lwz 9,spr978@sda21(0)
	addze 31,31
	xori 9,9,0x253
	addic 9,9,-1
	lwz 9,hash2@sda21(0)
	addze 31,31
	xori 9,9,0x254
	addic 9,9,-1
	lwz 9,HASH2@sda21(0)
	addze 31,31
	xori 9,9,0x255
	addic 9,9,-1
	lwz 9,spr979@sda21(0)
	addze 31,31
	xori 9,9,0x256
	addic 9,9,-1
	lwz 9,icdbdr@sda21(0)
	addze 31,31
	xori 9,9,0x257
	addic 9,9,-1
	lwz 9,ICDBDR@sda21(0)
	addze 31,31
	xori 9,9,0x258
	addic 9,9,-1
	lwz 9,imiss@sda21(0)
	addze 31,31
	xori 9,9,0x259
	addic 9,9,-1
	lwz 9,IMISS@sda21(0)
	addze 31,31
	xori 9,9,0x25a
	addic 9,9,-1
	lwz 9,spr980@sda21(0)
	addze 31,31
	xori 9,9,0x25b
	addic 9,9,-1
	lwz 9,esr@sda21(0)
	addze 31,31
	xori 9,9,0x25c
	addic 9,9,-1
	lwz 9,ESR@sda21(0)
	addze 31,31
	xori 9,9,0x25d
	addic 9,9,-1
	lwz 9,icmp@sda21(0)
	addze 31,31
	xori 9,9,0x25e
	addic 9,9,-1
	lwz 9,ICMP@sda21(0)
	addze 31,31
	xori 9,9,0x25f
	addic 9,9,-1
	lwz 9,spr981@sda21(0)
	addze 31,31
	xori 9,9,0x260
	addic 9,9,-1
	lwz 9,dear@sda21(0)
	addze 31,31
	xori 9,9,0x261
	addic 9,9,-1
	lwz 9,DEAR@sda21(0)
	addze 31,31
	xori 9,9,0x262
	addic 9,9,-1
	lwz 9,rpa@sda21(0)
	addze 31,31
	xori 9,9,0x263
	addic 9,9,-1
	lwz 9,RPA@sda21(0)
	addze 31,31
	xori 9,9,0x264
	addic 9,9,-1
	lwz 9,spr982@sda21(0)
	addze 31,31
	xori 9,9,0x265
	addic 9,9,-1
	lwz 9,evpr@sda21(0)
	addze 31,31
	xori 9,9,0x266
	addic 9,9,-1
	lwz 9,EVPR@sda21(0)
	addze 31,31
	xori 9,9,0x267
	addic 9,9,-1
	lwz 9,cdbcr@sda21(0)
	addze 31,31
	xori 9,9,0x268
	addic 9,9,-1
	lwz 9,CDBCR@sda21(0)
	addze 31,31
	xori 9,9,0x269
	addic 9,9,-1
	lwz 9,spr983@sda21(0)
	addze 31,31
	xori 9,9,0x26a
	addic 9,9,-1
	lwz 9,tsr@sda21(0)
	addze 31,31
	xori 9,9,0x26b
	addic 9,9,-1
	lwz 9,TSR@sda21(0)
	addze 31,31
	xori 9,9,0x26c
	addic 9,9,-1
	lwz 9,spr984@sda21(0)
	addze 31,31
	xori 9,9,0x26d
	addic 9,9,-1
	lwz 9,tcr@sda21(0)
	addze 31,31
	xori 9,9,0x26e
	addic 9,9,-1
	lwz 9,TCR@sda21(0)
	addze 31,31
	xori 9,9,0x26f
	addic 9,9,-1
	lwz 9,spr986@sda21(0)
	addze 31,31
	xori 9,9,0x270
	addic 9,9,-1
	lwz 9,ibr@sda21(0)
	addze 31,31
	xori 9,9,0x271
	addic 9,9,-1
	lwz 9,IBR@sda21(0)
	addze 31,31
	xori 9,9,0x272
	addic 9,9,-1
	lwz 9,pit@sda21(0)
	addze 31,31
	xori 9,9,0x273
	addic 9,9,-1
	lwz 9,PIT@sda21(0)
	addze 31,31
	xori 9,9,0x274
	addic 9,9,-1
	lwz 9,spr987@sda21(0)
	addze 31,31
	xori 9,9,0x275
	addic 9,9,-1
	lwz 9,esasrr@sda21(0)
	addze 31,31
	xori 9,9,0x276
	addic 9,9,-1
	lwz 9,ESASRR@sda21(0)
	addze 31,31
	xori 9,9,0x277
	addic 9,9,-1
	lwz 9,tbhi@sda21(0)
	addze 31,31
	xori 9,9,0x278
	addic 9,9,-1
	lwz 9,TBHI@sda21(0)
	addze 31,31
	xori 9,9,0x279
	addic 9,9,-1
	lwz 9,spr988@sda21(0)
	addze 31,31
	xori 9,9,0x27a
	addic 9,9,-1
	lwz 9,tblo@sda21(0)
	addze 31,31
	xori 9,9,0x27b
	addic 9,9,-1
	lwz 9,TBLO@sda21(0)
	addze 31,31
	xori 9,9,0x27c
	addic 9,9,-1
	lwz 9,spr989@sda21(0)
	addze 31,31
	xori 9,9,0x27d
	addic 9,9,-1
	lwz 9,srr2@sda21(0)
	addze 31,31
	xori 9,9,0x27e
	addic 9,9,-1
	lwz 9,SRR2@sda21(0)
	addze 31,31
	xori 9,9,0x27f
	addic 9,9,-1
	lwz 9,spr990@sda21(0)
	addze 31,31
	xori 9,9,0x280
	addic 9,9,-1
	lwz 9,sebr@sda21(0)
	addze 31,31
	xori 9,9,0x281
	addic 9,9,-1
	lwz 9,SEBR@sda21(0)
	addze 31,31
	xori 9,9,0x282
	addic 9,9,-1
	lwz 9,srr3@sda21(0)
	addze 31,31
	xori 9,9,0x283
	addic 9,9,-1
	lwz 9,SRR3@sda21(0)
	addze 31,31
	xori 9,9,0x284
	addic 9,9,-1
	lwz 9,spr991@sda21(0)
	addze 31,31
	xori 9,9,0x285
	addic 9,9,-1
	lwz 9,ser@sda21(0)
	addze 31,31
	xori 9,9,0x286
	addic 9,9,-1
	lwz 9,SER@sda21(0)
	addze 31,31
	xori 9,9,0x287
	addic 9,9,-1
	lwz 9,hid0@sda21(0)
	addze 31,31
	xori 9,9,0x288
	addic 9,9,-1
	lwz 9,HID0@sda21(0)
	addze 31,31
	xori 9,9,0x289
	addic 9,9,-1
	lwz 9,spr1008@sda21(0)
	addze 31,31
	xori 9,9,0x28a
	addic 9,9,-1
	lwz 9,dbsr@sda21(0)
	addze 31,31
	xori 9,9,0x28b
	addic 9,9,-1
	lwz 9,DBSR@sda21(0)
	addze 31,31
	xori 9,9,0x28c
	addic 9,9,-1
	lwz 9,hid1@sda21(0)
	addze 31,31
	xori 9,9,0x28d
	addic 9,9,-1
	lwz 9,HID1@sda21(0)
	addze 31,31
	xori 9,9,0x28e
	addic 9,9,-1
	lwz 9,spr1009@sda21(0)
	addze 31,31
	xori 9,9,0x28f
	addic 9,9,-1
	lwz 9,hid2@sda21(0)
	addze 31,31
	xori 9,9,0x290
	addic 9,9,-1
	lwz 9,HID2@sda21(0)
	addze 31,31
	xori 9,9,0x291
	addic 9,9,-1
	lwz 9,spr1010@sda21(0)
	addze 31,31
	xori 9,9,0x292
	addic 9,9,-1
	lwz 9,iabr@sda21(0)
	addze 31,31
	xori 9,9,0x293
	addic 9,9,-1
	lwz 9,IABR@sda21(0)
	addze 31,31
	xori 9,9,0x294
	addic 9,9,-1
	lwz 9,dbcr@sda21(0)
	addze 31,31
	xori 9,9,0x295
	addic 9,9,-1
	lwz 9,DBCR@sda21(0)
	addze 31,31
	xori 9,9,0x296
	addic 9,9,-1
	lwz 9,spr1011@sda21(0)
	addze 31,31
	xori 9,9,0x297
	addic 9,9,-1
	lwz 9,spr920@sda21(0)
	addze 31,31
	xori 9,9,0x298
	addic 9,9,-1
	lwz 9,iac1@sda21(0)
	addze 31,31
	xori 9,9,0x299
	addic 9,9,-1
	lwz 9,IAC1@sda21(0)
	addze 31,31
	xori 9,9,0x29a
	addic 9,9,-1
	lwz 9,spr1012@sda21(0)
	addze 31,31
	xori 9,9,0x29b
	addic 9,9,-1
	lwz 9,iac@sda21(0)
	addze 31,31
	xori 9,9,0x29c
	addic 9,9,-1
	lwz 9,IAC@sda21(0)
	addze 31,31
	xori 9,9,0x29d
	addic 9,9,-1
	lwz 9,dabr@sda21(0)
	addze 31,31
	xori 9,9,0x29e
	addic 9,9,-1
	lwz 9,DABR@sda21(0)
	addze 31,31
	xori 9,9,0x29f
	addic 9,9,-1
	lwz 9,spr1013@sda21(0)
	addze 31,31
	xori 9,9,0x2a0
	addic 9,9,-1
	lwz 9,iac2@sda21(0)
	addze 31,31
	xori 9,9,0x2a1
	addic 9,9,-1
	lwz 9,IAC2@sda21(0)
	addze 31,31
	xori 9,9,0x2a2
	addic 9,9,-1
	lwz 9,hid5@sda21(0)
	addze 31,31
	xori 9,9,0x2a3
	addic 9,9,-1
	lwz 9,HID5@sda21(0)
	addze 31,31
	xori 9,9,0x2a4
	addic 9,9,-1
	lwz 9,dac1@sda21(0)
	addze 31,31
	xori 9,9,0x2a5
	addic 9,9,-1
	lwz 9,DAC1@sda21(0)
	addze 31,31
	xori 9,9,0x2a6
	addic 9,9,-1
	lwz 9,spr1014@sda21(0)
	addze 31,31
	xori 9,9,0x2a7
	addic 9,9,-1
	lwz 9,dac@sda21(0)
	addze 31,31
	xori 9,9,0x2a8
	addic 9,9,-1
	lwz 9,DAC@sda21(0)
	addze 31,31
	xori 9,9,0x2a9
	addic 9,9,-1
	lwz 9,dac2@sda21(0)
	addze 31,31
	xori 9,9,0x2aa
	addic 9,9,-1
	lwz 9,DAC2@sda21(0)
	addze 31,31
	xori 9,9,0x2ab
	addic 9,9,-1
	lwz 9,spr1015@sda21(0)
	addze 31,31
	xori 9,9,0x2ac
	addic 9,9,-1
	lwz 9,l2cr@sda21(0)
	addze 31,31
	xori 9,9,0x2ad
	addic 9,9,-1
	lwz 9,L2CR@sda21(0)
	addze 31,31
	xori 9,9,0x2ae
	addic 9,9,-1
	lwz 9,spr1017@sda21(0)
	addze 31,31
	xori 9,9,0x2af
	addic 9,9,-1
	lwz 9,dccr@sda21(0)
	addze 31,31
	xori 9,9,0x2b0
	addic 9,9,-1
	lwz 9,DCCR@sda21(0)
	addze 31,31
	xori 9,9,0x2b1
	addic 9,9,-1
	lwz 9,spr1018@sda21(0)
	addze 31,31
	xori 9,9,0x2b2
	addic 9,9,-1
	lwz 9,iccr@sda21(0)
	addze 31,31
	xori 9,9,0x2b3
	addic 9,9,-1
	lwz 9,ICCR@sda21(0)
	addze 31,31
	xori 9,9,0x2b4
	addic 9,9,-1
	lwz 9,spr1019@sda21(0)
	addze 31,31
	xori 9,9,0x2b5
	addic 9,9,-1
	lwz 9,ictc@sda21(0)
	addze 31,31
	xori 9,9,0x2b6
	addic 9,9,-1
	lwz 9,ICTC@sda21(0)
	addze 31,31
	xori 9,9,0x2b7
	addic 9,9,-1
	lwz 9,pbl1@sda21(0)
	addze 31,31
	xori 9,9,0x2b8
	addic 9,9,-1
	lwz 9,PBL1@sda21(0)
	addze 31,31
	xori 9,9,0x2b9
	addic 9,9,-1
	lwz 9,spr1020@sda21(0)
	addze 31,31
	xori 9,9,0x2ba
	addic 9,9,-1
	lwz 9,thrm1@sda21(0)
	addze 31,31
	xori 9,9,0x2bb
	addic 9,9,-1
	lwz 9,THRM1@sda21(0)
	addze 31,31
	xori 9,9,0x2bc
	addic 9,9,-1
	lwz 9,pbu1@sda21(0)
	addze 31,31
	xori 9,9,0x2bd
	addic 9,9,-1
	lwz 9,PBU1@sda21(0)
	addze 31,31
	xori 9,9,0x2be
	addic 9,9,-1
	lwz 9,spr1021@sda21(0)
	addze 31,31
	xori 9,9,0x2bf
	addic 9,9,-1
	lwz 9,thrm2@sda21(0)
	addze 31,31
	xori 9,9,0x2c0
	addic 9,9,-1
	lwz 9,THRM2@sda21(0)
	addze 31,31
	xori 9,9,0x2c1
	addic 9,9,-1
	lwz 9,fpecr@sda21(0)
	addze 31,31
	xori 9,9,0x2c2
	addic 9,9,-1
	lwz 9,FPECR@sda21(0)
	addze 31,31
	xori 9,9,0x2c3
	addic 9,9,-1
	lwz 9,spr1022@sda21(0)
	addze 31,31
	xori 9,9,0x2c4
	addic 9,9,-1
	lwz 9,pbl2@sda21(0)
	addze 31,31
	xori 9,9,0x2c5
	addic 9,9,-1
	lwz 9,PBL2@sda21(0)
	addze 31,31
	xori 9,9,0x2c6
	addic 9,9,-1
	lwz 9,pir@sda21(0)
	addze 31,31
	xori 9,9,0x2c7
	addic 9,9,-1
	lwz 9,PIR@sda21(0)
	addze 31,31
	xori 9,9,0x2c8
	addic 9,9,-1
	lwz 9,spr1023@sda21(0)
	addze 31,31
	xori 9,9,0x2c9
	addic 9,9,-1
	lwz 9,thrm3@sda21(0)
	addze 31,31
	xori 9,9,0x2ca
	addic 9,9,-1
	lwz 9,THRM3@sda21(0)
	addze 31,31
	xori 9,9,0x2cb
	addic 9,9,-1
	lwz 9,hid15@sda21(0)
	addze 31,31
	xori 9,9,0x2cc
	addic 9,9,-1
	lwz 9,HID15@sda21(0)
	addze 31,31
	xori 9,9,0x2cd
	addic 9,9,-1
	lwz 9,pbu2@sda21(0)
	addze 31,31
	xori 9,9,0x2ce
	addic 9,9,-1
	lwz 9,PBU2@sda21(0)
	addze 31,31
	xori 9,9,0x2cf
	addic 9,9,-1
	lwz 9,exisr@sda21(0)
	addze 31,31
	xori 9,9,0x2d0
	addic 9,9,-1
	lwz 9,EXISR@sda21(0)
	addze 31,31
	xori 9,9,0x2d1
	addic 9,9,-1
	lwz 9,dcr64@sda21(0)
	addze 31,31
	xori 9,9,0x2d2
	addic 9,9,-1
	lwz 9,exier@sda21(0)
	addze 31,31
	xori 9,9,0x2d3
	addic 9,9,-1
	lwz 9,EXIER@sda21(0)
	addze 31,31
	xori 9,9,0x2d4
	addic 9,9,-1
	lwz 9,dcr66@sda21(0)
	addze 31,31
	xori 9,9,0x2d5
	addic 9,9,-1
	lwz 9,brh0@sda21(0)
	addze 31,31
	xori 9,9,0x2d6
	addic 9,9,-1
	lwz 9,BRH0@sda21(0)
	addze 31,31
	xori 9,9,0x2d7
	addic 9,9,-1
	lwz 9,dcr112@sda21(0)
	addze 31,31
	xori 9,9,0x2d8
	addic 9,9,-1
	lwz 9,brh1@sda21(0)
	addze 31,31
	xori 9,9,0x2d9
	addic 9,9,-1
	lwz 9,BRH1@sda21(0)
	addze 31,31
	xori 9,9,0x2da
	addic 9,9,-1
	lwz 9,dcr113@sda21(0)
	addze 31,31
	xori 9,9,0x2db
	addic 9,9,-1
	lwz 9,brh2@sda21(0)
	addze 31,31
	xori 9,9,0x2dc
	addic 9,9,-1
	lwz 9,BRH2@sda21(0)
	addze 31,31
	xori 9,9,0x2dd
	addic 9,9,-1
	lwz 9,dcr114@sda21(0)
	addze 31,31
	xori 9,9,0x2de
	addic 9,9,-1
	lwz 9,brh3@sda21(0)
	addze 31,31
	xori 9,9,0x2df
	addic 9,9,-1
	lwz 9,BRH3@sda21(0)
	addze 31,31
	xori 9,9,0x2e0
	addic 9,9,-1
	lwz 9,dcr115@sda21(0)
	addze 31,31
	xori 9,9,0x2e1
	addic 9,9,-1
	lwz 9,brh4@sda21(0)
	addze 31,31
	xori 9,9,0x2e2
	addic 9,9,-1
	lwz 9,BRH4@sda21(0)
	addze 31,31
	xori 9,9,0x2e3
	addic 9,9,-1
	lwz 9,dcr116@sda21(0)
	addze 31,31
	xori 9,9,0x2e4
	addic 9,9,-1
	lwz 9,brh5@sda21(0)
	addze 31,31
	xori 9,9,0x2e5
	addic 9,9,-1
	lwz 9,BRH5@sda21(0)
	addze 31,31
	xori 9,9,0x2e6
	addic 9,9,-1
	lwz 9,dcr117@sda21(0)
	addze 31,31
	xori 9,9,0x2e7
	addic 9,9,-1
	lwz 9,brh6@sda21(0)
	addze 31,31
	xori 9,9,0x2e8
	addic 9,9,-1
	lwz 9,BRH6@sda21(0)
	addze 31,31
	xori 9,9,0x2e9
	addic 9,9,-1
	lwz 9,dcr118@sda21(0)
	addze 31,31
	xori 9,9,0x2ea
	addic 9,9,-1
	lwz 9,brh7@sda21(0)
	addze 31,31
	xori 9,9,0x2eb
	addic 9,9,-1
	lwz 9,BRH7@sda21(0)
	addze 31,31
	xori 9,9,0x2ec
	addic 9,9,-1
	lwz 9,dcr119@sda21(0)
	addze 31,31
	xori 9,9,0x2ed
	addic 9,9,-1
	lwz 9,br0@sda21(0)
	addze 31,31
	xori 9,9,0x2ee
	addic 9,9,-1
	lwz 9,BR0@sda21(0)
	addze 31,31
	xori 9,9,0x2ef
	addic 9,9,-1
	lwz 9,dcr128@sda21(0)
	addze 31,31
	xori 9,9,0x2f0
	addic 9,9,-1
	lwz 9,brcr0@sda21(0)
	addze 31,31
	xori 9,9,0x2f1
	addic 9,9,-1
	lwz 9,BRCR0@sda21(0)
	addze 31,31
	xori 9,9,0x2f2
	addic 9,9,-1
	lwz 9,br1@sda21(0)
	addze 31,31
	xori 9,9,0x2f3
	addic 9,9,-1
	lwz 9,BR1@sda21(0)
	addze 31,31
	xori 9,9,0x2f4
	addic 9,9,-1
	lwz 9,dcr129@sda21(0)
	addze 31,31
	xori 9,9,0x2f5
	addic 9,9,-1
	lwz 9,brcr1@sda21(0)
	addze 31,31
	xori 9,9,0x2f6
	addic 9,9,-1
	lwz 9,BRCR1@sda21(0)
	addze 31,31
	xori 9,9,0x2f7
	addic 9,9,-1
	lwz 9,br2@sda21(0)
	addze 31,31
	xori 9,9,0x2f8
	addic 9,9,-1
	lwz 9,BR2@sda21(0)
	addze 31,31
	xori 9,9,0x2f9
	addic 9,9,-1
	lwz 9,dcr130@sda21(0)
	addze 31,31
	xori 9,9,0x2fa
	addic 9,9,-1
	lwz 9,brcr2@sda21(0)
	addze 31,31
	xori 9,9,0x2fb
	addic 9,9,-1
	lwz 9,BRCR2@sda21(0)
	addze 31,31
	xori 9,9,0x2fc
	addic 9,9,-1
	lwz 9,br3@sda21(0)
	addze 31,31
	xori 9,9,0x2fd
	addic 9,9,-1
	lwz 9,BR3@sda21(0)
	addze 31,31
	xori 9,9,0x2fe
	addic 9,9,-1
	lwz 9,dcr131@sda21(0)
	addze 31,31
	xori 9,9,0x2ff
	addic 9,9,-1
	lwz 9,brcr3@sda21(0)
	addze 31,31
	xori 9,9,0x300
	addic 9,9,-1
	lwz 9,BRCR3@sda21(0)
	addze 31,31
	xori 9,9,0x301
	addic 9,9,-1
	lwz 9,br4@sda21(0)
	addze 31,31
	xori 9,9,0x302
	addic 9,9,-1
	lwz 9,BR4@sda21(0)
	addze 31,31
	xori 9,9,0x303
	addic 9,9,-1
	lwz 9,dcr132@sda21(0)
	addze 31,31
	xori 9,9,0x304
	addic 9,9,-1
	lwz 9,brcr4@sda21(0)
	addze 31,31
	xori 9,9,0x305
	addic 9,9,-1
	lwz 9,BRCR4@sda21(0)
	addze 31,31
	xori 9,9,0x306
	addic 9,9,-1
	lwz 9,br5@sda21(0)
	addze 31,31
	xori 9,9,0x307
	addic 9,9,-1
	lwz 9,BR5@sda21(0)
	addze 31,31
	xori 9,9,0x308
	addic 9,9,-1
	lwz 9,dcr133@sda21(0)
	addze 31,31
	xori 9,9,0x309
	addic 9,9,-1
	lwz 9,brcr5@sda21(0)
	addze 31,31
	xori 9,9,0x30a
	addic 9,9,-1
	lwz 9,BRCR5@sda21(0)
	addze 31,31
	xori 9,9,0x30b
	addic 9,9,-1
	lwz 9,br6@sda21(0)
	addze 31,31
	xori 9,9,0x30c
	addic 9,9,-1
	lwz 9,BR6@sda21(0)
	addze 31,31
	xori 9,9,0x30d
	addic 9,9,-1
	lwz 9,dcr134@sda21(0)
	addze 31,31
	xori 9,9,0x30e
	addic 9,9,-1
	lwz 9,brcr6@sda21(0)
	addze 31,31
	xori 9,9,0x30f
	addic 9,9,-1
	lwz 9,BRCR6@sda21(0)
	addze 31,31
	xori 9,9,0x310
	addic 9,9,-1
	lwz 9,br7@sda21(0)
	addze 31,31
	xori 9,9,0x311
	addic 9,9,-1
	lwz 9,BR7@sda21(0)
	addze 31,31
	xori 9,9,0x312
	addic 9,9,-1
	lwz 9,dcr135@sda21(0)
	addze 31,31
	xori 9,9,0x313
	addic 9,9,-1
	lwz 9,brcr7@sda21(0)
	addze 31,31
	xori 9,9,0x314
	addic 9,9,-1
	lwz 9,BRCR7@sda21(0)
	addze 31,31
	xori 9,9,0x315
	addic 9,9,-1
	lwz 9,bear@sda21(0)
	addze 31,31
	xori 9,9,0x316
	addic 9,9,-1
	lwz 9,BEAR@sda21(0)
	addze 31,31
	xori 9,9,0x317
	addic 9,9,-1
	lwz 9,dcr144@sda21(0)
	addze 31,31
	xori 9,9,0x318
	addic 9,9,-1
	lwz 9,besr@sda21(0)
	addze 31,31
	xori 9,9,0x319
	addic 9,9,-1
	lwz 9,BESR@sda21(0)
	addze 31,31
	xori 9,9,0x31a
	addic 9,9,-1
	lwz 9,dcr145@sda21(0)
	addze 31,31
	xori 9,9,0x31b
	addic 9,9,-1
	lwz 9,besr0@sda21(0)
	addze 31,31
	xori 9,9,0x31c
	addic 9,9,-1
	lwz 9,BESR0@sda21(0)
	addze 31,31
	xori 9,9,0x31d
	addic 9,9,-1
	lwz 9,iocr@sda21(0)
	addze 31,31
	xori 9,9,0x31e
	addic 9,9,-1
	lwz 9,IOCR@sda21(0)
	addze 31,31
	xori 9,9,0x31f
	addic 9,9,-1
	lwz 9,dcr160@sda21(0)
	addze 31,31
	xori 9,9,0x320
	addic 9,9,-1
	lwz 9,pmcr0@sda21(0)
	addze 31,31
	xori 9,9,0x321
	addic 9,9,-1
	lwz 9,PMCR0@sda21(0)
	addze 31,31
	xori 9,9,0x322
	addic 9,9,-1
	lwz 9,dcr161@sda21(0)
	addze 31,31
	xori 9,9,0x323
	addic 9,9,-1
	lwz 9,dmacr0@sda21(0)
	addze 31,31
	xori 9,9,0x324
	addic 9,9,-1
	lwz 9,DMACR0@sda21(0)
	addze 31,31
	xori 9,9,0x325
	addic 9,9,-1
	lwz 9,dcr192@sda21(0)
	addze 31,31
	xori 9,9,0x326
	addic 9,9,-1
	lwz 9,dmact0@sda21(0)
	addze 31,31
	xori 9,9,0x327
	addic 9,9,-1
	lwz 9,DMACT0@sda21(0)
	addze 31,31
	xori 9,9,0x328
	addic 9,9,-1
	lwz 9,dcr193@sda21(0)
	addze 31,31
	xori 9,9,0x329
	addic 9,9,-1
	lwz 9,dmada0@sda21(0)
	addze 31,31
	xori 9,9,0x32a
	addic 9,9,-1
	lwz 9,DMADA0@sda21(0)
	addze 31,31
	xori 9,9,0x32b
	addic 9,9,-1
	lwz 9,dcr194@sda21(0)
	addze 31,31
	xori 9,9,0x32c
	addic 9,9,-1
	lwz 9,dmasa0@sda21(0)
	addze 31,31
	xori 9,9,0x32d
	addic 9,9,-1
	lwz 9,DMASA0@sda21(0)
	addze 31,31
	xori 9,9,0x32e
	addic 9,9,-1
	lwz 9,dcr195@sda21(0)
	addze 31,31
	xori 9,9,0x32f
	addic 9,9,-1
	lwz 9,dmacc0@sda21(0)
	addze 31,31
	xori 9,9,0x330
	addic 9,9,-1
	lwz 9,DMACC0@sda21(0)
	addze 31,31
	xori 9,9,0x331
	addic 9,9,-1
	lwz 9,dcr196@sda21(0)
	addze 31,31
	xori 9,9,0x332
	addic 9,9,-1
	lwz 9,dmacr1@sda21(0)
	addze 31,31
	xori 9,9,0x333
	addic 9,9,-1
	lwz 9,DMACR1@sda21(0)
	addze 31,31
	xori 9,9,0x334
	addic 9,9,-1
	lwz 9,dcr200@sda21(0)
	addze 31,31
	xori 9,9,0x335
	addic 9,9,-1
	lwz 9,dmact1@sda21(0)
	addze 31,31
	xori 9,9,0x336
	addic 9,9,-1
	lwz 9,DMACT1@sda21(0)
	addze 31,31
	xori 9,9,0x337
	addic 9,9,-1
	lwz 9,dcr201@sda21(0)
	addze 31,31
	xori 9,9,0x338
	addic 9,9,-1
	lwz 9,dmada1@sda21(0)
	addze 31,31
	xori 9,9,0x339
	addic 9,9,-1
	lwz 9,DMADA1@sda21(0)
	addze 31,31
	xori 9,9,0x33a
	addic 9,9,-1
	lwz 9,dcr202@sda21(0)
	addze 31,31
	xori 9,9,0x33b
	addic 9,9,-1
	lwz 9,dmasa1@sda21(0)
	addze 31,31
	xori 9,9,0x33c
	addic 9,9,-1
	lwz 9,DMASA1@sda21(0)
	addze 31,31
	xori 9,9,0x33d
	addic 9,9,-1
	lwz 9,dcr203@sda21(0)
	addze 31,31
	xori 9,9,0x33e
	addic 9,9,-1
	lwz 9,dmacc1@sda21(0)
	addze 31,31
	xori 9,9,0x33f
	addic 9,9,-1
	lwz 9,DMACC1@sda21(0)
	addze 31,31
	xori 9,9,0x340
	addic 9,9,-1
	lwz 9,dcr204@sda21(0)
	addze 31,31
	xori 9,9,0x341
	addic 9,9,-1
	lwz 9,dmacr2@sda21(0)
	addze 31,31
	xori 9,9,0x342
	addic 9,9,-1
	lwz 9,DMACR2@sda21(0)
	addze 31,31
	xori 9,9,0x343
	addic 9,9,-1
	lwz 9,dcr208@sda21(0)
	addze 31,31
	xori 9,9,0x344
	addic 9,9,-1
	lwz 9,dmact2@sda21(0)
	addze 31,31
	xori 9,9,0x345
	addic 9,9,-1
	lwz 9,DMACT2@sda21(0)
	addze 31,31
	xori 9,9,0x346
	addic 9,9,-1
	lwz 9,dcr209@sda21(0)
	addze 31,31
	xori 9,9,0x347
	addic 9,9,-1
	lwz 9,dmada2@sda21(0)
	addze 31,31
	xori 9,9,0x348
	addic 9,9,-1
	lwz 9,DMADA2@sda21(0)
	addze 31,31
	xori 9,9,0x349
	addic 9,9,-1
	lwz 9,dcr210@sda21(0)
	addze 31,31
	xori 9,9,0x34a
	addic 9,9,-1
	lwz 9,dmasa2@sda21(0)
	addze 31,31
	xori 9,9,0x34b
	addic 9,9,-1
	lwz 9,DMASA2@sda21(0)
	addze 31,31
	xori 9,9,0x34c
	addic 9,9,-1
	lwz 9,dcr211@sda21(0)
	addze 31,31
	xori 9,9,0x34d
	addic 9,9,-1
	lwz 9,dmacc2@sda21(0)
	addze 31,31
	xori 9,9,0x34e
	addic 9,9,-1
	lwz 9,DMACC2@sda21(0)
	addze 31,31
	xori 9,9,0x34f
	addic 9,9,-1
	lwz 9,dcr212@sda21(0)
	addze 31,31
	xori 9,9,0x350
	addic 9,9,-1
	lwz 9,dmacr3@sda21(0)
	addze 31,31
	xori 9,9,0x351
	addic 9,9,-1
	lwz 9,DMACR3@sda21(0)
	addze 31,31
	xori 9,9,0x352
	addic 9,9,-1
	lwz 9,dcr216@sda21(0)
	addze 31,31
	xori 9,9,0x353
	addic 9,9,-1
	lwz 9,dmact3@sda21(0)
	addze 31,31
	xori 9,9,0x354
	addic 9,9,-1
	lwz 9,DMACT3@sda21(0)
	addze 31,31
	xori 9,9,0x355
	addic 9,9,-1
	lwz 9,dcr217@sda21(0)
	addze 31,31
	xori 9,9,0x356
	addic 9,9,-1
	lwz 9,dmada3@sda21(0)
	addze 31,31
	xori 9,9,0x357
	addic 9,9,-1
	lwz 9,DMADA3@sda21(0)
	addze 31,31
	xori 9,9,0x358
	addic 9,9,-1
	lwz 9,dcr218@sda21(0)
	addze 31,31
	xori 9,9,0x359
	addic 9,9,-1
	lwz 9,dmasa3@sda21(0)
	addze 31,31
	xori 9,9,0x35a
	addic 9,9,-1
	lwz 9,DMASA3@sda21(0)
	addze 31,31
	xori 9,9,0x35b
	addic 9,9,-1
	lwz 9,dcr219@sda21(0)
	addze 31,31
	xori 9,9,0x35c
	addic 9,9,-1
	lwz 9,dmacc3@sda21(0)
	addze 31,31
	xori 9,9,0x35d
	addic 9,9,-1
	lwz 9,DMACC3@sda21(0)
	addze 31,31
	xori 9,9,0x35e
	addic 9,9,-1
	lwz 9,dcr220@sda21(0)
	addze 31,31
	xori 9,9,0x35f
	addic 9,9,-1
	lwz 9,dmasr@sda21(0)
	addze 31,31
	xori 9,9,0x360
	addic 9,9,-1
	lwz 9,DMASR@sda21(0)
	addze 31,31
	xori 9,9,0x361
	addic 9,9,-1
	lwz 9,dcr224@sda21(0)
	addze 31,31
	xori 9,9,0x362
	addic 9,9,-1
	lwz 9,macro@sda21(0)
	addze 31,31
	xori 9,9,0x363
	addic 9,9,-1
	lwz 9,endm@sda21(0)
	addze 31,31
	xori 9,9,0x364
	addic 9,9,-1
	lwz 9,section@sda21(0)
	addze 31,31
	xori 9,9,0x365
	addic 9,9,-1
	lwz 9,text@sda21(0)
	addze 31,31
	xori 9,9,0x366
	addic 9,9,-1
	lwz 9,data@sda21(0)
	addze 31,31
	xori 9,9,0x367
	addic 9,9,-1
	lwz 9,rodata@sda21(0)
	addze 31,31
	xori 9,9,0x368
	addic 9,9,-1
	lwz 9,bss@sda21(0)
	addze 31,31
	xori 9,9,0x369
	addic 9,9,-1
	lwz 9,sdata@sda21(0)
	addze 31,31
	xori 9,9,0x36a
	addic 9,9,-1
	lwz 9,sdata2@sda21(0)
	addze 31,31
	xori 9,9,0x36b
	addic 9,9,-1
	lwz 9,sbss@sda21(0)
	addze 31,31
	xori 9,9,0x36c
	addic 9,9,-1
	lwz 9,sbss2@sda21(0)
	addze 31,31
	xori 9,9,0x36d
	addic 9,9,-1
	lwz 9,debug@sda21(0)
	addze 31,31
	xori 9,9,0x36e
	addic 9,9,-1
	lwz 9,previous@sda21(0)
	addze 31,31
	xori 9,9,0x36f
	addic 9,9,-1
	lwz 9,equ@sda21(0)
	addze 31,31
	xori 9,9,0x370
	addic 9,9,-1
	lwz 9,set@sda21(0)
	addze 31,31
	xori 9,9,0x371
	addic 9,9,-1
	lwz 9,textequ@sda21(0)
	addze 31,31
	xori 9,9,0x372
	addic 9,9,-1
	lwz 9,byte@sda21(0)
	addze 31,31
	xori 9,9,0x373
	addic 9,9,-1
	lwz 9,space@sda21(0)
	addze 31,31
	xori 9,9,0x374
	addic 9,9,-1
	lwz 9,fill@sda21(0)
	addze 31,31
	xori 9,9,0x375
	addic 9,9,-1
	lwz 9,ascii@sda21(0)
	addze 31,31
	xori 9,9,0x376
	addic 9,9,-1
	lwz 9,asciz@sda21(0)
	addze 31,31
	xori 9,9,0x377
	addic 9,9,-1
	lwz 9,align@sda21(0)
	addze 31,31
	xori 9,9,0x378
	addic 9,9,-1
	lwz 9,org@sda21(0)
	addze 31,31
	xori 9,9,0x379
	addic 9,9,-1
	lwz 9,offset@sda21(0)
	addze 31,31
	xori 9,9,0x37a
	addic 9,9,-1
	lwz 9,global@sda21(0)
	addze 31,31
	xori 9,9,0x37b
	addic 9,9,-1
	lwz 9,globl@sda21(0)
	addze 31,31
	xori 9,9,0x37c
	addic 9,9,-1
	lwz 9,export@sda21(0)
	addze 31,31
	xori 9,9,0x37d
	addic 9,9,-1
	lwz 9,import@sda21(0)
	addze 31,31
	xori 9,9,0x37e
	addic 9,9,-1
	lwz 9,public@sda21(0)
	addze 31,31
	xori 9,9,0x37f
	addic 9,9,-1
	lwz 9,weak@sda21(0)
	addze 31,31
	xori 9,9,0x380
	addic 9,9,-1
	lwz 9,force_active@sda21(0)
	addze 31,31
	xori 9,9,0x381
	addic 9,9,-1
	lwz 9,include@sda21(0)
	addze 31,31
	xori 9,9,0x382
	addic 9,9,-1
	lwz 9,end@sda21(0)
	addze 31,31
	xori 9,9,0x383
	addic 9,9,-1
	lwz 9,endian@sda21(0)
	addze 31,31
	xori 9,9,0x384
	addic 9,9,-1
	lwz 9,error@sda21(0)
	addze 31,31
	xori 9,9,0x385
	addic 9,9,-1
	lwz 9,option@sda21(0)
	addze 31,31
	xori 9,9,0x386
	addic 9,9,-1
	lwz 9,file@sda21(0)
	addze 31,31
	xori 9,9,0x387
	addic 9,9,-1
	lwz 9,function@sda21(0)
	addze 31,31
	xori 9,9,0x388
	addic 9,9,-1
	lwz 9,line@sda21(0)
	addze 31,31
	xori 9,9,0x389
	addic 9,9,-1
	lwz 9,size@sda21(0)
	addze 31,31
	xori 9,9,0x38a
	addic 9,9,-1
	lwz 9,type@sda21(0)
	addze 31,31
	xori 9,9,0x38b
	addic 9,9,-1
	lwz 9,word@sda21(0)
	addze 31,31
	xori 9,9,0x38c
	addic 9,9,-1
	lwz 9,zero@sda21(0)
	addze 31,31
	xori 9,9,0x38d
	addic 9,9,-1
	lwz 9,machine@sda21(0)
	addze 31,31
	xori 9,9,0x38e
	addic 9,9,-1
	lwz 9,gnu_attribute@sda21(0)
	addze 31,31
	xori 9,9,0x38f
	addic 9,9,-1
	lwz 9,addrsig@sda21(0)
	addze 31,31
	xori 9,9,0x390
	addic 9,9,-1
	lwz 9,addrsig_sym@sda21(0)
	addze 31,31
	xori 9,9,0x391
	addic 9,9,-1
	lwz 9,abort@sda21(0)
	addze 31,31
	xori 9,9,0x392
	addic 9,9,-1
	lwz 9,balign@sda21(0)
	addze 31,31
	xori 9,9,0x393
	addic 9,9,-1
	lwz 9,balignw@sda21(0)
	addze 31,31
	xori 9,9,0x394
	addic 9,9,-1
	lwz 9,balignl@sda21(0)
	addze 31,31
	xori 9,9,0x395
	addic 9,9,-1
	lwz 9,comm@sda21(0)
	addze 31,31
	xori 9,9,0x396
	addic 9,9,-1
	lwz 9,def@sda21(0)
	addze 31,31
	xori 9,9,0x397
	addic 9,9,-1
	lwz 9,desc@sda21(0)
	addze 31,31
	xori 9,9,0x398
	addic 9,9,-1
	lwz 9,dim@sda21(0)
	addze 31,31
	xori 9,9,0x399
	addic 9,9,-1
	lwz 9,eject@sda21(0)
	addze 31,31
	xori 9,9,0x39a
	addic 9,9,-1
	lwz 9,endef@sda21(0)
	addze 31,31
	xori 9,9,0x39b
	addic 9,9,-1
	lwz 9,hword@sda21(0)
	addze 31,31
	xori 9,9,0x39c
	addic 9,9,-1
	lwz 9,ident@sda21(0)
	addze 31,31
	xori 9,9,0x39d
	addic 9,9,-1
	lwz 9,lcomm@sda21(0)
	addze 31,31
	xori 9,9,0x39e
	addic 9,9,-1
	lwz 9,lflags@sda21(0)
	addze 31,31
	xori 9,9,0x39f
	addic 9,9,-1
	lwz 9,list@sda21(0)
	addze 31,31
	xori 9,9,0x3a0
	addic 9,9,-1
	lwz 9,ln@sda21(0)
	addze 31,31
	xori 9,9,0x3a1
	addic 9,9,-1
	lwz 9,nolist@sda21(0)
	addze 31,31
	xori 9,9,0x3a2
	addic 9,9,-1
	lwz 9,psize@sda21(0)
	addze 31,31
	xori 9,9,0x3a3
	addic 9,9,-1
	lwz 9,p2align@sda21(0)
	addze 31,31
	xori 9,9,0x3a4
	addic 9,9,-1
	lwz 9,p2alignw@sda21(0)
	addze 31,31
	xori 9,9,0x3a5
	addic 9,9,-1
	lwz 9,p2alignl@sda21(0)
	addze 31,31
	xori 9,9,0x3a6
	addic 9,9,-1
	lwz 9,sbttl@sda21(0)
	addze 31,31
	xori 9,9,0x3a7
	addic 9,9,-1
	lwz 9,scl@sda21(0)
	addze 31,31
	xori 9,9,0x3a8
	addic 9,9,-1
	lwz 9,single@sda21(0)
	addze 31,31
	xori 9,9,0x3a9
	addic 9,9,-1
	lwz 9,skip@sda21(0)
	addze 31,31
	xori 9,9,0x3aa
	addic 9,9,-1
	lwz 9,stabd@sda21(0)
	addze 31,31
	xori 9,9,0x3ab
	addic 9,9,-1
	lwz 9,stabn@sda21(0)
	addze 31,31
	xori 9,9,0x3ac
	addic 9,9,-1
	lwz 9,stabs@sda21(0)
	addze 31,31
	xori 9,9,0x3ad
	addic 9,9,-1
	lwz 9,string@sda21(0)
	addze 31,31
	xori 9,9,0x3ae
	addic 9,9,-1
	lwz 9,tag@sda21(0)
	addze 31,31
	xori 9,9,0x3af
	addic 9,9,-1
	lwz 9,title@sda21(0)
	addze 31,31
	xori 9,9,0x3b0
	addic 9,9,-1
	lwz 9,val@sda21(0)
	addze 31,31
	xori 9,9,0x3b1
	addic 9,9,-1
	lwz 9,rept@sda21(0)
	addze 31,31
	xori 9,9,0x3b2
	addic 9,9,-1
	lwz 9,endr@sda21(0)
	addze 31,31
	xori 9,9,0x3b3
	addic 9,9,-1
	lwz 9,irp@sda21(0)
	addze 31,31
	xori 9,9,0x3b4
	addic 9,9,-1
	lwz 9,irpc@sda21(0)
	addze 31,31
	xori 9,9,0x3b5
	addic 9,9,-1
	lwz 9,hidden@sda21(0)
	addze 31,31
	xori 9,9,0x3b6
	addic 9,9,-1
	lwz 9,protected@sda21(0)
	addze 31,31
	xori 9,9,0x3b7
	addic 9,9,-1
	lwz 9,internal@sda21(0)
	addze 31,31
	xori 9,9,0x3b8
	addic 9,9,-1
	lwz 9,local@sda21(0)
	addze 31,31
	xori 9,9,0x3b9
	addic 9,9,-1
	lwz 9,pushsection@sda21(0)
	addze 31,31
	xori 9,9,0x3ba
	addic 9,9,-1
	lwz 9,popsection@sda21(0)
	addze 31,31
	xori 9,9,0x3bb
	addic 9,9,-1
	lwz 9,b@sda21(0)
	addze 31,31
	xori 9,9,0x3bc
	addic 9,9,-1
	lwz 9,bl@sda21(0)
	addze 31,31
	xori 9,9,0x3bd
	addic 9,9,-1
	lwz 9,blr@sda21(0)
	addze 31,31
	xori 9,9,0x3be
	addic 9,9,-1
	lwz 9,li@sda21(0)
	addze 31,31
	xori 9,9,0x3bf
	addic 9,9,-1
	lwz 9,lis@sda21(0)
	addze 31,31
	xori 9,9,0x3c0
	addic 9,9,-1
	lwz 9,nop@sda21(0)
	addze 31,31
	xori 9,9,0x3c1
	addic 9,9,-1
	lwz 9,add@sda21(0)
	addze 31,31
	xori 9,9,0x3c2
	addic 9,9,-1
	lwz 9,mr@sda21(0)
	addze 31,31
	xori 9,9,0x3c3
	addic 9,9,-1
	lwz 9,sc@sda21(0)
	addze 31,31
	xori 9,9,0x3c4
	addic 9,9,-1
	lwz 9,lwz@sda21(0)
	addze 31,31
	xori 9,9,0x3c5
	addic 9,9,-1
	lwz 9,stw@sda21(0)
	addze 31,31
	xori 9,9,0x3c6
	addic 9,9,-1
	lwz 9,cmpw@sda21(0)
	addze 31,31
	xori 9,9,0x3c7
	addic 9,9,-1
	lwz 9,mtctr@sda21(0)
	addze 31,31
	xori 9,9,0x3c8
	addic 9,9,-1
	lwz 9,bctr@sda21(0)
	addze 31,31
	xori 9,9,0x3c9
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
	li 28,969
	addi 27,29,3876
.L8:
	lwzx 10,30,29
	subfic 9,28,970
	lwz 10,0(10)
	cmpw 0,10,9
	beq- 0,.L7
	lwzx 3,27,30
	bl Fault
	add 31,31,3
.L7:
	addi 30,30,4
	addi 28,28,-1
	cmplwi 0,30,3876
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
	.string	"r0"
.LC3:
	.string	"R0"
.LC4:
	.string	"r1"
.LC5:
	.string	"R1"
.LC6:
	.string	"r2"
.LC7:
	.string	"R2"
.LC8:
	.string	"r3"
.LC9:
	.string	"R3"
.LC10:
	.string	"r4"
.LC11:
	.string	"R4"
.LC12:
	.string	"r5"
.LC13:
	.string	"R5"
.LC14:
	.string	"r6"
.LC15:
	.string	"R6"
.LC16:
	.string	"r7"
.LC17:
	.string	"R7"
.LC18:
	.string	"r8"
.LC19:
	.string	"R8"
.LC20:
	.string	"r9"
.LC21:
	.string	"R9"
.LC22:
	.string	"r10"
.LC23:
	.string	"R10"
.LC24:
	.string	"r11"
.LC25:
	.string	"R11"
.LC26:
	.string	"r12"
.LC27:
	.string	"R12"
.LC28:
	.string	"r13"
.LC29:
	.string	"R13"
.LC30:
	.string	"r14"
.LC31:
	.string	"R14"
.LC32:
	.string	"r15"
.LC33:
	.string	"R15"
.LC34:
	.string	"r16"
.LC35:
	.string	"R16"
.LC36:
	.string	"r17"
.LC37:
	.string	"R17"
.LC38:
	.string	"r18"
.LC39:
	.string	"R18"
.LC40:
	.string	"r19"
.LC41:
	.string	"R19"
.LC42:
	.string	"r20"
.LC43:
	.string	"R20"
.LC44:
	.string	"r21"
.LC45:
	.string	"R21"
.LC46:
	.string	"r22"
.LC47:
	.string	"R22"
.LC48:
	.string	"r23"
.LC49:
	.string	"R23"
.LC50:
	.string	"r24"
.LC51:
	.string	"R24"
.LC52:
	.string	"r25"
.LC53:
	.string	"R25"
.LC54:
	.string	"r26"
.LC55:
	.string	"R26"
.LC56:
	.string	"r27"
.LC57:
	.string	"R27"
.LC58:
	.string	"r28"
.LC59:
	.string	"R28"
.LC60:
	.string	"r29"
.LC61:
	.string	"R29"
.LC62:
	.string	"r30"
.LC63:
	.string	"R30"
.LC64:
	.string	"r31"
.LC65:
	.string	"R31"
.LC66:
	.string	"f0"
.LC67:
	.string	"F0"
.LC68:
	.string	"f1"
.LC69:
	.string	"F1"
.LC70:
	.string	"f2"
.LC71:
	.string	"F2"
.LC72:
	.string	"f3"
.LC73:
	.string	"F3"
.LC74:
	.string	"f4"
.LC75:
	.string	"F4"
.LC76:
	.string	"f5"
.LC77:
	.string	"F5"
.LC78:
	.string	"f6"
.LC79:
	.string	"F6"
.LC80:
	.string	"f7"
.LC81:
	.string	"F7"
.LC82:
	.string	"f8"
.LC83:
	.string	"F8"
.LC84:
	.string	"f9"
.LC85:
	.string	"F9"
.LC86:
	.string	"f10"
.LC87:
	.string	"F10"
.LC88:
	.string	"f11"
.LC89:
	.string	"F11"
.LC90:
	.string	"f12"
.LC91:
	.string	"F12"
.LC92:
	.string	"f13"
.LC93:
	.string	"F13"
.LC94:
	.string	"f14"
.LC95:
	.string	"F14"
.LC96:
	.string	"f15"
.LC97:
	.string	"F15"
.LC98:
	.string	"f16"
.LC99:
	.string	"F16"
.LC100:
	.string	"f17"
.LC101:
	.string	"F17"
.LC102:
	.string	"f18"
.LC103:
	.string	"F18"
.LC104:
	.string	"f19"
.LC105:
	.string	"F19"
.LC106:
	.string	"f20"
.LC107:
	.string	"F20"
.LC108:
	.string	"f21"
.LC109:
	.string	"F21"
.LC110:
	.string	"f22"
.LC111:
	.string	"F22"
.LC112:
	.string	"f23"
.LC113:
	.string	"F23"
.LC114:
	.string	"f24"
.LC115:
	.string	"F24"
.LC116:
	.string	"f25"
.LC117:
	.string	"F25"
.LC118:
	.string	"f26"
.LC119:
	.string	"F26"
.LC120:
	.string	"f27"
.LC121:
	.string	"F27"
.LC122:
	.string	"f28"
.LC123:
	.string	"F28"
.LC124:
	.string	"f29"
.LC125:
	.string	"F29"
.LC126:
	.string	"f30"
.LC127:
	.string	"F30"
.LC128:
	.string	"f31"
.LC129:
	.string	"F31"
.LC130:
	.string	"v0"
.LC131:
	.string	"V0"
.LC132:
	.string	"v1"
.LC133:
	.string	"V1"
.LC134:
	.string	"v2"
.LC135:
	.string	"V2"
.LC136:
	.string	"v3"
.LC137:
	.string	"V3"
.LC138:
	.string	"v4"
.LC139:
	.string	"V4"
.LC140:
	.string	"v5"
.LC141:
	.string	"V5"
.LC142:
	.string	"v6"
.LC143:
	.string	"V6"
.LC144:
	.string	"v7"
.LC145:
	.string	"V7"
.LC146:
	.string	"v8"
.LC147:
	.string	"V8"
.LC148:
	.string	"v9"
.LC149:
	.string	"V9"
.LC150:
	.string	"v10"
.LC151:
	.string	"V10"
.LC152:
	.string	"v11"
.LC153:
	.string	"V11"
.LC154:
	.string	"v12"
.LC155:
	.string	"V12"
.LC156:
	.string	"v13"
.LC157:
	.string	"V13"
.LC158:
	.string	"v14"
.LC159:
	.string	"V14"
.LC160:
	.string	"v15"
.LC161:
	.string	"V15"
.LC162:
	.string	"v16"
.LC163:
	.string	"V16"
.LC164:
	.string	"v17"
.LC165:
	.string	"V17"
.LC166:
	.string	"v18"
.LC167:
	.string	"V18"
.LC168:
	.string	"v19"
.LC169:
	.string	"V19"
.LC170:
	.string	"v20"
.LC171:
	.string	"V20"
.LC172:
	.string	"v21"
.LC173:
	.string	"V21"
.LC174:
	.string	"v22"
.LC175:
	.string	"V22"
.LC176:
	.string	"v23"
.LC177:
	.string	"V23"
.LC178:
	.string	"v24"
.LC179:
	.string	"V24"
.LC180:
	.string	"v25"
.LC181:
	.string	"V25"
.LC182:
	.string	"v26"
.LC183:
	.string	"V26"
.LC184:
	.string	"v27"
.LC185:
	.string	"V27"
.LC186:
	.string	"v28"
.LC187:
	.string	"V28"
.LC188:
	.string	"v29"
.LC189:
	.string	"V29"
.LC190:
	.string	"v30"
.LC191:
	.string	"V30"
.LC192:
	.string	"v31"
.LC193:
	.string	"V31"
.LC194:
	.string	"rsp"
.LC195:
	.string	"RSP"
.LC196:
	.string	"xer"
.LC197:
	.string	"XER"
.LC198:
	.string	"spr1"
.LC199:
	.string	"lr"
.LC200:
	.string	"LR"
.LC201:
	.string	"spr8"
.LC202:
	.string	"ctr"
.LC203:
	.string	"CTR"
.LC204:
	.string	"spr9"
.LC205:
	.string	"mq"
.LC206:
	.string	"MQ"
.LC207:
	.string	"spr0"
.LC208:
	.string	"rtcu"
.LC209:
	.string	"RTCU"
.LC210:
	.string	"spr4"
.LC211:
	.string	"rtcl"
.LC212:
	.string	"RTCL"
.LC213:
	.string	"spr5"
.LC214:
	.string	"dsisr"
.LC215:
	.string	"DSISR"
.LC216:
	.string	"spr18"
.LC217:
	.string	"dar"
.LC218:
	.string	"DAR"
.LC219:
	.string	"spr19"
.LC220:
	.string	"dec"
.LC221:
	.string	"DEC"
.LC222:
	.string	"spr22"
.LC223:
	.string	"sdr1"
.LC224:
	.string	"SDR1"
.LC225:
	.string	"spr25"
.LC226:
	.string	"srr0"
.LC227:
	.string	"SRR0"
.LC228:
	.string	"spr26"
.LC229:
	.string	"srr1"
.LC230:
	.string	"SRR1"
.LC231:
	.string	"spr27"
.LC232:
	.string	"eie"
.LC233:
	.string	"EIE"
.LC234:
	.string	"spr80"
.LC235:
	.string	"eid"
.LC236:
	.string	"EID"
.LC237:
	.string	"spr81"
.LC238:
	.string	"nri"
.LC239:
	.string	"NRI"
.LC240:
	.string	"spr82"
.LC241:
	.string	"cmpa"
.LC242:
	.string	"CMPA"
.LC243:
	.string	"spr144"
.LC244:
	.string	"cmpb"
.LC245:
	.string	"CMPB"
.LC246:
	.string	"spr145"
.LC247:
	.string	"cmpc"
.LC248:
	.string	"CMPC"
.LC249:
	.string	"spr146"
.LC250:
	.string	"cmpd"
.LC251:
	.string	"CMPD"
.LC252:
	.string	"spr147"
.LC253:
	.string	"icr"
.LC254:
	.string	"ICR"
.LC255:
	.string	"spr148"
.LC256:
	.string	"ecr"
.LC257:
	.string	"ECR"
.LC258:
	.string	"der"
.LC259:
	.string	"DER"
.LC260:
	.string	"spr149"
.LC261:
	.string	"counta"
.LC262:
	.string	"COUNTA"
.LC263:
	.string	"spr150"
.LC264:
	.string	"countb"
.LC265:
	.string	"COUNTB"
.LC266:
	.string	"spr151"
.LC267:
	.string	"cmpe"
.LC268:
	.string	"CMPE"
.LC269:
	.string	"spr152"
.LC270:
	.string	"cmpf"
.LC271:
	.string	"CMPF"
.LC272:
	.string	"spr153"
.LC273:
	.string	"cmpg"
.LC274:
	.string	"CMPG"
.LC275:
	.string	"spr154"
.LC276:
	.string	"cmph"
.LC277:
	.string	"CMPH"
.LC278:
	.string	"spr155"
.LC279:
	.string	"lctrl1"
.LC280:
	.string	"LCTRL1"
.LC281:
	.string	"spr156"
.LC282:
	.string	"lctrl2"
.LC283:
	.string	"LCTRL2"
.LC284:
	.string	"spr157"
.LC285:
	.string	"ictrl"
.LC286:
	.string	"ICTRL"
.LC287:
	.string	"spr158"
.LC288:
	.string	"bar"
.LC289:
	.string	"BAR"
.LC290:
	.string	"spr159"
.LC291:
	.string	"vrsave"
.LC292:
	.string	"VRSAVE"
.LC293:
	.string	"spr256"
.LC294:
	.string	"tbl"
.LC295:
	.string	"TBL"
.LC296:
	.string	"spr268"
.LC297:
	.string	"tbu"
.LC298:
	.string	"TBU"
.LC299:
	.string	"spr269"
.LC300:
	.string	"sprg0"
.LC301:
	.string	"SPRG0"
.LC302:
	.string	"spr272"
.LC303:
	.string	"sprg1"
.LC304:
	.string	"SPRG1"
.LC305:
	.string	"spr273"
.LC306:
	.string	"sprg2"
.LC307:
	.string	"SPRG2"
.LC308:
	.string	"spr274"
.LC309:
	.string	"sprg3"
.LC310:
	.string	"SPRG3"
.LC311:
	.string	"spr275"
.LC312:
	.string	"ear"
.LC313:
	.string	"EAR"
.LC314:
	.string	"spr282"
.LC315:
	.string	"tbl_write"
.LC316:
	.string	"TBL_WRITE"
.LC317:
	.string	"spr284"
.LC318:
	.string	"tbu_write"
.LC319:
	.string	"TBU_WRITE"
.LC320:
	.string	"spr285"
.LC321:
	.string	"pvr"
.LC322:
	.string	"PVR"
.LC323:
	.string	"spr287"
.LC324:
	.string	"ibat0u"
.LC325:
	.string	"IBAT0U"
.LC326:
	.string	"spr528"
.LC327:
	.string	"mi_gra"
.LC328:
	.string	"MI_GRA"
.LC329:
	.string	"ibat0l"
.LC330:
	.string	"IBAT0L"
.LC331:
	.string	"spr529"
.LC332:
	.string	"ibat1u"
.LC333:
	.string	"IBAT1U"
.LC334:
	.string	"spr530"
.LC335:
	.string	"ibat1l"
.LC336:
	.string	"IBAT1L"
.LC337:
	.string	"spr531"
.LC338:
	.string	"ibat2u"
.LC339:
	.string	"IBAT2U"
.LC340:
	.string	"spr532"
.LC341:
	.string	"ibat2l"
.LC342:
	.string	"IBAT2L"
.LC343:
	.string	"spr533"
.LC344:
	.string	"ibat3u"
.LC345:
	.string	"IBAT3U"
.LC346:
	.string	"spr534"
.LC347:
	.string	"ibat3l"
.LC348:
	.string	"IBAT3L"
.LC349:
	.string	"spr535"
.LC350:
	.string	"dbat0u"
.LC351:
	.string	"DBAT0U"
.LC352:
	.string	"spr536"
.LC353:
	.string	"l2u_gra"
.LC354:
	.string	"L2U_GRA"
.LC355:
	.string	"dbat0l"
.LC356:
	.string	"DBAT0L"
.LC357:
	.string	"spr537"
.LC358:
	.string	"dbat1u"
.LC359:
	.string	"DBAT1U"
.LC360:
	.string	"spr538"
.LC361:
	.string	"dbat1l"
.LC362:
	.string	"DBAT1L"
.LC363:
	.string	"spr539"
.LC364:
	.string	"dbat2u"
.LC365:
	.string	"DBAT2U"
.LC366:
	.string	"spr540"
.LC367:
	.string	"dbat2l"
.LC368:
	.string	"DBAT2L"
.LC369:
	.string	"spr541"
.LC370:
	.string	"dbat3u"
.LC371:
	.string	"DBAT3U"
.LC372:
	.string	"spr542"
.LC373:
	.string	"dbat3l"
.LC374:
	.string	"DBAT3L"
.LC375:
	.string	"spr543"
.LC376:
	.string	"ic_cst"
.LC377:
	.string	"IC_CST"
.LC378:
	.string	"spr560"
.LC379:
	.string	"iccst"
.LC380:
	.string	"ICCST"
.LC381:
	.string	"bbcmcr"
.LC382:
	.string	"BBCMCR"
.LC383:
	.string	"ic_adr"
.LC384:
	.string	"IC_ADR"
.LC385:
	.string	"spr561"
.LC386:
	.string	"icadr"
.LC387:
	.string	"ICADR"
.LC388:
	.string	"ic_dat"
.LC389:
	.string	"IC_DAT"
.LC390:
	.string	"spr562"
.LC391:
	.string	"icdat"
.LC392:
	.string	"ICDAT"
.LC393:
	.string	"dc_cst"
.LC394:
	.string	"DC_CST"
.LC395:
	.string	"spr568"
.LC396:
	.string	"l2u_mcr"
.LC397:
	.string	"L2U_MCR"
.LC398:
	.string	"dc_adr"
.LC399:
	.string	"DC_ADR"
.LC400:
	.string	"spr569"
.LC401:
	.string	"dc_dat"
.LC402:
	.string	"DC_DAT"
.LC403:
	.string	"spr570"
.LC404:
	.string	"dpdr"
.LC405:
	.string	"DPDR"
.LC406:
	.string	"spr630"
.LC407:
	.string	"dpir"
.LC408:
	.string	"DPIR"
.LC409:
	.string	"spr631"
.LC410:
	.string	"immr"
.LC411:
	.string	"IMMR"
.LC412:
	.string	"spr638"
.LC413:
	.string	"mi_ctr"
.LC414:
	.string	"MI_CTR"
.LC415:
	.string	"spr784"
.LC416:
	.string	"mi_rba0"
.LC417:
	.string	"MI_RBA0"
.LC418:
	.string	"mi_rba1"
.LC419:
	.string	"MI_RBA1"
.LC420:
	.string	"spr785"
.LC421:
	.string	"mi_rba2"
.LC422:
	.string	"MI_RBA2"
.LC423:
	.string	"spr786"
.LC424:
	.string	"mi_ap"
.LC425:
	.string	"MI_AP"
.LC426:
	.string	"mi_epn"
.LC427:
	.string	"MI_EPN"
.LC428:
	.string	"spr787"
.LC429:
	.string	"mi_rba3"
.LC430:
	.string	"MI_RBA3"
.LC431:
	.string	"mi_twc"
.LC432:
	.string	"MI_TWC"
.LC433:
	.string	"spr789"
.LC434:
	.string	"mi_l1dl2p"
.LC435:
	.string	"MI_L1DL2P"
.LC436:
	.string	"mi_rpn"
.LC437:
	.string	"MI_RPN"
.LC438:
	.string	"spr790"
.LC439:
	.string	"md_ctr"
.LC440:
	.string	"MD_CTR"
.LC441:
	.string	"spr792"
.LC442:
	.string	"l2u_rba0"
.LC443:
	.string	"L2U_RBA0"
.LC444:
	.string	"l2u_rba1"
.LC445:
	.string	"L2U_RBA1"
.LC446:
	.string	"spr793"
.LC447:
	.string	"m_casid"
.LC448:
	.string	"M_CASID"
.LC449:
	.string	"md_ap"
.LC450:
	.string	"MD_AP"
.LC451:
	.string	"spr794"
.LC452:
	.string	"l2u_rba2"
.LC453:
	.string	"L2U_RBA2"
.LC454:
	.string	"l2u_rba3"
.LC455:
	.string	"L2U_RBA3"
.LC456:
	.string	"spr795"
.LC457:
	.string	"md_epn"
.LC458:
	.string	"MD_EPN"
.LC459:
	.string	"m_twb"
.LC460:
	.string	"M_TWB"
.LC461:
	.string	"spr796"
.LC462:
	.string	"md_l1p"
.LC463:
	.string	"MD_L1P"
.LC464:
	.string	"md_twc"
.LC465:
	.string	"MD_TWC"
.LC466:
	.string	"spr797"
.LC467:
	.string	"md_l1dl2p"
.LC468:
	.string	"MD_L1DL2P"
.LC469:
	.string	"md_rpn"
.LC470:
	.string	"MD_RPN"
.LC471:
	.string	"spr798"
.LC472:
	.string	"m_tw"
.LC473:
	.string	"M_TW"
.LC474:
	.string	"spr799"
.LC475:
	.string	"m_save"
.LC476:
	.string	"M_SAVE"
.LC477:
	.string	"mi_dbcam"
.LC478:
	.string	"MI_DBCAM"
.LC479:
	.string	"spr816"
.LC480:
	.string	"mi_cam"
.LC481:
	.string	"MI_CAM"
.LC482:
	.string	"mi_ra0"
.LC483:
	.string	"MI_RA0"
.LC484:
	.string	"mi_ra1"
.LC485:
	.string	"MI_RA1"
.LC486:
	.string	"spr817"
.LC487:
	.string	"mi_dbram0"
.LC488:
	.string	"MI_DBRAM0"
.LC489:
	.string	"mi_ram0"
.LC490:
	.string	"MI_RAM0"
.LC491:
	.string	"mi_dbram1"
.LC492:
	.string	"MI_DBRAM1"
.LC493:
	.string	"spr818"
.LC494:
	.string	"mi_ram1"
.LC495:
	.string	"MI_RAM1"
.LC496:
	.string	"mi_ra2"
.LC497:
	.string	"MI_RA2"
.LC498:
	.string	"mi_ra3"
.LC499:
	.string	"MI_RA3"
.LC500:
	.string	"spr819"
.LC501:
	.string	"md_dbcam"
.LC502:
	.string	"MD_DBCAM"
.LC503:
	.string	"spr824"
.LC504:
	.string	"md_cam"
.LC505:
	.string	"MD_CAM"
.LC506:
	.string	"l2u_ra0"
.LC507:
	.string	"L2U_RA0"
.LC508:
	.string	"l2u_ra1"
.LC509:
	.string	"L2U_RA1"
.LC510:
	.string	"spr825"
.LC511:
	.string	"md_dbram0"
.LC512:
	.string	"MD_DBRAM0"
.LC513:
	.string	"md_ram0"
.LC514:
	.string	"MD_RAM0"
.LC515:
	.string	"md_dbram1"
.LC516:
	.string	"MD_DBRAM1"
.LC517:
	.string	"spr826"
.LC518:
	.string	"md_ram1"
.LC519:
	.string	"MD_RAM1"
.LC520:
	.string	"l2u_ra2"
.LC521:
	.string	"L2U_RA2"
.LC522:
	.string	"l2u_ra3"
.LC523:
	.string	"L2U_RA3"
.LC524:
	.string	"spr827"
.LC525:
	.string	"ummcr0"
.LC526:
	.string	"UMMCR0"
.LC527:
	.string	"spr936"
.LC528:
	.string	"upmc1"
.LC529:
	.string	"UPMC1"
.LC530:
	.string	"spr937"
.LC531:
	.string	"upmc2"
.LC532:
	.string	"UPMC2"
.LC533:
	.string	"spr938"
.LC534:
	.string	"usia"
.LC535:
	.string	"USIA"
.LC536:
	.string	"spr939"
.LC537:
	.string	"ummcr1"
.LC538:
	.string	"UMMCR1"
.LC539:
	.string	"spr940"
.LC540:
	.string	"upmc3"
.LC541:
	.string	"UPMC3"
.LC542:
	.string	"spr941"
.LC543:
	.string	"upmc4"
.LC544:
	.string	"UPMC4"
.LC545:
	.string	"spr942"
.LC546:
	.string	"zpr"
.LC547:
	.string	"ZPR"
.LC548:
	.string	"spr944"
.LC549:
	.string	"pid"
.LC550:
	.string	"PID"
.LC551:
	.string	"spr945"
.LC552:
	.string	"mmcr0"
.LC553:
	.string	"MMCR0"
.LC554:
	.string	"spr952"
.LC555:
	.string	"pmc1"
.LC556:
	.string	"PMC1"
.LC557:
	.string	"spr953"
.LC558:
	.string	"sgr"
.LC559:
	.string	"SGR"
.LC560:
	.string	"pmc2"
.LC561:
	.string	"PMC2"
.LC562:
	.string	"spr954"
.LC563:
	.string	"dcwr"
.LC564:
	.string	"DCWR"
.LC565:
	.string	"sia"
.LC566:
	.string	"SIA"
.LC567:
	.string	"spr955"
.LC568:
	.string	"sler"
.LC569:
	.string	"SLER"
.LC570:
	.string	"mmcr1"
.LC571:
	.string	"MMCR1"
.LC572:
	.string	"spr956"
.LC573:
	.string	"pmc3"
.LC574:
	.string	"PMC3"
.LC575:
	.string	"spr957"
.LC576:
	.string	"pmc4"
.LC577:
	.string	"PMC4"
.LC578:
	.string	"spr958"
.LC579:
	.string	"sda"
.LC580:
	.string	"SDA"
.LC581:
	.string	"spr959"
.LC582:
	.string	"tbhu"
.LC583:
	.string	"TBHU"
.LC584:
	.string	"spr972"
.LC585:
	.string	"tblu"
.LC586:
	.string	"TBLU"
.LC587:
	.string	"spr973"
.LC588:
	.string	"dmiss"
.LC589:
	.string	"DMISS"
.LC590:
	.string	"spr976"
.LC591:
	.string	"dcmp"
.LC592:
	.string	"DCMP"
.LC593:
	.string	"spr977"
.LC594:
	.string	"hash1"
.LC595:
	.string	"HASH1"
.LC596:
	.string	"spr978"
.LC597:
	.string	"hash2"
.LC598:
	.string	"HASH2"
.LC599:
	.string	"spr979"
.LC600:
	.string	"icdbdr"
.LC601:
	.string	"ICDBDR"
.LC602:
	.string	"imiss"
.LC603:
	.string	"IMISS"
.LC604:
	.string	"spr980"
.LC605:
	.string	"esr"
.LC606:
	.string	"ESR"
.LC607:
	.string	"icmp"
.LC608:
	.string	"ICMP"
.LC609:
	.string	"spr981"
.LC610:
	.string	"dear"
.LC611:
	.string	"DEAR"
.LC612:
	.string	"rpa"
.LC613:
	.string	"RPA"
.LC614:
	.string	"spr982"
.LC615:
	.string	"evpr"
.LC616:
	.string	"EVPR"
.LC617:
	.string	"cdbcr"
.LC618:
	.string	"CDBCR"
.LC619:
	.string	"spr983"
.LC620:
	.string	"tsr"
.LC621:
	.string	"TSR"
.LC622:
	.string	"spr984"
.LC623:
	.string	"tcr"
.LC624:
	.string	"TCR"
.LC625:
	.string	"spr986"
.LC626:
	.string	"ibr"
.LC627:
	.string	"IBR"
.LC628:
	.string	"pit"
.LC629:
	.string	"PIT"
.LC630:
	.string	"spr987"
.LC631:
	.string	"esasrr"
.LC632:
	.string	"ESASRR"
.LC633:
	.string	"tbhi"
.LC634:
	.string	"TBHI"
.LC635:
	.string	"spr988"
.LC636:
	.string	"tblo"
.LC637:
	.string	"TBLO"
.LC638:
	.string	"spr989"
.LC639:
	.string	"srr2"
.LC640:
	.string	"SRR2"
.LC641:
	.string	"spr990"
.LC642:
	.string	"sebr"
.LC643:
	.string	"SEBR"
.LC644:
	.string	"srr3"
.LC645:
	.string	"SRR3"
.LC646:
	.string	"spr991"
.LC647:
	.string	"ser"
.LC648:
	.string	"SER"
.LC649:
	.string	"hid0"
.LC650:
	.string	"HID0"
.LC651:
	.string	"spr1008"
.LC652:
	.string	"dbsr"
.LC653:
	.string	"DBSR"
.LC654:
	.string	"hid1"
.LC655:
	.string	"HID1"
.LC656:
	.string	"spr1009"
.LC657:
	.string	"hid2"
.LC658:
	.string	"HID2"
.LC659:
	.string	"spr1010"
.LC660:
	.string	"iabr"
.LC661:
	.string	"IABR"
.LC662:
	.string	"dbcr"
.LC663:
	.string	"DBCR"
.LC664:
	.string	"spr1011"
.LC665:
	.string	"spr920"
.LC666:
	.string	"iac1"
.LC667:
	.string	"IAC1"
.LC668:
	.string	"spr1012"
.LC669:
	.string	"iac"
.LC670:
	.string	"IAC"
.LC671:
	.string	"dabr"
.LC672:
	.string	"DABR"
.LC673:
	.string	"spr1013"
.LC674:
	.string	"iac2"
.LC675:
	.string	"IAC2"
.LC676:
	.string	"hid5"
.LC677:
	.string	"HID5"
.LC678:
	.string	"dac1"
.LC679:
	.string	"DAC1"
.LC680:
	.string	"spr1014"
.LC681:
	.string	"dac"
.LC682:
	.string	"DAC"
.LC683:
	.string	"dac2"
.LC684:
	.string	"DAC2"
.LC685:
	.string	"spr1015"
.LC686:
	.string	"l2cr"
.LC687:
	.string	"L2CR"
.LC688:
	.string	"spr1017"
.LC689:
	.string	"dccr"
.LC690:
	.string	"DCCR"
.LC691:
	.string	"spr1018"
.LC692:
	.string	"iccr"
.LC693:
	.string	"ICCR"
.LC694:
	.string	"spr1019"
.LC695:
	.string	"ictc"
.LC696:
	.string	"ICTC"
.LC697:
	.string	"pbl1"
.LC698:
	.string	"PBL1"
.LC699:
	.string	"spr1020"
.LC700:
	.string	"thrm1"
.LC701:
	.string	"THRM1"
.LC702:
	.string	"pbu1"
.LC703:
	.string	"PBU1"
.LC704:
	.string	"spr1021"
.LC705:
	.string	"thrm2"
.LC706:
	.string	"THRM2"
.LC707:
	.string	"fpecr"
.LC708:
	.string	"FPECR"
.LC709:
	.string	"spr1022"
.LC710:
	.string	"pbl2"
.LC711:
	.string	"PBL2"
.LC712:
	.string	"pir"
.LC713:
	.string	"PIR"
.LC714:
	.string	"spr1023"
.LC715:
	.string	"thrm3"
.LC716:
	.string	"THRM3"
.LC717:
	.string	"hid15"
.LC718:
	.string	"HID15"
.LC719:
	.string	"pbu2"
.LC720:
	.string	"PBU2"
.LC721:
	.string	"exisr"
.LC722:
	.string	"EXISR"
.LC723:
	.string	"dcr64"
.LC724:
	.string	"exier"
.LC725:
	.string	"EXIER"
.LC726:
	.string	"dcr66"
.LC727:
	.string	"brh0"
.LC728:
	.string	"BRH0"
.LC729:
	.string	"dcr112"
.LC730:
	.string	"brh1"
.LC731:
	.string	"BRH1"
.LC732:
	.string	"dcr113"
.LC733:
	.string	"brh2"
.LC734:
	.string	"BRH2"
.LC735:
	.string	"dcr114"
.LC736:
	.string	"brh3"
.LC737:
	.string	"BRH3"
.LC738:
	.string	"dcr115"
.LC739:
	.string	"brh4"
.LC740:
	.string	"BRH4"
.LC741:
	.string	"dcr116"
.LC742:
	.string	"brh5"
.LC743:
	.string	"BRH5"
.LC744:
	.string	"dcr117"
.LC745:
	.string	"brh6"
.LC746:
	.string	"BRH6"
.LC747:
	.string	"dcr118"
.LC748:
	.string	"brh7"
.LC749:
	.string	"BRH7"
.LC750:
	.string	"dcr119"
.LC751:
	.string	"br0"
.LC752:
	.string	"BR0"
.LC753:
	.string	"dcr128"
.LC754:
	.string	"brcr0"
.LC755:
	.string	"BRCR0"
.LC756:
	.string	"br1"
.LC757:
	.string	"BR1"
.LC758:
	.string	"dcr129"
.LC759:
	.string	"brcr1"
.LC760:
	.string	"BRCR1"
.LC761:
	.string	"br2"
.LC762:
	.string	"BR2"
.LC763:
	.string	"dcr130"
.LC764:
	.string	"brcr2"
.LC765:
	.string	"BRCR2"
.LC766:
	.string	"br3"
.LC767:
	.string	"BR3"
.LC768:
	.string	"dcr131"
.LC769:
	.string	"brcr3"
.LC770:
	.string	"BRCR3"
.LC771:
	.string	"br4"
.LC772:
	.string	"BR4"
.LC773:
	.string	"dcr132"
.LC774:
	.string	"brcr4"
.LC775:
	.string	"BRCR4"
.LC776:
	.string	"br5"
.LC777:
	.string	"BR5"
.LC778:
	.string	"dcr133"
.LC779:
	.string	"brcr5"
.LC780:
	.string	"BRCR5"
.LC781:
	.string	"br6"
.LC782:
	.string	"BR6"
.LC783:
	.string	"dcr134"
.LC784:
	.string	"brcr6"
.LC785:
	.string	"BRCR6"
.LC786:
	.string	"br7"
.LC787:
	.string	"BR7"
.LC788:
	.string	"dcr135"
.LC789:
	.string	"brcr7"
.LC790:
	.string	"BRCR7"
.LC791:
	.string	"bear"
.LC792:
	.string	"BEAR"
.LC793:
	.string	"dcr144"
.LC794:
	.string	"besr"
.LC795:
	.string	"BESR"
.LC796:
	.string	"dcr145"
.LC797:
	.string	"besr0"
.LC798:
	.string	"BESR0"
.LC799:
	.string	"iocr"
.LC800:
	.string	"IOCR"
.LC801:
	.string	"dcr160"
.LC802:
	.string	"pmcr0"
.LC803:
	.string	"PMCR0"
.LC804:
	.string	"dcr161"
.LC805:
	.string	"dmacr0"
.LC806:
	.string	"DMACR0"
.LC807:
	.string	"dcr192"
.LC808:
	.string	"dmact0"
.LC809:
	.string	"DMACT0"
.LC810:
	.string	"dcr193"
.LC811:
	.string	"dmada0"
.LC812:
	.string	"DMADA0"
.LC813:
	.string	"dcr194"
.LC814:
	.string	"dmasa0"
.LC815:
	.string	"DMASA0"
.LC816:
	.string	"dcr195"
.LC817:
	.string	"dmacc0"
.LC818:
	.string	"DMACC0"
.LC819:
	.string	"dcr196"
.LC820:
	.string	"dmacr1"
.LC821:
	.string	"DMACR1"
.LC822:
	.string	"dcr200"
.LC823:
	.string	"dmact1"
.LC824:
	.string	"DMACT1"
.LC825:
	.string	"dcr201"
.LC826:
	.string	"dmada1"
.LC827:
	.string	"DMADA1"
.LC828:
	.string	"dcr202"
.LC829:
	.string	"dmasa1"
.LC830:
	.string	"DMASA1"
.LC831:
	.string	"dcr203"
.LC832:
	.string	"dmacc1"
.LC833:
	.string	"DMACC1"
.LC834:
	.string	"dcr204"
.LC835:
	.string	"dmacr2"
.LC836:
	.string	"DMACR2"
.LC837:
	.string	"dcr208"
.LC838:
	.string	"dmact2"
.LC839:
	.string	"DMACT2"
.LC840:
	.string	"dcr209"
.LC841:
	.string	"dmada2"
.LC842:
	.string	"DMADA2"
.LC843:
	.string	"dcr210"
.LC844:
	.string	"dmasa2"
.LC845:
	.string	"DMASA2"
.LC846:
	.string	"dcr211"
.LC847:
	.string	"dmacc2"
.LC848:
	.string	"DMACC2"
.LC849:
	.string	"dcr212"
.LC850:
	.string	"dmacr3"
.LC851:
	.string	"DMACR3"
.LC852:
	.string	"dcr216"
.LC853:
	.string	"dmact3"
.LC854:
	.string	"DMACT3"
.LC855:
	.string	"dcr217"
.LC856:
	.string	"dmada3"
.LC857:
	.string	"DMADA3"
.LC858:
	.string	"dcr218"
.LC859:
	.string	"dmasa3"
.LC860:
	.string	"DMASA3"
.LC861:
	.string	"dcr219"
.LC862:
	.string	"dmacc3"
.LC863:
	.string	"DMACC3"
.LC864:
	.string	"dcr220"
.LC865:
	.string	"dmasr"
.LC866:
	.string	"DMASR"
.LC867:
	.string	"dcr224"
.LC868:
	.string	"macro"
.LC869:
	.string	"endm"
.LC870:
	.string	"section"
.LC871:
	.string	"text"
.LC872:
	.string	"data"
.LC873:
	.string	"rodata"
.LC874:
	.string	"bss"
.LC875:
	.string	"sdata"
.LC876:
	.string	"sdata2"
.LC877:
	.string	"sbss"
.LC878:
	.string	"sbss2"
.LC879:
	.string	"debug"
.LC880:
	.string	"previous"
.LC881:
	.string	"equ"
.LC882:
	.string	"set"
.LC883:
	.string	"textequ"
.LC884:
	.string	"byte"
.LC885:
	.string	"space"
.LC886:
	.string	"fill"
.LC887:
	.string	"ascii"
.LC888:
	.string	"asciz"
.LC889:
	.string	"align"
.LC890:
	.string	"org"
.LC891:
	.string	"offset"
.LC892:
	.string	"global"
.LC893:
	.string	"globl"
.LC894:
	.string	"export"
.LC895:
	.string	"import"
.LC896:
	.string	"public"
.LC897:
	.string	"weak"
.LC898:
	.string	"force_active"
.LC899:
	.string	"include"
.LC900:
	.string	"end"
.LC901:
	.string	"endian"
.LC902:
	.string	"error"
.LC903:
	.string	"option"
.LC904:
	.string	"file"
.LC905:
	.string	"function"
.LC906:
	.string	"line"
.LC907:
	.string	"size"
.LC908:
	.string	"type"
.LC909:
	.string	"word"
.LC910:
	.string	"zero"
.LC911:
	.string	"machine"
.LC912:
	.string	"gnu_attribute"
.LC913:
	.string	"addrsig"
.LC914:
	.string	"addrsig_sym"
.LC915:
	.string	"abort"
.LC916:
	.string	"balign"
.LC917:
	.string	"balignw"
.LC918:
	.string	"balignl"
.LC919:
	.string	"comm"
.LC920:
	.string	"def"
.LC921:
	.string	"desc"
.LC922:
	.string	"dim"
.LC923:
	.string	"eject"
.LC924:
	.string	"endef"
.LC925:
	.string	"hword"
.LC926:
	.string	"ident"
.LC927:
	.string	"lcomm"
.LC928:
	.string	"lflags"
.LC929:
	.string	"list"
.LC930:
	.string	"ln"
.LC931:
	.string	"nolist"
.LC932:
	.string	"psize"
.LC933:
	.string	"p2align"
.LC934:
	.string	"p2alignw"
.LC935:
	.string	"p2alignl"
.LC936:
	.string	"sbttl"
.LC937:
	.string	"scl"
.LC938:
	.string	"single"
.LC939:
	.string	"skip"
.LC940:
	.string	"stabd"
.LC941:
	.string	"stabn"
.LC942:
	.string	"stabs"
.LC943:
	.string	"string"
.LC944:
	.string	"tag"
.LC945:
	.string	"title"
.LC946:
	.string	"val"
.LC947:
	.string	"rept"
.LC948:
	.string	"endr"
.LC949:
	.string	"irp"
.LC950:
	.string	"irpc"
.LC951:
	.string	"hidden"
.LC952:
	.string	"protected"
.LC953:
	.string	"internal"
.LC954:
	.string	"local"
.LC955:
	.string	"pushsection"
.LC956:
	.string	"popsection"
.LC957:
	.string	"b"
.LC958:
	.string	"bl"
.LC959:
	.string	"blr"
.LC960:
	.string	"li"
.LC961:
	.string	"lis"
.LC962:
	.string	"nop"
.LC963:
	.string	"add"
.LC964:
	.string	"mr"
.LC965:
	.string	"sc"
.LC966:
	.string	"lwz"
.LC967:
	.string	"stw"
.LC968:
	.string	"cmpw"
.LC969:
	.string	"mtctr"
.LC970:
	.string	"bctr"
	.globl addresses
	.section	.rodata
	.align 2
	.set	.LANCHOR0,. + 0
	.type	addresses, @object
	.size	addresses, 3876
addresses:
	.long	r0
	.long	R0
	.long	r1
	.long	R1
	.long	r2
	.long	R2
	.long	r3
	.long	R3
	.long	r4
	.long	R4
	.long	r5
	.long	R5
	.long	r6
	.long	R6
	.long	r7
	.long	R7
	.long	r8
	.long	R8
	.long	r9
	.long	R9
	.long	r10
	.long	R10
	.long	r11
	.long	R11
	.long	r12
	.long	R12
	.long	r13
	.long	R13
	.long	r14
	.long	R14
	.long	r15
	.long	R15
	.long	r16
	.long	R16
	.long	r17
	.long	R17
	.long	r18
	.long	R18
	.long	r19
	.long	R19
	.long	r20
	.long	R20
	.long	r21
	.long	R21
	.long	r22
	.long	R22
	.long	r23
	.long	R23
	.long	r24
	.long	R24
	.long	r25
	.long	R25
	.long	r26
	.long	R26
	.long	r27
	.long	R27
	.long	r28
	.long	R28
	.long	r29
	.long	R29
	.long	r30
	.long	R30
	.long	r31
	.long	R31
	.long	f0
	.long	F0
	.long	f1
	.long	F1
	.long	f2
	.long	F2
	.long	f3
	.long	F3
	.long	f4
	.long	F4
	.long	f5
	.long	F5
	.long	f6
	.long	F6
	.long	f7
	.long	F7
	.long	f8
	.long	F8
	.long	f9
	.long	F9
	.long	f10
	.long	F10
	.long	f11
	.long	F11
	.long	f12
	.long	F12
	.long	f13
	.long	F13
	.long	f14
	.long	F14
	.long	f15
	.long	F15
	.long	f16
	.long	F16
	.long	f17
	.long	F17
	.long	f18
	.long	F18
	.long	f19
	.long	F19
	.long	f20
	.long	F20
	.long	f21
	.long	F21
	.long	f22
	.long	F22
	.long	f23
	.long	F23
	.long	f24
	.long	F24
	.long	f25
	.long	F25
	.long	f26
	.long	F26
	.long	f27
	.long	F27
	.long	f28
	.long	F28
	.long	f29
	.long	F29
	.long	f30
	.long	F30
	.long	f31
	.long	F31
	.long	v0
	.long	V0
	.long	v1
	.long	V1
	.long	v2
	.long	V2
	.long	v3
	.long	V3
	.long	v4
	.long	V4
	.long	v5
	.long	V5
	.long	v6
	.long	V6
	.long	v7
	.long	V7
	.long	v8
	.long	V8
	.long	v9
	.long	V9
	.long	v10
	.long	V10
	.long	v11
	.long	V11
	.long	v12
	.long	V12
	.long	v13
	.long	V13
	.long	v14
	.long	V14
	.long	v15
	.long	V15
	.long	v16
	.long	V16
	.long	v17
	.long	V17
	.long	v18
	.long	V18
	.long	v19
	.long	V19
	.long	v20
	.long	V20
	.long	v21
	.long	V21
	.long	v22
	.long	V22
	.long	v23
	.long	V23
	.long	v24
	.long	V24
	.long	v25
	.long	V25
	.long	v26
	.long	V26
	.long	v27
	.long	V27
	.long	v28
	.long	V28
	.long	v29
	.long	V29
	.long	v30
	.long	V30
	.long	v31
	.long	V31
	.long	rsp
	.long	RSP
	.long	xer
	.long	XER
	.long	spr1
	.long	lr
	.long	LR
	.long	spr8
	.long	ctr
	.long	CTR
	.long	spr9
	.long	mq
	.long	MQ
	.long	spr0
	.long	rtcu
	.long	RTCU
	.long	spr4
	.long	rtcl
	.long	RTCL
	.long	spr5
	.long	dsisr
	.long	DSISR
	.long	spr18
	.long	dar
	.long	DAR
	.long	spr19
	.long	dec
	.long	DEC
	.long	spr22
	.long	sdr1
	.long	SDR1
	.long	spr25
	.long	srr0
	.long	SRR0
	.long	spr26
	.long	srr1
	.long	SRR1
	.long	spr27
	.long	eie
	.long	EIE
	.long	spr80
	.long	eid
	.long	EID
	.long	spr81
	.long	nri
	.long	NRI
	.long	spr82
	.long	cmpa
	.long	CMPA
	.long	spr144
	.long	cmpb
	.long	CMPB
	.long	spr145
	.long	cmpc
	.long	CMPC
	.long	spr146
	.long	cmpd
	.long	CMPD
	.long	spr147
	.long	icr
	.long	ICR
	.long	spr148
	.long	ecr
	.long	ECR
	.long	der
	.long	DER
	.long	spr149
	.long	counta
	.long	COUNTA
	.long	spr150
	.long	countb
	.long	COUNTB
	.long	spr151
	.long	cmpe
	.long	CMPE
	.long	spr152
	.long	cmpf
	.long	CMPF
	.long	spr153
	.long	cmpg
	.long	CMPG
	.long	spr154
	.long	cmph
	.long	CMPH
	.long	spr155
	.long	lctrl1
	.long	LCTRL1
	.long	spr156
	.long	lctrl2
	.long	LCTRL2
	.long	spr157
	.long	ictrl
	.long	ICTRL
	.long	spr158
	.long	bar
	.long	BAR
	.long	spr159
	.long	vrsave
	.long	VRSAVE
	.long	spr256
	.long	tbl
	.long	TBL
	.long	spr268
	.long	tbu
	.long	TBU
	.long	spr269
	.long	sprg0
	.long	SPRG0
	.long	spr272
	.long	sprg1
	.long	SPRG1
	.long	spr273
	.long	sprg2
	.long	SPRG2
	.long	spr274
	.long	sprg3
	.long	SPRG3
	.long	spr275
	.long	ear
	.long	EAR
	.long	spr282
	.long	tbl_write
	.long	TBL_WRITE
	.long	spr284
	.long	tbu_write
	.long	TBU_WRITE
	.long	spr285
	.long	pvr
	.long	PVR
	.long	spr287
	.long	ibat0u
	.long	IBAT0U
	.long	spr528
	.long	mi_gra
	.long	MI_GRA
	.long	ibat0l
	.long	IBAT0L
	.long	spr529
	.long	ibat1u
	.long	IBAT1U
	.long	spr530
	.long	ibat1l
	.long	IBAT1L
	.long	spr531
	.long	ibat2u
	.long	IBAT2U
	.long	spr532
	.long	ibat2l
	.long	IBAT2L
	.long	spr533
	.long	ibat3u
	.long	IBAT3U
	.long	spr534
	.long	ibat3l
	.long	IBAT3L
	.long	spr535
	.long	dbat0u
	.long	DBAT0U
	.long	spr536
	.long	l2u_gra
	.long	L2U_GRA
	.long	dbat0l
	.long	DBAT0L
	.long	spr537
	.long	dbat1u
	.long	DBAT1U
	.long	spr538
	.long	dbat1l
	.long	DBAT1L
	.long	spr539
	.long	dbat2u
	.long	DBAT2U
	.long	spr540
	.long	dbat2l
	.long	DBAT2L
	.long	spr541
	.long	dbat3u
	.long	DBAT3U
	.long	spr542
	.long	dbat3l
	.long	DBAT3L
	.long	spr543
	.long	ic_cst
	.long	IC_CST
	.long	spr560
	.long	iccst
	.long	ICCST
	.long	bbcmcr
	.long	BBCMCR
	.long	ic_adr
	.long	IC_ADR
	.long	spr561
	.long	icadr
	.long	ICADR
	.long	ic_dat
	.long	IC_DAT
	.long	spr562
	.long	icdat
	.long	ICDAT
	.long	dc_cst
	.long	DC_CST
	.long	spr568
	.long	l2u_mcr
	.long	L2U_MCR
	.long	dc_adr
	.long	DC_ADR
	.long	spr569
	.long	dc_dat
	.long	DC_DAT
	.long	spr570
	.long	dpdr
	.long	DPDR
	.long	spr630
	.long	dpir
	.long	DPIR
	.long	spr631
	.long	immr
	.long	IMMR
	.long	spr638
	.long	mi_ctr
	.long	MI_CTR
	.long	spr784
	.long	mi_rba0
	.long	MI_RBA0
	.long	mi_rba1
	.long	MI_RBA1
	.long	spr785
	.long	mi_rba2
	.long	MI_RBA2
	.long	spr786
	.long	mi_ap
	.long	MI_AP
	.long	mi_epn
	.long	MI_EPN
	.long	spr787
	.long	mi_rba3
	.long	MI_RBA3
	.long	mi_twc
	.long	MI_TWC
	.long	spr789
	.long	mi_l1dl2p
	.long	MI_L1DL2P
	.long	mi_rpn
	.long	MI_RPN
	.long	spr790
	.long	md_ctr
	.long	MD_CTR
	.long	spr792
	.long	l2u_rba0
	.long	L2U_RBA0
	.long	l2u_rba1
	.long	L2U_RBA1
	.long	spr793
	.long	m_casid
	.long	M_CASID
	.long	md_ap
	.long	MD_AP
	.long	spr794
	.long	l2u_rba2
	.long	L2U_RBA2
	.long	l2u_rba3
	.long	L2U_RBA3
	.long	spr795
	.long	md_epn
	.long	MD_EPN
	.long	m_twb
	.long	M_TWB
	.long	spr796
	.long	md_l1p
	.long	MD_L1P
	.long	md_twc
	.long	MD_TWC
	.long	spr797
	.long	md_l1dl2p
	.long	MD_L1DL2P
	.long	md_rpn
	.long	MD_RPN
	.long	spr798
	.long	m_tw
	.long	M_TW
	.long	spr799
	.long	m_save
	.long	M_SAVE
	.long	mi_dbcam
	.long	MI_DBCAM
	.long	spr816
	.long	mi_cam
	.long	MI_CAM
	.long	mi_ra0
	.long	MI_RA0
	.long	mi_ra1
	.long	MI_RA1
	.long	spr817
	.long	mi_dbram0
	.long	MI_DBRAM0
	.long	mi_ram0
	.long	MI_RAM0
	.long	mi_dbram1
	.long	MI_DBRAM1
	.long	spr818
	.long	mi_ram1
	.long	MI_RAM1
	.long	mi_ra2
	.long	MI_RA2
	.long	mi_ra3
	.long	MI_RA3
	.long	spr819
	.long	md_dbcam
	.long	MD_DBCAM
	.long	spr824
	.long	md_cam
	.long	MD_CAM
	.long	l2u_ra0
	.long	L2U_RA0
	.long	l2u_ra1
	.long	L2U_RA1
	.long	spr825
	.long	md_dbram0
	.long	MD_DBRAM0
	.long	md_ram0
	.long	MD_RAM0
	.long	md_dbram1
	.long	MD_DBRAM1
	.long	spr826
	.long	md_ram1
	.long	MD_RAM1
	.long	l2u_ra2
	.long	L2U_RA2
	.long	l2u_ra3
	.long	L2U_RA3
	.long	spr827
	.long	ummcr0
	.long	UMMCR0
	.long	spr936
	.long	upmc1
	.long	UPMC1
	.long	spr937
	.long	upmc2
	.long	UPMC2
	.long	spr938
	.long	usia
	.long	USIA
	.long	spr939
	.long	ummcr1
	.long	UMMCR1
	.long	spr940
	.long	upmc3
	.long	UPMC3
	.long	spr941
	.long	upmc4
	.long	UPMC4
	.long	spr942
	.long	zpr
	.long	ZPR
	.long	spr944
	.long	pid
	.long	PID
	.long	spr945
	.long	mmcr0
	.long	MMCR0
	.long	spr952
	.long	pmc1
	.long	PMC1
	.long	spr953
	.long	sgr
	.long	SGR
	.long	pmc2
	.long	PMC2
	.long	spr954
	.long	dcwr
	.long	DCWR
	.long	sia
	.long	SIA
	.long	spr955
	.long	sler
	.long	SLER
	.long	mmcr1
	.long	MMCR1
	.long	spr956
	.long	pmc3
	.long	PMC3
	.long	spr957
	.long	pmc4
	.long	PMC4
	.long	spr958
	.long	sda
	.long	SDA
	.long	spr959
	.long	tbhu
	.long	TBHU
	.long	spr972
	.long	tblu
	.long	TBLU
	.long	spr973
	.long	dmiss
	.long	DMISS
	.long	spr976
	.long	dcmp
	.long	DCMP
	.long	spr977
	.long	hash1
	.long	HASH1
	.long	spr978
	.long	hash2
	.long	HASH2
	.long	spr979
	.long	icdbdr
	.long	ICDBDR
	.long	imiss
	.long	IMISS
	.long	spr980
	.long	esr
	.long	ESR
	.long	icmp
	.long	ICMP
	.long	spr981
	.long	dear
	.long	DEAR
	.long	rpa
	.long	RPA
	.long	spr982
	.long	evpr
	.long	EVPR
	.long	cdbcr
	.long	CDBCR
	.long	spr983
	.long	tsr
	.long	TSR
	.long	spr984
	.long	tcr
	.long	TCR
	.long	spr986
	.long	ibr
	.long	IBR
	.long	pit
	.long	PIT
	.long	spr987
	.long	esasrr
	.long	ESASRR
	.long	tbhi
	.long	TBHI
	.long	spr988
	.long	tblo
	.long	TBLO
	.long	spr989
	.long	srr2
	.long	SRR2
	.long	spr990
	.long	sebr
	.long	SEBR
	.long	srr3
	.long	SRR3
	.long	spr991
	.long	ser
	.long	SER
	.long	hid0
	.long	HID0
	.long	spr1008
	.long	dbsr
	.long	DBSR
	.long	hid1
	.long	HID1
	.long	spr1009
	.long	hid2
	.long	HID2
	.long	spr1010
	.long	iabr
	.long	IABR
	.long	dbcr
	.long	DBCR
	.long	spr1011
	.long	spr920
	.long	iac1
	.long	IAC1
	.long	spr1012
	.long	iac
	.long	IAC
	.long	dabr
	.long	DABR
	.long	spr1013
	.long	iac2
	.long	IAC2
	.long	hid5
	.long	HID5
	.long	dac1
	.long	DAC1
	.long	spr1014
	.long	dac
	.long	DAC
	.long	dac2
	.long	DAC2
	.long	spr1015
	.long	l2cr
	.long	L2CR
	.long	spr1017
	.long	dccr
	.long	DCCR
	.long	spr1018
	.long	iccr
	.long	ICCR
	.long	spr1019
	.long	ictc
	.long	ICTC
	.long	pbl1
	.long	PBL1
	.long	spr1020
	.long	thrm1
	.long	THRM1
	.long	pbu1
	.long	PBU1
	.long	spr1021
	.long	thrm2
	.long	THRM2
	.long	fpecr
	.long	FPECR
	.long	spr1022
	.long	pbl2
	.long	PBL2
	.long	pir
	.long	PIR
	.long	spr1023
	.long	thrm3
	.long	THRM3
	.long	hid15
	.long	HID15
	.long	pbu2
	.long	PBU2
	.long	exisr
	.long	EXISR
	.long	dcr64
	.long	exier
	.long	EXIER
	.long	dcr66
	.long	brh0
	.long	BRH0
	.long	dcr112
	.long	brh1
	.long	BRH1
	.long	dcr113
	.long	brh2
	.long	BRH2
	.long	dcr114
	.long	brh3
	.long	BRH3
	.long	dcr115
	.long	brh4
	.long	BRH4
	.long	dcr116
	.long	brh5
	.long	BRH5
	.long	dcr117
	.long	brh6
	.long	BRH6
	.long	dcr118
	.long	brh7
	.long	BRH7
	.long	dcr119
	.long	br0
	.long	BR0
	.long	dcr128
	.long	brcr0
	.long	BRCR0
	.long	br1
	.long	BR1
	.long	dcr129
	.long	brcr1
	.long	BRCR1
	.long	br2
	.long	BR2
	.long	dcr130
	.long	brcr2
	.long	BRCR2
	.long	br3
	.long	BR3
	.long	dcr131
	.long	brcr3
	.long	BRCR3
	.long	br4
	.long	BR4
	.long	dcr132
	.long	brcr4
	.long	BRCR4
	.long	br5
	.long	BR5
	.long	dcr133
	.long	brcr5
	.long	BRCR5
	.long	br6
	.long	BR6
	.long	dcr134
	.long	brcr6
	.long	BRCR6
	.long	br7
	.long	BR7
	.long	dcr135
	.long	brcr7
	.long	BRCR7
	.long	bear
	.long	BEAR
	.long	dcr144
	.long	besr
	.long	BESR
	.long	dcr145
	.long	besr0
	.long	BESR0
	.long	iocr
	.long	IOCR
	.long	dcr160
	.long	pmcr0
	.long	PMCR0
	.long	dcr161
	.long	dmacr0
	.long	DMACR0
	.long	dcr192
	.long	dmact0
	.long	DMACT0
	.long	dcr193
	.long	dmada0
	.long	DMADA0
	.long	dcr194
	.long	dmasa0
	.long	DMASA0
	.long	dcr195
	.long	dmacc0
	.long	DMACC0
	.long	dcr196
	.long	dmacr1
	.long	DMACR1
	.long	dcr200
	.long	dmact1
	.long	DMACT1
	.long	dcr201
	.long	dmada1
	.long	DMADA1
	.long	dcr202
	.long	dmasa1
	.long	DMASA1
	.long	dcr203
	.long	dmacc1
	.long	DMACC1
	.long	dcr204
	.long	dmacr2
	.long	DMACR2
	.long	dcr208
	.long	dmact2
	.long	DMACT2
	.long	dcr209
	.long	dmada2
	.long	DMADA2
	.long	dcr210
	.long	dmasa2
	.long	DMASA2
	.long	dcr211
	.long	dmacc2
	.long	DMACC2
	.long	dcr212
	.long	dmacr3
	.long	DMACR3
	.long	dcr216
	.long	dmact3
	.long	DMACT3
	.long	dcr217
	.long	dmada3
	.long	DMADA3
	.long	dcr218
	.long	dmasa3
	.long	DMASA3
	.long	dcr219
	.long	dmacc3
	.long	DMACC3
	.long	dcr220
	.long	dmasr
	.long	DMASR
	.long	dcr224
	.long	macro
	.long	endm
	.long	section
	.long	text
	.long	data
	.long	rodata
	.long	bss
	.long	sdata
	.long	sdata2
	.long	sbss
	.long	sbss2
	.long	debug
	.long	previous
	.long	equ
	.long	set
	.long	textequ
	.long	byte
	.long	space
	.long	fill
	.long	ascii
	.long	asciz
	.long	align
	.long	org
	.long	offset
	.long	global
	.long	globl
	.long	export
	.long	import
	.long	public
	.long	weak
	.long	force_active
	.long	include
	.long	end
	.long	endian
	.long	error
	.long	option
	.long	file
	.long	function
	.long	line
	.long	size
	.long	type
	.long	word
	.long	zero
	.long	machine
	.long	gnu_attribute
	.long	addrsig
	.long	addrsig_sym
	.long	abort
	.long	balign
	.long	balignw
	.long	balignl
	.long	comm
	.long	def
	.long	desc
	.long	dim
	.long	eject
	.long	endef
	.long	hword
	.long	ident
	.long	lcomm
	.long	lflags
	.long	list
	.long	ln
	.long	nolist
	.long	psize
	.long	p2align
	.long	p2alignw
	.long	p2alignl
	.long	sbttl
	.long	scl
	.long	single
	.long	skip
	.long	stabd
	.long	stabn
	.long	stabs
	.long	string
	.long	tag
	.long	title
	.long	val
	.long	rept
	.long	endr
	.long	irp
	.long	irpc
	.long	hidden
	.long	protected
	.long	internal
	.long	local
	.long	pushsection
	.long	popsection
	.long	b
	.long	bl
	.long	blr
	.long	li
	.long	lis
	.long	nop
	.long	add
	.long	mr
	.long	sc
	.long	lwz
	.long	stw
	.long	cmpw
	.long	mtctr
	.long	bctr
	.type	texts, @object
	.size	texts, 3876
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
	.long	.LC65
	.long	.LC66
	.long	.LC67
	.long	.LC68
	.long	.LC69
	.long	.LC70
	.long	.LC71
	.long	.LC72
	.long	.LC73
	.long	.LC74
	.long	.LC75
	.long	.LC76
	.long	.LC77
	.long	.LC78
	.long	.LC79
	.long	.LC80
	.long	.LC81
	.long	.LC82
	.long	.LC83
	.long	.LC84
	.long	.LC85
	.long	.LC86
	.long	.LC87
	.long	.LC88
	.long	.LC89
	.long	.LC90
	.long	.LC91
	.long	.LC92
	.long	.LC93
	.long	.LC94
	.long	.LC95
	.long	.LC96
	.long	.LC97
	.long	.LC98
	.long	.LC99
	.long	.LC100
	.long	.LC101
	.long	.LC102
	.long	.LC103
	.long	.LC104
	.long	.LC105
	.long	.LC106
	.long	.LC107
	.long	.LC108
	.long	.LC109
	.long	.LC110
	.long	.LC111
	.long	.LC112
	.long	.LC113
	.long	.LC114
	.long	.LC115
	.long	.LC116
	.long	.LC117
	.long	.LC118
	.long	.LC119
	.long	.LC120
	.long	.LC121
	.long	.LC122
	.long	.LC123
	.long	.LC124
	.long	.LC125
	.long	.LC126
	.long	.LC127
	.long	.LC128
	.long	.LC129
	.long	.LC130
	.long	.LC131
	.long	.LC132
	.long	.LC133
	.long	.LC134
	.long	.LC135
	.long	.LC136
	.long	.LC137
	.long	.LC138
	.long	.LC139
	.long	.LC140
	.long	.LC141
	.long	.LC142
	.long	.LC143
	.long	.LC144
	.long	.LC145
	.long	.LC146
	.long	.LC147
	.long	.LC148
	.long	.LC149
	.long	.LC150
	.long	.LC151
	.long	.LC152
	.long	.LC153
	.long	.LC154
	.long	.LC155
	.long	.LC156
	.long	.LC157
	.long	.LC158
	.long	.LC159
	.long	.LC160
	.long	.LC161
	.long	.LC162
	.long	.LC163
	.long	.LC164
	.long	.LC165
	.long	.LC166
	.long	.LC167
	.long	.LC168
	.long	.LC169
	.long	.LC170
	.long	.LC171
	.long	.LC172
	.long	.LC173
	.long	.LC174
	.long	.LC175
	.long	.LC176
	.long	.LC177
	.long	.LC178
	.long	.LC179
	.long	.LC180
	.long	.LC181
	.long	.LC182
	.long	.LC183
	.long	.LC184
	.long	.LC185
	.long	.LC186
	.long	.LC187
	.long	.LC188
	.long	.LC189
	.long	.LC190
	.long	.LC191
	.long	.LC192
	.long	.LC193
	.long	.LC194
	.long	.LC195
	.long	.LC196
	.long	.LC197
	.long	.LC198
	.long	.LC199
	.long	.LC200
	.long	.LC201
	.long	.LC202
	.long	.LC203
	.long	.LC204
	.long	.LC205
	.long	.LC206
	.long	.LC207
	.long	.LC208
	.long	.LC209
	.long	.LC210
	.long	.LC211
	.long	.LC212
	.long	.LC213
	.long	.LC214
	.long	.LC215
	.long	.LC216
	.long	.LC217
	.long	.LC218
	.long	.LC219
	.long	.LC220
	.long	.LC221
	.long	.LC222
	.long	.LC223
	.long	.LC224
	.long	.LC225
	.long	.LC226
	.long	.LC227
	.long	.LC228
	.long	.LC229
	.long	.LC230
	.long	.LC231
	.long	.LC232
	.long	.LC233
	.long	.LC234
	.long	.LC235
	.long	.LC236
	.long	.LC237
	.long	.LC238
	.long	.LC239
	.long	.LC240
	.long	.LC241
	.long	.LC242
	.long	.LC243
	.long	.LC244
	.long	.LC245
	.long	.LC246
	.long	.LC247
	.long	.LC248
	.long	.LC249
	.long	.LC250
	.long	.LC251
	.long	.LC252
	.long	.LC253
	.long	.LC254
	.long	.LC255
	.long	.LC256
	.long	.LC257
	.long	.LC258
	.long	.LC259
	.long	.LC260
	.long	.LC261
	.long	.LC262
	.long	.LC263
	.long	.LC264
	.long	.LC265
	.long	.LC266
	.long	.LC267
	.long	.LC268
	.long	.LC269
	.long	.LC270
	.long	.LC271
	.long	.LC272
	.long	.LC273
	.long	.LC274
	.long	.LC275
	.long	.LC276
	.long	.LC277
	.long	.LC278
	.long	.LC279
	.long	.LC280
	.long	.LC281
	.long	.LC282
	.long	.LC283
	.long	.LC284
	.long	.LC285
	.long	.LC286
	.long	.LC287
	.long	.LC288
	.long	.LC289
	.long	.LC290
	.long	.LC291
	.long	.LC292
	.long	.LC293
	.long	.LC294
	.long	.LC295
	.long	.LC296
	.long	.LC297
	.long	.LC298
	.long	.LC299
	.long	.LC300
	.long	.LC301
	.long	.LC302
	.long	.LC303
	.long	.LC304
	.long	.LC305
	.long	.LC306
	.long	.LC307
	.long	.LC308
	.long	.LC309
	.long	.LC310
	.long	.LC311
	.long	.LC312
	.long	.LC313
	.long	.LC314
	.long	.LC315
	.long	.LC316
	.long	.LC317
	.long	.LC318
	.long	.LC319
	.long	.LC320
	.long	.LC321
	.long	.LC322
	.long	.LC323
	.long	.LC324
	.long	.LC325
	.long	.LC326
	.long	.LC327
	.long	.LC328
	.long	.LC329
	.long	.LC330
	.long	.LC331
	.long	.LC332
	.long	.LC333
	.long	.LC334
	.long	.LC335
	.long	.LC336
	.long	.LC337
	.long	.LC338
	.long	.LC339
	.long	.LC340
	.long	.LC341
	.long	.LC342
	.long	.LC343
	.long	.LC344
	.long	.LC345
	.long	.LC346
	.long	.LC347
	.long	.LC348
	.long	.LC349
	.long	.LC350
	.long	.LC351
	.long	.LC352
	.long	.LC353
	.long	.LC354
	.long	.LC355
	.long	.LC356
	.long	.LC357
	.long	.LC358
	.long	.LC359
	.long	.LC360
	.long	.LC361
	.long	.LC362
	.long	.LC363
	.long	.LC364
	.long	.LC365
	.long	.LC366
	.long	.LC367
	.long	.LC368
	.long	.LC369
	.long	.LC370
	.long	.LC371
	.long	.LC372
	.long	.LC373
	.long	.LC374
	.long	.LC375
	.long	.LC376
	.long	.LC377
	.long	.LC378
	.long	.LC379
	.long	.LC380
	.long	.LC381
	.long	.LC382
	.long	.LC383
	.long	.LC384
	.long	.LC385
	.long	.LC386
	.long	.LC387
	.long	.LC388
	.long	.LC389
	.long	.LC390
	.long	.LC391
	.long	.LC392
	.long	.LC393
	.long	.LC394
	.long	.LC395
	.long	.LC396
	.long	.LC397
	.long	.LC398
	.long	.LC399
	.long	.LC400
	.long	.LC401
	.long	.LC402
	.long	.LC403
	.long	.LC404
	.long	.LC405
	.long	.LC406
	.long	.LC407
	.long	.LC408
	.long	.LC409
	.long	.LC410
	.long	.LC411
	.long	.LC412
	.long	.LC413
	.long	.LC414
	.long	.LC415
	.long	.LC416
	.long	.LC417
	.long	.LC418
	.long	.LC419
	.long	.LC420
	.long	.LC421
	.long	.LC422
	.long	.LC423
	.long	.LC424
	.long	.LC425
	.long	.LC426
	.long	.LC427
	.long	.LC428
	.long	.LC429
	.long	.LC430
	.long	.LC431
	.long	.LC432
	.long	.LC433
	.long	.LC434
	.long	.LC435
	.long	.LC436
	.long	.LC437
	.long	.LC438
	.long	.LC439
	.long	.LC440
	.long	.LC441
	.long	.LC442
	.long	.LC443
	.long	.LC444
	.long	.LC445
	.long	.LC446
	.long	.LC447
	.long	.LC448
	.long	.LC449
	.long	.LC450
	.long	.LC451
	.long	.LC452
	.long	.LC453
	.long	.LC454
	.long	.LC455
	.long	.LC456
	.long	.LC457
	.long	.LC458
	.long	.LC459
	.long	.LC460
	.long	.LC461
	.long	.LC462
	.long	.LC463
	.long	.LC464
	.long	.LC465
	.long	.LC466
	.long	.LC467
	.long	.LC468
	.long	.LC469
	.long	.LC470
	.long	.LC471
	.long	.LC472
	.long	.LC473
	.long	.LC474
	.long	.LC475
	.long	.LC476
	.long	.LC477
	.long	.LC478
	.long	.LC479
	.long	.LC480
	.long	.LC481
	.long	.LC482
	.long	.LC483
	.long	.LC484
	.long	.LC485
	.long	.LC486
	.long	.LC487
	.long	.LC488
	.long	.LC489
	.long	.LC490
	.long	.LC491
	.long	.LC492
	.long	.LC493
	.long	.LC494
	.long	.LC495
	.long	.LC496
	.long	.LC497
	.long	.LC498
	.long	.LC499
	.long	.LC500
	.long	.LC501
	.long	.LC502
	.long	.LC503
	.long	.LC504
	.long	.LC505
	.long	.LC506
	.long	.LC507
	.long	.LC508
	.long	.LC509
	.long	.LC510
	.long	.LC511
	.long	.LC512
	.long	.LC513
	.long	.LC514
	.long	.LC515
	.long	.LC516
	.long	.LC517
	.long	.LC518
	.long	.LC519
	.long	.LC520
	.long	.LC521
	.long	.LC522
	.long	.LC523
	.long	.LC524
	.long	.LC525
	.long	.LC526
	.long	.LC527
	.long	.LC528
	.long	.LC529
	.long	.LC530
	.long	.LC531
	.long	.LC532
	.long	.LC533
	.long	.LC534
	.long	.LC535
	.long	.LC536
	.long	.LC537
	.long	.LC538
	.long	.LC539
	.long	.LC540
	.long	.LC541
	.long	.LC542
	.long	.LC543
	.long	.LC544
	.long	.LC545
	.long	.LC546
	.long	.LC547
	.long	.LC548
	.long	.LC549
	.long	.LC550
	.long	.LC551
	.long	.LC552
	.long	.LC553
	.long	.LC554
	.long	.LC555
	.long	.LC556
	.long	.LC557
	.long	.LC558
	.long	.LC559
	.long	.LC560
	.long	.LC561
	.long	.LC562
	.long	.LC563
	.long	.LC564
	.long	.LC565
	.long	.LC566
	.long	.LC567
	.long	.LC568
	.long	.LC569
	.long	.LC570
	.long	.LC571
	.long	.LC572
	.long	.LC573
	.long	.LC574
	.long	.LC575
	.long	.LC576
	.long	.LC577
	.long	.LC578
	.long	.LC579
	.long	.LC580
	.long	.LC581
	.long	.LC582
	.long	.LC583
	.long	.LC584
	.long	.LC585
	.long	.LC586
	.long	.LC587
	.long	.LC588
	.long	.LC589
	.long	.LC590
	.long	.LC591
	.long	.LC592
	.long	.LC593
	.long	.LC594
	.long	.LC595
	.long	.LC596
	.long	.LC597
	.long	.LC598
	.long	.LC599
	.long	.LC600
	.long	.LC601
	.long	.LC602
	.long	.LC603
	.long	.LC604
	.long	.LC605
	.long	.LC606
	.long	.LC607
	.long	.LC608
	.long	.LC609
	.long	.LC610
	.long	.LC611
	.long	.LC612
	.long	.LC613
	.long	.LC614
	.long	.LC615
	.long	.LC616
	.long	.LC617
	.long	.LC618
	.long	.LC619
	.long	.LC620
	.long	.LC621
	.long	.LC622
	.long	.LC623
	.long	.LC624
	.long	.LC625
	.long	.LC626
	.long	.LC627
	.long	.LC628
	.long	.LC629
	.long	.LC630
	.long	.LC631
	.long	.LC632
	.long	.LC633
	.long	.LC634
	.long	.LC635
	.long	.LC636
	.long	.LC637
	.long	.LC638
	.long	.LC639
	.long	.LC640
	.long	.LC641
	.long	.LC642
	.long	.LC643
	.long	.LC644
	.long	.LC645
	.long	.LC646
	.long	.LC647
	.long	.LC648
	.long	.LC649
	.long	.LC650
	.long	.LC651
	.long	.LC652
	.long	.LC653
	.long	.LC654
	.long	.LC655
	.long	.LC656
	.long	.LC657
	.long	.LC658
	.long	.LC659
	.long	.LC660
	.long	.LC661
	.long	.LC662
	.long	.LC663
	.long	.LC664
	.long	.LC665
	.long	.LC666
	.long	.LC667
	.long	.LC668
	.long	.LC669
	.long	.LC670
	.long	.LC671
	.long	.LC672
	.long	.LC673
	.long	.LC674
	.long	.LC675
	.long	.LC676
	.long	.LC677
	.long	.LC678
	.long	.LC679
	.long	.LC680
	.long	.LC681
	.long	.LC682
	.long	.LC683
	.long	.LC684
	.long	.LC685
	.long	.LC686
	.long	.LC687
	.long	.LC688
	.long	.LC689
	.long	.LC690
	.long	.LC691
	.long	.LC692
	.long	.LC693
	.long	.LC694
	.long	.LC695
	.long	.LC696
	.long	.LC697
	.long	.LC698
	.long	.LC699
	.long	.LC700
	.long	.LC701
	.long	.LC702
	.long	.LC703
	.long	.LC704
	.long	.LC705
	.long	.LC706
	.long	.LC707
	.long	.LC708
	.long	.LC709
	.long	.LC710
	.long	.LC711
	.long	.LC712
	.long	.LC713
	.long	.LC714
	.long	.LC715
	.long	.LC716
	.long	.LC717
	.long	.LC718
	.long	.LC719
	.long	.LC720
	.long	.LC721
	.long	.LC722
	.long	.LC723
	.long	.LC724
	.long	.LC725
	.long	.LC726
	.long	.LC727
	.long	.LC728
	.long	.LC729
	.long	.LC730
	.long	.LC731
	.long	.LC732
	.long	.LC733
	.long	.LC734
	.long	.LC735
	.long	.LC736
	.long	.LC737
	.long	.LC738
	.long	.LC739
	.long	.LC740
	.long	.LC741
	.long	.LC742
	.long	.LC743
	.long	.LC744
	.long	.LC745
	.long	.LC746
	.long	.LC747
	.long	.LC748
	.long	.LC749
	.long	.LC750
	.long	.LC751
	.long	.LC752
	.long	.LC753
	.long	.LC754
	.long	.LC755
	.long	.LC756
	.long	.LC757
	.long	.LC758
	.long	.LC759
	.long	.LC760
	.long	.LC761
	.long	.LC762
	.long	.LC763
	.long	.LC764
	.long	.LC765
	.long	.LC766
	.long	.LC767
	.long	.LC768
	.long	.LC769
	.long	.LC770
	.long	.LC771
	.long	.LC772
	.long	.LC773
	.long	.LC774
	.long	.LC775
	.long	.LC776
	.long	.LC777
	.long	.LC778
	.long	.LC779
	.long	.LC780
	.long	.LC781
	.long	.LC782
	.long	.LC783
	.long	.LC784
	.long	.LC785
	.long	.LC786
	.long	.LC787
	.long	.LC788
	.long	.LC789
	.long	.LC790
	.long	.LC791
	.long	.LC792
	.long	.LC793
	.long	.LC794
	.long	.LC795
	.long	.LC796
	.long	.LC797
	.long	.LC798
	.long	.LC799
	.long	.LC800
	.long	.LC801
	.long	.LC802
	.long	.LC803
	.long	.LC804
	.long	.LC805
	.long	.LC806
	.long	.LC807
	.long	.LC808
	.long	.LC809
	.long	.LC810
	.long	.LC811
	.long	.LC812
	.long	.LC813
	.long	.LC814
	.long	.LC815
	.long	.LC816
	.long	.LC817
	.long	.LC818
	.long	.LC819
	.long	.LC820
	.long	.LC821
	.long	.LC822
	.long	.LC823
	.long	.LC824
	.long	.LC825
	.long	.LC826
	.long	.LC827
	.long	.LC828
	.long	.LC829
	.long	.LC830
	.long	.LC831
	.long	.LC832
	.long	.LC833
	.long	.LC834
	.long	.LC835
	.long	.LC836
	.long	.LC837
	.long	.LC838
	.long	.LC839
	.long	.LC840
	.long	.LC841
	.long	.LC842
	.long	.LC843
	.long	.LC844
	.long	.LC845
	.long	.LC846
	.long	.LC847
	.long	.LC848
	.long	.LC849
	.long	.LC850
	.long	.LC851
	.long	.LC852
	.long	.LC853
	.long	.LC854
	.long	.LC855
	.long	.LC856
	.long	.LC857
	.long	.LC858
	.long	.LC859
	.long	.LC860
	.long	.LC861
	.long	.LC862
	.long	.LC863
	.long	.LC864
	.long	.LC865
	.long	.LC866
	.long	.LC867
	.long	.LC868
	.long	.LC869
	.long	.LC870
	.long	.LC871
	.long	.LC872
	.long	.LC873
	.long	.LC874
	.long	.LC875
	.long	.LC876
	.long	.LC877
	.long	.LC878
	.long	.LC879
	.long	.LC880
	.long	.LC881
	.long	.LC882
	.long	.LC883
	.long	.LC884
	.long	.LC885
	.long	.LC886
	.long	.LC887
	.long	.LC888
	.long	.LC889
	.long	.LC890
	.long	.LC891
	.long	.LC892
	.long	.LC893
	.long	.LC894
	.long	.LC895
	.long	.LC896
	.long	.LC897
	.long	.LC898
	.long	.LC899
	.long	.LC900
	.long	.LC901
	.long	.LC902
	.long	.LC903
	.long	.LC904
	.long	.LC905
	.long	.LC906
	.long	.LC907
	.long	.LC908
	.long	.LC909
	.long	.LC910
	.long	.LC911
	.long	.LC912
	.long	.LC913
	.long	.LC914
	.long	.LC915
	.long	.LC916
	.long	.LC917
	.long	.LC918
	.long	.LC919
	.long	.LC920
	.long	.LC921
	.long	.LC922
	.long	.LC923
	.long	.LC924
	.long	.LC925
	.long	.LC926
	.long	.LC927
	.long	.LC928
	.long	.LC929
	.long	.LC930
	.long	.LC931
	.long	.LC932
	.long	.LC933
	.long	.LC934
	.long	.LC935
	.long	.LC936
	.long	.LC937
	.long	.LC938
	.long	.LC939
	.long	.LC940
	.long	.LC941
	.long	.LC942
	.long	.LC943
	.long	.LC944
	.long	.LC945
	.long	.LC946
	.long	.LC947
	.long	.LC948
	.long	.LC949
	.long	.LC950
	.long	.LC951
	.long	.LC952
	.long	.LC953
	.long	.LC954
	.long	.LC955
	.long	.LC956
	.long	.LC957
	.long	.LC958
	.long	.LC959
	.long	.LC960
	.long	.LC961
	.long	.LC962
	.long	.LC963
	.long	.LC964
	.long	.LC965
	.long	.LC966
	.long	.LC967
	.long	.LC968
	.long	.LC969
	.long	.LC970
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
