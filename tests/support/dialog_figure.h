#pragma once
// A dialog as its description draws it, compared with the live window: the
// caption, the client area in dialog units, the font, the window styles,
// and each control's window class, text and place in dialog units. Every difference is named, so a
// table test reads as the description's own table.
#include <windows.h>

#include <string>
#include <vector>

struct ControlFigure
{
    // -1: a static text without an id of its own, found by its text.
    int id;
    // The window class as GetClassName names it, compared ignoring case.
    const char* kind;
    // nullptr: the text is not compared.
    const char* text;
    // In dialog units; a width of 0 leaves the place uncompared, a width of
    // -1 compares only the origin. A combo box's height, which includes its
    // list, is not compared.
    int left;
    int top;
    int width;
    int height;
};

struct DialogFigure
{
    const char* caption;
    // The client area in dialog units; 0 leaves it uncompared.
    int width;
    int height;
    // nullptr leaves the font uncompared.
    const char* font;
    int points;
    // Style bits the dialog has (more may be set); 0 leaves them uncompared.
    DWORD style;
    std::vector<ControlFigure> controls;
};

// One line per difference; empty when the dialog is as drawn.
std::vector<std::string> DialogDepartures(HWND dialog, const DialogFigure& figure);

// The ids of the controls the Tab key visits, from the first one on.
std::vector<int> TabOrder(HWND dialog);

// The ids of the dialog's child windows in their order (the template's).
std::vector<int> ChildOrder(HWND dialog);
