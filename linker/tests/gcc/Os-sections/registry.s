# Made by ../regenerate from src/registry.cpp with
#   powerpc-linux-gnu-g++ -Os -ffunction-sections -fdata-sections -fno-exceptions -fno-rtti -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - registry.cpp
	.file	"registry.cpp"
	.machine ppc
	.section	".text"
	.section	.text._ZNK12_GLOBAL__N_16Circle4AreaEv,"ax",@progbits
	.align 2
	.type	_ZNK12_GLOBAL__N_16Circle4AreaEv, @function
_ZNK12_GLOBAL__N_16Circle4AreaEv:
	lis 9,.LC1@ha
	lfd 1,8(3)
	lfs 0,.LC1@l(9)
	fmul 0,1,0
	fmul 1,0,1
	blr
	.size	_ZNK12_GLOBAL__N_16Circle4AreaEv,.-_ZNK12_GLOBAL__N_16Circle4AreaEv
	.section	.rodata._ZNK12_GLOBAL__N_16Circle4NameEv.str1.1,"aMS",@progbits,1
.LC3:
	.string	"circle"
	.section	.text._ZNK12_GLOBAL__N_16Circle4NameEv,"ax",@progbits
	.align 2
	.type	_ZNK12_GLOBAL__N_16Circle4NameEv, @function
_ZNK12_GLOBAL__N_16Circle4NameEv:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	blr
	.size	_ZNK12_GLOBAL__N_16Circle4NameEv,.-_ZNK12_GLOBAL__N_16Circle4NameEv
	.section	.text._Z6Sharedv,"axG",@progbits,_Z6Sharedv,comdat
	.align 2
	.weak	_Z6Sharedv
	.type	_Z6Sharedv, @function
_Z6Sharedv:
	lis 10,_ZGVZ6SharedvE7counter@ha
	lbz 8,_ZGVZ6SharedvE7counter@l(10)
	cmpw 0,8,8
	bne- 0,$+4
	isync
	lbz 9,_ZGVZ6SharedvE7counter@l(10)
	or 9,9,8
	lis 8,_ZZ6SharedvE7counter@ha
	andi. 9,9,0xff
	la 3,_ZZ6SharedvE7counter@l(8)
	bnelr 0
	lis 7,_ZN8RegistryIiE5countE@ha
	stw 9,4(3)
	lwz 7,_ZN8RegistryIiE5countE@l(7)
	li 9,1
	stb 9,_ZGVZ6SharedvE7counter@l(10)
	stw 7,_ZZ6SharedvE7counter@l(8)
	blr
	.size	_Z6Sharedv,.-_Z6Sharedv
	.section	.text._Z6LengthPKc,"ax",@progbits
	.align 2
	.globl _Z6LengthPKc
	.type	_Z6LengthPKc, @function
_Z6LengthPKc:
	mr 9,3
	li 3,0
.L6:
	lbzx 10,9,3
	cmpwi 0,10,0
	beqlr 0
	addi 3,3,1
	b .L6
	.size	_Z6LengthPKc,.-_Z6LengthPKc
	.section	.text._Z5PrintPKc,"ax",@progbits
	.align 2
	.globl _Z5PrintPKc
	.type	_Z5PrintPKc, @function
_Z5PrintPKc:
	stwu 1,-16(1)
	mflr 0
	stw 31,12(1)
	stw 0,20(1)
	mr 31,3
	bl _Z6LengthPKc
	lwz 0,20(1)
	mr 4,31
	lwz 31,12(1)
	addi 1,1,16
	mr 5,3
	mtlr 0
	li 3,1
	b sys_write
	.size	_Z5PrintPKc,.-_Z5PrintPKc
	.section	.text._Z11PrintNumberl,"ax",@progbits
	.align 2
	.globl _Z11PrintNumberl
	.type	_Z11PrintNumberl, @function
_Z11PrintNumberl:
	stwu 1,-32(1)
	mflr 0
	li 9,0
	li 4,10
	stw 0,36(1)
	stb 9,23(1)
	srawi 9,3,31
	addi 6,1,8
	xor 10,9,3
	subf 10,9,10
	li 9,15
