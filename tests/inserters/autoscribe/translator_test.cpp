#include "fake_command_library.h"
#include "test_targets.h"

#include "inserters/autoscribe/translator.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
struct Translation
{
    Target target;
    bool replaying;
    const char* input;
    const char* statement;
};

char QuoteOf(Target target)
{
    return target == Target::Delphi ? '\'' : '"';
}

std::string Translate(Target target, bool replaying, const std::string& input, int* result = nullptr,
                      const FakeTranslatorSeam& seam = FakeTranslatorSeam())
{
    char output[kStatementLimit + 1] = "unchanged";
    int parsed = TranslateCommand(output, input.c_str(), QuoteOf(target), EnvironmentOf(target), replaying, seam);
    if (result != nullptr)
        *result = parsed;
    return output;
}

const Translation kTranslations[] = {
    // A labelled measurement in each form.
    {Target::VisualBasic, false, "Lexaro.US.MarginLeft(Left: 1p)", "objLX.MarginLeft 16  "},
    {Target::Excel, false, "Lexaro.US.MarginLeft(Left: 1p)", "objLX.MarginLeft 16  "},
    {Target::Delphi, false, "Lexaro.US.MarginLeft(Left: 1p)", "objLX.MarginLeft( 16  );"},
    {Target::Tabulon, false, "Lexaro.US.MarginLeft(Left: 1p)", "{EXECAUTO objLX.MarginLeft( 16  )}"},
    {Target::Ledgerine, false, "Lexaro.US.MarginLeft(Left: 1p)", "objLX.MarginLeft( 16  )"},
    // A measurement directly after the '(' keeps the whole command name.
    {Target::Delphi, false, "Lexaro.US.Indent(1p)", "objLX.Indent( 16  );"},
    {Target::Ledgerine, false, "Lexaro.US.Indent(2c)", "objLX.Indent( 944  )"},
    {Target::VisualBasic, false, "Lexaro.US.Indent(1\")", "objLX.Indent 1200  "},
    // Empty parentheses.
    {Target::Delphi, false, "Lexaro.US.SelectWord()", "objLX.SelectWord;"},
    {Target::Tabulon, false, "Lexaro.US.SelectWord()", "{EXECAUTO objLX.SelectWord}"},
    {Target::Ledgerine, false, "Lexaro.US.SelectWord()", "objLX.SelectWord()"},
    {Target::VisualBasic, false, "Lexaro.US.SelectWord()", "objLX.SelectWord "},
    {Target::Excel, false, "Lexaro.US.SelectWord()", "objLX.SelectWord "},
    // Products: the three objects, case ignored, any other name as it stands,
    // none without a '.'.
    {Target::VisualBasic, false, "Vizmora.US.SlideNew()", "objVZ.SlideNew "},
    {Target::VisualBasic, false, "TABULON.US.Recalc()", "objTB.Recalc "},
    {Target::VisualBasic, false, "Pdfy.US.Open()", "Pdfy.Open "},
    {Target::VisualBasic, false, "SelectWord()", "SelectWord "},
    {Target::Delphi, false, "SelectWord", "SelectWord;"},
    // '?' becomes "Env".
    {Target::VisualBasic, false, "Lexaro.US.?Cursor()", "objLX.EnvCursor "},
    {Target::Delphi, false, "Lexaro.US.?Cursor()", "objLX.EnvCursor;"},
    // Separators, parameter names and empty slots.
    {Target::VisualBasic, false, "Lexaro.US.TableCreate(Rows: 3; Columns: 3)", "objLX.TableCreate 3, 3"},
    {Target::Delphi, false, "Lexaro.US.TableCreate(Rows: 3; Columns: 3)", "objLX.TableCreate( 3, 3);"},
    {Target::VisualBasic, false, "Lexaro.US.Toggle(;1)", "objLX.Toggle ,1"},
    {Target::VisualBasic, false, "Lexaro.US.Cmd(1;;2)", "objLX.Cmd 1,vbNullString,2"},
    {Target::Excel, false, "Lexaro.US.Cmd(1;;2)", "objLX.Cmd 1',vbNullString,2"},
    {Target::VisualBasic, false, "Lexaro.US.Cmd(1;)", "objLX.Cmd 1,vbNullString"},
    // A lone '"' after an empty slot is a measurement token (from the blank
    // before the ';'): its value fills the slot, so nothing is put in for it
    // at the ')'. Excel marks the empty slot with its apostrophe as elsewhere.
    {Target::Excel, false, "Lexaro.US.Cmd(; ;\")", "objLX.Cmd ', 0  "},
    {Target::Excel, false, "Lexaro.US.Cmd(1; ;\")", "objLX.Cmd 1', 0  "},
    {Target::Excel, true, "Lexaro.US.Cmd(; ;\")", "objLX.Cmd ', 0  "},
    {Target::VisualBasic, false, "Lexaro.US.Cmd(; ;\")", "objLX.Cmd , 0  "},
    // A malformed text still gives a statement: the label's removal has the
    // ')' passed over, and the measurement's value takes the slot's place.
    {Target::Excel, false, "Lexaro.US.Cmd(:);;\")", "objLX.Cm 0  "},
    // A brace group disappears.
    {Target::VisualBasic, false, "Lexaro.US.Cmd({1; 2}; 3)", "objLX.Cmd 1, 2, 3"},
    // Strings: the target's quote outside a replay, the double quote in one;
    // Delphi's replayed strings take apostrophes, an apostrophe doubled.
    {Target::VisualBasic, false, "Lexaro.US.Type(Text: \"a map here\")", "objLX.Type \"a map here\""},
    {Target::Delphi, false, "Lexaro.US.Type(Text: 'abc')", "objLX.KeyType( 'abc');"},
    {Target::Delphi, true, "Lexaro.US.Type(Text: \"it's\")", "objLX.KeyType( 'it''s');"},
    {Target::Delphi, true, "Lexaro.US.Type(Text: \"say \"\"hi\"\" now\")", "objLX.KeyType( 'say \"hi\" now');"},
    {Target::VisualBasic, true, "Lexaro.US.Type(Text: \"say \"\"hi\"\"\")", "objLX.Type \"say \"\"hi\"\"\""},
    {Target::Delphi, true, "Lexaro.US.Type(Text: \"say \"\"hi\"\"\")", "objLX.KeyType( 'say \"hi\"');"},
    {Target::Delphi, true, "Lexaro.US.Type(Text: \"a\"\"'b\")", "objLX.KeyType( 'a\"''b');"},
    {Target::Delphi, true, "Lexaro.US.Type(Text: \"\"\"a\"\"\")", "objLX.KeyType( '\"a\"');"},
    // Format characters of the text stay as they are.
    {Target::VisualBasic, false, "Lexaro.US.Type(Text: \"100%s %d\")", "objLX.Type \"100%s %d\""},
    {Target::Delphi, false, "Lexaro.US.Type(Text: '%n%s')", "objLX.KeyType( '%n%s');"},
    // A newline between arguments is a blank; a 'w' unit is dropped.
    {Target::VisualBasic, false, "Lexaro.US.Cmd(1;\n2)", "objLX.Cmd 1, 2"},
    {Target::VisualBasic, false, "Lexaro.US.Spacing(Lines: 2w)", "objLX.Spacing 2"},
    // Nested parentheses stay with their argument.
    {Target::VisualBasic, false, "Lexaro.US.Cmd(Value: (1))", "objLX.Cmd (1)"},
    {Target::Delphi, false, "Lexaro.US.Cmd(Value: Fn())", "objLX.Cmd( Fn());"},
    // Enumerations: resolved through the command library, or left with their '!'.
    {Target::VisualBasic, false, "Lexaro.US.Justify(Mode: Center!)", "objLX.Justify  1 "},
    {Target::Delphi, false, "Lexaro.US.Justify(Mode: Right!)", "objLX.Justify(  2 );"},
    {Target::VisualBasic, false, "Lexaro.US.Justify(Mode: Middle!)", "objLX.Justify Middle!"},
    {Target::VisualBasic, false, "Vizmora.US.Justify(Mode: Center!)", "objVZ.Justify Center!"},
};

