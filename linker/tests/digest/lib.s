# A library member: adds the table the program keeps.
 .text
 .globl lib_sum
 .extern table
lib_sum:
 lis r6,table@ha
 lwz r3,table@l(r6)
 lwz r4,4(r6)
 add r3,r3,r4
 blr
 .data
 .globl lib_data
lib_data: .long 7, lib_sum
