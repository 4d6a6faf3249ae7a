# Made by ../regenerate from src/registry_shapes.cpp with
#   powerpc-linux-gnu-g++ -O2 -ffunction-sections -fdata-sections -fno-exceptions -fno-rtti -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - registry_shapes.cpp
	.file	"registry_shapes.cpp"
	.machine ppc
	.section	".text"
	.section	.text._ZNK12_GLOBAL__N_16Square4AreaEv,"ax",@progbits
	.align 2
	.p2align 4,,15
	.type	_ZNK12_GLOBAL__N_16Square4AreaEv, @function
_ZNK12_GLOBAL__N_16Square4AreaEv:
	stwu 1,-16(1)
	lwz 9,4(3)
	lis 10,0x4330
	xoris 9,9,0x8000
	stw 10,8(1)
	stw 9,12(1)
	lis 10,.LC0@ha
	lfd 0,.LC0@l(10)
	ori 2,2,0
	lfd 12,8(1)
	addi 1,1,16
	fsub 1,12,0
	fmul 1,1,1
	blr
	.size	_ZNK12_GLOBAL__N_16Square4AreaEv,.-_ZNK12_GLOBAL__N_16Square4AreaEv
	.section	.rodata._ZNK12_GLOBAL__N_16Square4NameEv.str1.4,"aMS",@progbits,1
	.align 2
.LC3:
	.string	"square"
	.section	.text._ZNK12_GLOBAL__N_16Square4NameEv,"ax",@progbits
	.align 2
	.p2align 4,,15
	.type	_ZNK12_GLOBAL__N_16Square4NameEv, @function
_ZNK12_GLOBAL__N_16Square4NameEv:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	blr
	.size	_ZNK12_GLOBAL__N_16Square4NameEv,.-_ZNK12_GLOBAL__N_16Square4NameEv
	.section	.text._Z10MakeSquarei,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl _Z10MakeSquarei
	.type	_Z10MakeSquarei, @function
_Z10MakeSquarei:
	lis 9,_ZN12_GLOBAL__N_16squareE@ha
	la 9,_ZN12_GLOBAL__N_16squareE@l(9)
	stw 3,4(9)
	mr 3,9
	blr
	.size	_Z10MakeSquarei,.-_Z10MakeSquarei
	.section	.text._Z20ShapesFileRegisteredv,"ax",@progbits
	.align 2
	.p2align 4,,15
	.globl _Z20ShapesFileRegisteredv
	.type	_Z20ShapesFileRegisteredv, @function
_Z20ShapesFileRegisteredv:
	lis 9,_ZN8RegistryIiE5countE@ha
	lwz 3,_ZN8RegistryIiE5countE@l(9)
	blr
	.size	_Z20ShapesFileRegisteredv,.-_Z20ShapesFileRegisteredv
	.section	.text.startup._GLOBAL__sub_I__Z10MakeSquarei,"ax",@progbits
	.align 2
	.p2align 4,,15
	.type	_GLOBAL__sub_I__Z10MakeSquarei, @function
_GLOBAL__sub_I__Z10MakeSquarei:
	stwu 1,-32(1)
	lis 6,_ZN8RegistryIdE5totalE@ha
	lis 9,_ZN8RegistryIdE5scaleE@ha
	lfd 11,_ZN8RegistryIdE5totalE@l(6)
	lis 10,.LC4@ha
	lfd 0,_ZN8RegistryIdE5scaleE@l(9)
	lis 9,_ZN8RegistryIiE5scaleE@ha
	lfd 12,.LC4@l(10)
	lwz 9,_ZN8RegistryIiE5scaleE@l(9)
	lis 5,_ZN8RegistryIiE5totalE@ha
	lis 4,_ZN8RegistryIdE5countE@ha
	lwz 3,_ZN8RegistryIiE5totalE@l(5)
	lwz 10,_ZN8RegistryIdE5countE@l(4)
	lis 7,_ZGVZ6SharedvE7counter@ha
	mulli 9,9,5
	fmadd 0,0,12,11
	stw 29,20(1)
	lis 29,_ZN8RegistryIiE5countE@ha
	lwz 8,_ZN8RegistryIiE5countE@l(29)
	addi 10,10,1
	stw 30,24(1)
	stw 31,28(1)
	stw 10,_ZN8RegistryIdE5countE@l(4)
	add 9,9,3
	addi 8,8,1
	stw 8,_ZN8RegistryIiE5countE@l(29)
	stw 9,_ZN8RegistryIiE5totalE@l(5)
	stfd 0,_ZN8RegistryIdE5totalE@l(6)
	lbz 9,_ZGVZ6SharedvE7counter@l(7)
	cmpw 0,9,9
	bne- 0,$+4
	isync
	andi. 31,9,0xff
	beq 0,.L8
	lis 30,_ZZ6SharedvE7counter@ha
	la 30,_ZZ6SharedvE7counter@l(30)
.L9:
	lwz 10,4(30)
	lis 8,_ZN12_GLOBAL__N_16squareE@ha
	lis 9,_ZTVN12_GLOBAL__N_16SquareE+8@ha
	lwz 29,20(1)
	la 9,_ZTVN12_GLOBAL__N_16SquareE+8@l(9)
	la 7,_ZN12_GLOBAL__N_16squareE@l(8)
	lwz 31,28(1)
	addi 10,10,1
	li 6,3
	stw 10,4(30)
	stw 9,_ZN12_GLOBAL__N_16squareE@l(8)
	stw 6,4(7)
	lwz 30,24(1)
	addi 1,1,32
	blr
.L8:
	stw 28,16(1)
	la 28,_ZGVZ6SharedvE7counter@l(7)
	mflr 0
	mr 3,28
	stw 0,36(1)
	bl __cxa_guard_acquire
	lis 9,_ZZ6SharedvE7counter@ha
	la 30,_ZZ6SharedvE7counter@l(9)
	cmpwi 0,3,0
	bne 0,.L16
	lwz 0,36(1)
	lwz 28,16(1)
	mtlr 0
	b .L9
.L16:
	lwz 10,_ZN8RegistryIiE5countE@l(29)
	mr 3,28
	stw 31,4(30)
	stw 10,_ZZ6SharedvE7counter@l(9)
	bl __cxa_guard_release
	lwz 0,36(1)
	lwz 28,16(1)
	mtlr 0
	b .L9
	.size	_GLOBAL__sub_I__Z10MakeSquarei,.-_GLOBAL__sub_I__Z10MakeSquarei
	.section	.init_array,"aw"
	.align 2
	.long	_GLOBAL__sub_I__Z10MakeSquarei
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
	.section	.rodata._ZTVN12_GLOBAL__N_16SquareE,"a"
	.align 2
	.type	_ZTVN12_GLOBAL__N_16SquareE, @object
	.size	_ZTVN12_GLOBAL__N_16SquareE, 16
_ZTVN12_GLOBAL__N_16SquareE:
	.long	0
	.long	0
	.long	_ZNK12_GLOBAL__N_16Square4AreaEv
	.long	_ZNK12_GLOBAL__N_16Square4NameEv
	.section	.bss._ZN12_GLOBAL__N_16squareE,"aw",@nobits
	.align 2
	.type	_ZN12_GLOBAL__N_16squareE, @object
	.size	_ZN12_GLOBAL__N_16squareE, 8
_ZN12_GLOBAL__N_16squareE:
	.zero	8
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
	.long	1127219200
	.long	-2147483648
	.align 3
.LC4:
	.long	1070596096
	.long	0
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
