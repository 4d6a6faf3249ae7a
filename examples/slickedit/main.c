/*
 * Ends at once with status 3, taken from the included header.
 */
#include "game.h"

int main(void) { return GAME_LIVES; }
