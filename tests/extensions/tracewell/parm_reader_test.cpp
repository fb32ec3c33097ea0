// tracewell's parameter reader, called directly: one table of argument texts
// and what each read gives and leaves.
#include "extensions/tracewell/parm_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct Read
{
    std::string args;
    WORD result;
    std::string value;
    std::string rest;
};

Read ReadOnce(const std::string& args)
{
    std::string buffer = args;
    char value[kTknParmMax + 1] = "unset";
    WORD result = ReadTknParm(&buffer[0], value);
    return {args, result, value, buffer.c_str()};
}

TEST(ReadTknParm, TakesOneParameterOffTheFront)
{
    const std::string sixty(60, '7');
    const Read cases[] = {
        {"3,3)", kTknParmRead, "3", ",3)"},
        {"3)", kTknParmRead, "3", ")"},
        {",x)", kTknParmLeftOut, "", ",x)"},
        {")", kTknParmLeftOut, "", ")"},
        {"", kTknParmLeftOut, "", ""},
        {"\"\",x)", kTknParmRead, "", ",x)"},
        {"\"a b, (c)\",1)", kTknParmRead, "a b, (c)", ",1)"},
        {"abc9,1)", kTknParmRead, "abc9", ",1)"},
        {"-5,2)", kTknParmRead, "-5", ",2)"},
        {"+5,2)", kTknParmRead, "+5", ",2)"},
        {"-,2)", kTknParmRead, "-", ",2)"},
        {"2.5,1)", kTknParmRead, "2.5", ",1)"},
        {"5-3,1)", kTknParmRead, "5", "-3,1)"},
        // A value holds 51 characters: one of exactly that length whole, a
        // longer one its first 51, and all of it is taken off.
        {std::string(51, '7') + ",1)", kTknParmRead, std::string(51, '7'), ",1)"},
        {"\"" + std::string(51, 'q') + "\",1)", kTknParmRead, std::string(51, 'q'), ",1)"},
        {sixty + ",1)", kTknParmRead, std::string(51, '7'), ",1)"},
        {"\"" + sixty + "\",1)", kTknParmRead, std::string(51, '7'), ",1)"},
        {"\"abc)", kTknParmBad, "", "\"abc)"},
    };
    for (const Read& row : cases) {
        Read read = ReadOnce(row.args);
        EXPECT_EQ(read.result, row.result) << row.args;
        EXPECT_EQ(read.value, row.value) << row.args;
        EXPECT_EQ(read.rest, row.rest) << row.args;
    }
}

TEST(ReadTknParm, ReadAsTheSenderReadsTheSeparatorsBetweenValues)
{
    std::string args = "\"x\",,-2,4.5)";
    char* cursor = &args[0];
    std::string values;
    for (int i = 0; i < 5; ++i) {
        char value[kTknParmMax + 1];
        WORD result = ReadTknParm(cursor, value);
        values += std::to_string(result) + ":" + value + " ";
        if (*cursor)
            ++cursor;
    }
    EXPECT_EQ(values, "1:x 2: 1:-2 1:4.5 2: ");
}
}
