#pragma once
// The up-down control bound to an edit that shows its position, and the
// spin button (two arrows with no position of their own).
#include "forms/control.h"

namespace forms {

class TEdit;

class TUpDown : public TControl
{
public:
    // associate: the edit that shows the position (set before the form is created).
    TUpDown(std::string name, TEdit& associate) : TControl(std::move(name)), m_associate(associate) {}

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    int Position() const;
    void SetMin(int min);
    void SetMax(int max);
    // Kept within Min and Max.
    void SetPosition(int position);
    // An arrow clicked as the user would: the position steps by one, never
    // past the limits, then OnClick fires.
    void ClickArrow(bool up);

    // After an arrow changed the position.
    TNotifyEvent OnClick;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Attach(HWND dialog, WORD firstId) override;
    void Scroll(int code, int position) override;

private:
    void SendRange();

    TEdit& m_associate;
    int m_min = 0;
    int m_max = 100;
    int m_position = 0;
};

class TSpinButton : public TControl
{
public:
    explicit TSpinButton(std::string name) : TControl(std::move(name)) {}

    // As the user would: nothing while disabled.
    void ClickUp();
    void ClickDown();

    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Attach(HWND dialog, WORD firstId) override;
    LRESULT Notify(NMHDR* header) override;
};

}
