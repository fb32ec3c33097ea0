#pragma once
// Push buttons, speed buttons with a glyph, radio buttons, radio groups and
// group boxes.
#include "forms/control.h"

#include <string>
#include <vector>

namespace forms {

class TButton : public TControl
{
public:
    TButton(std::string name, std::string caption) : TControl(std::move(name)) { m_text = std::move(caption); }

    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& caption) { SetText(caption); }
    // Clicks as the user would: nothing happens while the button is
    // disabled or hidden.
    void Click();

    // Set before the form is created: Enter clicks the default button,
    // Esc the cancel button.
    bool Default = false;
    bool Cancel = false;
    TNotifyEvent OnClick;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;
    virtual DWORD ButtonStyle() const;
};

// A button that shows a bitmap resource and takes no focus.
class TSpeedButton : public TButton
{
public:
    TSpeedButton(std::string name, std::string caption, int glyphResource = 0)
        : TButton(std::move(name), std::move(caption)), m_glyphResource(glyphResource)
    {
    }
    ~TSpeedButton() override;

protected:
    DWORD ButtonStyle() const override;
    void Attach(HWND dialog, WORD firstId) override;

private:
    int m_glyphResource;
    HBITMAP m_glyph = nullptr;
};

// One radio button; the buttons of one Group clear each other.
class TRadioButton : public TControl
{
public:
    TRadioButton(std::string name, std::string caption, int group = 0) : TControl(std::move(name)), m_group(group)
    {
        m_text = std::move(caption);
    }

    bool Checked() const { return m_checked; }
    // Checking fires OnClick when the button was not checked; the other
    // buttons of the group are cleared.
    void SetChecked(bool checked);
    void Click();

    TNotifyEvent OnClick;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Attach(HWND dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    bool StartsGroup() const;

    int m_group;
    bool m_checked = false;
};

// A framed group of radio buttons, one per item, stacked.
class TRadioGroup : public TControl
{
public:
    TRadioGroup(std::string name, std::string caption, std::vector<std::string> items)
        : TControl(std::move(name)), m_items(std::move(items))
    {
        m_text = std::move(caption);
    }

    const std::vector<std::string>& Items() const { return m_items; }
    int ItemIndex() const { return m_itemIndex; }
    // A different index checks its button and fires OnClick, whether set
    // here or clicked.
    void SetItemIndex(int index);
    // Clicks item index as the user would.
    void ClickItem(int index);

    TNotifyEvent OnClick;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    int IdCount() const override { return 1 + static_cast<int>(m_items.size()); }
    void Attach(HWND dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    void ShowChecks();

    std::vector<std::string> m_items;
    int m_itemIndex = -1;
};

class TGroupBox : public TControl
{
public:
    TGroupBox(std::string name, std::string caption) : TControl(std::move(name)) { m_text = std::move(caption); }

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
};

}
