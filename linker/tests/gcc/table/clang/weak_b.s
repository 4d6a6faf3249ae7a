# Made by ../../regenerate from src/weak_b.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_b.c
	.text
	.file	"weak_b.c"
	.globl	overridden                      # -- Begin function overridden
	.p2align	2
	.type	overridden,@function
overridden:                             # @overridden
.Lfunc_begin0:
# %bb.0:
	li 3, 20
	blr
.Lfunc_end0:
	.size	overridden, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.globl	weak_plain                      # -- Begin function weak_plain
	.p2align	2
	.type	weak_plain,@function
weak_plain:                             # @weak_plain
.Lfunc_begin1:
# %bb.0:
	li 3, 30
	blr
.Lfunc_end1:
	.size	weak_plain, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.globl	bare                            # -- Begin function bare
	.p2align	2
	.type	bare,@function
bare:                                   # @bare
.Lfunc_begin2:
# %bb.0:
	li 3, 40
	blr
.Lfunc_end2:
	.size	bare, .Lfunc_end2-.Lfunc_begin2
                                        # -- End function
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin3:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	stw 30, 8(1)                            # 4-byte Folded Spill
	bl kept
	cmplwi	3, 1
	li 30, 0
	beq	0, .LBB3_2
# %bb.1:
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 10
	li 30, 1
	bl sys_write
	lis 3, .L.str.8@ha
	la 4, .L.str.8@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
.LBB3_2:
	lis 3, kept_data@ha
	lwz 3, kept_data@l(3)
	cmplwi	3, 99
	beq	0, .LBB3_4
# %bb.3:
	lis 3, .L.str.2@ha
	la 4, .L.str.2@l(3)
	li 3, 1
	li 5, 15
	bl sys_write
	lis 3, .L.str.8@ha
	la 4, .L.str.8@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB3_4:
	bl weak_plain_kept
	cmplwi	3, 5
	beq	0, .LBB3_6
# %bb.5:
	lis 3, .L.str.4@ha
	la 4, .L.str.4@l(3)
	li 3, 1
	li 5, 18
	bl sys_write
	lis 3, .L.str.8@ha
	la 4, .L.str.8@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB3_6:
	bl read_v
	cmplwi	3, 99
	beq	0, .LBB3_8
# %bb.7:
	lis 3, .L.str.6@ha
	la 4, .L.str.6@l(3)
	li 3, 1
	li 5, 22
	bl sys_write
	lis 3, .L.str.8@ha
	la 4, .L.str.8@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB3_8:
	bl call_bare_then_v
	cmplwi	3, 99
	beq	0, .LBB3_10
# %bb.9:
	lis 3, .L.str.7@ha
	la 4, .L.str.7@l(3)
	li 3, 1
	li 5, 24
	bl sys_write
	lis 3, .L.str.8@ha
	la 4, .L.str.8@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB3_10:
	cmplwi	30, 0
	li 3, 1
	li 4, 42
	bc 12, 2, .LBB3_11
	b .LBB3_12
.LBB3_11:
	addi 3, 4, 0
.LBB3_12:
	lwz 30, 8(1)                            # 4-byte Folded Reload
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end3:
	.size	main, .Lfunc_end3-.Lfunc_begin3
                                        # -- End function
	.type	.L.str.1,@object                # @.str.1
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.1:
	.asciz	"kept alias"
	.size	.L.str.1, 11

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"kept data alias"
	.size	.L.str.2, 16

	.type	.L.str.4,@object                # @.str.4
.L.str.4:
	.asciz	"kept weak function"
	.size	.L.str.4, 19

	.type	.L.str.6,@object                # @.str.6
.L.str.6:
	.asciz	"code after the aliases"
	.size	.L.str.6, 23

	.type	.L.str.7,@object                # @.str.7
.L.str.7:
	.asciz	"code after the bare weak"
	.size	.L.str.7, 25

	.type	.L.str.8,@object                # @.str.8
.L.str.8:
	.asciz	"\n"
	.size	.L.str.8, 2

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
