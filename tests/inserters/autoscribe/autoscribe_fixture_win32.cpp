#include "autoscribe_fixture.h"

#include "fake_command_library.h"
#include "string_copies.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/shared_procs.h"

#include <string>

namespace {
HINSTANCE const kFakeLibrary = reinterpret_cast<HINSTANCE>(0x5000);
std::vector<int> g_ordinals;
int g_open = 0;

std::string Narrow(LPCWSTR text)
{
    std::string narrow(static_cast<size_t>(lstrlenW(text)) + 1, '\0');
    NarrowCopy(text, &narrow[0]);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

// Handles: command = the index of its first enumeration row + 1; parameter =
// (command << 8) | (ordinal + 1); enumeration = row + 1.
HINSTANCE WINAPI FakeLibraryLoad(LPCSTR application, LPCSTR)
{
    if (lstrcmpA(application, kFakeProduct) != 0)
        return nullptr;
    g_open++;
    return kFakeLibrary;
}

void WINAPI FakeLibraryFree(WORD, HINSTANCE)
{
    g_open--;
}

KPIDCOMMAND WINAPI FakeCommandFindByName(HINSTANCE library, WORD, LPCWSTR name)
{
    std::string command = Narrow(name);
    for (int row = 0; library == kFakeLibrary && row < kFakeEnumCount; row++) {
        if (lstrcmpiA(command.c_str(), kFakeEnums[row].command) == 0) {
            g_open++;
            return reinterpret_cast<KPIDCOMMAND>(static_cast<UINT_PTR>(row + 1));
        }
    }
    return nullptr;
}

void WINAPI FakeCommandRelease(KPIDCOMMAND)
{
    g_open--;
}

KPIDPARAM WINAPI FakeParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal)
{
    g_ordinals.push_back(ordinal);
    if (ordinal >= kFakeParameterCount)
        return nullptr;
    return reinterpret_cast<KPIDPARAM>((reinterpret_cast<UINT_PTR>(command) << 8) | (ordinal + 1u));
}

KPIDENUM WINAPI FakeParamEnumFindByName(KPIDCOMMAND command, KPIDPARAM parameter, LPCWSTR name)
{
    const char* commandName = kFakeEnums[reinterpret_cast<UINT_PTR>(command) - 1].command;
    int ordinal = static_cast<int>(reinterpret_cast<UINT_PTR>(parameter) & 0xFF) - 1;
    std::string enumName = Narrow(name);
    for (int row = 0; row < kFakeEnumCount; row++) {
        const FakeEnum& e = kFakeEnums[row];
        if (lstrcmpA(e.command, commandName) == 0 && e.ordinal == ordinal && lstrcmpiA(e.name, enumName.c_str()) == 0)
            return reinterpret_cast<KPIDENUM>(static_cast<UINT_PTR>(row + 1));
    }
    return nullptr;
}

int WINAPI FakeParamEnumGetValue(KPIDENUM enumeration)
{
    if (enumeration == nullptr)
        return KPID_NO_ENUM_VALUE;
    return kFakeEnums[reinterpret_cast<UINT_PTR>(enumeration) - 1].value;
}
}

void SelectTarget(Target target)
{
    const TargetEnvironment& chosen = EnvironmentOf(target);
    for (const TargetEnvironment& row : kTargetEnvironments)
        *row.identity.flag = &row == &chosen;
    bReplaying = FALSE;
    titleId = chosen.identity.titleId;
}

void BindStringCopies()
{
    g_shared.K6azTowz = WidenCopy;
    g_shared.K6wzToaz = NarrowCopy;
}

void BindFakeCommandLibrary()
{
    g_shared.KpidLibraryLoad = FakeLibraryLoad;
    g_shared.KpidLibraryFree = FakeLibraryFree;
    g_shared.KpidCommandFindByName = FakeCommandFindByName;
    g_shared.KpidCommandRelease = FakeCommandRelease;
    g_shared.KpidParamFindByOrdinal = FakeParamFindByOrdinal;
    g_shared.KpidParamEnumFindByName = FakeParamEnumFindByName;
    g_shared.KpidParamEnumGetValue = FakeParamEnumGetValue;
    g_ordinals.clear();
    g_open = 0;
}

std::vector<int> FakeOrdinalsAsked()
{
    return g_ordinals;
}

int FakeOpenHandles()
{
    return g_open;
}
