// tracewell's parameter reader as the sender calls it: a quote without its
// partner is said on the Send Token dialog's status line.
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/parm_reader.h"
#include "extensions/tracewell/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string StatusText(HWND dialog)
{
    char status[40] = "";
    GetDlgItemTextA(dialog, IDC_STATUS, status, sizeof status);
    return status;
}

TEST(GetTknParm, AQuoteWithoutItsPartnerFailsAndSaysSoOnTheStatusLine)
{
    HWND dialog = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, dialog, reinterpret_cast<HMENU>(IDC_STATUS), nullptr,
                  nullptr);
    g_sendTokenDialog = dialog;
    std::string read = "3,\"abc)";
    char value[kTknParmMax + 1] = "unset";
    WORD first = GetTknParm(&read[0], value);
    std::string statusAfterFirst = StatusText(dialog);
    std::string firstValue = value;
    WORD second = GetTknParm(&read[1], value);
    g_sendTokenDialog = nullptr;
    std::string status = StatusText(dialog);
    DestroyWindow(dialog);

    EXPECT_EQ(first, kTknParmRead);
    EXPECT_EQ(firstValue, "3");
    EXPECT_EQ(statusAfterFirst, "") << "a good read says nothing";
    EXPECT_EQ(second, kTknParmBad);
    EXPECT_STREQ(value, "");
    EXPECT_STREQ(read.c_str(), ",\"abc)") << "nothing is taken";
    EXPECT_EQ(status, "Missing closing \"");
}
}
