# Made by ../../regenerate from src/dtor.cpp with
#   powerpc-linux-gnu-g++ -Os -meabi -msdata=eabi -G 8 -fno-exceptions -fno-rtti -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - dtor.cpp
	.file	"dtor.cpp"
	.machine ppc
	.section	".text"
	.section	.text._ZN7CounterD2Ev,"axG",@progbits,_ZN7CounterD5Ev,comdat
	.align 2
	.weak	_ZN7CounterD2Ev
	.type	_ZN7CounterD2Ev, @function
_ZN7CounterD2Ev:
	lwz 9,_ZL9destroyed@sda21(0)
	addi 9,9,1
	stw 9,_ZL9destroyed@sda21(0)
	blr
	.size	_ZN7CounterD2Ev,.-_ZN7CounterD2Ev
	.weak	_ZN7CounterD1Ev
	.set	_ZN7CounterD1Ev,_ZN7CounterD2Ev
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-8(1)
	mflr 0
	mr 4,3
	li 5,0
	stw 0,12(1)
.L3:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L4
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	li 5,1
	la 4,.LC0@l(4)
	li 3,1
	bl sys_write
	lwz 0,12(1)
	li 3,1
	addi 1,1,8
	mtlr 0
	blr
.L4:
	addi 5,5,1
	b .L3
	.size	Fault,.-Fault
	.section	.rodata.str1.1
.LC1:
	.string	"constructor"
.LC2:
	.string	"destructor"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lwz 9,_ZL11constructed@sda21(0)
	mflr 0
	stwu 1,-16(1)
	cmpwi 0,9,1
	stw 0,20(1)
	stw 31,12(1)
	bne- 0,.L7
	lwz 9,counter@sda21(0)
	cmpwi 0,9,41
	bne+ 0,.L7
	bl RunExitFunctions
	li 31,0
	cmpwi 0,3,1
	bne- 0,.L8
	lwz 9,_ZL9destroyed@sda21(0)
	cmpwi 0,9,1
	bne+ 0,.L8
.L11:
	li 3,42
.L6:
	addi 11,1,16
	b _restgpr_31_x
.L7:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
	bl RunExitFunctions
	cmpwi 0,3,1
	bne- 0,.L8
	lwz 9,_ZL9destroyed@sda21(0)
	cmpwi 0,9,1
	bne+ 0,.L8
.L10:
	cmpwi 0,31,0
	beq- 0,.L11
	li 3,1
	b .L6
.L8:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
	b .L10
	.size	main,.-main
	.align 2
	.type	_GLOBAL__sub_I_counter, @function
_GLOBAL__sub_I_counter:
	li 9,41
	lis 3,_ZN7CounterD1Ev@ha
	stw 9,counter@sda21(0)
	la 5,__dso_handle@sda21(0)
	lwz 9,_ZL11constructed@sda21(0)
	la 4,counter@sda21(0)
	la 3,_ZN7CounterD1Ev@l(3)
	addi 9,9,1
	stw 9,_ZL11constructed@sda21(0)
	b __cxa_atexit
	.size	_GLOBAL__sub_I_counter,.-_GLOBAL__sub_I_counter
	.section	.init_array,"aw"
	.align 2
	.long	_GLOBAL__sub_I_counter
	.globl counter
	.section	.sbss,"aw",@nobits
	.align 2
	.type	counter, @object
	.size	counter, 4
counter:
	.zero	4
	.type	_ZL9destroyed, @object
	.size	_ZL9destroyed, 4
_ZL9destroyed:
	.zero	4
	.type	_ZL11constructed, @object
	.size	_ZL11constructed, 4
_ZL11constructed:
	.zero	4
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