.L12:
	divw 7,10,4
	mr 5,9
	addi 9,9,-1
	mulli 8,7,10
	subf 10,8,10
	addi 10,10,48
	stbx 10,9,6
	mr. 10,7
	bne 0,.L12
	cmpwi 0,3,0
	bge 0,.L13
	addi 9,5,-2
	li 8,45
	add 10,1,9
	stb 8,8(10)
.L13:
	add 3,6,9
	bl _Z5PrintPKc
	lwz 0,36(1)
	addi 1,1,32
	mtlr 0
	blr
	.size	_Z11PrintNumberl,.-_Z11PrintNumberl
	.section	.rodata._Z4ShowRK5Shape.str1.1,"aMS",@progbits,1
.LC4:
	.string	" "
.LC7:
	.string	"\n"
	.section	.text._Z4ShowRK5Shape,"ax",@progbits
	.align 2
	.globl _Z4ShowRK5Shape
	.type	_Z4ShowRK5Shape, @function
_Z4ShowRK5Shape:
	stwu 1,-32(1)
	lwz 9,0(3)
	mflr 0
	lwz 9,4(9)
	mtctr 9
	stw 0,36(1)
	stw 31,28(1)
	mr 31,3
	bctrl
	bl _Z5PrintPKc
	lis 3,.LC4@ha
	la 3,.LC4@l(3)
	bl _Z5PrintPKc
	lwz 9,0(31)
	mr 3,31
	lwz 9,0(9)
	mtctr 9
	bctrl
	lis 9,.LC6@ha
	lfs 0,.LC6@l(9)
	fmul 1,1,0
	fctiwz 1,1
	stfd 1,8(1)
	ori 2,2,0
	lwz 31,12(1)
	mr 3,31
	bl _Z11PrintNumberl
	lis 3,.LC7@ha
	la 3,.LC7@l(3)
	bl _Z5PrintPKc
	addi 11,1,32
	mr 3,31
	b _restgpr_31_x
	.size	_Z4ShowRK5Shape,.-_Z4ShowRK5Shape
	.section	.rodata.main.str1.1,"aMS",@progbits,1
.LC11:
	.string	"registered "
.LC12:
	.string	" of 2, total "
.LC13:
	.string	", doubles "
.LC16:
	.string	"counter made after "
.LC17:
	.string	", calls "
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-48(1)
	lis 3,.LC11@ha
	mflr 0
	la 3,.LC11@l(3)
	stmw 29,36(1)
	lis 31,_ZN8RegistryIiE5countE@ha
	stw 0,52(1)
	bl _Z5PrintPKc
	lwz 3,_ZN8RegistryIiE5countE@l(31)
	lis 30,_ZN8RegistryIiE5totalE@ha
	lis 29,.LC7@ha
	la 29,.LC7@l(29)
	bl _Z11PrintNumberl
	lis 3,.LC12@ha
	la 3,.LC12@l(3)
	bl _Z5PrintPKc
	lwz 3,_ZN8RegistryIiE5totalE@l(30)
	bl _Z11PrintNumberl
	lis 3,.LC13@ha
	la 3,.LC13@l(3)
	bl _Z5PrintPKc
	lis 9,_ZN8RegistryIdE5totalE@ha
	lfd 0,_ZN8RegistryIdE5totalE@l(9)
	lis 9,.LC6@ha
	lfs 12,.LC6@l(9)
	fmul 0,0,12
	fctiwz 0,0
	stfd 0,24(1)
	ori 2,2,0
	lwz 3,28(1)
	bl _Z11PrintNumberl
	mr 3,29
	bl _Z5PrintPKc
	lwz 9,_ZN8RegistryIiE5countE@l(31)
	cmpwi 0,9,2
	bne 0,.L19
	bl _Z20ShapesFileRegisteredv
	li 31,10
	cmpwi 0,3,2
	beq 0,.L20
.L19:
	li 31,0
.L20:
	lwz 9,_ZN8RegistryIiE5totalE@l(30)
	cmpwi 0,9,24
	bne 0,.L21
	addi 31,31,10
