#pragma once
// The sheet and its five pages, wired to each other as the application
// builds them: pages in the order Info, Prefix, Codes, LX, Corruption.
// Members are destroyed in reverse: the pages, then the sheet.
#include "codes_page.h"
#include "corruption_page.h"
#include "info_page.h"
#include "lx_page.h"
#include "prefix_page.h"
#include "tab_sheet.h"

// The path a command line names: blanks around it and one pair of enclosing
// quotes removed, as shells pass a path with spaces.
CString PathFromCommandLine(LPCSTR commandLine);

struct InspectorWindow
{
    InspectorWindow(LPCSTR caption, LPCSTR commandLine);

    CTabSheet sheet;
    CInfoPage infoPage;
    CPrefixPage prefixPage;
    CCodesPage codesPage;
    CLXPage lxPage;
    CCorruptionPage corruptionPage;
};
