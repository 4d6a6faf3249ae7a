    macro swap a, b
swap macro a, b
 local tmp
tmp: xor a,a,b
 .long narg, \0
 endm
 .macro om p=5, q
 li r3,\p
 addi r3,r3,\q
 .long \@
 .endm
 .text
 swap.w r3,<r4,r5>
 om q=2
 rept 3
 nop
 endr
 irp r, 5, 6
 li r\r, 0
 endr
 irpc c, "ab"
 .byte '\c'
 endr
x equ 3
 if x>2
 li r0,1
 elseif x
 li r0,2
 else
 li r0,3
 endif
 ifdef x
 ifc a,A
 nop
 endc
 endif
reg textequ "r9"
 li reg,5
