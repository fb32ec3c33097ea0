// The entry points of the command-inserter library: initialization against
// a program's link window, the recorder objects, and the conversions.
#include "recorder.h"
#include "standin_failure.h"

#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <cstring>

namespace {

int g_initializations; // successful ones not yet shut down
int g_shutdownCalls;

bool IsLinkWindow(HWND window)
{
    char className[64];
    return IsWindow(window) && GetClassNameA(window, className, sizeof className) != 0 &&
           lstrcmpiA(className, KD_LINKWND_CLASS) == 0;
}

} // namespace

// Programs that load this library from the shared-code folder then load
// kdcore70 and rtlib70 by plain name; those loads find the two because they
// came into the process as imports of this library.
extern "C" const void* const g_sharedCodeImports[] = {
    reinterpret_cast<const void*>(&K6azTowz),
    reinterpret_cast<const void*>(&KpidLibraryLoad),
};

extern "C" {

BOOL WINAPI CMDINSInitialization(HWND linkWindow, LPCSTR language)
{
    if (StandinMustFail("CMDINSInitialization") || !IsLinkWindow(linkWindow) || language == nullptr ||
        strcmp(language, KD_LANG_US) != 0)
        return FALSE;
    ++g_initializations;
    return TRUE;
}

void WINAPI CMDINSShutdown(void)
{
    ++g_shutdownCalls;
    if (g_initializations > 0)
        --g_initializations;
}

CMDINSRECORDER* WINAPI CMDINSObjectCreate(int kind)
{
    if (StandinMustFail("CMDINSObjectCreate") || kind != CMDINS_KIND_RECORDER || g_initializations == 0)
        return nullptr;
    return CreateRecorderObject();
}

void WINAPI CMDINSObjectRelease(CMDINSRECORDER* object)
{
    ReleaseRecorderObject(object);
}

DWORD WINAPI CMDINSGetProducts(void)
{
    return 0;
}

void WINAPI CMDINSazTowz(LPCSTR source, LPWSTR destination)
{
    K6azTowz(source, destination);
}

void WINAPI CMDINSwzToaz(LPCWSTR source, LPSTR destination)
{
    K6wzToaz(source, destination);
}

int WINAPI CMDINSTestShutdownCount(void)
{
    return g_shutdownCalls;
}

int WINAPI CMDINSTestLiveObjectCount(void)
{
    return LiveRecorderCount();
}

} // extern "C"
