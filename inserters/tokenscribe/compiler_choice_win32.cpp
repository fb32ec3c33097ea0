#include "compiler_choice.h"

int ReadCompilerType()
{
    HKEY key = nullptr;
    if (RegCreateKeyA(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, &key) != ERROR_SUCCESS)
        return 0;
    DWORD value = 0;
    DWORD type = REG_NONE;
    DWORD size = sizeof value;
    LONG status = RegQueryValueExA(key, COMPILER_CHOICE_VALUE, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // Anything else has no editor to look for: the choice is asked again.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value || !IsCompiler(static_cast<int>(value)))
        return 0;
    return static_cast<int>(value);
}

BOOL WriteCompilerType(int compiler)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return FALSE;
    DWORD value = static_cast<DWORD>(compiler);
    LONG status = RegSetValueExA(key, COMPILER_CHOICE_VALUE, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                 sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}
