#include "forms/buttons.h"

#include "forms/form.h"

namespace forms {

namespace {
// In pixels: the group's caption line, and each item's line below it.
const int kGroupCaptionHeight = 18;
const int kRadioHeight = 20;
const int kRadioIndent = 14;
}

void TButton::Click()
{
    if (Enabled() && Showing())
        Fire(OnClick);
}

DWORD TButton::ButtonStyle() const
{
    return WS_TABSTOP | (Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

void TButton::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem("BUTTON", m_text, BaseStyle() | WS_GROUP | ButtonStyle(), 0, m_bounds, firstId);
}

void TButton::Command(int, int code)
{
    // As a user's click: Wine lets a posted click reach a disabled or hidden button.
    if (code == BN_CLICKED && EventsOn())
        Click();
}

TSpeedButton::~TSpeedButton()
{
    if (m_glyph != nullptr)
        ::DeleteObject(m_glyph);
}

DWORD TSpeedButton::ButtonStyle() const
{
    return BS_PUSHBUTTON | (m_glyphResource != 0 ? BS_BITMAP : 0);
}

void TSpeedButton::Attach(HWND dialog, WORD firstId)
{
    TButton::Attach(dialog, firstId);
    if (m_glyphResource == 0)
        return;
    m_glyph = static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_glyphResource),
                                                 IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    ::SendMessageA(Handle(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_glyph));
}

bool TRadioButton::StartsGroup() const
{
    for (TControl* control : Form()->Controls()) {
        auto* radio = dynamic_cast<TRadioButton*>(control);
        if (radio != nullptr && radio->m_group == m_group)
            return radio == this;
    }
    return true;
}

void TRadioButton::AddItems(DialogTemplate& dialog, WORD firstId)
{
    DWORD group = StartsGroup() ? WS_GROUP | WS_TABSTOP : 0;
    dialog.AddItem("BUTTON", m_text, BaseStyle() | group | BS_RADIOBUTTON, 0, m_bounds, firstId);
}

void TRadioButton::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    ::SendMessageA(Handle(), BM_SETCHECK, m_checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioButton::SetChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    if (Handle() != nullptr)
        ::SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!checked || Form() == nullptr)
        return;
    for (TControl* control : Form()->Controls()) {
        auto* radio = dynamic_cast<TRadioButton*>(control);
        if (radio != nullptr && radio != this && radio->m_group == m_group)
            radio->SetChecked(false);
    }
    if (EventsOn())
        Fire(OnClick);
}

void TRadioButton::Click()
{
    if (Enabled() && Showing())
        SetChecked(true);
}

void TRadioButton::Command(int, int code)
{
    if (code == BN_CLICKED)
        Click();
}

void TRadioGroup::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem("BUTTON", m_text, BaseStyle() | WS_GROUP | BS_GROUPBOX, 0, m_bounds, firstId);
    for (size_t item = 0; item < m_items.size(); ++item) {
        Bounds radio = {m_bounds.left + kRadioIndent,
                        m_bounds.top + kGroupCaptionHeight + static_cast<int>(item) * kRadioHeight,
                        m_bounds.width - 2 * kRadioIndent, kRadioHeight - 3};
        DWORD group = item == 0 ? WS_GROUP | WS_TABSTOP : 0;
        dialog.AddItem("BUTTON", m_items[item], BaseStyle() | group | BS_RADIOBUTTON, 0, radio,
                       static_cast<WORD>(firstId + 1 + item));
    }
}

void TRadioGroup::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    ShowChecks();
}

void TRadioGroup::ShowChecks()
{
    for (size_t item = 0; item < m_items.size() && item + 1 < m_windows.size(); ++item)
        ::SendMessageA(m_windows[item + 1], BM_SETCHECK,
                       static_cast<int>(item) == m_itemIndex ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= static_cast<int>(m_items.size()) || index == m_itemIndex)
        return;
    m_itemIndex = index;
    ShowChecks();
    if (EventsOn())
        Fire(OnClick);
}

void TRadioGroup::ClickItem(int index)
{
    if (Enabled() && Showing())
        SetItemIndex(index);
}

void TRadioGroup::Command(int idOffset, int code)
{
    if (idOffset > 0 && code == BN_CLICKED)
        ClickItem(idOffset - 1);
}

void TGroupBox::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem("BUTTON", m_text, BaseStyle() | WS_GROUP | BS_GROUPBOX, 0, m_bounds, firstId);
}

}
