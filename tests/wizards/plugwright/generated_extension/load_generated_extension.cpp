// Loads the built sample extensions in the stand-in host as the suite's
// applications would and checks what they made: the dynamic commands,
// menus, buttons and handlers of the word processor's and the presentation
// program's projects, and the watcher's one handler; each declines the
// other application. The Delphi projects' handlers show their
// boxes with ShowMessage, captioned with the library's name.
// Usage: load_generated_extension <folder of the built DLLs> [delphi]
#include "tests/wizards/plugwright/generated_extension/sample_extension.h"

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

// Loads the library into the host after the other application declined it.
bool LoadAfterDecline(ExtensionHost& host, const std::string& library, const char* other)
{
    {
        ExtensionHost declining(other);
        Check(declining.Load(library) == LoadStatus::Declined, library + " declines " + other);
    }
    LoadStatus status = host.Load(library);
    Check(status == LoadStatus::Loaded, library + " loads: " + LoadStatusText(status));
    return status == LoadStatus::Loaded;
}

struct ExpectedCommand
{
    const char* name;
    std::wstring menuText, buttonText, hint;
    bool bitmap;
};

// The dynamic commands the library made for the host's application, in
// order; their ids when all were made.
std::vector<WORD> CheckCommands(const ExtensionHost& host, const std::vector<ExpectedCommand>& expected)
{
    HMODULE core = GetModuleHandleA(KDCORE70_DLL);
    auto getTheta = ProcAs<PFN_KdTestGetDynaTheta>(GetProcAddress(core, "KdTestGetDynaTheta"));
    Check(getTheta != nullptr, "the stand-in shared code answers for its commands");
    if (!getTheta)
        return {};
    std::vector<WORD> ids;
    for (size_t index = 0; index < expected.size(); ++index) {
        const ExpectedCommand& want = expected[index];
        KTHETAINFO info = {};
        std::string which = std::string("command ") + want.name;
        if (!getTheta(host.applicationAtom(), static_cast<int>(index), &info)) {
            Check(false, which + " was made");
            continue;
        }
        ids.push_back(info.wTempId);
        Check(info.wzName == Wide(want.name), which + ": its name");
        Check(info.wzMenuText == want.menuText, which + ": its menu text");
        Check(info.wzButtonText == want.buttonText, which + ": its button text");
        Check(info.wzHint == want.hint, which + ": its hint");
        Check((info.hBitmap != nullptr) == want.bitmap, which + ": its bitmap from the resource script");
    }
    KTHETAINFO none = {};
    Check(!getTheta(host.applicationAtom(), static_cast<int>(expected.size()), &none), "no further commands");
    return ids.size() == expected.size() ? ids : std::vector<WORD>();
}

struct ExpectedMenuCall
{
    WORD op, parent, id, position;
    DWORD flags;
};

void CheckMenu(ExtensionHost& host, const std::vector<ExpectedMenuCall>& expected)
{
    KMENUOBJECT menu = {};
    host.DeliverMenuLoad(&menu);
    Check(menu.dwCallCount == expected.size(),
          std::to_string(expected.size()) + " menu calls, got " + std::to_string(menu.dwCallCount));
    for (DWORD index = 0; index < expected.size() && index < menu.dwCallCount; ++index) {
        const KMENUCALL& call = menu.calls[index];
        const ExpectedMenuCall& want = expected[index];
        Check(call.wOp == want.op && call.wParentId == want.parent && call.wId == want.id &&
                  call.wPosition == want.position && call.dwFlags == want.flags,
              "menu call " + std::to_string(index));
    }
}

// Buttons go on every bar but the Tessary Bar.
void CheckButtons(ExtensionHost& host, const std::vector<WPARAM>& expected)
{
    HWND bar = MakeBar();
    g_insertedButtons.clear();
    DeliverBarLoad(host, L"Tessary Bar", bar);
    Check(g_insertedButtons.empty(), "no buttons on the Tessary Bar");
    DeliverBarLoad(host, L"Main Bar", bar);
    Check(g_insertedButtons == expected, "the buttons on another bar");
    DestroyWindow(bar);
}

void CheckSampler(const std::string& folder)
{
    ExtensionHost host("Lexaro");
    if (!LoadAfterDecline(host, folder + kProject + ".dll", "Vizmora"))
        return;
    Check(host.entryResults().compatibility == 1, "the word processor is accepted");
    std::vector<WORD> ids = CheckCommands(host, {
                                                    {kPopup, Wide(kPopupText), L"", L"", false},
                                                    {kRun, Wide(kRunText), L"Run", Wide(kRunHint), true},
                                                    {kBar, L"", L"Bar", Wide(kBarHint), false},
                                                });
    if (ids.empty())
        return;
    CheckMenu(host, {
                        {KMENUOP_CREATEPOPUP, 0, ids[0], 0, LXMF_POPUP},
                        {KMENUOP_ITEMINSERT, LX_ToolsMenu, ids[0], 0xFFFF, LXMF_POPUP | LXMF_BYPOSITION},
                        {KMENUOP_ITEMINSERT, ids[0], ids[1], 0, LXMF_BYPOSITION},
                    });
    CheckButtons(host, {ids[1], ids[2]});

    BoxCatcher boxes;
    Check(host.DeliverToken(ids[1]) == DLL_HAN_NO_ERROR, "the item's own command is handled");
    Check(host.DeliverToken(kWatchedId) == DLL_HAN_NOT_HANDLED, "the watched command is passed on");
    Check(host.DeliverToken(LX_SelectWord) == DLL_HAN_NOT_HANDLED, "another command is passed on");
    Check(boxes.boxes() ==
              std::vector<CaughtBox>{{HandlerCaption(kProject), kRun}, {HandlerCaption(kProject), kWatched}},
          "one box per handler");

    UnloadReport report = host.Unload();
    Check(report.wasLoaded && report.exitResult == 1, "unloads through its exit");
}

void CheckPresenter(const std::string& folder)
{
    ExtensionHost host("Vizmora");
    if (!LoadAfterDecline(host, folder + kPresenterProject + ".dll", "Lexaro"))
        return;
    std::vector<WORD> ids = CheckCommands(host, {{kMark, Wide(kMarkText), Wide(kMark), Wide(kMarkHint), true}});
    if (ids.empty())
        return;
    CheckMenu(host, {{KMENUOP_ITEMINSERT, kMarkParentId, ids[0], kMarkPosition, LXMF_BYPOSITION}});
    CheckButtons(host, {ids[0]});

    BoxCatcher boxes;
    Check(host.DeliverToken(ids[0]) == DLL_HAN_NO_ERROR, "the presenter's item is handled");
    Check(host.DeliverToken(kPresenterCommandId) == DLL_HAN_NOT_HANDLED,
          "the presenter's watched command is passed on");
    Check(boxes.boxes() == std::vector<CaughtBox>{{HandlerCaption(kPresenterProject), kMark},
                                                  {HandlerCaption(kPresenterProject), kPresenterCommand}},
          "one box per handler of the presenter");
}

void CheckWatcher(const std::string& folder)
{
    ExtensionHost host("Vizmora");
    if (!LoadAfterDecline(host, folder + kWatcherProject + ".dll", "Lexaro"))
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
    CheckWatcher(folder);
    CheckPresenter(folder);
    CheckSampler(folder);
    if (g_failures == 0)
        std::printf("the generated extensions load, make their commands, menus and buttons, and handle their tokens\n");
    return g_failures == 0 ? 0 : 1;
}
