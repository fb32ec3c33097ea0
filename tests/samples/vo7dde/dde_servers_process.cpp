#include "dde_servers_process.h"

#include <ddeml.h>

#include <fstream>

namespace {
HDDEDATA CALLBACK ProbeCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// A connection right after the server registers can fail once: try again
// until one goes through, so the tests' own first connection does not.
bool ProbeConnects(const char* service, const char* topic)
{
    DWORD instance = 0;
    if (DdeInitializeA(&instance, ProbeCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return false;
    HSZ serviceName = DdeCreateStringHandleA(instance, service, CP_WINANSI);
    HSZ topicName = DdeCreateStringHandleA(instance, topic, CP_WINANSI);
    HCONV conversation = nullptr;
    for (int attempt = 0; attempt < 20 && conversation == nullptr; ++attempt) {
        conversation = DdeConnect(instance, serviceName, topicName, nullptr);
        if (conversation == nullptr)
            Sleep(100);
    }
    if (conversation != nullptr)
        DdeDisconnect(conversation);
    DdeFreeStringHandle(instance, serviceName);
    DdeFreeStringHandle(instance, topicName);
    DdeUninitialize(instance);
    return conversation != nullptr;
}
}

DdeServersProcess::DdeServersProcess(const std::string& arguments)
{
    std::string commandLine = "\"" DDESERVERS_EXE "\" --log \"" + m_log.path() + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return;
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    for (int step = 0; step < 200 && m_window == nullptr; ++step) {
        m_window = FindWindowA(nullptr, "DDE servers stand-in");
        if (m_window == nullptr)
            Sleep(50);
    }
    bool refusing = arguments.find("--refuse-connect") != std::string::npos;
    m_serving = m_window != nullptr && (refusing || ProbeConnects("TBW", "System"));
}

DdeServersProcess::~DdeServersProcess()
{
    if (m_window != nullptr)
        PostMessageA(m_window, WM_CLOSE, 0, 0);
    if (m_process != nullptr) {
        if (WaitForSingleObject(m_process, 10000) != WAIT_OBJECT_0)
            TerminateProcess(m_process, 1);
        CloseHandle(m_process);
    }
}

std::vector<std::string> DdeServersProcess::log() const
{
    std::ifstream in(m_log.path(), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
