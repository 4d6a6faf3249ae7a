#d#define SIZE 16
#define ADD(a, b) a+b
#define STR(x) #x
#define JOIN(a, b) a ## b
#if defined(__PPCGEKKO__) && SIZE == 16
 .text
 addi r3,r3,ADD(SIZE,1)
#elif __BIG_ENDIAN__
 nop
#else
 trap
#endif
??=define T 3
 .data
 .ascii STR(abc)
 .long JOIN(SI,ZE), __LINE__
#pragma gnu_mode on
1: .long 1b; .long 2f
2: .long 'a
#pragma gnu_mode off
#undef SIZE
#ifndef SIZE
 .long 1
#endif
