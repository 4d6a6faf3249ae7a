 . .text
 .globl f
f: addi r3,r4,-1
 lwz r5,8(r1)
 bne+ f
 lis r3,x@ha
 rlwinm r3,r4,0,0xFF00
 mtsprg 2,r3
 blr
 .data
x: .long f, 1<<4|2, (3+4)*5
 .byte 3:5, 5:2, "ab"
 .asciz "a\n"
