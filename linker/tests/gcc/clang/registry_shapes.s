# Made by ../regenerate from src/registry_shapes.cpp with
#   clang --target=powerpc-unknown-eabi -O2 -fno-exceptions -fno-rtti -fno-pic -fno-PIE -ffreestanding -fno-asynchronous-unwind-tables -fno-ident -S -o - registry_shapes.cpp
	.text
	.file	"registry_shapes.cpp"
	.globl	_Z10MakeSquarei                 # -- Begin function _Z10MakeSquarei
	.p2align	2
	.type	_Z10MakeSquarei,@function
_Z10MakeSquarei:                        # @_Z10MakeSquarei
.Lfunc_begin0:
# %bb.0:
	lis 4, _ZN12_GLOBAL__N_16squareE@ha
	la 4, _ZN12_GLOBAL__N_16squareE@l(4)
	mr	5, 3
	mr	3, 4
	stw 5, 4(4)
	blr
.Lfunc_end0:
	.size	_Z10MakeSquarei, .Lfunc_end0-.Lfunc_begin0
                                        # -- End function
	.globl	_Z20ShapesFileRegisteredv       # -- Begin function _Z20ShapesFileRegisteredv
	.p2align	2
	.type	_Z20ShapesFileRegisteredv,@function
_Z20ShapesFileRegisteredv:              # @_Z20ShapesFileRegisteredv
.Lfunc_begin1:
# %bb.0:
	lis 3, _ZN8RegistryIiE5countE@ha
	lwz 3, _ZN8RegistryIiE5countE@l(3)
	blr
.Lfunc_end1:
	.size	_Z20ShapesFileRegisteredv, .Lfunc_end1-.Lfunc_begin1
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function _ZNK12_GLOBAL__N_16Square4AreaEv
.LCPI2_0:
	.long	0x59800004                      # float 4.50360177E+15
	.text
	.p2align	2
	.type	_ZNK12_GLOBAL__N_16Square4AreaEv,@function
_ZNK12_GLOBAL__N_16Square4AreaEv:       # @_ZNK12_GLOBAL__N_16Square4AreaEv
.Lfunc_begin2:
# %bb.0:
	stwu 1, -16(1)
	lwz 3, 4(3)
	lis 4, 17200
	stw 4, 8(1)
	xoris 3, 3, 32768
	stw 3, 12(1)
	lis 3, .LCPI2_0@ha
	lfd 0, 8(1)
	lfs 1, .LCPI2_0@l(3)
	fsub 0, 0, 1
	fmul 1, 0, 0
	addi 1, 1, 16
	blr
.Lfunc_end2:
	.size	_ZNK12_GLOBAL__N_16Square4AreaEv, .Lfunc_end2-.Lfunc_begin2
                                        # -- End function
	.p2align	2                               # -- Begin function _ZNK12_GLOBAL__N_16Square4NameEv
	.type	_ZNK12_GLOBAL__N_16Square4NameEv,@function
_ZNK12_GLOBAL__N_16Square4NameEv:       # @_ZNK12_GLOBAL__N_16Square4NameEv
.Lfunc_begin3:
# %bb.0:
	lis 3, .L.str.2@ha
	la 3, .L.str.2@l(3)
	blr
.Lfunc_end3:
	.size	_ZNK12_GLOBAL__N_16Square4NameEv, .Lfunc_end3-.Lfunc_begin3
                                        # -- End function
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function _GLOBAL__sub_I_registry_shapes.cpp
.LCPI4_0:
	.long	0x3e800000                      # float 0.25
	.text
	.p2align	2
	.type	_GLOBAL__sub_I_registry_shapes.cpp,@function
