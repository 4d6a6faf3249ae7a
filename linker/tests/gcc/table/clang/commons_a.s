# Made by ../../regenerate from src/commons_a.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_a.c
	.text
	.file	"commons_a.c"
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	bl Check
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end0:
	.size	main, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	s,@object                       # @s
	.comm	s,4,4
	.type	t,@object                       # @t
	.comm	t,4,4
	.type	c,@object                       # @c
	.comm	c,4,4
	.type	d,@object                       # @d
	.comm	d,4,4
	.type	big,@object                     # @big
	.comm	big,160,4
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
