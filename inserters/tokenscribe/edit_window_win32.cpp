#include "edit_window.h"

#include "compiler_choice.h"
#include "inserter_box.h"
#include "platform/boundary_guard.h"

#include <cstring>

HWND g_frame = nullptr;
HWND g_edit = nullptr;

namespace {

const char* FramePattern(int compiler)
{
    switch (compiler) {
    case kCompilerVisualCpp:
        return "Afx:400000:8:";
    case kCompilerBorland:
        return "CPPFRAME";
    case kCompilerDelphi:
        return "TEditWindow";
    default:
        return nullptr;
    }
}

struct FrameSearch
{
    const char* pattern;
    HWND found;
};

BOOL CALLBACK MatchFrame(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<FrameSearch*>(lParam);
    char className[256] = "";
    GetClassNameA(window, className, 256);
    if (std::strstr(className, search->pattern) == nullptr)
        return TRUE;
    // Other programs built on the same class library have such frames too.
    if (std::strcmp(search->pattern, "Afx:400000:8:") == 0 &&
        FindWindowExA(window, nullptr, "MDIClient", nullptr) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND Child(HWND parent, const char* className)
{
    return parent != nullptr ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

HWND ActiveMdiChild(HWND frame)
{
    HWND client = Child(frame, "MDIClient");
    return client != nullptr ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

HWND EditWindowOf(HWND frame, int compiler)
{
    switch (compiler) {
    case kCompilerVisualCpp:
        return Child(Child(ActiveMdiChild(frame), "AfxMDIFrame40"), "Afx:400000:8");
    case kCompilerBorland:
        return Child(ActiveMdiChild(frame), "EditWindClass");
    case kCompilerDelphi:
        return Child(frame, "TEditControl");
    default:
        return nullptr;
    }
}

// A window handle outlives its window and may name another one later.
HWND KeptEditWindow()
{
    return g_edit != nullptr && IsWindow(g_edit) ? g_edit : nullptr;
}

}

HWND FindEditWindow(int compiler)
{
    if (g_frame != nullptr && g_edit != nullptr && IsWindow(g_frame) && IsWindow(g_edit))
        return g_edit;
    const char* pattern = FramePattern(compiler);
    if (pattern == nullptr)
        return KeptEditWindow();
    FrameSearch search = {pattern, nullptr};
    EnumWindows(Guarded<MatchFrame>, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr)
        return KeptEditWindow();
    g_frame = search.found;
    HWND edit = EditWindowOf(g_frame, compiler);
    if (edit == nullptr)
        return KeptEditWindow();
    g_edit = edit;
    return g_edit;
}

void ForgetEditWindows()
{
    g_frame = nullptr;
    g_edit = nullptr;
}

void ShowCompilerNotRunning()
{
    ShowInserterBox("Either the compiler you chose is not running or\nan edit window in the compiler is not displayed!",
                    "Insert Token Information");
}
