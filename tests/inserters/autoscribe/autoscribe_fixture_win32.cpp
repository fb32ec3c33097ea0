#include "autoscribe_fixture.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/resource.h"
#include "inserters/autoscribe/shared_procs.h"

#include <cwchar>

namespace {
struct FakeEnum
{
    const wchar_t* command;
    int ordinal;
    const wchar_t* name;
    int value;
};

const FakeEnum kEnums[] = {
    {L"Justify", 0, L"Left!", 0},
    {L"Justify", 0, L"Center!", 1},
    {L"Justify", 0, L"Right!", 2},
    {L"Align", 1, L"Top!", 7},
};
const wchar_t* const kCommands[] = {L"Justify", L"Align"};
const int kParameterCount = 3;

HINSTANCE const kFakeLibrary = reinterpret_cast<HINSTANCE>(0x5000);
std::vector<int> g_ordinals;
int g_open = 0;

// Handles: command = index + 1; parameter = (command << 8) | (ordinal + 1);
// enumeration = row + 1.
HINSTANCE WINAPI FakeLibraryLoad(LPCSTR application, LPCSTR)
{
    if (lstrcmpA(application, "Lexaro") != 0)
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
    for (size_t i = 0; library == kFakeLibrary && i < sizeof kCommands / sizeof kCommands[0]; i++) {
        if (_wcsicmp(name, kCommands[i]) == 0) {
            g_open++;
            return reinterpret_cast<KPIDCOMMAND>(i + 1);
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
    if (ordinal >= kParameterCount)
        return nullptr;
    return reinterpret_cast<KPIDPARAM>((reinterpret_cast<UINT_PTR>(command) << 8) | (ordinal + 1u));
}

KPIDENUM WINAPI FakeParamEnumFindByName(KPIDCOMMAND command, KPIDPARAM parameter, LPCWSTR name)
{
    UINT_PTR commandIndex = reinterpret_cast<UINT_PTR>(command) - 1;
    int ordinal = static_cast<int>(reinterpret_cast<UINT_PTR>(parameter) & 0xFF) - 1;
    for (size_t row = 0; row < sizeof kEnums / sizeof kEnums[0]; row++) {
        const FakeEnum& e = kEnums[row];
        if (wcscmp(e.command, kCommands[commandIndex]) == 0 && e.ordinal == ordinal && _wcsicmp(e.name, name) == 0)
            return reinterpret_cast<KPIDENUM>(row + 1);
    }
    return nullptr;
}

int WINAPI FakeParamEnumGetValue(KPIDENUM enumeration)
{
    if (enumeration == nullptr)
        return KPID_NO_ENUM_VALUE;
    return kEnums[reinterpret_cast<UINT_PTR>(enumeration) - 1].value;
}

// The string copies as the shared code makes them: one character per byte,
// '?' for a character that has no byte.
void WINAPI WidenCopy(LPCSTR source, LPWSTR destination)
{
    do
        *destination++ = static_cast<unsigned char>(*source);
    while (*source++ != '\0');
}

void WINAPI NarrowCopy(LPCWSTR source, LPSTR destination)
{
    do
        *destination++ = *source <= 0xFF ? static_cast<char>(*source) : '?';
    while (*source++ != 0);
}
}

void SelectTarget(Target target)
{
    bDelphi = target == Target::Delphi;
    bVisualBasic = target == Target::VisualBasic;
    bTabulon = target == Target::Tabulon;
    bExcel = target == Target::Excel;
    bLedgerine = target == Target::Ledgerine;
    bReplaying = FALSE;
    static const UINT kTitles[] = {IDS_TITLE_DELPHI, IDS_TITLE_VISUAL_BASIC, IDS_TITLE_TABULON, IDS_TITLE_EXCEL,
                                   IDS_TITLE_LEDGERINE};
    titleId = kTitles[static_cast<int>(target)];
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
