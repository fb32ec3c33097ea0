/*
 * Reduces the command line to a path and ties the sheet and its pages together with plain
 * pointers, which hold because all of them are members of one struct.
 */
#include "inspector_window.h"

CString PathFromCommandLine(LPCSTR commandLine)
{
    CString path(commandLine);
    path.Trim();
    // The length test keeps a lone quote from counting as both ends. For "a b" in quotes, 5
    // characters, Mid(1) drops the first quote and Left(3) the last.
    if (path.GetLength() >= 2 && path.GetString()[0] == '"' && path.GetString()[path.GetLength() - 1] == '"')
        path = path.Mid(1).Left(path.GetLength() - 2);
    return path;
}

InspectorWindow::InspectorWindow(LPCSTR caption, LPCSTR commandLine) : sheet(caption)
{
    sheet.m_pInfoPage = &infoPage;
    sheet.m_pPrefixPage = &prefixPage;
    sheet.m_pCodesPage = &codesPage;
    sheet.m_pLXPage = &lxPage;
    sheet.m_pCorruptionPage = &corruptionPage;
    sheet.m_strFile = PathFromCommandLine(commandLine);
    infoPage.m_pSheet = &sheet;
    prefixPage.m_pSheet = &sheet;
    codesPage.m_pSheet = &sheet;
    lxPage.m_pSheet = &sheet;
    corruptionPage.m_pSheet = &sheet;
    LinkFollower jump = [target = &sheet](int fromPage, int fromIndex, DWORD itemData) {
        target->JumpTo(fromPage, fromIndex, itemData);
    };
    prefixPage.m_followLink = jump;
    codesPage.m_followLink = jump;
    corruptionPage.m_followLink = jump;

    // The order of these calls decides the order of the tabs and the pages' indexes.
    sheet.AddPage(&infoPage);
    sheet.AddPage(&prefixPage);
    sheet.AddPage(&codesPage);
    sheet.AddPage(&lxPage);
    sheet.AddPage(&corruptionPage);
}
