#include "suite/wordprocessor/button_bar.h"

#include "suite/exthost/dyna_command_info.h"
#include "suite/include/scwin32.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
const char kBarClass[] = "LexaroButtonBar";
const int kButtonWidth = 90;
const int kButtonHeight = 24;
const int kGap = 3;

struct BarState
{
    WORD applicationAtom;
    std::vector<HWND> buttons;
};

void LayOut(const BarState& state)
{
    for (size_t i = 0; i < state.buttons.size(); ++i)
        MoveWindow(state.buttons[i], kGap + static_cast<int>(i) * (kButtonWidth + kGap), kGap, kButtonWidth,
                   kButtonHeight, TRUE);
}

void InsertButton(HWND bar, BarState& state, WORD id, WORD position)
{
    std::string text = DynaCommandButtonText(state.applicationAtom, id);
    HWND button = CreateWindowA("BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, kButtonWidth,
                                kButtonHeight, bar, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
    state.buttons.insert(state.buttons.begin() + std::min<size_t>(position, state.buttons.size()), button);
    LayOut(state);
}

LRESULT CALLBACK ButtonBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    BarState* state = reinterpret_cast<BarState*>(GetWindowLongPtrA(bar, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(bar, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case PIDBBM_BTN_INSERT:
        if (state && LOWORD(lParam) == BB_INSERTBEFOREPOSITION)
            InsertButton(bar, *state, static_cast<WORD>(wParam), HIWORD(lParam));
        return 1;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED)
            PostMessageA(GetParent(bar), WM_COMMAND, LOWORD(wParam), 0);
        return 0;
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrA(bar, GWLP_USERDATA, 0);
        break;
    }
    return DefWindowProcA(bar, message, wParam, lParam);
}
}

HWND CreateButtonBar(HWND parent, WORD applicationAtom)
{
    WNDCLASSA barClass = {};
    barClass.lpfnWndProc = ButtonBarProc;
    barClass.hInstance = GetModuleHandleA(nullptr);
    barClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    barClass.lpszClassName = kBarClass;
    RegisterClassA(&barClass);
    BarState* state = new BarState{applicationAtom, {}};
    HWND bar = CreateWindowA(kBarClass, "Main Bar", WS_CHILD | WS_VISIBLE, 0, 0, 100, kButtonBarHeight, parent,
                             nullptr, barClass.hInstance, state);
    if (!bar)
        delete state;
    return bar;
}
