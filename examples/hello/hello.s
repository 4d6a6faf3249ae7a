# A tiny program: __start calls main, which sums a table of words.
        .text
        .globl __start
__start:
        bl      main
loop:   b       loop

        .globl main
main:
        lis     r3, table@ha
        addi    r3, r3, table@l
        lwz     r4, 0(r3)
        lwz     r5, 4(r3)
        add     r3, r4, r5
        blr

        .data
        .globl table
table:  .long   40, 2
