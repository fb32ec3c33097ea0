// Writes the Pascal lines of every command of the token table as a Pascal
// program, one procedure per command, over what an extension's unit has:
// the suite's unit, the token routines and the conversion it binds from the
// shared code. The test "tokenscribe_generated_pascal" then compiles it
// with Free Pascal in Delphi mode, warnings as errors.
#include "tests/inserters/tokenscribe/scribe_fixture.h"
#include "tests/inserters/tokenscribe/token_cases.h"

#include "inserters/tokenscribe/compiler_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

const char kPrelude[] = R"(program GeneratedTokenCode;

uses
	SysUtils, Windows, Scwin32;

const
	{The token ids of the test command library, by product prefix}
	LX_SelectWord = $0201; LX_QCursor = $0202; LX_TableCreate = $0203; LX_Toggle = $0204; LX_Indent = $0205;
	LX_FileOpen = $0206; LX_SetTitle = $0207; LX_Numbers = $0208; LX_Measures = $0209; LX_Texts = $020A;
	LX_Others = $020B;
	VZ_SelectWord = $0201;
	HBX_SelectWord = $0201;

{The token routines of an extension that copies its texts, as a library's}
procedure InitTkn(Count: WORD); stdcall; external 'tokens.dll';
procedure AddTknParm(Index: WORD; ParmType: DWORD; Flags: WORD; Value: PARAMETER); stdcall; external 'tokens.dll';
function SendTkn(TokenId: WORD): LRESULT; stdcall; external 'tokens.dll';
procedure FreeTkn; stdcall; external 'tokens.dll';

var
	szBuf: array[0..127] of Char;
	K6azTowz: PFN_K6azTowz;
)";

const char kBinding[] = R"(
begin
	@K6azTowz := GetProcAddress(LoadLibrary(KDCORE70_DLL), 'K6azTowz');
end.
)";

// Every command of the table, whichever compiler its row is for: the Pascal
// lines of every parameter type.
TEST(GeneratedPascal, IsWrittenForTheCompilerCheck)
{
    TestCommandLibraries libraries;
    std::ofstream source("generated_token_code.dpr", std::ios::binary);
    source << kPrelude;
    std::set<std::string> written;
    int procedure = 0;
    for (const TokenCase& row : TokenCases()) {
        if (!written.insert(row.text).second)
            continue;
        std::string body;
        for (const std::string& line : Generated(row.text, kCompilerDelphi))
            body += "\t" + line + "\n";
        source << "\n// " << row.text << "\nprocedure Token" << ++procedure << ";\n";
        if (body.find("lpwzBuf") != std::string::npos)
            source << "var\n\tlpwzBuf: LPWZ;\n";
        source << "begin\n" << body << "end;\n";
    }
    source << kBinding;
    EXPECT_TRUE(source.good());
}

}
