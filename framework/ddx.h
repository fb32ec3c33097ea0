#pragma once
// Dialog data exchange: moving members into controls and back, with the
// refusal of a value that does not parse.
#include "window_handle.h"

class CDataExchange
{
public:
    CDataExchange(CWindowHandle* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CWindowHandle* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    // Set by the first refused value; the exchanges after it do nothing.
    bool m_bFailed = false;
};

// Binds a control wrapper to the dialog's control with that id.
template <class Control>
void DDX_Control(CDataExchange* exchange, int id, Control& control)
{
    if (control.m_hWnd == nullptr)
        control.m_hWnd = exchange->m_pDlgWnd->GetDlgItem(id);
}

void DDX_Check(CDataExchange* exchange, int id, BOOL& value);
// A text that is not an integer is refused: a box asks for one and the focus
// goes back to the control.
void DDX_Text(CDataExchange* exchange, int id, int& value);

// Optional blanks, an optional sign, decimal digits, optional blanks; within int's range.
bool ParseInteger(const char* text, int* value);
