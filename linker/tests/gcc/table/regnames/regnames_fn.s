# Made by ../../regenerate from src/regnames_fn.c with
#   powerpc-linux-gnu-gcc -O2 -mregnames -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - regnames_fn.c
	.file	"regnames_fn.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl r0
	.type	r0, @function
r0:
	li %r3,1
	blr
	.size	r0,.-r0
	.align 2
	.globl R0
	.type	R0, @function
R0:
	li %r3,2
	blr
	.size	R0,.-R0
	.align 2
	.globl r1
	.type	r1, @function
r1:
	li %r3,3
	blr
	.size	r1,.-r1
	.align 2
	.globl R1
	.type	R1, @function
R1:
	li %r3,4
	blr
	.size	R1,.-R1
	.align 2
	.globl r2
	.type	r2, @function
r2:
	li %r3,5
	blr
	.size	r2,.-r2
	.align 2
	.globl R2
	.type	R2, @function
R2:
	li %r3,6
	blr
	.size	R2,.-R2
	.align 2
	.globl r3
	.type	r3, @function
r3:
	li %r3,7
	blr
	.size	r3,.-r3
	.align 2
	.globl R3
	.type	R3, @function
R3:
	li %r3,8
	blr
	.size	R3,.-R3
	.align 2
	.globl r4
	.type	r4, @function
r4:
	li %r3,9
	blr
	.size	r4,.-r4
	.align 2
	.globl R4
	.type	R4, @function
R4:
	li %r3,10
	blr
	.size	R4,.-R4
	.align 2
	.globl r5
	.type	r5, @function
r5:
	li %r3,11
	blr
	.size	r5,.-r5
	.align 2
	.globl R5
	.type	R5, @function
R5:
	li %r3,12
	blr
	.size	R5,.-R5
	.align 2
	.globl r6
	.type	r6, @function
r6:
	li %r3,13
	blr
	.size	r6,.-r6
	.align 2
	.globl R6
	.type	R6, @function
R6:
	li %r3,14
	blr
	.size	R6,.-R6
	.align 2
	.globl r7
	.type	r7, @function
r7:
	li %r3,15
	blr
	.size	r7,.-r7
	.align 2
	.globl R7
	.type	R7, @function
R7:
	li %r3,16
	blr
	.size	R7,.-R7
	.align 2
	.globl r8
	.type	r8, @function
r8:
	li %r3,17
	blr
	.size	r8,.-r8
	.align 2
	.globl R8
	.type	R8, @function
R8:
	li %r3,18
	blr
	.size	R8,.-R8
	.align 2
	.globl r9
	.type	r9, @function
r9:
	li %r3,19
	blr
	.size	r9,.-r9
	.align 2
	.globl R9
	.type	R9, @function
R9:
	li %r3,20
	blr
	.size	R9,.-R9
	.align 2
	.globl r10
	.type	r10, @function
r10:
	li %r3,21
	blr
	.size	r10,.-r10
	.align 2
	.globl R10
	.type	R10, @function
R10:
	li %r3,22
	blr
	.size	R10,.-R10
	.align 2
	.globl r11
	.type	r11, @function
r11:
	li %r3,23
	blr
	.size	r11,.-r11
	.align 2
	.globl R11
	.type	R11, @function
R11:
	li %r3,24
	blr
	.size	R11,.-R11
	.align 2
	.globl r12
	.type	r12, @function
r12:
	li %r3,25
	blr
	.size	r12,.-r12
	.align 2
	.globl R12
	.type	R12, @function
R12:
	li %r3,26
	blr
	.size	R12,.-R12
	.align 2
	.globl r13
	.type	r13, @function
r13:
	li %r3,27
	blr
	.size	r13,.-r13
	.align 2
	.globl R13
	.type	R13, @function
R13:
	li %r3,28
	blr
	.size	R13,.-R13
	.align 2
	.globl r14
	.type	r14, @function
r14:
	li %r3,29
	blr
	.size	r14,.-r14
	.align 2
	.globl R14
	.type	R14, @function
R14:
	li %r3,30
	blr
	.size	R14,.-R14
	.align 2
	.globl r15
	.type	r15, @function
r15:
	li %r3,31
	blr
	.size	r15,.-r15
	.align 2
	.globl R15
	.type	R15, @function
R15:
	li %r3,32
	blr
	.size	R15,.-R15
	.align 2
	.globl r16
	.type	r16, @function
r16:
	li %r3,33
	blr
	.size	r16,.-r16
	.align 2
	.globl R16
	.type	R16, @function
R16:
	li %r3,34
	blr
	.size	R16,.-R16
	.align 2
	.globl r17
	.type	r17, @function
r17:
	li %r3,35
	blr
	.size	r17,.-r17
	.align 2
	.globl R17
	.type	R17, @function
R17:
	li %r3,36
	blr
	.size	R17,.-R17
	.align 2
	.globl r18
	.type	r18, @function
r18:
	li %r3,37
	blr
	.size	r18,.-r18
	.align 2
	.globl R18
	.type	R18, @function
R18:
	li %r3,38
	blr
	.size	R18,.-R18
	.align 2
	.globl r19
	.type	r19, @function
r19:
	li %r3,39
	blr
	.size	r19,.-r19
	.align 2
	.globl R19
	.type	R19, @function
R19:
	li %r3,40
	blr
	.size	R19,.-R19
	.align 2
	.globl r20
	.type	r20, @function
r20:
	li %r3,41
	blr
	.size	r20,.-r20
	.align 2
	.globl R20
	.type	R20, @function
R20:
	li %r3,42
	blr
	.size	R20,.-R20
	.align 2
	.globl r21
	.type	r21, @function
r21:
	li %r3,43
	blr
	.size	r21,.-r21
	.align 2
	.globl R21
	.type	R21, @function
R21:
	li %r3,44
	blr
	.size	R21,.-R21
	.align 2
	.globl r22
	.type	r22, @function
r22:
	li %r3,45
	blr
	.size	r22,.-r22
	.align 2
	.globl R22
	.type	R22, @function
R22:
	li %r3,46
	blr
	.size	R22,.-R22
	.align 2
	.globl r23
	.type	r23, @function
r23:
	li %r3,47
	blr
	.size	r23,.-r23
	.align 2
	.globl R23
	.type	R23, @function
R23:
	li %r3,48
	blr
	.size	R23,.-R23
	.align 2
	.globl r24
	.type	r24, @function
r24:
	li %r3,49
	blr
	.size	r24,.-r24
	.align 2
	.globl R24
	.type	R24, @function
R24:
	li %r3,50
	blr
	.size	R24,.-R24
	.align 2
	.globl r25
	.type	r25, @function
r25:
	li %r3,51
	blr
	.size	r25,.-r25
	.align 2
	.globl R25
	.type	R25, @function
R25:
	li %r3,52
	blr
	.size	R25,.-R25
	.align 2
	.globl r26
	.type	r26, @function
r26:
	li %r3,53
	blr
	.size	r26,.-r26
	.align 2
	.globl R26
	.type	R26, @function
R26:
	li %r3,54
	blr
	.size	R26,.-R26
	.align 2
	.globl r27
	.type	r27, @function
r27:
	li %r3,55
	blr
	.size	r27,.-r27
	.align 2
	.globl R27
	.type	R27, @function
R27:
	li %r3,56
	blr
	.size	R27,.-R27
	.align 2
	.globl r28
	.type	r28, @function
r28:
	li %r3,57
	blr
	.size	r28,.-r28
	.align 2
	.globl R28
	.type	R28, @function
R28:
	li %r3,58
	blr
	.size	R28,.-R28
	.align 2
	.globl r29
	.type	r29, @function
r29:
	li %r3,59
	blr
	.size	r29,.-r29
	.align 2
	.globl R29
	.type	R29, @function
R29:
	li %r3,60
	blr
	.size	R29,.-R29
	.align 2
	.globl r30
	.type	r30, @function
r30:
	li %r3,61
	blr
	.size	r30,.-r30
	.align 2
	.globl R30
	.type	R30, @function
R30:
	li %r3,62
	blr
	.size	R30,.-R30
	.align 2
	.globl r31
	.type	r31, @function
r31:
	li %r3,63
	blr
	.size	r31,.-r31
	.align 2
	.globl R31
	.type	R31, @function
R31:
	li %r3,64
	blr
	.size	R31,.-R31
	.align 2
	.globl f0
	.type	f0, @function
f0:
	li %r3,65
	blr
	.size	f0,.-f0
	.align 2
	.globl F0
	.type	F0, @function
F0:
	li %r3,66
	blr
	.size	F0,.-F0
	.align 2
	.globl f1
	.type	f1, @function
f1:
	li %r3,67
	blr
	.size	f1,.-f1
	.align 2
	.globl F1
	.type	F1, @function
F1:
	li %r3,68
	blr
	.size	F1,.-F1
	.align 2
	.globl f2
	.type	f2, @function
f2:
	li %r3,69
	blr
	.size	f2,.-f2
	.align 2
	.globl F2
	.type	F2, @function
F2:
	li %r3,70
	blr
	.size	F2,.-F2
	.align 2
	.globl f3
	.type	f3, @function
f3:
	li %r3,71
	blr
	.size	f3,.-f3
	.align 2
	.globl F3
	.type	F3, @function
F3:
	li %r3,72
	blr
	.size	F3,.-F3
	.align 2
	.globl f4
	.type	f4, @function
f4:
	li %r3,73
	blr
	.size	f4,.-f4
	.align 2
	.globl F4
	.type	F4, @function
F4:
	li %r3,74
	blr
	.size	F4,.-F4
	.align 2
	.globl f5
	.type	f5, @function
f5:
	li %r3,75
	blr
	.size	f5,.-f5
	.align 2
	.globl F5
	.type	F5, @function
F5:
	li %r3,76
	blr
	.size	F5,.-F5
	.align 2
	.globl f6
	.type	f6, @function
f6:
	li %r3,77
	blr
	.size	f6,.-f6
	.align 2
	.globl F6
	.type	F6, @function
F6:
	li %r3,78
	blr
	.size	F6,.-F6
	.align 2
	.globl f7
	.type	f7, @function
f7:
	li %r3,79
	blr
	.size	f7,.-f7
	.align 2
	.globl F7
	.type	F7, @function
F7:
	li %r3,80
	blr
	.size	F7,.-F7
	.align 2
	.globl f8
	.type	f8, @function
f8:
	li %r3,81
	blr
	.size	f8,.-f8
	.align 2
	.globl F8
	.type	F8, @function
F8:
	li %r3,82
	blr
	.size	F8,.-F8
	.align 2
	.globl f9
	.type	f9, @function
f9:
	li %r3,83
	blr
	.size	f9,.-f9
	.align 2
	.globl F9
	.type	F9, @function
F9:
	li %r3,84
	blr
	.size	F9,.-F9
	.align 2
	.globl f10
	.type	f10, @function
f10:
	li %r3,85
	blr
	.size	f10,.-f10
	.align 2
	.globl F10
	.type	F10, @function
F10:
	li %r3,86
	blr
	.size	F10,.-F10
	.align 2
	.globl f11
	.type	f11, @function
f11:
	li %r3,87
	blr
	.size	f11,.-f11
	.align 2
	.globl F11
	.type	F11, @function
F11:
	li %r3,88
	blr
	.size	F11,.-F11
	.align 2
	.globl f12
	.type	f12, @function
f12:
	li %r3,89
	blr
	.size	f12,.-f12
	.align 2
	.globl F12
	.type	F12, @function
F12:
	li %r3,90
	blr
	.size	F12,.-F12
	.align 2
	.globl f13
	.type	f13, @function
f13:
	li %r3,91
	blr
	.size	f13,.-f13
	.align 2
	.globl F13
	.type	F13, @function
F13:
	li %r3,92
	blr
	.size	F13,.-F13
	.align 2
	.globl f14
	.type	f14, @function
f14:
	li %r3,93
	blr
	.size	f14,.-f14
	.align 2
	.globl F14
	.type	F14, @function
F14:
	li %r3,94
	blr
	.size	F14,.-F14
	.align 2
	.globl f15
	.type	f15, @function
f15:
	li %r3,95
	blr
	.size	f15,.-f15
	.align 2
	.globl F15
	.type	F15, @function
F15:
	li %r3,96
	blr
	.size	F15,.-F15
	.align 2
	.globl f16
	.type	f16, @function
f16:
	li %r3,97
	blr
	.size	f16,.-f16
	.align 2
	.globl F16
	.type	F16, @function
F16:
	li %r3,98
	blr
	.size	F16,.-F16
	.align 2
	.globl f17
	.type	f17, @function
f17:
	li %r3,99
	blr
	.size	f17,.-f17
	.align 2
	.globl F17
	.type	F17, @function
F17:
	li %r3,100
	blr
	.size	F17,.-F17
	.align 2
	.globl f18
	.type	f18, @function
f18:
	li %r3,101
	blr
	.size	f18,.-f18
	.align 2
	.globl F18
	.type	F18, @function
F18:
	li %r3,102
	blr
	.size	F18,.-F18
	.align 2
	.globl f19
	.type	f19, @function
f19:
	li %r3,103
	blr
	.size	f19,.-f19
	.align 2
	.globl F19
	.type	F19, @function
F19:
	li %r3,104
	blr
	.size	F19,.-F19
	.align 2
	.globl f20
	.type	f20, @function
f20:
	li %r3,105
	blr
	.size	f20,.-f20
	.align 2
	.globl F20
	.type	F20, @function
F20:
	li %r3,106
	blr
	.size	F20,.-F20
	.align 2
	.globl f21
	.type	f21, @function
f21:
	li %r3,107
	blr
	.size	f21,.-f21
	.align 2
	.globl F21
	.type	F21, @function
F21:
	li %r3,108
	blr
	.size	F21,.-F21
	.align 2
	.globl f22
	.type	f22, @function
f22:
	li %r3,109
	blr
	.size	f22,.-f22
	.align 2
	.globl F22
	.type	F22, @function
F22:
	li %r3,110
	blr
	.size	F22,.-F22
	.align 2
	.globl f23
	.type	f23, @function
f23:
	li %r3,111
	blr
	.size	f23,.-f23
	.align 2
	.globl F23
	.type	F23, @function
F23:
	li %r3,112
	blr
	.size	F23,.-F23
	.align 2
	.globl f24
	.type	f24, @function
f24:
	li %r3,113
	blr
	.size	f24,.-f24
	.align 2
	.globl F24
	.type	F24, @function
F24:
	li %r3,114
	blr
	.size	F24,.-F24
	.align 2
	.globl f25
	.type	f25, @function
f25:
	li %r3,115
	blr
	.size	f25,.-f25
	.align 2
	.globl F25
	.type	F25, @function
F25:
	li %r3,116
	blr
	.size	F25,.-F25
	.align 2
	.globl f26
	.type	f26, @function
f26:
	li %r3,117
	blr
	.size	f26,.-f26
	.align 2
	.globl F26
	.type	F26, @function
F26:
	li %r3,118
	blr
	.size	F26,.-F26
	.align 2
	.globl f27
	.type	f27, @function
f27:
	li %r3,119
	blr
	.size	f27,.-f27
	.align 2
	.globl F27
	.type	F27, @function
F27:
	li %r3,120
	blr
	.size	F27,.-F27
	.align 2
	.globl f28
	.type	f28, @function
f28:
	li %r3,121
	blr
	.size	f28,.-f28
	.align 2
	.globl F28
	.type	F28, @function
F28:
	li %r3,122
	blr
	.size	F28,.-F28
	.align 2
	.globl f29
	.type	f29, @function
f29:
	li %r3,123
	blr
	.size	f29,.-f29
	.align 2
	.globl F29
	.type	F29, @function
F29:
	li %r3,124
	blr
	.size	F29,.-F29
	.align 2
	.globl f30
	.type	f30, @function
f30:
	li %r3,125
	blr
	.size	f30,.-f30
	.align 2
	.globl F30
	.type	F30, @function
F30:
	li %r3,126
	blr
	.size	F30,.-F30
	.align 2
	.globl f31
	.type	f31, @function
f31:
	li %r3,127
	blr
	.size	f31,.-f31
	.align 2
	.globl F31
	.type	F31, @function
F31:
	li %r3,128
	blr
	.size	F31,.-F31
	.align 2
	.globl v0
	.type	v0, @function
v0:
	li %r3,129
	blr
	.size	v0,.-v0
	.align 2
	.globl V0
	.type	V0, @function
V0:
	li %r3,130
	blr
	.size	V0,.-V0
	.align 2
	.globl v1
	.type	v1, @function
v1:
	li %r3,131
	blr
	.size	v1,.-v1
	.align 2
	.globl V1
	.type	V1, @function
V1:
	li %r3,132
	blr
	.size	V1,.-V1
	.align 2
	.globl v2
	.type	v2, @function
v2:
	li %r3,133
	blr
	.size	v2,.-v2
	.align 2
	.globl V2
	.type	V2, @function
V2:
	li %r3,134
	blr
	.size	V2,.-V2
	.align 2
	.globl v3
	.type	v3, @function
v3:
	li %r3,135
	blr
	.size	v3,.-v3
	.align 2
	.globl V3
	.type	V3, @function
V3:
	li %r3,136
	blr
	.size	V3,.-V3
	.align 2
	.globl v4
	.type	v4, @function
v4:
	li %r3,137
	blr
	.size	v4,.-v4
	.align 2
	.globl V4
	.type	V4, @function
