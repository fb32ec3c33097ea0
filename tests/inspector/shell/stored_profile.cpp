/*
 * Reads, writes and deletes PAGIRO's registry values directly, without the application object, so
 * a test can see what was stored and plant values of a wrong type or size. The readers and the
 * writer work on one section's key, while ClearProfile removes the key above all sections.
 */
#include "stored_profile.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

namespace {
std::string SectionKey(LPCSTR section)
{
    return std::string("Software\\QDV\\PAGIRO\\") + section;
}
}

void ClearProfile()
{
    SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\QDV\\PAGIRO");
}

DWORD StoredDword(LPCSTR section, LPCSTR entry, DWORD missing)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    // A value larger than 4 bytes makes SHGetValueA fail, so it counts as missing too.
    if (SHGetValueA(HKEY_CURRENT_USER, SectionKey(section).c_str(), entry, &type, &value, &size) != ERROR_SUCCESS
        || type != REG_DWORD)
        return missing;
    return value;
}

std::string StoredString(LPCSTR section, LPCSTR entry)
{
    char text[1024] = "";
    // One byte less than the zeroed buffer, so a text stored without its terminator still ends.
    DWORD size = sizeof text - 1;
    DWORD type = 0;
    if (SHGetValueA(HKEY_CURRENT_USER, SectionKey(section).c_str(), entry, &type, text, &size) != ERROR_SUCCESS
        || type != REG_SZ)
        return std::string();
    return text;
}

void StoreValue(LPCSTR section, LPCSTR entry, DWORD type, const void* data, DWORD size)
{
    ASSERT_EQ(SHSetValueA(HKEY_CURRENT_USER, SectionKey(section).c_str(), entry, type, data, size),
              static_cast<DWORD>(ERROR_SUCCESS));
}
