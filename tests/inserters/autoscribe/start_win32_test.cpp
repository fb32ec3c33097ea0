#include "inserters/autoscribe/detection.h"
#include "inserters/autoscribe/main_window.h"
#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/settings.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
const char kSettingsKey[] = "Software\\Brindle\\OLE Code Generator";

struct LinkCall
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
LinkCall g_linkCall;

LRESULT CALLBACK SharedLinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_linkCall = {window, message, wParam, lParam};
    return 0x12345;
}

TEST(GenericLinkWndProcTest, ForwardsAllFourAndReturnsTheLow16Bits)
{
    lpfnSavedLinkProc = SharedLinkProc;
    HWND window = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(GenericLinkWndProc(window, WM_APP + 7, 0xABCDEF01, 0x76543210), 0x2345);
    EXPECT_EQ(g_linkCall.window, window);
    EXPECT_EQ(g_linkCall.message, static_cast<UINT>(WM_APP + 7));
    EXPECT_EQ(g_linkCall.wParam, static_cast<WPARAM>(0xABCDEF01));
    EXPECT_EQ(g_linkCall.lParam, static_cast<LPARAM>(0x76543210));
    lpfnSavedLinkProc = nullptr;
}

// The switch as the program stores it: four bytes, REG_BINARY.
std::vector<BYTE> StoredSwitch(const char* name, DWORD* type)
{
    HKEY key;
    std::vector<BYTE> data(16);
    DWORD size = static_cast<DWORD>(data.size());
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    LONG status = RegQueryValueExA(key, name, nullptr, type, data.data(), &size);
    RegCloseKey(key);
    data.resize(status == ERROR_SUCCESS ? size : 0);
    return data;
}

TEST(SettingsTest, AMissingSwitchIsCreatedAsZeroAndAStoredOneIsRead)
{
    RegistryFixture registry;
    registry.removeKey(HKEY_LOCAL_MACHINE, kSettingsKey);
    EXPECT_EQ(IsDebugMode(), 0);
    DWORD type = 0;
    EXPECT_EQ(StoredSwitch("Debug Mode", &type), (std::vector<BYTE>{0, 0, 0, 0}));
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));

    registry.removeValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Suppress Tabulon Warning");
    EXPECT_EQ(IsTabulonWarningSuppressed(), 0);
    EXPECT_EQ(StoredSwitch("Suppress Tabulon Warning", &type), (std::vector<BYTE>{0, 0, 0, 0}));

    registry.setValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Debug Mode", REG_BINARY, {2, 1, 0, 0});
    EXPECT_EQ(IsDebugMode(), 0x102);
    WriteTabulonWarningSuppressed(TRUE);
    EXPECT_EQ(IsTabulonWarningSuppressed(), 1);
    WriteTabulonWarningSuppressed(FALSE);
    EXPECT_EQ(IsTabulonWarningSuppressed(), 0);
}

std::string CurrentFolder()
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    return folder;
}

TEST(ChdirSharedCodeFolderTest, EntersTheStoredFolderAndOnlyAStringOne)
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    std::string shared = std::string(temp) + "autoscribe shared code";
    CreateDirectoryA(shared.c_str(), nullptr);
    std::string before = CurrentFolder();
    RegistryFixture registry;
    const char kKey[] = "SOFTWARE\\Brindle\\KDLegacy";

    // Stored without its terminator: the folder still ends where the value does.
    registry.setValue(HKEY_LOCAL_MACHINE, kKey, "7", REG_SZ, std::vector<BYTE>(shared.begin(), shared.end()));
    ChdirSharedCodeFolder();
    EXPECT_EQ(lstrcmpiA(CurrentFolder().c_str(), shared.c_str()), 0) << CurrentFolder();
    SetCurrentDirectoryA(before.c_str());

    registry.setValue(HKEY_LOCAL_MACHINE, kKey, "7", REG_BINARY, std::vector<BYTE>(shared.begin(), shared.end()));
    ChdirSharedCodeFolder();
    EXPECT_EQ(CurrentFolder(), before);

    registry.removeValue(HKEY_LOCAL_MACHINE, kKey, "7");
    ChdirSharedCodeFolder();
    EXPECT_EQ(CurrentFolder(), before);
    RemoveDirectoryA(shared.c_str());
}
}
