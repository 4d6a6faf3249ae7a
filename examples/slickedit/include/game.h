/* Holds the number that main.c returns as its exit status. */
#define GAME_LIVES 3
