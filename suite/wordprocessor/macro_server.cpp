#include "macro_server.h"

#include "macro_command.h"
#include "suite/ddeservers/dde_name_service.h"

#include <windows.h>
#include <ddeml.h>

namespace {
struct Service
{
    const char* name;
    const char* topic;
};
const Service VERSION7 = {"LXWin7_Macros", "RT7Commands"};
const Service VERSION6 = {"LXWin60_Macros", "Commands"};

DWORD g_instance = 0;
MacroServerOptions g_options;
std::vector<std::string> g_received;
std::vector<HSZ> g_registered;

std::string StringOf(HSZ handle)
{
    char text[256] = "";
    DdeQueryStringA(g_instance, handle, text, sizeof text, CP_WINANSI);
    return text;
}

bool Serves(const Service& service, HSZ topic, HSZ name)
{
    bool wanted = (&service == &VERSION7) ? g_options.serveVersion7 : g_options.serveVersion6;
    return wanted && lstrcmpiA(StringOf(name).c_str(), service.name) == 0
        && lstrcmpiA(StringOf(topic).c_str(), service.topic) == 0;
}

bool SaveTo(const std::string& path)
{
    if (g_options.failSaves)
        return false;
    return g_options.silentSaves || CopyFileA(g_options.savedDocument.c_str(), path.c_str(), FALSE);
}

void LogCommand(const std::string& text)
{
    if (g_options.logFile.empty())
        return;
    HANDLE log = CreateFileA(g_options.logFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    std::string line = text + "\r\n";
    DWORD written = 0;
    WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(log);
}

HDDEDATA Execute(HDDEDATA data)
{
    DWORD size = DdeGetData(data, nullptr, 0, 0);
    std::string text(size, '\0');
    if (size > 0)
        DdeGetData(data, reinterpret_cast<LPBYTE>(&text[0]), size, 0);
    text.resize(lstrlenA(text.c_str()));
    g_received.push_back(text);
    LogCommand(text);

    std::optional<MacroCommand> command = ParseMacroCommand(text);
    if (!command || command->name != "FileSave" || command->arguments.empty())
        return reinterpret_cast<HDDEDATA>(DDE_FNOTPROCESSED);
    return reinterpret_cast<HDDEDATA>(SaveTo(command->arguments[0]) ? DDE_FACK : DDE_FNOTPROCESSED);
}

HDDEDATA CALLBACK MacroServerCallback(UINT type, UINT, HCONV, HSZ topic, HSZ name, HDDEDATA data, ULONG_PTR,
                                      ULONG_PTR)
{
    switch (type) {
    case XTYP_CONNECT:
        return reinterpret_cast<HDDEDATA>(Serves(VERSION7, topic, name) || Serves(VERSION6, topic, name));
    case XTYP_EXECUTE:
        return Execute(data);
    default:
        return nullptr;
    }
}

void Register(const Service& service)
{
    HSZ name = DdeCreateStringHandleA(g_instance, service.name, CP_WINANSI);
    DdeNameService(g_instance, name, nullptr, DNS_REGISTER);
    g_registered.push_back(name);
}
}

bool StartMacroServer(const MacroServerOptions& options)
{
    g_options = options;
    g_received.clear();
    if (DdeInitializeA(&g_instance, MacroServerCallback, APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS
                           | CBF_SKIP_UNREGISTRATIONS | CBF_FAIL_ADVISES | CBF_FAIL_POKES | CBF_FAIL_REQUESTS, 0)
        != DMLERR_NO_ERROR)
        return false;
    if (options.serveVersion7)
        Register(VERSION7);
    if (options.serveVersion6)
        Register(VERSION6);
    return true;
}

void StopMacroServer()
{
    StopNameService(g_instance, g_registered);
}

const std::vector<std::string>& ReceivedMacroCommands()
{
    return g_received;
}