_GLOBAL__sub_I_registry_shapes.cpp:     # @_GLOBAL__sub_I_registry_shapes.cpp
.Lfunc_begin4:
# %bb.0:
	mflr 0
	stw 0, 4(1)
	stwu 1, -16(1)
	lis 3, _ZN8RegistryIiE5countE@ha
	lwz 4, _ZN8RegistryIiE5countE@l(3)
	lis 6, _ZN8RegistryIdE5scaleE@ha
	lis 5, _ZN8RegistryIiE5scaleE@ha
	lfd 0, _ZN8RegistryIdE5scaleE@l(6)
	addi 4, 4, 1
	stw 4, _ZN8RegistryIiE5countE@l(3)
	lis 3, _ZN8RegistryIdE5countE@ha
	lwz 4, _ZN8RegistryIdE5countE@l(3)
	lis 6, .LCPI4_0@ha
	lwz 5, _ZN8RegistryIiE5scaleE@l(5)
	addi 4, 4, 1
	lfs 1, .LCPI4_0@l(6)
	lis 6, _ZN8RegistryIdE5totalE@ha
	stw 4, _ZN8RegistryIdE5countE@l(3)
	lis 3, _ZN8RegistryIiE5totalE@ha
	lfd 2, _ZN8RegistryIdE5totalE@l(6)
	mulli 5, 5, 5
	lwz 4, _ZN8RegistryIiE5totalE@l(3)
	fmadd 0, 0, 1, 2
	stfd 0, _ZN8RegistryIdE5totalE@l(6)
	add 4, 4, 5
	stw 4, _ZN8RegistryIiE5totalE@l(3)
	lis 3, _ZGVZ6SharedvE7counter@ha
	lbz 4, _ZGVZ6SharedvE7counter@l(3)
	lwsync
	cmplwi	4, 0
	beq-	0, .LBB4_2
.LBB4_1:
	lis 3, _ZZ6SharedvE7counter@ha
	la 3, _ZZ6SharedvE7counter@l(3)
	lwz 4, 4(3)
	addi 4, 4, 1
	stw 4, 4(3)
	lis 3, _ZTVN12_GLOBAL__N_16SquareE@ha
	la 3, _ZTVN12_GLOBAL__N_16SquareE@l(3)
	lis 4, _ZN12_GLOBAL__N_16squareE@ha
	addi 3, 3, 8
	stwu 3, _ZN12_GLOBAL__N_16squareE@l(4)
	li 3, 3
	stw 3, 4(4)
	lwz 0, 20(1)
	addi 1, 1, 16
	mtlr 0
	blr
.LBB4_2:
	la 3, _ZGVZ6SharedvE7counter@l(3)
	bl __cxa_guard_acquire
	cmplwi	3, 0
	beq	0, .LBB4_1
# %bb.3:
	lis 3, _ZN8RegistryIiE5countE@ha
	lwz 3, _ZN8RegistryIiE5countE@l(3)
	lis 4, _ZZ6SharedvE7counter@ha
	stwu 3, _ZZ6SharedvE7counter@l(4)
	li 3, 0
	stw 3, 4(4)
	lis 3, _ZGVZ6SharedvE7counter@ha
	la 3, _ZGVZ6SharedvE7counter@l(3)
	bl __cxa_guard_release
	b .LBB4_1
.Lfunc_end4:
	.size	_GLOBAL__sub_I_registry_shapes.cpp, .Lfunc_end4-.Lfunc_begin4
                                        # -- End function
	.type	_ZN12_GLOBAL__N_16squareE,@object # @_ZN12_GLOBAL__N_16squareE
	.lcomm	_ZN12_GLOBAL__N_16squareE,8,4
	.type	_ZN8RegistryIiE5countE,@object  # @_ZN8RegistryIiE5countE
	.section	.bss._ZN8RegistryIiE5countE,"aGw",@nobits,_ZN8RegistryIiE5countE,comdat
	.weak	_ZN8RegistryIiE5countE
	.p2align	2
_ZN8RegistryIiE5countE:
	.long	0                               # 0x0
	.size	_ZN8RegistryIiE5countE, 4

	.type	_ZN8RegistryIiE5scaleE,@object  # @_ZN8RegistryIiE5scaleE
	.section	.data._ZN8RegistryIiE5scaleE,"aGw",@progbits,_ZN8RegistryIiE5scaleE,comdat
	.weak	_ZN8RegistryIiE5scaleE
	.p2align	2
