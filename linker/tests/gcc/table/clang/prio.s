# Made by ../../regenerate from src/prio.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio.c
	.text
	.file	"prio.c"
	.p2align	2                               # -- Begin function Late
	.type	Late,@function
Late:                                   # @Late
.Lfunc_begin0:
# %bb.0:
	lis 4, at@ha
	lwz 3, at@l(4)
	cmpwi	3, 6
	bgtlr	0
# %bb.1:
	addi 5, 3, 1
	stw 5, at@l(4)
	lis 4, order@ha
	la 4, order@l(4)
	li 5, 99
	stbx 5, 4, 3
	blr
.Lfunc_end0:
	.size	Late, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.p2align	2                               # -- Begin function Plain
	.type	Plain,@function
Plain:                                  # @Plain
.Lfunc_begin1:
# %bb.0:
	lis 4, at@ha
	lwz 3, at@l(4)
	cmpwi	3, 6
	bgtlr	0
# %bb.1:
	addi 5, 3, 1
	stw 5, at@l(4)
	lis 4, order@ha
	la 4, order@l(4)
	li 5, 100
	stbx 5, 4, 3
	blr
.Lfunc_end1:
	.size	Plain, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.p2align	2                               # -- Begin function Early
	.type	Early,@function
Early:                                  # @Early
.Lfunc_begin2:
# %bb.0:
	lis 4, at@ha
	lwz 3, at@l(4)
	cmpwi	3, 6
	bgtlr	0
# %bb.1:
	addi 5, 3, 1
	stw 5, at@l(4)
	lis 4, order@ha
	la 4, order@l(4)
	li 5, 97
	stbx 5, 4, 3
	blr
.Lfunc_end2:
	.size	Early, .Lfunc_end2-.Lfunc_begin2
                                        # -- End function
	.p2align	2                               # -- Begin function Middle
	.type	Middle,@function
Middle:                                 # @Middle
.Lfunc_begin3:
# %bb.0:
	lis 4, at@ha
	lwz 3, at@l(4)
	cmpwi	3, 6
	bgtlr	0
# %bb.1:
	addi 5, 3, 1
	stw 5, at@l(4)
	lis 4, order@ha
	la 4, order@l(4)
	li 5, 98
	stbx 5, 4, 3
	blr
.Lfunc_end3:
	.size	Middle, .Lfunc_end3-.Lfunc_begin3
                                        # -- End function
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin4:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -32(1)
	lis 3, prioritized_end@ha
	lis 4, prioritized_begin@ha
	stw 30, 24(1)                           # 4-byte Folded Spill
	la 30, prioritized_end@l(3)
	la 3, prioritized_begin@l(4)
	cmplw	3, 30
	stw 29, 20(1)                           # 4-byte Folded Spill
	bge 0, .LBB4_3
# %bb.1:
	addi 29, 3, -4
.LBB4_2:                                # =>This Inner Loop Header: Depth=1
	lwzu 3, 4(29)
	mtctr 3
	bctrl
	addi 3, 29, 4
	cmplw	3, 30
	blt	0, .LBB4_2
.LBB4_3:
	lis 3, at@ha
	lis 5, order@ha
	lwz 4, at@l(3)
	li 30, 42
	lbzu 3, order@l(5)
	xori 4, 4, 4
	lbz 6, 1(5)
	xori 7, 3, 100
	lbz 8, 2(5)
	or 4, 4, 7
	lbz 5, 3(5)
	xori 6, 6, 97
	or 4, 4, 6
	xori 6, 8, 98
	or 4, 4, 6
	xori 5, 5, 99
	or. 4, 4, 5
	beq	0, .LBB4_9
# %bb.4:
	cmplwi	3, 0
	beq	0, .LBB4_7
# %bb.5:
	lis 3, order@ha
	la 3, order@l(3)
	li 5, 0
.LBB4_6:                                # =>This Inner Loop Header: Depth=1
	lbzu 4, 1(3)
	addi 5, 5, 1
	cmplwi	4, 0
	bne	0, .LBB4_6
	b .LBB4_8
.LBB4_7:
	li 5, 0
.LBB4_8:
	lis 3, order@ha
	la 4, order@l(3)
	li 3, 1
	li 30, 1
	bl sys_write
	lis 3, .L.str@ha
	la 4, .L.str@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
.LBB4_9:
	mr	3, 30
	lwz 30, 24(1)                           # 4-byte Folded Reload
	lwz 29, 20(1)                           # 4-byte Folded Reload
	lwz 0, 36(1)
	addi 1, 1, 32
	mtlr 0
	blr
.Lfunc_end4:
	.size	main, .Lfunc_end4-.Lfunc_begin4
                                        # -- End function
	.type	at,@object                      # @at
	.lcomm	at,4,4
	.type	order,@object                   # @order
	.lcomm	order,8
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"\n"
	.size	.L.str, 2

	.section	.init_array.101,"aw",@init_array
	.p2align	2
	.long	Early
	.section	.init_array.300,"aw",@init_array
	.p2align	2
	.long	Middle
	.section	.init_array.65000,"aw",@init_array
	.p2align	2
	.long	Late
	.section	.init_array,"aw",@init_array
	.p2align	2
	.long	Plain
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