.L21:
	lis 9,_ZTVN12_GLOBAL__N_16CircleE+8@ha
	addi 3,1,8
	la 9,_ZTVN12_GLOBAL__N_16CircleE+8@l(9)
	stw 9,8(1)
	lis 9,.LC15@ha
	lfs 0,.LC15@l(9)
	stfd 0,16(1)
	bl _Z4ShowRK5Shape
	mr 30,3
	li 3,4
	bl _Z10MakeSquarei
	bl _Z4ShowRK5Shape
	add 30,30,3
	cmpwi 0,30,2900
	bne 0,.L22
	addi 31,31,10
.L22:
	lis 3,.LC16@ha
	la 3,.LC16@l(3)
	bl _Z5PrintPKc
	bl _Z6Sharedv
	lwz 3,0(3)
	bl _Z11PrintNumberl
	lis 3,.LC17@ha
	la 3,.LC17@l(3)
	bl _Z5PrintPKc
	bl _Z6Sharedv
	lwz 3,4(3)
	bl _Z11PrintNumberl
	mr 3,29
	bl _Z5PrintPKc
	bl _Z6Sharedv
	lwz 9,4(3)
	cmpwi 0,9,2
	bne 0,.L18
	addi 31,31,12
.L18:
	addi 11,1,48
	mr 3,31
	b _restgpr_29_x
	.size	main,.-main
	.section	.text.__cxa_guard_acquire,"ax",@progbits
	.align 2
	.globl __cxa_guard_acquire
	.type	__cxa_guard_acquire, @function
__cxa_guard_acquire:
	lbz 3,0(3)
	cntlzw 3,3
	srwi 3,3,5
	blr
	.size	__cxa_guard_acquire,.-__cxa_guard_acquire
	.section	.text.__cxa_guard_release,"ax",@progbits
	.align 2
	.globl __cxa_guard_release
	.type	__cxa_guard_release, @function
__cxa_guard_release:
	li 9,1
	stb 9,0(3)
	blr
	.size	__cxa_guard_release,.-__cxa_guard_release
	.section	.text.__cxa_guard_abort,"ax",@progbits
	.align 2
	.globl __cxa_guard_abort
	.type	__cxa_guard_abort, @function
__cxa_guard_abort:
	blr
	.size	__cxa_guard_abort,.-__cxa_guard_abort
	.section	.text.__cxa_pure_virtual,"ax",@progbits
	.align 2
	.globl __cxa_pure_virtual
	.type	__cxa_pure_virtual, @function
__cxa_pure_virtual:
	blr
	.size	__cxa_pure_virtual,.-__cxa_pure_virtual
	.section	.text.startup._GLOBAL__sub_I__Z6LengthPKc,"ax",@progbits
	.align 2
	.type	_GLOBAL__sub_I__Z6LengthPKc, @function
_GLOBAL__sub_I__Z6LengthPKc:
	stwu 1,-16(1)
	lis 10,_ZN8RegistryIiE5countE@ha
	lwz 9,_ZN8RegistryIiE5countE@l(10)
	mflr 0
	addi 9,9,1
	stw 9,_ZN8RegistryIiE5countE@l(10)
	lis 9,_ZN8RegistryIiE5scaleE@ha
	lwz 9,_ZN8RegistryIiE5scaleE@l(9)
	lis 10,_ZN8RegistryIiE5totalE@ha
	lwz 8,_ZN8RegistryIiE5totalE@l(10)
	stw 0,20(1)
	mulli 9,9,7
	add 9,9,8
	stw 9,_ZN8RegistryIiE5totalE@l(10)
	lis 10,_ZN8RegistryIdE5countE@ha
	lwz 9,_ZN8RegistryIdE5countE@l(10)
	addi 9,9,1
	stw 9,_ZN8RegistryIdE5countE@l(10)
	lis 10,_ZN8RegistryIdE5scaleE@ha
	lis 9,_ZN8RegistryIdE5totalE@ha
	lfd 0,_ZN8RegistryIdE5scaleE@l(10)
	lis 10,.LC29@ha
	lfd 11,_ZN8RegistryIdE5totalE@l(9)
	lfs 12,.LC29@l(10)
	fmadd 0,0,12,11
	stfd 0,_ZN8RegistryIdE5totalE@l(9)
	bl _Z6Sharedv
	lwz 0,20(1)
	lwz 9,4(3)
	mtlr 0
	addi 9,9,1
	stw 9,4(3)
	addi 1,1,16
	blr
	.size	_GLOBAL__sub_I__Z6LengthPKc,.-_GLOBAL__sub_I__Z6LengthPKc
	.section	.init_array,"aw"
	.align 2
	.long	_GLOBAL__sub_I__Z6LengthPKc
	.weak	_ZN8RegistryIdE5scaleE
	.section	.sdata._ZN8RegistryIdE5scaleE,"awG",@progbits,_ZN8RegistryIdE5scaleE,comdat
	.align 3
	.type	_ZN8RegistryIdE5scaleE, @gnu_unique_object
	.size	_ZN8RegistryIdE5scaleE, 8
