#pragma once
// The user's actions on the sheet as the messages they send: double-clicks,
// the Back button, page switches.
#include "page_lists.h"
#include "shell_fixture.h"

using ItemData = std::vector<DWORD>;

class PageTest : public ShellTest
{
protected:
    // Opens the window on no file and shows every page once, as a user looking around does.
    void OpenAndVisitPages();
    void ShowPage(int page);

    // Selects the line and double-clicks it; what the page does with it is done on return.
    void DoubleClick(CListBox& list, int line);
    bool BackEnabled() { return sheet().m_btnBack.IsWindowEnabled() != FALSE; }
    // Clicks Back; a disabled button is not clicked (Wine would click it).
    void PressBack();

    CCorruptionPage& corruption() { return m_window->corruptionPage; }
    CCodesPage& codes() { return m_window->codesPage; }
    CPrefixPage& prefix() { return m_window->prefixPage; }
    CLXPage& lx() { return m_window->lxPage; }
};
