// The suite's shared message, task parameters, message box and the entries
// that are bound but never called.
#include "suite/include/kdcore70.h"

#include <atomic>

namespace {
const char SHARED_MESSAGE_NAME[] = "KdCore70SharedMessage";
std::atomic<DWORD> g_lastTaskParam{0};
}

extern "C" UINT WINAPI KshSharedMsg(void)
{
    return RegisterWindowMessageA(SHARED_MESSAGE_NAME);
}

extern "C" DWORD WINAPI KutlAllocTaskParam(void)
{
    DWORD task = ++g_lastTaskParam;
    return task ? task : ++g_lastTaskParam;
}

// The command line's link options mean nothing to the stand-in.
extern "C" DWORD WINAPI KutlFindParams(LPSTR, const LPCSTR*, LPSTR, DWORD, DWORD)
{
    return 0;
}

extern "C" int WINAPI KmbMsgBox(HINSTANCE, HINSTANCE, LPCSTR caption, LPCSTR text, UINT style, DWORD, HWND owner)
{
    return MessageBoxA(owner, text, caption, style);
}

extern "C" DWORD WINAPI KshSystemTimeStamp(void)
{
    return 0;
}

extern "C" DWORD WINAPI KfsPathSplit(void)
{
    return 0;
}
