#pragma once
// What the knobshow tests share: the stand-in kdcore70 bound once for the
// program from the shared-code folder the registry names (the test
// program's folder), a main window standing in for knobshow's own, and
// knobshow's dialogs opened modeless from the test program's resources.
#include "samples/knobshow/shared_procs.h"

#include "suite/include/kdcontrols70.h"
#include "suite/include/kdcore70.h"

#include <windows.h>

#include <string>
#include <vector>

// One of knobshow's dialogs, open while the object lives.
class OpenDialog
{
public:
    OpenDialog(UINT id, DLGPROC procedure);
    ~OpenDialog();
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    HWND window() const { return m_dialog; }
    HWND item(int id) const { return GetDlgItem(m_dialog, id); }
    // A WM_COMMAND to the dialog: a menu command (code 0, no window) or a
    // control's notification.
    LRESULT command(int id, int code = 0, HWND control = nullptr) const;

private:
    HWND m_dialog;
};

// The messages of its own a stand-in control was sent, in order.
std::vector<KCONTROLMSG> ControlLog(HWND control);
// Those of one message.
std::vector<KCONTROLMSG> ControlLog(HWND control, UINT message);
// An entry point of the loaded stand-in, test-only ones included, as its type.
template <class Entry>
Entry SharedEntry(const char* name)
{
    return reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(g_kdcoreLibrary, name)));
}
