# A C program with read-only tables in sections of their own and size-optimised string literals.
#
# Made once from the source below with
#   powerpc-linux-gnu-gcc -Os -fno-pic -fno-PIE -fdata-sections -ffunction-sections -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S tables.c
# and kept as it came; regenerate it the same way if the source changes.
#
# /* Read-only tables in sections of their own (-fdata-sections) and string
#    literals of a size-optimised build. Prints a line per table entry and
#    exits with the sum of the weights. */
# long sys_write(int fd, const char* text, unsigned long size);
# void sys_exit(int status) __attribute__((noreturn));
#
# struct Entry {
#   const char* name;
#   int weight;
# };
#
# static const struct Entry kEntries[] = {
#     {"alpha", 3}, {"beta", 5}, {"gamma", 7}, {"delta", 11},
# };
# static const unsigned char kScale[] = {1, 2, 3, 4};
# int counter = 1;
# int seen;
#
# static unsigned long Length(const char* s) {
#   unsigned long n = 0;
#   while (s[n] != 0) ++n;
#   return n;
# }
#
# static void Print(const char* s) { sys_write(1, s, Length(s)); }
#
# __attribute__((noinline)) int Weigh(const volatile struct Entry* e, int i) {
#   Print(e->name);
#   Print(i % 2 == 0 ? " even\n" : " odd\n");
#   ++seen;
#   return e->weight * kScale[i];
# }
#
# int main(void) {
#   int sum = 0;
#   for (int i = 0; i < 4; ++i) sum += Weigh(&kEntries[i], i) * counter;
#   Print(seen == 4 ? "all seen\n" : "missed\n");
#   return sum;
# }
#
# __asm__(
#     "        .text\n"
#     "        .globl  _start\n"
#     "        .globl  __start\n"
#     "        .type   _start,@function\n"
#     "_start:\n"
#     "__start:\n"
#     "        bl      main\n"
#     "        bl      sys_exit\n"
#     "        .size   _start,.-_start\n"
#     "        .globl  sys_write\n"
#     "        .type   sys_write,@function\n"
#     "sys_write:\n"
#     "        li      0,4\n"
#     "        sc\n"
#     "        blr\n"
#     "        .size   sys_write,.-sys_write\n"
#     "        .globl  sys_exit\n"
#     "        .type   sys_exit,@function\n"
#     "sys_exit:\n"
#     "        li      0,1\n"
#     "        sc\n"
#     "        .size   sys_exit,.-sys_exit\n"
#     /* The register restores a size-optimised function branches to: r11
#        is the caller's stack pointer, below which r28 to r31 were saved. */
#     "        .globl  _restgpr_28_x\n"
#     "        .globl  _restgpr_29_x\n"
#     "        .globl  _restgpr_30_x\n"
#     "        .globl  _restgpr_31_x\n"
#     "_restgpr_28_x:  lwz     28,-16(11)\n"
#     "_restgpr_29_x:  lwz     29,-12(11)\n"
#     "_restgpr_30_x:  lwz     30,-8(11)\n"
#     "_restgpr_31_x:  lwz     31,-4(11)\n"
#     "        lwz     0,4(11)\n"
#     "        mr      1,11\n"
#     "        mtlr    0\n"
#     "        blr\n");

	.file	"tables.c"
	.machine ppc
	.section	".text"
#APP
	        .text
        .globl  _start
        .globl  __start
        .type   _start,@function
_start:
__start:
        bl      main
        bl      sys_exit
        .size   _start,.-_start
        .globl  sys_write
        .type   sys_write,@function
sys_write:
        li      0,4
        sc
        blr
        .size   sys_write,.-sys_write
        .globl  sys_exit
        .type   sys_exit,@function
sys_exit:
        li      0,1
        sc
        .size   sys_exit,.-sys_exit
        .globl  _restgpr_28_x
        .globl  _restgpr_29_x
        .globl  _restgpr_30_x
        .globl  _restgpr_31_x
_restgpr_28_x:  lwz     28,-16(11)
_restgpr_29_x:  lwz     29,-12(11)
_restgpr_30_x:  lwz     30,-8(11)
_restgpr_31_x:  lwz     31,-4(11)
        lwz     0,4(11)
        mr      1,11
        mtlr    0
        blr

#NO_APP
	.section	.text.Print,"ax",@progbits
	.align 2
	.type	Print, @function
Print:
	mr 4,3
	li 5,0
.L2:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L3
	li 3,1
	b sys_write
.L3:
	addi 5,5,1
	b .L2
	.size	Print,.-Print
	.section	.rodata.Weigh.str1.1,"aMS",@progbits,1
.LC0:
	.string	" even\n"
.LC1:
	.string	" odd\n"
	.section	.text.Weigh,"ax",@progbits
	.align 2
	.globl Weigh
	.type	Weigh, @function
Weigh:
	stwu 1,-16(1)
	mflr 0
	stmw 30,8(1)
	mr 30,3
	lwz 3,0(3)
	mr 31,4
	stw 0,20(1)
	bl Print
	lis 3,.LC1@ha
	andi. 9,31,0x1
	la 3,.LC1@l(3)
	bne 0,.L5
	lis 3,.LC0@ha
	la 3,.LC0@l(3)
.L5:
	bl Print
	lis 10,seen@ha
	lwz 9,seen@l(10)
	addi 9,9,1
	stw 9,seen@l(10)
	lis 9,kScale@ha
	lwz 10,4(30)
	la 9,kScale@l(9)
	lbzx 3,9,31
	addi 11,1,16
	mullw 3,3,10
	b _restgpr_30_x
	.size	Weigh,.-Weigh
	.section	.rodata.main.str1.1,"aMS",@progbits,1
.LC2:
	.string	"all seen\n"
.LC3:
	.string	"missed\n"
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	mflr 0
	stmw 28,16(1)
	stw 0,36(1)
	lis 31,kEntries@ha
	li 30,0
	la 31,kEntries@l(31)
	li 29,0
	lis 28,counter@ha
.L9:
	mr 4,30
	mr 3,31
	bl Weigh
	lwz 9,counter@l(28)
	addi 30,30,1
	addi 31,31,8
	cmpwi 0,30,4
	mullw 3,3,9
	add 29,29,3
	bne 0,.L9
	lis 9,seen@ha
	lis 3,.LC3@ha
	lwz 9,seen@l(9)
	la 3,.LC3@l(3)
	cmpwi 0,9,4
	bne 0,.L10
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
.L10:
	bl Print
	addi 11,1,32
	mr 3,29
	b _restgpr_28_x
	.size	main,.-main
	.globl seen
	.section	.sbss.seen,"aw",@nobits
	.align 2
	.type	seen, @object
	.size	seen, 4
seen:
	.zero	4
	.globl counter
	.section	.sdata.counter,"aw"
	.align 2
	.type	counter, @object
	.size	counter, 4
counter:
	.long	1
	.section	.rodata.kScale,"a"
	.align 2
	.type	kScale, @object
	.size	kScale, 4
kScale:
	.ascii	"\001\002\003\004"
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC4:
	.string	"alpha"
.LC5:
	.string	"beta"
.LC6:
	.string	"gamma"
.LC7:
	.string	"delta"
	.section	.rodata.kEntries,"a"
	.align 2
	.type	kEntries, @object
	.size	kEntries, 32
kEntries:
	.long	.LC4
	.long	3
	.long	.LC5
	.long	5
	.long	.LC6
	.long	7
	.long	.LC7
	.long	11
	.section	.note.GNU-stack,"",@progbits
