/* The module handle and the exit-function list a C++ program's
   destructors are registered with (a C library has them). */
void* __dso_handle = &__dso_handle;

static void (*exits[8])(void*);
static void* arguments[8];
static int count;

int __cxa_atexit(void (*function)(void*), void* argument, void* handle) {
  if (handle != &__dso_handle || count == 8) return -1;
  exits[count] = function;
  arguments[count] = argument;
  ++count;
  return 0;
}

int RunExitFunctions(void) {
  int ran = count;
  while (count > 0) {
    --count;
    exits[count](arguments[count]);
  }
  return ran;
}