V4:
	li %r3,138
	blr
	.size	V4,.-V4
	.align 2
	.globl v5
	.type	v5, @function
v5:
	li %r3,139
	blr
	.size	v5,.-v5
	.align 2
	.globl V5
	.type	V5, @function
V5:
	li %r3,140
	blr
	.size	V5,.-V5
	.align 2
	.globl v6
	.type	v6, @function
v6:
	li %r3,141
	blr
	.size	v6,.-v6
	.align 2
	.globl V6
	.type	V6, @function
V6:
	li %r3,142
	blr
	.size	V6,.-V6
	.align 2
	.globl v7
	.type	v7, @function
v7:
	li %r3,143
	blr
	.size	v7,.-v7
	.align 2
	.globl V7
	.type	V7, @function
V7:
	li %r3,144
	blr
	.size	V7,.-V7
	.align 2
	.globl v8
	.type	v8, @function
v8:
	li %r3,145
	blr
	.size	v8,.-v8
	.align 2
	.globl V8
	.type	V8, @function
V8:
	li %r3,146
	blr
	.size	V8,.-V8
	.align 2
	.globl v9
	.type	v9, @function
v9:
	li %r3,147
	blr
	.size	v9,.-v9
	.align 2
	.globl V9
	.type	V9, @function
V9:
	li %r3,148
	blr
	.size	V9,.-V9
	.align 2
	.globl v10
	.type	v10, @function
v10:
	li %r3,149
	blr
	.size	v10,.-v10
	.align 2
	.globl V10
	.type	V10, @function
V10:
	li %r3,150
	blr
	.size	V10,.-V10
	.align 2
	.globl v11
	.type	v11, @function
v11:
	li %r3,151
	blr
	.size	v11,.-v11
	.align 2
	.globl V11
	.type	V11, @function
V11:
	li %r3,152
	blr
	.size	V11,.-V11
	.align 2
	.globl v12
	.type	v12, @function
v12:
	li %r3,153
	blr
	.size	v12,.-v12
	.align 2
	.globl V12
	.type	V12, @function
V12:
	li %r3,154
	blr
	.size	V12,.-V12
	.align 2
	.globl v13
	.type	v13, @function
v13:
	li %r3,155
	blr
	.size	v13,.-v13
	.align 2
	.globl V13
	.type	V13, @function
V13:
	li %r3,156
	blr
	.size	V13,.-V13
	.align 2
	.globl v14
	.type	v14, @function
v14:
	li %r3,157
	blr
	.size	v14,.-v14
	.align 2
	.globl V14
	.type	V14, @function
V14:
	li %r3,158
	blr
	.size	V14,.-V14
	.align 2
	.globl v15
	.type	v15, @function
v15:
	li %r3,159
	blr
	.size	v15,.-v15
	.align 2
	.globl V15
	.type	V15, @function
V15:
	li %r3,160
	blr
	.size	V15,.-V15
	.align 2
	.globl v16
	.type	v16, @function
v16:
	li %r3,161
	blr
	.size	v16,.-v16
	.align 2
	.globl V16
	.type	V16, @function
V16:
	li %r3,162
	blr
	.size	V16,.-V16
	.align 2
	.globl v17
	.type	v17, @function
v17:
	li %r3,163
	blr
	.size	v17,.-v17
	.align 2
	.globl V17
	.type	V17, @function
V17:
	li %r3,164
	blr
	.size	V17,.-V17
	.align 2
	.globl v18
	.type	v18, @function
v18:
	li %r3,165
	blr
	.size	v18,.-v18
	.align 2
	.globl V18
	.type	V18, @function
V18:
	li %r3,166
	blr
	.size	V18,.-V18
	.align 2
	.globl v19
	.type	v19, @function
v19:
	li %r3,167
	blr
	.size	v19,.-v19
	.align 2
	.globl V19
	.type	V19, @function
V19:
	li %r3,168
	blr
	.size	V19,.-V19
	.align 2
	.globl v20
	.type	v20, @function
v20:
	li %r3,169
	blr
	.size	v20,.-v20
	.align 2
	.globl V20
	.type	V20, @function
V20:
	li %r3,170
	blr
	.size	V20,.-V20
	.align 2
	.globl v21
	.type	v21, @function
v21:
	li %r3,171
	blr
	.size	v21,.-v21
	.align 2
	.globl V21
	.type	V21, @function
V21:
	li %r3,172
	blr
	.size	V21,.-V21
	.align 2
	.globl v22
	.type	v22, @function
v22:
	li %r3,173
	blr
	.size	v22,.-v22
	.align 2
	.globl V22
	.type	V22, @function
V22:
	li %r3,174
	blr
	.size	V22,.-V22
	.align 2
	.globl v23
	.type	v23, @function
v23:
	li %r3,175
	blr
	.size	v23,.-v23
	.align 2
	.globl V23
	.type	V23, @function
V23:
	li %r3,176
	blr
	.size	V23,.-V23
	.align 2
	.globl v24
	.type	v24, @function
v24:
	li %r3,177
	blr
	.size	v24,.-v24
	.align 2
	.globl V24
	.type	V24, @function
V24:
	li %r3,178
	blr
	.size	V24,.-V24
	.align 2
	.globl v25
	.type	v25, @function
v25:
	li %r3,179
	blr
	.size	v25,.-v25
	.align 2
	.globl V25
	.type	V25, @function
V25:
	li %r3,180
	blr
	.size	V25,.-V25
	.align 2
	.globl v26
	.type	v26, @function
v26:
	li %r3,181
	blr
	.size	v26,.-v26
	.align 2
	.globl V26
	.type	V26, @function
V26:
	li %r3,182
	blr
	.size	V26,.-V26
	.align 2
	.globl v27
	.type	v27, @function
v27:
	li %r3,183
	blr
	.size	v27,.-v27
	.align 2
	.globl V27
	.type	V27, @function
V27:
	li %r3,184
	blr
	.size	V27,.-V27
	.align 2
	.globl v28
	.type	v28, @function
v28:
	li %r3,185
	blr
	.size	v28,.-v28
	.align 2
	.globl V28
	.type	V28, @function
V28:
	li %r3,186
	blr
	.size	V28,.-V28
	.align 2
	.globl v29
	.type	v29, @function
v29:
	li %r3,187
	blr
	.size	v29,.-v29
	.align 2
	.globl V29
	.type	V29, @function
V29:
	li %r3,188
	blr
	.size	V29,.-V29
	.align 2
	.globl v30
	.type	v30, @function
v30:
	li %r3,189
	blr
	.size	v30,.-v30
	.align 2
	.globl V30
	.type	V30, @function
V30:
	li %r3,190
	blr
	.size	V30,.-V30
	.align 2
	.globl v31
	.type	v31, @function
v31:
	li %r3,191
	blr
	.size	v31,.-v31
	.align 2
	.globl V31
	.type	V31, @function
V31:
	li %r3,192
	blr
	.size	V31,.-V31
	.align 2
	.globl rsp
	.type	rsp, @function
rsp:
	li %r3,193
	blr
	.size	rsp,.-rsp
	.align 2
	.globl RSP
	.type	RSP, @function
RSP:
	li %r3,194
	blr
	.size	RSP,.-RSP
	.align 2
	.globl xer
	.type	xer, @function
xer:
	li %r3,195
	blr
	.size	xer,.-xer
	.align 2
	.globl XER
	.type	XER, @function
XER:
	li %r3,196
	blr
	.size	XER,.-XER
	.align 2
	.globl spr1
	.type	spr1, @function
spr1:
	li %r3,197
	blr
	.size	spr1,.-spr1
	.align 2
	.globl lr
	.type	lr, @function
lr:
	li %r3,198
	blr
	.size	lr,.-lr
	.align 2
	.globl LR
	.type	LR, @function
LR:
	li %r3,199
	blr
	.size	LR,.-LR
	.align 2
	.globl spr8
	.type	spr8, @function
spr8:
	li %r3,200
	blr
	.size	spr8,.-spr8
	.align 2
	.globl ctr
	.type	ctr, @function
ctr:
	li %r3,201
	blr
	.size	ctr,.-ctr
	.align 2
	.globl CTR
	.type	CTR, @function
CTR:
	li %r3,202
	blr
	.size	CTR,.-CTR
	.align 2
	.globl spr9
	.type	spr9, @function
spr9:
	li %r3,203
	blr
	.size	spr9,.-spr9
	.align 2
	.globl mq
	.type	mq, @function
mq:
	li %r3,204
	blr
	.size	mq,.-mq
	.align 2
	.globl MQ
	.type	MQ, @function
MQ:
	li %r3,205
	blr
	.size	MQ,.-MQ
	.align 2
	.globl spr0
	.type	spr0, @function
spr0:
	li %r3,206
	blr
	.size	spr0,.-spr0
	.align 2
	.globl rtcu
	.type	rtcu, @function
rtcu:
	li %r3,207
	blr
	.size	rtcu,.-rtcu
	.align 2
	.globl RTCU
	.type	RTCU, @function
RTCU:
	li %r3,208
	blr
	.size	RTCU,.-RTCU
	.align 2
	.globl spr4
	.type	spr4, @function
spr4:
	li %r3,209
	blr
	.size	spr4,.-spr4
	.align 2
	.globl rtcl
	.type	rtcl, @function
rtcl:
	li %r3,210
	blr
	.size	rtcl,.-rtcl
	.align 2
	.globl RTCL
	.type	RTCL, @function
RTCL:
	li %r3,211
	blr
	.size	RTCL,.-RTCL
	.align 2
	.globl spr5
	.type	spr5, @function
spr5:
	li %r3,212
	blr
	.size	spr5,.-spr5
	.align 2
	.globl dsisr
	.type	dsisr, @function
dsisr:
	li %r3,213
	blr
	.size	dsisr,.-dsisr
	.align 2
	.globl DSISR
	.type	DSISR, @function
DSISR:
	li %r3,214
	blr
	.size	DSISR,.-DSISR
	.align 2
	.globl spr18
	.type	spr18, @function
spr18:
	li %r3,215
	blr
	.size	spr18,.-spr18
	.align 2
	.globl dar
	.type	dar, @function
dar:
	li %r3,216
	blr
	.size	dar,.-dar
	.align 2
	.globl DAR
	.type	DAR, @function
DAR:
	li %r3,217
	blr
	.size	DAR,.-DAR
	.align 2
	.globl spr19
	.type	spr19, @function
spr19:
	li %r3,218
	blr
	.size	spr19,.-spr19
	.align 2
	.globl dec
	.type	dec, @function
dec:
	li %r3,219
	blr
	.size	dec,.-dec
	.align 2
	.globl DEC
	.type	DEC, @function
DEC:
	li %r3,220
	blr
	.size	DEC,.-DEC
	.align 2
	.globl spr22
	.type	spr22, @function
spr22:
	li %r3,221
	blr
	.size	spr22,.-spr22
	.align 2
	.globl sdr1
	.type	sdr1, @function
sdr1:
	li %r3,222
	blr
	.size	sdr1,.-sdr1
	.align 2
	.globl SDR1
	.type	SDR1, @function
SDR1:
	li %r3,223
	blr
	.size	SDR1,.-SDR1
	.align 2
	.globl spr25
	.type	spr25, @function
spr25:
	li %r3,224
	blr
	.size	spr25,.-spr25
	.align 2
	.globl srr0
	.type	srr0, @function
srr0:
	li %r3,225
	blr
	.size	srr0,.-srr0
	.align 2
	.globl SRR0
	.type	SRR0, @function
SRR0:
	li %r3,226
	blr
	.size	SRR0,.-SRR0
	.align 2
	.globl spr26
	.type	spr26, @function
spr26:
	li %r3,227
	blr
	.size	spr26,.-spr26
	.align 2
	.globl srr1
	.type	srr1, @function
srr1:
	li %r3,228
	blr
	.size	srr1,.-srr1
	.align 2
	.globl SRR1
	.type	SRR1, @function
SRR1:
	li %r3,229
	blr
	.size	SRR1,.-SRR1
	.align 2
	.globl spr27
	.type	spr27, @function
spr27:
	li %r3,230
	blr
	.size	spr27,.-spr27
	.align 2
	.globl eie
	.type	eie, @function
eie:
	li %r3,231
	blr
	.size	eie,.-eie
	.align 2
	.globl EIE
	.type	EIE, @function
EIE:
	li %r3,232
	blr
	.size	EIE,.-EIE
	.align 2
	.globl spr80
	.type	spr80, @function
spr80:
	li %r3,233
	blr
	.size	spr80,.-spr80
	.align 2
	.globl eid
	.type	eid, @function
eid:
	li %r3,234
	blr
	.size	eid,.-eid
	.align 2
	.globl EID
	.type	EID, @function
EID:
	li %r3,235
	blr
	.size	EID,.-EID
	.align 2
	.globl spr81
	.type	spr81, @function
spr81:
	li %r3,236
	blr
	.size	spr81,.-spr81
	.align 2
	.globl nri
	.type	nri, @function
nri:
	li %r3,237
	blr
	.size	nri,.-nri
	.align 2
	.globl NRI
	.type	NRI, @function
NRI:
	li %r3,238
	blr
	.size	NRI,.-NRI
	.align 2
	.globl spr82
	.type	spr82, @function
spr82:
	li %r3,239
	blr
	.size	spr82,.-spr82
	.align 2
	.globl cmpa
	.type	cmpa, @function
cmpa:
	li %r3,240
	blr
	.size	cmpa,.-cmpa
	.align 2
	.globl CMPA
	.type	CMPA, @function
CMPA:
	li %r3,241
	blr
	.size	CMPA,.-CMPA
	.align 2
	.globl spr144
	.type	spr144, @function
spr144:
	li %r3,242
	blr
	.size	spr144,.-spr144
	.align 2
	.globl cmpb
	.type	cmpb, @function
cmpb:
	li %r3,243
	blr
	.size	cmpb,.-cmpb
	.align 2
	.globl CMPB
	.type	CMPB, @function
CMPB:
	li %r3,244
	blr
	.size	CMPB,.-CMPB
	.align 2
	.globl spr145
	.type	spr145, @function
spr145:
	li %r3,245
	blr
	.size	spr145,.-spr145
	.align 2
	.globl cmpc
	.type	cmpc, @function
cmpc:
	li %r3,246
	blr
	.size	cmpc,.-cmpc
	.align 2
	.globl CMPC
	.type	CMPC, @function
CMPC:
	li %r3,247
	blr
	.size	CMPC,.-CMPC
	.align 2
	.globl spr146
	.type	spr146, @function
spr146:
	li %r3,248
	blr
	.size	spr146,.-spr146
	.align 2
	.globl cmpd
	.type	cmpd, @function
cmpd:
	li %r3,249
	blr
	.size	cmpd,.-cmpd
	.align 2
	.globl CMPD
	.type	CMPD, @function
CMPD:
	li %r3,250
	blr
	.size	CMPD,.-CMPD
	.align 2
	.globl spr147
	.type	spr147, @function
spr147:
	li %r3,251
	blr
	.size	spr147,.-spr147
	.align 2
	.globl icr
	.type	icr, @function
icr:
	li %r3,252
	blr
	.size	icr,.-icr
	.align 2
	.globl ICR
	.type	ICR, @function
ICR:
	li %r3,253
	blr
	.size	ICR,.-ICR
	.align 2
	.globl spr148
	.type	spr148, @function
spr148:
	li %r3,254
	blr
	.size	spr148,.-spr148
	.align 2
	.globl ecr
	.type	ecr, @function
ecr:
	li %r3,255
	blr
	.size	ecr,.-ecr
	.align 2
	.globl ECR
	.type	ECR, @function
ECR:
	li %r3,256
	blr
	.size	ECR,.-ECR
	.align 2
	.globl der
	.type	der, @function
der:
	li %r3,257
	blr
	.size	der,.-der
	.align 2
	.globl DER
	.type	DER, @function
DER:
	li %r3,258
	blr
	.size	DER,.-DER
	.align 2
	.globl spr149
	.type	spr149, @function
spr149:
	li %r3,259
	blr
	.size	spr149,.-spr149
	.align 2
	.globl counta
	.type	counta, @function
counta:
	li %r3,260
	blr
	.size	counta,.-counta
	.align 2
	.globl COUNTA
	.type	COUNTA, @function
COUNTA:
	li %r3,261
	blr
	.size	COUNTA,.-COUNTA
	.align 2
	.globl spr150
	.type	spr150, @function
spr150:
	li %r3,262
	blr
	.size	spr150,.-spr150
	.align 2
	.globl countb
	.type	countb, @function
countb:
	li %r3,263
	blr
	.size	countb,.-countb
	.align 2
	.globl COUNTB
	.type	COUNTB, @function
COUNTB:
	li %r3,264
	blr
	.size	COUNTB,.-COUNTB
	.align 2
	.globl spr151
	.type	spr151, @function
spr151:
	li %r3,265
	blr
	.size	spr151,.-spr151
	.align 2
	.globl cmpe
	.type	cmpe, @function
cmpe:
	li %r3,266
	blr
	.size	cmpe,.-cmpe
	.align 2
	.globl CMPE
	.type	CMPE, @function
CMPE:
	li %r3,267
	blr
	.size	CMPE,.-CMPE
	.align 2
	.globl spr152
	.type	spr152, @function
