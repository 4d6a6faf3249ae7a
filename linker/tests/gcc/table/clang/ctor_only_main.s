# Made by ../../regenerate from src/ctor_only_main.c with
#   clang --target=powerpc-linux-gnu -O2 -fno-addrsig -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only_main.c
	.text
	.file	"ctor_only_main.c"
	.globl	main                            # -- Begin function main
	.p2align	2
	.type	main,@function
main:                                   # @main
.Lfunc_begin0:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	lis 3, registered@ha
	lwz 3, registered@l(3)
	stw 30, 8(1)                            # 4-byte Folded Spill
	li 30, 42
	cmplwi	3, 42
	beq	0, .LBB0_2
# %bb.1:
	lis 3, .L.str@ha
	la 4, .L.str@l(3)
	li 3, 1
	li 5, 40
	li 30, 1
	bl sys_write
	lis 3, .L.str.1@ha
	la 4, .L.str.1@l(3)
	li 3, 1
	li 5, 1
	bl sys_write
.LBB0_2:
	mr	3, 30
	lwz 30, 8(1)                            # 4-byte Folded Reload
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.Lfunc_end0:
	.size	main, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.type	registered,@object              # @registered
	.section	.bss,"aw",@nobits
	.globl	registered
	.p2align	2
registered:
	.long	0                               # 0x0
	.size	registered, 4

	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"the constructors of a file nothing names"
	.size	.L.str, 41

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"\n"
	.size	.L.str.1, 2

	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
