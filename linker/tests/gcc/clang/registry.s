# Made by ../regenerate from src/registry.cpp with
#   clang --target=powerpc-unknown-eabi -O2 -fno-exceptions -fno-rtti -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - registry.cpp
	.text
	.file	"registry.cpp"
	.globl	_Z6LengthPKc                    # -- Begin function _Z6LengthPKc
	.p2align	2
	.type	_Z6LengthPKc,@function
_Z6LengthPKc:                           # @_Z6LengthPKc
.Lfunc_begin0:
# %bb.0:
	li 5, 0
	addi 4, 3, -1
.LBB0_1:                                # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(4)
	mr	3, 5
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB0_1
# %bb.2:
	blr
.Lfunc_end0:
	.size	_Z6LengthPKc, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.globl	_Z5PrintPKc                     # -- Begin function _Z5PrintPKc
	.p2align	2
	.type	_Z5PrintPKc,@function
_Z5PrintPKc:                            # @_Z5PrintPKc
.Lfunc_begin1:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	mr	4, 3
	li 6, 0
	addi 3, 3, -1
.LBB1_1:                                # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(3)
	mr	5, 6
	addi 6, 6, 1
	cmplwi	7, 0
	bne	0, .LBB1_1
# %bb.2:
	li 3, 1
	bl sys_write
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end1:
	.size	_Z5PrintPKc, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.globl	_Z11PrintNumberl                # -- Begin function _Z11PrintNumberl
	.p2align	2
	.type	_Z11PrintNumberl,@function
_Z11PrintNumberl:                       # @_Z11PrintNumberl
.Lfunc_begin2:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -32(1)
	li 5, 0
	stb 5, 31(1)
	srawi 5, 3, 31
	cmpwi	3, 0
	add 3, 3, 5
	xor 6, 3, 5
	lis 3, 26214
	addi 4, 1, 31
	li 8, 14
	ori 5, 3, 26215
.LBB2_1:                                # =>This Inner Loop Header: Depth=1
	mulhw 7, 6, 5
	srwi 9, 7, 31
	srawi 7, 7, 2
	add 9, 7, 9
	mr	3, 8
	mulli 7, 9, 10
	addi 8, 6, 9
	sub	6, 6, 7
	addi 7, 6, 48
	cmplwi 1, 8, 18
	stbu 7, -1(4)
	addi 8, 3, -1
	mr	6, 9
	bgt	1, .LBB2_1
# %bb.2:
	addi 4, 1, 16
	bc 4, 0, .LBB2_4
# %bb.3:
	addi 5, 3, 1
	addi 3, 5, -2
	add 5, 4, 5
	li 7, 45
	stb 7, -2(5)
.LBB2_4:
	andi. 5, 7, 255
	add 4, 4, 3
	li 5, 0
	beq	0, .LBB2_7
# %bb.5:
	mr	3, 4
.LBB2_6:                                # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB2_6
.LBB2_7:
	li 3, 1
	bl sys_write
	lwz 0, 36(1)
	addi 1, 1, 32
	mtlr 0
	blr
.Lfunc_end2:
	.size	_Z11PrintNumberl, .Lfunc_end2-.Lfunc_begin2
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function _Z4ShowRK5Shape
.LCPI3_0:
	.long	0x42c80000                      # float 100
	.text
	.globl	_Z4ShowRK5Shape
	.p2align	2
	.type	_Z4ShowRK5Shape,@function
_Z4ShowRK5Shape:                        # @_Z4ShowRK5Shape
.Lfunc_begin3:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -48(1)
	stw 30, 40(1)                           # 4-byte Folded Spill
	mr	30, 3
	lwz 3, 0(3)
	lwz 3, 4(3)
	mtctr 3
	mr	3, 30
	bctrl
	mr	4, 3
	li 6, 0
	addi 3, 3, -1
.LBB3_1:                                # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(3)
	mr	5, 6
	addi 6, 6, 1
	cmplwi	7, 0
	bne	0, .LBB3_1