spr152:
	li %r3,268
	blr
	.size	spr152,.-spr152
	.align 2
	.globl cmpf
	.type	cmpf, @function
cmpf:
	li %r3,269
	blr
	.size	cmpf,.-cmpf
	.align 2
	.globl CMPF
	.type	CMPF, @function
CMPF:
	li %r3,270
	blr
	.size	CMPF,.-CMPF
	.align 2
	.globl spr153
	.type	spr153, @function
spr153:
	li %r3,271
	blr
	.size	spr153,.-spr153
	.align 2
	.globl cmpg
	.type	cmpg, @function
cmpg:
	li %r3,272
	blr
	.size	cmpg,.-cmpg
	.align 2
	.globl CMPG
	.type	CMPG, @function
CMPG:
	li %r3,273
	blr
	.size	CMPG,.-CMPG
	.align 2
	.globl spr154
	.type	spr154, @function
spr154:
	li %r3,274
	blr
	.size	spr154,.-spr154
	.align 2
	.globl cmph
	.type	cmph, @function
cmph:
	li %r3,275
	blr
	.size	cmph,.-cmph
	.align 2
	.globl CMPH
	.type	CMPH, @function
CMPH:
	li %r3,276
	blr
	.size	CMPH,.-CMPH
	.align 2
	.globl spr155
	.type	spr155, @function
spr155:
	li %r3,277
	blr
	.size	spr155,.-spr155
	.align 2
	.globl lctrl1
	.type	lctrl1, @function
lctrl1:
	li %r3,278
	blr
	.size	lctrl1,.-lctrl1
	.align 2
	.globl LCTRL1
	.type	LCTRL1, @function
LCTRL1:
	li %r3,279
	blr
	.size	LCTRL1,.-LCTRL1
	.align 2
	.globl spr156
	.type	spr156, @function
spr156:
	li %r3,280
	blr
	.size	spr156,.-spr156
	.align 2
	.globl lctrl2
	.type	lctrl2, @function
lctrl2:
	li %r3,281
	blr
	.size	lctrl2,.-lctrl2
	.align 2
	.globl LCTRL2
	.type	LCTRL2, @function
LCTRL2:
	li %r3,282
	blr
	.size	LCTRL2,.-LCTRL2
	.align 2
	.globl spr157
	.type	spr157, @function
spr157:
	li %r3,283
	blr
	.size	spr157,.-spr157
	.align 2
	.globl ictrl
	.type	ictrl, @function
ictrl:
	li %r3,284
	blr
	.size	ictrl,.-ictrl
	.align 2
	.globl ICTRL
	.type	ICTRL, @function
ICTRL:
	li %r3,285
	blr
	.size	ICTRL,.-ICTRL
	.align 2
	.globl spr158
	.type	spr158, @function
spr158:
	li %r3,286
	blr
	.size	spr158,.-spr158
	.align 2
	.globl bar
	.type	bar, @function
bar:
	li %r3,287
	blr
	.size	bar,.-bar
	.align 2
	.globl BAR
	.type	BAR, @function
BAR:
	li %r3,288
	blr
	.size	BAR,.-BAR
	.align 2
	.globl spr159
	.type	spr159, @function
spr159:
	li %r3,289
	blr
	.size	spr159,.-spr159
	.align 2
	.globl vrsave
	.type	vrsave, @function
vrsave:
	li %r3,290
	blr
	.size	vrsave,.-vrsave
	.align 2
	.globl VRSAVE
	.type	VRSAVE, @function
VRSAVE:
	li %r3,291
	blr
	.size	VRSAVE,.-VRSAVE
	.align 2
	.globl spr256
	.type	spr256, @function
spr256:
	li %r3,292
	blr
	.size	spr256,.-spr256
	.align 2
	.globl tbl
	.type	tbl, @function
tbl:
	li %r3,293
	blr
	.size	tbl,.-tbl
	.align 2
	.globl TBL
	.type	TBL, @function
TBL:
	li %r3,294
	blr
	.size	TBL,.-TBL
	.align 2
	.globl spr268
	.type	spr268, @function
spr268:
	li %r3,295
	blr
	.size	spr268,.-spr268
	.align 2
	.globl tbu
	.type	tbu, @function
tbu:
	li %r3,296
	blr
	.size	tbu,.-tbu
	.align 2
	.globl TBU
	.type	TBU, @function
TBU:
	li %r3,297
	blr
	.size	TBU,.-TBU
	.align 2
	.globl spr269
	.type	spr269, @function
spr269:
	li %r3,298
	blr
	.size	spr269,.-spr269
	.align 2
	.globl sprg0
	.type	sprg0, @function
sprg0:
	li %r3,299
	blr
	.size	sprg0,.-sprg0
	.align 2
	.globl SPRG0
	.type	SPRG0, @function
SPRG0:
	li %r3,300
	blr
	.size	SPRG0,.-SPRG0
	.align 2
	.globl spr272
	.type	spr272, @function
spr272:
	li %r3,301
	blr
	.size	spr272,.-spr272
	.align 2
	.globl sprg1
	.type	sprg1, @function
sprg1:
	li %r3,302
	blr
	.size	sprg1,.-sprg1
	.align 2
	.globl SPRG1
	.type	SPRG1, @function
SPRG1:
	li %r3,303
	blr
	.size	SPRG1,.-SPRG1
	.align 2
	.globl spr273
	.type	spr273, @function
spr273:
	li %r3,304
	blr
	.size	spr273,.-spr273
	.align 2
	.globl sprg2
	.type	sprg2, @function
sprg2:
	li %r3,305
	blr
	.size	sprg2,.-sprg2
	.align 2
	.globl SPRG2
	.type	SPRG2, @function
SPRG2:
	li %r3,306
	blr
	.size	SPRG2,.-SPRG2
	.align 2
	.globl spr274
	.type	spr274, @function
spr274:
	li %r3,307
	blr
	.size	spr274,.-spr274
	.align 2
	.globl sprg3
	.type	sprg3, @function
sprg3:
	li %r3,308
	blr
	.size	sprg3,.-sprg3
	.align 2
	.globl SPRG3
	.type	SPRG3, @function
SPRG3:
	li %r3,309
	blr
	.size	SPRG3,.-SPRG3
	.align 2
	.globl spr275
	.type	spr275, @function
spr275:
	li %r3,310
	blr
	.size	spr275,.-spr275
	.align 2
	.globl ear
	.type	ear, @function
ear:
	li %r3,311
	blr
	.size	ear,.-ear
	.align 2
	.globl EAR
	.type	EAR, @function
EAR:
	li %r3,312
	blr
	.size	EAR,.-EAR
	.align 2
	.globl spr282
	.type	spr282, @function
spr282:
	li %r3,313
	blr
	.size	spr282,.-spr282
	.align 2
	.globl tbl_write
	.type	tbl_write, @function
tbl_write:
	li %r3,314
	blr
	.size	tbl_write,.-tbl_write
	.align 2
	.globl TBL_WRITE
	.type	TBL_WRITE, @function
TBL_WRITE:
	li %r3,315
	blr
	.size	TBL_WRITE,.-TBL_WRITE
	.align 2
	.globl spr284
	.type	spr284, @function
spr284:
	li %r3,316
	blr
	.size	spr284,.-spr284
	.align 2
	.globl tbu_write
	.type	tbu_write, @function
tbu_write:
	li %r3,317
	blr
	.size	tbu_write,.-tbu_write
	.align 2
	.globl TBU_WRITE
	.type	TBU_WRITE, @function
TBU_WRITE:
	li %r3,318
	blr
	.size	TBU_WRITE,.-TBU_WRITE
	.align 2
	.globl spr285
	.type	spr285, @function
spr285:
	li %r3,319
	blr
	.size	spr285,.-spr285
	.align 2
	.globl pvr
	.type	pvr, @function
pvr:
	li %r3,320
	blr
	.size	pvr,.-pvr
	.align 2
	.globl PVR
	.type	PVR, @function
PVR:
	li %r3,321
	blr
	.size	PVR,.-PVR
	.align 2
	.globl spr287
	.type	spr287, @function
spr287:
	li %r3,322
	blr
	.size	spr287,.-spr287
	.align 2
	.globl ibat0u
	.type	ibat0u, @function
ibat0u:
	li %r3,323
	blr
	.size	ibat0u,.-ibat0u
	.align 2
	.globl IBAT0U
	.type	IBAT0U, @function
IBAT0U:
	li %r3,324
	blr
	.size	IBAT0U,.-IBAT0U
	.align 2
	.globl spr528
	.type	spr528, @function
spr528:
	li %r3,325
	blr
	.size	spr528,.-spr528
	.align 2
	.globl mi_gra
	.type	mi_gra, @function
mi_gra:
	li %r3,326
	blr
	.size	mi_gra,.-mi_gra
	.align 2
	.globl MI_GRA
	.type	MI_GRA, @function
MI_GRA:
	li %r3,327
	blr
	.size	MI_GRA,.-MI_GRA
	.align 2
	.globl ibat0l
	.type	ibat0l, @function
ibat0l:
	li %r3,328
	blr
	.size	ibat0l,.-ibat0l
	.align 2
	.globl IBAT0L
	.type	IBAT0L, @function
IBAT0L:
	li %r3,329
	blr
	.size	IBAT0L,.-IBAT0L
	.align 2
	.globl spr529
	.type	spr529, @function
spr529:
	li %r3,330
	blr
	.size	spr529,.-spr529
	.align 2
	.globl ibat1u
	.type	ibat1u, @function
ibat1u:
	li %r3,331
	blr
	.size	ibat1u,.-ibat1u
	.align 2
	.globl IBAT1U
	.type	IBAT1U, @function
IBAT1U:
	li %r3,332
	blr
	.size	IBAT1U,.-IBAT1U
	.align 2
	.globl spr530
	.type	spr530, @function
spr530:
	li %r3,333
	blr
	.size	spr530,.-spr530
	.align 2
	.globl ibat1l
	.type	ibat1l, @function
ibat1l:
	li %r3,334
	blr
	.size	ibat1l,.-ibat1l
	.align 2
	.globl IBAT1L
	.type	IBAT1L, @function
IBAT1L:
	li %r3,335
	blr
	.size	IBAT1L,.-IBAT1L
	.align 2
	.globl spr531
	.type	spr531, @function
spr531:
	li %r3,336
	blr
	.size	spr531,.-spr531
	.align 2
	.globl ibat2u
	.type	ibat2u, @function
ibat2u:
	li %r3,337
	blr
	.size	ibat2u,.-ibat2u
	.align 2
	.globl IBAT2U
	.type	IBAT2U, @function
IBAT2U:
	li %r3,338
	blr
	.size	IBAT2U,.-IBAT2U
	.align 2
	.globl spr532
	.type	spr532, @function
spr532:
	li %r3,339
	blr
	.size	spr532,.-spr532
	.align 2
	.globl ibat2l
	.type	ibat2l, @function
ibat2l:
	li %r3,340
	blr
	.size	ibat2l,.-ibat2l
	.align 2
	.globl IBAT2L
	.type	IBAT2L, @function
IBAT2L:
	li %r3,341
	blr
	.size	IBAT2L,.-IBAT2L
	.align 2
	.globl spr533
	.type	spr533, @function
spr533:
	li %r3,342
	blr
	.size	spr533,.-spr533
	.align 2
	.globl ibat3u
	.type	ibat3u, @function
ibat3u:
	li %r3,343
	blr
	.size	ibat3u,.-ibat3u
	.align 2
	.globl IBAT3U
	.type	IBAT3U, @function
IBAT3U:
	li %r3,344
	blr
	.size	IBAT3U,.-IBAT3U
	.align 2
	.globl spr534
	.type	spr534, @function
spr534:
	li %r3,345
	blr
	.size	spr534,.-spr534
	.align 2
	.globl ibat3l
	.type	ibat3l, @function
ibat3l:
	li %r3,346
	blr
	.size	ibat3l,.-ibat3l
	.align 2
	.globl IBAT3L
	.type	IBAT3L, @function
IBAT3L:
	li %r3,347
	blr
	.size	IBAT3L,.-IBAT3L
	.align 2
	.globl spr535
	.type	spr535, @function
spr535:
	li %r3,348
	blr
	.size	spr535,.-spr535
	.align 2
	.globl dbat0u
	.type	dbat0u, @function
dbat0u:
	li %r3,349
	blr
	.size	dbat0u,.-dbat0u
	.align 2
	.globl DBAT0U
	.type	DBAT0U, @function
DBAT0U:
	li %r3,350
	blr
	.size	DBAT0U,.-DBAT0U
	.align 2
	.globl spr536
	.type	spr536, @function
spr536:
	li %r3,351
	blr
	.size	spr536,.-spr536
	.align 2
	.globl l2u_gra
	.type	l2u_gra, @function
l2u_gra:
	li %r3,352
	blr
	.size	l2u_gra,.-l2u_gra
	.align 2
	.globl L2U_GRA
	.type	L2U_GRA, @function
L2U_GRA:
	li %r3,353
	blr
	.size	L2U_GRA,.-L2U_GRA
	.align 2
	.globl dbat0l
	.type	dbat0l, @function
dbat0l:
	li %r3,354
	blr
	.size	dbat0l,.-dbat0l
	.align 2
	.globl DBAT0L
	.type	DBAT0L, @function
DBAT0L:
	li %r3,355
	blr
	.size	DBAT0L,.-DBAT0L
	.align 2
	.globl spr537
	.type	spr537, @function
spr537:
	li %r3,356
	blr
	.size	spr537,.-spr537
	.align 2
	.globl dbat1u
	.type	dbat1u, @function
dbat1u:
	li %r3,357
	blr
	.size	dbat1u,.-dbat1u
	.align 2
	.globl DBAT1U
	.type	DBAT1U, @function
DBAT1U:
	li %r3,358
	blr
	.size	DBAT1U,.-DBAT1U
	.align 2
	.globl spr538
	.type	spr538, @function
spr538:
	li %r3,359
	blr
	.size	spr538,.-spr538
	.align 2
	.globl dbat1l
	.type	dbat1l, @function
dbat1l:
	li %r3,360
	blr
	.size	dbat1l,.-dbat1l
	.align 2
	.globl DBAT1L
	.type	DBAT1L, @function
DBAT1L:
	li %r3,361
	blr
	.size	DBAT1L,.-DBAT1L
	.align 2
	.globl spr539
	.type	spr539, @function
spr539:
	li %r3,362
	blr
	.size	spr539,.-spr539
	.align 2
	.globl dbat2u
	.type	dbat2u, @function
dbat2u:
	li %r3,363
	blr
	.size	dbat2u,.-dbat2u
	.align 2
	.globl DBAT2U
	.type	DBAT2U, @function
DBAT2U:
	li %r3,364
	blr
	.size	DBAT2U,.-DBAT2U
	.align 2
	.globl spr540
	.type	spr540, @function
spr540:
	li %r3,365
	blr
	.size	spr540,.-spr540
	.align 2
	.globl dbat2l
	.type	dbat2l, @function
dbat2l:
	li %r3,366
	blr
	.size	dbat2l,.-dbat2l
	.align 2
	.globl DBAT2L
	.type	DBAT2L, @function
DBAT2L:
	li %r3,367
	blr
	.size	DBAT2L,.-DBAT2L
	.align 2
	.globl spr541
	.type	spr541, @function
spr541:
	li %r3,368
	blr
	.size	spr541,.-spr541
	.align 2
	.globl dbat3u
	.type	dbat3u, @function
dbat3u:
	li %r3,369
	blr
	.size	dbat3u,.-dbat3u
	.align 2
	.globl DBAT3U
	.type	DBAT3U, @function
DBAT3U:
	li %r3,370
	blr
	.size	DBAT3U,.-DBAT3U
	.align 2
	.globl spr542
	.type	spr542, @function
spr542:
	li %r3,371
	blr
	.size	spr542,.-spr542
	.align 2
	.globl dbat3l
	.type	dbat3l, @function
dbat3l:
	li %r3,372
	blr
	.size	dbat3l,.-dbat3l
	.align 2
	.globl DBAT3L
	.type	DBAT3L, @function
DBAT3L:
	li %r3,373
	blr
	.size	DBAT3L,.-DBAT3L
	.align 2
	.globl spr543
	.type	spr543, @function
spr543:
	li %r3,374
	blr
	.size	spr543,.-spr543
	.align 2
	.globl ic_cst
	.type	ic_cst, @function
ic_cst:
	li %r3,375
	blr
	.size	ic_cst,.-ic_cst
	.align 2
	.globl IC_CST
	.type	IC_CST, @function
IC_CST:
	li %r3,376
	blr
	.size	IC_CST,.-IC_CST
	.align 2
	.globl spr560
	.type	spr560, @function
spr560:
	li %r3,377
	blr
	.size	spr560,.-spr560
	.align 2
	.globl iccst
	.type	iccst, @function
iccst:
	li %r3,378
	blr
	.size	iccst,.-iccst
	.align 2
	.globl ICCST
	.type	ICCST, @function
ICCST:
	li %r3,379
	blr
	.size	ICCST,.-ICCST
	.align 2
	.globl bbcmcr
	.type	bbcmcr, @function
bbcmcr:
	li %r3,380
	blr
	.size	bbcmcr,.-bbcmcr
	.align 2
	.globl BBCMCR
	.type	BBCMCR, @function
BBCMCR:
	li %r3,381
	blr
	.size	BBCMCR,.-BBCMCR
	.align 2
	.globl ic_adr
	.type	ic_adr, @function
