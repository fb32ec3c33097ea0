#pragma once
// A host window to send tokens to (the suite's stand-in host, with no
// library loaded), and the sender's atoms set as an extension sets them.
#include "suitelink/tokens/copying_tokens.h"
#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"
#include "suite/exthost/extension_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

class TokenHost : public ::testing::Test
{
protected:
    static constexpr ATOM kSenderAtom = 0xC123;

    void SetUp() override
    {
        ASSERT_TRUE(m_host.window());
        aMyAppAtom = kSenderAtom;
        aAppAtom = m_host.applicationAtom();
        copying_tokens::g_hostWindow = m_host.window();
        m_livePtrsBefore = LivePtrCount();
    }
    void TearDown() override
    {
        copying_tokens::FreeTkn();
        copying_tokens::g_hostWindow = nullptr;
        EXPECT_EQ(LivePtrCount(), m_livePtrsBefore) << "every block and copy is released";
    }

    const SentToken& LastSent() const { return m_host.sentTokens().back(); }
    // The 16 bytes of entry index as the host received them.
    std::vector<BYTE> EntryBytes(size_t index) const
    {
        const std::vector<BYTE>& bytes = LastSent().bytes;
        size_t start = TOKENDATA_HEADER_SIZE + index * sizeof(DATABLOCK);
        return std::vector<BYTE>(bytes.begin() + start, bytes.begin() + start + sizeof(DATABLOCK));
    }

    ExtensionHost m_host{"Lexaro"};
    int m_livePtrsBefore = 0;
};

// Little-endian bytes of an entry: type, flags, reserved, value, reserved.
inline std::vector<BYTE> EntryOf(DWORD type, WORD flags, DWORD value)
{
    DATABLOCK entry = {};
    entry.dwType = type;
    entry.wFlags = flags;
    entry.uData.dwValue = value;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&entry);
    return std::vector<BYTE>(bytes, bytes + sizeof entry);
}
