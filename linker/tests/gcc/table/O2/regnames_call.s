# Made by ../../regenerate from src/regnames_call.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - regnames_call.c
	.file	"regnames_call.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"a direct call"
	.align 2
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	stw 27,12(1)
	stw 28,16(1)
	stw 29,20(1)
	stw 30,24(1)
	bl r0
	mr 31,3
	bl R0
	xori 3,3,0x2
	xori 9,31,0x1
	addic 31,3,-1
	subfe 31,31,3
	addic 9,9,-1
	addze 31,31
	bl r1
	xori 9,3,0x3
	addic 9,9,-1
	addze 31,31
	bl R1
	xori 9,3,0x4
	addic 9,9,-1
	addze 31,31
	bl r2
	xori 9,3,0x5
	addic 9,9,-1
	addze 31,31
	bl R2
	xori 9,3,0x6
	addic 9,9,-1
	addze 31,31
	bl r3
	xori 9,3,0x7
	addic 9,9,-1
	addze 31,31
	bl R3
	xori 9,3,0x8
	addic 9,9,-1
	addze 31,31
	bl r4
	xori 9,3,0x9
	addic 9,9,-1
	addze 31,31
	bl R4
	xori 9,3,0xa
	addic 9,9,-1
	addze 31,31
	bl r5
	xori 9,3,0xb
	addic 9,9,-1
	addze 31,31
	bl R5
	xori 9,3,0xc
	addic 9,9,-1
	addze 31,31
	bl r6
	xori 9,3,0xd
	addic 9,9,-1
	addze 31,31
	bl R6
	xori 9,3,0xe
	addic 9,9,-1
	addze 31,31
	bl r7
	xori 9,3,0xf
	addic 9,9,-1
	addze 31,31
	bl R7
	xori 9,3,0x10
	addic 9,9,-1
	addze 31,31
	bl r8
	xori 9,3,0x11
	addic 9,9,-1
	addze 31,31
	bl R8
	xori 9,3,0x12
	addic 9,9,-1
	addze 31,31
	bl r9
	xori 9,3,0x13
	addic 9,9,-1
	addze 31,31
	bl R9
	xori 9,3,0x14
	addic 9,9,-1
	addze 31,31
	bl r10
	xori 9,3,0x15
	addic 9,9,-1
	addze 31,31
	bl R10
	xori 9,3,0x16
	addic 9,9,-1
	addze 31,31
	bl r11
	xori 9,3,0x17
	addic 9,9,-1
	addze 31,31
	bl R11
	xori 9,3,0x18
	addic 9,9,-1
	addze 31,31
	bl r12
	xori 9,3,0x19
	addic 9,9,-1
	addze 31,31
	bl R12
	xori 9,3,0x1a
	addic 9,9,-1
	addze 31,31
	bl r13
	xori 9,3,0x1b
	addic 9,9,-1
	addze 31,31
	bl R13
	xori 9,3,0x1c
	addic 9,9,-1
	addze 31,31
	bl r14
	xori 9,3,0x1d
	addic 9,9,-1
	addze 31,31
	bl R14
	xori 9,3,0x1e
	addic 9,9,-1
	addze 31,31
	bl r15
	xori 9,3,0x1f
	addic 9,9,-1
	addze 31,31
	bl R15
	xori 9,3,0x20
	addic 9,9,-1
	addze 31,31
	bl r16
	xori 9,3,0x21
	addic 9,9,-1
	addze 31,31
	bl R16
	xori 9,3,0x22
	addic 9,9,-1
	addze 31,31
	bl r17
	xori 9,3,0x23
	addic 9,9,-1
	addze 31,31
	bl R17
	xori 9,3,0x24
	addic 9,9,-1
	addze 31,31
	bl r18
	xori 9,3,0x25
	addic 9,9,-1
	addze 31,31
	bl R18
	xori 9,3,0x26
	addic 9,9,-1
	addze 31,31
	bl r19
	xori 9,3,0x27
	addic 9,9,-1
	addze 31,31
	bl R19
	xori 9,3,0x28
	addic 9,9,-1
	addze 31,31
	bl r20
	xori 9,3,0x29
	addic 9,9,-1
	addze 31,31
	bl R20
	xori 9,3,0x2a
	addic 9,9,-1
	addze 31,31
	bl r21
	xori 9,3,0x2b
	addic 9,9,-1
	addze 31,31
	bl R21
	xori 9,3,0x2c
	addic 9,9,-1
	addze 31,31
	bl r22
	xori 9,3,0x2d
	addic 9,9,-1
	addze 31,31
	bl R22
	xori 9,3,0x2e
	addic 9,9,-1
	addze 31,31
	bl r23
	xori 9,3,0x2f
	addic 9,9,-1
	addze 31,31
	bl R23
	xori 9,3,0x30
	addic 9,9,-1
	addze 31,31
	bl r24
	xori 9,3,0x31
	addic 9,9,-1
	addze 31,31
	bl R24
	xori 9,3,0x32
	addic 9,9,-1
	addze 31,31
	bl r25
	xori 9,3,0x33
	addic 9,9,-1
	addze 31,31
	bl R25
	xori 9,3,0x34
	addic 9,9,-1
	addze 31,31
	bl r26
	xori 9,3,0x35
	addic 9,9,-1
	addze 31,31
	bl R26
	xori 9,3,0x36
	addic 9,9,-1
	addze 31,31
	bl r27
	xori 9,3,0x37
	addic 9,9,-1
	addze 31,31
	bl R27
	xori 9,3,0x38
	addic 9,9,-1
	addze 31,31
	bl r28
	xori 9,3,0x39
	addic 9,9,-1
	addze 31,31
	bl R28
	xori 9,3,0x3a
	addic 9,9,-1
	addze 31,31
	bl r29
	xori 9,3,0x3b
	addic 9,9,-1
	addze 31,31
	bl R29
	xori 9,3,0x3c
	addic 9,9,-1
	addze 31,31
	bl r30
	xori 9,3,0x3d
	addic 9,9,-1
	addze 31,31
	bl R30
	xori 9,3,0x3e
	addic 9,9,-1
	addze 31,31
	bl r31
	xori 9,3,0x3f
	addic 9,9,-1
	addze 31,31
	bl R31
	xori 9,3,0x40
	addic 9,9,-1
	addze 31,31
	bl f0
	xori 9,3,0x41
	addic 9,9,-1
	addze 31,31
	bl F0
	xori 9,3,0x42
	addic 9,9,-1
	addze 31,31
	bl f1
	xori 9,3,0x43
	addic 9,9,-1
	addze 31,31
	bl F1
	xori 9,3,0x44
	addic 9,9,-1
	addze 31,31
	bl f2
	xori 9,3,0x45
	addic 9,9,-1
	addze 31,31
	bl F2
	xori 9,3,0x46
	addic 9,9,-1
	addze 31,31
	bl f3
	xori 9,3,0x47
	addic 9,9,-1
	addze 31,31
	bl F3
	xori 9,3,0x48
	addic 9,9,-1
	addze 31,31
	bl f4
	xori 9,3,0x49
	addic 9,9,-1
	addze 31,31
	bl F4
	xori 9,3,0x4a
	addic 9,9,-1
	addze 31,31
	bl f5
	xori 9,3,0x4b
	addic 9,9,-1
	addze 31,31
	bl F5
	xori 9,3,0x4c
	addic 9,9,-1
	addze 31,31
	bl f6
	xori 9,3,0x4d
	addic 9,9,-1
	addze 31,31
	bl F6
	xori 9,3,0x4e
	addic 9,9,-1
	addze 31,31
	bl f7
	xori 9,3,0x4f
	addic 9,9,-1
	addze 31,31
	bl F7
	xori 9,3,0x50
	addic 9,9,-1
	addze 31,31
	bl f8
	xori 9,3,0x51
	addic 9,9,-1
	addze 31,31
	bl F8
	xori 9,3,0x52
	addic 9,9,-1
	addze 31,31
	bl f9
	xori 9,3,0x53
	addic 9,9,-1
	addze 31,31
	bl F9
	xori 9,3,0x54
	addic 9,9,-1
	addze 31,31
	bl f10
	xori 9,3,0x55
	addic 9,9,-1
	addze 31,31
	bl F10
	xori 9,3,0x56
	addic 9,9,-1
	addze 31,31
	bl f11
	xori 9,3,0x57
	addic 9,9,-1
	addze 31,31
	bl F11
	xori 9,3,0x58
	addic 9,9,-1
	addze 31,31
	bl f12
	xori 9,3,0x59
	addic 9,9,-1
	addze 31,31
	bl F12
	xori 9,3,0x5a
	addic 9,9,-1
	addze 31,31
	bl f13
	xori 9,3,0x5b
	addic 9,9,-1
	addze 31,31
	bl F13
	xori 9,3,0x5c
	addic 9,9,-1
	addze 31,31
	bl f14
	xori 9,3,0x5d
	addic 9,9,-1
	addze 31,31
	bl F14
	xori 9,3,0x5e
	addic 9,9,-1
	addze 31,31
	bl f15
	xori 9,3,0x5f
	addic 9,9,-1
	addze 31,31
	bl F15
	xori 9,3,0x60
	addic 9,9,-1
	addze 31,31
	bl f16
	xori 9,3,0x61
	addic 9,9,-1
	addze 31,31
	bl F16
	xori 9,3,0x62
	addic 9,9,-1
	addze 31,31
	bl f17
	xori 9,3,0x63
	addic 9,9,-1
	addze 31,31
	bl F17
	xori 9,3,0x64
	addic 9,9,-1
	addze 31,31
	bl f18
	xori 9,3,0x65
	addic 9,9,-1
	addze 31,31
	bl F18
	xori 9,3,0x66
	addic 9,9,-1
	addze 31,31
	bl f19
	xori 9,3,0x67
	addic 9,9,-1
	addze 31,31
	bl F19
	xori 9,3,0x68
	addic 9,9,-1
	addze 31,31
	bl f20
	xori 9,3,0x69
	addic 9,9,-1
	addze 31,31
	bl F20
	xori 9,3,0x6a
	addic 9,9,-1
	addze 31,31
	bl f21
	xori 9,3,0x6b
	addic 9,9,-1
	addze 31,31
	bl F21
	xori 9,3,0x6c
	addic 9,9,-1
	addze 31,31
	bl f22
	xori 9,3,0x6d
	addic 9,9,-1
	addze 31,31
	bl F22
	xori 9,3,0x6e
	addic 9,9,-1
	addze 31,31
	bl f23
	xori 9,3,0x6f
	addic 9,9,-1
	addze 31,31
	bl F23
	xori 9,3,0x70
	addic 9,9,-1
	addze 31,31
	bl f24
	xori 9,3,0x71
	addic 9,9,-1
	addze 31,31
	bl F24
	xori 9,3,0x72
	addic 9,9,-1
	addze 31,31
	bl f25
	xori 9,3,0x73
	addic 9,9,-1
	addze 31,31
	bl F25
	xori 9,3,0x74
	addic 9,9,-1
	addze 31,31
	bl f26
	xori 9,3,0x75
	addic 9,9,-1
	addze 31,31
	bl F26
	xori 9,3,0x76
	addic 9,9,-1
	addze 31,31
	bl f27
	xori 9,3,0x77
	addic 9,9,-1
	addze 31,31
	bl F27
	xori 9,3,0x78
	addic 9,9,-1
	addze 31,31
	bl f28
	xori 9,3,0x79
	addic 9,9,-1
	addze 31,31
	bl F28
	xori 9,3,0x7a
	addic 9,9,-1
	addze 31,31
	bl f29
	xori 9,3,0x7b
	addic 9,9,-1
	addze 31,31
	bl F29
	xori 9,3,0x7c
	addic 9,9,-1
	addze 31,31
	bl f30
	xori 9,3,0x7d
	addic 9,9,-1
	addze 31,31
	bl F30
	xori 9,3,0x7e
	addic 9,9,-1
	addze 31,31
	bl f31
	xori 9,3,0x7f
	addic 9,9,-1
	addze 31,31
	bl F31
	xori 9,3,0x80
	addic 9,9,-1
	addze 31,31
	bl v0
	xori 9,3,0x81
	addic 9,9,-1
	addze 31,31
	bl V0
	xori 9,3,0x82
	addic 9,9,-1
	addze 31,31
	bl v1
	xori 9,3,0x83
	addic 9,9,-1
	addze 31,31
	bl V1
	xori 9,3,0x84
	addic 9,9,-1
	addze 31,31
	bl v2
	xori 9,3,0x85
	addic 9,9,-1
	addze 31,31
	bl V2
	xori 9,3,0x86
	addic 9,9,-1
	addze 31,31
	bl v3
	xori 9,3,0x87
	addic 9,9,-1
	addze 31,31
	bl V3
	xori 9,3,0x88
	addic 9,9,-1
	addze 31,31
	bl v4
	xori 9,3,0x89
	addic 9,9,-1
	addze 31,31
	bl V4
	xori 9,3,0x8a
	addic 9,9,-1
	addze 31,31
	bl v5
	xori 9,3,0x8b
	addic 9,9,-1
	addze 31,31
	bl V5
	xori 9,3,0x8c
	addic 9,9,-1
	addze 31,31
	bl v6
	xori 9,3,0x8d
	addic 9,9,-1
	addze 31,31
	bl V6
	xori 9,3,0x8e
	addic 9,9,-1
	addze 31,31
	bl v7
	xori 9,3,0x8f
	addic 9,9,-1
	addze 31,31
	bl V7
	xori 9,3,0x90
	addic 9,9,-1
	addze 31,31
	bl v8
	xori 9,3,0x91
	addic 9,9,-1
	addze 31,31
	bl V8
	xori 9,3,0x92
	addic 9,9,-1
	addze 31,31
	bl v9
	xori 9,3,0x93
	addic 9,9,-1
	addze 31,31
	bl V9
	xori 9,3,0x94
	addic 9,9,-1
	addze 31,31
	bl v10
	xori 9,3,0x95
	addic 9,9,-1
	addze 31,31
	bl V10
	xori 9,3,0x96
	addic 9,9,-1
	addze 31,31
	bl v11
	xori 9,3,0x97
	addic 9,9,-1
	addze 31,31
	bl V11
	xori 9,3,0x98
	addic 9,9,-1
	addze 31,31
	bl v12
	xori 9,3,0x99
	addic 9,9,-1
	addze 31,31
	bl V12
	xori 9,3,0x9a
	addic 9,9,-1
	addze 31,31
	bl v13
	xori 9,3,0x9b
	addic 9,9,-1
	addze 31,31
	bl V13
	xori 9,3,0x9c
	addic 9,9,-1
	addze 31,31
	bl v14
	xori 9,3,0x9d
	addic 9,9,-1
	addze 31,31
	bl V14
	xori 9,3,0x9e
	addic 9,9,-1
	addze 31,31
	bl v15
	xori 9,3,0x9f
	addic 9,9,-1
	addze 31,31
	bl V15
	xori 9,3,0xa0
	addic 9,9,-1
	addze 31,31
	bl v16
	xori 9,3,0xa1
	addic 9,9,-1
	addze 31,31
	bl V16
	xori 9,3,0xa2
	addic 9,9,-1
	addze 31,31
	bl v17
	xori 9,3,0xa3
	addic 9,9,-1
	addze 31,31
	bl V17
	xori 9,3,0xa4
	addic 9,9,-1
	addze 31,31
	bl v18
	xori 9,3,0xa5
	addic 9,9,-1
	addze 31,31
	bl V18
	xori 9,3,0xa6
	addic 9,9,-1
	addze 31,31
	bl v19
	xori 9,3,0xa7
	addic 9,9,-1
	addze 31,31
	bl V19
	xori 9,3,0xa8
	addic 9,9,-1
	addze 31,31
	bl v20
	xori 9,3,0xa9
	addic 9,9,-1
	addze 31,31
	bl V20
	xori 9,3,0xaa
	addic 9,9,-1
	addze 31,31
	bl v21
	xori 9,3,0xab
	addic 9,9,-1
	addze 31,31
	bl V21
	xori 9,3,0xac
	addic 9,9,-1
	addze 31,31
	bl v22
	xori 9,3,0xad
	addic 9,9,-1
	addze 31,31
	bl V22
	xori 9,3,0xae
	addic 9,9,-1
	addze 31,31
	bl v23
	xori 9,3,0xaf
	addic 9,9,-1
	addze 31,31
	bl V23
	xori 9,3,0xb0
	addic 9,9,-1
	addze 31,31
	bl v24
	xori 9,3,0xb1
	addic 9,9,-1
	addze 31,31
	bl V24
	xori 9,3,0xb2
	addic 9,9,-1
	addze 31,31
	bl v25
	xori 9,3,0xb3
	addic 9,9,-1
	addze 31,31
	bl V25
	xori 9,3,0xb4
	addic 9,9,-1
	addze 31,31
	bl v26
	xori 9,3,0xb5
	addic 9,9,-1
	addze 31,31
	bl V26
	xori 9,3,0xb6
	addic 9,9,-1
	addze 31,31
	bl v27
	xori 9,3,0xb7
	addic 9,9,-1
	addze 31,31
	bl V27
	xori 9,3,0xb8
	addic 9,9,-1
	addze 31,31
	bl v28
	xori 9,3,0xb9
	addic 9,9,-1
	addze 31,31
	bl V28
	xori 9,3,0xba
	addic 9,9,-1
	addze 31,31
	bl v29
	xori 9,3,0xbb
	addic 9,9,-1
	addze 31,31
	bl V29
	xori 9,3,0xbc
	addic 9,9,-1
	addze 31,31
	bl v30
	xori 9,3,0xbd
	addic 9,9,-1
	addze 31,31
	bl V30
	xori 9,3,0xbe
	addic 9,9,-1
	addze 31,31
	bl v31
	xori 9,3,0xbf
	addic 9,9,-1
	addze 31,31
	bl V31
	xori 9,3,0xc0
	addic 9,9,-1
	addze 31,31
	bl rsp
	xori 9,3,0xc1
	addic 9,9,-1
	addze 31,31
	bl RSP
	xori 9,3,0xc2
	addic 9,9,-1
	addze 31,31
	bl xer
	xori 9,3,0xc3
	addic 9,9,-1
	addze 31,31
	bl XER
	xori 9,3,0xc4
	addic 9,9,-1
	addze 31,31
	bl spr1
	xori 9,3,0xc5
	addic 9,9,-1
	addze 31,31
	bl lr
	xori 9,3,0xc6
	addic 9,9,-1
	addze 31,31
	bl LR
	xori 9,3,0xc7
	addic 9,9,-1
	addze 31,31
	bl spr8
	xori 9,3,0xc8
	addic 9,9,-1
	addze 31,31
	bl ctr
	xori 9,3,0xc9
	addic 9,9,-1
	addze 31,31
	bl CTR
	xori 9,3,0xca
	addic 9,9,-1
	addze 31,31
	bl spr9
	xori 9,3,0xcb
	addic 9,9,-1
	addze 31,31
	bl mq
	xori 9,3,0xcc
	addic 9,9,-1
	addze 31,31
	bl MQ
	xori 9,3,0xcd
	addic 9,9,-1
	addze 31,31
	bl spr0
	xori 9,3,0xce
	addic 9,9,-1
	addze 31,31
	bl rtcu
	xori 9,3,0xcf
	addic 9,9,-1
	addze 31,31
	bl RTCU
	xori 9,3,0xd0
	addic 9,9,-1
	addze 31,31
	bl spr4
	xori 9,3,0xd1
	addic 9,9,-1
	addze 31,31
	bl rtcl
	xori 9,3,0xd2
	addic 9,9,-1
	addze 31,31
	bl RTCL
	xori 9,3,0xd3
	addic 9,9,-1
	addze 31,31
	bl spr5
	xori 9,3,0xd4
	addic 9,9,-1
	addze 31,31
	bl dsisr
	xori 9,3,0xd5
	addic 9,9,-1
	addze 31,31
	bl DSISR
	xori 9,3,0xd6
	addic 9,9,-1
	addze 31,31
	bl spr18
	xori 9,3,0xd7
	addic 9,9,-1
	addze 31,31
	bl dar
	xori 9,3,0xd8
	addic 9,9,-1
	addze 31,31
	bl DAR
	xori 9,3,0xd9
	addic 9,9,-1
	addze 31,31
	bl spr19
	xori 9,3,0xda
	addic 9,9,-1
	addze 31,31
	bl dec
	xori 9,3,0xdb
	addic 9,9,-1
	addze 31,31
	bl DEC
	xori 9,3,0xdc
	addic 9,9,-1
	addze 31,31
	bl spr22
	xori 9,3,0xdd
	addic 9,9,-1
	addze 31,31
	bl sdr1
	xori 9,3,0xde
	addic 9,9,-1
	addze 31,31
	bl SDR1
	xori 9,3,0xdf
	addic 9,9,-1
	addze 31,31
	bl spr25
	xori 9,3,0xe0
	addic 9,9,-1
	addze 31,31
	bl srr0
	xori 9,3,0xe1
	addic 9,9,-1
	addze 31,31
	bl SRR0
	xori 9,3,0xe2
	addic 9,9,-1
	addze 31,31
	bl spr26
	xori 9,3,0xe3
	addic 9,9,-1
	addze 31,31
	bl srr1
	xori 9,3,0xe4
	addic 9,9,-1
	addze 31,31
	bl SRR1
	xori 9,3,0xe5
	addic 9,9,-1
	addze 31,31
	bl spr27
	xori 9,3,0xe6
	addic 9,9,-1
	addze 31,31
	bl eie
	xori 9,3,0xe7
	addic 9,9,-1
	addze 31,31
	bl EIE
	xori 9,3,0xe8
	addic 9,9,-1
	addze 31,31
	bl spr80
	xori 9,3,0xe9
	addic 9,9,-1
	addze 31,31
	bl eid
	xori 9,3,0xea
	addic 9,9,-1
	addze 31,31
	bl EID
	xori 9,3,0xeb
	addic 9,9,-1
	addze 31,31
	bl spr81
	xori 9,3,0xec
	addic 9,9,-1
	addze 31,31
	bl nri
	xori 9,3,0xed
	addic 9,9,-1
	addze 31,31
	bl NRI
	xori 9,3,0xee
	addic 9,9,-1
	addze 31,31
	bl spr82
	xori 9,3,0xef
	addic 9,9,-1
	addze 31,31
	bl cmpa
	xori 9,3,0xf0
	addic 9,9,-1
	addze 31,31
	bl CMPA
	xori 9,3,0xf1
	addic 9,9,-1
	addze 31,31
	bl spr144
	xori 9,3,0xf2
	addic 9,9,-1
	addze 31,31
	bl cmpb
	xori 9,3,0xf3
	addic 9,9,-1
	addze 31,31
	bl CMPB
	xori 9,3,0xf4
	addic 9,9,-1
	addze 31,31
	bl spr145
	xori 9,3,0xf5
	addic 9,9,-1
	addze 31,31
	bl cmpc
	xori 9,3,0xf6
	addic 9,9,-1
	addze 31,31
	bl CMPC
	xori 9,3,0xf7
	addic 9,9,-1
	addze 31,31
	bl spr146
	xori 9,3,0xf8
	addic 9,9,-1
	addze 31,31
	bl cmpd
	xori 9,3,0xf9
	addic 9,9,-1
	addze 31,31
	bl CMPD
	xori 9,3,0xfa
	addic 9,9,-1
	addze 31,31
	bl spr147
	xori 9,3,0xfb
	addic 9,9,-1
	addze 31,31
	bl icr
	xori 9,3,0xfc
	addic 9,9,-1
	addze 31,31
	bl ICR
	xori 9,3,0xfd
	addic 9,9,-1
	addze 31,31
	bl spr148
	xori 9,3,0xfe
	addic 9,9,-1
	addze 31,31
	bl ecr
	xori 9,3,0xff
	addic 9,9,-1
	addze 31,31
	bl ECR
	xori 9,3,0x100
	addic 9,9,-1
	addze 31,31
	bl der
	xori 9,3,0x101
	addic 9,9,-1
	addze 31,31
	bl DER
	xori 9,3,0x102
	addic 9,9,-1
	addze 31,31
	bl spr149
	xori 9,3,0x103
	addic 9,9,-1
	addze 31,31
	bl counta
	xori 9,3,0x104
	addic 9,9,-1
	addze 31,31
	bl COUNTA
	xori 9,3,0x105
	addic 9,9,-1
	addze 31,31
	bl spr150
	xori 9,3,0x106
	addic 9,9,-1
	addze 31,31
	bl countb
	xori 9,3,0x107
	addic 9,9,-1
	addze 31,31
	bl COUNTB
	xori 9,3,0x108
	addic 9,9,-1
	addze 31,31
	bl spr151
	xori 9,3,0x109
	addic 9,9,-1
	addze 31,31
	bl cmpe
	xori 9,3,0x10a
	addic 9,9,-1
	addze 31,31
	bl CMPE
	xori 9,3,0x10b
	addic 9,9,-1
	addze 31,31
	bl spr152
	xori 9,3,0x10c
	addic 9,9,-1
	addze 31,31
	bl cmpf
	xori 9,3,0x10d
	addic 9,9,-1
	addze 31,31
	bl CMPF
	xori 9,3,0x10e
	addic 9,9,-1
	addze 31,31
	bl spr153
	xori 9,3,0x10f
	addic 9,9,-1
	addze 31,31
	bl cmpg
	xori 9,3,0x110
	addic 9,9,-1
	addze 31,31
	bl CMPG
	xori 9,3,0x111
	addic 9,9,-1
	addze 31,31
	bl spr154
	xori 9,3,0x112
	addic 9,9,-1
	addze 31,31
	bl cmph
	xori 9,3,0x113
	addic 9,9,-1
	addze 31,31
	bl CMPH
	xori 9,3,0x114
	addic 9,9,-1
	addze 31,31
	bl spr155
	xori 9,3,0x115
	addic 9,9,-1
	addze 31,31
	bl lctrl1
	xori 9,3,0x116
	addic 9,9,-1
	addze 31,31
	bl LCTRL1
	xori 9,3,0x117
	addic 9,9,-1
	addze 31,31
	bl spr156
	xori 9,3,0x118
	addic 9,9,-1
	addze 31,31
	bl lctrl2
	xori 9,3,0x119
	addic 9,9,-1
	addze 31,31
	bl LCTRL2
	xori 9,3,0x11a
	addic 9,9,-1
	addze 31,31
	bl spr157
	xori 9,3,0x11b
	addic 9,9,-1
	addze 31,31
	bl ictrl
	xori 9,3,0x11c
	addic 9,9,-1
	addze 31,31
	bl ICTRL
	xori 9,3,0x11d
	addic 9,9,-1
	addze 31,31
	bl spr158
	xori 9,3,0x11e
	addic 9,9,-1
	addze 31,31
	bl bar
	xori 9,3,0x11f
	addic 9,9,-1
	addze 31,31
	bl BAR
	xori 9,3,0x120
	addic 9,9,-1
	addze 31,31
	bl spr159
	xori 9,3,0x121
	addic 9,9,-1
	addze 31,31
	bl vrsave
	xori 9,3,0x122
	addic 9,9,-1
	addze 31,31
	bl VRSAVE
	xori 9,3,0x123
	addic 9,9,-1
	addze 31,31
	bl spr256
	xori 9,3,0x124
	addic 9,9,-1
	addze 31,31
	bl tbl
	xori 9,3,0x125
	addic 9,9,-1
	addze 31,31
	bl TBL
	xori 9,3,0x126
	addic 9,9,-1
	addze 31,31
	bl spr268
	xori 9,3,0x127
	addic 9,9,-1
	addze 31,31
	bl tbu
	xori 9,3,0x128
	addic 9,9,-1
	addze 31,31
	bl TBU
	xori 9,3,0x129
	addic 9,9,-1
	addze 31,31
	bl spr269
	xori 9,3,0x12a
	addic 9,9,-1
	addze 31,31
	bl sprg0
	xori 9,3,0x12b
	addic 9,9,-1
	addze 31,31
	bl SPRG0
	xori 9,3,0x12c
	addic 9,9,-1
	addze 31,31
	bl spr272
	xori 9,3,0x12d
	addic 9,9,-1
	addze 31,31
	bl sprg1
	xori 9,3,0x12e
	addic 9,9,-1
	addze 31,31
	bl SPRG1
	xori 9,3,0x12f
	addic 9,9,-1
	addze 31,31
	bl spr273
	xori 9,3,0x130
	addic 9,9,-1
	addze 31,31
	bl sprg2
	xori 9,3,0x131
	addic 9,9,-1
	addze 31,31
	bl SPRG2
	xori 9,3,0x132
	addic 9,9,-1
	addze 31,31
	bl spr274
	xori 9,3,0x133
	addic 9,9,-1
	addze 31,31
	bl sprg3
	xori 9,3,0x134
	addic 9,9,-1
	addze 31,31
	bl SPRG3
	xori 9,3,0x135
	addic 9,9,-1
	addze 31,31
	bl spr275
	xori 9,3,0x136
	addic 9,9,-1
	addze 31,31
	bl ear
	xori 9,3,0x137
	addic 9,9,-1
	addze 31,31
	bl EAR
	xori 9,3,0x138
	addic 9,9,-1
	addze 31,31
	bl spr282
	xori 9,3,0x139
	addic 9,9,-1
	addze 31,31
	bl tbl_write
	xori 9,3,0x13a
	addic 9,9,-1
	addze 31,31
	bl TBL_WRITE
	xori 9,3,0x13b
	addic 9,9,-1
	addze 31,31
	bl spr284
	xori 9,3,0x13c
	addic 9,9,-1
	addze 31,31
	bl tbu_write
	xori 9,3,0x13d
	addic 9,9,-1
	addze 31,31
	bl TBU_WRITE
	xori 9,3,0x13e
	addic 9,9,-1
	addze 31,31
	bl spr285
	xori 9,3,0x13f
	addic 9,9,-1
	addze 31,31
	bl pvr
	xori 9,3,0x140
	addic 9,9,-1
	addze 31,31
	bl PVR
	xori 9,3,0x141
	addic 9,9,-1
	addze 31,31
	bl spr287
	xori 9,3,0x142
	addic 9,9,-1
	addze 31,31
	bl ibat0u
	xori 9,3,0x143
	addic 9,9,-1
	addze 31,31
	bl IBAT0U
	xori 9,3,0x144
	addic 9,9,-1
	addze 31,31
	bl spr528
	xori 9,3,0x145
	addic 9,9,-1
	addze 31,31
	bl mi_gra
	xori 9,3,0x146
	addic 9,9,-1
	addze 31,31
	bl MI_GRA
	xori 9,3,0x147
	addic 9,9,-1
	addze 31,31
	bl ibat0l
	xori 9,3,0x148
	addic 9,9,-1
	addze 31,31
	bl IBAT0L
	xori 9,3,0x149
	addic 9,9,-1
	addze 31,31
	bl spr529
	xori 9,3,0x14a
	addic 9,9,-1
	addze 31,31
	bl ibat1u
	xori 9,3,0x14b
	addic 9,9,-1
	addze 31,31
	bl IBAT1U
	xori 9,3,0x14c
	addic 9,9,-1
	addze 31,31
	bl spr530
	xori 9,3,0x14d
	addic 9,9,-1
	addze 31,31
	bl ibat1l
	xori 9,3,0x14e
	addic 9,9,-1
	addze 31,31
	bl IBAT1L
	xori 9,3,0x14f
	addic 9,9,-1
	addze 31,31
	bl spr531
	xori 9,3,0x150
	addic 9,9,-1
	addze 31,31
	bl ibat2u
	xori 9,3,0x151
	addic 9,9,-1
	addze 31,31
	bl IBAT2U
	xori 9,3,0x152
	addic 9,9,-1
	addze 31,31
	bl spr532
	xori 9,3,0x153
	addic 9,9,-1
	addze 31,31
	bl ibat2l
	xori 9,3,0x154
	addic 9,9,-1
	addze 31,31
	bl IBAT2L
	xori 9,3,0x155
	addic 9,9,-1
	addze 31,31
	bl spr533
	xori 9,3,0x156
	addic 9,9,-1
	addze 31,31
	bl ibat3u
	xori 9,3,0x157
	addic 9,9,-1
	addze 31,31
	bl IBAT3U
	xori 9,3,0x158
	addic 9,9,-1
	addze 31,31
	bl spr534
	xori 9,3,0x159
	addic 9,9,-1
	addze 31,31
	bl ibat3l
	xori 9,3,0x15a
	addic 9,9,-1
	addze 31,31
	bl IBAT3L
	xori 9,3,0x15b
	addic 9,9,-1
	addze 31,31
	bl spr535
	xori 9,3,0x15c
	addic 9,9,-1
	addze 31,31
	bl dbat0u
	xori 9,3,0x15d
	addic 9,9,-1
	addze 31,31
	bl DBAT0U
	xori 9,3,0x15e
	addic 9,9,-1
	addze 31,31
	bl spr536
	xori 9,3,0x15f
	addic 9,9,-1
	addze 31,31
	bl l2u_gra
	xori 9,3,0x160
	addic 9,9,-1
	addze 31,31
	bl L2U_GRA
	xori 9,3,0x161
	addic 9,9,-1
	addze 31,31
	bl dbat0l
	xori 9,3,0x162
	addic 9,9,-1
	addze 31,31
	bl DBAT0L
	xori 9,3,0x163
	addic 9,9,-1
	addze 31,31
	bl spr537
	xori 9,3,0x164
	addic 9,9,-1
	addze 31,31
	bl dbat1u
	xori 9,3,0x165
	addic 9,9,-1
	addze 31,31
	bl DBAT1U
	xori 9,3,0x166
	addic 9,9,-1
	addze 31,31
	bl spr538
	xori 9,3,0x167
	addic 9,9,-1
	addze 31,31
	bl dbat1l
	xori 9,3,0x168
	addic 9,9,-1
	addze 31,31
	bl DBAT1L
	xori 9,3,0x169
	addic 9,9,-1
	addze 31,31
	bl spr539
	xori 9,3,0x16a
	addic 9,9,-1
	addze 31,31
	bl dbat2u
	xori 9,3,0x16b
	addic 9,9,-1
	addze 31,31
	bl DBAT2U
	xori 9,3,0x16c
	addic 9,9,-1
	addze 31,31
	bl spr540
	xori 9,3,0x16d
	addic 9,9,-1
	addze 31,31
	bl dbat2l
	xori 9,3,0x16e
	addic 9,9,-1
	addze 31,31
	bl DBAT2L
	xori 9,3,0x16f
	addic 9,9,-1
	addze 31,31
	bl spr541
	xori 9,3,0x170
	addic 9,9,-1
	addze 31,31
	bl dbat3u
	xori 9,3,0x171
	addic 9,9,-1
	addze 31,31
	bl DBAT3U
	xori 9,3,0x172
	addic 9,9,-1
	addze 31,31
	bl spr542
	xori 9,3,0x173
	addic 9,9,-1
	addze 31,31
	bl dbat3l
	xori 9,3,0x174
	addic 9,9,-1
	addze 31,31
	bl DBAT3L
	xori 9,3,0x175
	addic 9,9,-1
	addze 31,31
	bl spr543
	xori 9,3,0x176
	addic 9,9,-1
	addze 31,31
	bl ic_cst
	xori 9,3,0x177
	addic 9,9,-1
	addze 31,31
	bl IC_CST
	xori 9,3,0x178
	addic 9,9,-1
	addze 31,31
	bl spr560
	xori 9,3,0x179
	addic 9,9,-1
	addze 31,31
	bl iccst
	xori 9,3,0x17a
	addic 9,9,-1
	addze 31,31
	bl ICCST
	xori 9,3,0x17b
	addic 9,9,-1
	addze 31,31
	bl bbcmcr
	xori 9,3,0x17c
	addic 9,9,-1
	addze 31,31
	bl BBCMCR
	xori 9,3,0x17d
	addic 9,9,-1
	addze 31,31
	bl ic_adr
	xori 9,3,0x17e
	addic 9,9,-1
	addze 31,31
	bl IC_ADR
	xori 9,3,0x17f
	addic 9,9,-1
	addze 31,31
	bl spr561
	xori 9,3,0x180
	addic 9,9,-1
	addze 31,31
	bl icadr
	xori 9,3,0x181
	addic 9,9,-1
	addze 31,31
	bl ICADR
	xori 9,3,0x182
	addic 9,9,-1
	addze 31,31
	bl ic_dat
	xori 9,3,0x183
	addic 9,9,-1
	addze 31,31
	bl IC_DAT
	xori 9,3,0x184
	addic 9,9,-1
	addze 31,31
	bl spr562
	xori 9,3,0x185
	addic 9,9,-1
	addze 31,31
	bl icdat
	xori 9,3,0x186
	addic 9,9,-1
	addze 31,31
	bl ICDAT
	xori 9,3,0x187
	addic 9,9,-1
	addze 31,31
	bl dc_cst
	xori 9,3,0x188
	addic 9,9,-1
	addze 31,31
	bl DC_CST
	xori 9,3,0x189
	addic 9,9,-1
	addze 31,31
	bl spr568
	xori 9,3,0x18a
	addic 9,9,-1
	addze 31,31
	bl l2u_mcr
	xori 9,3,0x18b
	addic 9,9,-1
	addze 31,31
	bl L2U_MCR
	xori 9,3,0x18c
	addic 9,9,-1
	addze 31,31
	bl dc_adr
	xori 9,3,0x18d
	addic 9,9,-1
	addze 31,31
	bl DC_ADR
	xori 9,3,0x18e
	addic 9,9,-1
	addze 31,31
	bl spr569
	xori 9,3,0x18f
	addic 9,9,-1
	addze 31,31
	bl dc_dat
	xori 9,3,0x190
	addic 9,9,-1
	addze 31,31
	bl DC_DAT
	xori 9,3,0x191
	addic 9,9,-1
	addze 31,31
	bl spr570
	xori 9,3,0x192
	addic 9,9,-1
	addze 31,31
	bl dpdr
	xori 9,3,0x193
	addic 9,9,-1
	addze 31,31
	bl DPDR
	xori 9,3,0x194
	addic 9,9,-1
	addze 31,31
	bl spr630
	xori 9,3,0x195
	addic 9,9,-1
	addze 31,31
	bl dpir
	xori 9,3,0x196
	addic 9,9,-1
	addze 31,31
	bl DPIR
	xori 9,3,0x197
	addic 9,9,-1
	addze 31,31
	bl spr631
	xori 9,3,0x198
	addic 9,9,-1
	addze 31,31
	bl immr
	xori 9,3,0x199
	addic 9,9,-1
	addze 31,31
	bl IMMR
	xori 9,3,0x19a
	addic 9,9,-1
	addze 31,31
	bl spr638
	xori 9,3,0x19b
	addic 9,9,-1
	addze 31,31
	bl mi_ctr
	xori 9,3,0x19c
	addic 9,9,-1
	addze 31,31
	bl MI_CTR
	xori 9,3,0x19d
	addic 9,9,-1
	addze 31,31
	bl spr784
	xori 9,3,0x19e
	addic 9,9,-1
	addze 31,31
	bl mi_rba0
	xori 9,3,0x19f
	addic 9,9,-1
	addze 31,31
	bl MI_RBA0
	xori 9,3,0x1a0
	addic 9,9,-1
	addze 31,31
	bl mi_rba1
	xori 9,3,0x1a1
	addic 9,9,-1
	addze 31,31
	bl MI_RBA1
	xori 9,3,0x1a2
	addic 9,9,-1
	addze 31,31
	bl spr785
	xori 9,3,0x1a3
	addic 9,9,-1
	addze 31,31
	bl mi_rba2
	xori 9,3,0x1a4
	addic 9,9,-1
	addze 31,31
	bl MI_RBA2
	xori 9,3,0x1a5
	addic 9,9,-1
	addze 31,31
	bl spr786
	xori 9,3,0x1a6
	addic 9,9,-1
	addze 31,31
	bl mi_ap
	xori 9,3,0x1a7
	addic 9,9,-1
	addze 31,31
	bl MI_AP
	xori 9,3,0x1a8
	addic 9,9,-1
	addze 31,31
	bl mi_epn
	xori 9,3,0x1a9
	addic 9,9,-1
	addze 31,31
	bl MI_EPN
	xori 9,3,0x1aa
	addic 9,9,-1
	addze 31,31
	bl spr787
	xori 9,3,0x1ab
	addic 9,9,-1
	addze 31,31
	bl mi_rba3
	xori 9,3,0x1ac
	addic 9,9,-1
	addze 31,31
	bl MI_RBA3
	xori 9,3,0x1ad
	addic 9,9,-1
	addze 31,31
	bl mi_twc
	xori 9,3,0x1ae
	addic 9,9,-1
	addze 31,31
	bl MI_TWC
	xori 9,3,0x1af
	addic 9,9,-1
	addze 31,31
	bl spr789
	xori 9,3,0x1b0
	addic 9,9,-1
	addze 31,31
	bl mi_l1dl2p
	xori 9,3,0x1b1
	addic 9,9,-1
	addze 31,31
	bl MI_L1DL2P
	xori 9,3,0x1b2
	addic 9,9,-1
	addze 31,31
	bl mi_rpn
	xori 9,3,0x1b3
	addic 9,9,-1
	addze 31,31
	bl MI_RPN
	xori 9,3,0x1b4
	addic 9,9,-1
	addze 31,31
	bl spr790
	xori 9,3,0x1b5
	addic 9,9,-1
	addze 31,31
	bl md_ctr
	xori 9,3,0x1b6
	addic 9,9,-1
	addze 31,31
	bl MD_CTR
	xori 9,3,0x1b7
	addic 9,9,-1
	addze 31,31
	bl spr792
	xori 9,3,0x1b8
	addic 9,9,-1
	addze 31,31
	bl l2u_rba0
	xori 9,3,0x1b9
	addic 9,9,-1
	addze 31,31
	bl L2U_RBA0
	xori 9,3,0x1ba
	addic 9,9,-1
	addze 31,31
	bl l2u_rba1
	xori 9,3,0x1bb
	addic 9,9,-1
	addze 31,31
	bl L2U_RBA1
	xori 9,3,0x1bc
	addic 9,9,-1
	addze 31,31
	bl spr793
	xori 9,3,0x1bd
	addic 9,9,-1
	addze 31,31
	bl m_casid
	xori 9,3,0x1be
	addic 9,9,-1
	addze 31,31
	bl M_CASID
	xori 9,3,0x1bf
	addic 9,9,-1
	addze 31,31
	bl md_ap
	xori 9,3,0x1c0
	addic 9,9,-1
	addze 31,31
	bl MD_AP
	xori 9,3,0x1c1
	addic 9,9,-1
	addze 31,31
	bl spr794
	xori 9,3,0x1c2
	addic 9,9,-1
	addze 31,31
	bl l2u_rba2
	xori 9,3,0x1c3
	addic 9,9,-1
	addze 31,31
	bl L2U_RBA2
	xori 9,3,0x1c4
	addic 9,9,-1
	addze 31,31
	bl l2u_rba3
	xori 9,3,0x1c5
	addic 9,9,-1
	addze 31,31
	bl L2U_RBA3
	xori 9,3,0x1c6
	addic 9,9,-1
	addze 31,31
	bl spr795
	xori 9,3,0x1c7
	addic 9,9,-1
	addze 31,31
	bl md_epn
	xori 9,3,0x1c8
	addic 9,9,-1
	addze 31,31
	bl MD_EPN
	xori 9,3,0x1c9
	addic 9,9,-1
	addze 31,31
	bl m_twb
	xori 9,3,0x1ca
	addic 9,9,-1
	addze 31,31
	bl M_TWB
	xori 9,3,0x1cb
	addic 9,9,-1
	addze 31,31
	bl spr796
	xori 9,3,0x1cc
	addic 9,9,-1
	addze 31,31
	bl md_l1p
	xori 9,3,0x1cd
	addic 9,9,-1
	addze 31,31
	bl MD_L1P
	xori 9,3,0x1ce
	addic 9,9,-1
	addze 31,31
	bl md_twc
	xori 9,3,0x1cf
	addic 9,9,-1
	addze 31,31
	bl MD_TWC
	xori 9,3,0x1d0
	addic 9,9,-1
	addze 31,31
	bl spr797
	xori 9,3,0x1d1
	addic 9,9,-1
	addze 31,31
	bl md_l1dl2p
	xori 9,3,0x1d2
	addic 9,9,-1
	addze 31,31
	bl MD_L1DL2P
	xori 9,3,0x1d3
	addic 9,9,-1
	addze 31,31
	bl md_rpn
	xori 9,3,0x1d4
	addic 9,9,-1
	addze 31,31
	bl MD_RPN
	xori 9,3,0x1d5
	addic 9,9,-1
	addze 31,31
	bl spr798
	xori 9,3,0x1d6
	addic 9,9,-1
	addze 31,31
	bl m_tw
	xori 9,3,0x1d7
	addic 9,9,-1
	addze 31,31
	bl M_TW
	xori 9,3,0x1d8
	addic 9,9,-1
	addze 31,31
	bl spr799
	xori 9,3,0x1d9
	addic 9,9,-1
	addze 31,31
	bl m_save
	xori 9,3,0x1da
	addic 9,9,-1
	addze 31,31
	bl M_SAVE
	xori 9,3,0x1db
	addic 9,9,-1
	addze 31,31
	bl mi_dbcam
	xori 9,3,0x1dc
	addic 9,9,-1
	addze 31,31
	bl MI_DBCAM
	xori 9,3,0x1dd
	addic 9,9,-1
	addze 31,31
	bl spr816
	xori 9,3,0x1de
	addic 9,9,-1
	addze 31,31
	bl mi_cam
	xori 9,3,0x1df
	addic 9,9,-1
	addze 31,31
	bl MI_CAM
	xori 9,3,0x1e0
	addic 9,9,-1
	addze 31,31
	bl mi_ra0
	xori 9,3,0x1e1
	addic 9,9,-1
	addze 31,31
	bl MI_RA0
	xori 9,3,0x1e2
	addic 9,9,-1
	addze 31,31
	bl mi_ra1
	xori 9,3,0x1e3
	addic 9,9,-1
	addze 31,31
	bl MI_RA1
	xori 9,3,0x1e4
	addic 9,9,-1
	addze 31,31
	bl spr817
	xori 9,3,0x1e5
	addic 9,9,-1
	addze 31,31
	bl mi_dbram0
	xori 9,3,0x1e6
	addic 9,9,-1
	addze 31,31
	bl MI_DBRAM0
	xori 9,3,0x1e7
	addic 9,9,-1
	addze 31,31
	bl mi_ram0
	xori 9,3,0x1e8
	addic 9,9,-1
	addze 31,31
	bl MI_RAM0
	xori 9,3,0x1e9
	addic 9,9,-1
	addze 31,31
	bl mi_dbram1
	xori 9,3,0x1ea
	addic 9,9,-1
	addze 31,31
	bl MI_DBRAM1
	xori 9,3,0x1eb
	addic 9,9,-1
	addze 31,31
	bl spr818
	xori 9,3,0x1ec
	addic 9,9,-1
	addze 31,31
	bl mi_ram1
	xori 9,3,0x1ed
	addic 9,9,-1
	addze 31,31
	bl MI_RAM1
	xori 9,3,0x1ee
	addic 9,9,-1
	addze 31,31
	bl mi_ra2
	xori 9,3,0x1ef
	addic 9,9,-1
	addze 31,31
	bl MI_RA2
	xori 9,3,0x1f0
	addic 9,9,-1
	addze 31,31
	bl mi_ra3
	xori 9,3,0x1f1
	addic 9,9,-1
	addze 31,31
	bl MI_RA3
	xori 9,3,0x1f2
	addic 9,9,-1
	addze 31,31
	bl spr819
	xori 9,3,0x1f3
	addic 9,9,-1
	addze 31,31
	bl md_dbcam
	xori 9,3,0x1f4
	addic 9,9,-1
	addze 31,31
	bl MD_DBCAM
	xori 9,3,0x1f5
	addic 9,9,-1
	addze 31,31
	bl spr824
	xori 9,3,0x1f6
	addic 9,9,-1
	addze 31,31
	bl md_cam
	xori 9,3,0x1f7
	addic 9,9,-1
	addze 31,31
	bl MD_CAM
	xori 9,3,0x1f8
	addic 9,9,-1
	addze 31,31
	bl l2u_ra0
	xori 9,3,0x1f9
	addic 9,9,-1
	addze 31,31
	bl L2U_RA0
	xori 9,3,0x1fa
	addic 9,9,-1
	addze 31,31
	bl l2u_ra1
	xori 9,3,0x1fb
	addic 9,9,-1
	addze 31,31
	bl L2U_RA1
	xori 9,3,0x1fc
	addic 9,9,-1
	addze 31,31
	bl spr825
	xori 9,3,0x1fd
	addic 9,9,-1
	addze 31,31
	bl md_dbram0
	xori 9,3,0x1fe
	addic 9,9,-1
	addze 31,31
	bl MD_DBRAM0
	xori 9,3,0x1ff
	addic 9,9,-1
	addze 31,31
	bl md_ram0
	xori 9,3,0x200
	addic 9,9,-1
	addze 31,31
	bl MD_RAM0
	xori 9,3,0x201
	addic 9,9,-1
	addze 31,31
	bl md_dbram1
	xori 9,3,0x202
	addic 9,9,-1
	addze 31,31
	bl MD_DBRAM1
	xori 9,3,0x203
	addic 9,9,-1
	addze 31,31
	bl spr826
	xori 9,3,0x204
	addic 9,9,-1
	addze 31,31
	bl md_ram1
	xori 9,3,0x205
	addic 9,9,-1
	addze 31,31
	bl MD_RAM1
	xori 9,3,0x206
	addic 9,9,-1
	addze 31,31
	bl l2u_ra2
	xori 9,3,0x207
	addic 9,9,-1
	addze 31,31
	bl L2U_RA2
	xori 9,3,0x208
	addic 9,9,-1
	addze 31,31
	bl l2u_ra3
	xori 9,3,0x209
	addic 9,9,-1
	addze 31,31
	bl L2U_RA3
	xori 9,3,0x20a
	addic 9,9,-1
	addze 31,31
	bl spr827
	xori 9,3,0x20b
	addic 9,9,-1
	addze 31,31
	bl ummcr0
	xori 9,3,0x20c
	addic 9,9,-1
	addze 31,31
	bl UMMCR0
	xori 9,3,0x20d
	addic 9,9,-1
	addze 31,31
	bl spr936
	xori 9,3,0x20e
	addic 9,9,-1
	addze 31,31
	bl upmc1
	xori 9,3,0x20f
	addic 9,9,-1
	addze 31,31
	bl UPMC1
	xori 9,3,0x210
	addic 9,9,-1
	addze 31,31
	bl spr937
	xori 9,3,0x211
	addic 9,9,-1
	addze 31,31
	bl upmc2
	xori 9,3,0x212
	addic 9,9,-1
	addze 31,31
	bl UPMC2
	xori 9,3,0x213
	addic 9,9,-1
	addze 31,31
	bl spr938
	xori 9,3,0x214
	addic 9,9,-1
	addze 31,31
	bl usia
	xori 9,3,0x215
	addic 9,9,-1
	addze 31,31
	bl USIA
	xori 9,3,0x216
	addic 9,9,-1
	addze 31,31
	bl spr939
	xori 9,3,0x217
	addic 9,9,-1
	addze 31,31
	bl ummcr1
	xori 9,3,0x218
	addic 9,9,-1
	addze 31,31
	bl UMMCR1
	xori 9,3,0x219
	addic 9,9,-1
	addze 31,31
	bl spr940
	xori 9,3,0x21a
	addic 9,9,-1
	addze 31,31
	bl upmc3
	xori 9,3,0x21b
	addic 9,9,-1
	addze 31,31
	bl UPMC3
	xori 9,3,0x21c
	addic 9,9,-1
	addze 31,31
	bl spr941
	xori 9,3,0x21d
	addic 9,9,-1
	addze 31,31
	bl upmc4
	xori 9,3,0x21e
	addic 9,9,-1
	addze 31,31
	bl UPMC4
	xori 9,3,0x21f
	addic 9,9,-1
	addze 31,31
	bl spr942
	xori 9,3,0x220
	addic 9,9,-1
	addze 31,31
	bl zpr
	xori 9,3,0x221
	addic 9,9,-1
	addze 31,31
	bl ZPR
	xori 9,3,0x222
	addic 9,9,-1
	addze 31,31
	bl spr944
	xori 9,3,0x223
	addic 9,9,-1
	addze 31,31
	bl pid
	xori 9,3,0x224
	addic 9,9,-1
	addze 31,31
	bl PID
	xori 9,3,0x225
	addic 9,9,-1
	addze 31,31
	bl spr945
	xori 9,3,0x226
	addic 9,9,-1
	addze 31,31
	bl mmcr0
	xori 9,3,0x227
	addic 9,9,-1
	addze 31,31
	bl MMCR0
	xori 9,3,0x228
	addic 9,9,-1
	addze 31,31
	bl spr952
	xori 9,3,0x229
	addic 9,9,-1
	addze 31,31
	bl pmc1
	xori 9,3,0x22a
	addic 9,9,-1
	addze 31,31
	bl PMC1
	xori 9,3,0x22b
	addic 9,9,-1
	addze 31,31
	bl spr953
	xori 9,3,0x22c
	addic 9,9,-1
	addze 31,31
	bl sgr
	xori 9,3,0x22d
	addic 9,9,-1
	addze 31,31
	bl SGR
	xori 9,3,0x22e
	addic 9,9,-1
	addze 31,31
	bl pmc2
	xori 9,3,0x22f
	addic 9,9,-1
	addze 31,31
	bl PMC2
	xori 9,3,0x230
	addic 9,9,-1
	addze 31,31
	bl spr954
	xori 9,3,0x231
	addic 9,9,-1
	addze 31,31
	bl dcwr
	xori 9,3,0x232
	addic 9,9,-1
	addze 31,31
	bl DCWR
	xori 9,3,0x233
	addic 9,9,-1
	addze 31,31
	bl sia
	xori 9,3,0x234
	addic 9,9,-1
	addze 31,31
	bl SIA
	xori 9,3,0x235
	addic 9,9,-1
	addze 31,31
	bl spr955
	xori 9,3,0x236
	addic 9,9,-1
	addze 31,31
	bl sler
	xori 9,3,0x237
	addic 9,9,-1
	addze 31,31
	bl SLER
	xori 9,3,0x238
	addic 9,9,-1
	addze 31,31
	bl mmcr1
	xori 9,3,0x239
	addic 9,9,-1
	addze 31,31
	bl MMCR1
	xori 9,3,0x23a
	addic 9,9,-1
	addze 31,31
	bl spr956
	xori 9,3,0x23b
	addic 9,9,-1
	addze 31,31
	bl pmc3
	xori 9,3,0x23c
	addic 9,9,-1
	addze 31,31
	bl PMC3
	xori 9,3,0x23d
	addic 9,9,-1
	addze 31,31
	bl spr957
	xori 9,3,0x23e
	addic 9,9,-1
	addze 31,31
	bl pmc4
	xori 9,3,0x23f
	addic 9,9,-1
	addze 31,31
	bl PMC4
	xori 9,3,0x240
	addic 9,9,-1
	addze 31,31
	bl spr958
	xori 9,3,0x241
	addic 9,9,-1
	addze 31,31
	bl sda
	xori 9,3,0x242
	addic 9,9,-1
	addze 31,31
	bl SDA
	xori 9,3,0x243
	addic 9,9,-1
	addze 31,31
	bl spr959
	xori 9,3,0x244
	addic 9,9,-1
	addze 31,31
	bl tbhu
	xori 9,3,0x245
	addic 9,9,-1
	addze 31,31
	bl TBHU
	xori 9,3,0x246
	addic 9,9,-1
	addze 31,31
	bl spr972
	xori 9,3,0x247
	addic 9,9,-1
	addze 31,31
	bl tblu
	xori 9,3,0x248
	addic 9,9,-1
	addze 31,31
	bl TBLU
	xori 9,3,0x249
	addic 9,9,-1
	addze 31,31
	bl spr973
	xori 9,3,0x24a
	addic 9,9,-1
	addze 31,31
	bl dmiss
	xori 9,3,0x24b
	addic 9,9,-1
	addze 31,31
	bl DMISS
	xori 9,3,0x24c
	addic 9,9,-1
	addze 31,31
	bl spr976
	xori 9,3,0x24d
	addic 9,9,-1
	addze 31,31
	bl dcmp
	xori 9,3,0x24e
	addic 9,9,-1
	addze 31,31
	bl DCMP
	xori 9,3,0x24f
	addic 9,9,-1
	addze 31,31
	bl spr977
	xori 9,3,0x250
	addic 9,9,-1
	addze 31,31
	bl hash1
	xori 9,3,0x251
	addic 9,9,-1
	addze 31,31
	bl HASH1
	xori 9,3,0x252
	addic 9,9,-1
	addze 31,31
	bl spr978
	xori 9,3,0x253
	addic 9,9,-1
	addze 31,31
	bl hash2
	xori 9,3,0x254
	addic 9,9,-1
	addze 31,31
	bl HASH2
	xori 9,3,0x255
	addic 9,9,-1
	addze 31,31
	bl spr979
	xori 9,3,0x256
	addic 9,9,-1
	addze 31,31
	bl icdbdr
	xori 9,3,0x257
	addic 9,9,-1
	addze 31,31
	bl ICDBDR
	xori 9,3,0x258
	addic 9,9,-1
	addze 31,31
	bl imiss
	xori 9,3,0x259
	addic 9,9,-1
	addze 31,31
	bl IMISS
	xori 9,3,0x25a
	addic 9,9,-1
	addze 31,31
	bl spr980
	xori 9,3,0x25b
	addic 9,9,-1
	addze 31,31
	bl esr
	xori 9,3,0x25c
	addic 9,9,-1
	addze 31,31
	bl ESR
	xori 9,3,0x25d
	addic 9,9,-1
	addze 31,31
	bl icmp
	xori 9,3,0x25e
	addic 9,9,-1
	addze 31,31
	bl ICMP
	xori 9,3,0x25f
	addic 9,9,-1
	addze 31,31
	bl spr981
	xori 9,3,0x260
	addic 9,9,-1
	addze 31,31
	bl dear
	xori 9,3,0x261
	addic 9,9,-1
	addze 31,31
	bl DEAR
	xori 9,3,0x262
	addic 9,9,-1
	addze 31,31
	bl rpa
	xori 9,3,0x263
	addic 9,9,-1
	addze 31,31
	bl RPA
	xori 9,3,0x264
	addic 9,9,-1
	addze 31,31
	bl spr982
	xori 9,3,0x265
	addic 9,9,-1
	addze 31,31
	bl evpr
	xori 9,3,0x266
	addic 9,9,-1
	addze 31,31
	bl EVPR
	xori 9,3,0x267
	addic 9,9,-1
	addze 31,31
	bl cdbcr
	xori 9,3,0x268
	addic 9,9,-1
	addze 31,31
	bl CDBCR
	xori 9,3,0x269
	addic 9,9,-1
	addze 31,31
	bl spr983
	xori 9,3,0x26a
	addic 9,9,-1
	addze 31,31
	bl tsr
	xori 9,3,0x26b
	addic 9,9,-1
	addze 31,31
	bl TSR
	xori 9,3,0x26c
	addic 9,9,-1
	addze 31,31
	bl spr984
	xori 9,3,0x26d
	addic 9,9,-1
	addze 31,31
	bl tcr
	xori 9,3,0x26e
	addic 9,9,-1
	addze 31,31
	bl TCR
	xori 9,3,0x26f
	addic 9,9,-1
	addze 31,31
	bl spr986
	xori 9,3,0x270
	addic 9,9,-1
	addze 31,31
	bl ibr
	xori 9,3,0x271
	addic 9,9,-1
	addze 31,31
	bl IBR
	xori 9,3,0x272
	addic 9,9,-1
	addze 31,31
	bl pit
	xori 9,3,0x273
	addic 9,9,-1
	addze 31,31
	bl PIT
	xori 9,3,0x274
	addic 9,9,-1
	addze 31,31
	bl spr987
	xori 9,3,0x275
	addic 9,9,-1
	addze 31,31
	bl esasrr
	xori 9,3,0x276
	addic 9,9,-1
	addze 31,31
	bl ESASRR
	xori 9,3,0x277
	addic 9,9,-1
	addze 31,31
	bl tbhi
	xori 9,3,0x278
	addic 9,9,-1
	addze 31,31
	bl TBHI
	xori 9,3,0x279
	addic 9,9,-1
	addze 31,31
	bl spr988
	xori 9,3,0x27a
	addic 9,9,-1
	addze 31,31
	bl tblo
	xori 9,3,0x27b
	addic 9,9,-1
	addze 31,31
	bl TBLO
	xori 9,3,0x27c
	addic 9,9,-1
	addze 31,31
	bl spr989
	xori 9,3,0x27d
	addic 9,9,-1
	addze 31,31
	bl srr2
	xori 9,3,0x27e
	addic 9,9,-1
	addze 31,31
	bl SRR2
	xori 9,3,0x27f
	addic 9,9,-1
	addze 31,31
	bl spr990
	xori 9,3,0x280
	addic 9,9,-1
	addze 31,31
	bl sebr
	xori 9,3,0x281
	addic 9,9,-1
	addze 31,31
	bl SEBR
	xori 9,3,0x282
	addic 9,9,-1
	addze 31,31
	bl srr3
	xori 9,3,0x283
	addic 9,9,-1
	addze 31,31
	bl SRR3
	xori 9,3,0x284
	addic 9,9,-1
	addze 31,31
	bl spr991
	xori 9,3,0x285
	addic 9,9,-1
	addze 31,31
	bl ser
	xori 9,3,0x286
	addic 9,9,-1
	addze 31,31
	bl SER
	xori 9,3,0x287
	addic 9,9,-1
	addze 31,31
	bl hid0
	xori 9,3,0x288
	addic 9,9,-1
	addze 31,31
	bl HID0
	xori 9,3,0x289
	addic 9,9,-1
	addze 31,31
	bl spr1008
	xori 9,3,0x28a
	addic 9,9,-1
	addze 31,31
	bl dbsr
	xori 9,3,0x28b
	addic 9,9,-1
	addze 31,31
	bl DBSR
	xori 9,3,0x28c
	addic 9,9,-1
	addze 31,31
	bl hid1
	xori 9,3,0x28d
	addic 9,9,-1
	addze 31,31
	bl HID1
	xori 9,3,0x28e
	addic 9,9,-1
	addze 31,31
	bl spr1009
	xori 9,3,0x28f
	addic 9,9,-1
	addze 31,31
	bl hid2
	xori 9,3,0x290
	addic 9,9,-1
	addze 31,31
	bl HID2
	xori 9,3,0x291
	addic 9,9,-1
	addze 31,31
	bl spr1010
	xori 9,3,0x292
	addic 9,9,-1
	addze 31,31
	bl iabr
	xori 9,3,0x293
	addic 9,9,-1
	addze 31,31
	bl IABR
	xori 9,3,0x294
	addic 9,9,-1
	addze 31,31
	bl dbcr
	xori 9,3,0x295
	addic 9,9,-1
	addze 31,31
	bl DBCR
	xori 9,3,0x296
	addic 9,9,-1
	addze 31,31
	bl spr1011
	xori 9,3,0x297
	addic 9,9,-1
	addze 31,31
	bl spr920
	xori 9,3,0x298
	addic 9,9,-1
	addze 31,31
	bl iac1
	xori 9,3,0x299
	addic 9,9,-1
	addze 31,31
	bl IAC1
	xori 9,3,0x29a
	addic 9,9,-1
	addze 31,31
	bl spr1012
	xori 9,3,0x29b
	addic 9,9,-1
	addze 31,31
	bl iac
	xori 9,3,0x29c
	addic 9,9,-1
	addze 31,31
	bl IAC
	xori 9,3,0x29d
	addic 9,9,-1
	addze 31,31
	bl dabr
	xori 9,3,0x29e
	addic 9,9,-1
	addze 31,31
	bl DABR
	xori 9,3,0x29f
	addic 9,9,-1
	addze 31,31
	bl spr1013
	xori 9,3,0x2a0
	addic 9,9,-1
	addze 31,31
	bl iac2
	xori 9,3,0x2a1
	addic 9,9,-1
	addze 31,31
	bl IAC2
	xori 9,3,0x2a2
	addic 9,9,-1
	addze 31,31
	bl hid5
	xori 9,3,0x2a3
	addic 9,9,-1
	addze 31,31
	bl HID5
	xori 9,3,0x2a4
	addic 9,9,-1
	addze 31,31
	bl dac1
	xori 9,3,0x2a5
	addic 9,9,-1
	addze 31,31
	bl DAC1
	xori 9,3,0x2a6
	addic 9,9,-1
	addze 31,31
	bl spr1014
	xori 9,3,0x2a7
	addic 9,9,-1
	addze 31,31
	bl dac
	xori 9,3,0x2a8
	addic 9,9,-1
	addze 31,31
	bl DAC
	xori 9,3,0x2a9
	addic 9,9,-1
	addze 31,31
	bl dac2
	xori 9,3,0x2aa
	addic 9,9,-1
	addze 31,31
	bl DAC2
	xori 9,3,0x2ab
	addic 9,9,-1
	addze 31,31
	bl spr1015
	xori 9,3,0x2ac
	addic 9,9,-1
	addze 31,31
	bl l2cr
	xori 9,3,0x2ad
	addic 9,9,-1
	addze 31,31
	bl L2CR
	xori 9,3,0x2ae
	addic 9,9,-1
	addze 31,31
	bl spr1017
	xori 9,3,0x2af
	addic 9,9,-1
	addze 31,31
	bl dccr
	xori 9,3,0x2b0
	addic 9,9,-1
	addze 31,31
	bl DCCR
	xori 9,3,0x2b1
	addic 9,9,-1
	addze 31,31
	bl spr1018
	xori 9,3,0x2b2
	addic 9,9,-1
	addze 31,31
	bl iccr
	xori 9,3,0x2b3
	addic 9,9,-1
	addze 31,31
	bl ICCR
	xori 9,3,0x2b4
	addic 9,9,-1
	addze 31,31
	bl spr1019
	xori 9,3,0x2b5
	addic 9,9,-1
	addze 31,31
	bl ictc
	xori 9,3,0x2b6
	addic 9,9,-1
	addze 31,31
	bl ICTC
	xori 9,3,0x2b7
	addic 9,9,-1
	addze 31,31
	bl pbl1
	xori 9,3,0x2b8
	addic 9,9,-1
	addze 31,31
	bl PBL1
	xori 9,3,0x2b9
	addic 9,9,-1
	addze 31,31
	bl spr1020
	xori 9,3,0x2ba
	addic 9,9,-1
	addze 31,31
	bl thrm1
	xori 9,3,0x2bb
	addic 9,9,-1
	addze 31,31
	bl THRM1
	xori 9,3,0x2bc
	addic 9,9,-1
	addze 31,31
	bl pbu1
	xori 9,3,0x2bd
	addic 9,9,-1
	addze 31,31
	bl PBU1
	xori 9,3,0x2be
	addic 9,9,-1
	addze 31,31
	bl spr1021
	xori 9,3,0x2bf
	addic 9,9,-1
	addze 31,31
	bl thrm2
	xori 9,3,0x2c0
	addic 9,9,-1
	addze 31,31
	bl THRM2
	xori 9,3,0x2c1
	addic 9,9,-1
	addze 31,31
	bl fpecr
	xori 9,3,0x2c2
	addic 9,9,-1
	addze 31,31
	bl FPECR
	xori 9,3,0x2c3
	addic 9,9,-1
	addze 31,31
	bl spr1022
	xori 9,3,0x2c4
	addic 9,9,-1
	addze 31,31
	bl pbl2
	xori 9,3,0x2c5
	addic 9,9,-1
	addze 31,31
	bl PBL2
	xori 9,3,0x2c6
	addic 9,9,-1
	addze 31,31
	bl pir
	xori 9,3,0x2c7
	addic 9,9,-1
	addze 31,31
	bl PIR
	xori 9,3,0x2c8
	addic 9,9,-1
	addze 31,31
	bl spr1023
	xori 9,3,0x2c9
	addic 9,9,-1
	addze 31,31
	bl thrm3
	xori 9,3,0x2ca
	addic 9,9,-1
	addze 31,31
	bl THRM3
	xori 9,3,0x2cb
	addic 9,9,-1
	addze 31,31
	bl hid15
	xori 9,3,0x2cc
	addic 9,9,-1
	addze 31,31
	bl HID15
	xori 9,3,0x2cd
	addic 9,9,-1
	addze 31,31
	bl pbu2
	xori 9,3,0x2ce
	addic 9,9,-1
	addze 31,31
	bl PBU2
	xori 9,3,0x2cf
	addic 9,9,-1
	addze 31,31
	bl exisr
	xori 9,3,0x2d0
	addic 9,9,-1
	addze 31,31
	bl EXISR
	xori 9,3,0x2d1
	addic 9,9,-1
	addze 31,31
	bl dcr64
	xori 9,3,0x2d2
	addic 9,9,-1
	addze 31,31
	bl exier
	xori 9,3,0x2d3
	addic 9,9,-1
	addze 31,31
	bl EXIER
	xori 9,3,0x2d4
	addic 9,9,-1
	addze 31,31
	bl dcr66
	xori 9,3,0x2d5
	addic 9,9,-1
	addze 31,31
	bl brh0
	xori 9,3,0x2d6
	addic 9,9,-1
	addze 31,31
	bl BRH0
	xori 9,3,0x2d7
	addic 9,9,-1
	addze 31,31
	bl dcr112
	xori 9,3,0x2d8
	addic 9,9,-1
	addze 31,31
	bl brh1
	xori 9,3,0x2d9
	addic 9,9,-1
	addze 31,31
	bl BRH1
	xori 9,3,0x2da
	addic 9,9,-1
	addze 31,31
	bl dcr113
	xori 9,3,0x2db
	addic 9,9,-1
	addze 31,31
	bl brh2
	xori 9,3,0x2dc
	addic 9,9,-1
	addze 31,31
	bl BRH2
	xori 9,3,0x2dd
	addic 9,9,-1
	addze 31,31
	bl dcr114
	xori 9,3,0x2de
	addic 9,9,-1
	addze 31,31
	bl brh3
	xori 9,3,0x2df
	addic 9,9,-1
	addze 31,31
	bl BRH3
	xori 9,3,0x2e0
	addic 9,9,-1
	addze 31,31
	bl dcr115
	xori 9,3,0x2e1
	addic 9,9,-1
	addze 31,31
	bl brh4
	xori 9,3,0x2e2
	addic 9,9,-1
	addze 31,31
	bl BRH4
	xori 9,3,0x2e3
	addic 9,9,-1
	addze 31,31
	bl dcr116
	xori 9,3,0x2e4
	addic 9,9,-1
	addze 31,31
	bl brh5
	xori 9,3,0x2e5
	addic 9,9,-1
	addze 31,31
	bl BRH5
	xori 9,3,0x2e6
	addic 9,9,-1
	addze 31,31
	bl dcr117
	xori 9,3,0x2e7
	addic 9,9,-1
	addze 31,31
	bl brh6
	xori 9,3,0x2e8
	addic 9,9,-1
	addze 31,31
	bl BRH6
	xori 9,3,0x2e9
	addic 9,9,-1
	addze 31,31
	bl dcr118
	xori 9,3,0x2ea
	addic 9,9,-1
	addze 31,31
	bl brh7
	xori 9,3,0x2eb
	addic 9,9,-1
	addze 31,31
	bl BRH7
	xori 9,3,0x2ec
	addic 9,9,-1
	addze 31,31
	bl dcr119
	xori 9,3,0x2ed
	addic 9,9,-1
	addze 31,31
	bl br0
	xori 9,3,0x2ee
	addic 9,9,-1
	addze 31,31
	bl BR0
	xori 9,3,0x2ef
	addic 9,9,-1
	addze 31,31
	bl dcr128
	xori 9,3,0x2f0
	addic 9,9,-1
	addze 31,31
	bl brcr0
	xori 9,3,0x2f1
	addic 9,9,-1
	addze 31,31
	bl BRCR0
	xori 9,3,0x2f2
	addic 9,9,-1
	addze 31,31
	bl br1
	xori 9,3,0x2f3
	addic 9,9,-1
	addze 31,31
	bl BR1
	xori 9,3,0x2f4
	addic 9,9,-1
	addze 31,31
	bl dcr129
	xori 9,3,0x2f5
	addic 9,9,-1
	addze 31,31
	bl brcr1
	xori 9,3,0x2f6
	addic 9,9,-1
	addze 31,31
	bl BRCR1
	xori 9,3,0x2f7
	addic 9,9,-1
	addze 31,31
	bl br2
	xori 9,3,0x2f8
	addic 9,9,-1
	addze 31,31
	bl BR2
	xori 9,3,0x2f9
	addic 9,9,-1
	addze 31,31
	bl dcr130
	xori 9,3,0x2fa
	addic 9,9,-1
	addze 31,31
	bl brcr2
	xori 9,3,0x2fb
	addic 9,9,-1
	addze 31,31
	bl BRCR2
	xori 9,3,0x2fc
	addic 9,9,-1
	addze 31,31
	bl br3
	xori 9,3,0x2fd
	addic 9,9,-1
	addze 31,31
	bl BR3
	xori 9,3,0x2fe
	addic 9,9,-1
	addze 31,31
	bl dcr131
	xori 9,3,0x2ff
	addic 9,9,-1
	addze 31,31
	bl brcr3
	xori 9,3,0x300
	addic 9,9,-1
	addze 31,31
	bl BRCR3
	xori 9,3,0x301
	addic 9,9,-1
	addze 31,31
	bl br4
	xori 9,3,0x302
	addic 9,9,-1
	addze 31,31
	bl BR4
	xori 9,3,0x303
	addic 9,9,-1
	addze 31,31
	bl dcr132
	xori 9,3,0x304
	addic 9,9,-1
	addze 31,31
	bl brcr4
	xori 9,3,0x305
	addic 9,9,-1
	addze 31,31
	bl BRCR4
	xori 9,3,0x306
	addic 9,9,-1
	addze 31,31
	bl br5
	xori 9,3,0x307
	addic 9,9,-1
	addze 31,31
	bl BR5
	xori 9,3,0x308
	addic 9,9,-1
	addze 31,31
	bl dcr133
	xori 9,3,0x309
	addic 9,9,-1
	addze 31,31
	bl brcr5
	xori 9,3,0x30a
	addic 9,9,-1
	addze 31,31
	bl BRCR5
	xori 9,3,0x30b
	addic 9,9,-1
	addze 31,31
	bl br6
	xori 9,3,0x30c
	addic 9,9,-1
	addze 31,31
	bl BR6
	xori 9,3,0x30d
	addic 9,9,-1
	addze 31,31
	bl dcr134
	xori 9,3,0x30e
	addic 9,9,-1
	addze 31,31
	bl brcr6
	xori 9,3,0x30f
	addic 9,9,-1
	addze 31,31
	bl BRCR6
	xori 9,3,0x310
	addic 9,9,-1
	addze 31,31
	bl br7
	xori 9,3,0x311
	addic 9,9,-1
	addze 31,31
	bl BR7
	xori 9,3,0x312
	addic 9,9,-1
	addze 31,31
	bl dcr135
	xori 9,3,0x313
	addic 9,9,-1
	addze 31,31
	bl brcr7
	xori 9,3,0x314
	addic 9,9,-1
	addze 31,31
	bl BRCR7
	xori 9,3,0x315
	addic 9,9,-1
	addze 31,31
	bl bear
	xori 9,3,0x316
	addic 9,9,-1
	addze 31,31
	bl BEAR
	xori 9,3,0x317
	addic 9,9,-1
	addze 31,31
	bl dcr144
	xori 9,3,0x318
	addic 9,9,-1
	addze 31,31
	bl besr
	xori 9,3,0x319
	addic 9,9,-1
	addze 31,31
	bl BESR
	xori 9,3,0x31a
	addic 9,9,-1
	addze 31,31
	bl dcr145
	xori 9,3,0x31b
	addic 9,9,-1
	addze 31,31
	bl besr0
	xori 9,3,0x31c
	addic 9,9,-1
	addze 31,31
	bl BESR0
	xori 9,3,0x31d
	addic 9,9,-1
	addze 31,31
	bl iocr
	xori 9,3,0x31e
	addic 9,9,-1
	addze 31,31
	bl IOCR
	xori 9,3,0x31f
	addic 9,9,-1
	addze 31,31
	bl dcr160
	xori 9,3,0x320
	addic 9,9,-1
	addze 31,31
	bl pmcr0
	xori 9,3,0x321
	addic 9,9,-1
	addze 31,31
	bl PMCR0
	xori 9,3,0x322
	addic 9,9,-1
	addze 31,31
	bl dcr161
	xori 9,3,0x323
	addic 9,9,-1
	addze 31,31
	bl dmacr0
	xori 9,3,0x324
	addic 9,9,-1
	addze 31,31
	bl DMACR0
	xori 9,3,0x325
	addic 9,9,-1
	addze 31,31
	bl dcr192
	xori 9,3,0x326
	addic 9,9,-1
	addze 31,31
	bl dmact0
	xori 9,3,0x327
	addic 9,9,-1
	addze 31,31
	bl DMACT0
	xori 9,3,0x328
	addic 9,9,-1
	addze 31,31
	bl dcr193
	xori 9,3,0x329
	addic 9,9,-1
	addze 31,31
	bl dmada0
	xori 9,3,0x32a
	addic 9,9,-1
	addze 31,31
	bl DMADA0
	xori 9,3,0x32b
	addic 9,9,-1
	addze 31,31
	bl dcr194
	xori 9,3,0x32c
	addic 9,9,-1
	addze 31,31
	bl dmasa0
	xori 9,3,0x32d
	addic 9,9,-1
	addze 31,31
	bl DMASA0
	xori 9,3,0x32e
	addic 9,9,-1
	addze 31,31
	bl dcr195
	xori 9,3,0x32f
	addic 9,9,-1
	addze 31,31
	bl dmacc0
	xori 9,3,0x330
	addic 9,9,-1
	addze 31,31
	bl DMACC0
	xori 9,3,0x331
	addic 9,9,-1
	addze 31,31
	bl dcr196
	xori 9,3,0x332
	addic 9,9,-1
	addze 31,31
	bl dmacr1
	xori 9,3,0x333
	addic 9,9,-1
	addze 31,31
	bl DMACR1
	xori 9,3,0x334
	addic 9,9,-1
	addze 31,31
	bl dcr200
	xori 9,3,0x335
	addic 9,9,-1
	addze 31,31
	bl dmact1
	xori 9,3,0x336
	addic 9,9,-1
	addze 31,31
	bl DMACT1
	xori 9,3,0x337
	addic 9,9,-1
	addze 31,31
	bl dcr201
	xori 9,3,0x338
	addic 9,9,-1
	addze 31,31
	bl dmada1
	xori 9,3,0x339
	addic 9,9,-1
	addze 31,31
	bl DMADA1
	xori 9,3,0x33a
	addic 9,9,-1
	addze 31,31
	bl dcr202
	xori 9,3,0x33b
	addic 9,9,-1
	addze 31,31
	bl dmasa1
	xori 9,3,0x33c
	addic 9,9,-1
	addze 31,31
	bl DMASA1
	xori 9,3,0x33d
	addic 9,9,-1
	addze 31,31
	bl dcr203
	xori 9,3,0x33e
	addic 9,9,-1
	addze 31,31
	bl dmacc1
	xori 9,3,0x33f
	addic 9,9,-1
	addze 31,31
	bl DMACC1
	xori 9,3,0x340
	addic 9,9,-1
	addze 31,31
	bl dcr204
	xori 9,3,0x341
	addic 9,9,-1
	addze 31,31
	bl dmacr2
	xori 9,3,0x342
	addic 9,9,-1
	addze 31,31
	bl DMACR2
	xori 9,3,0x343
	addic 9,9,-1
	addze 31,31
	bl dcr208
	xori 9,3,0x344
	addic 9,9,-1
	addze 31,31
	bl dmact2
	xori 9,3,0x345
	addic 9,9,-1
	addze 31,31
	bl DMACT2
	xori 9,3,0x346
	addic 9,9,-1
	addze 31,31
	bl dcr209
	xori 9,3,0x347
	addic 9,9,-1
	addze 31,31
	bl dmada2
	xori 9,3,0x348
	addic 9,9,-1
	addze 31,31
	bl DMADA2
	xori 9,3,0x349
	addic 9,9,-1
	addze 31,31
	bl dcr210
	xori 9,3,0x34a
	addic 9,9,-1
	addze 31,31
	bl dmasa2
	xori 9,3,0x34b
	addic 9,9,-1
	addze 31,31
	bl DMASA2
	xori 9,3,0x34c
	addic 9,9,-1
	addze 31,31
	bl dcr211
	xori 9,3,0x34d
	addic 9,9,-1
	addze 31,31
	bl dmacc2
	xori 9,3,0x34e
	addic 9,9,-1
	addze 31,31
	bl DMACC2
	xori 9,3,0x34f
	addic 9,9,-1
	addze 31,31
	bl dcr212
	xori 9,3,0x350
	addic 9,9,-1
	addze 31,31
	bl dmacr3
	xori 9,3,0x351
	addic 9,9,-1
	addze 31,31
	bl DMACR3
	xori 9,3,0x352
	addic 9,9,-1
	addze 31,31
	bl dcr216
	xori 9,3,0x353
	addic 9,9,-1
	addze 31,31
	bl dmact3
	xori 9,3,0x354
	addic 9,9,-1
	addze 31,31
	bl DMACT3
	xori 9,3,0x355
	addic 9,9,-1
	addze 31,31
	bl dcr217
	xori 9,3,0x356
	addic 9,9,-1
	addze 31,31
	bl dmada3
	xori 9,3,0x357
	addic 9,9,-1
	addze 31,31
	bl DMADA3
	xori 9,3,0x358
	addic 9,9,-1
	addze 31,31
	bl dcr218
	xori 9,3,0x359
	addic 9,9,-1
	addze 31,31
	bl dmasa3
	xori 9,3,0x35a
	addic 9,9,-1
	addze 31,31
	bl DMASA3
	xori 9,3,0x35b
	addic 9,9,-1
	addze 31,31
	bl dcr219
	xori 9,3,0x35c
	addic 9,9,-1
	addze 31,31
	bl dmacc3
	xori 9,3,0x35d
	addic 9,9,-1
	addze 31,31
	bl DMACC3
	xori 9,3,0x35e
	addic 9,9,-1
	addze 31,31
	bl dcr220
	xori 9,3,0x35f
	addic 9,9,-1
	addze 31,31
	bl dmasr
	xori 9,3,0x360
	addic 9,9,-1
	addze 31,31
	bl DMASR
	xori 9,3,0x361
	addic 9,9,-1
	addze 31,31
	bl dcr224
	xori 9,3,0x362
	addic 9,9,-1
	addze 31,31
	bl macro
	xori 9,3,0x363
	addic 9,9,-1
	addze 31,31
	bl endm
	xori 9,3,0x364
	addic 9,9,-1
	addze 31,31
	bl section
	xori 9,3,0x365
	addic 9,9,-1
	addze 31,31
	bl text
	xori 9,3,0x366
	addic 9,9,-1
	addze 31,31
	bl data
	xori 9,3,0x367
	addic 9,9,-1
	addze 31,31
	bl rodata
	xori 9,3,0x368
	addic 9,9,-1
	addze 31,31
	bl bss
	xori 9,3,0x369
	addic 9,9,-1
	addze 31,31
	bl sdata
	xori 9,3,0x36a
	addic 9,9,-1
	addze 31,31
	bl sdata2
	xori 9,3,0x36b
	addic 9,9,-1
	addze 31,31
	bl sbss
	xori 9,3,0x36c
	addic 9,9,-1
	addze 31,31
	bl sbss2
	xori 9,3,0x36d
	addic 9,9,-1
	addze 31,31
	bl debug
	xori 9,3,0x36e
	addic 9,9,-1
	addze 31,31
	bl previous
	xori 9,3,0x36f
	addic 9,9,-1
	addze 31,31
	bl equ
	xori 9,3,0x370
	addic 9,9,-1
	addze 31,31
	bl set
	xori 9,3,0x371
	addic 9,9,-1
	addze 31,31
	bl textequ
	xori 9,3,0x372
	addic 9,9,-1
	addze 31,31
	bl byte
	xori 9,3,0x373
	addic 9,9,-1
	addze 31,31
	bl space
	xori 9,3,0x374
	addic 9,9,-1
	addze 31,31
	bl fill
	xori 9,3,0x375
	addic 9,9,-1
	addze 31,31
	bl ascii
	xori 9,3,0x376
	addic 9,9,-1
	addze 31,31
	bl asciz
	xori 9,3,0x377
	addic 9,9,-1
	addze 31,31
	bl align
	xori 9,3,0x378
	addic 9,9,-1
	addze 31,31
	bl org
	xori 9,3,0x379
	addic 9,9,-1
	addze 31,31
	bl offset
	xori 9,3,0x37a
	addic 9,9,-1
	addze 31,31
	bl global
	xori 9,3,0x37b
	addic 9,9,-1
	addze 31,31
	bl globl
	xori 9,3,0x37c
	addic 9,9,-1
	addze 31,31
	bl export
	xori 9,3,0x37d
	addic 9,9,-1
	addze 31,31
	bl import
	xori 9,3,0x37e
	addic 9,9,-1
	addze 31,31
	bl public
	xori 9,3,0x37f
	addic 9,9,-1
	addze 31,31
	bl weak
	xori 9,3,0x380
	addic 9,9,-1
	addze 31,31
	bl force_active
	xori 9,3,0x381
	addic 9,9,-1
	addze 31,31
	bl include
	xori 9,3,0x382
	addic 9,9,-1
	addze 31,31
	bl end
	xori 9,3,0x383
	addic 9,9,-1
	addze 31,31
	bl endian
	xori 9,3,0x384
	addic 9,9,-1
	addze 31,31
	bl error
	xori 9,3,0x385
	addic 9,9,-1
	addze 31,31
	bl option
	xori 9,3,0x386
	addic 9,9,-1
	addze 31,31
	bl file
	xori 9,3,0x387
	addic 9,9,-1
	addze 31,31
	bl function
	xori 9,3,0x388
	addic 9,9,-1
	addze 31,31
	bl line
	xori 9,3,0x389
	addic 9,9,-1
	addze 31,31
	bl size
	xori 9,3,0x38a
	addic 9,9,-1
	addze 31,31
	bl type
	xori 9,3,0x38b
	addic 9,9,-1
	addze 31,31
	bl word
	xori 9,3,0x38c
	addic 9,9,-1
	addze 31,31
	bl zero
	xori 9,3,0x38d
	addic 9,9,-1
	addze 31,31
	bl machine
	xori 9,3,0x38e
	addic 9,9,-1
	addze 31,31
	bl gnu_attribute
	xori 9,3,0x38f
	addic 9,9,-1
	addze 31,31
	bl addrsig
	xori 9,3,0x390
	addic 9,9,-1
	addze 31,31
	bl addrsig_sym
	xori 9,3,0x391
	addic 9,9,-1
	addze 31,31
	bl abort
	xori 9,3,0x392
	addic 9,9,-1
	addze 31,31
	bl balign
	xori 9,3,0x393
	addic 9,9,-1
	addze 31,31
	bl balignw
	xori 9,3,0x394
	addic 9,9,-1
	addze 31,31
	bl balignl
	xori 9,3,0x395
	addic 9,9,-1
	addze 31,31
	bl comm
	xori 9,3,0x396
	addic 9,9,-1
	addze 31,31
	bl def
	xori 9,3,0x397
	addic 9,9,-1
	addze 31,31
	bl desc
	xori 9,3,0x398
	addic 9,9,-1
	addze 31,31
	bl dim
	xori 9,3,0x399
	addic 9,9,-1
	addze 31,31
	bl eject
	xori 9,3,0x39a
	addic 9,9,-1
	addze 31,31
	bl endef
	xori 9,3,0x39b
	addic 9,9,-1
	addze 31,31
	bl hword
	xori 9,3,0x39c
	addic 9,9,-1
	addze 31,31
	bl ident
	xori 9,3,0x39d
	addic 9,9,-1
	addze 31,31
	bl lcomm
	xori 9,3,0x39e
	addic 9,9,-1
	addze 31,31
	bl lflags
	xori 9,3,0x39f
	addic 9,9,-1
	addze 31,31
	bl list
	xori 9,3,0x3a0
	addic 9,9,-1
	addze 31,31
	bl ln
	xori 9,3,0x3a1
	addic 9,9,-1
	addze 31,31
	bl nolist
	xori 9,3,0x3a2
	addic 9,9,-1
	addze 31,31
	bl psize
	xori 9,3,0x3a3
	addic 9,9,-1
	addze 31,31
	bl p2align
	xori 9,3,0x3a4
	addic 9,9,-1
	addze 31,31
	bl p2alignw
	xori 9,3,0x3a5
	addic 9,9,-1
	addze 31,31
	bl p2alignl
	xori 9,3,0x3a6
	addic 9,9,-1
	addze 31,31
	bl sbttl
	xori 9,3,0x3a7
	addic 9,9,-1
	addze 31,31
	bl scl
	xori 9,3,0x3a8
	addic 9,9,-1
	addze 31,31
	bl single
	xori 9,3,0x3a9
	addic 9,9,-1
	addze 31,31
	bl skip
	xori 9,3,0x3aa
	addic 9,9,-1
	addze 31,31
	bl stabd
	xori 9,3,0x3ab
	addic 9,9,-1
	addze 31,31
	bl stabn
	xori 9,3,0x3ac
	addic 9,9,-1
	addze 31,31
	bl stabs
	xori 9,3,0x3ad
	addic 9,9,-1
	addze 31,31
	bl string
	xori 9,3,0x3ae
	addic 9,9,-1
	addze 31,31
	bl tag
	xori 9,3,0x3af
	addic 9,9,-1
	addze 31,31
	bl title
	xori 9,3,0x3b0
	addic 9,9,-1
	addze 31,31
	bl val
	xori 9,3,0x3b1
	addic 9,9,-1
	addze 31,31
	bl rept
	xori 9,3,0x3b2
	addic 9,9,-1
	addze 31,31
	bl endr
	xori 9,3,0x3b3
	addic 9,9,-1
	addze 31,31
	bl irp
	xori 9,3,0x3b4
	addic 9,9,-1
	addze 31,31
	bl irpc
	xori 9,3,0x3b5
	addic 9,9,-1
	addze 31,31
	bl hidden
	xori 9,3,0x3b6
	addic 9,9,-1
	addze 31,31
	bl protected
	xori 9,3,0x3b7
	addic 9,9,-1
	addze 31,31
	bl internal
	xori 9,3,0x3b8
	addic 9,9,-1
	addze 31,31
	bl local
	xori 9,3,0x3b9
	addic 9,9,-1
	addze 31,31
	bl pushsection
	xori 9,3,0x3ba
	addic 9,9,-1
	addze 31,31
	bl popsection
	xori 9,3,0x3bb
	addic 9,9,-1
	addze 31,31
	bl b
	xori 9,3,0x3bc
	addic 9,9,-1
	addze 31,31
	bl bl
	xori 9,3,0x3bd
	addic 9,9,-1
	addze 31,31
	bl blr
	xori 9,3,0x3be
	addic 9,9,-1
	addze 31,31
	bl li
	xori 9,3,0x3bf
	addic 9,9,-1
	addze 31,31
	bl lis
	xori 9,3,0x3c0
	addic 9,9,-1
	addze 31,31
	bl nop
	xori 9,3,0x3c1
	addic 9,9,-1
	addze 31,31
	bl add
	xori 9,3,0x3c2
	addic 9,9,-1
	addze 31,31
	bl mr
	xori 9,3,0x3c3
	addic 9,9,-1
	addze 31,31
	bl sc
	xori 9,3,0x3c4
	addic 9,9,-1
	addze 31,31
	bl lwz
	xori 9,3,0x3c5
	addic 9,9,-1
	addze 31,31
	bl stw
	xori 9,3,0x3c6
	addic 9,9,-1
	addze 31,31
	bl cmpw
	xori 9,3,0x3c7
	addic 9,9,-1
	addze 31,31
	bl mtctr
	xori 9,3,0x3c8
	addic 9,9,-1
	addze 31,31
	bl bctr
	xori 9,3,0x3c9
	addic 9,9,-1
	addze 31,31
	cmpwi 0,31,0
	bne- 0,.L19
