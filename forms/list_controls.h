#pragma once
// List boxes (sorted or in insertion order, with automatic drag between
// them) and combo boxes. Items set before the form exists are loaded when
// it is created.
#include "forms/control.h"

#include <string>
#include <vector>

namespace forms {

// The list operations list boxes and combo boxes share; only the message
// numbers differ.
class TStringsControl : public TControl
{
public:
    struct Messages
    {
        UINT add, insert, remove, reset, count, getText, getTextLength, getSelection, setSelection;
    };

    TStringsControl(std::string name, const Messages& messages) : TControl(std::move(name)), m_messages(messages) {}

    int Count() const;
    std::string Item(int index) const;
    std::vector<std::string> Items() const;
    // Exact, case-sensitive; -1 when absent.
    int IndexOf(const std::string& text) const;
    // Returns the index the item got (its sorted place in a sorted list).
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();

    // -1: nothing selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

    bool Sorted = false;

protected:
    void Attach(HWND dialog, WORD firstId) override;
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    Messages m_messages;
    std::vector<std::string> m_pending;
    int m_pendingIndex = -1;
};

using TDragOverEvent = std::function<void(TControl& source, bool& accept)>;
using TDragDropEvent = std::function<void(TControl& source)>;

class TListBox : public TStringsControl
{
public:
    explicit TListBox(std::string name);
    ~TListBox() override;

    // Selection changed by the user.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Drags start on their own from a pressed mouse button that moves.
    bool DragAutomatic = false;
    // accept starts false; no handler means no drop.
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    // A drag from source ends over this list: asks OnDragOver, then drops.
    // True when the drop was accepted.
    bool DropFrom(TControl& source);

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Attach(HWND dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    static LRESULT CALLBACK DragTracker(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR self);
    void EndDrag(POINT client);

    POINT m_pressedAt = {};
    bool m_pressed = false;
    bool m_dragging = false;
};

enum class TComboStyle
{
    DropDownList,
    DropDown,  // editable
};

class TComboBox : public TStringsControl
{
public:
    explicit TComboBox(std::string name, TComboStyle style = TComboStyle::DropDownList,
                       std::vector<std::string> items = {});

    // Picks the item as the user would, firing OnChange.
    void ChooseItem(int index);

    // Picked from the list, or typed into an editable box.
    TNotifyEvent OnChange;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    TComboStyle m_style;
};

}
