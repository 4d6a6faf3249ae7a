#define COUNT 3
# The program: a macro, a conditional branch resolved later, a table of
# addresses and a string.
sum macro reg
 lwz reg,0(r3)
 endm
 .text
 .globl main
main:
 lis r3,table@ha
 addi r3,r3,table@l
 sum r4
 bl helper
 cmpwi r4,COUNT
 bne done
 nop
done: blr
 .globl helper
helper:
 li r5,COUNT
 blr
 .data
 .globl table
table: .long 40, 2, helper, main
message: .asciz "digest"
 .align 2
