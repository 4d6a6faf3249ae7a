# Made by ../regenerate from src/readings_data.c with
#   clang --target=powerpc-unknown-eabi -O2 -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - readings_data.c
	.text
	.file	"readings_data.c"
	.globl	Weighted                        # -- Begin function Weighted
	.p2align	2
	.type	Weighted,@function
Weighted:                               # @Weighted
.Lfunc_begin0:
# %bb.0:
	lis 4, calls@ha
	lis 5, weights@ha
	slwi 6, 3, 3
	la 5, weights@l(5)
	lwz 7, calls@l(4)
	slwi 3, 3, 4
	lfdx 0, 5, 6
	lis 5, kReadings@ha
	la 5, kReadings@l(5)
	add 3, 5, 3
	lfd 1, 8(3)
	addi 3, 7, 1
	stw 3, calls@l(4)
	lis 3, visits@ha
	lwz 4, visits@l(3)
	lis 5, sums@ha
	fmul 1, 1, 0
	la 5, sums@l(5)
	addi 4, 4, 1
	stfdx 1, 5, 6
	stw 4, visits@l(3)
	blr
.Lfunc_end0:
	.size	Weighted, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.globl	Calls                           # -- Begin function Calls
	.p2align	2
	.type	Calls,@function
Calls:                                  # @Calls
.Lfunc_begin1:
# %bb.0:
	lis 3, calls@ha
	lwz 3, calls@l(3)
	blr
.Lfunc_end1:
	.size	Calls, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.type	.L.str,@object                  # @.str
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str:
	.asciz	"north"
	.size	.L.str, 6

	.type	.L.str.1,@object                # @.str.1
.L.str.1:
	.asciz	"east"
	.size	.L.str.1, 5

	.type	.L.str.2,@object                # @.str.2
.L.str.2:
	.asciz	"south"
	.size	.L.str.2, 6

	.type	.L.str.3,@object                # @.str.3
.L.str.3:
	.asciz	"west"
	.size	.L.str.3, 5

	.type	kReadings,@object               # @kReadings
	.section	.data.rel.ro,"aw",@progbits
	.globl	kReadings
	.p2align	3
kReadings:
	.long	.L.str
	.space	4
	.long	1076428800                      # double 12.5
	.long	0
	.long	.L.str.1
	.space	4
	.long	1075642368                      # double 7.25
	.long	0
	.long	.L.str.2
	.space	4
	.long	1074266112                      # double 3
	.long	0
	.long	.L.str.3
	.space	4
	.long	1077133312                      # double 19.75
	.long	0
	.size	kReadings, 64

	.type	kReadingCount,@object           # @kReadingCount
	.section	.rodata,"a",@progbits
	.globl	kReadingCount
	.p2align	2
kReadingCount:
	.long	4                               # 0x4
	.size	kReadingCount, 4

	.type	weights,@object                 # @weights
	.data
	.globl	weights
	.p2align	3
weights:
	.long	1072693248                      # double 1
	.long	0
	.long	1073741824                      # double 2
	.long	0
	.long	1071644672                      # double 0.5
	.long	0
	.long	1074790400                      # double 4
	.long	0
	.size	weights, 32

	.type	small_scale,@object             # @small_scale
	.globl	small_scale
	.p2align	1
small_scale:
	.short	3                               # 0x3
	.size	small_scale, 2

	.type	calls,@object                   # @calls
	.lcomm	calls,4,4
	.type	visits,@object                  # @visits
	.section	.bss,"aw",@nobits
	.globl	visits
	.p2align	2
visits:
	.long	0                               # 0x0
	.size	visits, 4

	.type	sums,@object                    # @sums
	.globl	sums
	.p2align	3
sums:
	.space	32
	.size	sums, 32

	.section	".note.GNU-stack","",@progbits
	.addrsig