# %bb.2:
	li 3, 1
	bl sys_write
	lis 3, .L.str@ha
	la 4, .L.str@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	lwz 3, 0(30)
	lwz 3, 0(3)
	mtctr 3
	mr	3, 30
	bctrl
	lis 3, .LCPI3_0@ha
	lfs 0, .LCPI3_0@l(3)
	li 4, 0
	stb 4, 39(1)
	addi 3, 1, 39
	fmul 0, 1, 0
	li 7, 14
	fctiwz 0, 0
	stfd 0, 16(1)
	lwz 30, 20(1)
	srawi 4, 30, 31
	add 5, 30, 4
	xor 6, 5, 4
	lis 4, 26214
	cmpwi	30, 0
	ori 5, 4, 26215
.LBB3_3:                                # =>This Inner Loop Header: Depth=1
	mr	4, 7
	mulhw 7, 6, 5
	addi 8, 6, 9
	cmplwi 1, 8, 18
	srwi 8, 7, 31
	srawi 7, 7, 2
	add 8, 7, 8
	mulli 7, 8, 10
	sub	6, 6, 7
	addi 6, 6, 48
	stbu 6, -1(3)
	addi 7, 4, -1
	mr	6, 8
	bgt	1, .LBB3_3
# %bb.4:
	addi 3, 1, 24
	bc 4, 0, .LBB3_6
# %bb.5:
	addi 5, 4, 1
	addi 4, 5, -2
	add 5, 3, 5
	li 6, 45
	stb 6, -2(5)
.LBB3_6:
	add 4, 3, 4
	li 5, 0
	mr	3, 4
.LBB3_7:                                # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB3_7
# %bb.8:
	li 3, 1
	bl sys_write
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	mr	3, 30
	lwz 30, 40(1)                           # 4-byte Folded Reload
	lwz 0, 52(1)
	addi 1, 1, 48
	mtlr 0
	blr
.Lfunc_end3:
	.size	_Z4ShowRK5Shape, .Lfunc_end3-.Lfunc_begin3
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function main
.LCPI4_0:
	.long	0x42c80000                      # float 100
	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin4:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -80(1)
	lis 3, .L.str.2@ha
	mfcr 12
	la 4, .L.str.2@l(3)
	li 3, 1
	li 5, 11
	stw 27, 60(1)                           # 4-byte Folded Spill
	stw 28, 64(1)                           # 4-byte Folded Spill
	stw 29, 68(1)                           # 4-byte Folded Spill
	stw 30, 72(1)                           # 4-byte Folded Spill
	stw 12, 56(1)
	bl sys_write
	lis 4, _ZN8RegistryIiE5countE@ha
	lwz 4, _ZN8RegistryIiE5countE@l(4)
	li 5, 0
	stb 5, 55(1)
	addi 3, 1, 55
	srawi 5, 4, 31
	cmpwi	4, 0
	add 4, 4, 5
	xor 6, 4, 5
	lis 4, 26214
	li 7, 14
	ori 5, 4, 26215
.LBB4_1:                                # =>This Inner Loop Header: Depth=1
	mr	4, 7
	mulhw 7, 6, 5
	addi 8, 6, 9
	cmplwi 1, 8, 18
	srwi 8, 7, 31
	srawi 7, 7, 2
	add 8, 7, 8
	mulli 7, 8, 10
	sub	6, 6, 7
	addi 6, 6, 48
	stbu 6, -1(3)
	addi 7, 4, -1
	mr	6, 8
	bgt	1, .LBB4_1
# %bb.2:
	addi 29, 1, 40
	bc 4, 0, .LBB4_4
# %bb.3:
	addi 3, 4, 1
	addi 4, 3, -2
	add 3, 29, 3
	li 5, 45
	stb 5, -2(3)
.LBB4_4:
	add 4, 29, 4
	li 5, 0
	mr	3, 4
.LBB4_5:                                # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB4_5
# %bb.6:
	li 3, 1
	bl sys_write
	lis 3, .L.str.3@ha
	la 4, .L.str.3@l(3)
	li 3, 1
	li 5, 13
	bl sys_write
	lis 4, _ZN8RegistryIiE5totalE@ha
	lwz 4, _ZN8RegistryIiE5totalE@l(4)
	li 5, 0
	stb 5, 55(1)
	addi 3, 1, 55
	srawi 5, 4, 31
	cmpwi	4, 0
	add 4, 4, 5
	xor 6, 4, 5
	lis 4, 26214
	li 7, 14
	ori 5, 4, 26215
