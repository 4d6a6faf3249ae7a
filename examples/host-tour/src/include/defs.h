/* Defines one integer constant; including it twice is harmless, since the redefinition is
   identical. */
#define ANSWER 42
