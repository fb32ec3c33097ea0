// autoscribe's entry: detection and binding, the link window, the hidden main
// window whose creation opens the command inserter, and the message loop.
#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/detection.h"
#include "inserters/autoscribe/inserter_messages.h"
#include "inserters/autoscribe/main_window.h"
#include "inserters/autoscribe/resource.h"
#include "inserters/autoscribe/settings.h"
#include "inserters/autoscribe/shared_procs.h"

#include "platform/boundary_guard.h"
#include "suitelink/linkwindow/link_window.h"

namespace {
void ReportMissingAtom(DWORD error)
{
    if (IsDebugMode())
        ShowDebugErrorValue(static_cast<long>(error));
}
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_hInstance = instance;
    // Another copy runs: its command inserter comes to the front.
    if (FindWindowA("BRRTWClass", nullptr) != nullptr) {
        ActivateInserter();
        return 0;
    }
    if (!DetectTargetsAndBind())
        return 0;

    LinkWindowRequest request;
    request.instance = instance;
    request.atomName = LoadTitleText();
    request.forwarder = GuardedWindowProc<GenericLinkWndProc>;
    request.savedCell = &lpfnSavedLinkProc;
    request.atomMissing = ReportMissingAtom;
    LinkWindow link = CreateLinkWindow(request);
    if (link.window == nullptr) {
        ShowInserterMessage(IDS_NO_SHARED_CODE);
        return 0;
    }
    hwndLink = link.window;
    wLinkAtom = link.atom;
    wLinkOutCopy = link.linkOut;

    if (!RegisterMainClass(instance))
        return 0;
    if (!CreateMainWindow(instance))
        return 0;

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (g_shared.DBMIsDialogMessage(&message) == 0) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    DestroyLinkWindow(link);
    FreeLibrary(hKdcore);
    return static_cast<int>(message.wParam);
}