.LBB4_7:                                # =>This Inner Loop Header: Depth=1
	mr	4, 7
	mulhw 7, 6, 5
	addi 8, 6, 9
	cmplwi 1, 8, 18
	srwi 8, 7, 31
	srawi 7, 7, 2
	add 8, 7, 8
	mulli 7, 8, 10
	sub	6, 6, 7
	addi 6, 6, 48
	stbu 6, -1(3)
	addi 7, 4, -1
	mr	6, 8
	bgt	1, .LBB4_7
# %bb.8:
	bc 4, 0, .LBB4_10
# %bb.9:
	addi 3, 4, 1
	addi 4, 3, -2
	add 3, 29, 3
	li 5, 45
	stb 5, -2(3)
.LBB4_10:
	add 4, 29, 4
	li 5, 0
	mr	3, 4
.LBB4_11:                               # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB4_11
# %bb.12:
	li 3, 1
	bl sys_write
	lis 3, .L.str.4@ha
	la 4, .L.str.4@l(3)
	li 3, 1
	li 5, 10
	bl sys_write
	lis 3, _ZN8RegistryIdE5totalE@ha
	lfd 0, _ZN8RegistryIdE5totalE@l(3)
	lis 3, .LCPI4_0@ha
	lfs 1, .LCPI4_0@l(3)
	li 5, 0
	stb 5, 55(1)
	addi 3, 1, 55
	fmul 0, 0, 1
	li 7, 14
	fctiwz 0, 0
	stfd 0, 16(1)
	lwz 4, 20(1)
	srawi 5, 4, 31
	cmpwi	4, 0
	add 4, 4, 5
	xor 6, 4, 5
	lis 4, 26214
	ori 5, 4, 26215
.LBB4_13:                               # =>This Inner Loop Header: Depth=1
	mr	4, 7
	mulhw 7, 6, 5
	addi 8, 6, 9
	cmplwi 1, 8, 18
	srwi 8, 7, 31
	srawi 7, 7, 2
	add 8, 7, 8
	mulli 7, 8, 10
	sub	6, 6, 7
	addi 6, 6, 48
	stbu 6, -1(3)
	addi 7, 4, -1
	mr	6, 8
	bgt	1, .LBB4_13
# %bb.14:
	bc 4, 0, .LBB4_16
# %bb.15:
	addi 3, 4, 1
	addi 4, 3, -2
	add 3, 29, 3
	li 5, 45
	stb 5, -2(3)
.LBB4_16:
	add 4, 29, 4
	li 5, 0
	mr	3, 4
.LBB4_17:                               # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB4_17
# %bb.18:
	li 3, 1
	bl sys_write
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	lis 3, _ZN8RegistryIiE5countE@ha
	lwz 3, _ZN8RegistryIiE5countE@l(3)
	li 30, 0
	cmplwi	3, 2
	li 3, 0
	bne	0, .LBB4_21
# %bb.19:
	bl _Z20ShapesFileRegisteredv
	li 4, 0
	cmplwi	3, 2
	li 3, 10
	bc 12, 2, .LBB4_21
# %bb.20:
	ori 3, 4, 0
	b .LBB4_21
.LBB4_21:
	lis 4, _ZN8RegistryIiE5totalE@ha
	lwz 4, _ZN8RegistryIiE5totalE@l(4)
	lis 6, _ZTVN12_GLOBAL__N_16CircleE@ha
	addi 5, 3, 10
	la 6, _ZTVN12_GLOBAL__N_16CircleE@l(6)
	cmplwi	4, 24
	addi 6, 6, 8
	lis 4, 16384
	bc 12, 2, .LBB4_23
# %bb.22:
	ori 28, 3, 0
	b .LBB4_24
.LBB4_23:
	addi 28, 5, 0
.LBB4_24:
	addi 3, 1, 24
	stw 30, 36(1)
	stw 6, 24(1)
	stw 4, 32(1)
	bl _Z4ShowRK5Shape
	mr	30, 3
	li 3, 4
	bl _Z10MakeSquarei
	bl _Z4ShowRK5Shape
	add 3, 3, 30
	cmplwi 2, 3, 2900
	lis 3, .L.str.5@ha
	la 4, .L.str.5@l(3)
	li 3, 1
	li 5, 19
	addi 27, 28, 10
	li 30, 1
	bl sys_write
	lis 3, _ZGVZ6SharedvE7counter@ha
	lbz 4, _ZGVZ6SharedvE7counter@l(3)
	lwsync
	cmplwi	4, 0
	beq-	0, .LBB4_47
