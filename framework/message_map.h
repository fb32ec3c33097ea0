#pragma once
// Command maps: each class lists the commands, control notifications and
// update handlers it answers, so the update-UI pass can ask whether a command
// has a handler at all.
#include <windows.h>

class CCmdUI;

enum class CmdKind
{
    Command,   // WM_COMMAND: a menu command, or a control notification code
    UpdateUI,  // the update-UI pass; extra is the CCmdUI
    Notify,    // WM_NOTIFY; extra is the NotifyArgs
};

struct NotifyArgs
{
    NMHDR* header;
    LRESULT* result;
};

// Pass as extra with CmdKind::Command to ask for a handler without running it.
#define AFX_PROBE_HANDLER (reinterpret_cast<void*>(1))

template <class T>
struct CommandMapEntry
{
    CmdKind kind;
    UINT code;    // notification code (0 for commands and BN_CLICKED)
    UINT first;   // id range, inclusive
    UINT last;
    void (T::*onCommand)();
    void (T::*onCommandRange)(UINT id);
    void (T::*onUpdate)(CCmdUI* ui);
    void (T::*onNotify)(NMHDR* header, LRESULT* result);
};

// Runs the handler of the first matching entry; FALSE when none matches.
template <class T, size_t N>
BOOL DispatchCommandMap(T* target, const CommandMapEntry<T> (&map)[N], UINT id, CmdKind kind, UINT code,
                        void* extra)
{
    for (const CommandMapEntry<T>& entry : map) {
        if (entry.kind != kind || id < entry.first || id > entry.last)
            continue;
        switch (kind) {
        case CmdKind::Command:
            if (entry.code != code)
                continue;
            if (extra != AFX_PROBE_HANDLER) {
                if (entry.onCommand != nullptr)
                    (target->*entry.onCommand)();
                else
                    (target->*entry.onCommandRange)(id);
            }
            return TRUE;
        case CmdKind::UpdateUI:
            (target->*entry.onUpdate)(static_cast<CCmdUI*>(extra));
            return TRUE;
        case CmdKind::Notify: {
            if (entry.code != code)
                continue;
            NotifyArgs* args = static_cast<NotifyArgs*>(extra);
            (target->*entry.onNotify)(args->header, args->result);
            return TRUE;
        }
        }
    }
    return FALSE;
}


#define DECLARE_MESSAGE_MAP() \
public: \
    BOOL OnCmdMsg(UINT id, CmdKind kind, UINT code, void* extra) override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    BOOL theClass::OnCmdMsg(UINT id, CmdKind kind, UINT code, void* extra) \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static const CommandMapEntry<ThisClass> map[] = {

#define END_MESSAGE_MAP() \
            {CmdKind::Command, 0, 1, 0, nullptr, nullptr, nullptr, nullptr} /* matches nothing */ \
        }; \
        return DispatchCommandMap(this, map, id, kind, code, extra) \
            || TheBaseClass::OnCmdMsg(id, kind, code, extra); \
    }

#define ON_COMMAND(id, handler) \
    {CmdKind::Command, 0, (id), (id), &ThisClass::handler, nullptr, nullptr, nullptr},
#define ON_COMMAND_RANGE(first, last, handler) \
    {CmdKind::Command, 0, (first), (last), nullptr, &ThisClass::handler, nullptr, nullptr},
#define ON_UPDATE_COMMAND_UI(id, handler) \
    {CmdKind::UpdateUI, 0, (id), (id), nullptr, nullptr, &ThisClass::handler, nullptr},
#define ON_CONTROL(code, id, handler) \
    {CmdKind::Command, static_cast<UINT>(code), (id), (id), &ThisClass::handler, nullptr, nullptr, nullptr},
#define ON_BN_CLICKED(id, handler) ON_CONTROL(BN_CLICKED, id, handler)
#define ON_LBN_SELCHANGE(id, handler) ON_CONTROL(LBN_SELCHANGE, id, handler)
#define ON_LBN_DBLCLK(id, handler) ON_CONTROL(LBN_DBLCLK, id, handler)
#define ON_LBN_KILLFOCUS(id, handler) ON_CONTROL(LBN_KILLFOCUS, id, handler)
#define ON_EN_KILLFOCUS(id, handler) ON_CONTROL(EN_KILLFOCUS, id, handler)
#define ON_NOTIFY(code, id, handler) \
    {CmdKind::Notify, static_cast<UINT>(code), (id), (id), nullptr, nullptr, nullptr, &ThisClass::handler},
