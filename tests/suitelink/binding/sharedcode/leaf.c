/* A library that is only found while the shared-code folder is current. */
#include <windows.h>

__declspec(dllexport) int SbLeafValue(void)
{
    return 42;
}
