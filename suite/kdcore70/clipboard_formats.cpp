// The word processor's clipboard formats, the same number in every process.
#include "suite/include/kdcore70.h"

extern "C" UINT WINAPI KclpCf_lx7doc(void)
{
    return RegisterClipboardFormatA("Lexaro 7 Document Fragment");
}

extern "C" UINT WINAPI KclpCf_lx7text(void)
{
    return RegisterClipboardFormatA("Lexaro 7 Text");
}
