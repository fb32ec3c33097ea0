#include "extensions/tracewell/example_tokens.h"

#include <cstring>

namespace {
struct Examples
{
    const char* application;
    const char* tokens[5];
};

const Examples kExamples[] = {
    {"Lexaro",
     {"ExitLexaro()", "Type(\"this is a test\")", "TableCreate(3,3)", "SelectWord()",
      "Font(\"Script Regular\", 28928, 0, 90, 0, 20, 130, 0)"}},
    {"Vizmora",
     {"FileOpenDlg()", "ChartCreateDlg()", "AddArc(4, 5705, 5997, 1141, 595, 0, 0, 0, 0, 0)",
      "FileSaveAs(\"c:\\test.lxg\", 2, 0, 0)", "EnvCurrentFileName()"}},
};
}

void FillExampleTokens(HWND dialog, int controlId, LPCSTR application)
{
    HWND combo = GetDlgItem(dialog, controlId);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const Examples& examples : kExamples)
        if (std::strcmp(examples.application, application) == 0)
            for (const char* token : examples.tokens)
                SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(token));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
}
