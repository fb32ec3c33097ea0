#pragma once
// What every control of a form has: a name tests find it by, its place in
// pixels, text, enabled and visible state (kept before the window
// exists, and combined with its notebook page), a hint, and the windows it
// is made of.
#include "forms/dialog_template.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace forms {

class TForm;
class TPopupMenu;

using TNotifyEvent = std::function<void()>;

// Runs an event that is set.
inline void Fire(const TNotifyEvent& event)
{
    if (event)
        event();
}

class TControl
{
public:
    explicit TControl(std::string name) : m_name(std::move(name)) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Name() const { return m_name; }
    TForm* Form() const { return m_form; }
    // The control's main window; NULL before the form is created.
    HWND Handle() const { return m_windows.empty() ? nullptr : m_windows.front(); }

    std::string Text() const;
    // Sends only a different text, so a change event fires only on a change.
    void SetText(const std::string& text);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // The control's own visibility; it shows only while its page does too.
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    bool Showing() const { return m_visible && m_pageShown; }

    void SetFocus();
    bool Focused() const;

    // Shown as a tooltip; set before the form is created.
    std::string Hint;
    // Shown on a right-click or the menu key over the control.
    TPopupMenu* PopupMenu = nullptr;

protected:
    friend class TForm;
    friend class TNotebook;

    // The template items of the control, ids from firstId on.
    virtual void AddItems(DialogTemplate& dialog, WORD firstId) = 0;
    // How many ids AddItems uses.
    virtual int IdCount() const { return 1; }
    // The windows exist: bind them (the main one first) and set what a
    // template cannot carry.
    virtual void Attach(HWND dialog, WORD firstId);
    virtual void Command(int idOffset, int code);
    virtual LRESULT Notify(NMHDR* header);
    virtual void Scroll(int code, int position);
    // A right-click or the menu key over the control; true when it showed a menu.
    virtual bool ContextMenu(POINT screen);
    // An owner-drawn window of the control needs painting.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);

    // Style bits every item of the control starts from.
    DWORD BaseStyle() const;
    // True once the form delivers events (not while it is being built).
    bool EventsOn() const;

    std::vector<HWND> m_windows;
    Bounds m_bounds;
    std::string m_text;

private:
    void ApplyShowing();

    std::string m_name;
    TForm* m_form = nullptr;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_pageShown = true;
};

}
