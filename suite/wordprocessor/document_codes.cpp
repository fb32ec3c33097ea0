#include "suite/wordprocessor/document_codes.h"

void DocumentCodes::TakeIn(const std::vector<BYTE>& fragment)
{
    std::vector<DocumentFunction> taken = ThirdPartyCodesOf(fragment);
    m_codes.insert(m_codes.end(), taken.begin(), taken.end());
    Changed();
}

void DocumentCodes::SearchFromStart()
{
    m_next = 0;
    m_found.reset();
    Changed();
}

bool DocumentCodes::FindNext()
{
    if (m_next < m_codes.size())
        m_found = m_next++;
    else
        m_found.reset();
    Changed();
    return m_found.has_value();
}

void DocumentCodes::Changed()
{
    if (m_changed)
        m_changed();
}
