#include "forms/text_controls.h"

#include "platform/boundary_guard.h"

#include <commctrl.h>

namespace forms {

void TLabel::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem("STATIC", m_text, BaseStyle() | WS_GROUP | SS_LEFT, 0, m_bounds, firstId);
}

TEdit::~TEdit()
{
    if (Handle() != nullptr)
        ::RemoveWindowSubclass(Handle(), Guarded<KeyFilter>, 0);
}

void TEdit::AddItems(DialogTemplate& dialog, WORD firstId)
{
    DWORD style = BaseStyle() | WS_GROUP | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | (ReadOnly ? ES_READONLY : 0);
    dialog.AddItem("EDIT", m_text, style, 0, m_bounds, firstId);
}

void TEdit::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    if (m_maxLength > 0)
        ::SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(m_maxLength), 0);
    ::SetWindowSubclass(Handle(), Guarded<KeyFilter>, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TEdit::SetMaxLength(int length)
{
    m_maxLength = length;
    if (Handle() != nullptr)
        ::SendMessageA(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(length), 0);
}

void TEdit::TypeKey(char key)
{
    if (Handle() == nullptr)
        return;
    int end = ::GetWindowTextLengthA(Handle());
    ::SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(end), end);
    ::SendMessageA(Handle(), WM_CHAR, static_cast<unsigned char>(key), 1);
}

void TEdit::Command(int, int code)
{
    if (code == EN_CHANGE && EventsOn())
        Fire(OnChange);
}

LRESULT CALLBACK TEdit::KeyFilter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto* edit = reinterpret_cast<TEdit*>(self);
    if (message == WM_CHAR && edit->OnKeyPress && edit->EventsOn()) {
        char key = static_cast<char>(wParam);
        edit->OnKeyPress(key);
        if (key == 0)
            return 0;
        wParam = static_cast<unsigned char>(key);
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

void TMemo::AddItems(DialogTemplate& dialog, WORD firstId)
{
    DWORD style = BaseStyle() | WS_GROUP | WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY |
                  ES_AUTOVSCROLL;
    dialog.AddItem("EDIT", m_text, style, 0, m_bounds, firstId);
}

void TMemo::SetLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);
    ShowLines();
}

void TMemo::AddLine(const std::string& line)
{
    m_lines.push_back(line);
    ShowLines();
}

void TMemo::ShowLines()
{
    std::string text;
    for (size_t index = 0; index < m_lines.size(); ++index)
        text += (index == 0 ? "" : "\r\n") + m_lines[index];
    SetText(text);
}

}
