#pragma once
// VO7DDE's main window built as WinMain builds it, with the program's
// resources linked into the test, and the menu commands a user picks.
#include "tests/support/box_catcher.h"

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

class Vo7ddeWindow
{
public:
    Vo7ddeWindow();
    ~Vo7ddeWindow();
    Vo7ddeWindow(const Vo7ddeWindow&) = delete;
    Vo7ddeWindow& operator=(const Vo7ddeWindow&) = delete;

    HWND window() const { return m_window; }
    void command(int id) const;
    // The conversation list's lines and its selection (-1 for none).
    std::vector<std::string> lines() const;
    int selection() const;
    void select(int line) const;
    // The slots in use.
    int connectedSlots() const;

private:
    HWND m_window = nullptr;
};

// Sets the dialog's edits and check boxes, then presses the button.
void AnswerDialog(HWND dialog, const std::vector<std::pair<int, std::string>>& texts, const std::vector<int>& checked,
                  int button = IDOK);
bool IsMessageBox(HWND dialog);

// A caught box as a failed expectation prints it.
inline void PrintTo(const CaughtBox& box, std::ostream* out)
{
    *out << "{\"" << box.caption << "\", \"" << box.text << "\"}";
}