_ZN8RegistryIdE5scaleE:
	.long	1073741824
	.long	0
	.weak	_ZN8RegistryIdE5totalE
	.section	.sbss._ZN8RegistryIdE5totalE,"awG",@nobits,_ZN8RegistryIdE5totalE,comdat
	.align 3
	.type	_ZN8RegistryIdE5totalE, @gnu_unique_object
	.size	_ZN8RegistryIdE5totalE, 8
_ZN8RegistryIdE5totalE:
	.zero	8
	.weak	_ZN8RegistryIdE5countE
	.section	.sbss._ZN8RegistryIdE5countE,"awG",@nobits,_ZN8RegistryIdE5countE,comdat
	.align 2
	.type	_ZN8RegistryIdE5countE, @gnu_unique_object
	.size	_ZN8RegistryIdE5countE, 4
_ZN8RegistryIdE5countE:
	.zero	4
	.weak	_ZN8RegistryIiE5scaleE
	.section	.sdata._ZN8RegistryIiE5scaleE,"awG",@progbits,_ZN8RegistryIiE5scaleE,comdat
	.align 2
	.type	_ZN8RegistryIiE5scaleE, @gnu_unique_object
	.size	_ZN8RegistryIiE5scaleE, 4
_ZN8RegistryIiE5scaleE:
	.long	2
	.weak	_ZN8RegistryIiE5totalE
	.section	.sbss._ZN8RegistryIiE5totalE,"awG",@nobits,_ZN8RegistryIiE5totalE,comdat
	.align 2
	.type	_ZN8RegistryIiE5totalE, @gnu_unique_object
	.size	_ZN8RegistryIiE5totalE, 4
_ZN8RegistryIiE5totalE:
	.zero	4
	.weak	_ZN8RegistryIiE5countE
	.section	.sbss._ZN8RegistryIiE5countE,"awG",@nobits,_ZN8RegistryIiE5countE,comdat
	.align 2
	.type	_ZN8RegistryIiE5countE, @gnu_unique_object
	.size	_ZN8RegistryIiE5countE, 4
_ZN8RegistryIiE5countE:
	.zero	4
	.section	.rodata._ZTVN12_GLOBAL__N_16CircleE,"a"
	.align 2
	.type	_ZTVN12_GLOBAL__N_16CircleE, @object
	.size	_ZTVN12_GLOBAL__N_16CircleE, 16
_ZTVN12_GLOBAL__N_16CircleE:
	.long	0
	.long	0
	.long	_ZNK12_GLOBAL__N_16Circle4AreaEv
	.long	_ZNK12_GLOBAL__N_16Circle4NameEv
	.weak	_ZGVZ6SharedvE7counter
	.section	.sbss._ZGVZ6SharedvE7counter,"awG",@nobits,_ZGVZ6SharedvE7counter,comdat
	.align 3
	.type	_ZGVZ6SharedvE7counter, @gnu_unique_object
	.size	_ZGVZ6SharedvE7counter, 8
_ZGVZ6SharedvE7counter:
	.zero	8
	.weak	_ZZ6SharedvE7counter
	.section	.sbss._ZZ6SharedvE7counter,"awG",@nobits,_ZZ6SharedvE7counter,comdat
	.align 2
	.type	_ZZ6SharedvE7counter, @gnu_unique_object
	.size	_ZZ6SharedvE7counter, 8
_ZZ6SharedvE7counter:
	.zero	8
	.section	.rodata.cst4,"aM",@progbits,4
	.align 2
.LC1:
	.long	1078984704
	.align 2
.LC6:
	.long	1120403456
	.align 2
.LC15:
	.long	1073741824
	.align 2
.LC29:
	.long	1056964608
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
