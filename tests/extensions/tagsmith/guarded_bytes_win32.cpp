#include "tests/extensions/tagsmith/guarded_bytes.h"

#include <algorithm>

GuardedBytes::GuardedBytes(const std::vector<BYTE>& bytes)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const DWORD page = system.dwPageSize;
    m_base = static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD old;
    VirtualProtect(m_base + page, page, PAGE_NOACCESS, &old);
    m_data = m_base + page - bytes.size();
    std::copy(bytes.begin(), bytes.end(), m_data);
}

GuardedBytes::~GuardedBytes()
{
    VirtualFree(m_base, 0, MEM_RELEASE);
}
