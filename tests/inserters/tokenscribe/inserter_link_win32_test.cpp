#include "inserters/tokenscribe/program.h"

#include "inserters/tokenscribe/shared_procs.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(InserterLink, RegistersWithTheProgramsAtomAndATaskParameterAndTakesTheAtomBack)
{
    auto linkRecord = reinterpret_cast<PFN_KdTestLinkRecord>(
        reinterpret_cast<void*>(GetProcAddress(g_kdcoreLibrary, "KdTestLinkRecord")));
    ASSERT_NE(linkRecord, nullptr);
    ASSERT_EQ(GlobalFindAtomA("TPCODEGEN"), 0) << "no other tokenscribe runs";

    ASSERT_TRUE(CreateInserterLink(GetModuleHandleA(nullptr)));
    LINKWNDPARAM record;
    ASSERT_TRUE(linkRecord(InserterLinkWindow(), &record));
    EXPECT_EQ(record.lpfnLinkWndProc, nullptr);
    EXPECT_EQ(record.lplpfnSaved, nullptr);
    EXPECT_EQ(record.hInstance, GetModuleHandleA(nullptr));
    EXPECT_EQ(std::memcmp(record.szLang, "US", 3), 0);
    EXPECT_EQ(record.wAtom, GlobalFindAtomA("TPCODEGEN"));
    EXPECT_NE(record.dwTaskParam, 0u);

    HWND link = InserterLinkWindow();
    DestroyInserterLink();
    EXPECT_FALSE(IsWindow(link));
    EXPECT_EQ(GlobalFindAtomA("TPCODEGEN"), 0);
}

}
