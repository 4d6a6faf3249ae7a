/* A part of a program that only registers itself: its constructors are
   the only way in, as nothing names its functions or data. */
extern int registered;

__attribute__((constructor)) static void Register(void) { registered += 40; }
__attribute__((constructor)) static void RegisterAgain(void) { registered += 2; }
