# Made by ../../regenerate from src/packed.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - packed.c
	.text
	.file	"packed.c"
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	lis 3, packed@ha
	lbz 4, packed@l(3)
	stw 30, 8(1)                            # 4-byte Folded Spill
	cmplwi	4, 1
	bne	0, .LBB0_2
# %bb.1:
	la 3, packed@l(3)
	lwz 4, 1(3)
	li 30, 0
	lhz 3, 5(3)
	lwz 4, 0(4)
	xori 3, 3, 4660
	xori 4, 4, 17
	or. 3, 4, 3
	beq	0, .LBB0_3
.LBB0_2:
	lis 3, .L.str@ha
	la 4, .L.str@l(3)
	li 3, 1
	li 5, 13
	li 30, 1
	bl sys_write
	lis 3, .L.str.3@ha
	la 4, .L.str.3@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
.LBB0_3:
	lis 3, packed@ha
	la 3, packed@l(3)
	lwz 4, 11(3)
	lwz 5, 7(3)
	lwz 3, 15(3)
	xori 4, 4, 1800
	xori 5, 5, 772
	xoris 5, 5, 258
	xori 3, 3, 30600
	xoris 4, 4, 1286
	or 4, 4, 5
	xoris 3, 3, 21862
	or. 3, 4, 3
	beq	0, .LBB0_5
# %bb.4:
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 12
	bl sys_write
	lis 3, .L.str.3@ha
	la 4, .L.str.3@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_5:
	lis 3, packed_table@ha
	la 3, packed_table@l(3)
	lwz 4, 1(3)
	lis 5, target@ha
	lwz 6, 30(3)
	la 5, target@l(5)
	lwz 7, 34(3)
	xor 4, 4, 5
	lwz 3, 26(3)
	xori 5, 6, 65534
	xoris 5, 5, 65535
	xori 6, 7, 65533
	orc 3, 5, 3
	or 3, 4, 3
	xoris 4, 6, 65535
	or. 3, 3, 4
	beq	0, .LBB0_7
# %bb.6:
	lis 3, .L.str.2@ha
	la 4, .L.str.2@l(3)
	li 3, 1
	li 5, 12
	bl sys_write
	lis 3, .L.str.3@ha
	la 4, .L.str.3@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	addi 30, 30, 1
.LBB0_7:
	cmplwi	30, 0
	li 3, 1
	li 4, 42
	bc 12, 2, .LBB0_8
	b .LBB0_9
.LBB0_8:
	addi 3, 4, 0
.LBB0_9:
	lwz 30, 8(1)                            # 4-byte Folded Reload
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end0:
	.size	main, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	target,@object                  # @target
	.data
	.globl	target
	.p2align	2
target:
	.long	17                              # 0x11
	.size	target, 4

	.type	packed,@object                  # @packed
	.globl	packed
packed:
	.byte	1                               # 0x1
	.long	target
	.short	4660                            # 0x1234
	.long	16909060                        # 0x102030405060708
	.long	84281096
	.long	1432778632                      # 0x55667788
	.size	packed, 19

	.type	packed_table,@object            # @packed_table
	.globl	packed_table
packed_table:
	.byte	2                               # 0x2
	.long	target
	.short	7                               # 0x7
	.long	0                               # 0x9
	.long	9
	.long	11                              # 0xb
	.byte	3                               # 0x3
	.long	0
	.short	65535                           # 0xffff
	.long	4294967295                      # 0xfffffffffffffffe
	.long	4294967294
	.long	4294967293                      # 0xfffffffd
	.size	packed_table, 38

	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"packed fields"
	.size	.L.str, 14

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"packed words"
	.size	.L.str.1, 13

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"packed table"
	.size	.L.str.2, 13

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"\n"
	.size	.L.str.3, 2

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
