/* The second file of the C program (readings.c has main): tables of
   readings, some zero (left to uninitialised data), some set, some
   read-only, with doubles. */
#include "readings.h"

const struct Reading kReadings[] = {
    {"north", 12.5}, {"east", 7.25}, {"south", 3.0}, {"west", 19.75},
};
const int kReadingCount = sizeof kReadings / sizeof kReadings[0];
double weights[4] = {1.0, 2.0, 0.5, 4.0};
double sums[4];
int visits;
short small_scale = 3;
static int calls;

double Weighted(int i) {
  ++calls;
  ++visits;
  sums[i] = kReadings[i].value * weights[i];
  return sums[i];
}

int Calls(void) { return calls; }
