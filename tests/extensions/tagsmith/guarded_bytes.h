#pragma once
// A copy of some bytes that no read may pass the end of: on Windows they end
// a readable page with an unreadable one after it, natively they are a heap
// block of exactly their size under AddressSanitizer. Either way a read past
// the end stops the test program.
#include "platform/platform_types.h"

#include <vector>

class GuardedBytes
{
public:
    explicit GuardedBytes(const std::vector<BYTE>& bytes);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    const BYTE* data() const { return m_data; }

private:
    BYTE* m_base = nullptr;
    BYTE* m_data = nullptr;
};
