/* main.c: the application's entry.
   dolphin.h is included through the precompiled prefix file, prefix.pch;
   put further headers the whole project needs in prefix.pch as well. */

int main(void)
{
    OSReport("Welcome to your GAMECUBE application.\n");
    return 0;
}
