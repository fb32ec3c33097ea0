// Dynamic commands: the command objects an extension makes, and the commands
// registered for each application with their temporary ids.
#include "suite/include/kdcore70.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

struct KTHETAOBJ
{
    std::wstring name, menuText, buttonText, hint;
    WORD type;
    HBITMAP bitmap;
};

namespace {
// Temporary ids come from below the no-command id, so none can be mistaken
// for it.
const WORD FIRST_TEMPID = 0xD000;
const WORD LAST_TEMPID = 0xD3FF;
static_assert(LAST_TEMPID < KD_NO_TEMPID, "temporary ids stay below the no-command id");

struct Registered
{
    WORD appAtom;
    WORD tempId;
    KTHETAOBJ command;
};

std::mutex g_lock;
std::set<KTHETAOBJ*> g_live;
std::vector<Registered> g_registered;
WORD g_nextTempId = FIRST_TEMPID;
DWORD g_failures = 0;

std::wstring TextOf(LPCWSTR text)
{
    return text ? text : L"";
}

Registered* Find(WORD appAtom, const std::wstring& name)
{
    for (Registered& entry : g_registered)
        if (entry.appAtom == appAtom && entry.command.name == name)
            return &entry;
    return nullptr;
}

void CopyText(WCHAR* to, const std::wstring& text)
{
    lstrcpynW(to, text.c_str(), KTHETA_TEXT_MAX);
}
}

extern "C" HTHETA WINAPI KpidThetaCreate(LPCWSTR name, DWORD, DWORD, LPCWSTR menuText, LPCWSTR buttonText,
                                         LPCWSTR hint, DWORD, DWORD, WORD type, HBITMAP bitmap, DWORD, DWORD, DWORD,
                                         DWORD, DWORD)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!name || !*name || (g_failures & KDTEST_FAIL_THETACREATE))
        return nullptr;
    auto* command = new KTHETAOBJ{name, TextOf(menuText), TextOf(buttonText), TextOf(hint), type, bitmap};
    g_live.insert(command);
    return command;
}

// Adding a name twice for one application updates its texts and keeps its id.
extern "C" BOOL WINAPI KpidDynaThetaAdd(WORD appAtom, HTHETA command)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_live.count(command) || (g_failures & KDTEST_REFUSE_THETAADD))
        return FALSE;
    if (Registered* known = Find(appAtom, command->name)) {
        known->command = *command;
        return TRUE;
    }
    if (g_nextTempId > LAST_TEMPID)
        return FALSE;
    g_registered.push_back({appAtom, g_nextTempId++, *command});
    return TRUE;
}

extern "C" WORD WINAPI KpidDynaThetaListGetTempID(WORD appAtom, LPCWSTR name)
{
    std::lock_guard<std::mutex> hold(g_lock);
    Registered* known = Find(appAtom, TextOf(name));
    return known ? known->tempId : KD_NO_TEMPID;
}

extern "C" BOOL WINAPI KpidThetaDestroy(HTHETA command)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!g_live.erase(command))
        return FALSE;
    delete command;
    return TRUE;
}

extern "C" void WINAPI KdTestSetThetaFailures(DWORD flags)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_failures = flags;
}

extern "C" BOOL WINAPI KdTestGetDynaTheta(WORD appAtom, int index, KTHETAINFO* info)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!info || index < 0)
        return FALSE;
    for (const Registered& entry : g_registered) {
        if (entry.appAtom != appAtom || index-- > 0)
            continue;
        info->wTempId = entry.tempId;
        info->wType = entry.command.type;
        info->hBitmap = entry.command.bitmap;
        CopyText(info->wzName, entry.command.name);
        CopyText(info->wzMenuText, entry.command.menuText);
        CopyText(info->wzButtonText, entry.command.buttonText);
        CopyText(info->wzHint, entry.command.hint);
        return TRUE;
    }
    return FALSE;
}

extern "C" int WINAPI KdTestLiveThetaCount(void)
{
    std::lock_guard<std::mutex> hold(g_lock);
    return int(g_live.size());
}

extern "C" void WINAPI KdTestResetThetas(void)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_registered.clear();
    g_nextTempId = FIRST_TEMPID;
    g_failures = 0;
}
