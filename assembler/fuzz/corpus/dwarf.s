 . .file "unit.s"
 .text
 .globl f
f: nop
 .line 10
 blr
 .function "f", f, 8
 .size f, 8
 .type f, @function
 nolist
g: b later
 list
later: blr
 .function "g", g, 4