ic_adr:
	li %r3,382
	blr
	.size	ic_adr,.-ic_adr
	.align 2
	.globl IC_ADR
	.type	IC_ADR, @function
IC_ADR:
	li %r3,383
	blr
	.size	IC_ADR,.-IC_ADR
	.align 2
	.globl spr561
	.type	spr561, @function
spr561:
	li %r3,384
	blr
	.size	spr561,.-spr561
	.align 2
	.globl icadr
	.type	icadr, @function
icadr:
	li %r3,385
	blr
	.size	icadr,.-icadr
	.align 2
	.globl ICADR
	.type	ICADR, @function
ICADR:
	li %r3,386
	blr
	.size	ICADR,.-ICADR
	.align 2
	.globl ic_dat
	.type	ic_dat, @function
ic_dat:
	li %r3,387
	blr
	.size	ic_dat,.-ic_dat
	.align 2
	.globl IC_DAT
	.type	IC_DAT, @function
IC_DAT:
	li %r3,388
	blr
	.size	IC_DAT,.-IC_DAT
	.align 2
	.globl spr562
	.type	spr562, @function
spr562:
	li %r3,389
	blr
	.size	spr562,.-spr562
	.align 2
	.globl icdat
	.type	icdat, @function
icdat:
	li %r3,390
	blr
	.size	icdat,.-icdat
	.align 2
	.globl ICDAT
	.type	ICDAT, @function
ICDAT:
	li %r3,391
	blr
	.size	ICDAT,.-ICDAT
	.align 2
	.globl dc_cst
	.type	dc_cst, @function
dc_cst:
	li %r3,392
	blr
	.size	dc_cst,.-dc_cst
	.align 2
	.globl DC_CST
	.type	DC_CST, @function
DC_CST:
	li %r3,393
	blr
	.size	DC_CST,.-DC_CST
	.align 2
	.globl spr568
	.type	spr568, @function
spr568:
	li %r3,394
	blr
	.size	spr568,.-spr568
	.align 2
	.globl l2u_mcr
	.type	l2u_mcr, @function
l2u_mcr:
	li %r3,395
	blr
	.size	l2u_mcr,.-l2u_mcr
	.align 2
	.globl L2U_MCR
	.type	L2U_MCR, @function
L2U_MCR:
	li %r3,396
	blr
	.size	L2U_MCR,.-L2U_MCR
	.align 2
	.globl dc_adr
	.type	dc_adr, @function
dc_adr:
	li %r3,397
	blr
	.size	dc_adr,.-dc_adr
	.align 2
	.globl DC_ADR
	.type	DC_ADR, @function
DC_ADR:
	li %r3,398
	blr
	.size	DC_ADR,.-DC_ADR
	.align 2
	.globl spr569
	.type	spr569, @function
spr569:
	li %r3,399
	blr
	.size	spr569,.-spr569
	.align 2
	.globl dc_dat
	.type	dc_dat, @function
dc_dat:
	li %r3,400
	blr
	.size	dc_dat,.-dc_dat
	.align 2
	.globl DC_DAT
	.type	DC_DAT, @function
DC_DAT:
	li %r3,401
	blr
	.size	DC_DAT,.-DC_DAT
	.align 2
	.globl spr570
	.type	spr570, @function
spr570:
	li %r3,402
	blr
	.size	spr570,.-spr570
	.align 2
	.globl dpdr
	.type	dpdr, @function
dpdr:
	li %r3,403
	blr
	.size	dpdr,.-dpdr
	.align 2
	.globl DPDR
	.type	DPDR, @function
DPDR:
	li %r3,404
	blr
	.size	DPDR,.-DPDR
	.align 2
	.globl spr630
	.type	spr630, @function
spr630:
	li %r3,405
	blr
	.size	spr630,.-spr630
	.align 2
	.globl dpir
	.type	dpir, @function
dpir:
	li %r3,406
	blr
	.size	dpir,.-dpir
	.align 2
	.globl DPIR
	.type	DPIR, @function
DPIR:
	li %r3,407
	blr
	.size	DPIR,.-DPIR
	.align 2
	.globl spr631
	.type	spr631, @function
spr631:
	li %r3,408
	blr
	.size	spr631,.-spr631
	.align 2
	.globl immr
	.type	immr, @function
immr:
	li %r3,409
	blr
	.size	immr,.-immr
	.align 2
	.globl IMMR
	.type	IMMR, @function
IMMR:
	li %r3,410
	blr
	.size	IMMR,.-IMMR
	.align 2
	.globl spr638
	.type	spr638, @function
spr638:
	li %r3,411
	blr
	.size	spr638,.-spr638
	.align 2
	.globl mi_ctr
	.type	mi_ctr, @function
mi_ctr:
	li %r3,412
	blr
	.size	mi_ctr,.-mi_ctr
	.align 2
	.globl MI_CTR
	.type	MI_CTR, @function
MI_CTR:
	li %r3,413
	blr
	.size	MI_CTR,.-MI_CTR
	.align 2
	.globl spr784
	.type	spr784, @function
spr784:
	li %r3,414
	blr
	.size	spr784,.-spr784
	.align 2
	.globl mi_rba0
	.type	mi_rba0, @function
mi_rba0:
	li %r3,415
	blr
	.size	mi_rba0,.-mi_rba0
	.align 2
	.globl MI_RBA0
	.type	MI_RBA0, @function
MI_RBA0:
	li %r3,416
	blr
	.size	MI_RBA0,.-MI_RBA0
	.align 2
	.globl mi_rba1
	.type	mi_rba1, @function
mi_rba1:
	li %r3,417
	blr
	.size	mi_rba1,.-mi_rba1
	.align 2
	.globl MI_RBA1
	.type	MI_RBA1, @function
MI_RBA1:
	li %r3,418
	blr
	.size	MI_RBA1,.-MI_RBA1
	.align 2
	.globl spr785
	.type	spr785, @function
spr785:
	li %r3,419
	blr
	.size	spr785,.-spr785
	.align 2
	.globl mi_rba2
	.type	mi_rba2, @function
mi_rba2:
	li %r3,420
	blr
	.size	mi_rba2,.-mi_rba2
	.align 2
	.globl MI_RBA2
	.type	MI_RBA2, @function
MI_RBA2:
	li %r3,421
	blr
	.size	MI_RBA2,.-MI_RBA2
	.align 2
	.globl spr786
	.type	spr786, @function
spr786:
	li %r3,422
	blr
	.size	spr786,.-spr786
	.align 2
	.globl mi_ap
	.type	mi_ap, @function
mi_ap:
	li %r3,423
	blr
	.size	mi_ap,.-mi_ap
	.align 2
	.globl MI_AP
	.type	MI_AP, @function
MI_AP:
	li %r3,424
	blr
	.size	MI_AP,.-MI_AP
	.align 2
	.globl mi_epn
	.type	mi_epn, @function
mi_epn:
	li %r3,425
	blr
	.size	mi_epn,.-mi_epn
	.align 2
	.globl MI_EPN
	.type	MI_EPN, @function
MI_EPN:
	li %r3,426
	blr
	.size	MI_EPN,.-MI_EPN
	.align 2
	.globl spr787
	.type	spr787, @function
spr787:
	li %r3,427
	blr
	.size	spr787,.-spr787
	.align 2
	.globl mi_rba3
	.type	mi_rba3, @function
mi_rba3:
	li %r3,428
	blr
	.size	mi_rba3,.-mi_rba3
	.align 2
	.globl MI_RBA3
	.type	MI_RBA3, @function
MI_RBA3:
	li %r3,429
	blr
	.size	MI_RBA3,.-MI_RBA3
	.align 2
	.globl mi_twc
	.type	mi_twc, @function
mi_twc:
	li %r3,430
	blr
	.size	mi_twc,.-mi_twc
	.align 2
	.globl MI_TWC
	.type	MI_TWC, @function
MI_TWC:
	li %r3,431
	blr
	.size	MI_TWC,.-MI_TWC
	.align 2
	.globl spr789
	.type	spr789, @function
spr789:
	li %r3,432
	blr
	.size	spr789,.-spr789
	.align 2
	.globl mi_l1dl2p
	.type	mi_l1dl2p, @function
mi_l1dl2p:
	li %r3,433
	blr
	.size	mi_l1dl2p,.-mi_l1dl2p
	.align 2
	.globl MI_L1DL2P
	.type	MI_L1DL2P, @function
MI_L1DL2P:
	li %r3,434
	blr
	.size	MI_L1DL2P,.-MI_L1DL2P
	.align 2
	.globl mi_rpn
	.type	mi_rpn, @function
mi_rpn:
	li %r3,435
	blr
	.size	mi_rpn,.-mi_rpn
	.align 2
	.globl MI_RPN
	.type	MI_RPN, @function
MI_RPN:
	li %r3,436
	blr
	.size	MI_RPN,.-MI_RPN
	.align 2
	.globl spr790
	.type	spr790, @function
spr790:
	li %r3,437
	blr
	.size	spr790,.-spr790
	.align 2
	.globl md_ctr
	.type	md_ctr, @function
md_ctr:
	li %r3,438
	blr
	.size	md_ctr,.-md_ctr
	.align 2
	.globl MD_CTR
	.type	MD_CTR, @function
MD_CTR:
	li %r3,439
	blr
	.size	MD_CTR,.-MD_CTR
	.align 2
	.globl spr792
	.type	spr792, @function
spr792:
	li %r3,440
	blr
	.size	spr792,.-spr792
	.align 2
	.globl l2u_rba0
	.type	l2u_rba0, @function
l2u_rba0:
	li %r3,441
	blr
	.size	l2u_rba0,.-l2u_rba0
	.align 2
	.globl L2U_RBA0
	.type	L2U_RBA0, @function
L2U_RBA0:
	li %r3,442
	blr
	.size	L2U_RBA0,.-L2U_RBA0
	.align 2
	.globl l2u_rba1
	.type	l2u_rba1, @function
l2u_rba1:
	li %r3,443
	blr
	.size	l2u_rba1,.-l2u_rba1
	.align 2
	.globl L2U_RBA1
	.type	L2U_RBA1, @function
L2U_RBA1:
	li %r3,444
	blr
	.size	L2U_RBA1,.-L2U_RBA1
	.align 2
	.globl spr793
	.type	spr793, @function
spr793:
	li %r3,445
	blr
	.size	spr793,.-spr793
	.align 2
	.globl m_casid
	.type	m_casid, @function
m_casid:
	li %r3,446
	blr
	.size	m_casid,.-m_casid
	.align 2
	.globl M_CASID
	.type	M_CASID, @function
M_CASID:
	li %r3,447
	blr
	.size	M_CASID,.-M_CASID
	.align 2
	.globl md_ap
	.type	md_ap, @function
md_ap:
	li %r3,448
	blr
	.size	md_ap,.-md_ap
	.align 2
	.globl MD_AP
	.type	MD_AP, @function
MD_AP:
	li %r3,449
	blr
	.size	MD_AP,.-MD_AP
	.align 2
	.globl spr794
	.type	spr794, @function
spr794:
	li %r3,450
	blr
	.size	spr794,.-spr794
	.align 2
	.globl l2u_rba2
	.type	l2u_rba2, @function
l2u_rba2:
	li %r3,451
	blr
	.size	l2u_rba2,.-l2u_rba2
	.align 2
	.globl L2U_RBA2
	.type	L2U_RBA2, @function
L2U_RBA2:
	li %r3,452
	blr
	.size	L2U_RBA2,.-L2U_RBA2
	.align 2
	.globl l2u_rba3
	.type	l2u_rba3, @function
l2u_rba3:
	li %r3,453
	blr
	.size	l2u_rba3,.-l2u_rba3
	.align 2
	.globl L2U_RBA3
	.type	L2U_RBA3, @function
L2U_RBA3:
	li %r3,454
	blr
	.size	L2U_RBA3,.-L2U_RBA3
	.align 2
	.globl spr795
	.type	spr795, @function
spr795:
	li %r3,455
	blr
	.size	spr795,.-spr795
	.align 2
	.globl md_epn
	.type	md_epn, @function
md_epn:
	li %r3,456
	blr
	.size	md_epn,.-md_epn
	.align 2
	.globl MD_EPN
	.type	MD_EPN, @function
MD_EPN:
	li %r3,457
	blr
	.size	MD_EPN,.-MD_EPN
	.align 2
	.globl m_twb
	.type	m_twb, @function
m_twb:
	li %r3,458
	blr
	.size	m_twb,.-m_twb
	.align 2
	.globl M_TWB
	.type	M_TWB, @function
M_TWB:
	li %r3,459
	blr
	.size	M_TWB,.-M_TWB
	.align 2
	.globl spr796
	.type	spr796, @function
spr796:
	li %r3,460
	blr
	.size	spr796,.-spr796
	.align 2
	.globl md_l1p
	.type	md_l1p, @function
md_l1p:
	li %r3,461
	blr
	.size	md_l1p,.-md_l1p
	.align 2
	.globl MD_L1P
	.type	MD_L1P, @function
MD_L1P:
	li %r3,462
	blr
	.size	MD_L1P,.-MD_L1P
	.align 2
	.globl md_twc
	.type	md_twc, @function
md_twc:
	li %r3,463
	blr
	.size	md_twc,.-md_twc
	.align 2
	.globl MD_TWC
	.type	MD_TWC, @function
MD_TWC:
	li %r3,464
	blr
	.size	MD_TWC,.-MD_TWC
	.align 2
	.globl spr797
	.type	spr797, @function
spr797:
	li %r3,465
	blr
	.size	spr797,.-spr797
	.align 2
	.globl md_l1dl2p
	.type	md_l1dl2p, @function
md_l1dl2p:
	li %r3,466
	blr
	.size	md_l1dl2p,.-md_l1dl2p
	.align 2
	.globl MD_L1DL2P
	.type	MD_L1DL2P, @function
MD_L1DL2P:
	li %r3,467
	blr
	.size	MD_L1DL2P,.-MD_L1DL2P
	.align 2
	.globl md_rpn
	.type	md_rpn, @function
md_rpn:
	li %r3,468
	blr
	.size	md_rpn,.-md_rpn
	.align 2
	.globl MD_RPN
	.type	MD_RPN, @function
MD_RPN:
	li %r3,469
	blr
	.size	MD_RPN,.-MD_RPN
	.align 2
	.globl spr798
	.type	spr798, @function
spr798:
	li %r3,470
	blr
	.size	spr798,.-spr798
	.align 2
	.globl m_tw
	.type	m_tw, @function
m_tw:
	li %r3,471
	blr
	.size	m_tw,.-m_tw
	.align 2
	.globl M_TW
	.type	M_TW, @function
M_TW:
	li %r3,472
	blr
	.size	M_TW,.-M_TW
	.align 2
	.globl spr799
	.type	spr799, @function
spr799:
	li %r3,473
	blr
	.size	spr799,.-spr799
	.align 2
	.globl m_save
	.type	m_save, @function
m_save:
	li %r3,474
	blr
	.size	m_save,.-m_save
	.align 2
	.globl M_SAVE
	.type	M_SAVE, @function
M_SAVE:
	li %r3,475
	blr
	.size	M_SAVE,.-M_SAVE
	.align 2
	.globl mi_dbcam
	.type	mi_dbcam, @function
mi_dbcam:
	li %r3,476
	blr
	.size	mi_dbcam,.-mi_dbcam
	.align 2
	.globl MI_DBCAM
	.type	MI_DBCAM, @function
MI_DBCAM:
	li %r3,477
	blr
	.size	MI_DBCAM,.-MI_DBCAM
	.align 2
	.globl spr816
	.type	spr816, @function
spr816:
	li %r3,478
	blr
	.size	spr816,.-spr816
	.align 2
	.globl mi_cam
	.type	mi_cam, @function
mi_cam:
	li %r3,479
	blr
	.size	mi_cam,.-mi_cam
	.align 2
	.globl MI_CAM
	.type	MI_CAM, @function
MI_CAM:
	li %r3,480
	blr
	.size	MI_CAM,.-MI_CAM
	.align 2
	.globl mi_ra0
	.type	mi_ra0, @function
mi_ra0:
	li %r3,481
	blr
	.size	mi_ra0,.-mi_ra0
	.align 2
	.globl MI_RA0
	.type	MI_RA0, @function
MI_RA0:
	li %r3,482
	blr
	.size	MI_RA0,.-MI_RA0
	.align 2
	.globl mi_ra1
	.type	mi_ra1, @function
mi_ra1:
	li %r3,483
	blr
	.size	mi_ra1,.-mi_ra1
	.align 2
	.globl MI_RA1
	.type	MI_RA1, @function
MI_RA1:
	li %r3,484
	blr
	.size	MI_RA1,.-MI_RA1
	.align 2
	.globl spr817
	.type	spr817, @function
spr817:
	li %r3,485
	blr
	.size	spr817,.-spr817
	.align 2
	.globl mi_dbram0
	.type	mi_dbram0, @function
mi_dbram0:
	li %r3,486
	blr
	.size	mi_dbram0,.-mi_dbram0
	.align 2
	.globl MI_DBRAM0
	.type	MI_DBRAM0, @function
MI_DBRAM0:
	li %r3,487
	blr
	.size	MI_DBRAM0,.-MI_DBRAM0
	.align 2
	.globl mi_ram0
	.type	mi_ram0, @function
