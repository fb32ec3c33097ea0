#include "inserters/tokenscribe/parm_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ParmCase
{
    std::string args;
    WORD result;
    std::string value;
    std::string rest;  // args after the read
};

TEST(GetTknParm, TakesOneParameterOffTheFront)
{
    const ParmCase cases[] = {
        {"3,3)", kTknParmRead, "3", ",3)"},
        {"Abc9,1", kTknParmRead, "Abc9", ",1"},
        {"1.5,2", kTknParmRead, "1.5", ",2"},
        {"-5,1", kTknParmRead, "-5", ",1"},
        {"+7)", kTknParmRead, "+7", ")"},
        {"\"a b,(c)\",1", kTknParmRead, "a b,(c)", ",1"},
        {"\"\",x", kTknParmRead, "", ",x"},
        {",x", kTknParmLeftOut, "", ",x"},
        {")", kTknParmLeftOut, "", ")"},
        {"", kTknParmLeftOut, "", ""},
        {"-,1", kTknParmLeftOut, "", "-,1"},
        {"\"abc", kTknParmBad, "", "\"abc"},
        {std::string(127, '9') + ",1", kTknParmRead, std::string(127, '9'), ",1"},
        {std::string(128, '9') + ",1", kTknParmBad, "", std::string(128, '9') + ",1"},
        {"\"" + std::string(128, 'a') + "\"", kTknParmBad, "", "\"" + std::string(128, 'a') + "\""},
    };
    for (const ParmCase& row : cases) {
        std::string args = row.args;
        char value[kTknParmMax + 1] = "stale";
        EXPECT_EQ(GetTknParm(&args[0], value), row.result) << row.args;
        EXPECT_EQ(value, row.value) << row.args;
        EXPECT_EQ(args.c_str(), row.rest) << row.args;
    }
}

}
