#include "forms/form.h"

#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/notebook.h"
#include "forms/ui_services.h"
#include "platform/boundary_guard.h"

#include <commctrl.h>

#include <algorithm>

namespace forms {

namespace {
void RegisterCommonControls()
{
    static bool registered = false;
    if (registered)
        return;
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_UPDOWN_CLASS | ICC_TREEVIEW_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    registered = ::InitCommonControlsEx(&classes) != FALSE;
}

BOOL CALLBACK CollectEnabledWindow(HWND window, LPARAM list)
{
    if (::IsWindowVisible(window) && ::IsWindowEnabled(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}
}

TForm::TForm(std::string name, std::string caption, int width, int height, TBorderIcons icons)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_width(width), m_height(height), m_icons(icons)
{
}

TForm::~TForm()
{
    // The controls of a derived form are gone already: the window's last
    // messages must not reach them.
    m_created = false;
    if (m_handle != nullptr)
        ::DestroyWindow(m_handle);
}

DWORD TForm::Style() const
{
    DWORD style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_3DLOOK;
    if (m_icons != TBorderIcons::None)
        style |= WS_SYSMENU;
    return style;
}

DWORD TForm::ExStyle() const
{
    // Set outright: not every system turns the template's DS_CONTEXTHELP into it.
    return m_icons == TBorderIcons::SystemMenuAndHelp ? WS_EX_CONTEXTHELP : 0;
}

void TForm::Add(TControl& control, const Bounds& bounds, TNotebookPage* page)
{
    control.m_form = this;
    control.m_bounds = bounds;
    if (page != nullptr)
        page->Notebook().Place(control, *page);
    m_controls.push_back({&control, m_nextId});
    m_nextId = static_cast<WORD>(m_nextId + control.IdCount());
}

TControl* TForm::Find(const std::string& name) const
{
    for (const Placed& placed : m_controls)
        if (placed.control->Name() == name)
            return placed.control;
    return nullptr;
}

std::vector<TControl*> TForm::Controls() const
{
    std::vector<TControl*> controls;
    for (const Placed& placed : m_controls)
        controls.push_back(placed.control);
    return controls;
}

void TForm::Create()
{
    if (m_created)
        return;
    RegisterCommonControls();
    DialogTemplate dialog(Style(), ExStyle(), m_caption, Bounds{0, 0, m_width, m_height});
    for (const Placed& placed : m_controls)
        placed.control->AddItems(dialog, placed.firstId);
    m_template = &dialog;
    ::CreateDialogIndirectParamA(::GetModuleHandleA(nullptr), dialog.Get(), nullptr, Guarded<DialogProc>,
                                 reinterpret_cast<LPARAM>(this));
    m_template = nullptr;
    if (m_handle == nullptr)
        return;
    CentreOnScreen();
    for (const Placed& placed : m_controls) {
        placed.control->Attach(m_handle, placed.firstId);
        auto* button = dynamic_cast<TButton*>(placed.control);
        if (button != nullptr && button->Default)
            ::SendMessageA(m_handle, DM_SETDEFID, placed.firstId, 0);
    }
    AddHints();
    m_created = true;
}

void TForm::CentreOnScreen()
{
    RECT screen;
    RECT window;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    ::GetWindowRect(m_handle, &window);
    int left = screen.left + ((screen.right - screen.left) - (window.right - window.left)) / 2;
    int top = screen.top + ((screen.bottom - screen.top) - (window.bottom - window.top)) / 2;
    ::SetWindowPos(m_handle, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::AddHints()
{
    for (const Placed& placed : m_controls) {
        TControl& control = *placed.control;
        if (control.Hint.empty() || control.Handle() == nullptr)
            continue;
        if (m_hints == nullptr)
            m_hints = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_handle, nullptr,
                                        ::GetModuleHandleA(nullptr), nullptr);
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = m_handle;
        tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
        tool.lpszText = const_cast<LPSTR>(control.Hint.c_str());
        ::SendMessageA(m_hints, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

std::string TForm::Caption() const
{
    return m_caption;
}

void TForm::SetCaption(const std::string& caption)
{
    m_caption = caption;
    if (m_handle != nullptr)
        ::SetWindowTextA(m_handle, caption.c_str());
}

void TForm::Show()
{
    Create();
    m_closeRequested = false;
    Fire(OnShow);
    // A form closed by its own OnShow stays hidden.
    if (!m_closeRequested && m_handle != nullptr)
        ::ShowWindow(m_handle, SW_SHOW);
}

void TForm::Hide()
{
    if (m_handle != nullptr)
        ::ShowWindow(m_handle, SW_HIDE);
}

bool TForm::Visible() const
{
    return m_handle != nullptr && ::IsWindowVisible(m_handle);
}

int TForm::ShowModal()
{
    return Ui().ShowModal(*this);
}

void TForm::BeginModal()
{
    m_modal = true;
    m_modalResult = mrNone;
    Show();
}

int TForm::EndModal()
{
    Fire(OnClose);
    Hide();
    m_modal = false;
    return m_modalResult;
}

int TForm::RunModal()
{
    Create();
    std::vector<HWND> disabled;
    ::EnumThreadWindows(::GetCurrentThreadId(), Guarded<CollectEnabledWindow>, reinterpret_cast<LPARAM>(&disabled));
    disabled.erase(std::remove(disabled.begin(), disabled.end(), m_handle), disabled.end());
    for (HWND window : disabled)
        ::EnableWindow(window, FALSE);
    BeginModal();
    MSG message;
    while (m_modalResult == mrNone) {
        if (::GetMessageA(&message, nullptr, 0, 0) <= 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            m_modalResult = mrCancel;
            break;
        }
        if (!::IsDialogMessageA(m_handle, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
    // Enabled again before the form hides, so the activation goes back to them.
    for (HWND window : disabled)
        ::EnableWindow(window, TRUE);
    return EndModal();
}

void TForm::Close()
{
    m_closeRequested = true;
    if (m_modal) {
        if (m_modalResult == mrNone)
            m_modalResult = mrCancel;
        return;
    }
    Fire(OnClose);
    Hide();
    if (Application().MainForm() == this)
        Application().Terminate();
}

void TForm::Escape()
{
    for (const Placed& placed : m_controls) {
        auto* button = dynamic_cast<TButton*>(placed.control);
        if (button != nullptr && button->Cancel) {
            button->Click();
            return;
        }
    }
}

TControl* TForm::ControlOfId(int id, int& offset) const
{
    for (const Placed& placed : m_controls) {
        offset = id - placed.firstId;
        if (offset >= 0 && offset < placed.control->IdCount())
            return placed.control;
    }
    return nullptr;
}

TControl* TForm::ControlOfWindow(HWND window) const
{
    for (const Placed& placed : m_controls)
        for (HWND own : placed.control->m_windows)
            if (own == window)
                return placed.control;
    return nullptr;
}

INT_PTR CALLBACK TForm::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        auto* form = reinterpret_cast<TForm*>(lParam);
        form->m_handle = dialog;
        form->m_template->CreateItems(dialog, ScreenDpi());
        return TRUE;
    }
    auto* form = reinterpret_cast<TForm*>(::GetWindowLongPtrA(dialog, DWLP_USER));
    if (form == nullptr || !form->m_created)
        return FALSE;
    return form->Dispatch(message, wParam, lParam);
}

INT_PTR TForm::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        int offset = 0;
        if (TControl* control = ControlOfId(id, offset)) {
            control->Command(offset, HIWORD(wParam));
            return TRUE;
        }
        if (id == IDCANCEL)
            Escape();
        return TRUE;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        int offset = 0;
        if (TControl* control = ControlOfId(static_cast<int>(header->idFrom), offset)) {
            ::SetWindowLongPtrA(m_handle, DWLP_MSGRESULT, control->Notify(header));
            return TRUE;
        }
        return FALSE;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (TControl* control = ControlOfWindow(reinterpret_cast<HWND>(lParam))) {
            control->Scroll(LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
            return TRUE;
        }
        return FALSE;
    case WM_CONTEXTMENU:
        if (TControl* control = ControlOfWindow(reinterpret_cast<HWND>(wParam))) {
            POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            return control->ContextMenu(at) ? TRUE : FALSE;
        }
        return FALSE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        int offset = 0;
        if (TControl* control = ControlOfId(static_cast<int>(item->CtlID), offset)) {
            control->DrawItem(*item);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CLOSE:
        Close();
        return TRUE;
    default:
        return FALSE;
    }
}

}