# %bb.25:
	lis 3, _ZZ6SharedvE7counter@ha
	lwz 4, _ZZ6SharedvE7counter@l(3)
.LBB4_26:
	srawi 6, 4, 31
	cmpwi	4, 0
	add 4, 4, 6
	li 5, 0
	xor 6, 4, 6
	lis 4, 26214
	bc 12, 10, .LBB4_28
# %bb.27:
	ori 30, 28, 0
	b .LBB4_29
.LBB4_28:
	addi 30, 27, 0
.LBB4_29:
	addi 3, 1, 55
	stb 5, 55(1)
	li 7, 14
	ori 5, 4, 26215
.LBB4_30:                               # =>This Inner Loop Header: Depth=1
	mr	4, 7
	mulhw 7, 6, 5
	addi 8, 6, 9
	cmplwi 1, 8, 18
	srwi 8, 7, 31
	srawi 7, 7, 2
	add 8, 7, 8
	mulli 7, 8, 10
	sub	6, 6, 7
	addi 6, 6, 48
	stbu 6, -1(3)
	addi 7, 4, -1
	mr	6, 8
	bgt	1, .LBB4_30
# %bb.31:
	bc 4, 0, .LBB4_33
# %bb.32:
	addi 3, 4, 1
	addi 4, 3, -2
	add 3, 29, 3
	li 5, 45
	stb 5, -2(3)
.LBB4_33:
	add 4, 29, 4
	li 5, 0
	mr	3, 4
.LBB4_34:                               # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB4_34
# %bb.35:
	li 3, 1
	li 28, 1
	bl sys_write
	lis 3, .L.str.6@ha
	la 4, .L.str.6@l(3)
	li 3, 1
	li 5, 8
	bl sys_write
	lis 3, _ZGVZ6SharedvE7counter@ha
	lbz 4, _ZGVZ6SharedvE7counter@l(3)
	lwsync
	cmplwi	4, 0
	beq-	0, .LBB4_48
# %bb.36:
	lis 3, _ZZ6SharedvE7counter@ha
	la 3, _ZZ6SharedvE7counter@l(3)
	lwz 4, 4(3)
.LBB4_37:
	srawi 6, 4, 31
	cmpwi	4, 0
	add 4, 4, 6
	li 5, 0
	xor 6, 4, 6
	lis 4, 26214
	addi 3, 1, 55
	stb 5, 55(1)
	li 7, 14
	ori 5, 4, 26215
.LBB4_38:                               # =>This Inner Loop Header: Depth=1
	mr	4, 7
	mulhw 7, 6, 5
	addi 8, 6, 9
	cmplwi 1, 8, 18
	srwi 8, 7, 31
	srawi 7, 7, 2
	add 8, 7, 8
	mulli 7, 8, 10
	sub	6, 6, 7
	addi 6, 6, 48
	stbu 6, -1(3)
	addi 7, 4, -1
	mr	6, 8
	bgt	1, .LBB4_38
# %bb.39:
	bc 4, 0, .LBB4_41
# %bb.40:
	addi 3, 4, 1
	addi 4, 3, -2
	add 3, 29, 3
	li 5, 45
	stb 5, -2(3)
.LBB4_41:
	add 4, 29, 4
	li 5, 0
	mr	3, 4
.LBB4_42:                               # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB4_42
# %bb.43:
	li 3, 1
	li 29, 1
	bl sys_write
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	lis 3, _ZGVZ6SharedvE7counter@ha
	lbz 4, _ZGVZ6SharedvE7counter@l(3)
	lwsync
	cmplwi	4, 0
	beq-	0, .LBB4_49
# %bb.44:
	lis 3, _ZZ6SharedvE7counter@ha
	la 3, _ZZ6SharedvE7counter@l(3)
	lwz 3, 4(3)
	addi 4, 30, 12
	cmplwi	3, 2
	bc 12, 2, .LBB4_45
	b .LBB4_46
.LBB4_45:
	addi 30, 4, 0
.LBB4_46:
	lwz 12, 56(1)
	mr	3, 30
	lwz 30, 72(1)                           # 4-byte Folded Reload
	mtcrf 32, 12                            # cr2
	lwz 29, 68(1)                           # 4-byte Folded Reload
	lwz 28, 64(1)                           # 4-byte Folded Reload
	lwz 27, 60(1)                           # 4-byte Folded Reload
	lwz 0, 84(1)
	addi 1, 1, 80
	mtlr 0
	blr
