# Made by ../../regenerate from src/weak_a.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_a.c
	.text
	.file	"weak_a.c"
                                        # Start of file scope inline assembly
	.weak	bare
bare:
	li	3, 1
	blr
	.globl	call_bare_then_v
	.type	call_bare_then_v,@function
call_bare_then_v:
	lis	9, v@ha
	lwz 3, v@l(9)
	blr
.Ltmp0:
	.size	call_bare_then_v, .Ltmp0-call_bare_then_v

                                        # End of file scope inline assembly
	.p2align	2                               # -- Begin function first
	.type	first,@function
first:                                  # @first
.Lfunc_begin0:
# %bb.0:
	li 3, 1
	blr
.Lfunc_end0:
	.size	first, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.weak	weak_plain                      # -- Begin function weak_plain
	.p2align	2
	.type	weak_plain,@function
weak_plain:                             # @weak_plain
.Lfunc_begin1:
# %bb.0:
	li 3, 1
	blr
.Lfunc_end1:
	.size	weak_plain, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.weak	weak_plain_kept                 # -- Begin function weak_plain_kept
	.p2align	2
	.type	weak_plain_kept,@function
weak_plain_kept:                        # @weak_plain_kept
.Lfunc_begin2:
# %bb.0:
	li 3, 5
	blr
.Lfunc_end2:
	.size	weak_plain_kept, .Lfunc_end2-.Lfunc_begin2
                                        # -- End function
	.globl	read_v                          # -- Begin function read_v
	.p2align	2
	.type	read_v,@function
read_v:                                 # @read_v
.Lfunc_begin3:
# %bb.0:
	lis 3, v@ha
	lwz 3, v@l(3)
	blr
.Lfunc_end3:
	.size	read_v, .Lfunc_end3-.Lfunc_begin3
                                        # -- End function
	.type	v,@object                       # @v
	.data
	.globl	v
	.p2align	2
v:
	.long	99                              # 0x63
	.size	v, 4

	.weak	overridden
	.type	overridden,@function
.set overridden, first
	.weak	kept
	.type	kept,@function
.set kept, first
	.weak	kept_data
.set kept_data, v
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
