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

std::vector<std::string> FormDepartures(const FormFigure& figure)
{
    std::vector<std::string> departures;
    HWND window = figure.form->Handle();
    if (WindowText(window) != figure.caption)
        departures.push_back("caption \"" + WindowText(window) + "\"");
    SIZE client = ClientSize(*figure.form);
    if (client.cx != figure.clientWidth || client.cy != figure.clientHeight)
        departures.push_back("client area " + std::to_string(client.cx) + " x " + std::to_string(client.cy));
    LONG style = ::GetWindowLongA(window, GWL_STYLE);
    LONG exStyle = ::GetWindowLongA(window, GWL_EXSTYLE);
    if ((style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0)
        departures.push_back("a sizing frame or a minimize or maximize box");
    if (((style & WS_SYSMENU) != 0) != (figure.icons != TBorderIcons::None))
        departures.push_back((style & WS_SYSMENU) != 0 ? "a system menu" : "no system menu");
    if (((exStyle & WS_EX_CONTEXTHELP) != 0) != (figure.icons == TBorderIcons::SystemMenuAndHelp))
        departures.push_back((exStyle & WS_EX_CONTEXTHELP) != 0 ? "a help button" : "no help button");
    return departures;
}

}
