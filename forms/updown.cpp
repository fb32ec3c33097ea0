#include "forms/updown.h"

#include "forms/text_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace forms {

void TUpDown::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem(UPDOWN_CLASSA, "", BaseStyle() | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, m_bounds,
                   firstId);
}

void TUpDown::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    ::SendMessageA(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(m_associate.Handle()), 0);
    SendRange();
    ::SendMessageA(Handle(), UDM_SETPOS32, 0, m_position);
}

void TUpDown::SendRange()
{
    if (Handle() != nullptr)
        ::SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(m_min), m_max);
}

int TUpDown::Position() const
{
    if (Handle() == nullptr)
        return m_position;
    return static_cast<int>(::SendMessageA(Handle(), UDM_GETPOS32, 0, 0));
}

void TUpDown::SetMin(int min)
{
    m_min = min;
    SendRange();
    SetPosition(Position());
}

void TUpDown::SetMax(int max)
{
    m_max = max;
    SendRange();
    SetPosition(Position());
}

void TUpDown::SetPosition(int position)
{
    m_position = std::clamp(position, m_min, std::max(m_min, m_max));
    if (Handle() != nullptr) {
        ::SendMessageA(Handle(), UDM_SETPOS32, 0, m_position);
        // The control sets its buddy's text only for its own steps.
        m_associate.SetText(std::to_string(m_position));
    }
}

void TUpDown::ClickArrow(bool up)
{
    if (!Enabled() || !Showing())
        return;
    SetPosition(Position() + (up ? 1 : -1));
    if (EventsOn())
        Fire(OnClick);
}

void TUpDown::Scroll(int code, int)
{
    if (code == SB_THUMBPOSITION && EventsOn())
        Fire(OnClick);
}

void TSpinButton::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem(UPDOWN_CLASSA, "", BaseStyle(), 0, m_bounds, firstId);
}

void TSpinButton::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    // A middle position, so both arrows always report a step.
    ::SendMessageA(Handle(), UDM_SETRANGE32, 0, 2);
    ::SendMessageA(Handle(), UDM_SETPOS32, 0, 1);
}

void TSpinButton::ClickUp()
{
    if (Enabled() && Showing() && EventsOn())
        Fire(OnUpClick);
}

void TSpinButton::ClickDown()
{
    if (Enabled() && Showing() && EventsOn())
        Fire(OnDownClick);
}

LRESULT TSpinButton::Notify(NMHDR* header)
{
    if (header->code != static_cast<UINT>(UDN_DELTAPOS))
        return 0;
    if (reinterpret_cast<NMUPDOWN*>(header)->iDelta > 0)
        ClickUp();
    else
        ClickDown();
    return TRUE;  // the position stays in the middle
}

}
