#pragma once
// Drives the real PAGIRO.exe from outside, as a user's desktop would: start
// it with a command line, find its windows, read controls across processes
// (the wide-character messages carry text between processes under Wine),
// answer its message boxes, close it.
#include "tests/support/child_process.h"

#include <windows.h>

#include <string>
#include <vector>

class PagiroProcess
{
public:
    // argument: the command line after the program's name.
    explicit PagiroProcess(const std::string& argument);

    bool started() const { return m_process.started(); }
    // The top-level window of the process with that title, waiting up to a few seconds.
    HWND WaitForWindow(const std::string& title);
    // A message box of the process: its caption and text, or NULL.
    HWND WaitForMessageBox(std::string* caption, std::string* text);
    // Clicks "&Close" and waits for the process to end; false when it did not.
    bool Close(HWND sheet);
    DWORD exitCode() const { return m_process.exitCode(); }

private:
    ChildProcess m_process;  // ended on teardown if it still runs
};

// The text of a window of any process.
std::string TextOf(HWND window);
// One line of a list box of another process.
std::string ListLine(HWND list, int index);
// Every line of a list box of another process.
std::vector<std::string> ListLines(HWND list);
// Selects a line of a page's list and sends the page the list's notification
// (LBN_SELCHANGE or LBN_DBLCLK), as a click would.
void ChooseLine(HWND page, int listId, int line, WORD notification);
// Clicks a button of a dialog, sheet or page.
void PressButton(HWND dialog, int buttonId);
// The page window at that index, after the sheet has activated it.
HWND ActivatePage(HWND sheet, int index);
// The sheet's active page, and its index.
HWND ActivePage(HWND sheet);
int ActivePageIndex(HWND sheet);

