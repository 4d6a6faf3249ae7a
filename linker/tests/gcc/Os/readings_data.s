# Made by ../regenerate from src/readings_data.c with
#   powerpc-linux-gnu-gcc -Os -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - readings_data.c
	.file	"readings_data.c"
	.machine ppc
	.section	".text"
	.align 2
	.globl Weighted
	.type	Weighted, @function
Weighted:
	lis 9,.LANCHOR0@ha
	lwz 8,.LANCHOR0@l(9)
	la 10,.LANCHOR0@l(9)
	addi 8,8,1
	stw 8,.LANCHOR0@l(9)
	lis 8,visits@ha
	lwz 9,visits@l(8)
	addi 9,9,1
	stw 9,visits@l(8)
	lis 9,.LANCHOR1@ha
	slwi 8,3,4
	la 9,.LANCHOR1@l(9)
	add 9,9,8
	slwi 3,3,3
	lfd 1,8(9)
	lis 9,.LANCHOR2@ha
	add 10,10,3
	la 9,.LANCHOR2@l(9)
	lfdx 0,9,3
	fmul 1,1,0
	stfd 1,8(10)
	blr
	.size	Weighted,.-Weighted
	.align 2
	.globl Calls
	.type	Calls, @function
Calls:
	lis 9,.LANCHOR0@ha
	lwz 3,.LANCHOR0@l(9)
	blr
	.size	Calls,.-Calls
	.globl small_scale
	.globl visits
	.globl sums
	.globl weights
	.globl kReadingCount
	.globl kReadings
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"north"
.LC1:
	.string	"east"
.LC2:
	.string	"south"
.LC3:
	.string	"west"
	.section	.rodata
	.align 3
	.set	.LANCHOR1,. + 0
	.type	kReadings, @object
	.size	kReadings, 64
kReadings:
	.long	.LC0
	.zero	4
	.long	1076428800
	.long	0
	.long	.LC1
	.zero	4
	.long	1075642368
	.long	0
	.long	.LC2
	.zero	4
	.long	1074266112
	.long	0
	.long	.LC3
	.zero	4
	.long	1077133312
	.long	0
	.section	".data"
	.align 3
	.set	.LANCHOR2,. + 0
	.type	weights, @object
	.size	weights, 32
weights:
	.long	1072693248
	.long	0
	.long	1073741824
	.long	0
	.long	1071644672
	.long	0
	.long	1074790400
	.long	0
	.section	".bss"
	.align 3
	.set	.LANCHOR0,. + 0
	.type	calls, @object
	.size	calls, 4
calls:
	.zero	4
	.zero	4
	.type	sums, @object
	.size	sums, 32
sums:
	.zero	32
	.section	.sbss,"aw",@nobits
	.align 2
	.type	visits, @object
	.size	visits, 4
visits:
	.zero	4
	.section	.sdata,"aw"
	.align 2
	.type	small_scale, @object
	.size	small_scale, 2
small_scale:
	.short	3
	.zero	2
	.type	kReadingCount, @object
	.size	kReadingCount, 4
kReadingCount:
	.long	4
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
