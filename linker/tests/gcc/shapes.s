# A C++ program with vtables in COMDAT groups and string literals in mergeable sections.
#
# Made once from the source below with
#   powerpc-linux-gnu-g++ -O2 -fno-pic -fno-PIE -fno-exceptions -fno-rtti -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S shapes.cpp
# and kept as it came; regenerate it the same way if the source changes.
#
# // Virtual calls through vtables the compiler keeps in COMDAT groups, with
# // string literals beside them. Prints each shape's name and area and
# // exits with the sum of the areas.
# extern "C" long sys_write(int fd, const char* text, unsigned long size);
# extern "C" [[noreturn]] void sys_exit(int status);
#
# namespace {
# unsigned long Length(const char* s) {
#   unsigned long n = 0;
#   while (s[n] != 0) ++n;
#   return n;
# }
# void Print(const char* s) { sys_write(1, s, Length(s)); }
# void PrintNumber(int v) {
#   char digits[12];
#   int at = sizeof digits;
#   digits[--at] = 0;
#   do {
#     digits[--at] = static_cast<char>('0' + v % 10);
#     v /= 10;
#   } while (v != 0);
#   Print(digits + at);
# }
# }  // namespace
#
# struct Shape {
#   virtual int Area() const { return 0; }
#   virtual const char* Name() const { return "shape"; }
# };
# struct Square : Shape {
#   explicit Square(int s) : side(s) {}
#   int Area() const override { return side * side; }
#   const char* Name() const override { return "square"; }
#   int side;
# };
# struct Rectangle : Shape {
#   Rectangle(int a, int b) : w(a), h(b) {}
#   int Area() const override { return w * h; }
#   const char* Name() const override { return "rectangle"; }
#   int w, h;
# };
#
# __attribute__((noinline)) int Show(const Shape& s) {
#   Print(s.Name());
#   Print(" ");
#   PrintNumber(s.Area());
#   Print("\n");
#   return s.Area();
# }
#
# extern "C" int main() {
#   Square a(3);
#   Rectangle b(2, 5);
#   Shape c;
#   const Shape* all[] = {&a, &b, &c};
#   int sum = 0;
#   for (const Shape* s : all) sum += Show(*s);
#   return sum;
# }
#
# // The process starts here: main's result is the exit status.
# asm(R"(
#         .text
#         .globl  _start
#         .globl  __start
#         .type   _start,@function
# _start:
# __start:
#         bl      main
#         bl      sys_exit
#         .size   _start,.-_start
#         .globl  sys_write
#         .type   sys_write,@function
# sys_write:
#         li      0,4
#         sc
#         blr
#         .size   sys_write,.-sys_write
#         .globl  sys_exit
#         .type   sys_exit,@function
# sys_exit:
#         li      0,1
#         sc
#         .size   sys_exit,.-sys_exit
# )");

	.file	"shapes.cpp"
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

#NO_APP
	.section	.text._ZNK5Shape4AreaEv,"axG",@progbits,_ZNK5Shape4AreaEv,comdat
	.align 2
	.p2align 4,,15
	.weak	_ZNK5Shape4AreaEv
	.type	_ZNK5Shape4AreaEv, @function
_ZNK5Shape4AreaEv:
	li 3,0
	blr
	.size	_ZNK5Shape4AreaEv,.-_ZNK5Shape4AreaEv
	.section	.rodata._ZNK5Shape4NameEv.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"shape"
	.section	.text._ZNK5Shape4NameEv,"axG",@progbits,_ZNK5Shape4NameEv,comdat
	.align 2
	.p2align 4,,15
	.weak	_ZNK5Shape4NameEv
	.type	_ZNK5Shape4NameEv, @function
_ZNK5Shape4NameEv:
	lis 3,.LC0@ha
	la 3,.LC0@l(3)
	blr
	.size	_ZNK5Shape4NameEv,.-_ZNK5Shape4NameEv
	.section	.text._ZNK6Square4AreaEv,"axG",@progbits,_ZNK6Square4AreaEv,comdat
	.align 2
	.p2align 4,,15
	.weak	_ZNK6Square4AreaEv
	.type	_ZNK6Square4AreaEv, @function
_ZNK6Square4AreaEv:
	lwz 3,4(3)
	mullw 3,3,3
	blr
	.size	_ZNK6Square4AreaEv,.-_ZNK6Square4AreaEv
	.section	.rodata._ZNK6Square4NameEv.str1.4,"aMS",@progbits,1
	.align 2
.LC1:
	.string	"square"
	.section	.text._ZNK6Square4NameEv,"axG",@progbits,_ZNK6Square4NameEv,comdat
	.align 2
	.p2align 4,,15
	.weak	_ZNK6Square4NameEv
	.type	_ZNK6Square4NameEv, @function
_ZNK6Square4NameEv:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	blr
	.size	_ZNK6Square4NameEv,.-_ZNK6Square4NameEv
	.section	.text._ZNK9Rectangle4AreaEv,"axG",@progbits,_ZNK9Rectangle4AreaEv,comdat
	.align 2
	.p2align 4,,15
	.weak	_ZNK9Rectangle4AreaEv
	.type	_ZNK9Rectangle4AreaEv, @function
_ZNK9Rectangle4AreaEv:
	lwz 10,4(3)
	lwz 3,8(3)
	mullw 3,10,3
	blr
	.size	_ZNK9Rectangle4AreaEv,.-_ZNK9Rectangle4AreaEv
	.section	.rodata._ZNK9Rectangle4NameEv.str1.4,"aMS",@progbits,1
	.align 2
