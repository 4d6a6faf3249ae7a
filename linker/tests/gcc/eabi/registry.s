# Made by ../regenerate from src/registry.cpp with
#   powerpc-linux-gnu-g++ -O2 -meabi -msdata=eabi -G 8 -fno-exceptions -fno-rtti -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - registry.cpp
	.file	"registry.cpp"
	.machine ppc
	.section	".text"
	.align 2
	.p2align 4,,15
	.type	_ZNK12_GLOBAL__N_16Circle4AreaEv, @function
_ZNK12_GLOBAL__N_16Circle4AreaEv:
	lis 9,.LC0@ha
	lfd 1,8(3)
	lfd 0,.LC0@l(9)
	fmul 0,1,0
	fmul 1,0,1
	blr
	.size	_ZNK12_GLOBAL__N_16Circle4AreaEv,.-_ZNK12_GLOBAL__N_16Circle4AreaEv
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC3:
	.string	"circle"
	.section	".text"
	.align 2
	.p2align 4,,15
	.type	_ZNK12_GLOBAL__N_16Circle4NameEv, @function
_ZNK12_GLOBAL__N_16Circle4NameEv:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	blr
	.size	_ZNK12_GLOBAL__N_16Circle4NameEv,.-_ZNK12_GLOBAL__N_16Circle4NameEv
	.section	.text._Z6Sharedv,"axG",@progbits,_Z6Sharedv,comdat
	.align 2
	.p2align 4,,15
	.weak	_Z6Sharedv
	.type	_Z6Sharedv, @function
_Z6Sharedv:
	lbz 10,_ZGVZ6SharedvE7counter@sda21(0)
	cmpw 0,10,10
	bne- 0,$+4
	isync
	lbz 9,_ZGVZ6SharedvE7counter@sda21(0)
	or 9,9,10
	andi. 9,9,0xff
	bne 0,.L5
	lwz 10,_ZN8RegistryIiE5countE@sda21(0)
	li 8,1
	stw 9,_ZZ6SharedvE7counter+4@sda21(0)
	stb 8,_ZGVZ6SharedvE7counter@sda21(0)
	stw 10,_ZZ6SharedvE7counter@sda21(0)
.L5:
	la 3,_ZZ6SharedvE7counter@sda21(0)
	blr
	.size	_Z6Sharedv,.-_Z6Sharedv
	.section	".text"
	.align 2
	.p2align 4,,15
	.globl _Z6LengthPKc
	.type	_Z6LengthPKc, @function
_Z6LengthPKc:
	lbz 9,0(3)
	mr 10,3
	li 3,0
	cmpwi 0,9,0
	beqlr 0
	.p2align 4,,15
.L8:
	addi 3,3,1
	lbzx 9,10,3
	cmpwi 0,9,0
	beqlr 0
	addi 3,3,1
	lbzx 9,10,3
	cmpwi 0,9,0
	bne 0,.L8
	blr
	.size	_Z6LengthPKc,.-_Z6LengthPKc
	.align 2
	.p2align 4,,15
	.globl _Z5PrintPKc
	.type	_Z5PrintPKc, @function
_Z5PrintPKc:
	lbz 9,0(3)
	mr 4,3
	li 5,0
	cmpwi 0,9,0
	beq 0,.L13
	.p2align 4,,15
.L14:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L14
.L13:
	li 3,1
	b sys_write
	.size	_Z5PrintPKc,.-_Z5PrintPKc
	.align 2
	.p2align 4,,15
	.globl _Z11PrintNumberl
	.type	_Z11PrintNumberl, @function
_Z11PrintNumberl:
	stwu 1,-24(1)
	mflr 0
	li 9,0
	srawi 8,3,31
	lis 5,0xcccc
	ori 5,5,0xcccd
	li 7,15
	stw 0,28(1)
	stb 9,23(1)
	xor 9,8,3
	addi 6,1,23
	subf 8,8,9
	.p2align 4,,15
.L18:
	mulhwu 10,8,5
	mr 4,7
	addi 7,7,-1
	srwi 10,10,3
	mulli 9,10,10
	subf 9,9,8
	mr. 8,10
	addi 9,9,48
	stbu 9,-1(6)
	bne 0,.L18
	cmpwi 0,3,0
	bge 0,.L19
	addi 7,4,-2
	li 10,45
	add 9,1,7
	stb 10,8(9)
.L19:
	addi 4,1,8
	li 5,0
	lbzx 9,4,7
	add 4,4,7
	cmpwi 0,9,0
	beq 0,.L20
	.p2align 4,,15