mi_ram0:
	li %r3,488
	blr
	.size	mi_ram0,.-mi_ram0
	.align 2
	.globl MI_RAM0
	.type	MI_RAM0, @function
MI_RAM0:
	li %r3,489
	blr
	.size	MI_RAM0,.-MI_RAM0
	.align 2
	.globl mi_dbram1
	.type	mi_dbram1, @function
mi_dbram1:
	li %r3,490
	blr
	.size	mi_dbram1,.-mi_dbram1
	.align 2
	.globl MI_DBRAM1
	.type	MI_DBRAM1, @function
MI_DBRAM1:
	li %r3,491
	blr
	.size	MI_DBRAM1,.-MI_DBRAM1
	.align 2
	.globl spr818
	.type	spr818, @function
spr818:
	li %r3,492
	blr
	.size	spr818,.-spr818
	.align 2
	.globl mi_ram1
	.type	mi_ram1, @function
mi_ram1:
	li %r3,493
	blr
	.size	mi_ram1,.-mi_ram1
	.align 2
	.globl MI_RAM1
	.type	MI_RAM1, @function
MI_RAM1:
	li %r3,494
	blr
	.size	MI_RAM1,.-MI_RAM1
	.align 2
	.globl mi_ra2
	.type	mi_ra2, @function
mi_ra2:
	li %r3,495
	blr
	.size	mi_ra2,.-mi_ra2
	.align 2
	.globl MI_RA2
	.type	MI_RA2, @function
MI_RA2:
	li %r3,496
	blr
	.size	MI_RA2,.-MI_RA2
	.align 2
	.globl mi_ra3
	.type	mi_ra3, @function
mi_ra3:
	li %r3,497
	blr
	.size	mi_ra3,.-mi_ra3
	.align 2
	.globl MI_RA3
	.type	MI_RA3, @function
MI_RA3:
	li %r3,498
	blr
	.size	MI_RA3,.-MI_RA3
	.align 2
	.globl spr819
	.type	spr819, @function
spr819:
	li %r3,499
	blr
	.size	spr819,.-spr819
	.align 2
	.globl md_dbcam
	.type	md_dbcam, @function
md_dbcam:
	li %r3,500
	blr
	.size	md_dbcam,.-md_dbcam
	.align 2
	.globl MD_DBCAM
	.type	MD_DBCAM, @function
MD_DBCAM:
	li %r3,501
	blr
	.size	MD_DBCAM,.-MD_DBCAM
	.align 2
	.globl spr824
	.type	spr824, @function
spr824:
	li %r3,502
	blr
	.size	spr824,.-spr824
	.align 2
	.globl md_cam
	.type	md_cam, @function
md_cam:
	li %r3,503
	blr
	.size	md_cam,.-md_cam
	.align 2
	.globl MD_CAM
	.type	MD_CAM, @function
MD_CAM:
	li %r3,504
	blr
	.size	MD_CAM,.-MD_CAM
	.align 2
	.globl l2u_ra0
	.type	l2u_ra0, @function
l2u_ra0:
	li %r3,505
	blr
	.size	l2u_ra0,.-l2u_ra0
	.align 2
	.globl L2U_RA0
	.type	L2U_RA0, @function
L2U_RA0:
	li %r3,506
	blr
	.size	L2U_RA0,.-L2U_RA0
	.align 2
	.globl l2u_ra1
	.type	l2u_ra1, @function
l2u_ra1:
	li %r3,507
	blr
	.size	l2u_ra1,.-l2u_ra1
	.align 2
	.globl L2U_RA1
	.type	L2U_RA1, @function
L2U_RA1:
	li %r3,508
	blr
	.size	L2U_RA1,.-L2U_RA1
	.align 2
	.globl spr825
	.type	spr825, @function
spr825:
	li %r3,509
	blr
	.size	spr825,.-spr825
	.align 2
	.globl md_dbram0
	.type	md_dbram0, @function
md_dbram0:
	li %r3,510
	blr
	.size	md_dbram0,.-md_dbram0
	.align 2
	.globl MD_DBRAM0
	.type	MD_DBRAM0, @function
MD_DBRAM0:
	li %r3,511
	blr
	.size	MD_DBRAM0,.-MD_DBRAM0
	.align 2
	.globl md_ram0
	.type	md_ram0, @function
md_ram0:
	li %r3,512
	blr
	.size	md_ram0,.-md_ram0
	.align 2
	.globl MD_RAM0
	.type	MD_RAM0, @function
MD_RAM0:
	li %r3,513
	blr
	.size	MD_RAM0,.-MD_RAM0
	.align 2
	.globl md_dbram1
	.type	md_dbram1, @function
md_dbram1:
	li %r3,514
	blr
	.size	md_dbram1,.-md_dbram1
	.align 2
	.globl MD_DBRAM1
	.type	MD_DBRAM1, @function
MD_DBRAM1:
	li %r3,515
	blr
	.size	MD_DBRAM1,.-MD_DBRAM1
	.align 2
	.globl spr826
	.type	spr826, @function
spr826:
	li %r3,516
	blr
	.size	spr826,.-spr826
	.align 2
	.globl md_ram1
	.type	md_ram1, @function
md_ram1:
	li %r3,517
	blr
	.size	md_ram1,.-md_ram1
	.align 2
	.globl MD_RAM1
	.type	MD_RAM1, @function
MD_RAM1:
	li %r3,518
	blr
	.size	MD_RAM1,.-MD_RAM1
	.align 2
	.globl l2u_ra2
	.type	l2u_ra2, @function
l2u_ra2:
	li %r3,519
	blr
	.size	l2u_ra2,.-l2u_ra2
	.align 2
	.globl L2U_RA2
	.type	L2U_RA2, @function
L2U_RA2:
	li %r3,520
	blr
	.size	L2U_RA2,.-L2U_RA2
	.align 2
	.globl l2u_ra3
	.type	l2u_ra3, @function
l2u_ra3:
	li %r3,521
	blr
	.size	l2u_ra3,.-l2u_ra3
	.align 2
	.globl L2U_RA3
	.type	L2U_RA3, @function
L2U_RA3:
	li %r3,522
	blr
	.size	L2U_RA3,.-L2U_RA3
	.align 2
	.globl spr827
	.type	spr827, @function
spr827:
	li %r3,523
	blr
	.size	spr827,.-spr827
	.align 2
	.globl ummcr0
	.type	ummcr0, @function
ummcr0:
	li %r3,524
	blr
	.size	ummcr0,.-ummcr0
	.align 2
	.globl UMMCR0
	.type	UMMCR0, @function
UMMCR0:
	li %r3,525
	blr
	.size	UMMCR0,.-UMMCR0
	.align 2
	.globl spr936
	.type	spr936, @function
spr936:
	li %r3,526
	blr
	.size	spr936,.-spr936
	.align 2
	.globl upmc1
	.type	upmc1, @function
upmc1:
	li %r3,527
	blr
	.size	upmc1,.-upmc1
	.align 2
	.globl UPMC1
	.type	UPMC1, @function
UPMC1:
	li %r3,528
	blr
	.size	UPMC1,.-UPMC1
	.align 2
	.globl spr937
	.type	spr937, @function
spr937:
	li %r3,529
	blr
	.size	spr937,.-spr937
	.align 2
	.globl upmc2
	.type	upmc2, @function
upmc2:
	li %r3,530
	blr
	.size	upmc2,.-upmc2
	.align 2
	.globl UPMC2
	.type	UPMC2, @function
UPMC2:
	li %r3,531
	blr
	.size	UPMC2,.-UPMC2
	.align 2
	.globl spr938
	.type	spr938, @function
spr938:
	li %r3,532
	blr
	.size	spr938,.-spr938
	.align 2
	.globl usia
	.type	usia, @function
usia:
	li %r3,533
	blr
	.size	usia,.-usia
	.align 2
	.globl USIA
	.type	USIA, @function
USIA:
	li %r3,534
	blr
	.size	USIA,.-USIA
	.align 2
	.globl spr939
	.type	spr939, @function
spr939:
	li %r3,535
	blr
	.size	spr939,.-spr939
	.align 2
	.globl ummcr1
	.type	ummcr1, @function
ummcr1:
	li %r3,536
	blr
	.size	ummcr1,.-ummcr1
	.align 2
	.globl UMMCR1
	.type	UMMCR1, @function
UMMCR1:
	li %r3,537
	blr
	.size	UMMCR1,.-UMMCR1
	.align 2
	.globl spr940
	.type	spr940, @function
spr940:
	li %r3,538
	blr
	.size	spr940,.-spr940
	.align 2
	.globl upmc3
	.type	upmc3, @function
upmc3:
	li %r3,539
	blr
	.size	upmc3,.-upmc3
	.align 2
	.globl UPMC3
	.type	UPMC3, @function
UPMC3:
	li %r3,540
	blr
	.size	UPMC3,.-UPMC3
	.align 2
	.globl spr941
	.type	spr941, @function
spr941:
	li %r3,541
	blr
	.size	spr941,.-spr941
	.align 2
	.globl upmc4
	.type	upmc4, @function
upmc4:
	li %r3,542
	blr
	.size	upmc4,.-upmc4
	.align 2
	.globl UPMC4
	.type	UPMC4, @function
UPMC4:
	li %r3,543
	blr
	.size	UPMC4,.-UPMC4
	.align 2
	.globl spr942
	.type	spr942, @function
spr942:
	li %r3,544
	blr
	.size	spr942,.-spr942
	.align 2
	.globl zpr
	.type	zpr, @function
zpr:
	li %r3,545
	blr
	.size	zpr,.-zpr
	.align 2
	.globl ZPR
	.type	ZPR, @function
ZPR:
	li %r3,546
	blr
	.size	ZPR,.-ZPR
	.align 2
	.globl spr944
	.type	spr944, @function
spr944:
	li %r3,547
	blr
	.size	spr944,.-spr944
	.align 2
	.globl pid
	.type	pid, @function
pid:
	li %r3,548
	blr
	.size	pid,.-pid
	.align 2
	.globl PID
	.type	PID, @function
PID:
	li %r3,549
	blr
	.size	PID,.-PID
	.align 2
	.globl spr945
	.type	spr945, @function
spr945:
	li %r3,550
	blr
	.size	spr945,.-spr945
	.align 2
	.globl mmcr0
	.type	mmcr0, @function
mmcr0:
	li %r3,551
	blr
	.size	mmcr0,.-mmcr0
	.align 2
	.globl MMCR0
	.type	MMCR0, @function
MMCR0:
	li %r3,552
	blr
	.size	MMCR0,.-MMCR0
	.align 2
	.globl spr952
	.type	spr952, @function
spr952:
	li %r3,553
	blr
	.size	spr952,.-spr952
	.align 2
	.globl pmc1
	.type	pmc1, @function
pmc1:
	li %r3,554
	blr
	.size	pmc1,.-pmc1
	.align 2
	.globl PMC1
	.type	PMC1, @function
PMC1:
	li %r3,555
	blr
	.size	PMC1,.-PMC1
	.align 2
	.globl spr953
	.type	spr953, @function
spr953:
	li %r3,556
	blr
	.size	spr953,.-spr953
	.align 2
	.globl sgr
	.type	sgr, @function
sgr:
	li %r3,557
	blr
	.size	sgr,.-sgr
	.align 2
	.globl SGR
	.type	SGR, @function
SGR:
	li %r3,558
	blr
	.size	SGR,.-SGR
	.align 2
	.globl pmc2
	.type	pmc2, @function
pmc2:
	li %r3,559
	blr
	.size	pmc2,.-pmc2
	.align 2
	.globl PMC2
	.type	PMC2, @function
PMC2:
	li %r3,560
	blr
	.size	PMC2,.-PMC2
	.align 2
	.globl spr954
	.type	spr954, @function
spr954:
	li %r3,561
	blr
	.size	spr954,.-spr954
	.align 2
	.globl dcwr
	.type	dcwr, @function
dcwr:
	li %r3,562
	blr
	.size	dcwr,.-dcwr
	.align 2
	.globl DCWR
	.type	DCWR, @function
DCWR:
	li %r3,563
	blr
	.size	DCWR,.-DCWR
	.align 2
	.globl sia
	.type	sia, @function
sia:
	li %r3,564
	blr
	.size	sia,.-sia
	.align 2
	.globl SIA
	.type	SIA, @function
SIA:
	li %r3,565
	blr
	.size	SIA,.-SIA
	.align 2
	.globl spr955
	.type	spr955, @function
spr955:
	li %r3,566
	blr
	.size	spr955,.-spr955
	.align 2
	.globl sler
	.type	sler, @function
sler:
	li %r3,567
	blr
	.size	sler,.-sler
	.align 2
	.globl SLER
	.type	SLER, @function
SLER:
	li %r3,568
	blr
	.size	SLER,.-SLER
	.align 2
	.globl mmcr1
	.type	mmcr1, @function
mmcr1:
	li %r3,569
	blr
	.size	mmcr1,.-mmcr1
	.align 2
	.globl MMCR1
	.type	MMCR1, @function
MMCR1:
	li %r3,570
	blr
	.size	MMCR1,.-MMCR1
	.align 2
	.globl spr956
	.type	spr956, @function
spr956:
	li %r3,571
	blr
	.size	spr956,.-spr956
	.align 2
	.globl pmc3
	.type	pmc3, @function
pmc3:
	li %r3,572
	blr
	.size	pmc3,.-pmc3
	.align 2
	.globl PMC3
	.type	PMC3, @function
PMC3:
	li %r3,573
	blr
	.size	PMC3,.-PMC3
	.align 2
	.globl spr957
	.type	spr957, @function
spr957:
	li %r3,574
	blr
	.size	spr957,.-spr957
	.align 2
	.globl pmc4
	.type	pmc4, @function
pmc4:
	li %r3,575
	blr
	.size	pmc4,.-pmc4
	.align 2
	.globl PMC4
	.type	PMC4, @function
PMC4:
	li %r3,576
	blr
	.size	PMC4,.-PMC4
	.align 2
	.globl spr958
	.type	spr958, @function
spr958:
	li %r3,577
	blr
	.size	spr958,.-spr958
	.align 2
	.globl sda
	.type	sda, @function
sda:
	li %r3,578
	blr
	.size	sda,.-sda
	.align 2
	.globl SDA
	.type	SDA, @function
SDA:
	li %r3,579
	blr
	.size	SDA,.-SDA
	.align 2
	.globl spr959
	.type	spr959, @function
spr959:
	li %r3,580
	blr
	.size	spr959,.-spr959
	.align 2
	.globl tbhu
	.type	tbhu, @function
tbhu:
	li %r3,581
	blr
	.size	tbhu,.-tbhu
	.align 2
	.globl TBHU
	.type	TBHU, @function
TBHU:
	li %r3,582
	blr
	.size	TBHU,.-TBHU
	.align 2
	.globl spr972
	.type	spr972, @function
spr972:
	li %r3,583
	blr
	.size	spr972,.-spr972
	.align 2
	.globl tblu
	.type	tblu, @function
tblu:
	li %r3,584
	blr
	.size	tblu,.-tblu
	.align 2
	.globl TBLU
	.type	TBLU, @function
TBLU:
	li %r3,585
	blr
	.size	TBLU,.-TBLU
	.align 2
	.globl spr973
	.type	spr973, @function
spr973:
	li %r3,586
	blr
	.size	spr973,.-spr973
	.align 2
	.globl dmiss
	.type	dmiss, @function
dmiss:
	li %r3,587
	blr
	.size	dmiss,.-dmiss
	.align 2
	.globl DMISS
	.type	DMISS, @function
DMISS:
	li %r3,588
	blr
	.size	DMISS,.-DMISS
	.align 2
	.globl spr976
	.type	spr976, @function
spr976:
	li %r3,589
	blr
	.size	spr976,.-spr976
	.align 2
	.globl dcmp
	.type	dcmp, @function
dcmp:
	li %r3,590
	blr
	.size	dcmp,.-dcmp
	.align 2
	.globl DCMP
	.type	DCMP, @function
DCMP:
	li %r3,591
	blr
	.size	DCMP,.-DCMP
	.align 2
	.globl spr977
	.type	spr977, @function
spr977:
	li %r3,592
	blr
	.size	spr977,.-spr977
	.align 2
	.globl hash1
	.type	hash1, @function
hash1:
	li %r3,593
	blr
	.size	hash1,.-hash1
	.align 2
	.globl HASH1
	.type	HASH1, @function
HASH1:
	li %r3,594
	blr
	.size	HASH1,.-HASH1
	.align 2
	.globl spr978
	.type	spr978, @function
spr978:
	li %r3,595
	blr
	.size	spr978,.-spr978
	.align 2
	.globl hash2
	.type	hash2, @function
hash2:
	li %r3,596
	blr
	.size	hash2,.-hash2
	.align 2
	.globl HASH2
	.type	HASH2, @function
HASH2:
	li %r3,597
	blr
	.size	HASH2,.-HASH2
	.align 2
	.globl spr979
	.type	spr979, @function
spr979:
	li %r3,598
	blr
	.size	spr979,.-spr979
	.align 2
	.globl icdbdr
	.type	icdbdr, @function
icdbdr:
	li %r3,599
	blr
	.size	icdbdr,.-icdbdr
	.align 2
	.globl ICDBDR
	.type	ICDBDR, @function
ICDBDR:
	li %r3,600
	blr
	.size	ICDBDR,.-ICDBDR
	.align 2
	.globl imiss
	.type	imiss, @function
