/*
 * Runs ParseCommand and LookupEnumValue against a fake command library and compares the exact
 * statement text, spaces included. The translation depends on global state: the chosen target,
 * bReplaying, the Debug Mode value and the bound library must be in place before the input is
 * parsed. The fake also counts its open handles and notes the ordinals it was asked for, which
 * shows how a lookup went as well as what it returned.
 */
#include "autoscribe_fixture.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/parse_command.h"
#include "inserters/autoscribe/translator.h"
#include "tests/support/box_catcher.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

namespace {
const char kSettingsKey[] = "Software\\Brindle\\OLE Code Generator";

class ParseCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_registry.setValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Debug Mode", REG_BINARY, {0, 0, 0, 0});
        BindStringCopies();
        BindFakeCommandLibrary();
    }
    void TearDown() override { SelectTarget(Target::VisualBasic); }

    RegistryFixture m_registry;
};

std::string Parse(Target target, bool replaying, const char* input)
{
    SelectTarget(target);
    bReplaying = replaying;
    // The starting text makes a call that writes nothing visible as "unchanged" instead of as an
    // empty statement.
    char output[kStatementLimit + 1] = "unchanged";
    ParseCommand(output, input, EnvironmentOf(target).statement.quote);
    return output;
}

// The target chosen at start, the replay, the object names of the string table
// and the enumerations of the command library reach the translation.
TEST_F(ParseCommandTest, TranslatesForTheChosenTargetWithTheProgramsStringsAndLibraries)
{
    // Pdfy has no object variable, so its own name stays as the prefix, while tabulon in lower
    // case still becomes objTB. In the last row Top! stands second in the braces and is found as 7
    // at ordinal 1.
    const struct
    {
        Target target;
        bool replaying;
        const char* input;
        const char* statement;
    } kCases[] = {
        {Target::VisualBasic, false, "Lexaro.US.MarginLeft(Left: 1p)", "objLX.MarginLeft 16  "},
        {Target::Excel, false, "Lexaro.US.Cmd(1;;2)", "objLX.Cmd 1',vbNullString,2"},
        {Target::Tabulon, false, "Vizmora.US.SelectWord()", "{EXECAUTO objVZ.SelectWord}"},
        {Target::Ledgerine, false, "tabulon.US.Recalc()", "objTB.Recalc()"},
        {Target::Delphi, true, "Pdfy.US.Type(Text: \"it's\")", "Pdfy.KeyType( 'it''s');"},
        {Target::Delphi, false, "Lexaro.US.Type(Text: 'it')", "objLX.KeyType( 'it');"},
        {Target::VisualBasic, false, "Lexaro.US.justify(Mode: right!)", "objLX.justify  2 "},
        {Target::Delphi, true, "Lexaro.US.Align({0; Top!})", "objLX.Align(0,  7 );"},
    };
    for (const auto& row : kCases) {
        EXPECT_EQ(Parse(row.target, row.replaying, row.input), row.statement) << row.input;
        EXPECT_EQ(FakeOpenHandles(), 0) << row.input;
    }
}

TEST_F(ParseCommandTest, ADebugModeBoxShowsTheInputAsItStands)
{
    m_registry.setValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Debug Mode", REG_BINARY, {1, 0, 0, 0});
    BoxCatcher boxes;
    Parse(Target::VisualBasic, false, "Lexaro.US.Type(Text: \"%s%d\")");
    // The percent signs must appear literally, which proves that the input is shown as text and
    // not used as a format string.
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"BRRT DEBUG", "Lexaro.US.Type(Text: \"%s%d\")"}}));
}

TEST_F(ParseCommandTest, EnumerationsInBracesAreTriedAtTheNextOrdinalsToo)
{
    // The last argument lets the search move on from the given ordinal: Top! is not at 0 but is
    // found at 1 with the value 7. The result 9999 means not found.
    EXPECT_EQ(LookupEnumValue("Lexaro", L"Align", 0, L"Top!", TRUE), 7);
    EXPECT_EQ(FakeOrdinalsAsked(), (std::vector<int>{0, 1}));

    // Binding the fake again empties its list of asked ordinals, so the next check sees one lookup
    // alone.
    BindFakeCommandLibrary();
    EXPECT_EQ(LookupEnumValue("Lexaro", L"Align", 0, L"Top!", FALSE), 9999);
    EXPECT_EQ(FakeOrdinalsAsked(), (std::vector<int>{0}));

    BindFakeCommandLibrary();
    EXPECT_EQ(LookupEnumValue("Lexaro", L"Align", 0, L"Bottom!", TRUE), 9999);
    EXPECT_EQ(FakeOrdinalsAsked(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FakeOpenHandles(), 0);

    // An empty application name and an unknown command both end as not found, and neither may
    // leave a handle open.
    EXPECT_EQ(LookupEnumValue("", L"Justify", 0, L"Left!", FALSE), 9999);
    EXPECT_EQ(LookupEnumValue("Lexaro", L"Unknown", 0, L"Left!", FALSE), 9999);
    EXPECT_EQ(FakeOpenHandles(), 0);
}
}
