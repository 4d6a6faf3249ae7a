# Made by ../regenerate from src/readings.c with
#   clang --target=powerpc-unknown-eabi -O2 -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - readings.c
	.text
	.file	"readings.c"
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function main
.LCPI0_0:
	.long	0x00000000                      # float 0
.LCPI0_1:
	.long	0x42c80000                      # float 100
.LCPI0_2:
	.long	0x429e0000                      # float 79
	.text
	.globl	main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -112(1)
	lis 3, kReadingCount@ha
	stw 26, 64(1)                           # 4-byte Folded Spill
	lwz 26, kReadingCount@l(3)
	stw 27, 68(1)                           # 4-byte Folded Spill
	li 27, 0
	stw 28, 72(1)                           # 4-byte Folded Spill
	cmpwi	26, 1
	stw 30, 80(1)                           # 4-byte Folded Spill
	addi 28, 1, 28
	li 30, 0
	stw 21, 44(1)                           # 4-byte Folded Spill
	stw 22, 48(1)                           # 4-byte Folded Spill
	stw 23, 52(1)                           # 4-byte Folded Spill
	stw 24, 56(1)                           # 4-byte Folded Spill
	stw 25, 60(1)                           # 4-byte Folded Spill
	stw 29, 76(1)                           # 4-byte Folded Spill
	stfd 29, 88(1)                          # 8-byte Folded Spill
	stfd 30, 96(1)                          # 8-byte Folded Spill
	stfd 31, 104(1)                         # 8-byte Folded Spill
	blt	0, .LBB0_15
# %bb.1:
	lis 3, .LCPI0_0@ha
	lis 7, .LCPI0_1@ha
	lfs 30, .LCPI0_0@l(3)
	lis 4, kReadings@ha
	lfs 29, .LCPI0_1@l(7)
	lis 5, .L.str@ha
	lis 6, .L.str.1@ha
	lis 3, 26214
	lis 7, .L.str.2@ha
	li 30, 0
	addi 25, 1, 43
	la 24, kReadings@l(4)
	la 23, .L.str@l(5)
	la 22, .L.str.1@l(6)
	ori 21, 3, 26215
	la 29, .L.str.2@l(7)
.LBB0_2:                                # =>This Loop Header: Depth=1
                                        #     Child Loop BB0_3 Depth 2
                                        #     Child Loop BB0_8 Depth 2
                                        #     Child Loop BB0_10 Depth 2
                                        #     Child Loop BB0_12 Depth 2
	mr	3, 30
	bl Weighted
	slwi 3, 30, 4
	lwzx 4, 24, 3
	fmr 31, 1
	li 6, 0
	addi 3, 4, -1
.LBB0_3:                                #   Parent Loop BB0_2 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lbzu 7, 1(3)
	mr	5, 6
	addi 6, 6, 1
	cmplwi	7, 0
	bne	0, .LBB0_3
# %bb.4:                                #   in Loop: Header=BB0_2 Depth=1
	li 3, 1
	bl sys_write
	andi. 3, 30, 1
	bc 12, 1, .LBB0_6
# %bb.5:                                #   in Loop: Header=BB0_2 Depth=1
	ori 4, 23, 0
	b .LBB0_7
.LBB0_6:                                #   in Loop: Header=BB0_2 Depth=1
	addi 4, 22, 0
.LBB0_7:                                #   in Loop: Header=BB0_2 Depth=1
	li 6, 0
	addi 3, 4, -1
.LBB0_8:                                #   Parent Loop BB0_2 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lbzu 7, 1(3)
	mr	5, 6
	addi 6, 6, 1
	cmplwi	7, 0
	bne	0, .LBB0_8
# %bb.9:                                #   in Loop: Header=BB0_2 Depth=1
	li 3, 1
	bl sys_write
	fmul 0, 31, 29
	li 7, 0
	fctiwz 0, 0
	stfd 0, 16(1)
	li 8, 14
	lwz 3, 20(1)
	mr	4, 25
	stb 7, 43(1)
.LBB0_10:                               #   Parent Loop BB0_2 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	mr	5, 7
	mulhw 7, 3, 21
	srwi 9, 7, 31
	srawi 7, 7, 2
	add 9, 7, 9
	mr	6, 8
	mulli 7, 9, 10
	addi 8, 3, 9
	sub	3, 3, 7
	addi 3, 3, 48
	cmplwi	8, 18
	addi 8, 6, -1
	stbu 3, -1(4)
	addi 7, 5, 1
	mr	3, 9
	bgt	0, .LBB0_10
# %bb.11:                               #   in Loop: Header=BB0_2 Depth=1
	addi 3, 6, 1
	sub	4, 28, 5
	add 5, 28, 3
	addi 3, 4, 14
	addi 4, 5, -1
	li 5, 0
.LBB0_12:                               #   Parent Loop BB0_2 Depth=1
                                        # =>  This Inner Loop Header: Depth=2
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB0_12
# %bb.13:                               #   in Loop: Header=BB0_2 Depth=1
	li 3, 1
	bl sys_write
	li 3, 1
	mr	4, 29
	li 5, 1
	bl sys_write
	addi 30, 30, 1
	cmplw	30, 26
	fadd 30, 30, 31
	bne	0, .LBB0_2
# %bb.14:
	lis 3, .LCPI0_1@ha
	lfs 0, .LCPI0_1@l(3)
	fmul 0, 30, 0
	fctiwz 0, 0
	stfd 0, 8(1)
	lwz 30, 12(1)