imiss:
	li %r3,601
	blr
	.size	imiss,.-imiss
	.align 2
	.globl IMISS
	.type	IMISS, @function
IMISS:
	li %r3,602
	blr
	.size	IMISS,.-IMISS
	.align 2
	.globl spr980
	.type	spr980, @function
spr980:
	li %r3,603
	blr
	.size	spr980,.-spr980
	.align 2
	.globl esr
	.type	esr, @function
esr:
	li %r3,604
	blr
	.size	esr,.-esr
	.align 2
	.globl ESR
	.type	ESR, @function
ESR:
	li %r3,605
	blr
	.size	ESR,.-ESR
	.align 2
	.globl icmp
	.type	icmp, @function
icmp:
	li %r3,606
	blr
	.size	icmp,.-icmp
	.align 2
	.globl ICMP
	.type	ICMP, @function
ICMP:
	li %r3,607
	blr
	.size	ICMP,.-ICMP
	.align 2
	.globl spr981
	.type	spr981, @function
spr981:
	li %r3,608
	blr
	.size	spr981,.-spr981
	.align 2
	.globl dear
	.type	dear, @function
dear:
	li %r3,609
	blr
	.size	dear,.-dear
	.align 2
	.globl DEAR
	.type	DEAR, @function
DEAR:
	li %r3,610
	blr
	.size	DEAR,.-DEAR
	.align 2
	.globl rpa
	.type	rpa, @function
rpa:
	li %r3,611
	blr
	.size	rpa,.-rpa
	.align 2
	.globl RPA
	.type	RPA, @function
RPA:
	li %r3,612
	blr
	.size	RPA,.-RPA
	.align 2
	.globl spr982
	.type	spr982, @function
spr982:
	li %r3,613
	blr
	.size	spr982,.-spr982
	.align 2
	.globl evpr
	.type	evpr, @function
evpr:
	li %r3,614
	blr
	.size	evpr,.-evpr
	.align 2
	.globl EVPR
	.type	EVPR, @function
EVPR:
	li %r3,615
	blr
	.size	EVPR,.-EVPR
	.align 2
	.globl cdbcr
	.type	cdbcr, @function
cdbcr:
	li %r3,616
	blr
	.size	cdbcr,.-cdbcr
	.align 2
	.globl CDBCR
	.type	CDBCR, @function
CDBCR:
	li %r3,617
	blr
	.size	CDBCR,.-CDBCR
	.align 2
	.globl spr983
	.type	spr983, @function
spr983:
	li %r3,618
	blr
	.size	spr983,.-spr983
	.align 2
	.globl tsr
	.type	tsr, @function
tsr:
	li %r3,619
	blr
	.size	tsr,.-tsr
	.align 2
	.globl TSR
	.type	TSR, @function
TSR:
	li %r3,620
	blr
	.size	TSR,.-TSR
	.align 2
	.globl spr984
	.type	spr984, @function
spr984:
	li %r3,621
	blr
	.size	spr984,.-spr984
	.align 2
	.globl tcr
	.type	tcr, @function
tcr:
	li %r3,622
	blr
	.size	tcr,.-tcr
	.align 2
	.globl TCR
	.type	TCR, @function
TCR:
	li %r3,623
	blr
	.size	TCR,.-TCR
	.align 2
	.globl spr986
	.type	spr986, @function
spr986:
	li %r3,624
	blr
	.size	spr986,.-spr986
	.align 2
	.globl ibr
	.type	ibr, @function
ibr:
	li %r3,625
	blr
	.size	ibr,.-ibr
	.align 2
	.globl IBR
	.type	IBR, @function
IBR:
	li %r3,626
	blr
	.size	IBR,.-IBR
	.align 2
	.globl pit
	.type	pit, @function
pit:
	li %r3,627
	blr
	.size	pit,.-pit
	.align 2
	.globl PIT
	.type	PIT, @function
PIT:
	li %r3,628
	blr
	.size	PIT,.-PIT
	.align 2
	.globl spr987
	.type	spr987, @function
spr987:
	li %r3,629
	blr
	.size	spr987,.-spr987
	.align 2
	.globl esasrr
	.type	esasrr, @function
esasrr:
	li %r3,630
	blr
	.size	esasrr,.-esasrr
	.align 2
	.globl ESASRR
	.type	ESASRR, @function
ESASRR:
	li %r3,631
	blr
	.size	ESASRR,.-ESASRR
	.align 2
	.globl tbhi
	.type	tbhi, @function
tbhi:
	li %r3,632
	blr
	.size	tbhi,.-tbhi
	.align 2
	.globl TBHI
	.type	TBHI, @function
TBHI:
	li %r3,633
	blr
	.size	TBHI,.-TBHI
	.align 2
	.globl spr988
	.type	spr988, @function
spr988:
	li %r3,634
	blr
	.size	spr988,.-spr988
	.align 2
	.globl tblo
	.type	tblo, @function
tblo:
	li %r3,635
	blr
	.size	tblo,.-tblo
	.align 2
	.globl TBLO
	.type	TBLO, @function
TBLO:
	li %r3,636
	blr
	.size	TBLO,.-TBLO
	.align 2
	.globl spr989
	.type	spr989, @function
spr989:
	li %r3,637
	blr
	.size	spr989,.-spr989
	.align 2
	.globl srr2
	.type	srr2, @function
srr2:
	li %r3,638
	blr
	.size	srr2,.-srr2
	.align 2
	.globl SRR2
	.type	SRR2, @function
SRR2:
	li %r3,639
	blr
	.size	SRR2,.-SRR2
	.align 2
	.globl spr990
	.type	spr990, @function
spr990:
	li %r3,640
	blr
	.size	spr990,.-spr990
	.align 2
	.globl sebr
	.type	sebr, @function
sebr:
	li %r3,641
	blr
	.size	sebr,.-sebr
	.align 2
	.globl SEBR
	.type	SEBR, @function
SEBR:
	li %r3,642
	blr
	.size	SEBR,.-SEBR
	.align 2
	.globl srr3
	.type	srr3, @function
srr3:
	li %r3,643
	blr
	.size	srr3,.-srr3
	.align 2
	.globl SRR3
	.type	SRR3, @function
SRR3:
	li %r3,644
	blr
	.size	SRR3,.-SRR3
	.align 2
	.globl spr991
	.type	spr991, @function
spr991:
	li %r3,645
	blr
	.size	spr991,.-spr991
	.align 2
	.globl ser
	.type	ser, @function
ser:
	li %r3,646
	blr
	.size	ser,.-ser
	.align 2
	.globl SER
	.type	SER, @function
SER:
	li %r3,647
	blr
	.size	SER,.-SER
	.align 2
	.globl hid0
	.type	hid0, @function
hid0:
	li %r3,648
	blr
	.size	hid0,.-hid0
	.align 2
	.globl HID0
	.type	HID0, @function
HID0:
	li %r3,649
	blr
	.size	HID0,.-HID0
	.align 2
	.globl spr1008
	.type	spr1008, @function
spr1008:
	li %r3,650
	blr
	.size	spr1008,.-spr1008
	.align 2
	.globl dbsr
	.type	dbsr, @function
dbsr:
	li %r3,651
	blr
	.size	dbsr,.-dbsr
	.align 2
	.globl DBSR
	.type	DBSR, @function
DBSR:
	li %r3,652
	blr
	.size	DBSR,.-DBSR
	.align 2
	.globl hid1
	.type	hid1, @function
hid1:
	li %r3,653
	blr
	.size	hid1,.-hid1
	.align 2
	.globl HID1
	.type	HID1, @function
HID1:
	li %r3,654
	blr
	.size	HID1,.-HID1
	.align 2
	.globl spr1009
	.type	spr1009, @function
spr1009:
	li %r3,655
	blr
	.size	spr1009,.-spr1009
	.align 2
	.globl hid2
	.type	hid2, @function
hid2:
	li %r3,656
	blr
	.size	hid2,.-hid2
	.align 2
	.globl HID2
	.type	HID2, @function
HID2:
	li %r3,657
	blr
	.size	HID2,.-HID2
	.align 2
	.globl spr1010
	.type	spr1010, @function
spr1010:
	li %r3,658
	blr
	.size	spr1010,.-spr1010
	.align 2
	.globl iabr
	.type	iabr, @function
iabr:
	li %r3,659
	blr
	.size	iabr,.-iabr
	.align 2
	.globl IABR
	.type	IABR, @function
IABR:
	li %r3,660
	blr
	.size	IABR,.-IABR
	.align 2
	.globl dbcr
	.type	dbcr, @function
dbcr:
	li %r3,661
	blr
	.size	dbcr,.-dbcr
	.align 2
	.globl DBCR
	.type	DBCR, @function
DBCR:
	li %r3,662
	blr
	.size	DBCR,.-DBCR
	.align 2
	.globl spr1011
	.type	spr1011, @function
spr1011:
	li %r3,663
	blr
	.size	spr1011,.-spr1011
	.align 2
	.globl spr920
	.type	spr920, @function
spr920:
	li %r3,664
	blr
	.size	spr920,.-spr920
	.align 2
	.globl iac1
	.type	iac1, @function
iac1:
	li %r3,665
	blr
	.size	iac1,.-iac1
	.align 2
	.globl IAC1
	.type	IAC1, @function
IAC1:
	li %r3,666
	blr
	.size	IAC1,.-IAC1
	.align 2
	.globl spr1012
	.type	spr1012, @function
spr1012:
	li %r3,667
	blr
	.size	spr1012,.-spr1012
	.align 2
	.globl iac
	.type	iac, @function
iac:
	li %r3,668
	blr
	.size	iac,.-iac
	.align 2
	.globl IAC
	.type	IAC, @function
IAC:
	li %r3,669
	blr
	.size	IAC,.-IAC
	.align 2
	.globl dabr
	.type	dabr, @function
dabr:
	li %r3,670
	blr
	.size	dabr,.-dabr
	.align 2
	.globl DABR
	.type	DABR, @function
DABR:
	li %r3,671
	blr
	.size	DABR,.-DABR
	.align 2
	.globl spr1013
	.type	spr1013, @function
spr1013:
	li %r3,672
	blr
	.size	spr1013,.-spr1013
	.align 2
	.globl iac2
	.type	iac2, @function
iac2:
	li %r3,673
	blr
	.size	iac2,.-iac2
	.align 2
	.globl IAC2
	.type	IAC2, @function
IAC2:
	li %r3,674
	blr
	.size	IAC2,.-IAC2
	.align 2
	.globl hid5
	.type	hid5, @function
hid5:
	li %r3,675
	blr
	.size	hid5,.-hid5
	.align 2
	.globl HID5
	.type	HID5, @function
HID5:
	li %r3,676
	blr
	.size	HID5,.-HID5
	.align 2
	.globl dac1
	.type	dac1, @function
dac1:
	li %r3,677
	blr
	.size	dac1,.-dac1
	.align 2
	.globl DAC1
	.type	DAC1, @function
DAC1:
	li %r3,678
	blr
	.size	DAC1,.-DAC1
	.align 2
	.globl spr1014
	.type	spr1014, @function
spr1014:
	li %r3,679
	blr
	.size	spr1014,.-spr1014
	.align 2
	.globl dac
	.type	dac, @function
dac:
	li %r3,680
	blr
	.size	dac,.-dac
	.align 2
	.globl DAC
	.type	DAC, @function
DAC:
	li %r3,681
	blr
	.size	DAC,.-DAC
	.align 2
	.globl dac2
	.type	dac2, @function
dac2:
	li %r3,682
	blr
	.size	dac2,.-dac2
	.align 2
	.globl DAC2
	.type	DAC2, @function
DAC2:
	li %r3,683
	blr
	.size	DAC2,.-DAC2
	.align 2
	.globl spr1015
	.type	spr1015, @function
spr1015:
	li %r3,684
	blr
	.size	spr1015,.-spr1015
	.align 2
	.globl l2cr
	.type	l2cr, @function
l2cr:
	li %r3,685
	blr
	.size	l2cr,.-l2cr
	.align 2
	.globl L2CR
	.type	L2CR, @function
L2CR:
	li %r3,686
	blr
	.size	L2CR,.-L2CR
	.align 2
	.globl spr1017
	.type	spr1017, @function
spr1017:
	li %r3,687
	blr
	.size	spr1017,.-spr1017
	.align 2
	.globl dccr
	.type	dccr, @function
dccr:
	li %r3,688
	blr
	.size	dccr,.-dccr
	.align 2
	.globl DCCR
	.type	DCCR, @function
DCCR:
	li %r3,689
	blr
	.size	DCCR,.-DCCR
	.align 2
	.globl spr1018
	.type	spr1018, @function
spr1018:
	li %r3,690
	blr
	.size	spr1018,.-spr1018
	.align 2
	.globl iccr
	.type	iccr, @function
iccr:
	li %r3,691
	blr
	.size	iccr,.-iccr
	.align 2
	.globl ICCR
	.type	ICCR, @function
ICCR:
	li %r3,692
	blr
	.size	ICCR,.-ICCR
	.align 2
	.globl spr1019
	.type	spr1019, @function
spr1019:
	li %r3,693
	blr
	.size	spr1019,.-spr1019
	.align 2
	.globl ictc
	.type	ictc, @function
ictc:
	li %r3,694
	blr
	.size	ictc,.-ictc
	.align 2
	.globl ICTC
	.type	ICTC, @function
ICTC:
	li %r3,695
	blr
	.size	ICTC,.-ICTC
	.align 2
	.globl pbl1
	.type	pbl1, @function
pbl1:
	li %r3,696
	blr
	.size	pbl1,.-pbl1
	.align 2
	.globl PBL1
	.type	PBL1, @function
PBL1:
	li %r3,697
	blr
	.size	PBL1,.-PBL1
	.align 2
	.globl spr1020
	.type	spr1020, @function
spr1020:
	li %r3,698
	blr
	.size	spr1020,.-spr1020
	.align 2
	.globl thrm1
	.type	thrm1, @function
thrm1:
	li %r3,699
	blr
	.size	thrm1,.-thrm1
	.align 2
	.globl THRM1
	.type	THRM1, @function
THRM1:
	li %r3,700
	blr
	.size	THRM1,.-THRM1
	.align 2
	.globl pbu1
	.type	pbu1, @function
pbu1:
	li %r3,701
	blr
	.size	pbu1,.-pbu1
	.align 2
	.globl PBU1
	.type	PBU1, @function
PBU1:
	li %r3,702
	blr
	.size	PBU1,.-PBU1
	.align 2
	.globl spr1021
	.type	spr1021, @function
spr1021:
	li %r3,703
	blr
	.size	spr1021,.-spr1021
	.align 2
	.globl thrm2
	.type	thrm2, @function
thrm2:
	li %r3,704
	blr
	.size	thrm2,.-thrm2
	.align 2
	.globl THRM2
	.type	THRM2, @function
THRM2:
	li %r3,705
	blr
	.size	THRM2,.-THRM2
	.align 2
	.globl fpecr
	.type	fpecr, @function
fpecr:
	li %r3,706
	blr
	.size	fpecr,.-fpecr
	.align 2
	.globl FPECR
	.type	FPECR, @function
FPECR:
	li %r3,707
	blr
	.size	FPECR,.-FPECR
	.align 2
	.globl spr1022
	.type	spr1022, @function
spr1022:
	li %r3,708
	blr
	.size	spr1022,.-spr1022
	.align 2
	.globl pbl2
	.type	pbl2, @function
pbl2:
	li %r3,709
	blr
	.size	pbl2,.-pbl2
	.align 2
	.globl PBL2
	.type	PBL2, @function
PBL2:
	li %r3,710
	blr
	.size	PBL2,.-PBL2
	.align 2
	.globl pir
	.type	pir, @function
pir:
	li %r3,711
	blr
	.size	pir,.-pir
	.align 2
	.globl PIR
	.type	PIR, @function
PIR:
	li %r3,712
	blr
	.size	PIR,.-PIR
	.align 2
	.globl spr1023
	.type	spr1023, @function
spr1023:
	li %r3,713
	blr
	.size	spr1023,.-spr1023
	.align 2
	.globl thrm3
	.type	thrm3, @function
thrm3:
	li %r3,714
	blr
	.size	thrm3,.-thrm3
	.align 2
	.globl THRM3
	.type	THRM3, @function
THRM3:
	li %r3,715
	blr
	.size	THRM3,.-THRM3
	.align 2
	.globl hid15
	.type	hid15, @function
hid15:
	li %r3,716
	blr
	.size	hid15,.-hid15
	.align 2
	.globl HID15
	.type	HID15, @function
HID15:
	li %r3,717
	blr
	.size	HID15,.-HID15
	.align 2
	.globl pbu2
	.type	pbu2, @function
pbu2:
	li %r3,718
	blr
	.size	pbu2,.-pbu2
	.align 2
	.globl PBU2
	.type	PBU2, @function
PBU2:
	li %r3,719
	blr
	.size	PBU2,.-PBU2
	.align 2
	.globl exisr
	.type	exisr, @function
exisr:
	li %r3,720
	blr
	.size	exisr,.-exisr
	.align 2
	.globl EXISR
	.type	EXISR, @function
EXISR:
	li %r3,721
	blr
	.size	EXISR,.-EXISR
	.align 2
	.globl dcr64
	.type	dcr64, @function
