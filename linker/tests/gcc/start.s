# Start-up code of the compiled test programs, written by hand: sets the
# small-data base registers, calls each constructor between the two marks
# (this file is first in link order, end.s last), runs main and exits with
# its result. The system calls, and the register saves and restores that a
# size-optimised function branches to, come with it.
# A Linux loader maps each segment of the file at the offset of its page:
# every output section this file opens starts on a page of its own, so that
# a link that keeps each section in a segment of its own loads as GNU ld's.
        .section .text,"ax",@progbits
        .p2align 12
        .section .rodata,"a",@progbits
        .p2align 12
        .section .data,"aw",@progbits
        .p2align 12
        .section .sdata,"aw",@progbits
        .p2align 12
        .section .sdata2,"a",@progbits
        .p2align 12
        .section .bss,"aw",@nobits
        .p2align 12
        .section .sbss,"aw",@nobits
        .p2align 12

        .text
        .globl  _start
        .globl  __start
        .type   _start,@function
_start:
__start:
        lis     13,_SDA_BASE_@ha
        addi    13,13,_SDA_BASE_@l
        lis     2,_SDA2_BASE_@ha
        addi    2,2,_SDA2_BASE_@l
        stwu    1,-16(1)
        lis     30,__ctor_table_begin@ha
        addi    30,30,__ctor_table_begin@l
        lis     31,__ctor_table_end@ha
        addi    31,31,__ctor_table_end@l
.Lnext:  cmplw   30,31
        bge     .Ldone
        lwz     0,0(30)
        mtctr   0
        bctrl
        addi    30,30,4
        b       .Lnext
.Ldone:  bl      main
        b       sys_exit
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

# Out-of-line restores that end a size-optimised function: r11 is the
# caller's stack pointer, below which the registers from rN to r31 were
# saved (floating-point ones 8 bytes each); the last returns to the caller.
        .text
        .globl  _restgpr_14_x
        .globl  _restgpr_15_x
        .globl  _restgpr_16_x
        .globl  _restgpr_17_x
        .globl  _restgpr_18_x
        .globl  _restgpr_19_x
        .globl  _restgpr_20_x
        .globl  _restgpr_21_x
        .globl  _restgpr_22_x
        .globl  _restgpr_23_x
        .globl  _restgpr_24_x
        .globl  _restgpr_25_x
        .globl  _restgpr_26_x
        .globl  _restgpr_27_x
        .globl  _restgpr_28_x
        .globl  _restgpr_29_x
        .globl  _restgpr_30_x
        .globl  _restgpr_31_x
_restgpr_14_x:  lwz     14,-72(11)
_restgpr_15_x:  lwz     15,-68(11)
_restgpr_16_x:  lwz     16,-64(11)
_restgpr_17_x:  lwz     17,-60(11)
_restgpr_18_x:  lwz     18,-56(11)
_restgpr_19_x:  lwz     19,-52(11)
_restgpr_20_x:  lwz     20,-48(11)
_restgpr_21_x:  lwz     21,-44(11)
_restgpr_22_x:  lwz     22,-40(11)
_restgpr_23_x:  lwz     23,-36(11)
_restgpr_24_x:  lwz     24,-32(11)
_restgpr_25_x:  lwz     25,-28(11)
_restgpr_26_x:  lwz     26,-24(11)
_restgpr_27_x:  lwz     27,-20(11)
_restgpr_28_x:  lwz     28,-16(11)
_restgpr_29_x:  lwz     29,-12(11)
_restgpr_30_x:  lwz     30,-8(11)
_restgpr_31_x:  lwz     31,-4(11)
        lwz     0,4(11)
        mr      1,11
        mtlr    0
        blr

        .globl  _restfpr_14_x
        .globl  _restfpr_15_x
        .globl  _restfpr_16_x
        .globl  _restfpr_17_x
        .globl  _restfpr_18_x
        .globl  _restfpr_19_x
        .globl  _restfpr_20_x
        .globl  _restfpr_21_x
        .globl  _restfpr_22_x
        .globl  _restfpr_23_x
        .globl  _restfpr_24_x
        .globl  _restfpr_25_x
        .globl  _restfpr_26_x
        .globl  _restfpr_27_x
        .globl  _restfpr_28_x
        .globl  _restfpr_29_x
        .globl  _restfpr_30_x
        .globl  _restfpr_31_x
_restfpr_14_x:  lfd     14,-144(11)
_restfpr_15_x:  lfd     15,-136(11)
_restfpr_16_x:  lfd     16,-128(11)
_restfpr_17_x:  lfd     17,-120(11)
_restfpr_18_x:  lfd     18,-112(11)
_restfpr_19_x:  lfd     19,-104(11)
_restfpr_20_x:  lfd     20,-96(11)
_restfpr_21_x:  lfd     21,-88(11)
_restfpr_22_x:  lfd     22,-80(11)
_restfpr_23_x:  lfd     23,-72(11)
_restfpr_24_x:  lfd     24,-64(11)
_restfpr_25_x:  lfd     25,-56(11)
_restfpr_26_x:  lfd     26,-48(11)
_restfpr_27_x:  lfd     27,-40(11)
_restfpr_28_x:  lfd     28,-32(11)
_restfpr_29_x:  lfd     29,-24(11)
_restfpr_30_x:  lfd     30,-16(11)
_restfpr_31_x:  lfd     31,-8(11)
        lwz     0,4(11)
        mr      1,11
        mtlr    0
        blr

# The first mark of the constructor table.
        .section .init_array,"aw"
        .globl  __ctor_table_begin
__ctor_table_begin:

        .section .note.GNU-stack,"",@progbits