.LBB0_15:
	lis 3, .L.str.3@ha
	la 4, .L.str.3@l(3)
	li 3, 1
	li 5, 6
	addi 29, 1, 43
	bl sys_write
	lis 3, 26214
	li 7, 14
	ori 3, 3, 26215
	mr	5, 30
	stb 27, 43(1)
.LBB0_16:                               # =>This Inner Loop Header: Depth=1
	mr	6, 7
	mulhw 7, 5, 3
	addi 8, 5, 9
	srwi 9, 7, 31
	srawi 10, 7, 2
	cmplwi	8, 18
	add 8, 10, 9
	mulli 9, 8, 10
	sub	5, 5, 9
	addi 5, 5, 48
	mr	4, 27
	addi 7, 6, -1
	stbu 5, -1(29)
	addi 27, 27, 1
	mr	5, 8
	bgt	0, .LBB0_16
# %bb.17:
	addi 3, 6, 1
	sub	4, 28, 4
	add 5, 28, 3
	addi 3, 4, 14
	addi 4, 5, -1
	li 5, 0
.LBB0_18:                               # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(3)
	addi 5, 5, 1
	cmplwi	6, 0
	bne	0, .LBB0_18
# %bb.19:
	li 3, 1
	bl sys_write
	lis 3, .L.str.2@ha
	la 4, .L.str.2@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	lis 3, visits@ha
	lwz 3, visits@l(3)
	cmplwi	30, 10750
	li 4, 0
	cmplwi 1, 3, 4
	li 3, 10
	bc 12, 2, .LBB0_21
# %bb.20:
	ori 30, 4, 0
	b .LBB0_22
.LBB0_21:
	addi 30, 3, 0
.LBB0_22:
	bne	1, .LBB0_25
# %bb.23:
	bl Calls
	lis 4, .LCPI0_2@ha
	lfs 0, .LCPI0_2@l(4)
	lis 4, sums@ha
	la 4, sums@l(4)
	lfd 1, 24(4)
	cmpwi	3, 4
	addi 3, 30, 10
	fcmpu 1, 1, 0
	crand 20, 2, 6
	bc 12, 20, .LBB0_24
	b .LBB0_25
.LBB0_24:
	addi 30, 3, 0
.LBB0_25:
	lis 3, zeroed@ha
	lwzu 4, zeroed@l(3)
	lwz 5, 4(3)
	add 4, 4, 30
	lwz 6, 8(3)
	lwz 7, 12(3)
	add 4, 5, 4
	lwz 8, 16(3)
	add 4, 6, 4
	lwz 9, 20(3)
	add 5, 7, 4
	lwz 6, 24(3)
	lis 4, Next.serial@ha
	lwz 3, 28(3)
	add 7, 8, 5
	lwz 5, Next.serial@l(4)
	add 7, 9, 7
	add 6, 6, 7
	add 3, 3, 6
	addi 6, 5, 1
	cmplwi	6, 41
	stw 6, Next.serial@l(4)
	bne	0, .LBB0_27
# %bb.26:
	addi 5, 5, 2
	addi 3, 3, 10
	stw 5, Next.serial@l(4)
.LBB0_27:
	lis 4, wide@ha
	lwzu 5, wide@l(4)
	lis 6, small_scale@ha
	lhz 6, small_scale@l(6)
	lwz 4, 4(4)
	xori 5, 5, 1
	xori 6, 6, 3
	lfd 31, 104(1)                          # 8-byte Folded Reload
	xori 4, 4, 2
	or 4, 4, 5
	or. 4, 6, 4
	addi 4, 3, 12
	bc 12, 2, .LBB0_28
	b .LBB0_29
.LBB0_28:
	addi 3, 4, 0
.LBB0_29:
	lfd 30, 96(1)                           # 8-byte Folded Reload
	lfd 29, 88(1)                           # 8-byte Folded Reload
	lwz 30, 80(1)                           # 4-byte Folded Reload
	lwz 29, 76(1)                           # 4-byte Folded Reload
	lwz 28, 72(1)                           # 4-byte Folded Reload
	lwz 27, 68(1)                           # 4-byte Folded Reload
	lwz 26, 64(1)                           # 4-byte Folded Reload
	lwz 25, 60(1)                           # 4-byte Folded Reload
	lwz 24, 56(1)                           # 4-byte Folded Reload
	lwz 23, 52(1)                           # 4-byte Folded Reload
	lwz 22, 48(1)                           # 4-byte Folded Reload
	lwz 21, 44(1)                           # 4-byte Folded Reload
	lwz 0, 116(1)
	addi 1, 1, 112
	mtlr 0
	blr
.Lfunc_end0:
	.size	main, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	wide,@object                    # @wide
	.data
	.globl	wide
	.p2align	3
wide:
	.long	1                               # 0x100000002
	.long	2
	.size	wide, 8

	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	" even "
	.size	.L.str, 7

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	" odd "
	.size	.L.str.1, 6

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"\n"
	.size	.L.str.2, 2

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"total "
	.size	.L.str.3, 7

	.type	zeroed,@object                  # @zeroed
	.section	.bss,"aw",@nobits
	.globl	zeroed
	.p2align	2
zeroed:
	.space	32
	.size	zeroed, 32

	.type	Next.serial,@object             # @Next.serial
	.data
	.p2align	2
Next.serial:
	.long	40                              # 0x28
	.size	Next.serial, 4

	.section	".note.GNU-stack","",@progbits
	.addrsig
