#include "scribe_fixture.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/token_code.h"
#include "token_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TokenCodeTest : public testing::Test
{
protected:
    TestCommandLibraries m_libraries;
};

TEST_F(TokenCodeTest, WritesTheLinesOfEachParameterTypeInCAndInPascal)
{
    int openBefore = TestCommandLibraries::OpenCommands();
    for (const TokenCase& row : TokenCases())
        EXPECT_EQ(Generated(row.text, row.compiler), row.expect) << row.text << " for " << row.compiler;
    EXPECT_EQ(TestCommandLibraries::OpenCommands(), openBefore) << "every command found is released";
}

TEST_F(TokenCodeTest, ALaterShorterTextKeepsNothingOfAnEarlierOne)
{
    Generated("Lexaro.US.FileOpen(\"C:\\a long\\path.lxd\")", kCompilerVisualCpp);
    EXPECT_EQ(Generated("Lexaro.US.FileOpen(\"x\")", kCompilerVisualCpp),
              (Lines{"InitTkn( 1 );", "AddTknParm( 0, eParmStringAnsi, 0x0000, (PARAMETER)\"x\" );",
                     "SendTkn( LX_FileOpen );", "FreeTkn( );"}));
}

TEST_F(TokenCodeTest, LeavesTheCommandInsertersTextAsItWas)
{
    char text[] = "Lexaro.US.TableCreate( 3, 3 )";
    g_compiler = kCompilerVisualCpp;
    LineRecorder recorder;
    InsertTknCode(text);
    EXPECT_STREQ(text, "Lexaro.US.TableCreate( 3, 3 )");
}

struct RefusalCase
{
    const char* text;
    int result;
    std::vector<CaughtBox> boxes;
};

TEST_F(TokenCodeTest, ACommandThatCannotBeWrittenTypesNothing)
{
    std::string longProduct(128, 'P');
    std::string longName(128, 'N');
    std::string longValue(128, '7');
    std::string longProductText = longProduct + ".US.SelectWord()";
    std::string longNameText = "Lexaro.US." + longName + "()";
    std::string longValueText = "Lexaro.US.TableCreate(" + longValue + ",3)";
    const RefusalCase cases[] = {
        {"Lexaro.US.NoSuchCommand()", kTknCodeNotFound, {}},
        {"Lexaro.XX.SelectWord()", kTknCodeNotFound, {}},
        {"Lexaro.USAX.SelectWord()", kTknCodeNotFound, {}},
        {"SelectWord()", kTknCodeNotFound, {}},
        {longProductText.c_str(), kTknCodeNotFound, {}},
        {"Lexaro.US.FileOpen(\"no closing quote)", kTknCodeBadParameter, {}},
        {longNameText.c_str(), kTknCodeBadParameter, {}},
        {longValueText.c_str(), kTknCodeBadParameter, {}},
        {"Lexaro.US.TableCreate(3)", kTknCodeRequiredLeftOut, {{"Insert Token Information", "Parameter 2 is required"}}},
        {"Lexaro.US.TableCreate(,3)", kTknCodeRequiredLeftOut, {{"Insert Token Information", "Parameter 1 is required"}}},
        {"Tabulon.US.SelectWord()", kTknCodeDone, {{"Error", "Tabulon is not a valid TPH-enabled product!"}}},
    };
    for (const RefusalCase& row : cases) {
        g_compiler = kCompilerVisualCpp;
        std::string buffer = row.text;
        LineRecorder recorder;
        GeneratorBoxes boxes;
        int openBefore = TestCommandLibraries::OpenCommands();
        EXPECT_EQ(InsertTknCode(&buffer[0]), row.result) << row.text;
        EXPECT_TRUE(recorder.lines().empty()) << row.text;
        EXPECT_EQ(boxes.boxes(), row.boxes) << row.text;
        EXPECT_EQ(TestCommandLibraries::OpenCommands(), openBefore) << row.text << ": the command is released";
    }
}

// A whole number beyond a 32-bit LONG is written as its nearest limit, on
// every build.
TEST_F(TokenCodeTest, AValueOfTheLongestLengthIsWritten)
{
    const struct
    {
        std::string value;
        const char* line;
    } cases[] = {
        {std::string(127, '7'), "AddTknParm( 1, eParmWordSigned, 0x0000, (PARAMETER)2147483647 );"},
        {"-" + std::string(126, '7'), "AddTknParm( 1, eParmWordSigned, 0x0000, (PARAMETER)-2147483648 );"},
    };
    for (const auto& row : cases) {
        std::string text = "Lexaro.US.Toggle(1," + row.value + ")";
        Lines lines = Generated(text.c_str(), kCompilerVisualCpp);
        ASSERT_EQ(lines.size(), 5u) << row.value;
        EXPECT_EQ(lines[2], row.line);
    }
}

}
