// The suite's 16-bit strings: one character per byte each way.
#include "suite/include/kdcore70.h"

extern "C" void WINAPI K6azTowz(LPCSTR source, LPWSTR destination)
{
    if (!destination)
        return;
    const unsigned char* from = reinterpret_cast<const unsigned char*>(source ? source : "");
    while ((*destination++ = *from++) != 0) {
    }
}

extern "C" void WINAPI K6wzToaz(LPCWSTR source, LPSTR destination)
{
    if (!destination)
        return;
    // A character that one byte cannot hold becomes '?', so the copy is
    // never longer than the source.
    for (const WCHAR* from = source ? source : L""; (*destination++ = *from <= 0xFF ? char(*from) : '?') != 0; ++from) {
    }
}

extern "C" int WINAPI kwstrlen(LPCWSTR text)
{
    int count = 0;
    if (text)
        while (text[count])
            ++count;
    return count;
}