.LBB4_47:
	lis 4, _ZN8RegistryIiE5countE@ha
	lwz 4, _ZN8RegistryIiE5countE@l(4)
	lis 5, _ZZ6SharedvE7counter@ha
	li 6, 0
	stb 30, _ZGVZ6SharedvE7counter@l(3)
	stwu 4, _ZZ6SharedvE7counter@l(5)
	stw 6, 4(5)
	b .LBB4_26
.LBB4_48:
	lis 4, _ZN8RegistryIiE5countE@ha
	lwz 4, _ZN8RegistryIiE5countE@l(4)
	lis 5, _ZZ6SharedvE7counter@ha
	stb 28, _ZGVZ6SharedvE7counter@l(3)
	stwu 4, _ZZ6SharedvE7counter@l(5)
	li 4, 0
	stw 4, 4(5)
	b .LBB4_37
.LBB4_49:
	lis 4, _ZN8RegistryIiE5countE@ha
	lwz 4, _ZN8RegistryIiE5countE@l(4)
	lis 5, _ZZ6SharedvE7counter@ha
	stb 29, _ZGVZ6SharedvE7counter@l(3)
	stwu 4, _ZZ6SharedvE7counter@l(5)
	li 4, 0
	stw 4, 4(5)
	b .LBB4_46
.Lfunc_end4:
	.size	main, .Lfunc_end4-.Lfunc_begin4
                                        # -- End function
	.globl	__cxa_guard_acquire             # -- Begin function __cxa_guard_acquire
	.p2align	2
	.type	__cxa_guard_acquire,@function
__cxa_guard_acquire:                    # @__cxa_guard_acquire
.Lfunc_begin5:
# %bb.0:
	lbz 3, 0(3)
	cntlzw	3, 3
	rlwinm 3, 3, 27, 31, 31
	blr
.Lfunc_end5:
	.size	__cxa_guard_acquire, .Lfunc_end5-.Lfunc_begin5
                                        # -- End function
	.globl	__cxa_guard_release             # -- Begin function __cxa_guard_release
	.p2align	2
	.type	__cxa_guard_release,@function
__cxa_guard_release:                    # @__cxa_guard_release
.Lfunc_begin6:
# %bb.0:
	li 4, 1
	stb 4, 0(3)
	blr
.Lfunc_end6:
	.size	__cxa_guard_release, .Lfunc_end6-.Lfunc_begin6
                                        # -- End function
	.globl	__cxa_guard_abort               # -- Begin function __cxa_guard_abort
	.p2align	2
	.type	__cxa_guard_abort,@function
__cxa_guard_abort:                      # @__cxa_guard_abort
.Lfunc_begin7:
# %bb.0:
	blr
.Lfunc_end7:
	.size	__cxa_guard_abort, .Lfunc_end7-.Lfunc_begin7
                                        # -- End function
	.globl	__cxa_pure_virtual              # -- Begin function __cxa_pure_virtual
	.p2align	2
	.type	__cxa_pure_virtual,@function
__cxa_pure_virtual:                     # @__cxa_pure_virtual
.Lfunc_begin8:
# %bb.0:
	blr
.Lfunc_end8:
	.size	__cxa_pure_virtual, .Lfunc_end8-.Lfunc_begin8
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function _ZNK12_GLOBAL__N_16Circle4AreaEv
.LCPI9_0:
	.long	0x40500000                      # float 3.25
	.text
	.p2align	2
	.type	_ZNK12_GLOBAL__N_16Circle4AreaEv,@function
_ZNK12_GLOBAL__N_16Circle4AreaEv:       # @_ZNK12_GLOBAL__N_16Circle4AreaEv
.Lfunc_begin9:
# %bb.0:
	lis 4, .LCPI9_0@ha
	lfd 0, 8(3)
	lfs 1, .LCPI9_0@l(4)
	fmul 1, 0, 1
	fmul 1, 0, 1
	blr
.Lfunc_end9:
	.size	_ZNK12_GLOBAL__N_16Circle4AreaEv, .Lfunc_end9-.Lfunc_begin9
                                        # -- End function
	.p2align	2                               # -- Begin function _ZNK12_GLOBAL__N_16Circle4NameEv
	.type	_ZNK12_GLOBAL__N_16Circle4NameEv,@function
