// The popup button with the counter and the progress indicator, and the
// colour wheel with its three counters of red, green and blue.
#include "program.h"

#include "resource.h"
#include "shared_procs.h"

#include "suite/include/kdcontrols70.h"

#include <algorithm>
#include <iterator>

namespace {

HMENU g_unitsMenu;

struct UnitCommand
{
    UINT command;
    WPARAM units;
};

const UnitCommand kUnitCommands[] = {
    {IDM_UNIT_INTEGER, KCNT_UNIT_INTEGER},         {IDM_UNIT_LXUS, KCNT_UNIT_LXU},
    {IDM_UNIT_POINTS, KCNT_UNIT_POINTS},           {IDM_UNIT_CENTIMETERS, KCNT_UNIT_CENTIMETERS},
    {IDM_UNIT_INCHES, KCNT_UNIT_INCHES},           {IDM_UNIT_PERCENT, KCNT_UNIT_PERCENT},
    {IDM_UNIT_INCHES_I, KCNT_UNIT_INCHES_I},       {IDM_UNIT_FIXED, KCNT_UNIT_FIXED},
    {IDM_UNIT_MILLIMETERS, KCNT_UNIT_MILLIMETERS},
};

const int kColourCounters[] = {IDC_RED, IDC_GREEN, IDC_BLUE};

void OpenCounterDialog(HWND dialog)
{
    g_shared.DBMCenterWindow(dialog, 0);
    g_unitsMenu = LoadMenuA(g_instance, "CntMenu");
    g_shared.DBMSetPopupMenu(GetDlgItem(dialog, IDC_FORMAT_BUTTON), GetSubMenu(g_unitsMenu, 0));
    SendDlgItemMessageA(dialog, IDC_COUNTER, KCNT_SETLIMIT, 0, 100);
}

void OnCounterCommand(HWND dialog, WORD id, WORD code)
{
    for (const UnitCommand& unit : kUnitCommands)
        if (unit.command == id)
            SendDlgItemMessageA(dialog, IDC_COUNTER, KCNT_SETUNITS, unit.units, 0);
    if (id == IDC_COUNTER && code == KCNTN_CHANGED) {
        WORD value = LOWORD(SendDlgItemMessageA(dialog, IDC_COUNTER, KCNT_GETVALUE, 0, 0));
        SendDlgItemMessageA(dialog, IDC_PROGRESS, KPRO_SETVALUE, value, 0);
    }
}

void SetWheelFromCounters(HWND dialog)
{
    BYTE rgb[3];
    for (int index = 0; index < 3; ++index)
        rgb[index] = LOBYTE(SendDlgItemMessageA(dialog, kColourCounters[index], KCNT_GETVALUE, 0, 0));
    KHLSCOLOR hls;
    g_shared.ClrRGBtoHLS(rgb[0], rgb[1], rgb[2], &hls);
    SendDlgItemMessageA(dialog, IDC_WHEEL, KCLR_SETHLS, 0, reinterpret_cast<LPARAM>(&hls));
}

void SetCountersFromWheel(HWND dialog)
{
    KHLSCOLOR hls = {0, 0, 0};
    SendDlgItemMessageA(dialog, IDC_WHEEL, KCLR_GETHLS, 0, reinterpret_cast<LPARAM>(&hls));
    BYTE rgb[3] = {0, 0, 0};
    g_shared.ClrHLStoRGB(&hls, &rgb[0], &rgb[1], &rgb[2]);
    for (int index = 0; index < 3; ++index)
        SendDlgItemMessageA(dialog, kColourCounters[index], KCNT_SETVALUE, 0, rgb[index]);
}

void OpenColourDialog(HWND dialog)
{
    for (int counter : kColourCounters) {
        SendDlgItemMessageA(dialog, counter, KCNT_SETLIMIT, 0, 255);
        SendDlgItemMessageA(dialog, counter, KCNT_SETVALUE, 0, 128);
    }
    SetWheelFromCounters(dialog);
}

bool IsColourCounter(WORD id)
{
    return std::find(std::begin(kColourCounters), std::end(kColourCounters), id) != std::end(kColourCounters);
}

}

extern "C" INT_PTR CALLBACK CounterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OpenCounterDialog(dialog);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            DestroyMenu(g_unitsMenu);
            g_unitsMenu = nullptr;
            break;
        }
        OnCounterCommand(dialog, LOWORD(wParam), HIWORD(wParam));
        return 1;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK ColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OpenColourDialog(dialog);
        return 1;
    case WM_COMMAND: {
        WORD id = LOWORD(wParam), code = HIWORD(wParam);
        if (id == IDC_WHEEL && code == KCLRN_CHANGED)
            SetCountersFromWheel(dialog);
        else if (IsColourCounter(id) && (code == KCNTN_TYPED || code == KCNTN_STEPPEDUP || code == KCNTN_STEPPEDDOWN))
            SetWheelFromCounters(dialog);
        break;
    }
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}
