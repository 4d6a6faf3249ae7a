# Made by ../regenerate from src/registry_shapes.cpp with
#   powerpc-linux-gnu-g++ -Os -fno-exceptions -fno-rtti -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - registry_shapes.cpp
	.file	"registry_shapes.cpp"
	.machine ppc
	.section	".text"
	.align 2
	.type	_ZNK12_GLOBAL__N_16Square4AreaEv, @function
_ZNK12_GLOBAL__N_16Square4AreaEv:
	stwu 1,-16(1)
	lwz 9,4(3)
	xoris 9,9,0x8000
	stw 9,12(1)
	lis 9,0x4330
	stw 9,8(1)
	lis 9,.LC1@ha
	lfs 0,.LC1@l(9)
	ori 2,2,0
	lfd 12,8(1)
	addi 1,1,16
	fsub 1,12,0
	fmul 1,1,1
	blr
	.size	_ZNK12_GLOBAL__N_16Square4AreaEv,.-_ZNK12_GLOBAL__N_16Square4AreaEv
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC3:
	.string	"square"
	.section	".text"
	.align 2
	.type	_ZNK12_GLOBAL__N_16Square4NameEv, @function
_ZNK12_GLOBAL__N_16Square4NameEv:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	blr
	.size	_ZNK12_GLOBAL__N_16Square4NameEv,.-_ZNK12_GLOBAL__N_16Square4NameEv
	.align 2
	.globl _Z10MakeSquarei
	.type	_Z10MakeSquarei, @function
_Z10MakeSquarei:
	lis 9,.LANCHOR0@ha
	la 9,.LANCHOR0@l(9)
	stw 3,4(9)
	mr 3,9
	blr
	.size	_Z10MakeSquarei,.-_Z10MakeSquarei
	.align 2
	.globl _Z20ShapesFileRegisteredv
	.type	_Z20ShapesFileRegisteredv, @function
_Z20ShapesFileRegisteredv:
	lis 9,_ZN8RegistryIiE5countE@ha
	lwz 3,_ZN8RegistryIiE5countE@l(9)
	blr
	.size	_Z20ShapesFileRegisteredv,.-_Z20ShapesFileRegisteredv
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	_GLOBAL__sub_I__Z10MakeSquarei, @function
_GLOBAL__sub_I__Z10MakeSquarei:
	stwu 1,-32(1)
	lis 10,_ZN8RegistryIiE5totalE@ha
	lwz 8,_ZN8RegistryIiE5totalE@l(10)
	mflr 0
	stmw 27,12(1)
	lis 29,_ZN8RegistryIiE5countE@ha
	lwz 9,_ZN8RegistryIiE5countE@l(29)
	stw 0,36(1)
	addi 9,9,1
	stw 9,_ZN8RegistryIiE5countE@l(29)
	lis 9,_ZN8RegistryIiE5scaleE@ha
	lwz 9,_ZN8RegistryIiE5scaleE@l(9)
	mulli 9,9,5
	add 9,9,8
	stw 9,_ZN8RegistryIiE5totalE@l(10)
	lis 10,_ZN8RegistryIdE5countE@ha
	lwz 9,_ZN8RegistryIdE5countE@l(10)
	addi 9,9,1
	stw 9,_ZN8RegistryIdE5countE@l(10)
	lis 10,_ZN8RegistryIdE5scaleE@ha
	lfd 0,_ZN8RegistryIdE5scaleE@l(10)
	lis 9,_ZN8RegistryIdE5totalE@ha
	lis 10,.LC5@ha
	lfd 11,_ZN8RegistryIdE5totalE@l(9)
	lfs 12,.LC5@l(10)
	fmadd 0,0,12,11
	stfd 0,_ZN8RegistryIdE5totalE@l(9)
	lis 9,_ZGVZ6SharedvE7counter@ha
	la 28,_ZGVZ6SharedvE7counter@l(9)
	lbz 9,_ZGVZ6SharedvE7counter@l(9)
	cmpw 0,9,9
	bne- 0,$+4
	isync
	lis 27,_ZZ6SharedvE7counter@ha
	andi. 31,9,0xff
	la 30,_ZZ6SharedvE7counter@l(27)
	bne 0,.L8
	mr 3,28
	bl __cxa_guard_acquire
	cmpwi 0,3,0
	beq 0,.L8
	lwz 9,_ZN8RegistryIiE5countE@l(29)
	mr 3,28
	stw 31,4(30)
	stw 9,_ZZ6SharedvE7counter@l(27)
	bl __cxa_guard_release
.L8:
	lwz 9,4(30)
	lis 10,.LANCHOR0@ha
	la 8,.LANCHOR0@l(10)
	addi 9,9,1
	stw 9,4(30)
	lis 9,.LANCHOR1@ha
	la 9,.LANCHOR1@l(9)
	addi 9,9,8
	stw 9,.LANCHOR0@l(10)
	li 9,3
	stw 9,4(8)
	addi 11,1,32
	b _restgpr_27_x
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
	.long	1501560836
	.align 2
.LC5:
	.long	1048576000
	.section	.rodata
	.align 2
	.set	.LANCHOR1,. + 0
	.type	_ZTVN12_GLOBAL__N_16SquareE, @object
	.size	_ZTVN12_GLOBAL__N_16SquareE, 16
_ZTVN12_GLOBAL__N_16SquareE:
	.long	0
	.long	0
	.long	_ZNK12_GLOBAL__N_16Square4AreaEv
	.long	_ZNK12_GLOBAL__N_16Square4NameEv
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	_ZN12_GLOBAL__N_16squareE, @object
	.size	_ZN12_GLOBAL__N_16squareE, 8
_ZN12_GLOBAL__N_16squareE:
	.zero	8
	.gnu_attribute 4, 1
	.section	.note.GNU-stack,"",@progbits
