#pragma once
// The two applications whose lists the tool edits: the tree root's text and
// the per-user key of each, and the value names and numbers of the sixteen
// entries.
#include <functional>
#include <string>

namespace plugledger {

struct ApplicationKey
{
    const char* rootText;
    const char* keyPath;
};

// Index 1 is the word processor, 2 the presentation program.
constexpr int kApplicationCount = 2;
const ApplicationKey& ApplicationOfIndex(int index);
// NULL when no application has that root text.
const ApplicationKey* ApplicationOfRoot(const std::string& rootText);

constexpr int kMaxEntries = 16;
// "DLL" and the number, without leading zeros.
std::string EntryName(int number);
// The number Add gives a new entry: the one after the shownCount entries
// shown, unless a gap in the stored list or a deletion makes it taken; then
// the lowest free one; 0 when all sixteen are taken.
int ProposedEntryNumber(int shownCount, const std::function<bool(int number)>& isFree);

}
