# Made by ../../regenerate from src/ctor_only.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only.c
	.text
	.file	"ctor_only.c"
	.p2align	2                               # -- Begin function Register
	.type	Register,@function
Register:                               # @Register
.Lfunc_begin0:
# %bb.0:
	lis 3, registered@ha
	lwz 4, registered@l(3)
	addi 4, 4, 40
	stw 4, registered@l(3)
	blr
.Lfunc_end0:
	.size	Register, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.p2align	2                               # -- Begin function RegisterAgain
	.type	RegisterAgain,@function
RegisterAgain:                          # @RegisterAgain
.Lfunc_begin1:
# %bb.0:
	lis 3, registered@ha
	lwz 4, registered@l(3)
	addi 4, 4, 2
	stw 4, registered@l(3)
	blr
.Lfunc_end1:
	.size	RegisterAgain, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.section	.init_array,"aw",@init_array
	.p2align	2
	.long	Register
	.long	RegisterAgain
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
