# Made by ../../regenerate from src/strings_b.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_b.c
	.text
	.file	"strings_b.c"
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	stw 30, 8(1)                            # 4-byte Folded Spill
	bl duplicate
	lbz 4, 0(3)
	lis 5, .L.str@ha
	li 30, 0
	la 5, .L.str@l(5)
	cmplwi	4, 0
	beq	0, .LBB0_5
# %bb.1:
	addi 5, 5, -1
.LBB0_2:                                # =>This Inner Loop Header: Depth=1
	lbzu 6, 1(5)
	clrlwi	7, 4, 24
	cmplw	7, 6
	bne	0, .LBB0_6
# %bb.3:                                #   in Loop: Header=BB0_2 Depth=1
	lbz 4, 1(3)
	addi 3, 3, 1
	cmplwi	4, 0
	bne	0, .LBB0_2
# %bb.4:
	addi 5, 5, 1
.LBB0_5:
	li 4, 0
.LBB0_6:
	lbz 3, 0(5)
	clrlwi	4, 4, 24
	cmplw	4, 3
	beq	0, .LBB0_8
# %bb.7:
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 16
	li 30, 1
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
.LBB0_8:
	bl tail
	lbz 6, 0(3)
	lis 5, .L.str.2@ha
	li 4, 0
	la 5, .L.str.2@l(5)
	cmplwi	6, 0
	beq	0, .LBB0_14
# %bb.9:
	addi 5, 5, -1
.LBB0_10:                               # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(5)
	clrlwi	8, 6, 24
	cmplw	8, 7
	bne	0, .LBB0_13
# %bb.11:                               #   in Loop: Header=BB0_10 Depth=1
	lbz 6, 1(3)
	addi 3, 3, 1
	cmplwi	6, 0
	bne	0, .LBB0_10
# %bb.12:
	addi 5, 5, 1
	b .LBB0_14
.LBB0_13:
	mr	4, 6
.LBB0_14:
	lbz 3, 0(5)
	clrlwi	4, 4, 24
	cmplw	4, 3
	beq	0, .LBB0_16
# %bb.15:
	lis 3, .L.str.3@ha
	la 4, .L.str.3@l(3)
	li 3, 1
	li 5, 21
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_16:
	bl minus_one
	lbz 5, 1(3)
	lis 7, .L.str.4@ha
	li 4, 0
	cmplwi	5, 0
	beq	0, .LBB0_21
# %bb.17:
	addi 6, 3, 1
	la 3, .L.str.4@l(7)
	addi 3, 3, -1
.LBB0_18:                               # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(3)
	clrlwi	8, 5, 24
	cmplw	8, 7
	bne	0, .LBB0_22
# %bb.19:                               #   in Loop: Header=BB0_18 Depth=1
	lbz 5, 1(6)
	addi 6, 6, 1
	cmplwi	5, 0
	bne	0, .LBB0_18
# %bb.20:
	addi 3, 3, 1
	b .LBB0_23
.LBB0_21:
	la 3, .L.str.4@l(7)
	b .LBB0_23
.LBB0_22:
	mr	4, 5
.LBB0_23:
	lbz 3, 0(3)
	clrlwi	4, 4, 24
	cmplw	4, 3
	beq	0, .LBB0_25
# %bb.24:
	lis 3, .L.str.5@ha
	la 4, .L.str.5@l(3)
	li 3, 1
	li 5, 15
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_25:
	li 3, 5
	bl digit_pair
	cmplwi	3, 43
	beq	0, .LBB0_27
# %bb.26:
	lis 3, .L.str.6@ha
	la 4, .L.str.6@l(3)
	li 3, 1
	li 5, 30
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_27:
	lis 3, table@ha
	lwz 6, table@l(3)
	lis 4, .L.str.7@ha
	li 3, 0
	la 4, .L.str.7@l(4)
	lbz 5, 0(6)
	cmplwi	5, 0
	beq	0, .LBB0_33
# %bb.28:
	addi 4, 4, -1
.LBB0_29:                               # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(4)
	clrlwi	8, 5, 24
	cmplw	8, 7
	bne	0, .LBB0_32
# %bb.30:                               #   in Loop: Header=BB0_29 Depth=1
	lbz 5, 1(6)
	addi 6, 6, 1
	cmplwi	5, 0
	bne	0, .LBB0_29
# %bb.31:
	addi 4, 4, 1
	b .LBB0_33
.LBB0_32:
	mr	3, 5
.LBB0_33:
	lbz 4, 0(4)
	clrlwi	3, 3, 24
	cmplw	3, 4
	bne	0, .LBB0_48
# %bb.34:
	lis 3, table@ha
	la 3, table@l(3)
	lwz 6, 4(3)
	lis 4, .L.str.8@ha
	li 3, 0
	la 4, .L.str.8@l(4)
	lbz 5, 0(6)
	cmplwi	5, 0
	beq	0, .LBB0_40
# %bb.35:
	addi 4, 4, -1
.LBB0_36:                               # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(4)
	clrlwi	8, 5, 24
	cmplw	8, 7
	bne	0, .LBB0_39
