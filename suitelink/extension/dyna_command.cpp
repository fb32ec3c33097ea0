#include "suitelink/extension/dyna_command.h"

#include "suitelink/binding/shared_core.h"

#include <cstring>
#include <vector>

namespace {
// The 16-bit copy of a text, sized to it: K6azTowz takes no buffer size.
std::vector<WCHAR> WideCopy(LPCSTR text)
{
    std::vector<WCHAR> wide(text ? std::strlen(text) + 1 : 1, L'\0');
    if (text)
        g_core.K6azTowz(text, wide.data());
    return wide;
}
}

WORD CreateDynaCommand(LPCSTR name, WORD appAtom, LPCSTR menuText, LPCSTR buttonText, LPCSTR hint,
                       HBITMAP bitmap, WORD type, BOOL create)
{
    std::vector<WCHAR> wideName = WideCopy(name);
    if (!create)
        return g_core.KpidDynaThetaListGetTempID(appAtom, wideName.data());
    std::vector<WCHAR> wideMenu = WideCopy(menuText);
    std::vector<WCHAR> wideButton = WideCopy(buttonText);
    std::vector<WCHAR> wideHint = WideCopy(hint);
    HTHETA command = g_core.KpidThetaCreate(wideName.data(), 0, 0, wideMenu.data(), wideButton.data(),
                                            wideHint.data(), 0, 0, type, bitmap, 0, 0, 0, 0, 0);
    if (!command)
        return KD_NO_TEMPID;
    g_core.KpidDynaThetaAdd(appAtom, command);
    WORD id = g_core.KpidDynaThetaListGetTempID(appAtom, wideName.data());
    // Without an id it is unclear whether the shared code kept the object,
    // so it is left to the shared code.
    if (id != KD_NO_TEMPID)
        g_core.KpidThetaDestroy(command);
    return id;
}
