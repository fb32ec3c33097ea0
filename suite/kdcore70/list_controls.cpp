// The controls built on the system's combo box and list box: the combo box
// that takes its items as 16-bit text, and the name search list, which
// selects the first name that starts with what the user typed.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

#include <string>

namespace {
// Keys typed within this time of each other make one name.
constexpr DWORD kTypingPause = 1000;

struct NameSearch
{
    std::string typed;
    DWORD lastKey = 0;
};

void SearchName(HWND list, NameSearch& search, WPARAM character)
{
    DWORD now = GetTickCount();
    if (now - search.lastKey > kTypingPause)
        search.typed.clear();
    search.lastKey = now;
    if (character == VK_BACK) {
        if (!search.typed.empty())
            search.typed.pop_back();
    } else {
        search.typed += char(character);
    }
    if (search.typed.empty())
        return;
    LRESULT found = CallWindowProcA(g_listBase, list, LB_FINDSTRING, WPARAM(-1),
                                    reinterpret_cast<LPARAM>(search.typed.c_str()));
    if (found == LB_ERR)
        return;
    CallWindowProcA(g_listBase, list, LB_SETCURSEL, WPARAM(found), 0);
    if (GetWindowLongA(list, GWL_STYLE) & LBS_NOTIFY)
        NotifyParent(list, LBN_SELCHANGE);
}
}

LRESULT CALLBACK ComboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCDESTROY:
        ForgetControl(combo);
        break;
    case KCOMBO_ADDSTRINGW: {
        char item[KCONTROL_LOG_TEXT * 2];
        NarrowText(reinterpret_cast<LPCWSTR>(lParam), item, sizeof item);
        LogControlMessage(combo, message, wParam, lParam, item);
        if (!lParam)
            return CB_ERR;
        return CallWindowProcA(g_comboBase, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    case CB_SETCURSEL:
        LogControlMessage(combo, message, wParam, lParam);
        break;
    }
    return CallWindowProcA(g_comboBase, combo, message, wParam, lParam);
}

LRESULT CALLBACK NameSearchProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    NameSearch* search = ControlStateFor<NameSearch>(list, message);
    switch (message) {
    case LB_ADDSTRING:
        LogControlMessage(list, message, wParam, lParam, reinterpret_cast<LPCSTR>(lParam));
        break;
    case WM_CHAR:
        if (wParam >= ' ' || wParam == VK_BACK) {
            SearchName(list, *search, wParam);
            return 0;
        }
        break;
    }
    return CallWindowProcA(g_listBase, list, message, wParam, lParam);
}
