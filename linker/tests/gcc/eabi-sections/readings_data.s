# Made by ../regenerate from src/readings_data.c with
#   powerpc-linux-gnu-gcc -O2 -meabi -msdata=eabi -G 8 -ffunction-sections -fdata-sections -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - readings_data.c
	.file	"readings_data.c"
	.machine ppc
	.section	".text"
	.section	.text.Weighted,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl Weighted
	.type	Weighted, @function
Weighted:
	lis 9,kReadings@ha
	slwi 6,3,4
	lwz 8,calls@sda21(0)
	lwz 10,visits@sda21(0)
	la 9,kReadings@l(9)
	lis 7,weights@ha
	slwi 3,3,3
	add 9,9,6
	la 7,weights@l(7)
	lfd 1,8(9)
	lis 9,sums@ha
	lfdx 0,7,3
	la 9,sums@l(9)
	addi 8,8,1
	addi 10,10,1
	stw 8,calls@sda21(0)
	stw 10,visits@sda21(0)
	fmul 1,1,0
	stfdx 1,9,3
	blr
	.size	Weighted,.-Weighted
	.section	.text.Calls,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl Calls
	.type	Calls, @function
Calls:
	lwz 3,calls@sda21(0)
	blr
	.size	Calls,.-Calls
	.section	.sbss.calls,"aw",@nobits
	.align 2
	.type	calls, @object
	.size	calls, 4
calls:
	.zero	4
	.globl small_scale
	.section	.sdata.small_scale,"aw"
	.align 1
	.type	small_scale, @object
	.size	small_scale, 2
small_scale:
	.short	3
	.globl visits
	.section	.sbss.visits,"aw",@nobits
	.align 2
	.type	visits, @object
	.size	visits, 4
visits:
	.zero	4
	.globl sums
	.section	.bss.sums,"aw",@nobits
	.align 3
	.type	sums, @object
	.size	sums, 32
sums:
	.zero	32
	.globl weights
	.section	.data.weights,"aw"
	.align 3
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
	.globl kReadingCount
	.section	.sdata2.kReadingCount,"a"
	.align 2
	.type	kReadingCount, @object
	.size	kReadingCount, 4
kReadingCount:
	.long	4
	.globl kReadings
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"north"
	.align 2
.LC1:
	.string	"east"
	.align 2
.LC2:
	.string	"south"
	.align 2
.LC3:
	.string	"west"
	.section	.rodata.kReadings,"a"
	.align 3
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
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