.L2:
	lis 28,.LANCHOR0@ha
	lis 27,.LC1@ha
	la 28,.LANCHOR0@l(28)
	la 27,.LC1@l(27)
	addi 29,28,-4
	li 30,1
	addi 28,28,3872
.L7:
	lwzu 9,4(29)
	mtctr 9
	bctrl
	cmpw 0,3,30
	beq- 0,.L4
	slwi 9,30,2
	li 5,0
	lwzx 4,9,28
	lbz 9,0(4)
	cmpwi 0,9,0
	beq- 0,.L5
.L6:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L6
.L5:
	li 3,1
	addi 31,31,1
	bl sys_write
	li 5,1
	mr 4,27
	li 3,1
	bl sys_write
.L4:
	addi 30,30,1
	cmplwi 0,30,970
	bne+ 0,.L7
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L1
	li 3,42
.L1:
	lwz 0,36(1)
	lwz 27,12(1)
	lwz 28,16(1)
	mtlr 0
	lwz 29,20(1)
	lwz 30,24(1)
	lwz 31,28(1)
	addi 1,1,32
	blr
.L19:
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	mr 9,4
.L3:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L3
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	la 4,.LC1@l(4)
	li 5,1
	li 3,1
	bl sys_write
	b .L2
	.size	main,.-main
	.section	.rodata.str1.4
	.align 2
