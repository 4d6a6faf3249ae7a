/* Shared by both files of the C program. */
struct Reading {
  const char* name;
  double value;
};
extern const struct Reading kReadings[];
extern const int kReadingCount;
extern double weights[4];
extern double sums[4];
extern int visits;
extern short small_scale;
double Weighted(int i);
int Calls(void);
long sys_write(int fd, const char* text, unsigned long size);