_ZNK12_GLOBAL__N_16Circle4NameEv:       # @_ZNK12_GLOBAL__N_16Circle4NameEv
.Lfunc_begin10:
# %bb.0:
	lis 3, .L.str.8@ha
	la 3, .L.str.8@l(3)
	blr
.Lfunc_end10:
	.size	_ZNK12_GLOBAL__N_16Circle4NameEv, .Lfunc_end10-.Lfunc_begin10
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function _GLOBAL__sub_I_registry.cpp
.LCPI11_0:
	.long	0x3f000000                      # float 0.5
	.text
	.p2align	2
	.type	_GLOBAL__sub_I_registry.cpp,@function
_GLOBAL__sub_I_registry.cpp:            # @_GLOBAL__sub_I_registry.cpp
.Lfunc_begin11:
# %bb.0:
	lis 3, _ZN8RegistryIiE5countE@ha
	lis 6, _ZN8RegistryIdE5scaleE@ha
	lwz 4, _ZN8RegistryIiE5countE@l(3)
	lis 5, _ZN8RegistryIiE5scaleE@ha
	lfd 0, _ZN8RegistryIdE5scaleE@l(6)
	lis 6, .LCPI11_0@ha
	lfs 1, .LCPI11_0@l(6)
	lis 6, _ZN8RegistryIdE5countE@ha
	lwz 7, _ZN8RegistryIdE5countE@l(6)
	addi 4, 4, 1
	stw 4, _ZN8RegistryIiE5countE@l(3)
	lis 4, _ZN8RegistryIdE5totalE@ha
	lfd 2, _ZN8RegistryIdE5totalE@l(4)
	addi 7, 7, 1
	lwz 5, _ZN8RegistryIiE5scaleE@l(5)
	stw 7, _ZN8RegistryIdE5countE@l(6)
	lis 6, _ZN8RegistryIiE5totalE@ha
	lwz 7, _ZN8RegistryIiE5totalE@l(6)
	fmadd 0, 0, 1, 2
	stfd 0, _ZN8RegistryIdE5totalE@l(4)
	mulli 4, 5, 7
	add 4, 7, 4
	stw 4, _ZN8RegistryIiE5totalE@l(6)
	lis 4, _ZGVZ6SharedvE7counter@ha
	lbz 5, _ZGVZ6SharedvE7counter@l(4)
	lwsync
	cmplwi	5, 0
	beq-	0, .LBB11_3
# %bb.1:
	lis 3, _ZZ6SharedvE7counter@ha
	la 3, _ZZ6SharedvE7counter@l(3)
	lwz 3, 4(3)
	addi 3, 3, 1
.LBB11_2:
	lis 4, _ZZ6SharedvE7counter@ha
	la 4, _ZZ6SharedvE7counter@l(4)
	stw 3, 4(4)
	blr
.LBB11_3:
	lwz 3, _ZN8RegistryIiE5countE@l(3)
	lis 5, _ZZ6SharedvE7counter@ha
	stw 3, _ZZ6SharedvE7counter@l(5)
	li 3, 1
	stb 3, _ZGVZ6SharedvE7counter@l(4)
	b .LBB11_2
.Lfunc_end11:
	.size	_GLOBAL__sub_I_registry.cpp, .Lfunc_end11-.Lfunc_begin11
                                        # -- End function
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	" "
	.size	.L.str, 2

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"\n"
	.size	.L.str.1, 2

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"registered "
	.size	.L.str.2, 12

	.type	_ZN8RegistryIiE5countE,@object  # @_ZN8RegistryIiE5countE
	.section	.bss._ZN8RegistryIiE5countE,"aGw",@nobits,_ZN8RegistryIiE5countE,comdat
	.weak	_ZN8RegistryIiE5countE
	.p2align	2
_ZN8RegistryIiE5countE:
	.long	0                               # 0x0
	.size	_ZN8RegistryIiE5countE, 4

	.type	.L.str.3,@object                # @.str.3
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.3:
	.asciz	" of 2, total "
	.size	.L.str.3, 14

	.type	_ZN8RegistryIiE5totalE,@object  # @_ZN8RegistryIiE5totalE
	.section	.bss._ZN8RegistryIiE5totalE,"aGw",@nobits,_ZN8RegistryIiE5totalE,comdat
	.weak	_ZN8RegistryIiE5totalE
	.p2align	2
