/* A library beside the test program, found by plain name. */
#include <windows.h>

__declspec(dllexport) int SbPlainValue(void)
{
    return 7;
}
