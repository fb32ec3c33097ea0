// The number Add proposes for a new entry, from the entries shown and the
// numbers still free.
#include "wizards/plugledger/application_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(EntryNumbering, TheNextAfterTheShownUnlessTakenThenTheLowestFree)
{
    const struct
    {
        const char* what;
        int shown;
        std::set<int> taken;
        int proposed;
    } cases[] = {
        {"count plus one", 3, {1, 2, 5}, 4},
        {"a gap below the count", 2, {2, 3}, 1},
        {"count plus one taken but hidden", 3, {1, 2, 3, 4}, 5},
        {"after a deletion", 1, {2}, 1},
        {"only the last number left", 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16},
        {"all sixteen taken", 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0},
    };
    for (const auto& c : cases) {
        auto isFree = [&](int number) {
            EXPECT_GE(number, 1) << c.what;
            EXPECT_LE(number, plugledger::kMaxEntries) << c.what;
            return c.taken.count(number) == 0;
        };
        EXPECT_EQ(plugledger::ProposedEntryNumber(c.shown, isFree), c.proposed) << c.what;
    }
    EXPECT_EQ(plugledger::EntryName(16), "DLL16");
}

}
