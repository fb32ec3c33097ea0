/* A command-inserter library that lacks CMDINSwzToaz: the holder must refuse
 * it as a whole, although the program never calls that entry. */
#include <windows.h>

__declspec(dllexport) DWORD WINAPI CMDINSGetProducts(void) { return 0; }
__declspec(dllexport) BOOL WINAPI CMDINSInitialization(HWND link, LPCSTR language) { return link != NULL && language != NULL; }
__declspec(dllexport) void* WINAPI CMDINSObjectCreate(int kind) { (void)kind; return NULL; }
__declspec(dllexport) void WINAPI CMDINSObjectRelease(void* object) { (void)object; }
__declspec(dllexport) void WINAPI CMDINSShutdown(void) {}
__declspec(dllexport) void WINAPI CMDINSazTowz(LPCSTR source, LPWSTR destination)
{
    while ((*destination++ = (unsigned char)*source++) != 0)
        ;
}
