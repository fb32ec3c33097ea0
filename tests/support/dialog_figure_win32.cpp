/*
 * Compares a live dialog with a DialogFigure and gathers a line of text for each difference
 * instead of stopping at the first. Places are compared in pixels: the figure's dialog units go
 * through the dialog's own font mapping, and the live rectangles are brought into its client
 * coordinates. The two order functions walk the dialog's windows and return only control ids.
 */
#include "tests/support/dialog_figure.h"

namespace {
std::string TextOf(HWND window)
{
    char text[512] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string ClassOf(HWND window)
{
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

bool SameKind(const std::string& a, const std::string& b)
{
    return ::lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

HWND FindControl(HWND dialog, const ControlFigure& control)
{
    if (control.id != -1)
        return ::GetDlgItem(dialog, control.id);
    // Static texts may share the id -1, so class and text together pick the control. A figure with
    // id -1 and no text matches nothing and is reported as missing.
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if (SameKind(ClassOf(child), control.kind) && control.text != nullptr && TextOf(child) == control.text)
            return child;
    return nullptr;
}

// Mapping the edges instead of the size could be a pixel off. With a horizontal base unit of 6
// pixels, left 3 and width 3 each map from 4.5 to 5, so the right edge is 10, while mapping 6
// directly gives 9.
RECT DialogUnits(HWND dialog, int left, int top, int width, int height)
{
    // Origin and size mapped apart, as the dialog manager maps a template.
    RECT origin = {left, top, 0, 0};
    RECT size = {width, height, 0, 0};
    ::MapDialogRect(dialog, &origin);
    ::MapDialogRect(dialog, &size);
    return RECT{origin.left, origin.top, origin.left + size.left, origin.top + size.top};
}

std::string Describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) +
           "x" + std::to_string(rect.bottom - rect.top) + " px";
}

std::string NameOf(const ControlFigure& control)
{
    return std::string(control.kind) + " " + std::to_string(control.id) +
           (control.text != nullptr ? std::string(" \"") + control.text + "\"" : std::string());
}
}

std::vector<std::string> DialogDepartures(HWND dialog, const DialogFigure& figure)
{
    std::vector<std::string> departures;
    if (TextOf(dialog) != figure.caption)
        departures.push_back("caption \"" + TextOf(dialog) + "\", not \"" + figure.caption + "\"");
    if (figure.width != 0) {
        RECT client;
        ::GetClientRect(dialog, &client);
        RECT wanted = DialogUnits(dialog, 0, 0, figure.width, figure.height);
        // A client rectangle starts at 0,0, so its right and bottom are its size.
        if (client.right != wanted.right || client.bottom != wanted.bottom)
            departures.push_back("client area " + Describe(client) + ", not " + Describe(wanted));
    }
    if (figure.font != nullptr) {
        // Stays zeroed when the dialog returns no font, which then shows up as an empty name with
        // 0 points.
        LOGFONTA font = {};
        ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
        HDC screen = ::GetDC(nullptr);
        // lfHeight is negative when it gives the character height in pixels. At 96 pixels per
        // inch, -11 gives 11 * 72 / 96 = 8.25, rounded to 8 points.
        int points = ::MulDiv(-font.lfHeight, 72, ::GetDeviceCaps(screen, LOGPIXELSY));
        ::ReleaseDC(nullptr, screen);
        if (std::string(font.lfFaceName) != figure.font || points != figure.points)
            departures.push_back("font " + std::string(font.lfFaceName) + " " + std::to_string(points) + ", not " +
                                 figure.font + " " + std::to_string(figure.points));
    }
    DWORD style = static_cast<DWORD>(::GetWindowLongA(dialog, GWL_STYLE));
    if ((style & figure.style) != figure.style)
    {
        char missing[16] = "";
        // Only the wanted bits that are absent: 0x00C80000 wanted against 0x00C00000 present
        // reports 0x00080000. The ten characters and the terminator fit in the buffer.
        wsprintfA(missing, "0x%08lX", figure.style & ~style);
        departures.push_back(std::string("styles lack ") + missing);
    }
    for (const ControlFigure& control : figure.controls) {
        HWND window = FindControl(dialog, control);
        if (window == nullptr) {
            departures.push_back(NameOf(control) + " is missing");
            // Nothing further can be compared without a window, but the remaining controls are
            // still checked.
            continue;
        }
        if (!SameKind(ClassOf(window), control.kind))
            departures.push_back(NameOf(control) + " is a " + ClassOf(window));
        if (control.text != nullptr && TextOf(window) != control.text)
            departures.push_back(NameOf(control) + " reads \"" + TextOf(window) + "\"");
        if (control.width == 0)
            continue;
        // Taken in screen coordinates, then moved into the dialog's client area as two points, the
        // same origin DialogUnits counts from.
        RECT live;
        ::GetWindowRect(window, &live);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&live), 2);
        RECT wanted = DialogUnits(dialog, control.left, control.top, control.width, control.height);
        // A width of -1 was mapped like a real size, so the far edges mean nothing here; taking
        // the live ones leaves the origin to decide.
        if (control.width < 0) {
            wanted.right = live.right;
            wanted.bottom = live.bottom;
        }
        if (SameKind(control.kind, "ComboBox"))
            wanted.bottom = live.bottom;
        if (live.left != wanted.left || live.top != wanted.top || live.right != wanted.right ||
            live.bottom != wanted.bottom)
            departures.push_back(NameOf(control) + " stands at " + Describe(live) + ", not " + Describe(wanted));
    }
    return departures;
}

std::vector<int> TabOrder(HWND dialog)
{
    std::vector<int> ids;
    HWND first = ::GetNextDlgTabItem(dialog, nullptr, FALSE);
    // GetNextDlgTabItem wraps round after the last control, so coming back to the first one ends
    // the walk. A dialog without a tab stop may give null at once and an empty list.
    for (HWND control = first; control != nullptr;) {
        ids.push_back(::GetDlgCtrlID(control));
        control = ::GetNextDlgTabItem(dialog, control, FALSE);
        if (control == first)
            break;
    }
    return ids;
}

std::vector<int> ChildOrder(HWND dialog)
{
    std::vector<int> ids;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        ids.push_back(::GetDlgCtrlID(child));
    return ids;
}
