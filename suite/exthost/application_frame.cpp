#include "suite/exthost/application_frame.h"

#include "suite/exthost/command_focus.h"
#include "suite/exthost/dyna_command_info.h"
#include "suite/exthost/menu_bar.h"
#include "suite/exthost/owned_windows.h"

bool OpenApplicationFrame(ApplicationFrame& frame, const std::string& title, const std::string& library)
{
    ExtensionHost& host = frame.host;
    LoadStatus status = host.Load(library);
    if (status != LoadStatus::Loaded) {
        std::string text = library + ": " + LoadStatusText(status);
        MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
        return false;
    }
    SetWindowTextA(host.window(), title.c_str());
    host.DeliverMenuLoad(&frame.menu);
    WORD atom = host.applicationAtom();
    SetMenu(host.window(), BuildMenuBar(frame.menu, [atom](WORD id) { return DynaCommandMenuText(atom, id); }));
    host.SetMessageHandler([&host](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        if (message == WM_COMMAND && HIWORD(wParam) == 0) {
            FocusFrameForCommand(host.window());
            host.DeliverToken(LOWORD(wParam));
            result = 0;
            return true;
        }
        if (KeepOwnedWindowsAbove(host.window(), message, wParam)) {
            result = 0;
            return true;
        }
        if (message == WM_DESTROY)
            PostQuitMessage(0);
        return false;
    });
    ShowWindow(host.window(), SW_SHOW);
    return true;
}

int RunApplicationFrame(ApplicationFrame& frame)
{
    frame.host.RunMessageLoop();
    frame.host.SetMessageHandler(nullptr);
    frame.host.Unload();
    return 0;
}
