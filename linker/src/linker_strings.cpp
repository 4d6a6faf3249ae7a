// linker_strings
