# Made by ../../regenerate from src/dtor.cpp with
#   powerpc-linux-gnu-g++ -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - dtor.cpp
	.file	"dtor.cpp"
	.machine ppc
	.section	".text"
	.section	.text._ZN7CounterD2Ev,"axG",@progbits,_ZN7CounterD5Ev,comdat
	.align 2
	.weak	_ZN7CounterD2Ev
	.type	_ZN7CounterD2Ev, @function
_ZN7CounterD2Ev:
.LFB6:
	.cfi_startproc
	lis 10,.LANCHOR0@ha
	lwz 9,.LANCHOR0@l(10)
	addi 9,9,1
	stw 9,.LANCHOR0@l(10)
	blr
	.cfi_endproc
.LFE6:
	.size	_ZN7CounterD2Ev,.-_ZN7CounterD2Ev
	.weak	_ZN7CounterD1Ev
	.set	_ZN7CounterD1Ev,_ZN7CounterD2Ev
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
.LFB1:
	.cfi_startproc
	stwu 1,-16(1)
	.cfi_def_cfa_offset 16
	mflr 0
	mr 4,3
	li 5,0
	stw 0,20(1)
	.cfi_offset 65, 4
	lbz 9,0(3)
	cmpwi 0,9,0
	beq- 0,.L4
.L5:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L5
.L4:
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	la 4,.LC0@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 0,20(1)
	li 3,1
	addi 1,1,16
	.cfi_def_cfa_offset 0
	mtlr 0
	.cfi_restore 65
	blr
	.cfi_endproc
.LFE1:
	.size	Fault,.-Fault
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"constructor"
	.align 2
.LC2:
	.string	"destructor"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
.LFB8:
	.cfi_startproc
	stwu 1,-16(1)
	.cfi_def_cfa_offset 16
	mflr 0
	stw 30,8(1)
	.cfi_register 65, 0
	.cfi_offset 30, -8
	lis 30,.LANCHOR0@ha
	la 9,.LANCHOR0@l(30)
	stw 0,20(1)
	lwz 9,4(9)
	stw 31,12(1)
	.cfi_offset 65, 4
	.cfi_offset 31, -4
	cmpwi 0,9,1
	bne- 0,.L10
	lis 9,counter@ha
	lwz 9,counter@l(9)
	cmpwi 0,9,41
	beq- 0,.L24
.L10:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
	bl RunExitFunctions
	cmpwi 0,3,1
	bne- 0,.L11
	lwz 9,.LANCHOR0@l(30)
	cmpwi 0,9,1
	beq- 0,.L13
.L11:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L13:
	cmpwi 0,31,0
	beq- 0,.L14
	li 3,1
.L9:
	lwz 0,20(1)
	lwz 30,8(1)
	lwz 31,12(1)
	mtlr 0
	.cfi_remember_state
	.cfi_restore 65
	addi 1,1,16
	.cfi_restore 31
	.cfi_restore 30
	.cfi_def_cfa_offset 0
	blr
.L24:
	.cfi_restore_state
	bl RunExitFunctions
	cmpwi 0,3,1
	bne- 0,.L15
	lwz 9,.LANCHOR0@l(30)
	li 31,0
	cmpwi 0,9,1
	bne+ 0,.L11
.L14:
	li 3,42
	b .L9
.L15:
	li 31,0
	b .L11
	.cfi_endproc
.LFE8:
	.size	main,.-main
	.align 2
	.type	_GLOBAL__sub_I_counter, @function
_GLOBAL__sub_I_counter:
.LFB10:
	.cfi_startproc
	lis 9,.LANCHOR0@ha
	lis 8,counter@ha
	la 9,.LANCHOR0@l(9)
	lis 5,__dso_handle@ha
	lwz 10,4(9)
	lis 3,_ZN7CounterD1Ev@ha
	li 7,41
	la 4,counter@l(8)
	addi 10,10,1
	la 5,__dso_handle@l(5)
	la 3,_ZN7CounterD1Ev@l(3)
	stw 10,4(9)
	stw 7,counter@l(8)
	b __cxa_atexit
	.cfi_endproc
.LFE10:
	.size	_GLOBAL__sub_I_counter,.-_GLOBAL__sub_I_counter
	.section	.init_array,"aw"
	.align 2
	.long	_GLOBAL__sub_I_counter
	.globl counter
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	_ZL9destroyed, @object
	.size	_ZL9destroyed, 4
_ZL9destroyed:
	.zero	4
	.type	_ZL11constructed, @object
	.size	_ZL11constructed, 4
_ZL11constructed:
	.zero	4
	.section	.sbss,"aw",@nobits
	.align 2
	.type	counter, @object
	.size	counter, 4
counter:
	.zero	4
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