dcr64:
	li %r3,722
	blr
	.size	dcr64,.-dcr64
	.align 2
	.globl exier
	.type	exier, @function
exier:
	li %r3,723
	blr
	.size	exier,.-exier
	.align 2
	.globl EXIER
	.type	EXIER, @function
EXIER:
	li %r3,724
	blr
	.size	EXIER,.-EXIER
	.align 2
	.globl dcr66
	.type	dcr66, @function
dcr66:
	li %r3,725
	blr
	.size	dcr66,.-dcr66
	.align 2
	.globl brh0
	.type	brh0, @function
brh0:
	li %r3,726
	blr
	.size	brh0,.-brh0
	.align 2
	.globl BRH0
	.type	BRH0, @function
BRH0:
	li %r3,727
	blr
	.size	BRH0,.-BRH0
	.align 2
	.globl dcr112
	.type	dcr112, @function
dcr112:
	li %r3,728
	blr
	.size	dcr112,.-dcr112
	.align 2
	.globl brh1
	.type	brh1, @function
brh1:
	li %r3,729
	blr
	.size	brh1,.-brh1
	.align 2
	.globl BRH1
	.type	BRH1, @function
BRH1:
	li %r3,730
	blr
	.size	BRH1,.-BRH1
	.align 2
	.globl dcr113
	.type	dcr113, @function
dcr113:
	li %r3,731
	blr
	.size	dcr113,.-dcr113
	.align 2
	.globl brh2
	.type	brh2, @function
brh2:
	li %r3,732
	blr
	.size	brh2,.-brh2
	.align 2
	.globl BRH2
	.type	BRH2, @function
BRH2:
	li %r3,733
	blr
	.size	BRH2,.-BRH2
	.align 2
	.globl dcr114
	.type	dcr114, @function
dcr114:
	li %r3,734
	blr
	.size	dcr114,.-dcr114
	.align 2
	.globl brh3
	.type	brh3, @function
brh3:
	li %r3,735
	blr
	.size	brh3,.-brh3
	.align 2
	.globl BRH3
	.type	BRH3, @function
BRH3:
	li %r3,736
	blr
	.size	BRH3,.-BRH3
	.align 2
	.globl dcr115
	.type	dcr115, @function
dcr115:
	li %r3,737
	blr
	.size	dcr115,.-dcr115
	.align 2
	.globl brh4
	.type	brh4, @function
brh4:
	li %r3,738
	blr
	.size	brh4,.-brh4
	.align 2
	.globl BRH4
	.type	BRH4, @function
BRH4:
	li %r3,739
	blr
	.size	BRH4,.-BRH4
	.align 2
	.globl dcr116
	.type	dcr116, @function
dcr116:
	li %r3,740
	blr
	.size	dcr116,.-dcr116
	.align 2
	.globl brh5
	.type	brh5, @function
brh5:
	li %r3,741
	blr
	.size	brh5,.-brh5
	.align 2
	.globl BRH5
	.type	BRH5, @function
BRH5:
	li %r3,742
	blr
	.size	BRH5,.-BRH5
	.align 2
	.globl dcr117
	.type	dcr117, @function
dcr117:
	li %r3,743
	blr
	.size	dcr117,.-dcr117
	.align 2
	.globl brh6
	.type	brh6, @function
brh6:
	li %r3,744
	blr
	.size	brh6,.-brh6
	.align 2
	.globl BRH6
	.type	BRH6, @function
BRH6:
	li %r3,745
	blr
	.size	BRH6,.-BRH6
	.align 2
	.globl dcr118
	.type	dcr118, @function
dcr118:
	li %r3,746
	blr
	.size	dcr118,.-dcr118
	.align 2
	.globl brh7
	.type	brh7, @function
brh7:
	li %r3,747
	blr
	.size	brh7,.-brh7
	.align 2
	.globl BRH7
	.type	BRH7, @function
BRH7:
	li %r3,748
	blr
	.size	BRH7,.-BRH7
	.align 2
	.globl dcr119
	.type	dcr119, @function
dcr119:
	li %r3,749
	blr
	.size	dcr119,.-dcr119
	.align 2
	.globl br0
	.type	br0, @function
br0:
	li %r3,750
	blr
	.size	br0,.-br0
	.align 2
	.globl BR0
	.type	BR0, @function
BR0:
	li %r3,751
	blr
	.size	BR0,.-BR0
	.align 2
	.globl dcr128
	.type	dcr128, @function
dcr128:
	li %r3,752
	blr
	.size	dcr128,.-dcr128
	.align 2
	.globl brcr0
	.type	brcr0, @function
brcr0:
	li %r3,753
	blr
	.size	brcr0,.-brcr0
	.align 2
	.globl BRCR0
	.type	BRCR0, @function
BRCR0:
	li %r3,754
	blr
	.size	BRCR0,.-BRCR0
	.align 2
	.globl br1
	.type	br1, @function
br1:
	li %r3,755
	blr
	.size	br1,.-br1
	.align 2
	.globl BR1
	.type	BR1, @function
BR1:
	li %r3,756
	blr
	.size	BR1,.-BR1
	.align 2
	.globl dcr129
	.type	dcr129, @function
dcr129:
	li %r3,757
	blr
	.size	dcr129,.-dcr129
	.align 2
	.globl brcr1
	.type	brcr1, @function
brcr1:
	li %r3,758
	blr
	.size	brcr1,.-brcr1
	.align 2
	.globl BRCR1
	.type	BRCR1, @function
BRCR1:
	li %r3,759
	blr
	.size	BRCR1,.-BRCR1
	.align 2
	.globl br2
	.type	br2, @function
br2:
	li %r3,760
	blr
	.size	br2,.-br2
	.align 2
	.globl BR2
	.type	BR2, @function
BR2:
	li %r3,761
	blr
	.size	BR2,.-BR2
	.align 2
	.globl dcr130
	.type	dcr130, @function
dcr130:
	li %r3,762
	blr
	.size	dcr130,.-dcr130
	.align 2
	.globl brcr2
	.type	brcr2, @function
brcr2:
	li %r3,763
	blr
	.size	brcr2,.-brcr2
	.align 2
	.globl BRCR2
	.type	BRCR2, @function
BRCR2:
	li %r3,764
	blr
	.size	BRCR2,.-BRCR2
	.align 2
	.globl br3
	.type	br3, @function
br3:
	li %r3,765
	blr
	.size	br3,.-br3
	.align 2
	.globl BR3
	.type	BR3, @function
BR3:
	li %r3,766
	blr
	.size	BR3,.-BR3
	.align 2
	.globl dcr131
	.type	dcr131, @function
dcr131:
	li %r3,767
	blr
	.size	dcr131,.-dcr131
	.align 2
	.globl brcr3
	.type	brcr3, @function
brcr3:
	li %r3,768
	blr
	.size	brcr3,.-brcr3
	.align 2
	.globl BRCR3
	.type	BRCR3, @function
BRCR3:
	li %r3,769
	blr
	.size	BRCR3,.-BRCR3
	.align 2
	.globl br4
	.type	br4, @function
br4:
	li %r3,770
	blr
	.size	br4,.-br4
	.align 2
	.globl BR4
	.type	BR4, @function
BR4:
	li %r3,771
	blr
	.size	BR4,.-BR4
	.align 2
	.globl dcr132
	.type	dcr132, @function
dcr132:
	li %r3,772
	blr
	.size	dcr132,.-dcr132
	.align 2
	.globl brcr4
	.type	brcr4, @function
brcr4:
	li %r3,773
	blr
	.size	brcr4,.-brcr4
	.align 2
	.globl BRCR4
	.type	BRCR4, @function
BRCR4:
	li %r3,774
	blr
	.size	BRCR4,.-BRCR4
	.align 2
	.globl br5
	.type	br5, @function
br5:
	li %r3,775
	blr
	.size	br5,.-br5
	.align 2
	.globl BR5
	.type	BR5, @function
BR5:
	li %r3,776
	blr
	.size	BR5,.-BR5
	.align 2
	.globl dcr133
	.type	dcr133, @function
dcr133:
	li %r3,777
	blr
	.size	dcr133,.-dcr133
	.align 2
	.globl brcr5
	.type	brcr5, @function
brcr5:
	li %r3,778
	blr
	.size	brcr5,.-brcr5
	.align 2
	.globl BRCR5
	.type	BRCR5, @function
BRCR5:
	li %r3,779
	blr
	.size	BRCR5,.-BRCR5
	.align 2
	.globl br6
	.type	br6, @function
br6:
	li %r3,780
	blr
	.size	br6,.-br6
	.align 2
	.globl BR6
	.type	BR6, @function
BR6:
	li %r3,781
	blr
	.size	BR6,.-BR6
	.align 2
	.globl dcr134
	.type	dcr134, @function
dcr134:
	li %r3,782
	blr
	.size	dcr134,.-dcr134
	.align 2
	.globl brcr6
	.type	brcr6, @function
brcr6:
	li %r3,783
	blr
	.size	brcr6,.-brcr6
	.align 2
	.globl BRCR6
	.type	BRCR6, @function
BRCR6:
	li %r3,784
	blr
	.size	BRCR6,.-BRCR6
	.align 2
	.globl br7
	.type	br7, @function
br7:
	li %r3,785
	blr
	.size	br7,.-br7
	.align 2
	.globl BR7
	.type	BR7, @function
BR7:
	li %r3,786
	blr
	.size	BR7,.-BR7
	.align 2
	.globl dcr135
	.type	dcr135, @function
dcr135:
	li %r3,787
	blr
	.size	dcr135,.-dcr135
	.align 2
	.globl brcr7
	.type	brcr7, @function
brcr7:
	li %r3,788
	blr
	.size	brcr7,.-brcr7
	.align 2
	.globl BRCR7
	.type	BRCR7, @function
BRCR7:
	li %r3,789
	blr
	.size	BRCR7,.-BRCR7
	.align 2
	.globl bear
	.type	bear, @function
bear:
	li %r3,790
	blr
	.size	bear,.-bear
	.align 2
	.globl BEAR
	.type	BEAR, @function
BEAR:
	li %r3,791
	blr
	.size	BEAR,.-BEAR
	.align 2
	.globl dcr144
	.type	dcr144, @function
dcr144:
	li %r3,792
	blr
	.size	dcr144,.-dcr144
	.align 2
	.globl besr
	.type	besr, @function
besr:
	li %r3,793
	blr
	.size	besr,.-besr
	.align 2
	.globl BESR
	.type	BESR, @function
BESR:
	li %r3,794
	blr
	.size	BESR,.-BESR
	.align 2
	.globl dcr145
	.type	dcr145, @function
dcr145:
	li %r3,795
	blr
	.size	dcr145,.-dcr145
	.align 2
	.globl besr0
	.type	besr0, @function
besr0:
	li %r3,796
	blr
	.size	besr0,.-besr0
	.align 2
	.globl BESR0
	.type	BESR0, @function
BESR0:
	li %r3,797
	blr
	.size	BESR0,.-BESR0
	.align 2
	.globl iocr
	.type	iocr, @function
iocr:
	li %r3,798
	blr
	.size	iocr,.-iocr
	.align 2
	.globl IOCR
	.type	IOCR, @function
IOCR:
	li %r3,799
	blr
	.size	IOCR,.-IOCR
	.align 2
	.globl dcr160
	.type	dcr160, @function
dcr160:
	li %r3,800
	blr
	.size	dcr160,.-dcr160
	.align 2
	.globl pmcr0
	.type	pmcr0, @function
pmcr0:
	li %r3,801
	blr
	.size	pmcr0,.-pmcr0
	.align 2
	.globl PMCR0
	.type	PMCR0, @function
PMCR0:
	li %r3,802
	blr
	.size	PMCR0,.-PMCR0
	.align 2
	.globl dcr161
	.type	dcr161, @function
dcr161:
	li %r3,803
	blr
	.size	dcr161,.-dcr161
	.align 2
	.globl dmacr0
	.type	dmacr0, @function
dmacr0:
	li %r3,804
	blr
	.size	dmacr0,.-dmacr0
	.align 2
	.globl DMACR0
	.type	DMACR0, @function
DMACR0:
	li %r3,805
	blr
	.size	DMACR0,.-DMACR0
	.align 2
	.globl dcr192
	.type	dcr192, @function
dcr192:
	li %r3,806
	blr
	.size	dcr192,.-dcr192
	.align 2
	.globl dmact0
	.type	dmact0, @function
dmact0:
	li %r3,807
	blr
	.size	dmact0,.-dmact0
	.align 2
	.globl DMACT0
	.type	DMACT0, @function
DMACT0:
	li %r3,808
	blr
	.size	DMACT0,.-DMACT0
	.align 2
	.globl dcr193
	.type	dcr193, @function
dcr193:
	li %r3,809
	blr
	.size	dcr193,.-dcr193
	.align 2
	.globl dmada0
	.type	dmada0, @function
dmada0:
	li %r3,810
	blr
	.size	dmada0,.-dmada0
	.align 2
	.globl DMADA0
	.type	DMADA0, @function
DMADA0:
	li %r3,811
	blr
	.size	DMADA0,.-DMADA0
	.align 2
	.globl dcr194
	.type	dcr194, @function
dcr194:
	li %r3,812
	blr
	.size	dcr194,.-dcr194
	.align 2
	.globl dmasa0
	.type	dmasa0, @function
dmasa0:
	li %r3,813
	blr
	.size	dmasa0,.-dmasa0
	.align 2
	.globl DMASA0
	.type	DMASA0, @function
DMASA0:
	li %r3,814
	blr
	.size	DMASA0,.-DMASA0
	.align 2
	.globl dcr195
	.type	dcr195, @function
dcr195:
	li %r3,815
	blr
	.size	dcr195,.-dcr195
	.align 2
	.globl dmacc0
	.type	dmacc0, @function
dmacc0:
	li %r3,816
	blr
	.size	dmacc0,.-dmacc0
	.align 2
	.globl DMACC0
	.type	DMACC0, @function
DMACC0:
	li %r3,817
	blr
	.size	DMACC0,.-DMACC0
	.align 2
	.globl dcr196
	.type	dcr196, @function
dcr196:
	li %r3,818
	blr
	.size	dcr196,.-dcr196
	.align 2
	.globl dmacr1
	.type	dmacr1, @function
dmacr1:
	li %r3,819
	blr
	.size	dmacr1,.-dmacr1
	.align 2
	.globl DMACR1
	.type	DMACR1, @function
DMACR1:
	li %r3,820
	blr
	.size	DMACR1,.-DMACR1
	.align 2
	.globl dcr200
	.type	dcr200, @function
dcr200:
	li %r3,821
	blr
	.size	dcr200,.-dcr200
	.align 2
	.globl dmact1
	.type	dmact1, @function
dmact1:
	li %r3,822
	blr
	.size	dmact1,.-dmact1
	.align 2
	.globl DMACT1
	.type	DMACT1, @function
DMACT1:
	li %r3,823
	blr
	.size	DMACT1,.-DMACT1
	.align 2
	.globl dcr201
	.type	dcr201, @function
dcr201:
	li %r3,824
	blr
	.size	dcr201,.-dcr201
	.align 2
	.globl dmada1
	.type	dmada1, @function
dmada1:
	li %r3,825
	blr
	.size	dmada1,.-dmada1
	.align 2
	.globl DMADA1
	.type	DMADA1, @function
DMADA1:
	li %r3,826
	blr
	.size	DMADA1,.-DMADA1
	.align 2
	.globl dcr202
	.type	dcr202, @function
dcr202:
	li %r3,827
	blr
	.size	dcr202,.-dcr202
	.align 2
	.globl dmasa1
	.type	dmasa1, @function
dmasa1:
	li %r3,828
	blr
	.size	dmasa1,.-dmasa1
	.align 2
	.globl DMASA1
	.type	DMASA1, @function
DMASA1:
	li %r3,829
	blr
	.size	DMASA1,.-DMASA1
	.align 2
	.globl dcr203
	.type	dcr203, @function
dcr203:
	li %r3,830
	blr
	.size	dcr203,.-dcr203
	.align 2
	.globl dmacc1
	.type	dmacc1, @function
dmacc1:
	li %r3,831
	blr
	.size	dmacc1,.-dmacc1
	.align 2
	.globl DMACC1
	.type	DMACC1, @function
DMACC1:
	li %r3,832
	blr
	.size	DMACC1,.-DMACC1
	.align 2
	.globl dcr204
	.type	dcr204, @function
dcr204:
	li %r3,833
	blr
	.size	dcr204,.-dcr204
	.align 2
	.globl dmacr2
	.type	dmacr2, @function
dmacr2:
	li %r3,834
	blr
	.size	dmacr2,.-dmacr2
	.align 2
	.globl DMACR2
	.type	DMACR2, @function
DMACR2:
	li %r3,835
	blr
	.size	DMACR2,.-DMACR2
	.align 2
	.globl dcr208
	.type	dcr208, @function
dcr208:
	li %r3,836
	blr
	.size	dcr208,.-dcr208
	.align 2
	.globl dmact2
	.type	dmact2, @function
dmact2:
	li %r3,837
	blr
	.size	dmact2,.-dmact2
	.align 2
	.globl DMACT2
	.type	DMACT2, @function
DMACT2:
	li %r3,838
	blr
	.size	DMACT2,.-DMACT2
	.align 2
	.globl dcr209
	.type	dcr209, @function
