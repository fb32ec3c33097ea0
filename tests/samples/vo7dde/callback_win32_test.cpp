#include "tests/samples/vo7dde/vo7dde_window.h"

#include "samples/vo7dde/dde_callback.h"
#include "samples/vo7dde/vo7dde_state.h"
#include "tests/support/box_catcher.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// The callback called as DDEML calls it when an asynchronous transaction
// completes, with string and data handles of the test's own instance.
class Callback : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(DdeInitializeA(&idInst, DdeSampleCallback, APPCMD_CLIENTONLY, 0), 0u); }
    void TearDown() override
    {
        for (HSZ name : m_names)
            DdeFreeStringHandle(idInst, name);
        DdeUninitialize(idInst);
        idInst = 0;
        std::fill(std::begin(dwPendingXact), std::end(dwPendingXact), 0);
    }

    HSZ name(const char* text)
    {
        m_names.push_back(DdeCreateStringHandleA(idInst, text, CP_WINANSI));
        return m_names.back();
    }
    HDDEDATA data(const std::string& bytes, HSZ item)
    {
        return DdeCreateDataHandle(idInst, reinterpret_cast<LPBYTE>(const_cast<char*>(bytes.data())),
                                   static_cast<DWORD>(bytes.size()), 0, item, CF_TEXT, 0);
    }
    // The completion's box text.
    std::string complete(HSZ item, HDDEDATA result, DWORD transaction = 1)
    {
        BoxCatcher boxes(BoxReading::InItsLoop);
        EXPECT_EQ(DdeSampleCallback(XTYP_XACT_COMPLETE, CF_TEXT, nullptr, name("System"), item, result, transaction, 0),
                  nullptr);
        if (boxes.boxes().size() != 1)
            return "<" + std::to_string(boxes.boxes().size()) + " boxes>";
        EXPECT_EQ(boxes.boxes()[0].caption, "DDE Request Return");
        return boxes.boxes()[0].text;
    }

private:
    std::vector<HSZ> m_names;
};

TEST_F(Callback, EachKindOfCompletionHasItsText)
{
    HSZ item = name("R1C1");
    EXPECT_EQ(complete(item, nullptr), "R1C1\nFailed!\n") << "a failed request or poke";
    EXPECT_EQ(complete(nullptr, nullptr), "\nFailed!\n") << "a failed execute";
    EXPECT_EQ(complete(item, data(std::string("42", 3), item)), "R1C1\nReturned:\n42") << "a request";
    EXPECT_EQ(complete(nullptr, reinterpret_cast<HDDEDATA>(TRUE)), "DDE Execute Transaction\nReturned Successfully");
    EXPECT_EQ(complete(item, reinterpret_cast<HDDEDATA>(TRUE)), "R1C1\nReturned:\n")
        << "a poke's completion carries a flag, not data";
}

TEST_F(Callback, ReturnedDataIsReadWithinTheBox)
{
    HSZ item = name("R1C1");
    EXPECT_EQ(complete(item, data("abc", item)), "R1C1\nReturned:\nabc") << "data without its zero";
    EXPECT_EQ(complete(item, data(std::string("ab\0cd", 6), item)), "R1C1\nReturned:\nab") << "text ends at its zero";

    std::string text = complete(item, data(std::string(5000, 'x'), item));
    EXPECT_EQ(text.size(), DATA_SIZE - 1u);
    EXPECT_EQ(text.substr(text.size() - 4), "x...");
    // Exactly as much as the box holds is shown whole.
    std::string fits(DATA_SIZE - 1 - strlen("R1C1\nReturned:\n"), 'y');
    EXPECT_EQ(complete(item, data(fits, item)), "R1C1\nReturned:\n" + fits);
}

TEST_F(Callback, TheCompletedTransactionsSlotIsNoLongerPending)
{
    dwPendingXact[0] = 7;
    dwPendingXact[1] = 9;
    dwPendingXact[2] = 9;
    complete(nullptr, reinterpret_cast<HDDEDATA>(TRUE), 9);
    EXPECT_EQ(dwPendingXact[0], 7u);
    EXPECT_EQ(dwPendingXact[1], 0u) << "the first slot with the id";
    EXPECT_EQ(dwPendingXact[2], 9u);
}

TEST_F(Callback, OtherNotificationsShowNothing)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    for (UINT type : {XTYP_REGISTER, XTYP_DISCONNECT, XTYP_UNREGISTER})
        EXPECT_EQ(DdeSampleCallback(type, 0, nullptr, name("TBW"), nullptr, nullptr, 0, 0), nullptr);
    EXPECT_TRUE(boxes.boxes().empty());
}
}