.LC2:
	.string	"r0"
	.align 2
.LC3:
	.string	"R0"
	.align 2
.LC4:
	.string	"r1"
	.align 2
.LC5:
	.string	"R1"
	.align 2
.LC6:
	.string	"r2"
	.align 2
.LC7:
	.string	"R2"
	.align 2
.LC8:
	.string	"r3"
	.align 2
.LC9:
	.string	"R3"
	.align 2
.LC10:
	.string	"r4"
	.align 2
.LC11:
	.string	"R4"
	.align 2
.LC12:
	.string	"r5"
	.align 2
.LC13:
	.string	"R5"
	.align 2
.LC14:
	.string	"r6"
	.align 2
.LC15:
	.string	"R6"
	.align 2
.LC16:
	.string	"r7"
	.align 2
.LC17:
	.string	"R7"
	.align 2
.LC18:
	.string	"r8"
	.align 2
.LC19:
	.string	"R8"
	.align 2
.LC20:
	.string	"r9"
	.align 2
.LC21:
	.string	"R9"
	.align 2
.LC22:
	.string	"r10"
	.align 2
.LC23:
	.string	"R10"
	.align 2
.LC24:
	.string	"r11"
	.align 2
.LC25:
	.string	"R11"
	.align 2
.LC26:
	.string	"r12"
	.align 2
