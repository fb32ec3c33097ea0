#include "forms/list_controls.h"

#include "forms/form.h"
#include "platform/boundary_guard.h"

#include <commctrl.h>

namespace forms {

namespace {
const TStringsControl::Messages kListBoxMessages = {LB_ADDSTRING,   LB_INSERTSTRING, LB_DELETESTRING,
                                                    LB_RESETCONTENT, LB_GETCOUNT,     LB_GETTEXT,
                                                    LB_GETTEXTLEN,   LB_GETCURSEL,    LB_SETCURSEL};
const TStringsControl::Messages kComboBoxMessages = {CB_ADDSTRING,   CB_INSERTSTRING, CB_DELETESTRING,
                                                     CB_RESETCONTENT, CB_GETCOUNT,     CB_GETLBTEXT,
                                                     CB_GETLBTEXTLEN, CB_GETCURSEL,    CB_SETCURSEL};
// The height of a combo box's drop-down list, below its edit.
const int kDropDownHeight = 130;
}

LRESULT TStringsControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(Handle(), message, wParam, lParam);
}

void TStringsControl::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    for (const std::string& item : m_pending)
        Send(m_messages.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
    m_pending.clear();
    Send(m_messages.setSelection, static_cast<WPARAM>(m_pendingIndex));
}

int TStringsControl::Count() const
{
    if (Handle() == nullptr)
        return static_cast<int>(m_pending.size());
    return static_cast<int>(Send(m_messages.count));
}

std::string TStringsControl::Item(int index) const
{
    if (index < 0 || index >= Count())
        return std::string();
    if (Handle() == nullptr)
        return m_pending[static_cast<size_t>(index)];
    std::string text(static_cast<size_t>(Send(m_messages.getTextLength, static_cast<WPARAM>(index))) + 1, '\0');
    LRESULT read = Send(m_messages.getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return text;
}

std::vector<std::string> TStringsControl::Items() const
{
    std::vector<std::string> items;
    for (int index = 0; index < Count(); ++index)
        items.push_back(Item(index));
    return items;
}

int TStringsControl::IndexOf(const std::string& text) const
{
    for (int index = 0; index < Count(); ++index)
        if (Item(index) == text)
            return index;
    return -1;
}

int TStringsControl::Add(const std::string& text)
{
    if (Handle() != nullptr)
        return static_cast<int>(Send(m_messages.add, 0, reinterpret_cast<LPARAM>(text.c_str())));
    m_pending.push_back(text);
    return Count() - 1;
}

void TStringsControl::Insert(int index, const std::string& text)
{
    if (Handle() != nullptr)
        Send(m_messages.insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str()));
    else if (index >= 0 && index <= Count())
        m_pending.insert(m_pending.begin() + index, text);
}

void TStringsControl::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    if (Handle() != nullptr)
        Send(m_messages.remove, static_cast<WPARAM>(index));
    else
        m_pending.erase(m_pending.begin() + index);
}

void TStringsControl::Clear()
{
    if (Handle() != nullptr)
        Send(m_messages.reset);
    m_pending.clear();
    m_pendingIndex = -1;
}

int TStringsControl::ItemIndex() const
{
    if (Handle() == nullptr)
        return m_pendingIndex;
    return static_cast<int>(Send(m_messages.getSelection));
}

void TStringsControl::SetItemIndex(int index)
{
    if (Handle() == nullptr)
        m_pendingIndex = index;
    else
        Send(m_messages.setSelection, static_cast<WPARAM>(index));
}

TListBox::TListBox(std::string name) : TStringsControl(std::move(name), kListBoxMessages)
{
}

TListBox::~TListBox()
{
    if (Handle() != nullptr)
        ::RemoveWindowSubclass(Handle(), Guarded<DragTracker>, 0);
}

void TListBox::AddItems(DialogTemplate& dialog, WORD firstId)
{
    DWORD style = BaseStyle() | WS_GROUP | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                  (Sorted ? LBS_SORT : 0);
    dialog.AddItem("LISTBOX", "", style, 0, m_bounds, firstId);
}

void TListBox::Attach(HWND dialog, WORD firstId)
{
    TStringsControl::Attach(dialog, firstId);
    ::SetWindowSubclass(Handle(), Guarded<DragTracker>, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TListBox::Command(int, int code)
{
    if (!EventsOn())
        return;
    if (code == LBN_SELCHANGE)
        Fire(OnClick);
    else if (code == LBN_DBLCLK)
        Fire(OnDblClick);
}

bool TListBox::DropFrom(TControl& source)
{
    bool accept = false;
    if (OnDragOver)
        OnDragOver(source, accept);
    if (accept && OnDragDrop)
        OnDragDrop(source);
    return accept;
}

void TListBox::EndDrag(POINT client)
{
    POINT screen = client;
    ::ClientToScreen(Handle(), &screen);
    HWND under = ::WindowFromPoint(screen);
    for (TControl* control : Form()->Controls()) {
        auto* target = dynamic_cast<TListBox*>(control);
        if (target != nullptr && target->Handle() == under) {
            target->DropFrom(*this);
            return;
        }
    }
}

LRESULT CALLBACK TListBox::DragTracker(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self)
{
    auto* list = reinterpret_cast<TListBox*>(self);
    POINT at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
    case WM_LBUTTONDOWN:
        list->m_pressed = list->DragAutomatic;
        list->m_pressedAt = at;
        break;
    case WM_MOUSEMOVE:
        if (list->m_pressed && !list->m_dragging && (wParam & MK_LBUTTON) != 0 &&
            (abs(at.x - list->m_pressedAt.x) > ::GetSystemMetrics(SM_CXDRAG) ||
             abs(at.y - list->m_pressedAt.y) > ::GetSystemMetrics(SM_CYDRAG))) {
            list->m_dragging = true;
            ::SetCapture(window);
            ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32515)));
            return 0;
        }
        if (list->m_dragging)
            return 0;
        break;
    case WM_LBUTTONUP:
        list->m_pressed = false;
        if (list->m_dragging) {
            list->m_dragging = false;
            ::ReleaseCapture();
            list->EndDrag(at);
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // Taking the capture over from the list's own tracking is no loss of it.
        if (reinterpret_cast<HWND>(lParam) != window)
            list->m_dragging = false;
        break;
    default:
        break;
    }
    return ::DefSubclassProc(window, message, wParam, lParam);
}

TComboBox::TComboBox(std::string name, TComboStyle style, std::vector<std::string> items)
    : TStringsControl(std::move(name), kComboBoxMessages), m_style(style)
{
    for (const std::string& item : items)
        Add(item);
}

void TComboBox::AddItems(DialogTemplate& dialog, WORD firstId)
{
    DWORD style = BaseStyle() | WS_GROUP | WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL |
                  (m_style == TComboStyle::DropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN) | (Sorted ? CBS_SORT : 0);
    Bounds withList = m_bounds;
    withList.height += kDropDownHeight;
    dialog.AddItem("COMBOBOX", m_text, style, 0, withList, firstId);
}

void TComboBox::ChooseItem(int index)
{
    SetItemIndex(index);
    Command(0, CBN_SELCHANGE);
}

void TComboBox::Command(int, int code)
{
    if ((code == CBN_SELCHANGE || code == CBN_EDITCHANGE) && EventsOn())
        Fire(OnChange);
}

}
