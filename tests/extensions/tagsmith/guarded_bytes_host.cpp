#include "tests/extensions/tagsmith/guarded_bytes.h"

#include <algorithm>

GuardedBytes::GuardedBytes(const std::vector<BYTE>& bytes)
{
    m_base = new BYTE[bytes.size()];
    m_data = m_base;
    std::copy(bytes.begin(), bytes.end(), m_data);
}

GuardedBytes::~GuardedBytes()
{
    delete[] m_base;
}