.LC27:
	.string	"R12"
	.align 2
.LC28:
	.string	"r13"
	.align 2
.LC29:
	.string	"R13"
	.align 2
.LC30:
	.string	"r14"
	.align 2
.LC31:
	.string	"R14"
	.align 2
.LC32:
	.string	"r15"
	.align 2
.LC33:
	.string	"R15"
	.align 2
.LC34:
	.string	"r16"
	.align 2
.LC35:
	.string	"R16"
	.align 2
.LC36:
	.string	"r17"
	.align 2
.LC37:
	.string	"R17"
	.align 2
.LC38:
	.string	"r18"
	.align 2
.LC39:
	.string	"R18"
	.align 2
.LC40:
	.string	"r19"
	.align 2
.LC41:
	.string	"R19"
	.align 2
.LC42:
	.string	"r20"
	.align 2
.LC43:
	.string	"R20"
	.align 2
.LC44:
	.string	"r21"
	.align 2
.LC45:
	.string	"R21"
	.align 2
.LC46:
	.string	"r22"
	.align 2
.LC47:
	.string	"R22"
	.align 2
.LC48:
	.string	"r23"
	.align 2
.LC49:
	.string	"R23"
	.align 2
.LC50:
	.string	"r24"
	.align 2
.LC51:
	.string	"R24"
	.align 2