TEST(TranslatorTest, TranslatesEachCommandIntoTheTargetsStatement)
{
    for (const Translation& row : kTranslations) {
        SCOPED_TRACE(row.input);
        SCOPED_TRACE(static_cast<int>(row.target));
        int result = 0;
        EXPECT_EQ(Translate(row.target, row.replaying, row.input, &result), row.statement);
        EXPECT_EQ(result, 1);
    }
}

TEST(TranslatorTest, ApplicationCommandsAreNotTyped)
{
    for (const char* input : {"Lexaro.US.Application(Visible: 1)", "Lexaro.US.APPLICATION()"}) {
        int result = 1;
        EXPECT_EQ(Translate(Target::VisualBasic, false, input, &result), "unchanged") << input;
        EXPECT_EQ(result, 0) << input;
    }
    // Without parentheses the name is never compared.
    EXPECT_EQ(Translate(Target::VisualBasic, false, "Lexaro.US.Application"), "objLX.Application");
}

TEST(TranslatorTest, AnOverlongStatementIsCutAtItsLimit)
{
    std::string statement = Translate(Target::Delphi, false, "Lexaro.US.Type(Text: '" + std::string(1100, 'x') + "')");
    EXPECT_EQ(statement.size(), kStatementLimit);
    EXPECT_EQ(statement.substr(0, 21), "objLX.KeyType( 'xxxxx");
}

