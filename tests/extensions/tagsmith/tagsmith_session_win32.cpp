#include "tests/extensions/tagsmith/tagsmith_session.h"

#include "tests/extensions/thread_windows.h"

#include <set>

namespace {
bool IsTagsmithDialog(HWND dialog)
{
    return GetDlgItem(dialog, kTextEdit) != nullptr;
}

std::set<HWND> DialogsCaptioned(const char* caption)
{
    std::vector<HWND> found = ThreadWindows(
        [caption](HWND window) { return WindowText(window) == caption && IsTagsmithDialog(window); });
    return std::set<HWND>(found.begin(), found.end());
}
}

BoxAnswers::BoxAnswers()
{
    m_watch = std::make_unique<DialogWatch>(nullptr, [this](HWND dialog) {
        if (IsTagsmithDialog(dialog) || !GetDlgItem(dialog, 0xFFFF))
            return;
        m_boxes.push_back({WindowText(dialog), WindowText(GetDlgItem(dialog, 0xFFFF))});
        PostMessageA(dialog, WM_COMMAND, m_button, 0);
    });
}

TagsmithSession::TagsmithSession(const std::string& application) : m_host(application)
{
    m_status = m_host.Load(kTagsmithLibrary);
}

TagsmithSession::~TagsmithSession()
{
    for (const char* caption : {kCreateCaption, kFindCaption})
        for (HWND dialog : DialogsCaptioned(caption))
            SendClick(dialog, IDCANCEL);
    m_host.Unload();
}

CommandIds TagsmithSession::commandIds()
{
    KMENUOBJECT menu = {};
    m_host.DeliverMenuLoad(&menu);
    CommandIds ids;
    if (menu.dwCallCount >= 4) {
        ids.popup = menu.calls[0].wId;
        ids.create = menu.calls[1].wId;
        ids.find = menu.calls[2].wId;
    }
    return ids;
}

HWND TagsmithSession::OpenDialog(WORD command, const char* caption)
{
    std::set<HWND> before = DialogsCaptioned(caption);
    m_host.DeliverToken(command);
    for (HWND dialog : DialogsCaptioned(caption))
        if (!before.count(dialog))
            return dialog;
    return nullptr;
}

HWND TagsmithSession::OpenCreate()
{
    return OpenDialog(commandIds().create, kCreateCaption);
}

HWND TagsmithSession::OpenFind()
{
    return OpenDialog(commandIds().find, kFindCaption);
}

void SendClick(HWND dialog, int button)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

std::string ControlText(HWND dialog, int control)
{
    return WindowText(GetDlgItem(dialog, control));
}
