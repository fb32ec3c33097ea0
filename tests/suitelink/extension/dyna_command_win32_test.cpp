#include "suitelink/extension/dyna_command.h"
#include "tests/suitelink/binding/core_binding.h"

#include <string>

namespace {
const WORD kAtom = 0xC2A1;

class DynaCommand : public BoundCore
{
protected:
    bool Registered(int index, KTHETAINFO& info) const
    {
        // SharedCodeTestEntry gives null while kdcore70 is not loaded, so this and the helpers
        // below may be called only after SetUp has bound the core.
        return SharedCodeTestEntry<PFN_KdTestGetDynaTheta>("KdTestGetDynaTheta")(kAtom, index, &info);
    }
    int LiveCommands() const { return SharedCodeTestEntry<PFN_KdTestLiveThetaCount>("KdTestLiveThetaCount")(); }
    void FailWith(DWORD flags) const
    {
        SharedCodeTestEntry<PFN_KdTestSetThetaFailures>("KdTestSetThetaFailures")(flags);
    }
};

TEST_F(DynaCommand, RegistersItsTextsAndTypeAndReturnsTheTemporaryId)
{
    WORD id = CreateDynaCommand("ShowTokens", kAtom, "Token Watcher", "Watcher", "Watch tokens", nullptr,
                                kDynaCommandType, TRUE);
    KTHETAINFO info = {};
    ASSERT_TRUE(Registered(0, info));
    EXPECT_EQ(id, info.wTempId);
    EXPECT_NE(id, KD_NO_TEMPID);
    EXPECT_EQ(std::wstring(info.wzName), L"ShowTokens");
    EXPECT_EQ(std::wstring(info.wzMenuText), L"Token Watcher");
    EXPECT_EQ(std::wstring(info.wzButtonText), L"Watcher");
    EXPECT_EQ(std::wstring(info.wzHint), L"Watch tokens");
    EXPECT_EQ(info.wType, kDynaCommandType);
    EXPECT_EQ(LiveCommands(), 0) << "the command object is destroyed once registered";

    // A lookup passes just the name and the atom; the texts may be null.
    EXPECT_EQ(CreateDynaCommand("ShowTokens", kAtom, nullptr, nullptr, nullptr, nullptr, 0, FALSE), id)
        << "create FALSE looks the id up";
    EXPECT_EQ(CreateDynaCommand("Unknown", kAtom, nullptr, nullptr, nullptr, nullptr, 0, FALSE), KD_NO_TEMPID);
}

TEST_F(DynaCommand, LeavesAMissingTextEmptyAndTakesALongOneWhole)
{
    // Well past the 127 characters that can be read back, so a hint refused or cut shorter than
    // that would show.
    const std::string longHint(300, 'h');
    CreateDynaCommand("Bare", kAtom, nullptr, "Button", longHint.c_str(), nullptr, kDynaCommandType, TRUE);
    KTHETAINFO info = {};
    ASSERT_TRUE(Registered(0, info));
    EXPECT_EQ(std::wstring(info.wzMenuText), L"");
    EXPECT_EQ(std::wstring(info.wzButtonText), L"Button");
    // The stand-in shows 127 characters of what it was given.
    EXPECT_EQ(std::wstring(info.wzHint), std::wstring(KTHETA_TEXT_MAX - 1, L'h'));
}

TEST_F(DynaCommand, GivesTheNoCommandIdWhenTheCommandCannotBeMadeOrFound)
{
    // Here creation itself fails, so no object exists and the live count stays 0. In the second
    // case below the object is made but not accepted.
    FailWith(KDTEST_FAIL_THETACREATE);
    EXPECT_EQ(CreateDynaCommand("A", kAtom, "a", "a", "a", nullptr, kDynaCommandType, TRUE), KD_NO_TEMPID);
    EXPECT_EQ(LiveCommands(), 0);

    FailWith(KDTEST_REFUSE_THETAADD);
    EXPECT_EQ(CreateDynaCommand("B", kAtom, "b", "b", "b", nullptr, kDynaCommandType, TRUE), KD_NO_TEMPID);
    EXPECT_EQ(LiveCommands(), 1) << "an object without an id is left to the shared code";
    KTHETAINFO info = {};
    EXPECT_FALSE(Registered(0, info));
}
}
