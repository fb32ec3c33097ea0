// Writes what autoscribe types into Delphi as a Delphi program: the
// declarations and initialisations "Initialize OLE" types for the three
// applications, then the statement of each command of the table, calls on
// the automation objects those Variants hold. The test
// "autoscribe_generated_delphi" compiles it with Free Pascal in Delphi mode;
// it is never run.
#include "tests/inserters/autoscribe/autoscribe_fixture.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/init_ole.h"
#include "inserters/autoscribe/resource.h"
#include "inserters/autoscribe/parse_command.h"
#include "inserters/autoscribe/translator.h"
#include "inserters/autoscribe/typer.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
std::vector<std::string> g_lines;

BOOL RecordLine(const char* text, BOOL)
{
    g_lines.push_back(text);
    return TRUE;
}

// Delphi 2 has CreateOleObject in OleAuto, as autoscribe's reminder says;
// Free Pascal, as later Delphi, has it in ComObj.
const char kPrelude[] = R"(program AutomationStatements;

uses
	ComObj;

)";

struct Command
{
    bool replaying;
    const char* text;
};

// Each rule of the translator that changes what Delphi reads.
const Command kCommands[] = {
    {false, "Lexaro.US.MarginLeft(Left: 1p)"},
    {false, "Lexaro.US.Indent(2c)"},
    {false, "Lexaro.US.Indent(1\")"},
    {false, "Lexaro.US.Indent(Left: 3m; Right: 0.5\")"},
    {false, "Lexaro.US.SelectWord()"},
    {false, "Lexaro.US.?Cursor()"},
    {false, "Lexaro.US.TableCreate(Rows: 3; Columns: 3)"},
    {false, "Lexaro.US.Toggle(;1)"},
    {false, "Lexaro.US.Cmd({1; 2}; 3)"},
    {false, "Lexaro.US.Cmd(1;\n2)"},
    {false, "Lexaro.US.Spacing(Lines: 2w)"},
    {false, "Lexaro.US.Justify(Mode: Right!)"},
    {false, "Lexaro.US.Align(Where: 1; Edge: Top!)"},
    {false, "Lexaro.US.Type(Text: 'abc')"},
    {false, "Lexaro.US.Type(Text: 'it''s')"},
    {true, "Lexaro.US.Type(Text: \"it's\")"},
    {true, "Lexaro.US.Type(Text: \"say \"\"hi\"\" now\")"},
    {true, "Lexaro.US.Type(Text: \"\"\"a\"\"\")"},
    {false, "Vizmora.US.SlideNew()"},
    {false, "Tabulon.US.Recalc()"},
};

std::string OleTemplate(UINT id)
{
    char text[128] = "";
    LoadStringA(g_hInstance, id, text, sizeof text);
    return text;
}

TEST(DelphiStatements, AreWrittenForTheCompilerCheck)
{
    RegistryFixture registry;
    registry.setValue(HKEY_LOCAL_MACHINE, "Software\\Brindle\\OLE Code Generator", "Debug Mode", REG_BINARY,
                      {0, 0, 0, 0});
    BindStringCopies();
    BindFakeCommandLibrary();
    SelectTarget(Target::Delphi);
    g_typeLine = RecordLine;
    const int everyApplication = kInitLexaro | kInitVizmora | kInitTabulon;
    ASSERT_TRUE(WriteOleLines(everyApplication, OleTemplate(IDS_DECL_DELPHI).c_str(), 0));
    std::vector<std::string> declarations = g_lines;
    g_lines.clear();
    ASSERT_TRUE(WriteOleLines(everyApplication, OleTemplate(IDS_INIT_DELPHI).c_str(), 1));
    g_typeLine = TypeCommand;
    ASSERT_EQ(declarations.size(), 3u);

    std::ofstream source("automation_statements.dpr", std::ios::binary);
    source << kPrelude;
    for (const std::string& line : declarations)
        source << line << "\n";
    source << "\nbegin\n";
    for (const std::string& line : g_lines)
        source << "\t" << line << "\n";
    for (const Command& command : kCommands) {
        bReplaying = command.replaying;
        char statement[kStatementLimit + 1] = "";
        ASSERT_EQ(ParseCommand(statement, command.text, '\''), 1) << command.text;
        source << "\t" << statement << "\n";
    }
    bReplaying = FALSE;
    source << "end.\n";
    EXPECT_TRUE(source.good());
}

}