dcr209:
	li %r3,839
	blr
	.size	dcr209,.-dcr209
	.align 2
	.globl dmada2
	.type	dmada2, @function
dmada2:
	li %r3,840
	blr
	.size	dmada2,.-dmada2
	.align 2
	.globl DMADA2
	.type	DMADA2, @function
DMADA2:
	li %r3,841
	blr
	.size	DMADA2,.-DMADA2
	.align 2
	.globl dcr210
	.type	dcr210, @function
dcr210:
	li %r3,842
	blr
	.size	dcr210,.-dcr210
	.align 2
	.globl dmasa2
	.type	dmasa2, @function
dmasa2:
	li %r3,843
	blr
	.size	dmasa2,.-dmasa2
	.align 2
	.globl DMASA2
	.type	DMASA2, @function
DMASA2:
	li %r3,844
	blr
	.size	DMASA2,.-DMASA2
	.align 2
	.globl dcr211
	.type	dcr211, @function
dcr211:
	li %r3,845
	blr
	.size	dcr211,.-dcr211
	.align 2
	.globl dmacc2
	.type	dmacc2, @function
dmacc2:
	li %r3,846
	blr
	.size	dmacc2,.-dmacc2
	.align 2
	.globl DMACC2
	.type	DMACC2, @function
DMACC2:
	li %r3,847
	blr
	.size	DMACC2,.-DMACC2
	.align 2
	.globl dcr212
	.type	dcr212, @function
dcr212:
	li %r3,848
	blr
	.size	dcr212,.-dcr212
	.align 2
	.globl dmacr3
	.type	dmacr3, @function
dmacr3:
	li %r3,849
	blr
	.size	dmacr3,.-dmacr3
	.align 2
	.globl DMACR3
	.type	DMACR3, @function
DMACR3:
	li %r3,850
	blr
	.size	DMACR3,.-DMACR3
	.align 2
	.globl dcr216
	.type	dcr216, @function
dcr216:
	li %r3,851
	blr
	.size	dcr216,.-dcr216
	.align 2
	.globl dmact3
	.type	dmact3, @function
dmact3:
	li %r3,852
	blr
	.size	dmact3,.-dmact3
	.align 2
	.globl DMACT3
	.type	DMACT3, @function
DMACT3:
	li %r3,853
	blr
	.size	DMACT3,.-DMACT3
	.align 2
	.globl dcr217
	.type	dcr217, @function
dcr217:
	li %r3,854
	blr
	.size	dcr217,.-dcr217
	.align 2
	.globl dmada3
	.type	dmada3, @function
dmada3:
	li %r3,855
	blr
	.size	dmada3,.-dmada3
	.align 2
	.globl DMADA3
	.type	DMADA3, @function
DMADA3:
	li %r3,856
	blr
	.size	DMADA3,.-DMADA3
	.align 2
	.globl dcr218
	.type	dcr218, @function
dcr218:
	li %r3,857
	blr
	.size	dcr218,.-dcr218
	.align 2
	.globl dmasa3
	.type	dmasa3, @function
dmasa3:
	li %r3,858
	blr
	.size	dmasa3,.-dmasa3
	.align 2
	.globl DMASA3
	.type	DMASA3, @function
DMASA3:
	li %r3,859
	blr
	.size	DMASA3,.-DMASA3
	.align 2
	.globl dcr219
	.type	dcr219, @function
dcr219:
	li %r3,860
	blr
	.size	dcr219,.-dcr219
	.align 2
	.globl dmacc3
	.type	dmacc3, @function
dmacc3:
	li %r3,861
	blr
	.size	dmacc3,.-dmacc3
	.align 2
	.globl DMACC3
	.type	DMACC3, @function
DMACC3:
	li %r3,862
	blr
	.size	DMACC3,.-DMACC3
	.align 2
	.globl dcr220
	.type	dcr220, @function
dcr220:
	li %r3,863
	blr
	.size	dcr220,.-dcr220
	.align 2
	.globl dmasr
	.type	dmasr, @function
dmasr:
	li %r3,864
	blr
	.size	dmasr,.-dmasr
	.align 2
	.globl DMASR
	.type	DMASR, @function
DMASR:
	li %r3,865
	blr
	.size	DMASR,.-DMASR
	.align 2
	.globl dcr224
	.type	dcr224, @function
dcr224:
	li %r3,866
	blr
	.size	dcr224,.-dcr224
	.align 2
	.globl macro
	.type	macro, @function
macro:
	li %r3,867
	blr
	.size	macro,.-macro
	.align 2
	.globl endm
	.type	endm, @function
endm:
	li %r3,868
	blr
	.size	endm,.-endm
	.align 2
	.globl section
	.type	section, @function
section:
	li %r3,869
	blr
	.size	section,.-section
	.align 2
	.globl text
	.type	text, @function
text:
	li %r3,870
	blr
	.size	text,.-text
	.align 2
	.globl data
	.type	data, @function
data:
	li %r3,871
	blr
	.size	data,.-data
	.align 2
	.globl rodata
	.type	rodata, @function
rodata:
	li %r3,872
	blr
	.size	rodata,.-rodata
	.align 2
	.globl bss
	.type	bss, @function
bss:
	li %r3,873
	blr
	.size	bss,.-bss
	.align 2
	.globl sdata
	.type	sdata, @function
sdata:
	li %r3,874
	blr
	.size	sdata,.-sdata
	.align 2
	.globl sdata2
	.type	sdata2, @function
sdata2:
	li %r3,875
	blr
	.size	sdata2,.-sdata2
	.align 2
	.globl sbss
	.type	sbss, @function
sbss:
	li %r3,876
	blr
	.size	sbss,.-sbss
	.align 2
	.globl sbss2
	.type	sbss2, @function
sbss2:
	li %r3,877
	blr
	.size	sbss2,.-sbss2
	.align 2
	.globl debug
	.type	debug, @function
debug:
	li %r3,878
	blr
	.size	debug,.-debug
	.align 2
	.globl previous
	.type	previous, @function
previous:
	li %r3,879
	blr
	.size	previous,.-previous
	.align 2
	.globl equ
	.type	equ, @function
equ:
	li %r3,880
	blr
	.size	equ,.-equ
	.align 2
	.globl set
	.type	set, @function
set:
	li %r3,881
	blr
	.size	set,.-set
	.align 2
	.globl textequ
	.type	textequ, @function
textequ:
	li %r3,882
	blr
	.size	textequ,.-textequ
	.align 2
	.globl byte
	.type	byte, @function
byte:
	li %r3,883
	blr
	.size	byte,.-byte
	.align 2
	.globl space
	.type	space, @function
space:
	li %r3,884
	blr
	.size	space,.-space
	.align 2
	.globl fill
	.type	fill, @function
fill:
	li %r3,885
	blr
	.size	fill,.-fill
	.align 2
	.globl ascii
	.type	ascii, @function
ascii:
	li %r3,886
	blr
	.size	ascii,.-ascii
	.align 2
	.globl asciz
	.type	asciz, @function
asciz:
	li %r3,887
	blr
	.size	asciz,.-asciz
	.align 2
	.globl align
	.type	align, @function
align:
	li %r3,888
	blr
	.size	align,.-align
	.align 2
	.globl org
	.type	org, @function
org:
	li %r3,889
	blr
	.size	org,.-org
	.align 2
	.globl offset
	.type	offset, @function
offset:
	li %r3,890
	blr
	.size	offset,.-offset
	.align 2
	.globl global
	.type	global, @function
global:
	li %r3,891
	blr
	.size	global,.-global
	.align 2
	.globl globl
	.type	globl, @function
globl:
	li %r3,892
	blr
	.size	globl,.-globl
	.align 2
	.globl export
	.type	export, @function
export:
	li %r3,893
	blr
	.size	export,.-export
	.align 2
	.globl import
	.type	import, @function
import:
	li %r3,894
	blr
	.size	import,.-import
	.align 2
	.globl public
	.type	public, @function
public:
	li %r3,895
	blr
	.size	public,.-public
	.align 2
	.globl weak
	.type	weak, @function
weak:
	li %r3,896
	blr
	.size	weak,.-weak
	.align 2
	.globl force_active
	.type	force_active, @function
force_active:
	li %r3,897
	blr
	.size	force_active,.-force_active
	.align 2
	.globl include
	.type	include, @function
include:
	li %r3,898
	blr
	.size	include,.-include
	.align 2
	.globl end
	.type	end, @function
end:
	li %r3,899
	blr
	.size	end,.-end
	.align 2
	.globl endian
	.type	endian, @function
endian:
	li %r3,900
	blr
	.size	endian,.-endian
	.align 2
	.globl error
	.type	error, @function
error:
	li %r3,901
	blr
	.size	error,.-error
	.align 2
	.globl option
	.type	option, @function
option:
	li %r3,902
	blr
	.size	option,.-option
	.align 2
	.globl file
	.type	file, @function
file:
	li %r3,903
	blr
	.size	file,.-file
	.align 2
	.globl function
	.type	function, @function
function:
	li %r3,904
	blr
	.size	function,.-function
	.align 2
	.globl line
	.type	line, @function
line:
	li %r3,905
	blr
	.size	line,.-line
	.align 2
	.globl size
	.type	size, @function
size:
	li %r3,906
	blr
	.size	size,.-size
	.align 2
	.globl type
	.type	type, @function
type:
	li %r3,907
	blr
	.size	type,.-type
	.align 2
	.globl word
	.type	word, @function
word:
	li %r3,908
	blr
	.size	word,.-word
	.align 2
	.globl zero
	.type	zero, @function
zero:
	li %r3,909
	blr
	.size	zero,.-zero
	.align 2
	.globl machine
	.type	machine, @function
machine:
	li %r3,910
	blr
	.size	machine,.-machine
	.align 2
	.globl gnu_attribute
	.type	gnu_attribute, @function
gnu_attribute:
	li %r3,911
	blr
	.size	gnu_attribute,.-gnu_attribute
	.align 2
	.globl addrsig
	.type	addrsig, @function
addrsig:
	li %r3,912
	blr
	.size	addrsig,.-addrsig
	.align 2
	.globl addrsig_sym
	.type	addrsig_sym, @function
addrsig_sym:
	li %r3,913
	blr
	.size	addrsig_sym,.-addrsig_sym
	.align 2
	.globl abort
	.type	abort, @function
abort:
	li %r3,914
	blr
	.size	abort,.-abort
	.align 2
	.globl balign
	.type	balign, @function
balign:
	li %r3,915
	blr
	.size	balign,.-balign
	.align 2
	.globl balignw
	.type	balignw, @function
balignw:
	li %r3,916
	blr
	.size	balignw,.-balignw
	.align 2
	.globl balignl
	.type	balignl, @function
balignl:
	li %r3,917
	blr
	.size	balignl,.-balignl
	.align 2
	.globl comm
	.type	comm, @function
comm:
	li %r3,918
	blr
	.size	comm,.-comm
	.align 2
	.globl def
	.type	def, @function
def:
	li %r3,919
	blr
	.size	def,.-def
	.align 2
	.globl desc
	.type	desc, @function
desc:
	li %r3,920
	blr
	.size	desc,.-desc
	.align 2
	.globl dim
	.type	dim, @function
dim:
	li %r3,921
	blr
	.size	dim,.-dim
	.align 2
	.globl eject
	.type	eject, @function
eject:
	li %r3,922
	blr
	.size	eject,.-eject
	.align 2
	.globl endef
	.type	endef, @function
endef:
	li %r3,923
	blr
	.size	endef,.-endef
	.align 2
	.globl hword
	.type	hword, @function
hword:
	li %r3,924
	blr
	.size	hword,.-hword
	.align 2
	.globl ident
	.type	ident, @function
ident:
	li %r3,925
	blr
	.size	ident,.-ident
	.align 2
	.globl lcomm
	.type	lcomm, @function
lcomm:
	li %r3,926
	blr
	.size	lcomm,.-lcomm
	.align 2
	.globl lflags
	.type	lflags, @function
lflags:
	li %r3,927
	blr
	.size	lflags,.-lflags
	.align 2
	.globl list
	.type	list, @function
list:
	li %r3,928
	blr
	.size	list,.-list
	.align 2
	.globl ln
	.type	ln, @function
ln:
	li %r3,929
	blr
	.size	ln,.-ln
	.align 2
	.globl nolist
	.type	nolist, @function
nolist:
	li %r3,930
	blr
	.size	nolist,.-nolist
	.align 2
	.globl psize
	.type	psize, @function
psize:
	li %r3,931
	blr
	.size	psize,.-psize
	.align 2
	.globl p2align
	.type	p2align, @function
p2align:
	li %r3,932
	blr
	.size	p2align,.-p2align
	.align 2
	.globl p2alignw
	.type	p2alignw, @function
p2alignw:
	li %r3,933
	blr
	.size	p2alignw,.-p2alignw
	.align 2
	.globl p2alignl
	.type	p2alignl, @function
p2alignl:
	li %r3,934
	blr
	.size	p2alignl,.-p2alignl
	.align 2
	.globl sbttl
	.type	sbttl, @function
sbttl:
	li %r3,935
	blr
	.size	sbttl,.-sbttl
	.align 2
	.globl scl
	.type	scl, @function
scl:
	li %r3,936
	blr
	.size	scl,.-scl
	.align 2
	.globl single
	.type	single, @function
single:
	li %r3,937
	blr
	.size	single,.-single
	.align 2
	.globl skip
	.type	skip, @function
skip:
	li %r3,938
	blr
	.size	skip,.-skip
	.align 2
	.globl stabd
	.type	stabd, @function
stabd:
	li %r3,939
	blr
	.size	stabd,.-stabd
	.align 2
	.globl stabn
	.type	stabn, @function
stabn:
	li %r3,940
	blr
	.size	stabn,.-stabn
	.align 2
	.globl stabs
	.type	stabs, @function
stabs:
	li %r3,941
	blr
	.size	stabs,.-stabs
	.align 2
	.globl string
	.type	string, @function
string:
	li %r3,942
	blr
	.size	string,.-string
	.align 2
	.globl tag
	.type	tag, @function
tag:
	li %r3,943
	blr
	.size	tag,.-tag
	.align 2
	.globl title
	.type	title, @function
title:
	li %r3,944
	blr
	.size	title,.-title
	.align 2
	.globl val
	.type	val, @function
val:
	li %r3,945
	blr
	.size	val,.-val
	.align 2
	.globl rept
	.type	rept, @function
rept:
	li %r3,946
	blr
	.size	rept,.-rept
	.align 2
	.globl endr
	.type	endr, @function
endr:
	li %r3,947
	blr
	.size	endr,.-endr
	.align 2
	.globl irp
	.type	irp, @function
irp:
	li %r3,948
	blr
	.size	irp,.-irp
	.align 2
	.globl irpc
	.type	irpc, @function
irpc:
	li %r3,949
	blr
	.size	irpc,.-irpc
	.align 2
	.globl hidden
	.type	hidden, @function
hidden:
	li %r3,950
	blr
	.size	hidden,.-hidden
	.align 2
	.globl protected
	.type	protected, @function
protected:
	li %r3,951
	blr
	.size	protected,.-protected
	.align 2
	.globl internal
	.type	internal, @function
internal:
	li %r3,952
	blr
	.size	internal,.-internal
	.align 2
	.globl local
	.type	local, @function
local:
	li %r3,953
	blr
	.size	local,.-local
	.align 2
	.globl pushsection
	.type	pushsection, @function
pushsection:
	li %r3,954
	blr
	.size	pushsection,.-pushsection
	.align 2
	.globl popsection
	.type	popsection, @function
popsection:
	li %r3,955
	blr
	.size	popsection,.-popsection
	.align 2
	.globl b
	.type	b, @function
b:
	li %r3,956
	blr
	.size	b,.-b
	.align 2
	.globl bl
	.type	bl, @function
bl:
	li %r3,957
	blr
	.size	bl,.-bl
	.align 2
	.globl blr
	.type	blr, @function
blr:
	li %r3,958
	blr
	.size	blr,.-blr
	.align 2
	.globl li
	.type	li, @function
li:
	li %r3,959
	blr
	.size	li,.-li
	.align 2
	.globl lis
	.type	lis, @function
lis:
	li %r3,960
	blr
	.size	lis,.-lis
	.align 2
	.globl nop
	.type	nop, @function
nop:
	li %r3,961
	blr
	.size	nop,.-nop
	.align 2
	.globl add
	.type	add, @function
add:
	li %r3,962
	blr
	.size	add,.-add
	.align 2
	.globl mr
	.type	mr, @function
mr:
	li %r3,963
	blr
	.size	mr,.-mr
	.align 2
	.globl sc
	.type	sc, @function
sc:
	li %r3,964
	blr
	.size	sc,.-sc
	.align 2
	.globl lwz
	.type	lwz, @function
lwz:
	li %r3,965
	blr
	.size	lwz,.-lwz
	.align 2
	.globl stw
	.type	stw, @function
stw:
	li %r3,966
	blr
	.size	stw,.-stw
	.align 2
	.globl cmpw
	.type	cmpw, @function
cmpw:
	li %r3,967
	blr
	.size	cmpw,.-cmpw
	.align 2
	.globl mtctr
	.type	mtctr, @function
mtctr:
	li %r3,968
	blr
	.size	mtctr,.-mtctr
	.align 2
	.globl bctr
	.type	bctr, @function
bctr:
	li %r3,969
	blr
	.size	bctr,.-bctr
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
