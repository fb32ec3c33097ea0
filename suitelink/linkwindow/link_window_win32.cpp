#include "suitelink/linkwindow/link_window.h"

namespace {
// The command-line switches the shared code looks for.
const LPCSTR kTaskSwitches[] = {"LXCWIN", "LXC", nullptr};
}

LinkWindow CreateLinkWindow(const LinkWindowRequest& request)
{
    LinkWindow link;
    LINKWNDPARAM record;
    ZeroMemory(&record, sizeof record);
    if (request.allocTaskParam != nullptr) {
        record.dwTaskParam = request.allocTaskParam();
        if (request.findParams != nullptr) {
            request.findParams(request.commandLine, kTaskSwitches, request.findParamsExtra, record.dwTaskParam, 0);
        }
    }
    record.lpfnLinkWndProc = request.forwarder;
    record.lplpfnSaved = request.savedCell;
    record.hInstance = request.instance;
    lstrcpyA(record.szLang, KD_LANG_US);
    link.atom = GlobalAddAtomA(request.atomName);
    if (link.atom == 0 && request.atomMissing != nullptr)
        request.atomMissing(GetLastError());
    record.wAtom = link.atom;
    link.window = CreateWindowExA(0, KD_LINKWND_CLASS, KD_LINKWND_TITLE, WS_POPUP, -10, -10, 1, 1, nullptr, nullptr,
                                  request.instance, &record);
    link.linkOut = record.wLinkOut;
    if (link.window == nullptr) {
        if (link.atom != 0)
            GlobalDeleteAtom(link.atom);
        link.atom = 0;
    }
    return link;
}

void DestroyLinkWindow(LinkWindow& link)
{
    if (link.window != nullptr && IsWindow(link.window))
        DestroyWindow(link.window);
    if (link.atom != 0)
        GlobalDeleteAtom(link.atom);
    link = LinkWindow();
}

LRESULT ForwardLinkMessage(WNDPROC saved, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (saved == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    return CallWindowProcA(saved, window, message, wParam, lParam);
}
