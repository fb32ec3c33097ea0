#pragma once
// Driving other programs from outside, as a user at the screen would: their
// windows found by caption and process, texts and list lines read back (list
// lines through the wide message, the one Wine carries across processes),
// buttons clicked, texts typed in, and menus walked with the keyboard.
#include "tests/support/child_process.h"
#include "tests/support/wait_until.h"

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace journey {

// Raised by a check of a step; the scenario stops at the first one.
struct StepFailure
{
    std::string what;
};
void Require(bool condition, const std::string& what);

// How long a step waits for a program to show what it should.
const DWORD kStepWait = 20000;

std::string TextOf(HWND window);
// The direct children of a window of that class, in their order; with
// `showingOnly` those that are visible (on a notebook, the page's).
std::vector<HWND> ChildrenOfClass(HWND parent, const char* className, bool showingOnly = false);
HWND ChildWithText(HWND parent, const std::string& text);
std::vector<std::string> ListLines(HWND list);

// A visible top-level window of that caption (and class) owned by the process.
HWND FindProcessWindow(DWORD processId, const std::string& caption, const char* className = nullptr);
HWND WaitForProcessWindow(DWORD processId, const std::string& caption, const char* className = nullptr,
                          DWORD timeoutMs = kStepWait);

// A message box of the process: its caption and text; NULL after the time.
struct Box
{
    HWND window = nullptr;
    std::string caption;
    std::string text;
};
Box WaitForBox(DWORD processId, DWORD timeoutMs = kStepWait);
void Answer(const Box& box, int buttonId);

void Click(HWND parent, const std::string& caption);
void Type(HWND control, const std::string& text);

// A program started as a user starts it; ended at the scenario's end if it
// is still running. The step fails when it cannot start.
class Program : public ChildProcess
{
public:
    Program(const std::string& path, const std::string& arguments);
};

// A key pressed in another program's window.
void PressKey(HWND window, WPARAM key);
// The same, then waits for what `highlighted` reads to move off `before` (a
// busy machine may take a while); returns what it reads then.
std::string PressAndRead(HWND window, WPARAM key, const std::function<std::string()>& highlighted,
                         const std::string& before);

// The menu bar of a window walked with the keyboard, as F10 and the arrow
// keys do; `highlighted` reads what the window shows for the highlighted item
// (the status line of the word processor). Chooses the item of the first
// popup or bar item whose highlight reads `barText`, then, inside that popup,
// the item whose highlight reads `itemText` (none: the bar item itself).
void ChooseMenuItem(HWND window, const std::function<std::string()>& highlighted, const std::string& barText,
                    const std::string& itemText);
// The same down a path of menus: the bar item, then an item of each popup
// in turn, the last one chosen.
void ChooseMenuPath(HWND window, const std::function<std::string()>& highlighted, const std::vector<std::string>& path);

}
