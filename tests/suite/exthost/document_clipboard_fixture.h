#pragma once
// The clipboard in the shared code's document format, as the word processor's
// side of third-party codes sees it: a fragment put there, and the one held.
#include "suite/include/kdcore70.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class DocumentClipboardFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sharedCode = LoadLibraryA(KDCORE70_DLL);
        ASSERT_TRUE(m_sharedCode);
        auto format = reinterpret_cast<PFN_KclpCf_lx7doc>(
            reinterpret_cast<void*>(GetProcAddress(m_sharedCode, "KclpCf_lx7doc")));
        ASSERT_TRUE(format);
        m_format = format();
    }
    void TearDown() override { FreeLibrary(m_sharedCode); }

    void Put(const std::vector<BYTE>& bytes)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        SetClipboardData(m_format, block);
        CloseClipboard();
    }
    std::vector<BYTE> Held()
    {
        std::vector<BYTE> bytes;
        if (!OpenClipboard(nullptr))
            return bytes;
        if (HANDLE data = GetClipboardData(m_format)) {
            const BYTE* locked = static_cast<const BYTE*>(GlobalLock(data));
            bytes.assign(locked, locked + GlobalSize(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
        return bytes;
    }

    HMODULE m_sharedCode = nullptr;
    UINT m_format = 0;
};
