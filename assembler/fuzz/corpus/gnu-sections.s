]€ # the fuzzer reads its first two bytes: big-endian Gekko, GNU mode
.text
f: nop
bl g@local
bl f@local+4
.section .m,"awo",%progbits,f
.long f@fixup
.section .m,"awo",%progbits,later
.long 1@fixup
.section .b,"adw",%nobits,3
.zero 4
.section .text,"axG",%progbits,grp,comdat
.pushsection .note.x,"?","note"
.uleb128 1f-0f, 300, -1
.sleb128 0f-1f, -65
.popsection
0: .byte 2
1: .byte 3
.section .u,"a",unique,7
.section .text,"0x04000006"
.data
.long .startof.(.text), .sizeof.(.data)
.type c,@common
.comm d,4
.type d,STT_COMMON
.struct 4
s1: .space 4
s2:
.previous
.long s2
later:
