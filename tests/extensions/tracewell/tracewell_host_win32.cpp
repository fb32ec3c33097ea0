#include "tests/extensions/tracewell/tracewell_host.h"

#include "extensions/tracewell/resource.h"
#include "suite/include/rtlib70.h"
#include "tests/extensions/thread_windows.h"
#include "tests/support/program_folder.h"

namespace {
using CompatibilityProc = DWORD(WINAPI*)(WORD appAtom, DWORD reserved);

LRESULT CALLBACK RefuseActivation(int code, WPARAM wParam, LPARAM lParam)
{
    return code == HCBT_ACTIVATE ? 1 : CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<HWND> Dialogs(const char* caption)
{
    return ThreadWindows([caption](HWND window) {
        char className[16] = "";
        char text[64] = "";
        GetClassNameA(window, className, sizeof className);
        GetWindowTextA(window, text, sizeof text);
        return lstrcmpA(className, "#32770") == 0 && lstrcmpA(text, caption) == 0;
    });
}

std::string ItemString(HWND control, UINT lengthMessage, UINT textMessage, WPARAM index)
{
    LRESULT length = SendMessageA(control, lengthMessage, index, 0);
    if (length < 0)
        return "";
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(control, textMessage, index, reinterpret_cast<LPARAM>(&text[0]));
    return text.c_str();
}
}

std::string BesideProgram(const std::string& file)
{
    return TestProgramFolder() + "\\" + file;
}

bool IsLoadedBesideProgram(const std::string& file)
{
    return GetModuleHandleA(BesideProgram(file).c_str()) != nullptr;
}

HWND FindDialog(const char* caption)
{
    std::vector<HWND> found = Dialogs(caption);
    return found.empty() ? nullptr : found.front();
}

int CountDialogs(const char* caption)
{
    return static_cast<int>(Dialogs(caption).size());
}

std::vector<std::string> ListLines(HWND list)
{
    std::vector<std::string> lines;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        lines.push_back(ItemString(list, LB_GETTEXTLEN, LB_GETTEXT, i));
    return lines;
}

std::vector<std::string> ComboItems(HWND combo)
{
    std::vector<std::string> items;
    LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        items.push_back(ItemString(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, i));
    return items;
}

std::string ComboSelection(HWND combo)
{
    LRESULT item = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return item == CB_ERR ? "" : ItemString(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, item);
}

std::string ItemText(HWND dialog, int id)
{
    char text[600] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void TracewellHost::SetUp()
{
    m_noActivation = SetWindowsHookExA(WH_CBT, RefuseActivation, nullptr, GetCurrentThreadId());
    m_registry.setString(HKEY_LOCAL_MACHINE, std::string(KPID_PIDS_KEY) + "\\Lexaro", KD_LANG_US,
                         BesideProgram(m_lexaroCommands));
    m_registry.setString(HKEY_LOCAL_MACHINE, std::string(KPID_PIDS_KEY) + "\\Vizmora", KD_LANG_US,
                         BesideProgram(kVizmoraCommands));
    m_host = std::make_unique<ExtensionHost>(m_application);
    ASSERT_EQ(m_host->Load(kTracewell), LoadStatus::Loaded);
}

void TracewellHost::TearDown()
{
    if (m_host) {
        UnloadReport report = m_host->Unload();
        EXPECT_EQ(report.windowsLeftOpen, 0) << "tracewell ends its dialogs at its detach";
        if (auto reset = SharedCodeTestEntry<PFN_KdTestResetThetas>("KdTestResetThetas"))
            reset();
        m_host.reset();
    }
    for (ATOM atom : m_atoms)
        GlobalDeleteAtom(atom);
    if (m_noActivation)
        UnhookWindowsHookEx(m_noActivation);
}

WORD TracewellHost::CommandId(const std::wstring& name) const
{
    for (const KTHETAINFO& command : RegisteredCommands(m_host->applicationAtom()))
        if (name == command.wzName)
            return command.wTempId;
    return KD_NO_TEMPID;
}

DWORD TracewellHost::RecordApplication(const char* name)
{
    ATOM atom = GlobalAddAtomA(name);
    m_atoms.push_back(atom);
    return reinterpret_cast<CompatibilityProc>(reinterpret_cast<void*>(m_host->EntryPoint(2)))(atom, 0);
}

DWORD TracewellHost::LoadMenu(KMENUOBJECT& menu)
{
    return m_host->DeliverMenuLoad(&menu);
}

HWND TracewellHost::OpenShowTokens()
{
    EXPECT_EQ(m_host->DeliverToken(CommandId(L"ShowTokens")), 1u);
    return FindDialog("Show Tokens");
}

HWND TracewellHost::OpenSendToken()
{
    EXPECT_EQ(m_host->DeliverToken(CommandId(L"SendTokens")), 1u);
    return FindDialog("Send Token");
}

void TracewellHost::Send(HWND dialog, const char* tokenText)
{
    SetDlgItemTextA(dialog, IDC_TOKENTEXT, tokenText);
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}
