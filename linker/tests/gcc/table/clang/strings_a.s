# Made by ../../regenerate from src/strings_a.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_a.c
	.text
	.file	"strings_a.c"
	.globl	minus_one                       # -- Begin function minus_one
	.p2align	2
	.type	minus_one,@function
minus_one:                              # @minus_one
.Lfunc_begin0:
# %bb.0:
	lis 3, .L.str@ha
	la 3, .L.str@l(3)
	addi 3, 3, -1
	blr
.Lfunc_end0:
	.size	minus_one, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.globl	digit_pair                      # -- Begin function digit_pair
	.p2align	2
	.type	digit_pair,@function
digit_pair:                             # @digit_pair
.Lfunc_begin1:
# %bb.0:
	lis 4, .L.str.1@ha
	la 4, .L.str.1@l(4)
	add 3, 4, 3
	lbz 4, -1(3)
	lbz 3, -2(3)
	mulli 4, 4, 10
	add 3, 4, 3
	addi 3, 3, -528
	blr
.Lfunc_end1:
	.size	digit_pair, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.globl	tail                            # -- Begin function tail
	.p2align	2
	.type	tail,@function
tail:                                   # @tail
.Lfunc_begin2:
# %bb.0:
	lis 3, .L.str.2@ha
	la 3, .L.str.2@l(3)
	addi 3, 3, 7
	blr
.Lfunc_end2:
	.size	tail, .Lfunc_end2-.Lfunc_begin2
                                        # -- End function
	.globl	duplicate                       # -- Begin function duplicate
	.p2align	2
	.type	duplicate,@function
duplicate:                              # @duplicate
.Lfunc_begin3:
# %bb.0:
	lis 3, .L.str.3@ha
	la 3, .L.str.3@l(3)
	blr
.Lfunc_end3:
	.size	duplicate, .Lfunc_end3-.Lfunc_begin3
                                        # -- End function
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"merged strings"
	.size	.L.str, 15

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"0123456789"
	.size	.L.str.1, 11

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"shared tail"
	.size	.L.str.2, 12

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"the same text in both files"
	.size	.L.str.3, 28

	.type	.L.str.4,@object                # @.str.4
.L.str.4:
	.asciz	"alpha"
	.size	.L.str.4, 6

	.type	.L.str.5,@object                # @.str.5
.L.str.5:
	.asciz	"beta"
	.size	.L.str.5, 5

	.type	table,@object                   # @table
	.section	.data.rel.ro,"aw",@progbits
	.globl	table
	.p2align	2
table:
	.long	.L.str.4+2
	.long	.L.str.5
	.long	.L.str.3+9
	.size	table, 12

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
