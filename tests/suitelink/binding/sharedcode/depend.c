/* A library in the shared-code folder that imports another one from there. */
#include <windows.h>

__declspec(dllimport) int SbLeafValue(void);

__declspec(dllexport) int SbDependValue(void)
{
    return SbLeafValue() + 1;
}
