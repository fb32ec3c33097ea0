#include "forms/popup_menu.h"

namespace forms {

void TPopupMenu::Popup(HWND owner, POINT screen)
{
    if (OnPopup)
        OnPopup();
    HMENU menu = ::CreatePopupMenu();
    for (size_t index = 0; index < m_items.size(); ++index) {
        const TMenuItem& item = *m_items[index];
        if (item.Caption == "-")
            ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenuA(menu, MF_STRING | (item.Enabled ? MF_ENABLED : MF_GRAYED), index + 1, item.Caption.c_str());
    }
    UINT chosen = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr));
    ::DestroyMenu(menu);
    if (chosen > 0 && chosen <= m_items.size())
        m_items[chosen - 1]->Click();
}

}