.LC52:
	.string	"r25"
	.align 2
.LC53:
	.string	"R25"
	.align 2
.LC54:
	.string	"r26"
	.align 2
.LC55:
	.string	"R26"
	.align 2
.LC56:
	.string	"r27"
	.align 2
.LC57:
	.string	"R27"
	.align 2
.LC58:
	.string	"r28"
	.align 2
.LC59:
	.string	"R28"
	.align 2
.LC60:
	.string	"r29"
	.align 2
.LC61:
	.string	"R29"
	.align 2
.LC62:
	.string	"r30"
	.align 2
.LC63:
	.string	"R30"
	.align 2
.LC64:
	.string	"r31"
	.align 2
.LC65:
	.string	"R31"
	.align 2
.LC66:
	.string	"f0"
	.align 2
.LC67:
	.string	"F0"
	.align 2
.LC68:
	.string	"f1"
	.align 2
.LC69:
	.string	"F1"
	.align 2
.LC70:
	.string	"f2"
	.align 2
.LC71:
	.string	"F2"
	.align 2
.LC72:
	.string	"f3"
	.align 2
.LC73:
	.string	"F3"
	.align 2
.LC74:
	.string	"f4"
	.align 2
.LC75:
	.string	"F4"
	.align 2
.LC76:
	.string	"f5"
	.align 2
