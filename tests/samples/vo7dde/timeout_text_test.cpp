// The timeout typed in the Options dialog, read as the dialog keeps it.
#include "samples/vo7dde/timeout_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, TheTimeoutIsReadAsADecimalNumber)
{
    const struct
    {
        const char* text;
        DWORD timeout;
    } cases[] = {
        {" 250x", 250},
        {"\t42", 42},
        {"0012", 12},
        {"", 0},
        {"abc", 0},
        {"-5", 0},
        {"4294967294", 4294967294u},
        // Never the asynchronous mode's -1, however many digits.
        {"4294967295", 4294967294u},
        {"99999999999999999999999", 4294967294u},
        {"18446744073709551616", 4294967294u},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ParseTimeout(test.text), test.timeout) << '"' << test.text << '"';
}
}
