/* Gives one integer constant to the sources that include it. */
#define ANSWER 42
