#pragma once
// The open document's third-party codes as the word processor keeps them for
// its extensions: a fragment taken in adds its codes at the insertion point,
// which stays at the document's end, and the search goes through the codes
// one at a time from where it was started. The stand-in keeps them only
// while it runs: nothing is written to the document's file.
#include "suite/wordprocessor/document_fragment.h"

#include <functional>
#include <optional>
#include <vector>

class DocumentCodes
{
public:
    // Called after every change of the codes or of what the search found.
    void OnChange(std::function<void()> changed) { m_changed = std::move(changed); }

    void TakeIn(const std::vector<BYTE>& fragment);
    // The next search finds the first code.
    void SearchFromStart();
    // Finds the code after the one found last; false at the end, where the
    // search stays until it is started again.
    bool FindNext();

    const std::vector<DocumentFunction>& codes() const { return m_codes; }
    // The position of the code the last search found; none after a search
    // that found nothing.
    std::optional<size_t> found() const { return m_found; }

private:
    void Changed();

    std::vector<DocumentFunction> m_codes;
    size_t m_next = 0;
    std::optional<size_t> m_found;
    std::function<void()> m_changed;
};
