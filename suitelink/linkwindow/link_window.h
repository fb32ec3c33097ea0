#pragma once
// The link window a program registers with the shared code, so that the
// suite's command inserter can reach it: a 1 x 1 pop-up of the shared code's
// class "LXLinkWnd70" whose creation data is the 51-byte LINKWNDPARAM.
#include "suite/include/kdcore70.h"

struct LinkWindowRequest
{
    HINSTANCE instance = nullptr;
    LPCSTR atomName = nullptr;      // the program's own atom: "TPCODEGEN", "VIEWER", a title
    WNDPROC forwarder = nullptr;    // lpfnLinkWndProc; NULL: the shared code's procedure stays
    WNDPROC* savedCell = nullptr;   // lplpfnSaved: where the shared code leaves its procedure
    // With allocTaskParam: dwTaskParam comes from it, and findParams (when
    // given) is told the command line with {"LXCWIN", "LXC", NULL}, the extra
    // text and the task. Without: dwTaskParam 0 and no KutlFindParams.
    PFN_KutlAllocTaskParam allocTaskParam = nullptr;
    PFN_KutlFindParams findParams = nullptr;
    LPSTR commandLine = nullptr;
    LPSTR findParamsExtra = nullptr;
    // Told the system's error code when the atom could not be added, before
    // the window is made.
    void (*atomMissing)(DWORD error) = nullptr;
};

struct LinkWindow
{
    HWND window = nullptr;
    WORD atom = 0;
    WORD linkOut = 0;  // what the shared code left in wLinkOut
};

// Fills the record and creates the window; window is NULL when it could not be
// created (the atom is then deleted again).
LinkWindow CreateLinkWindow(const LinkWindowRequest& request);

// Destroys the window if it still exists and deletes the program's atom.
void DestroyLinkWindow(LinkWindow& link);

// The body of a program's forwarding procedure: the message goes to the
// procedure the shared code left in the cell, or to DefWindowProc while the
// cell is still empty.
LRESULT ForwardLinkMessage(WNDPROC saved, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
