# Last in link order: the end mark of the constructor table (start.s has
# the first).
        .section .init_array,"aw"
        .globl  __ctor_table_end
__ctor_table_end:

        .section .note.GNU-stack,"",@progbits
