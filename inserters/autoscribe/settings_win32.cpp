/*
 * Keeps two settings as four-byte binary values under one HKEY_LOCAL_MACHINE key. Both getters go
 * through ReadOrCreateSwitch, so the first read of a setting also stores it as 0, while the writer
 * works only on a key that already exists.
 */
#include "settings.h"

#include <windows.h>

namespace {
const char kKey[] = "Software\\Brindle\\OLE Code Generator";

// Creates the key when it is missing; a value the key does not hold is written
// as 0.
int ReadOrCreateSwitch(const char* name)
{
    HKEY key;
    DWORD disposition = 0;
    char emptyClass[] = "";
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kKey, 0, emptyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &key, &disposition) != ERROR_SUCCESS)
        return 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    // A key just created holds no values, so the query is skipped. A stored value longer than four
    // bytes fails the query as well and is replaced by 0.
    bool read = disposition == REG_OPENED_EXISTING_KEY &&
                RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
    if (!read) {
        value = 0;
        RegSetValueExA(key, name, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
    RegCloseKey(key);
    return static_cast<int>(value);
}
}

int IsDebugMode()
{
    return ReadOrCreateSwitch("Debug Mode");
}

int IsTabulonWarningSuppressed()
{
    return ReadOrCreateSwitch("Suppress Tabulon Warning");
}

void WriteTabulonWarningSuppressed(int suppress)
{
    HKEY key;
    if (RegOpenKeyA(HKEY_LOCAL_MACHINE, kKey, &key) != ERROR_SUCCESS)
        return;
    DWORD value = suppress ? 1 : 0;
    RegSetValueExA(key, "Suppress Tabulon Warning", 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}
