# Made by ../../regenerate from src/zerovars.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - zerovars.c
	.text
	.file	"zerovars.c"
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -32(1)
	lis 5, zero_table@ha
	stw 30, 24(1)                           # 4-byte Folded Spill
	lis 3, zero_first@ha
	lwzu 30, zero_table@l(5)
	li 4, 1
	stw 4, zero_first@l(3)
	li 3, 2
	stw 28, 16(1)                           # 4-byte Folded Spill
	lis 28, zero_half@ha
	stw 3, 252(5)
	li 3, 3
	lis 4, zero_wide@ha
	sth 3, zero_half@l(28)
	li 3, 0
	stw 29, 20(1)                           # 4-byte Folded Spill
	lis 29, zero_table@ha
	cmplwi	30, 0
	stwu 3, zero_wide@l(4)
	li 3, 4
	stw 3, 4(4)
	beq	0, .LBB0_2
# %bb.1:
	lis 3, .L.str@ha
	la 4, .L.str@l(3)
	li 3, 1
	li 5, 21
	bl sys_write
	lis 3, .L.str.2@ha
	la 4, .L.str.2@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
.LBB0_2:
	la 3, zero_table@l(29)
	la 4, zero_half@l(28)
	addi 5, 3, 256
	cmplw	5, 4
	addi 4, 4, 2
	bc 4, 1, .LBB0_5
# %bb.3:
	cmplw	3, 4
	bc 4, 0, .LBB0_5
# %bb.4:
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 21
	li 30, 1
	bl sys_write
	lis 3, .L.str.2@ha
	la 4, .L.str.2@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	b .LBB0_8
.LBB0_5:
	cmpwi	30, 0
	li 3, 1
	li 4, 42
	bc 12, 2, .LBB0_7
# %bb.6:
	ori 30, 3, 0
	b .LBB0_8
.LBB0_7:
	addi 30, 4, 0
.LBB0_8:
	mr	3, 30
	lwz 30, 24(1)                           # 4-byte Folded Reload
	lwz 29, 20(1)                           # 4-byte Folded Reload
	lwz 28, 16(1)                           # 4-byte Folded Reload
	lwz 0, 36(1)
	addi 1, 1, 32
	mtlr 0
	blr
.Lfunc_end0:
	.size	main, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	zero_first,@object              # @zero_first
	.section	.bss,"aw",@nobits
	.globl	zero_first
	.p2align	2
zero_first:
	.long	0                               # 0x0
	.size	zero_first, 4

	.type	zero_table,@object              # @zero_table
	.globl	zero_table
	.p2align	2
zero_table:
	.space	256
	.size	zero_table, 256

	.type	zero_half,@object               # @zero_half
	.globl	zero_half
	.p2align	1
zero_half:
	.short	0                               # 0x0
	.size	zero_half, 2

	.type	zero_wide,@object               # @zero_wide
	.globl	zero_wide
	.p2align	3
zero_wide:
	.long	0                               # 0x0
	.long	0
	.size	zero_wide, 8

	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"zero-filled variables"
	.size	.L.str, 22

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"overlapping variables"
	.size	.L.str.1, 22

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"\n"
	.size	.L.str.2, 2

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
