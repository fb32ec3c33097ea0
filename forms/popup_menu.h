#pragma once
// A popup menu of named items (a caption of "-" is a separator), shown at a
// point; a chosen item fires its OnClick. A control shows the menu set as
// its PopupMenu on a right-click or the menu key.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace forms {

class TMenuItem
{
public:
    TMenuItem(std::string name, std::string caption) : m_name(std::move(name)) { Caption = std::move(caption); }

    const std::string& Name() const { return m_name; }
    std::string Caption;
    bool Enabled = true;
    std::function<void()> OnClick;

    // Chosen as the user would: nothing while disabled.
    void Click()
    {
        if (Enabled && OnClick)
            OnClick();
    }

private:
    std::string m_name;
};

class TPopupMenu
{
public:
    explicit TPopupMenu(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    // The item stays the caller's; the menu shows items in the order added.
    void Add(TMenuItem& item) { m_items.push_back(&item); }
    const std::vector<TMenuItem*>& Items() const { return m_items; }

    // Shows the menu at a screen point, owned by owner, and clicks the item chosen.
    void Popup(HWND owner, POINT screen);
    // Fires before the menu shows, so handlers can set the items' state.
    std::function<void()> OnPopup;

private:
    std::string m_name;
    std::vector<TMenuItem*> m_items;
};

}