.LC77:
	.string	"F5"
	.align 2
.LC78:
	.string	"f6"
	.align 2
.LC79:
	.string	"F6"
	.align 2
.LC80:
	.string	"f7"
	.align 2
.LC81:
	.string	"F7"
	.align 2
.LC82:
	.string	"f8"
	.align 2
.LC83:
	.string	"F8"
	.align 2
.LC84:
	.string	"f9"
	.align 2
.LC85:
	.string	"F9"
	.align 2
.LC86:
	.string	"f10"
	.align 2
.LC87:
	.string	"F10"
	.align 2
.LC88:
	.string	"f11"
	.align 2
.LC89:
	.string	"F11"
	.align 2
.LC90:
	.string	"f12"
	.align 2
.LC91:
	.string	"F12"
	.align 2
.LC92:
	.string	"f13"
	.align 2
.LC93:
	.string	"F13"
	.align 2
.LC94:
	.string	"f14"
	.align 2
.LC95:
	.string	"F14"
	.align 2
.LC96:
	.string	"f15"
	.align 2
.LC97:
	.string	"F15"
	.align 2
.LC98:
	.string	"f16"
	.align 2
.LC99:
	.string	"F16"
	.align 2
.LC100:
	.string	"f17"
	.align 2
.LC101:
	.string	"F17"
	.align 2
.LC102:
	.string	"f18"
	.align 2
.LC103:
	.string	"F18"
	.align 2
.LC104:
	.string	"f19"
	.align 2
.LC105:
	.string	"F19"
	.align 2
.LC106:
	.string	"f20"
	.align 2
.LC107:
	.string	"F20"
	.align 2
.LC108:
	.string	"f21"
	.align 2
.LC109:
	.string	"F21"
	.align 2
.LC110:
	.string	"f22"
	.align 2
.LC111:
	.string	"F22"
	.align 2
.LC112:
	.string	"f23"
	.align 2
.LC113:
	.string	"F23"
	.align 2
.LC114:
	.string	"f24"
	.align 2
.LC115:
	.string	"F24"
	.align 2
.LC116:
	.string	"f25"
	.align 2
.LC117:
	.string	"F25"
	.align 2
.LC118:
	.string	"f26"
	.align 2
.LC119:
	.string	"F26"
	.align 2
.LC120:
	.string	"f27"
	.align 2
.LC121:
	.string	"F27"
	.align 2
.LC122:
	.string	"f28"
	.align 2
.LC123:
	.string	"F28"
	.align 2
.LC124:
	.string	"f29"
	.align 2
.LC125:
	.string	"F29"
	.align 2
.LC126:
	.string	"f30"
	.align 2
.LC127:
	.string	"F30"
	.align 2
.LC128:
	.string	"f31"
	.align 2
.LC129:
	.string	"F31"
	.align 2
.LC130:
	.string	"v0"
	.align 2
.LC131:
	.string	"V0"
	.align 2
.LC132:
	.string	"v1"
	.align 2
.LC133:
	.string	"V1"
	.align 2
.LC134:
	.string	"v2"
	.align 2
.LC135:
	.string	"V2"
	.align 2
.LC136:
	.string	"v3"
	.align 2
.LC137:
	.string	"V3"
	.align 2
.LC138:
	.string	"v4"
	.align 2
.LC139:
	.string	"V4"
	.align 2
.LC140:
	.string	"v5"
	.align 2
.LC141:
	.string	"V5"
	.align 2
.LC142:
	.string	"v6"
	.align 2
.LC143:
	.string	"V6"
	.align 2
.LC144:
	.string	"v7"
	.align 2
.LC145:
	.string	"V7"
	.align 2
.LC146:
	.string	"v8"
	.align 2
.LC147:
	.string	"V8"
	.align 2
.LC148:
	.string	"v9"
	.align 2
.LC149:
	.string	"V9"
	.align 2
.LC150:
	.string	"v10"
	.align 2
.LC151:
	.string	"V10"
	.align 2
.LC152:
	.string	"v11"
	.align 2
.LC153:
	.string	"V11"
	.align 2
.LC154:
	.string	"v12"
	.align 2
.LC155:
	.string	"V12"
	.align 2
.LC156:
	.string	"v13"
	.align 2
.LC157:
	.string	"V13"
	.align 2
.LC158:
	.string	"v14"
	.align 2
.LC159:
	.string	"V14"
	.align 2
.LC160:
	.string	"v15"
	.align 2
.LC161:
	.string	"V15"
	.align 2
.LC162:
	.string	"v16"
	.align 2
.LC163:
	.string	"V16"
	.align 2
.LC164:
	.string	"v17"
	.align 2
.LC165:
	.string	"V17"
	.align 2
.LC166:
	.string	"v18"
	.align 2
.LC167:
	.string	"V18"
	.align 2
.LC168:
	.string	"v19"
	.align 2
.LC169:
	.string	"V19"
	.align 2
.LC170:
	.string	"v20"
	.align 2
.LC171:
	.string	"V20"
	.align 2
.LC172:
	.string	"v21"
	.align 2
.LC173:
	.string	"V21"
	.align 2
.LC174:
	.string	"v22"
	.align 2
.LC175:
	.string	"V22"
	.align 2
.LC176:
	.string	"v23"
	.align 2
.LC177:
	.string	"V23"
	.align 2
.LC178:
	.string	"v24"
	.align 2
.LC179:
	.string	"V24"
	.align 2
.LC180:
	.string	"v25"
	.align 2
.LC181:
	.string	"V25"
	.align 2
.LC182:
	.string	"v26"
	.align 2
.LC183:
	.string	"V26"
	.align 2
.LC184:
	.string	"v27"
	.align 2
.LC185:
	.string	"V27"
	.align 2
.LC186:
	.string	"v28"
	.align 2
.LC187:
	.string	"V28"
	.align 2
.LC188:
	.string	"v29"
	.align 2
.LC189:
	.string	"V29"
	.align 2
.LC190:
	.string	"v30"
	.align 2
.LC191:
	.string	"V30"
	.align 2
.LC192:
	.string	"v31"
	.align 2
.LC193:
	.string	"V31"
	.align 2
.LC194:
	.string	"rsp"
	.align 2
.LC195:
	.string	"RSP"
	.align 2
.LC196:
	.string	"xer"
	.align 2
.LC197:
	.string	"XER"
	.align 2
.LC198:
	.string	"spr1"
	.align 2
.LC199:
	.string	"lr"
	.align 2
.LC200:
	.string	"LR"
	.align 2
.LC201:
	.string	"spr8"
	.align 2
.LC202:
	.string	"ctr"
	.align 2
.LC203:
	.string	"CTR"
	.align 2
.LC204:
	.string	"spr9"
	.align 2
.LC205:
	.string	"mq"
	.align 2
.LC206:
	.string	"MQ"
	.align 2
.LC207:
	.string	"spr0"
	.align 2
.LC208:
	.string	"rtcu"
	.align 2
.LC209:
	.string	"RTCU"
	.align 2
.LC210:
	.string	"spr4"
	.align 2
.LC211:
	.string	"rtcl"
	.align 2
.LC212:
	.string	"RTCL"
	.align 2
.LC213:
	.string	"spr5"
	.align 2
.LC214:
	.string	"dsisr"
	.align 2
.LC215:
	.string	"DSISR"
	.align 2
.LC216:
	.string	"spr18"
	.align 2
.LC217:
	.string	"dar"
	.align 2
.LC218:
	.string	"DAR"
	.align 2
.LC219:
	.string	"spr19"
	.align 2
.LC220:
	.string	"dec"
	.align 2
.LC221:
	.string	"DEC"
	.align 2
.LC222:
	.string	"spr22"
	.align 2
.LC223:
	.string	"sdr1"
	.align 2
.LC224:
	.string	"SDR1"
	.align 2
.LC225:
	.string	"spr25"
	.align 2
.LC226:
	.string	"srr0"
	.align 2
.LC227:
	.string	"SRR0"
	.align 2
.LC228:
	.string	"spr26"
	.align 2
.LC229:
	.string	"srr1"
	.align 2
.LC230:
	.string	"SRR1"
	.align 2
.LC231:
	.string	"spr27"
	.align 2
.LC232:
	.string	"eie"
	.align 2
.LC233:
	.string	"EIE"
	.align 2
.LC234:
	.string	"spr80"
	.align 2
.LC235:
	.string	"eid"
	.align 2
.LC236:
	.string	"EID"
	.align 2
.LC237:
	.string	"spr81"
	.align 2
.LC238:
	.string	"nri"
	.align 2
.LC239:
	.string	"NRI"
	.align 2
.LC240:
	.string	"spr82"
	.align 2
.LC241:
	.string	"cmpa"
	.align 2
.LC242:
	.string	"CMPA"
	.align 2
.LC243:
	.string	"spr144"
	.align 2
.LC244:
	.string	"cmpb"
	.align 2
.LC245:
	.string	"CMPB"
	.align 2
.LC246:
	.string	"spr145"
	.align 2
.LC247:
	.string	"cmpc"
	.align 2
.LC248:
	.string	"CMPC"
	.align 2
.LC249:
	.string	"spr146"
	.align 2
.LC250:
	.string	"cmpd"
	.align 2
.LC251:
	.string	"CMPD"
	.align 2
.LC252:
	.string	"spr147"
	.align 2
.LC253:
	.string	"icr"
	.align 2
.LC254:
	.string	"ICR"
	.align 2
.LC255:
	.string	"spr148"
	.align 2
.LC256:
	.string	"ecr"
	.align 2
.LC257:
	.string	"ECR"
	.align 2
.LC258:
	.string	"der"
	.align 2
.LC259:
	.string	"DER"
	.align 2
.LC260:
	.string	"spr149"
	.align 2
.LC261:
	.string	"counta"
	.align 2
.LC262:
	.string	"COUNTA"
	.align 2
.LC263:
	.string	"spr150"
	.align 2
.LC264:
	.string	"countb"
	.align 2
.LC265:
	.string	"COUNTB"
	.align 2
.LC266:
	.string	"spr151"
	.align 2
.LC267:
	.string	"cmpe"
	.align 2
.LC268:
	.string	"CMPE"
	.align 2
.LC269:
	.string	"spr152"
	.align 2
.LC270:
	.string	"cmpf"
	.align 2
.LC271:
	.string	"CMPF"
	.align 2
.LC272:
	.string	"spr153"
	.align 2
.LC273:
	.string	"cmpg"
	.align 2
.LC274:
	.string	"CMPG"
	.align 2
.LC275:
	.string	"spr154"
	.align 2
.LC276:
	.string	"cmph"
	.align 2
.LC277:
	.string	"CMPH"
	.align 2
.LC278:
	.string	"spr155"
	.align 2
.LC279:
	.string	"lctrl1"
	.align 2
.LC280:
	.string	"LCTRL1"
	.align 2
.LC281:
	.string	"spr156"
	.align 2
.LC282:
	.string	"lctrl2"
	.align 2
.LC283:
	.string	"LCTRL2"
	.align 2
.LC284:
	.string	"spr157"
	.align 2
.LC285:
	.string	"ictrl"
	.align 2
.LC286:
	.string	"ICTRL"
	.align 2
.LC287:
	.string	"spr158"
	.align 2
.LC288:
	.string	"bar"
	.align 2
.LC289:
	.string	"BAR"
	.align 2
.LC290:
	.string	"spr159"
	.align 2
.LC291:
	.string	"vrsave"
	.align 2
.LC292:
	.string	"VRSAVE"
	.align 2
.LC293:
	.string	"spr256"
	.align 2
.LC294:
	.string	"tbl"
	.align 2
.LC295:
	.string	"TBL"
	.align 2
.LC296:
	.string	"spr268"
	.align 2
.LC297:
	.string	"tbu"
	.align 2
.LC298:
	.string	"TBU"
	.align 2
.LC299:
	.string	"spr269"
	.align 2
.LC300:
	.string	"sprg0"
	.align 2
.LC301:
	.string	"SPRG0"
	.align 2
.LC302:
	.string	"spr272"
	.align 2
.LC303:
	.string	"sprg1"
	.align 2
.LC304:
	.string	"SPRG1"
	.align 2
.LC305:
	.string	"spr273"
	.align 2
.LC306:
	.string	"sprg2"
	.align 2
.LC307:
	.string	"SPRG2"
	.align 2
.LC308:
	.string	"spr274"
	.align 2
.LC309:
	.string	"sprg3"
	.align 2
.LC310:
	.string	"SPRG3"
	.align 2
.LC311:
	.string	"spr275"
	.align 2
.LC312:
	.string	"ear"
	.align 2