.LC2:
	.string	"rectangle"
	.section	.text._ZNK9Rectangle4NameEv,"axG",@progbits,_ZNK9Rectangle4NameEv,comdat
	.align 2
	.p2align 4,,15
	.weak	_ZNK9Rectangle4NameEv
	.type	_ZNK9Rectangle4NameEv, @function
_ZNK9Rectangle4NameEv:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	blr
	.size	_ZNK9Rectangle4NameEv,.-_ZNK9Rectangle4NameEv
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC3:
	.string	" "
	.align 2
.LC4:
	.string	"\n"
	.section	".text"
	.align 2
	.p2align 4,,15
	.globl _Z4ShowRK5Shape
	.type	_Z4ShowRK5Shape, @function
_Z4ShowRK5Shape:
	stwu 1,-32(1)
	lwz 9,0(3)
	mflr 0
	lwz 9,4(9)
	mtctr 9
	stw 31,28(1)
	stw 0,36(1)
	mr 31,3
	bctrl
	li 5,0
	lbz 9,0(3)
	mr 4,3
	cmpwi 0,9,0
	beq 0,.L9
	.p2align 4,,15
.L10:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L10
.L9:
	li 3,1
	bl sys_write
	lis 4,.LC3@ha
	li 5,1
	la 4,.LC3@l(4)
	li 3,1
	bl sys_write
	lwz 9,0(31)
	mr 3,31
	lwz 9,0(9)
	mtctr 9
	bctrl
	li 9,0
	lis 6,0x6666
	stb 9,19(1)
	ori 6,6,0x6667
	addi 7,1,19
	li 8,11
	.p2align 4,,15
.L11:
	mulhw 9,3,6
	srawi 10,3,31
	addi 8,8,-1
	srawi 9,9,2
	subf 10,10,9
	mulli 9,10,10
	subf 9,9,3
	mr. 3,10
	addi 9,9,48
	stbu 9,-1(7)
	bne 0,.L11
	addi 4,1,8
	lbzx 9,4,8
	li 5,0
	add 4,4,8
	cmpwi 0,9,0
	beq 0,.L12
	.p2align 4,,15
.L13:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L13
.L12:
	li 3,1
	bl sys_write
	lis 4,.LC4@ha
	li 5,1
	la 4,.LC4@l(4)
	li 3,1
	bl sys_write
	lwz 9,0(31)
	lwz 0,36(1)
	mr 3,31
	lwz 31,28(1)
	lwz 9,0(9)
	mtlr 0
	addi 1,1,32
	mtctr 9
	bctr
	.size	_Z4ShowRK5Shape,.-_Z4ShowRK5Shape
	.section	.text.startup,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl main
	.type	main, @function
main:
	stwu 1,-80(1)
	lis 8,_ZTV6Square+8@ha
	lis 10,_ZTV9Rectangle+8@ha
	lis 9,_ZTV5Shape+8@ha
	mflr 0
	la 8,_ZTV6Square+8@l(8)
	la 10,_ZTV9Rectangle+8@l(10)
	la 9,_ZTV5Shape+8@l(9)
	li 11,3
	li 3,2
	li 4,5
	addi 5,1,32
	addi 6,1,20
	addi 7,1,40
	stw 0,84(1)
	stw 8,32(1)
	stw 10,20(1)
	stw 9,40(1)
	stw 11,36(1)
	stw 3,24(1)
	stw 4,28(1)
	stw 5,8(1)
	stw 6,12(1)
	stw 7,16(1)
	stw 29,68(1)
	stw 30,72(1)
	stw 31,76(1)
	addi 29,1,16
	addi 31,1,4
	li 30,0
.L21:
	lwzu 3,4(31)
	bl _Z4ShowRK5Shape
	cmplw 0,31,29
	add 30,30,3
	bne 0,.L21
	lwz 0,84(1)
	mr 3,30
	lwz 29,68(1)
	lwz 30,72(1)
	lwz 31,76(1)
	addi 1,1,80
	mtlr 0
	blr
	.size	main,.-main
	.weak	_ZTV5Shape
	.section	.rodata._ZTV5Shape,"aG",@progbits,_ZTV5Shape,comdat
	.align 2
	.type	_ZTV5Shape, @object
	.size	_ZTV5Shape, 16
_ZTV5Shape:
	.long	0
	.long	0
	.long	_ZNK5Shape4AreaEv
	.long	_ZNK5Shape4NameEv
	.weak	_ZTV6Square
	.section	.rodata._ZTV6Square,"aG",@progbits,_ZTV6Square,comdat
	.align 2
	.type	_ZTV6Square, @object
	.size	_ZTV6Square, 16
_ZTV6Square:
	.long	0
	.long	0
	.long	_ZNK6Square4AreaEv
	.long	_ZNK6Square4NameEv
	.weak	_ZTV9Rectangle
	.section	.rodata._ZTV9Rectangle,"aG",@progbits,_ZTV9Rectangle,comdat
	.align 2
	.type	_ZTV9Rectangle, @object
	.size	_ZTV9Rectangle, 16
_ZTV9Rectangle:
	.long	0
	.long	0
	.long	_ZNK9Rectangle4AreaEv
	.long	_ZNK9Rectangle4NameEv
	.section	.note.GNU-stack,"",@progbits
