 . .section mysec,4,c
 .comm c, 8
 .lcomm l, 4, 8
v equ w+1
w set 3
 .option processor 750|gekko
 ps_add f1,f2,f3
 .option processor reset
 .align 8
 .fill 2,4,7
 .org 64
 .double 1.5
 .float -2
 .previous
 .offset 4
q: .long 0
 .endian little
 .end
