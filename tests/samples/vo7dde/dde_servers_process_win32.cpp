#include "tests/samples/vo7dde/dde_servers_process.h"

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
    : m_process(DDESERVERS_EXE, "--log \"" + m_log.path() + "\" " + arguments)
{
    m_window = m_process.waitForWindow("DDE servers stand-in", true);
    bool refusing = arguments.find("--refuse-connect") != std::string::npos;
    m_serving = m_window != nullptr && (refusing || ProbeConnects("TBW", "System"));
}

DdeServersProcess::~DdeServersProcess()
{
    // Closed as a user closes it, so the services go away; ended when it will not.
    if (m_window != nullptr)
        PostMessageA(m_window, WM_CLOSE, 0, 0);
    m_process.waitForExit(10000);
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
