]€ # the fuzzer reads its first two bytes: big-endian Gekko, GNU mode
.file "x.c"
.text
.set "q-1",5
"a b": li 3,"q-1"@l
.pushsection .foo,1,"a"
.long "a b"+4
.section .g,"axG",@progbits,sig,comdat
1: b 1b; nop
.popsection
.section .g
.p2align 5
.macro m a,b=2
.long \a+\b
.endm
m 1
.irp x,1,2
.byte \x
.endr
.if -0x100000000
.double nan
.endif
.comm c,8,-1
.extern e
.type t,@function
.subsection 1
.balignw 8,0x6000
