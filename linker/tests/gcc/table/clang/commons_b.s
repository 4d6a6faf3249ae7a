# Made by ../../regenerate from src/commons_b.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_b.c
	.text
	.file	"commons_b.c"
	.globl	Check                           # -- Begin function Check
	.p2align	2
	.type	Check,@function
Check:                                  # @Check
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	lis 3, s@ha
	li 4, 1
	lis 5, t@ha
	stw 4, s@l(3)
	li 3, 2
	stw 3, t@l(5)
	lis 3, d@ha
	lwz 3, d@l(3)
	lis 4, c@ha
	li 5, 3
	stw 5, c@l(4)
	lis 4, big@ha
	la 4, big@l(4)
	cmplwi	3, 5
	li 3, 4
	stw 3, 156(4)
	li 3, 42
	beq	0, .LBB0_2
# %bb.1:
	lis 3, .L.str@ha
	la 4, .L.str@l(3)
	li 3, 1
	li 5, 13
	bl sys_write
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
	li 3, 1
.LBB0_2:
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end0:
	.size	Check, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	d,@object                       # @d
	.data
	.globl	d
	.p2align	2
d:
	.long	5                               # 0x5
	.size	d, 4

	.type	s,@object                       # @s
	.comm	s,4,4
	.type	t,@object                       # @t
	.comm	t,4,4
	.type	big,@object                     # @big
	.comm	big,160,4
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"common values"
	.size	.L.str, 14

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"\n"
	.size	.L.str.1, 2

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