_ZN8RegistryIiE5totalE:
	.long	0                               # 0x0
	.size	_ZN8RegistryIiE5totalE, 4

	.type	.L.str.4,@object                # @.str.4
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.4:
	.asciz	", doubles "
	.size	.L.str.4, 11

	.type	_ZN8RegistryIdE5totalE,@object  # @_ZN8RegistryIdE5totalE
	.section	.bss._ZN8RegistryIdE5totalE,"aGw",@nobits,_ZN8RegistryIdE5totalE,comdat
	.weak	_ZN8RegistryIdE5totalE
	.p2align	3
_ZN8RegistryIdE5totalE:
	.long	0                               # double 0
	.long	0
	.size	_ZN8RegistryIdE5totalE, 8

	.type	.L.str.5,@object                # @.str.5
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.5:
	.asciz	"counter made after "
	.size	.L.str.5, 20

	.type	.L.str.6,@object                # @.str.6
.L.str.6:
	.asciz	", calls "
	.size	.L.str.6, 9

	.type	_ZN8RegistryIiE5scaleE,@object  # @_ZN8RegistryIiE5scaleE
	.section	.data._ZN8RegistryIiE5scaleE,"aGw",@progbits,_ZN8RegistryIiE5scaleE,comdat
	.weak	_ZN8RegistryIiE5scaleE
	.p2align	2
_ZN8RegistryIiE5scaleE:
	.long	2                               # 0x2
	.size	_ZN8RegistryIiE5scaleE, 4

	.type	_ZN8RegistryIdE5countE,@object  # @_ZN8RegistryIdE5countE
	.section	.bss._ZN8RegistryIdE5countE,"aGw",@nobits,_ZN8RegistryIdE5countE,comdat
	.weak	_ZN8RegistryIdE5countE
	.p2align	2
_ZN8RegistryIdE5countE:
	.long	0                               # 0x0
	.size	_ZN8RegistryIdE5countE, 4

	.type	_ZN8RegistryIdE5scaleE,@object  # @_ZN8RegistryIdE5scaleE
	.section	.data._ZN8RegistryIdE5scaleE,"aGw",@progbits,_ZN8RegistryIdE5scaleE,comdat
	.weak	_ZN8RegistryIdE5scaleE
	.p2align	3
_ZN8RegistryIdE5scaleE:
	.long	1073741824                      # double 2
	.long	0
	.size	_ZN8RegistryIdE5scaleE, 8

	.type	_ZTVN12_GLOBAL__N_16CircleE,@object # @_ZTVN12_GLOBAL__N_16CircleE
	.section	.data.rel.ro,"aw",@progbits
	.p2align	2
_ZTVN12_GLOBAL__N_16CircleE:
	.long	0
	.long	0
	.long	_ZNK12_GLOBAL__N_16Circle4AreaEv
	.long	_ZNK12_GLOBAL__N_16Circle4NameEv
	.size	_ZTVN12_GLOBAL__N_16CircleE, 16

	.type	.L.str.8,@object                # @.str.8
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.8:
	.asciz	"circle"
	.size	.L.str.8, 7

	.type	_ZZ6SharedvE7counter,@object    # @_ZZ6SharedvE7counter
	.section	.bss._ZZ6SharedvE7counter,"aGw",@nobits,_ZZ6SharedvE7counter,comdat
	.weak	_ZZ6SharedvE7counter
	.p2align	2
_ZZ6SharedvE7counter:
	.space	8
	.size	_ZZ6SharedvE7counter, 8

	.type	_ZGVZ6SharedvE7counter,@object  # @_ZGVZ6SharedvE7counter
	.section	.bss._ZGVZ6SharedvE7counter,"aGw",@nobits,_ZGVZ6SharedvE7counter,comdat
	.weak	_ZGVZ6SharedvE7counter
	.p2align	3
_ZGVZ6SharedvE7counter:
	.long	0                               # 0x0
	.long	0
	.size	_ZGVZ6SharedvE7counter, 8

	.section	.init_array,"aw",@init_array
	.p2align	2
	.long	_GLOBAL__sub_I_registry.cpp
	.section	".note.GNU-stack","",@progbits
	.addrsig
	.addrsig_sym _GLOBAL__sub_I_registry.cpp