.LC313:
	.string	"EAR"
	.align 2
.LC314:
	.string	"spr282"
	.align 2
.LC315:
	.string	"tbl_write"
	.align 2
.LC316:
	.string	"TBL_WRITE"
	.align 2
.LC317:
	.string	"spr284"
	.align 2
.LC318:
	.string	"tbu_write"
	.align 2
.LC319:
	.string	"TBU_WRITE"
	.align 2
.LC320:
	.string	"spr285"
	.align 2
.LC321:
	.string	"pvr"
	.align 2
.LC322:
	.string	"PVR"
	.align 2
.LC323:
	.string	"spr287"
	.align 2
.LC324:
	.string	"ibat0u"
	.align 2
.LC325:
	.string	"IBAT0U"
	.align 2
.LC326:
	.string	"spr528"
	.align 2
.LC327:
	.string	"mi_gra"
	.align 2
.LC328:
	.string	"MI_GRA"
	.align 2
.LC329:
	.string	"ibat0l"
	.align 2
.LC330:
	.string	"IBAT0L"
	.align 2
.LC331:
	.string	"spr529"
	.align 2
.LC332:
	.string	"ibat1u"
	.align 2
.LC333:
	.string	"IBAT1U"
	.align 2
.LC334:
	.string	"spr530"
	.align 2
.LC335:
	.string	"ibat1l"
	.align 2
.LC336:
	.string	"IBAT1L"
	.align 2
.LC337:
	.string	"spr531"
	.align 2
.LC338:
	.string	"ibat2u"
	.align 2
.LC339:
	.string	"IBAT2U"
	.align 2
.LC340:
	.string	"spr532"
	.align 2
.LC341:
	.string	"ibat2l"
	.align 2
.LC342:
	.string	"IBAT2L"
	.align 2
.LC343:
	.string	"spr533"
	.align 2
.LC344:
	.string	"ibat3u"
	.align 2
.LC345:
	.string	"IBAT3U"
	.align 2
.LC346:
	.string	"spr534"
	.align 2
.LC347:
	.string	"ibat3l"
	.align 2
.LC348:
	.string	"IBAT3L"
	.align 2
.LC349:
	.string	"spr535"
	.align 2
.LC350:
	.string	"dbat0u"
	.align 2
.LC351:
	.string	"DBAT0U"
	.align 2
.LC352:
	.string	"spr536"
	.align 2
.LC353:
	.string	"l2u_gra"
	.align 2
.LC354:
	.string	"L2U_GRA"
	.align 2
.LC355:
	.string	"dbat0l"
	.align 2
.LC356:
	.string	"DBAT0L"
	.align 2
.LC357:
	.string	"spr537"
	.align 2
.LC358:
	.string	"dbat1u"
	.align 2
.LC359:
	.string	"DBAT1U"
	.align 2
.LC360:
	.string	"spr538"
	.align 2
.LC361:
	.string	"dbat1l"
	.align 2
.LC362:
	.string	"DBAT1L"
	.align 2
.LC363:
	.string	"spr539"
	.align 2
.LC364:
	.string	"dbat2u"
	.align 2
.LC365:
	.string	"DBAT2U"
	.align 2
.LC366:
	.string	"spr540"
	.align 2
.LC367:
	.string	"dbat2l"
	.align 2
.LC368:
	.string	"DBAT2L"
	.align 2
.LC369:
	.string	"spr541"
	.align 2
.LC370:
	.string	"dbat3u"
	.align 2
.LC371:
	.string	"DBAT3U"
	.align 2
.LC372:
	.string	"spr542"
	.align 2
.LC373:
	.string	"dbat3l"
	.align 2
.LC374:
	.string	"DBAT3L"
	.align 2
.LC375:
	.string	"spr543"
	.align 2
.LC376:
	.string	"ic_cst"
	.align 2
.LC377:
	.string	"IC_CST"
	.align 2
.LC378:
	.string	"spr560"
	.align 2
.LC379:
	.string	"iccst"
	.align 2
.LC380:
	.string	"ICCST"
	.align 2
.LC381:
	.string	"bbcmcr"
	.align 2
.LC382:
	.string	"BBCMCR"
	.align 2
.LC383:
	.string	"ic_adr"
	.align 2
.LC384:
	.string	"IC_ADR"
	.align 2
.LC385:
	.string	"spr561"
	.align 2
.LC386:
	.string	"icadr"
	.align 2
.LC387:
	.string	"ICADR"
	.align 2
.LC388:
	.string	"ic_dat"
	.align 2
.LC389:
	.string	"IC_DAT"
	.align 2
.LC390:
	.string	"spr562"
	.align 2
.LC391:
	.string	"icdat"
	.align 2
.LC392:
	.string	"ICDAT"
	.align 2
.LC393:
	.string	"dc_cst"
	.align 2
.LC394:
	.string	"DC_CST"
	.align 2
.LC395:
	.string	"spr568"
	.align 2
.LC396:
	.string	"l2u_mcr"
	.align 2
.LC397:
	.string	"L2U_MCR"
	.align 2
.LC398:
	.string	"dc_adr"
	.align 2
.LC399:
	.string	"DC_ADR"
	.align 2
.LC400:
	.string	"spr569"
	.align 2
.LC401:
	.string	"dc_dat"
	.align 2
.LC402:
	.string	"DC_DAT"
	.align 2
.LC403:
	.string	"spr570"
	.align 2
.LC404:
	.string	"dpdr"
	.align 2
.LC405:
	.string	"DPDR"
	.align 2
.LC406:
	.string	"spr630"
	.align 2
.LC407:
	.string	"dpir"
	.align 2
.LC408:
	.string	"DPIR"
	.align 2
.LC409:
	.string	"spr631"
	.align 2
.LC410:
	.string	"immr"
	.align 2
.LC411:
	.string	"IMMR"
	.align 2
.LC412:
	.string	"spr638"
	.align 2
.LC413:
	.string	"mi_ctr"
	.align 2
.LC414:
	.string	"MI_CTR"
	.align 2
.LC415:
	.string	"spr784"
	.align 2
.LC416:
	.string	"mi_rba0"
	.align 2
.LC417:
	.string	"MI_RBA0"
	.align 2
.LC418:
	.string	"mi_rba1"
	.align 2
.LC419:
	.string	"MI_RBA1"
	.align 2
.LC420:
	.string	"spr785"
	.align 2
.LC421:
	.string	"mi_rba2"
	.align 2
.LC422:
	.string	"MI_RBA2"
	.align 2
.LC423:
	.string	"spr786"
	.align 2
.LC424:
	.string	"mi_ap"
	.align 2
.LC425:
	.string	"MI_AP"
	.align 2
.LC426:
	.string	"mi_epn"
	.align 2
.LC427:
	.string	"MI_EPN"
	.align 2
.LC428:
	.string	"spr787"
	.align 2
.LC429:
	.string	"mi_rba3"
	.align 2
.LC430:
	.string	"MI_RBA3"
	.align 2
.LC431:
	.string	"mi_twc"
	.align 2
.LC432:
	.string	"MI_TWC"
	.align 2
.LC433:
	.string	"spr789"
	.align 2
.LC434:
	.string	"mi_l1dl2p"
	.align 2
.LC435:
	.string	"MI_L1DL2P"
	.align 2
.LC436:
	.string	"mi_rpn"
	.align 2
.LC437:
	.string	"MI_RPN"
	.align 2
.LC438:
	.string	"spr790"
	.align 2
.LC439:
	.string	"md_ctr"
	.align 2
.LC440:
	.string	"MD_CTR"
	.align 2
.LC441:
	.string	"spr792"
	.align 2
.LC442:
	.string	"l2u_rba0"
	.align 2
.LC443:
	.string	"L2U_RBA0"
	.align 2
.LC444:
	.string	"l2u_rba1"
	.align 2
.LC445:
	.string	"L2U_RBA1"
	.align 2
.LC446:
	.string	"spr793"
	.align 2
.LC447:
	.string	"m_casid"
	.align 2
.LC448:
	.string	"M_CASID"
	.align 2
.LC449:
	.string	"md_ap"
	.align 2
.LC450:
	.string	"MD_AP"
	.align 2
.LC451:
	.string	"spr794"
	.align 2
.LC452:
	.string	"l2u_rba2"
	.align 2
.LC453:
	.string	"L2U_RBA2"
	.align 2
.LC454:
	.string	"l2u_rba3"
	.align 2
.LC455:
	.string	"L2U_RBA3"
	.align 2
.LC456:
	.string	"spr795"
	.align 2
.LC457:
	.string	"md_epn"
	.align 2
.LC458:
	.string	"MD_EPN"
	.align 2
.LC459:
	.string	"m_twb"
	.align 2
.LC460:
	.string	"M_TWB"
	.align 2
.LC461:
	.string	"spr796"
	.align 2
.LC462:
	.string	"md_l1p"
	.align 2
.LC463:
	.string	"MD_L1P"
	.align 2
.LC464:
	.string	"md_twc"
	.align 2
.LC465:
	.string	"MD_TWC"
	.align 2
.LC466:
	.string	"spr797"
	.align 2
.LC467:
	.string	"md_l1dl2p"
	.align 2
.LC468:
	.string	"MD_L1DL2P"
	.align 2
.LC469:
	.string	"md_rpn"
	.align 2
.LC470:
	.string	"MD_RPN"
	.align 2
.LC471:
	.string	"spr798"
	.align 2
.LC472:
	.string	"m_tw"
	.align 2
.LC473:
	.string	"M_TW"
	.align 2
.LC474:
	.string	"spr799"
	.align 2
.LC475:
	.string	"m_save"
	.align 2
.LC476:
	.string	"M_SAVE"
	.align 2
.LC477:
	.string	"mi_dbcam"
	.align 2
.LC478:
	.string	"MI_DBCAM"
	.align 2
.LC479:
	.string	"spr816"
	.align 2
.LC480:
	.string	"mi_cam"
	.align 2
.LC481:
	.string	"MI_CAM"
	.align 2
.LC482:
	.string	"mi_ra0"
	.align 2
.LC483:
	.string	"MI_RA0"
	.align 2
.LC484:
	.string	"mi_ra1"
	.align 2
.LC485:
	.string	"MI_RA1"
	.align 2
.LC486:
	.string	"spr817"
	.align 2
.LC487:
	.string	"mi_dbram0"
	.align 2
.LC488:
	.string	"MI_DBRAM0"
	.align 2
.LC489:
	.string	"mi_ram0"
	.align 2
.LC490:
	.string	"MI_RAM0"
	.align 2
.LC491:
	.string	"mi_dbram1"
	.align 2
.LC492:
	.string	"MI_DBRAM1"
	.align 2
.LC493:
	.string	"spr818"
	.align 2
.LC494:
	.string	"mi_ram1"
	.align 2
.LC495:
	.string	"MI_RAM1"
	.align 2
.LC496:
	.string	"mi_ra2"
	.align 2
.LC497:
	.string	"MI_RA2"
	.align 2
.LC498:
	.string	"mi_ra3"
	.align 2
.LC499:
	.string	"MI_RA3"
	.align 2
.LC500:
	.string	"spr819"
	.align 2
.LC501:
	.string	"md_dbcam"
	.align 2
.LC502:
	.string	"MD_DBCAM"
	.align 2
.LC503:
	.string	"spr824"
	.align 2
.LC504:
	.string	"md_cam"
	.align 2
.LC505:
	.string	"MD_CAM"
	.align 2
.LC506:
	.string	"l2u_ra0"
	.align 2
.LC507:
	.string	"L2U_RA0"
	.align 2
.LC508:
	.string	"l2u_ra1"
	.align 2
.LC509:
	.string	"L2U_RA1"
	.align 2
.LC510:
	.string	"spr825"
	.align 2
.LC511:
	.string	"md_dbram0"
	.align 2
.LC512:
	.string	"MD_DBRAM0"
	.align 2
.LC513:
	.string	"md_ram0"
	.align 2
.LC514:
	.string	"MD_RAM0"
	.align 2
.LC515:
	.string	"md_dbram1"
	.align 2
.LC516:
	.string	"MD_DBRAM1"
	.align 2
.LC517:
	.string	"spr826"
	.align 2
.LC518:
	.string	"md_ram1"
	.align 2
.LC519:
	.string	"MD_RAM1"
	.align 2
.LC520:
	.string	"l2u_ra2"
	.align 2
.LC521:
	.string	"L2U_RA2"
	.align 2
.LC522:
	.string	"l2u_ra3"
	.align 2
.LC523:
	.string	"L2U_RA3"
	.align 2
.LC524:
	.string	"spr827"
	.align 2
.LC525:
	.string	"ummcr0"
	.align 2
.LC526:
	.string	"UMMCR0"
	.align 2
.LC527:
	.string	"spr936"
	.align 2
.LC528:
	.string	"upmc1"
	.align 2
.LC529:
	.string	"UPMC1"
	.align 2
.LC530:
	.string	"spr937"
	.align 2
.LC531:
	.string	"upmc2"
	.align 2
.LC532:
	.string	"UPMC2"
	.align 2
.LC533:
	.string	"spr938"
	.align 2
.LC534:
	.string	"usia"
	.align 2
.LC535:
	.string	"USIA"
	.align 2
.LC536:
	.string	"spr939"
	.align 2
.LC537:
	.string	"ummcr1"
	.align 2
.LC538:
	.string	"UMMCR1"
	.align 2
.LC539:
	.string	"spr940"
	.align 2
.LC540:
	.string	"upmc3"
	.align 2
.LC541:
	.string	"UPMC3"
	.align 2
.LC542:
	.string	"spr941"
	.align 2
.LC543:
	.string	"upmc4"
	.align 2
.LC544:
	.string	"UPMC4"
	.align 2
.LC545:
	.string	"spr942"
	.align 2
.LC546:
	.string	"zpr"
	.align 2
.LC547:
	.string	"ZPR"
	.align 2
.LC548:
	.string	"spr944"
	.align 2
.LC549:
	.string	"pid"
	.align 2
.LC550:
	.string	"PID"
	.align 2
.LC551:
	.string	"spr945"
	.align 2
.LC552:
	.string	"mmcr0"
	.align 2
.LC553:
	.string	"MMCR0"
	.align 2
.LC554:
	.string	"spr952"
	.align 2
.LC555:
	.string	"pmc1"
	.align 2
.LC556:
	.string	"PMC1"
	.align 2
.LC557:
	.string	"spr953"
	.align 2
.LC558:
	.string	"sgr"
	.align 2
.LC559:
	.string	"SGR"
	.align 2
.LC560:
	.string	"pmc2"
	.align 2
.LC561:
	.string	"PMC2"
	.align 2
.LC562:
	.string	"spr954"
	.align 2
.LC563:
	.string	"dcwr"
	.align 2
.LC564:
	.string	"DCWR"
	.align 2
.LC565:
	.string	"sia"
	.align 2
.LC566:
	.string	"SIA"
	.align 2
.LC567:
	.string	"spr955"
	.align 2
.LC568:
	.string	"sler"
	.align 2
.LC569:
	.string	"SLER"
	.align 2
.LC570:
	.string	"mmcr1"
	.align 2
.LC571:
	.string	"MMCR1"
	.align 2
.LC572:
	.string	"spr956"
	.align 2
.LC573:
	.string	"pmc3"
	.align 2
.LC574:
	.string	"PMC3"
	.align 2
.LC575:
	.string	"spr957"
	.align 2
.LC576:
	.string	"pmc4"
	.align 2
.LC577:
	.string	"PMC4"
	.align 2
.LC578:
	.string	"spr958"
	.align 2
.LC579:
	.string	"sda"
	.align 2
.LC580:
	.string	"SDA"
	.align 2
.LC581:
	.string	"spr959"
	.align 2
.LC582:
	.string	"tbhu"
	.align 2
.LC583:
	.string	"TBHU"
	.align 2
.LC584:
	.string	"spr972"
	.align 2
.LC585:
	.string	"tblu"
	.align 2
.LC586:
	.string	"TBLU"
	.align 2
.LC587:
	.string	"spr973"
	.align 2
.LC588:
	.string	"dmiss"
	.align 2
.LC589:
	.string	"DMISS"
	.align 2
.LC590:
	.string	"spr976"
	.align 2
.LC591:
	.string	"dcmp"
	.align 2
.LC592:
	.string	"DCMP"
	.align 2
.LC593:
	.string	"spr977"
	.align 2
.LC594:
	.string	"hash1"
	.align 2
.LC595:
	.string	"HASH1"
	.align 2
.LC596:
	.string	"spr978"
	.align 2
.LC597:
	.string	"hash2"
	.align 2
.LC598:
	.string	"HASH2"
	.align 2
.LC599:
	.string	"spr979"
	.align 2
.LC600:
	.string	"icdbdr"
	.align 2
.LC601:
	.string	"ICDBDR"
	.align 2
.LC602:
	.string	"imiss"
	.align 2
.LC603:
	.string	"IMISS"
	.align 2
.LC604:
	.string	"spr980"
	.align 2
.LC605:
	.string	"esr"
	.align 2
.LC606:
	.string	"ESR"
	.align 2
.LC607:
	.string	"icmp"
	.align 2
.LC608:
	.string	"ICMP"
	.align 2
.LC609:
	.string	"spr981"
	.align 2
.LC610:
	.string	"dear"
	.align 2
.LC611:
	.string	"DEAR"
	.align 2
.LC612:
	.string	"rpa"
	.align 2
.LC613:
	.string	"RPA"
	.align 2
.LC614:
	.string	"spr982"
	.align 2
.LC615:
	.string	"evpr"
	.align 2
.LC616:
	.string	"EVPR"
	.align 2
.LC617:
	.string	"cdbcr"
	.align 2
.LC618:
	.string	"CDBCR"
	.align 2
.LC619:
	.string	"spr983"
	.align 2
.LC620:
	.string	"tsr"
	.align 2
.LC621:
	.string	"TSR"
	.align 2
.LC622:
	.string	"spr984"
	.align 2
.LC623:
	.string	"tcr"
	.align 2
.LC624:
	.string	"TCR"
	.align 2
.LC625:
	.string	"spr986"
	.align 2
.LC626:
	.string	"ibr"
	.align 2
.LC627:
	.string	"IBR"
	.align 2
.LC628:
	.string	"pit"
	.align 2
.LC629:
	.string	"PIT"
	.align 2
.LC630:
	.string	"spr987"
	.align 2
.LC631:
	.string	"esasrr"
	.align 2
.LC632:
	.string	"ESASRR"
	.align 2
.LC633:
	.string	"tbhi"
	.align 2