.L21:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L21
.L20:
	li 3,1
	bl sys_write
	lwz 0,28(1)
	addi 1,1,24
	mtlr 0
	blr
	.size	_Z11PrintNumberl,.-_Z11PrintNumberl
	.section	.rodata.str1.4
	.align 2
.LC4:
	.string	" "
	.align 2
.LC7:
	.string	"\n"
	.section	".text"
	.align 2
	.p2align 4,,15
	.globl _Z4ShowRK5Shape
	.type	_Z4ShowRK5Shape, @function
_Z4ShowRK5Shape:
	stwu 1,-24(1)
	lwz 9,0(3)
	mflr 0
	lwz 9,4(9)
	mtctr 9
	stw 31,20(1)
	stw 0,28(1)
	mr 31,3
	bctrl
	li 5,0
	lbz 9,0(3)
	mr 4,3
	cmpwi 0,9,0
	beq 0,.L27
	.p2align 4,,15
.L28:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne 0,.L28
.L27:
	li 3,1
	bl sys_write
	lis 4,.LC4@ha
	li 5,1
	la 4,.LC4@l(4)
	li 3,1
	bl sys_write
	lwz 10,0(31)
	lis 9,_ZNK12_GLOBAL__N_16Circle4AreaEv@ha
	la 9,_ZNK12_GLOBAL__N_16Circle4AreaEv@l(9)
	lwz 10,0(10)
	cmpw 0,10,9
	bne 0,.L29
	lis 9,.LC0@ha
	lfd 12,8(31)
	lfd 0,.LC0@l(9)
	fmul 0,12,0
	fmul 0,0,12
.L30:
	lis 9,.LC5@ha
	lfd 12,.LC5@l(9)
	fmul 0,0,12
	fctiwz 0,0
	stfd 0,8(1)
	ori 2,2,0
	lwz 31,12(1)
	mr 3,31
	bl _Z11PrintNumberl
	lis 4,.LC7@ha
	li 5,1
	la 4,.LC7@l(4)
	li 3,1
	bl sys_write
	lwz 0,28(1)
	mr 3,31
	lwz 31,20(1)
	addi 1,1,24
	mtlr 0
	blr
	.p2align 4,,15
.L29:
	mr 3,31
	mtctr 10
	bctrl
	fmr 0,1
	b .L30
	.size	_Z4ShowRK5Shape,.-_Z4ShowRK5Shape
	.section	.rodata.str1.4
	.align 2
.LC12:
	.string	"registered "
	.align 2
.LC13:
	.string	" of 2, total "
	.align 2
.LC14:
	.string	", doubles "
	.align 2
.LC17:
	.string	"counter made after "
	.align 2
.LC18:
	.string	", calls "
	.section	.text.startup,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl main
	.type	main, @function
main:
	stwu 1,-48(1)
	lis 3,.LC12@ha
	mflr 0
	la 3,.LC12@l(3)
	stw 0,52(1)
	stw 30,40(1)
	stw 29,36(1)
	stw 31,44(1)
	bl _Z5PrintPKc
	lwz 3,_ZN8RegistryIiE5countE@sda21(0)
	lis 30,.LC7@ha
	la 30,.LC7@l(30)
	bl _Z11PrintNumberl
	lis 3,.LC13@ha
	la 3,.LC13@l(3)
	bl _Z5PrintPKc
	lwz 3,_ZN8RegistryIiE5totalE@sda21(0)
	bl _Z11PrintNumberl
	lis 3,.LC14@ha
	la 3,.LC14@l(3)
	bl _Z5PrintPKc
	lis 9,.LC5@ha
	lfd 12,_ZN8RegistryIdE5totalE@sda21(0)
	lfd 0,.LC5@l(9)
	fmul 0,12,0
	fctiwz 0,0
	stfd 0,24(1)
	ori 2,2,0
	lwz 3,28(1)
	bl _Z11PrintNumberl
	mr 3,30
	bl _Z5PrintPKc
	lwz 9,_ZN8RegistryIiE5countE@sda21(0)
	cmpwi 0,9,2
	beq 0,.L43
.L35:
	li 29,0
.L36:
	lwz 9,_ZN8RegistryIiE5totalE@sda21(0)
	cmpwi 0,9,24
	bne 0,.L37
	addi 29,29,10
.L37:
	lis 10,.LC15@ha
	lis 9,.LANCHOR0@ha
	lfd 0,.LC15@l(10)
	la 9,.LANCHOR0@l(9)
	addi 3,1,8
	addi 9,9,8
	stw 9,8(1)
	stfd 0,16(1)
	bl _Z4ShowRK5Shape
	mr 31,3
	li 3,4
	bl _Z10MakeSquarei
	bl _Z4ShowRK5Shape
	add 31,31,3
	cmpwi 0,31,2900
	bne 0,.L38
	addi 29,29,10
