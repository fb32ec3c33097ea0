#include "dde_servers.h"

#include "suite/ddeservers/dde_name_service.h"
#include "suite/ddeservers/service_table.h"

#include <windows.h>
#include <ddeml.h>

#include <map>
#include <set>

namespace {
DWORD g_instance = 0;
DdeServersOptions g_options;
std::vector<ServicePair> g_pairs;
std::vector<HSZ> g_registered;
std::map<HCONV, ServicePair> g_conversations;
std::vector<std::string> g_log;

std::string StringOf(HSZ handle)
{
    char text[256] = "";
    if (handle != nullptr)
        DdeQueryStringA(g_instance, handle, text, sizeof text, CP_WINANSI);
    return text;
}

const ServicePair* ServedPair(HSZ service, HSZ topic)
{
    std::string serviceName = StringOf(service);
    std::string topicName = StringOf(topic);
    for (const ServicePair& pair : g_pairs) {
        if (lstrcmpiA(pair.service.c_str(), serviceName.c_str()) == 0
            && lstrcmpiA(pair.topic.c_str(), topicName.c_str()) == 0)
            return &pair;
    }
    return nullptr;
}

std::string BytesOf(HDDEDATA data)
{
    DWORD size = DdeGetData(data, nullptr, 0, 0);
    std::string bytes(size, '\0');
    if (size > 0)
        DdeGetData(data, reinterpret_cast<LPBYTE>(&bytes[0]), size, 0);
    return bytes;
}

// The data as the log shows it: trailing zeros left off, inner ones visible.
std::string Shown(std::string bytes)
{
    bytes.erase(bytes.find_last_not_of('\0') + 1);
    std::string shown;
    for (char c : bytes)
        shown += (c == '\0') ? std::string("\\0") : std::string(1, c);
    return shown;
}

// The text a CF_TEXT datum carries: up to its first zero.
std::string TextOf(const std::string& bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

void Log(const std::string& line)
{
    g_log.push_back(line);
    if (g_options.logFile.empty())
        return;
    HANDLE log = CreateFileA(g_options.logFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE)
        return;
    std::string text = line + "\r\n";
    DWORD written = 0;
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(log);
}

std::string PairName(HCONV conversation)
{
    const ServicePair& pair = g_conversations[conversation];
    return pair.service + '|' + pair.topic;
}

HDDEDATA Acknowledged(bool done)
{
    return reinterpret_cast<HDDEDATA>(static_cast<ULONG_PTR>(done ? DDE_FACK : DDE_FNOTPROCESSED));
}

HDDEDATA Execute(HCONV conversation, HDDEDATA data)
{
    std::string bytes = BytesOf(data);
    Log("execute " + PairName(conversation) + " " + std::to_string(bytes.size()) + ": " + Shown(bytes));
    return Acknowledged(!g_options.refuseTransactions);
}

HDDEDATA Poke(HCONV conversation, UINT format, HSZ item, HDDEDATA data)
{
    std::string bytes = BytesOf(data);
    std::string itemName = StringOf(item);
    Log("poke " + PairName(conversation) + "|" + itemName + " " + std::to_string(bytes.size()) + ": " + Shown(bytes));
    if (g_options.refuseTransactions || format != CF_TEXT)
        return Acknowledged(false);
    const ServicePair& pair = g_conversations[conversation];
    g_options.items.store(pair.service, pair.topic, itemName, TextOf(bytes));
    return Acknowledged(true);
}

HDDEDATA Request(HCONV conversation, UINT format, HSZ item)
{
    std::string itemName = StringOf(item);
    Log("request " + PairName(conversation) + "|" + itemName);
    const ServicePair& pair = g_conversations[conversation];
    std::optional<std::string> text = g_options.items.find(pair.service, pair.topic, itemName);
    if (g_options.refuseTransactions || format != CF_TEXT || !text)
        return nullptr;
    std::string answer;
    for (int copy = 0; copy < g_options.requestRepeat; ++copy)
        answer += *text;
    return DdeCreateDataHandle(g_instance, reinterpret_cast<LPBYTE>(&answer[0]),
                               static_cast<DWORD>(answer.size() + 1), 0, item, CF_TEXT, 0);
}

HDDEDATA CALLBACK DdeServersCallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ service,
                                     HDDEDATA data, ULONG_PTR, ULONG_PTR)
{
    switch (type) {
    case XTYP_CONNECT:
        return reinterpret_cast<HDDEDATA>(!g_options.refuseConnections && ServedPair(service, topic) != nullptr);
    case XTYP_CONNECT_CONFIRM:
        if (const ServicePair* pair = ServedPair(service, topic))
            g_conversations[conversation] = *pair;
        return nullptr;
    case XTYP_DISCONNECT:
        g_conversations.erase(conversation);
        return nullptr;
    case XTYP_EXECUTE:
        return Execute(conversation, data);
    case XTYP_POKE:
        return Poke(conversation, format, service, data);
    case XTYP_REQUEST:
        return Request(conversation, format, service);
    default:
        return nullptr;
    }
}
}

bool StartDdeServers(const DdeServersOptions& options)
{
    g_options = options;
    g_log.clear();
    g_pairs = SuiteServicePairs(options.withWordProcessor);
    g_pairs.insert(g_pairs.end(), options.extraPairs.begin(), options.extraPairs.end());
    if (DdeInitializeA(&g_instance, DdeServersCallback,
                       APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS | CBF_FAIL_ADVISES, 0)
        != DMLERR_NO_ERROR)
        return false;
    std::set<std::string> services;
    for (const ServicePair& pair : g_pairs) {
        if (!services.insert(pair.service).second)
            continue;
        HSZ name = DdeCreateStringHandleA(g_instance, pair.service.c_str(), CP_WINANSI);
        DdeNameService(g_instance, name, nullptr, DNS_REGISTER);
        g_registered.push_back(name);
    }
    return true;
}

void StopDdeServers()
{
    StopNameService(g_instance, g_registered);
    g_conversations.clear();
}

const std::vector<std::string>& DdeServersLog()
{
    return g_log;
}