.LC634:
	.string	"TBHI"
	.align 2
.LC635:
	.string	"spr988"
	.align 2
.LC636:
	.string	"tblo"
	.align 2
.LC637:
	.string	"TBLO"
	.align 2
.LC638:
	.string	"spr989"
	.align 2
.LC639:
	.string	"srr2"
	.align 2
.LC640:
	.string	"SRR2"
	.align 2
.LC641:
	.string	"spr990"
	.align 2
.LC642:
	.string	"sebr"
	.align 2
.LC643:
	.string	"SEBR"
	.align 2
.LC644:
	.string	"srr3"
	.align 2
.LC645:
	.string	"SRR3"
	.align 2
.LC646:
	.string	"spr991"
	.align 2
.LC647:
	.string	"ser"
	.align 2
.LC648:
	.string	"SER"
	.align 2
.LC649:
	.string	"hid0"
	.align 2
.LC650:
	.string	"HID0"
	.align 2
.LC651:
	.string	"spr1008"
	.align 2
.LC652:
	.string	"dbsr"
	.align 2
.LC653:
	.string	"DBSR"
	.align 2
.LC654:
	.string	"hid1"
	.align 2
.LC655:
	.string	"HID1"
	.align 2
.LC656:
	.string	"spr1009"
	.align 2
.LC657:
	.string	"hid2"
	.align 2
.LC658:
	.string	"HID2"
	.align 2
.LC659:
	.string	"spr1010"
	.align 2
.LC660:
	.string	"iabr"
	.align 2
.LC661:
	.string	"IABR"
	.align 2
.LC662:
	.string	"dbcr"
	.align 2
.LC663:
	.string	"DBCR"
	.align 2
.LC664:
	.string	"spr1011"
	.align 2
.LC665:
	.string	"spr920"
	.align 2
.LC666:
	.string	"iac1"
	.align 2
.LC667:
	.string	"IAC1"
	.align 2
.LC668:
	.string	"spr1012"
	.align 2
.LC669:
	.string	"iac"
	.align 2
.LC670:
	.string	"IAC"
	.align 2
.LC671:
	.string	"dabr"
	.align 2
.LC672:
	.string	"DABR"
	.align 2
.LC673:
	.string	"spr1013"
	.align 2
.LC674:
	.string	"iac2"
	.align 2
.LC675:
	.string	"IAC2"
	.align 2
.LC676:
	.string	"hid5"
	.align 2
.LC677:
	.string	"HID5"
	.align 2
.LC678:
	.string	"dac1"
	.align 2
.LC679:
	.string	"DAC1"
	.align 2
.LC680:
	.string	"spr1014"
	.align 2
.LC681:
	.string	"dac"
	.align 2
.LC682:
	.string	"DAC"
	.align 2
.LC683:
	.string	"dac2"
	.align 2
.LC684:
	.string	"DAC2"
	.align 2
.LC685:
	.string	"spr1015"
	.align 2
.LC686:
	.string	"l2cr"
	.align 2
.LC687:
	.string	"L2CR"
	.align 2
.LC688:
	.string	"spr1017"
	.align 2
.LC689:
	.string	"dccr"
	.align 2
.LC690:
	.string	"DCCR"
	.align 2
.LC691:
	.string	"spr1018"
	.align 2
.LC692:
	.string	"iccr"
	.align 2
.LC693:
	.string	"ICCR"
	.align 2
.LC694:
	.string	"spr1019"
	.align 2
.LC695:
	.string	"ictc"
	.align 2
.LC696:
	.string	"ICTC"
	.align 2
.LC697:
	.string	"pbl1"
	.align 2
.LC698:
	.string	"PBL1"
	.align 2
.LC699:
	.string	"spr1020"
	.align 2
.LC700:
	.string	"thrm1"
	.align 2
.LC701:
	.string	"THRM1"
	.align 2
.LC702:
	.string	"pbu1"
	.align 2
.LC703:
	.string	"PBU1"
	.align 2
.LC704:
	.string	"spr1021"
	.align 2
.LC705:
	.string	"thrm2"
	.align 2
.LC706:
	.string	"THRM2"
	.align 2
.LC707:
	.string	"fpecr"
	.align 2
.LC708:
	.string	"FPECR"
	.align 2
.LC709:
	.string	"spr1022"
	.align 2
.LC710:
	.string	"pbl2"
	.align 2
.LC711:
	.string	"PBL2"
	.align 2
.LC712:
	.string	"pir"
	.align 2
.LC713:
	.string	"PIR"
	.align 2
.LC714:
	.string	"spr1023"
	.align 2
.LC715:
	.string	"thrm3"
	.align 2
.LC716:
	.string	"THRM3"
	.align 2
.LC717:
	.string	"hid15"
	.align 2
.LC718:
	.string	"HID15"
	.align 2
.LC719:
	.string	"pbu2"
	.align 2
.LC720:
	.string	"PBU2"
	.align 2
.LC721:
	.string	"exisr"
	.align 2
.LC722:
	.string	"EXISR"
	.align 2
.LC723:
	.string	"dcr64"
	.align 2
.LC724:
	.string	"exier"
	.align 2
.LC725:
	.string	"EXIER"
	.align 2
.LC726:
	.string	"dcr66"
	.align 2
.LC727:
	.string	"brh0"
	.align 2
.LC728:
	.string	"BRH0"
	.align 2
.LC729:
	.string	"dcr112"
	.align 2
.LC730:
	.string	"brh1"
	.align 2
.LC731:
	.string	"BRH1"
	.align 2
.LC732:
	.string	"dcr113"
	.align 2
.LC733:
	.string	"brh2"
	.align 2
.LC734:
	.string	"BRH2"
	.align 2
.LC735:
	.string	"dcr114"
	.align 2
.LC736:
	.string	"brh3"
	.align 2
.LC737:
	.string	"BRH3"
	.align 2
.LC738:
	.string	"dcr115"
	.align 2
.LC739:
	.string	"brh4"
	.align 2
.LC740:
	.string	"BRH4"
	.align 2
.LC741:
	.string	"dcr116"
	.align 2
.LC742:
	.string	"brh5"
	.align 2
.LC743:
	.string	"BRH5"
	.align 2
.LC744:
	.string	"dcr117"
	.align 2
.LC745:
	.string	"brh6"
	.align 2
.LC746:
	.string	"BRH6"
	.align 2
.LC747:
	.string	"dcr118"
	.align 2
.LC748:
	.string	"brh7"
	.align 2
.LC749:
	.string	"BRH7"
	.align 2
.LC750:
	.string	"dcr119"
	.align 2
.LC751:
	.string	"br0"
	.align 2
.LC752:
	.string	"BR0"
	.align 2
.LC753:
	.string	"dcr128"
	.align 2
.LC754:
	.string	"brcr0"
	.align 2
.LC755:
	.string	"BRCR0"
	.align 2
.LC756:
	.string	"br1"
	.align 2
.LC757:
	.string	"BR1"
	.align 2
.LC758:
	.string	"dcr129"
	.align 2
.LC759:
	.string	"brcr1"
	.align 2
.LC760:
	.string	"BRCR1"
	.align 2
.LC761:
	.string	"br2"
	.align 2
.LC762:
	.string	"BR2"
	.align 2
.LC763:
	.string	"dcr130"
	.align 2
.LC764:
	.string	"brcr2"
	.align 2
.LC765:
	.string	"BRCR2"
	.align 2
.LC766:
	.string	"br3"
	.align 2
.LC767:
	.string	"BR3"
	.align 2
.LC768:
	.string	"dcr131"
	.align 2
.LC769:
	.string	"brcr3"
	.align 2
.LC770:
	.string	"BRCR3"
	.align 2
.LC771:
	.string	"br4"
	.align 2
.LC772:
	.string	"BR4"
	.align 2
.LC773:
	.string	"dcr132"
	.align 2
.LC774:
	.string	"brcr4"
	.align 2
.LC775:
	.string	"BRCR4"
	.align 2
.LC776:
	.string	"br5"
	.align 2
.LC777:
	.string	"BR5"
	.align 2
.LC778:
	.string	"dcr133"
	.align 2
.LC779:
	.string	"brcr5"
	.align 2
.LC780:
	.string	"BRCR5"
	.align 2
.LC781:
	.string	"br6"
	.align 2
.LC782:
	.string	"BR6"
	.align 2
.LC783:
	.string	"dcr134"
	.align 2
.LC784:
	.string	"brcr6"
	.align 2
.LC785:
	.string	"BRCR6"
	.align 2
.LC786:
	.string	"br7"
	.align 2
.LC787:
	.string	"BR7"
	.align 2
.LC788:
	.string	"dcr135"
	.align 2
.LC789:
	.string	"brcr7"
	.align 2
.LC790:
	.string	"BRCR7"
	.align 2
.LC791:
	.string	"bear"
	.align 2
.LC792:
	.string	"BEAR"
	.align 2
.LC793:
	.string	"dcr144"
	.align 2
.LC794:
	.string	"besr"
	.align 2
.LC795:
	.string	"BESR"
	.align 2
.LC796:
	.string	"dcr145"
	.align 2
.LC797:
	.string	"besr0"
	.align 2
.LC798:
	.string	"BESR0"
	.align 2
.LC799:
	.string	"iocr"
	.align 2
.LC800:
	.string	"IOCR"
	.align 2
.LC801:
	.string	"dcr160"
	.align 2
.LC802:
	.string	"pmcr0"
	.align 2
.LC803:
	.string	"PMCR0"
	.align 2
.LC804:
	.string	"dcr161"
	.align 2
.LC805:
	.string	"dmacr0"
	.align 2
.LC806:
	.string	"DMACR0"
	.align 2
.LC807:
	.string	"dcr192"
	.align 2
.LC808:
	.string	"dmact0"
	.align 2
.LC809:
	.string	"DMACT0"
	.align 2
.LC810:
	.string	"dcr193"
	.align 2
.LC811:
	.string	"dmada0"
	.align 2
.LC812:
	.string	"DMADA0"
	.align 2
.LC813:
	.string	"dcr194"
	.align 2
.LC814:
	.string	"dmasa0"
	.align 2
.LC815:
	.string	"DMASA0"
	.align 2
.LC816:
	.string	"dcr195"
	.align 2
.LC817:
	.string	"dmacc0"
	.align 2
.LC818:
	.string	"DMACC0"
	.align 2
.LC819:
	.string	"dcr196"
	.align 2
.LC820:
	.string	"dmacr1"
	.align 2
.LC821:
	.string	"DMACR1"
	.align 2
.LC822:
	.string	"dcr200"
	.align 2
.LC823:
	.string	"dmact1"
	.align 2
.LC824:
	.string	"DMACT1"
	.align 2
.LC825:
	.string	"dcr201"
	.align 2
.LC826:
	.string	"dmada1"
	.align 2
.LC827:
	.string	"DMADA1"
	.align 2
.LC828:
	.string	"dcr202"
	.align 2
.LC829:
	.string	"dmasa1"
	.align 2
.LC830:
	.string	"DMASA1"
	.align 2
.LC831:
	.string	"dcr203"
	.align 2
.LC832:
	.string	"dmacc1"
	.align 2
.LC833:
	.string	"DMACC1"
	.align 2
.LC834:
	.string	"dcr204"
	.align 2
.LC835:
	.string	"dmacr2"
	.align 2
.LC836:
	.string	"DMACR2"
	.align 2
.LC837:
	.string	"dcr208"
	.align 2
.LC838:
	.string	"dmact2"
	.align 2
.LC839:
	.string	"DMACT2"
	.align 2
.LC840:
	.string	"dcr209"
	.align 2
.LC841:
	.string	"dmada2"
	.align 2
.LC842:
	.string	"DMADA2"
	.align 2
.LC843:
	.string	"dcr210"
	.align 2
.LC844:
	.string	"dmasa2"
	.align 2
.LC845:
	.string	"DMASA2"
	.align 2
.LC846:
	.string	"dcr211"
	.align 2
.LC847:
	.string	"dmacc2"
	.align 2
.LC848:
	.string	"DMACC2"
	.align 2
.LC849:
	.string	"dcr212"
	.align 2
.LC850:
	.string	"dmacr3"
	.align 2
.LC851:
	.string	"DMACR3"
	.align 2
.LC852:
	.string	"dcr216"
	.align 2
.LC853:
	.string	"dmact3"
	.align 2
.LC854:
	.string	"DMACT3"
	.align 2
.LC855:
	.string	"dcr217"
	.align 2
.LC856:
	.string	"dmada3"
	.align 2
.LC857:
	.string	"DMADA3"
	.align 2
.LC858:
	.string	"dcr218"
	.align 2
.LC859:
	.string	"dmasa3"
	.align 2
.LC860:
	.string	"DMASA3"
	.align 2
.LC861:
	.string	"dcr219"
	.align 2
.LC862:
	.string	"dmacc3"
	.align 2
.LC863:
	.string	"DMACC3"
	.align 2
.LC864:
	.string	"dcr220"
	.align 2
.LC865:
	.string	"dmasr"
	.align 2
.LC866:
	.string	"DMASR"
	.align 2
.LC867:
	.string	"dcr224"
	.align 2
.LC868:
	.string	"macro"
	.align 2
.LC869:
	.string	"endm"
	.align 2
.LC870:
	.string	"section"
	.align 2
.LC871:
	.string	"text"
	.align 2
.LC872:
	.string	"data"
	.align 2
.LC873:
	.string	"rodata"
	.align 2
.LC874:
	.string	"bss"
	.align 2
.LC875:
	.string	"sdata"
	.align 2
.LC876:
	.string	"sdata2"
	.align 2
.LC877:
	.string	"sbss"
	.align 2
.LC878:
	.string	"sbss2"
	.align 2
.LC879:
	.string	"debug"
	.align 2
.LC880:
	.string	"previous"
	.align 2
.LC881:
	.string	"equ"
	.align 2
.LC882:
	.string	"set"
	.align 2
.LC883:
	.string	"textequ"
	.align 2
.LC884:
	.string	"byte"
	.align 2
.LC885:
	.string	"space"
	.align 2
.LC886:
	.string	"fill"
	.align 2
.LC887:
	.string	"ascii"
	.align 2
.LC888:
	.string	"asciz"
	.align 2
.LC889:
	.string	"align"
	.align 2
.LC890:
	.string	"org"
	.align 2
.LC891:
	.string	"offset"
	.align 2
.LC892:
	.string	"global"
	.align 2
.LC893:
	.string	"globl"
	.align 2
.LC894:
	.string	"export"
	.align 2
.LC895:
	.string	"import"
	.align 2
.LC896:
	.string	"public"
	.align 2
.LC897:
	.string	"weak"
	.align 2
.LC898:
	.string	"force_active"
	.align 2
.LC899:
	.string	"include"
	.align 2
.LC900:
	.string	"end"
	.align 2
.LC901:
	.string	"endian"
	.align 2
.LC902:
	.string	"error"
	.align 2
.LC903:
	.string	"option"
	.align 2
.LC904:
	.string	"file"
	.align 2
.LC905:
	.string	"function"
	.align 2
.LC906:
	.string	"line"
	.align 2
.LC907:
	.string	"size"
	.align 2
.LC908:
	.string	"type"
	.align 2
.LC909:
	.string	"word"
	.align 2
.LC910:
	.string	"zero"
	.align 2
.LC911:
	.string	"machine"
	.align 2
.LC912:
	.string	"gnu_attribute"
	.align 2
.LC913:
	.string	"addrsig"
	.align 2
.LC914:
	.string	"addrsig_sym"
	.align 2
.LC915:
	.string	"abort"
	.align 2
.LC916:
	.string	"balign"
	.align 2
.LC917:
	.string	"balignw"
	.align 2
.LC918:
	.string	"balignl"
	.align 2
.LC919:
	.string	"comm"
	.align 2
.LC920:
	.string	"def"
	.align 2
.LC921:
	.string	"desc"
	.align 2
.LC922:
	.string	"dim"
	.align 2
.LC923:
	.string	"eject"
	.align 2
.LC924:
	.string	"endef"
	.align 2
.LC925:
	.string	"hword"
	.align 2
.LC926:
	.string	"ident"
	.align 2
.LC927:
	.string	"lcomm"
	.align 2
.LC928:
	.string	"lflags"
	.align 2
.LC929:
	.string	"list"
	.align 2
.LC930:
	.string	"ln"
	.align 2
.LC931:
	.string	"nolist"
	.align 2
.LC932:
	.string	"psize"
	.align 2
.LC933:
	.string	"p2align"
	.align 2
.LC934:
	.string	"p2alignw"
	.align 2
.LC935:
	.string	"p2alignl"
	.align 2
.LC936:
	.string	"sbttl"
	.align 2
.LC937:
	.string	"scl"
	.align 2
.LC938:
	.string	"single"
	.align 2
.LC939:
	.string	"skip"
	.align 2
.LC940:
	.string	"stabd"
	.align 2
.LC941:
	.string	"stabn"
	.align 2
.LC942:
	.string	"stabs"
	.align 2
.LC943:
	.string	"string"
	.align 2
.LC944:
	.string	"tag"
	.align 2
.LC945:
	.string	"title"
	.align 2
.LC946:
	.string	"val"
	.align 2
.LC947:
	.string	"rept"
	.align 2
.LC948:
	.string	"endr"
	.align 2
.LC949:
	.string	"irp"
	.align 2
.LC950:
	.string	"irpc"
	.align 2
.LC951:
	.string	"hidden"
	.align 2
.LC952:
	.string	"protected"
	.align 2
.LC953:
	.string	"internal"
	.align 2
.LC954:
	.string	"local"
	.align 2
.LC955:
	.string	"pushsection"
	.align 2
.LC956:
	.string	"popsection"
	.align 2
.LC957:
	.string	"b"
	.align 2
.LC958:
	.string	"bl"
	.align 2
.LC959:
	.string	"blr"
	.align 2
.LC960:
	.string	"li"
	.align 2
.LC961:
	.string	"lis"
	.align 2
.LC962:
	.string	"nop"
	.align 2
.LC963:
	.string	"add"
	.align 2
.LC964:
	.string	"mr"
	.align 2
.LC965:
	.string	"sc"
	.align 2
.LC966:
	.string	"lwz"
	.align 2
.LC967:
	.string	"stw"
	.align 2
.LC968:
	.string	"cmpw"
	.align 2
.LC969:
	.string	"mtctr"
	.align 2
.LC970:
	.string	"bctr"
	.globl functions
	.section	.rodata
	.align 2
	.set	.LANCHOR0,. + 0
	.type	functions, @object
	.size	functions, 3876
functions:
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
