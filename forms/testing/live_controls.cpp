#include "forms/testing/live_controls.h"

namespace forms {

namespace {
std::string WindowText(HWND window)
{
    char text[1024] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}
}

std::string LiveText(const TControl& control)
{
    return WindowText(control.Handle());
}

std::vector<std::string> LiveItems(const TRadioGroup& group)
{
    // The buttons follow the group box, one id each.
    std::vector<std::string> items;
    HWND form = ::GetParent(group.Handle());
    int id = ::GetDlgCtrlID(group.Handle());
    for (size_t item = 0; item < group.Items().size(); ++item)
        items.push_back(WindowText(::GetDlgItem(form, id + 1 + static_cast<int>(item))));
    return items;
}

RECT LiveBounds(const TControl& control)
{
    RECT rect;
    ::GetWindowRect(control.Handle(), &rect);
    ::MapWindowPoints(nullptr, ::GetParent(control.Handle()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE ClientSize(const TForm& form)
{
    RECT client;
    ::GetClientRect(form.Handle(), &client);
    return SIZE{client.right, client.bottom};
}

}
