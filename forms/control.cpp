#include "forms/control.h"

#include "forms/form.h"
#include "forms/popup_menu.h"

namespace forms {

std::string TControl::Text() const
{
    HWND window = Handle();
    if (window == nullptr)
        return m_text;
    int length = ::GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int read = ::GetWindowTextA(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(read > 0 ? read : 0));
    return text;
}

void TControl::SetText(const std::string& text)
{
    m_text = text;
    if (Handle() != nullptr && Text() != text)
        ::SetWindowTextA(Handle(), text.c_str());
}

void TControl::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    for (HWND window : m_windows)
        ::EnableWindow(window, enabled);
}

void TControl::SetVisible(bool visible)
{
    m_visible = visible;
    ApplyShowing();
}

void TControl::ApplyShowing()
{
    for (HWND window : m_windows)
        ::ShowWindow(window, Showing() ? SW_SHOWNA : SW_HIDE);
}

void TControl::SetFocus()
{
    if (Handle() != nullptr)
        ::SetFocus(Handle());
}

bool TControl::Focused() const
{
    HWND focus = ::GetFocus();
    for (HWND window : m_windows)
        if (focus != nullptr && (focus == window || ::IsChild(window, focus)))
            return true;
    return false;
}

DWORD TControl::BaseStyle() const
{
    return WS_CHILD | (Showing() ? WS_VISIBLE : 0) | (m_enabled ? 0 : WS_DISABLED);
}

bool TControl::EventsOn() const
{
    return m_form != nullptr && m_form->Created();
}

void TControl::Attach(HWND dialog, WORD firstId)
{
    m_windows.clear();
    for (int offset = 0; offset < IdCount(); ++offset)
        m_windows.push_back(::GetDlgItem(dialog, firstId + offset));
}

void TControl::Command(int, int)
{
}

LRESULT TControl::Notify(NMHDR*)
{
    return 0;
}

void TControl::Scroll(int, int)
{
}

bool TControl::ContextMenu(POINT screen)
{
    if (PopupMenu == nullptr)
        return false;
    // The menu key gives no point: show the menu at the control's corner.
    if (screen.x == -1 && screen.y == -1) {
        RECT bounds;
        ::GetWindowRect(Handle(), &bounds);
        screen = {bounds.left, bounds.top};
    }
    PopupMenu->Popup(m_form->Handle(), screen);
    return true;
}

void TControl::DrawItem(const DRAWITEMSTRUCT&)
{
}

}