TEST(ConvertMeasurementTest, ScalesByTheUnitAndTruncatesTowardsZero)
{
    const struct
    {
        const char* token;
        std::string value;
    } kCases[] = {
        {"1p", "16"},     {"1c", "472"},    {"1\"", "1200"},  {"1m", "47"},         {"0.5\"", "600"},
        {"-2.5p", "-41"}, {"2.9m", "136"},  {"0p", "0"},      {"abc p", "0"},       {"1x", "0"},
        {"1e30p", std::to_string(LONG_MAX / 30)},
    };
    for (const auto& row : kCases)
        EXPECT_EQ(ConvertMeasurement(row.token), row.value) << row.token;
}

TEST(TranslatorTest, ABraceGroupsSeparatorsDoNotCountAsParameters)
{
    // Align's Top! is parameter 1: counted by the ';' outside the braces, not
    // by the one inside them.
    EXPECT_EQ(Translate(Target::VisualBasic, false, "Lexaro.US.Align(0; Top!)"), "objLX.Align 0,  7 ");
    EXPECT_EQ(Translate(Target::VisualBasic, false, "Lexaro.US.Align({0; 1}; Top!)"), "objLX.Align 0, 1,  7 ");
    EXPECT_EQ(Translate(Target::VisualBasic, false, "Lexaro.US.Align(0; 1; Top!)"), "objLX.Align 0, 1, Top!");
}

TEST(TranslatorTest, EnumerationsAreAskedForByProductCommandOrdinalAndBraces)
{
    const struct
    {
        const char* input;
        EnumAsked asked;
    } kCases[] = {
        {"Lexaro.US.Justify(Mode: Center!)", {"Lexaro", "Justify", 0, "Center!", false}},
        {"Vizmora.US.Slide(1; 2;   Fade!)", {"Vizmora", "Slide", 2, "Fade!", false}},
        {"Lexaro.US.Align({Top!})", {"Lexaro", "Align", 0, "Top!", true}},
        {"Lexaro.US.Align(0; {1; Top!})", {"Lexaro", "Align", 1, "Top!", true}},
        // The name ends at its first '!'.
        {"Lexaro.US.Mark(Two!Parts!)", {"Lexaro", "Mark", 0, "Two!", false}},
    };
    for (const auto& row : kCases) {
        FakeTranslatorSeam seam;
        Translate(Target::Delphi, false, row.input, nullptr, seam);
        EXPECT_EQ(seam.asked(), std::vector<EnumAsked>{row.asked}) << row.input;
    }
}
}