_ZN8RegistryIiE5scaleE:
	.long	2                               # 0x2
	.size	_ZN8RegistryIiE5scaleE, 4

	.type	_ZN8RegistryIiE5totalE,@object  # @_ZN8RegistryIiE5totalE
	.section	.bss._ZN8RegistryIiE5totalE,"aGw",@nobits,_ZN8RegistryIiE5totalE,comdat
	.weak	_ZN8RegistryIiE5totalE
	.p2align	2
_ZN8RegistryIiE5totalE:
	.long	0                               # 0x0
	.size	_ZN8RegistryIiE5totalE, 4

	.type	_ZN8RegistryIdE5countE,@object  # @_ZN8RegistryIdE5countE
	.section	.bss._ZN8RegistryIdE5countE,"aGw",@nobits,_ZN8RegistryIdE5countE,comdat
	.weak	_ZN8RegistryIdE5countE
	.p2align	2
_ZN8RegistryIdE5countE:
	.long	0                               # 0x0
	.size	_ZN8RegistryIdE5countE, 4

	.type	_ZN8RegistryIdE5scaleE,@object  # @_ZN8RegistryIdE5scaleE
	.section	.data._ZN8RegistryIdE5scaleE,"aGw",@progbits,_ZN8RegistryIdE5scaleE,comdat
	.weak	_ZN8RegistryIdE5scaleE
	.p2align	3
_ZN8RegistryIdE5scaleE:
	.long	1073741824                      # double 2
	.long	0
	.size	_ZN8RegistryIdE5scaleE, 8

	.type	_ZN8RegistryIdE5totalE,@object  # @_ZN8RegistryIdE5totalE
	.section	.bss._ZN8RegistryIdE5totalE,"aGw",@nobits,_ZN8RegistryIdE5totalE,comdat
	.weak	_ZN8RegistryIdE5totalE
	.p2align	3
_ZN8RegistryIdE5totalE:
	.long	0                               # double 0
	.long	0
	.size	_ZN8RegistryIdE5totalE, 8

	.type	_ZZ6SharedvE7counter,@object    # @_ZZ6SharedvE7counter
	.section	.bss._ZZ6SharedvE7counter,"aGw",@nobits,_ZZ6SharedvE7counter,comdat
	.weak	_ZZ6SharedvE7counter
	.p2align	2
_ZZ6SharedvE7counter:
	.space	8
	.size	_ZZ6SharedvE7counter, 8

	.type	_ZGVZ6SharedvE7counter,@object  # @_ZGVZ6SharedvE7counter
	.section	.bss._ZGVZ6SharedvE7counter,"aGw",@nobits,_ZGVZ6SharedvE7counter,comdat
	.weak	_ZGVZ6SharedvE7counter
	.p2align	3
_ZGVZ6SharedvE7counter:
	.long	0                               # 0x0
	.long	0
	.size	_ZGVZ6SharedvE7counter, 8

	.type	_ZTVN12_GLOBAL__N_16SquareE,@object # @_ZTVN12_GLOBAL__N_16SquareE
	.section	.data.rel.ro,"aw",@progbits
	.p2align	2
_ZTVN12_GLOBAL__N_16SquareE:
	.long	0
	.long	0
	.long	_ZNK12_GLOBAL__N_16Square4AreaEv
	.long	_ZNK12_GLOBAL__N_16Square4NameEv
	.size	_ZTVN12_GLOBAL__N_16SquareE, 16

	.type	.L.str.2,@object                # @.str.2
	.section	.rodata.str1.1,"aMS",@progbits,1
.L.str.2:
	.asciz	"square"
	.size	.L.str.2, 7

	.section	.init_array,"aw",@init_array
	.p2align	2
	.long	_GLOBAL__sub_I_registry_shapes.cpp
	.section	".note.GNU-stack","",@progbits
	.addrsig
	.addrsig_sym _GLOBAL__sub_I_registry_shapes.cpp
	.addrsig_sym _ZN12_GLOBAL__N_16squareE
	.addrsig_sym _ZGVZ6SharedvE7counter
