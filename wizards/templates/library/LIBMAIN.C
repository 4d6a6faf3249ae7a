/* libmain.c: a placeholder so that the new library builds.
   Replace this file with the library's own source files. */

void LibMain(void)
{
    OSReport("LibMain\n");
}
