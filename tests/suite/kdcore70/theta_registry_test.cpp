#include "shared_core.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
const WORD LEXARO = 0xC101;
const WORD VIZMORA = 0xC102;

class ThetaRegistry : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_KpidThetaCreate create = KD_BIND(core, KpidThetaCreate);
    PFN_KpidDynaThetaAdd add = KD_BIND(core, KpidDynaThetaAdd);
    PFN_KpidDynaThetaListGetTempID tempId = KD_BIND(core, KpidDynaThetaListGetTempID);
    PFN_KpidThetaDestroy destroy = KD_BIND(core, KpidThetaDestroy);
    PFN_KdTestGetDynaTheta registered = KD_BIND(core, KdTestGetDynaTheta);
    PFN_KdTestLiveThetaCount liveCount = KD_BIND(core, KdTestLiveThetaCount);

    void SetUp() override { KD_BIND(core, KdTestResetThetas)(); }
    void TearDown() override { KD_BIND(core, KdTestResetThetas)(); }

    HTHETA Make(const WCHAR* name, const WCHAR* menuText = L"menu", HBITMAP bitmap = nullptr)
    {
        return create(name, 0, 0, menuText, L"button", L"hint", 0, 0, 6, bitmap, 0, 0, 0, 0, 0);
    }

    // The extensions' sequence: make, add, look the id up, destroy the local object.
    WORD Register(WORD atom, const WCHAR* name)
    {
        HTHETA command = Make(name);
        add(atom, command);
        WORD id = tempId(atom, name);
        destroy(command);
        return id;
    }
};

TEST_F(ThetaRegistry, AnAddedCommandKeepsItsTextsAndIdAfterItsObjectIsDestroyed)
{
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(0x1234);
    HTHETA command = create(L"ShowTokens", 0, 0, L"Token Watcher", L"Token Watcher",
                            L"Watch tokens sent by the application", 0, 0, 6, bitmap, 0, 0, 0, 0, 0);
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(add(LEXARO, command));
    WORD id = tempId(LEXARO, L"ShowTokens");
    ASSERT_TRUE(destroy(command));
    EXPECT_EQ(liveCount(), 0);

    EXPECT_EQ(tempId(LEXARO, L"ShowTokens"), id);
    KTHETAINFO info = {};
    ASSERT_TRUE(registered(LEXARO, 0, &info));
    EXPECT_EQ(info.wTempId, id);
    EXPECT_EQ(info.wType, 6);
    EXPECT_EQ(info.hBitmap, bitmap);
    EXPECT_EQ(std::wstring(info.wzName), L"ShowTokens");
    EXPECT_EQ(std::wstring(info.wzMenuText), L"Token Watcher");
    EXPECT_EQ(std::wstring(info.wzButtonText), L"Token Watcher");
    EXPECT_EQ(std::wstring(info.wzHint), L"Watch tokens sent by the application");
    EXPECT_FALSE(registered(LEXARO, 1, &info));
}

TEST_F(ThetaRegistry, CommandsAreKeptPerApplicationInTheOrderAdded)
{
    WORD popup = Register(LEXARO, L"TPH Utilities");
    WORD watcher = Register(LEXARO, L"ShowTokens");
    WORD other = Register(VIZMORA, L"ShowTokens");
    EXPECT_EQ(std::set<WORD>({popup, watcher, other}).size(), 3u);

    KTHETAINFO info = {};
    ASSERT_TRUE(registered(LEXARO, 1, &info));
    EXPECT_EQ(std::wstring(info.wzName), L"ShowTokens");
    ASSERT_TRUE(registered(VIZMORA, 0, &info));
    EXPECT_EQ(info.wTempId, other);
    EXPECT_FALSE(registered(VIZMORA, 1, &info));

    EXPECT_EQ(tempId(LEXARO, L"SendTokens"), KD_NO_TEMPID);
    EXPECT_EQ(tempId(0xC1FF, L"ShowTokens"), KD_NO_TEMPID);
    EXPECT_EQ(tempId(LEXARO, nullptr), KD_NO_TEMPID);
}

TEST_F(ThetaRegistry, AddingANameAgainUpdatesItsTextsAndKeepsItsId)
{
    WORD first = Register(LEXARO, L"ShowTokens");
    HTHETA again = Make(L"ShowTokens", L"Watcher");
    ASSERT_TRUE(add(LEXARO, again));
    destroy(again);

    EXPECT_EQ(tempId(LEXARO, L"ShowTokens"), first);
    KTHETAINFO info = {};
    ASSERT_TRUE(registered(LEXARO, 0, &info));
    EXPECT_EQ(std::wstring(info.wzMenuText), L"Watcher");
    EXPECT_FALSE(registered(LEXARO, 1, &info));
}

TEST_F(ThetaRegistry, TemporaryIdsAreNeverTheNoCommandIdNorZero)
{
    std::set<WORD> ids;
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        std::wstring name = L"Command" + std::to_wstring(i);
        HTHETA command = Make(name.c_str());
        BOOL added = add(LEXARO, command);
        WORD id = tempId(LEXARO, name.c_str());
        destroy(command);
        if (!added) {
            ++refused;
            EXPECT_EQ(id, KD_NO_TEMPID) << i;
            continue;
        }
        EXPECT_NE(id, KD_NO_TEMPID) << i;
        EXPECT_NE(id, 0) << i;
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
    }
    EXPECT_GE(ids.size(), 1000u);
    EXPECT_EQ(ids.size() + refused, 2000u);
}

TEST_F(ThetaRegistry, TheSwitchesMakeCreationFailOrTheAddRegisterNothing)
{
    PFN_KdTestSetThetaFailures fail = KD_BIND(core, KdTestSetThetaFailures);
    fail(KDTEST_FAIL_THETACREATE);
    EXPECT_EQ(Make(L"ShowTokens"), nullptr);

    fail(KDTEST_REFUSE_THETAADD);
    HTHETA command = Make(L"ShowTokens");
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(add(LEXARO, command));
    EXPECT_EQ(tempId(LEXARO, L"ShowTokens"), KD_NO_TEMPID);
    destroy(command);

    fail(0);
    EXPECT_NE(Register(LEXARO, L"ShowTokens"), KD_NO_TEMPID);
}

TEST_F(ThetaRegistry, ObjectsAreCountedAndOnlyLiveOnesAreTaken)
{
    EXPECT_EQ(create(nullptr, 0, 0, L"m", L"b", L"h", 0, 0, 6, nullptr, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(Make(L""), nullptr);
    HTHETA command = Make(L"ShowTokens");
    EXPECT_EQ(liveCount(), 1);
    EXPECT_TRUE(destroy(command));
    EXPECT_FALSE(destroy(command));
    EXPECT_FALSE(add(LEXARO, command));
    EXPECT_FALSE(destroy(nullptr));
    EXPECT_EQ(liveCount(), 0);
}

TEST_F(ThetaRegistry, NullTextsBecomeEmpty)
{
    HTHETA command = create(L"Bare", 0, 0, nullptr, nullptr, nullptr, 0, 0, 6, nullptr, 0, 0, 0, 0, 0);
    ASSERT_TRUE(add(LEXARO, command));
    destroy(command);
    KTHETAINFO info = {};
    ASSERT_TRUE(registered(LEXARO, 0, &info));
    EXPECT_EQ(std::wstring(info.wzMenuText), L"");
    EXPECT_EQ(std::wstring(info.wzHint), L"");
}
}
