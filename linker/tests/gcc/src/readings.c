/* Tables and doubles across two files, zero and set data, string literals
   and a function-local static. Prints each reading and exits with 42 when
   every part holds. */
#include "readings.h"

static unsigned long Length(const char* s) {
  unsigned long n = 0;
  while (s[n] != 0) ++n;
  return n;
}

static void Print(const char* s) { sys_write(1, s, Length(s)); }

static void PrintNumber(long v) {
  char digits[16];
  int at = sizeof digits;
  digits[--at] = 0;
  do {
    digits[--at] = (char)('0' + v % 10);
    v /= 10;
  } while (v != 0);
  Print(digits + at);
}

static int Next(void) {
  static int serial = 40;
  return ++serial;
}

int zeroed[8];
long long wide = 0x100000002LL;

int main(void) {
  double total = 0;
  int status = 0;
  for (int i = 0; i < kReadingCount; ++i) {
    double w = Weighted(i);
    Print(kReadings[i].name);
    Print(i % 2 == 0 ? " even " : " odd ");
    PrintNumber((long)(w * 100));
    Print("\n");
    total += w;
  }
  Print("total ");
  PrintNumber((long)(total * 100));
  Print("\n");
  if ((long)(total * 100) == 1250 + 1450 + 150 + 7900) status += 10;
  if (visits == 4 && Calls() == 4 && sums[3] == 79.0) status += 10;
  for (int i = 0; i < 8; ++i) status += zeroed[i];
  if (Next() == 41 && Next() == 42) status += 10;
  if (small_scale == 3 && (wide >> 32) == 1 && (int)wide == 2) status += 12;
  return status;
}
