#include "forms/testing/layout_faults.h"

namespace forms {

namespace {
// Room a caption needs beside its text: a push button's frame and padding,
// a check mark and its gap, a group box's frame on both sides.
const int kButtonPadding = 8;
const int kCheckWidth = 17;
const int kGroupPadding = 12;

struct Shown
{
    HWND window;
    std::string name;
    RECT rect;  // in the form's client coordinates
};

std::string ClassOf(HWND window)
{
    char name[64] = "";
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

std::string TextOf(HWND window)
{
    char text[512] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string NameOf(const TForm& form, HWND window)
{
    for (TControl* control : form.Controls())
        if (control->Handle() == window)
            return control->Name();
    return ClassOf(window) + " \"" + TextOf(window) + "\"";
}

std::vector<Shown> ShownChildren(const TForm& form)
{
    std::vector<Shown> shown;
    for (HWND child = ::GetWindow(form.Handle(), GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if ((::GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        RECT rect;
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, form.Handle(), reinterpret_cast<POINT*>(&rect), 2);
        shown.push_back({child, NameOf(form, child), rect});
    }
    return shown;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool IsGroupBox(HWND window)
{
    return ClassOf(window) == "Button" && (::GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The text's extent in the window's font; wrapped to width when width > 0.
SIZE TextExtent(HWND window, const std::string& text, int width)
{
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(window, WM_GETFONT, 0, 0)));
    RECT bounds = {0, 0, width, 0};
    UINT format = DT_CALCRECT | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    ::DrawTextA(dc, text.c_str(), -1, &bounds, format);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return SIZE{bounds.right, bounds.bottom};
}

// The width and height the window's text needs, or {0, 0} when its text
// may scroll or it shows no text of its own.
SIZE TextNeeds(const Shown& control)
{
    const std::string kind = ClassOf(control.window);
    const std::string text = TextOf(control.window);
    const LONG style = ::GetWindowLongA(control.window, GWL_STYLE);
    const int width = control.rect.right - control.rect.left;
    if (text.empty())
        return SIZE{0, 0};
    if (kind == "Static" && (style & SS_TYPEMASK) <= SS_RIGHT)
        return TextExtent(control.window, text, width);
    if (kind != "Button" || (style & (BS_BITMAP | BS_ICON)) != 0)
        return SIZE{0, 0};
    SIZE line = TextExtent(control.window, text, 0);
    switch (style & BS_TYPEMASK) {
    case BS_GROUPBOX:
        return SIZE{line.cx + kGroupPadding, line.cy};
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return SIZE{line.cx + kButtonPadding, line.cy + kButtonPadding / 2};
    default:
        return SIZE{line.cx + kCheckWidth, line.cy};
    }
}

std::string Describe(const RECT& rect)
{
    return "(" + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top) + ")";
}
}

std::vector<std::string> LayoutFaults(const TForm& form)
{
    std::vector<std::string> faults;
    RECT client;
    ::GetClientRect(form.Handle(), &client);
    const std::vector<Shown> shown = ShownChildren(form);
    for (size_t index = 0; index < shown.size(); ++index) {
        const Shown& control = shown[index];
        if (!Contains(client, control.rect))
            faults.push_back(control.name + " " + Describe(control.rect) + " reaches past the client area " +
                             Describe(client));
        SIZE needs = TextNeeds(control);
        if (needs.cx > control.rect.right - control.rect.left || needs.cy > control.rect.bottom - control.rect.top)
            faults.push_back(control.name + " " + Describe(control.rect) + " cuts off its text, which needs " +
                             std::to_string(needs.cx) + "x" + std::to_string(needs.cy));
        for (size_t other = index + 1; other < shown.size(); ++other) {
            const Shown& neighbour = shown[other];
            RECT common;
            if (!::IntersectRect(&common, &control.rect, &neighbour.rect))
                continue;
            if ((IsGroupBox(control.window) && Contains(control.rect, neighbour.rect)) ||
                (IsGroupBox(neighbour.window) && Contains(neighbour.rect, control.rect)))
                continue;
            faults.push_back(control.name + " " + Describe(control.rect) + " overlaps " + neighbour.name + " " +
                             Describe(neighbour.rect));
        }
    }
    return faults;
}

}