.L38:
	lis 3,.LC17@ha
	la 3,.LC17@l(3)
	bl _Z5PrintPKc
	bl _Z6Sharedv
	lwz 3,0(3)
	bl _Z11PrintNumberl
	lis 3,.LC18@ha
	la 3,.LC18@l(3)
	bl _Z5PrintPKc
	bl _Z6Sharedv
	lwz 3,4(3)
	bl _Z11PrintNumberl
	mr 3,30
	bl _Z5PrintPKc
	bl _Z6Sharedv
	lwz 9,4(3)
	cmpwi 0,9,2
	bne 0,.L34
	addi 29,29,12
.L34:
	lwz 0,52(1)
	mr 3,29
	lwz 30,40(1)
	lwz 29,36(1)
	lwz 31,44(1)
	addi 1,1,48
	mtlr 0
	blr
.L43:
	bl _Z20ShapesFileRegisteredv
	li 29,10
	cmpwi 0,3,2
	bne 0,.L35
	b .L36
	.size	main,.-main
	.section	".text"
	.align 2
	.p2align 4,,15
	.globl __cxa_guard_acquire
	.type	__cxa_guard_acquire, @function
__cxa_guard_acquire:
	lbz 3,0(3)
	cntlzw 3,3
	srwi 3,3,5
	blr
	.size	__cxa_guard_acquire,.-__cxa_guard_acquire
	.align 2
	.p2align 4,,15
	.globl __cxa_guard_release
	.type	__cxa_guard_release, @function
__cxa_guard_release:
	li 9,1
	stb 9,0(3)
	blr
	.size	__cxa_guard_release,.-__cxa_guard_release
	.align 2
	.p2align 4,,15
	.globl __cxa_guard_abort
	.type	__cxa_guard_abort, @function
__cxa_guard_abort:
	blr
	.size	__cxa_guard_abort,.-__cxa_guard_abort
	.align 2
	.p2align 4,,15
	.globl __cxa_pure_virtual
	.type	__cxa_pure_virtual, @function
__cxa_pure_virtual:
	blr
	.size	__cxa_pure_virtual,.-__cxa_pure_virtual
	.section	.text.startup
	.align 2
	.p2align 4,,15
	.type	_GLOBAL__sub_I__Z6LengthPKc, @function
_GLOBAL__sub_I__Z6LengthPKc:
	stwu 1,-8(1)
	lis 9,.LC27@ha
	lfd 11,_ZN8RegistryIdE5totalE@sda21(0)
	lfd 0,.LC27@l(9)
	lfd 12,_ZN8RegistryIdE5scaleE@sda21(0)
	mflr 0
	lwz 10,_ZN8RegistryIiE5scaleE@sda21(0)
	lwz 9,_ZN8RegistryIiE5totalE@sda21(0)
	lwz 7,_ZN8RegistryIiE5countE@sda21(0)
	lwz 8,_ZN8RegistryIdE5countE@sda21(0)
	fmadd 0,12,0,11
	mulli 10,10,7
	addi 7,7,1
	addi 8,8,1
	stw 0,12(1)
	stw 7,_ZN8RegistryIiE5countE@sda21(0)
	stw 8,_ZN8RegistryIdE5countE@sda21(0)
	add 9,9,10
	stw 9,_ZN8RegistryIiE5totalE@sda21(0)
	stfd 0,_ZN8RegistryIdE5totalE@sda21(0)
	bl _Z6Sharedv
	lwz 0,12(1)
	lwz 9,4(3)
	mtlr 0
	addi 9,9,1
	stw 9,4(3)
	addi 1,1,8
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
	.section	.rodata.cst8,"aM",@progbits,8
	.align 3
.LC0:
	.long	1074397184
	.long	0
	.align 3
.LC5:
	.long	1079574528
	.long	0
	.align 3
.LC15:
	.long	1073741824
	.long	0
	.align 3
.LC27:
	.long	1071644672
	.long	0
	.section	.rodata
	.align 2
	.set	.LANCHOR0,. + 0
	.type	_ZTVN12_GLOBAL__N_16CircleE, @object
	.size	_ZTVN12_GLOBAL__N_16CircleE, 16
_ZTVN12_GLOBAL__N_16CircleE:
	.long	0
	.long	0
	.long	_ZNK12_GLOBAL__N_16Circle4AreaEv
	.long	_ZNK12_GLOBAL__N_16Circle4NameEv
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
