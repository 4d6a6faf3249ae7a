# Start-up: calls into the other object and the library, reaches data by
# its high-adjusted and low halves, and loops.
 .text
 .globl __start
 .extern main
 .extern lib_sum
__start:
 lis r1,stack_top@ha
 addi r1,r1,stack_top@l
 bl main
 bl lib_sum
 lis r4,counter@h
 ori r4,r4,counter@l
 stw r3,0(r4)
loop: b loop
 .data
 .globl counter
counter: .long 0
 .long __start
 .bss
 .space 256
stack_top: .space 16
