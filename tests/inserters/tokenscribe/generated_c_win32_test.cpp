// Writes the C lines of the token table as a C file, one function per
// command, over the declarations an extension's source has: the suite's
// headers and the token routines. The test "tokenscribe_generated_c" then
// compiles it with the cross compiler, warnings as errors.
#include "scribe_fixture.h"
#include "token_cases.h"

#include "inserters/tokenscribe/compiler_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const char kPrelude[] = R"(#include <windows.h>

#include "scwin32.h"
#include "sctypes.h"
#include "kdcore70.h"

/* The token routines of an extension that copies its texts, and the
   conversion it binds from the shared code. */
void *AllocPtr(DWORD size, UINT flags);
void FreePtr(void *pointer);
void InitTkn(WORD count);
void AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value);
LRESULT SendTkn(WORD tokenId);
void FreeTkn(void);
extern PFN_K6azTowz lpfnK6azTowz;

/* The token ids of the test command library, by product prefix. */
enum {
    LX_SelectWord = 0x0201, LX_QCursor, LX_TableCreate, LX_Toggle, LX_Indent, LX_FileOpen, LX_SetTitle,
    LX_Numbers, LX_Measures, LX_Texts, LX_Others,
    VZ_SelectWord = 0x0201,
    HBX_SelectWord = 0x0201
};
)";

TEST(GeneratedC, IsWrittenForTheCompilerCheck)
{
    TestCommandLibraries libraries;
    std::ofstream source("generated_token_code.c", std::ios::binary);
    source << kPrelude;
    int function = 0;
    for (const TokenCase& row : TokenCases()) {
        if (row.compiler == kCompilerDelphi)
            continue;
        std::string body;
        for (const std::string& line : Generated(row.text, row.compiler))
            body += "    " + line + "\n";
        source << "\n/* " << row.text << " */\nvoid Token" << ++function << "(void)\n{\n";
        if (body.find("lpwzBuf") != std::string::npos)
            source << "    LPWZ lpwzBuf;\n";
        source << body << "}\n";
    }
    EXPECT_TRUE(source.good());
}

}
