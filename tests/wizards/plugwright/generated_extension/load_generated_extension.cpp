// Loads the built sample extensions in the stand-in host as the suite's
// applications would and checks what they made: the full one's dynamic
// commands, menu, buttons and handlers, and the watcher's one handler; each
// declines the other application. The Delphi projects' handlers show their
// boxes with ShowMessage, captioned with the library's name.
// Usage: load_generated_extension <folder of the built DLLs> [delphi]
#include "sample_extension.h"

#include "suite/exthost/extension_host.h"
#include "suite/exthost/proc_cast.h"
#include "suite/include/lxlx7us.h"
#include "suite/include/scwin32.h"
#include "tests/support/box_catcher.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace sample_extension;

namespace {
int g_failures = 0;
bool g_delphi = false;

// The caption of a handler's box in the project.
const char* HandlerCaption(const char* project)
{
    return g_delphi ? project : "Menu";
}

void Check(bool condition, const std::string& what)
{
    if (!condition) {
        std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        ++g_failures;
    }
}

std::wstring Wide(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

// The button bar's window: records the buttons inserted into it.
std::vector<WPARAM> g_insertedButtons;

LRESULT CALLBACK BarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == PIDBBM_BTN_INSERT) {
        g_insertedButtons.push_back(wParam);
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeBar()
{
    WNDCLASSA barClass = {};
    barClass.lpfnWndProc = BarProc;
    barClass.hInstance = GetModuleHandleA(nullptr);
    barClass.lpszClassName = "SampleButtonBar";
    RegisterClassA(&barClass);
    return CreateWindowA("SampleButtonBar", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, barClass.hInstance,
                         nullptr);
}

DWORD DeliverBarLoad(ExtensionHost& host, const wchar_t* barName, HWND bar)
{
    LXBBAR_THIRDPARTY info = {const_cast<LPWZ>(barName), bar, nullptr};
    DATABLOCK entry = {};
    entry.dwType = eParmAny;
    entry.uData.lpvPtr = &info;
    return host.DeliverToken(BBARLOAD_TKN, {entry});
}

void CheckCommands(HMODULE core, WORD appAtom, WORD ids[3])
{
    auto getTheta = ProcAs<PFN_KdTestGetDynaTheta>(GetProcAddress(core, "KdTestGetDynaTheta"));
    Check(getTheta != nullptr, "the stand-in shared code answers for its commands");
    if (!getTheta)
        return;
    struct Expected
    {
        const char* name;
        std::wstring menuText, buttonText, hint;
        bool bitmap;
    } expected[] = {
        {kPopup, Wide(kPopupText), L"", L"", false},
        {kRun, Wide(kRunText), L"Run", Wide(kRunHint), true},
        {kBar, L"", L"Bar", Wide(kBarHint), false},
    };
    for (int index = 0; index < 3; ++index) {
        KTHETAINFO info = {};
        std::string which = std::string("command ") + expected[index].name;
        if (!getTheta(appAtom, index, &info)) {
            Check(false, which + " was made");
            continue;
        }
        ids[index] = info.wTempId;
        Check(info.wzName == Wide(expected[index].name), which + ": its name");
        Check(info.wzMenuText == expected[index].menuText, which + ": its menu text");
        Check(info.wzButtonText == expected[index].buttonText, which + ": its button text");
        Check(info.wzHint == expected[index].hint, which + ": its hint");
        Check((info.hBitmap != nullptr) == expected[index].bitmap, which + ": its bitmap from the resource script");
    }
    KTHETAINFO none = {};
    Check(!getTheta(appAtom, 3, &none), "no further commands");
}

void CheckMenu(ExtensionHost& host, const WORD ids[3])
{
    KMENUOBJECT menu = {};
    host.DeliverMenuLoad(&menu);
    Check(menu.dwCallCount == 3, "three menu calls, got " + std::to_string(menu.dwCallCount));
    struct Call
    {
        WORD op, parent, id, position;
        DWORD flags;
    } expected[] = {
        {KMENUOP_CREATEPOPUP, 0, ids[0], 0, LXMF_POPUP},
        {KMENUOP_ITEMINSERT, LX_ToolsMenu, ids[0], 0xFFFF, LXMF_POPUP | LXMF_BYPOSITION},
        {KMENUOP_ITEMINSERT, ids[0], ids[1], 0, LXMF_BYPOSITION},
    };
    for (DWORD index = 0; index < 3 && index < menu.dwCallCount; ++index) {
        const KMENUCALL& call = menu.calls[index];
        const Call& want = expected[index];
        Check(call.wOp == want.op && call.wParentId == want.parent && call.wId == want.id &&
                  call.wPosition == want.position && call.dwFlags == want.flags,
              "menu call " + std::to_string(index));
    }
}

void CheckWatcher(const std::string& library)
{
    {
        ExtensionHost wordProcessor("Lexaro");
        Check(wordProcessor.Load(library) == LoadStatus::Declined, "the watcher declines the word processor");
    }
    ExtensionHost host("Vizmora");
    LoadStatus status = host.Load(library);
    Check(status == LoadStatus::Loaded, std::string("the watcher loads: ") + LoadStatusText(status));
    if (status != LoadStatus::Loaded)
        return;
    BoxCatcher boxes;
    KMENUOBJECT menu = {};
    host.DeliverMenuLoad(&menu);
    Check(menu.dwCallCount == 0, "the watcher adds no menu items");
    Check(host.DeliverToken(kWatcherCommandId) == DLL_HAN_NOT_HANDLED, "the watched command is passed on");
    Check(boxes.boxes() == std::vector<CaughtBox>{{HandlerCaption(kWatcherProject), kWatcherCommand}},
          "the watcher's handler ran");
}
}

int main(int argc, char** argv)
{
    g_delphi = argc == 3 && std::string(argv[2]) == "delphi";
    if (argc != 2 && !g_delphi) {
        std::fprintf(stderr, "usage: load_generated_extension <folder> [delphi]\n");
        return 2;
    }
    std::string folder = std::string(argv[1]) + "\\";
    CheckWatcher(folder + kWatcherProject + ".dll");
    std::string library = folder + kProject + ".dll";
    {
        ExtensionHost presentation("Vizmora");
        Check(presentation.Load(library) == LoadStatus::Declined, "the presentation program is declined");
    }
    ExtensionHost host("Lexaro");
    LoadStatus status = host.Load(library);
    Check(status == LoadStatus::Loaded, std::string("loads: ") + LoadStatusText(status));
    if (status != LoadStatus::Loaded)
        return 1;
    Check(host.entryResults().compatibility == 1, "the word processor is accepted");

    WORD ids[3] = {};
    CheckCommands(GetModuleHandleA(KDCORE70_DLL), host.applicationAtom(), ids);
    CheckMenu(host, ids);

    HWND bar = MakeBar();
    DeliverBarLoad(host, L"Tessary Bar", bar);
    Check(g_insertedButtons.empty(), "no buttons on the Tessary Bar");
    DeliverBarLoad(host, L"Main Bar", bar);
    Check(g_insertedButtons == std::vector<WPARAM>{ids[1], ids[2]}, "the two buttons on another bar");
    DestroyWindow(bar);

    BoxCatcher boxes;
    Check(host.DeliverToken(ids[1]) == DLL_HAN_NO_ERROR, "the item's own command is handled");
    Check(host.DeliverToken(kWatchedId) == DLL_HAN_NOT_HANDLED, "the watched command is passed on");
    Check(host.DeliverToken(LX_SelectWord) == DLL_HAN_NOT_HANDLED, "another command is passed on");
    Check(boxes.boxes() == std::vector<CaughtBox>{{HandlerCaption(kProject), kRun}, {HandlerCaption(kProject), kWatched}},
          "one box per handler");

    UnloadReport report = host.Unload();
    Check(report.wasLoaded && report.exitResult == 1, "unloads through its exit");
    if (g_failures == 0)
        std::printf("the generated extension loads, makes its commands, menu and buttons, and handles its tokens\n");
    return g_failures == 0 ? 0 : 1;
}