# %bb.37:                               #   in Loop: Header=BB0_36 Depth=1
	lbz 5, 1(6)
	addi 6, 6, 1
	cmplwi	5, 0
	bne	0, .LBB0_36
# %bb.38:
	addi 4, 4, 1
	b .LBB0_40
.LBB0_39:
	mr	3, 5
.LBB0_40:
	lbz 4, 0(4)
	clrlwi	3, 3, 24
	cmplw	3, 4
	bne	0, .LBB0_48
# %bb.41:
	lis 3, table@ha
	la 3, table@l(3)
	lwz 6, 8(3)
	lis 4, .L.str.9@ha
	li 3, 0
	la 4, .L.str.9@l(4)
	lbz 5, 0(6)
	cmplwi	5, 0
	beq	0, .LBB0_47
# %bb.42:
	addi 4, 4, -1
.LBB0_43:                               # =>This Inner Loop Header: Depth=1
	lbzu 7, 1(4)
	clrlwi	8, 5, 24
	cmplw	8, 7
	bne	0, .LBB0_46
# %bb.44:                               #   in Loop: Header=BB0_43 Depth=1
	lbz 5, 1(6)
	addi 6, 6, 1
	cmplwi	5, 0
	bne	0, .LBB0_43
# %bb.45:
	addi 4, 4, 1
	b .LBB0_47
.LBB0_46:
	mr	3, 5
.LBB0_47:
	lbz 4, 0(4)
	clrlwi	3, 3, 24
	cmplw	3, 4
	beq	0, .LBB0_49
.LBB0_48:
	lis 3, .L.str.10@ha
	la 4, .L.str.10@l(3)
	li 3, 1
	li 5, 25
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_49:
	bl tail
	lbz 4, 0(3)
	li 5, 116
	cmplwi	4, 116
	bne	0, .LBB0_54
# %bb.50:
	lbz 4, 1(3)
	li 5, 97
	cmplwi	4, 97
	bne	0, .LBB0_54
# %bb.51:
	lbz 4, 2(3)
	li 5, 105
	cmplwi	4, 105
	bne	0, .LBB0_54
# %bb.52:
	lbz 4, 3(3)
	li 5, 108
	cmplwi	4, 108
	bne	0, .LBB0_54
# %bb.53:
	lbz 4, 4(3)
	li 5, 0
.LBB0_54:
	cmplw	5, 4
	beq	0, .LBB0_56
# %bb.55:
	lis 3, .L.str.11@ha
	la 4, .L.str.11@l(3)
	li 3, 1
	li 5, 11
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_56:
	lis 3, marker@ha
	lwz 3, marker@l(3)
	cmplwi	3, 7
	bne	0, .LBB0_58
# %bb.57:
	bl marker_through_section
	cmplwi	3, 7
	beq	0, .LBB0_59
.LBB0_58:
	lis 3, .L.str.12@ha
	la 4, .L.str.12@l(3)
	li 3, 1
	li 5, 26
	bl sys_write
	lis 3, .L.str.13@ha
	la 4, .L.str.13@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_59:
	cmplwi	30, 0
	li 3, 1
	li 4, 42
	bc 12, 2, .LBB0_60
	b .LBB0_61
.LBB0_60:
	addi 3, 4, 0
.LBB0_61:
	lwz 30, 8(1)                            # 4-byte Folded Reload
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end0:
	.size	main, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"the same text in both files"
	.size	.L.str, 28

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"duplicate string"
	.size	.L.str.1, 17

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"tail"
	.size	.L.str.2, 5

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"string with an offset"
	.size	.L.str.3, 22

	.type	.L.str.4,@object                # @.str.4
.L.str.4:
	.asciz	"merged strings"
	.size	.L.str.4, 15

	.type	.L.str.5,@object                # @.str.5
.L.str.5:
	.asciz	"string less one"
	.size	.L.str.5, 16

	.type	.L.str.6,@object                # @.str.6
.L.str.6:
	.asciz	"string indexed below its start"
	.size	.L.str.6, 31

	.type	.L.str.7,@object                # @.str.7
.L.str.7:
	.asciz	"pha"
	.size	.L.str.7, 4

	.type	.L.str.8,@object                # @.str.8
.L.str.8:
	.asciz	"beta"
	.size	.L.str.8, 5

	.type	.L.str.9,@object                # @.str.9
.L.str.9:
	.asciz	"text in both files"
	.size	.L.str.9, 19

	.type	.L.str.10,@object               # @.str.10
.L.str.10:
	.asciz	"string table with offsets"
	.size	.L.str.10, 26

	.type	.L.str.11,@object               # @.str.11
.L.str.11:
	.asciz	"merged tail"
	.size	.L.str.11, 12

	.type	.L.str.12,@object               # @.str.12
.L.str.12:
	.asciz	"section name as an operand"
	.size	.L.str.12, 27

	.type	.L.str.13,@object               # @.str.13
.L.str.13:
	.asciz	"\n"
	.size	.L.str.13, 2

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
