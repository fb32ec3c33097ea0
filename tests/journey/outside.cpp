/*
 * Finds another process's windows by enumeration and polling, then works them through window
 * messages. Lookups give null or an empty Box when the time runs out, and Require turns what a
 * step cannot do without into a StepFailure. Keys and button clicks are posted, so control can
 * return before the other program has acted, and callers wait for the visible result. Menu walking
 * rests on one loop: press a key, wait for the highlight text to change, compare it with the
 * wanted text.
 */
#include "outside.h"

namespace journey {

namespace {
const DWORD kKeyPause = 150;

// Criteria and result share one struct because EnumWindows passes its callback a single LPARAM. An
// empty caption or a null class name matches every window.
struct WindowSearch
{
    DWORD processId;
    std::string caption;
    const char* className;
    HWND found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window))
        return TRUE;
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (search->className && lstrcmpA(className, search->className) != 0)
        return TRUE;
    // The text is compared last because TextOf may wait up to five seconds on a window that does
    // not answer.
    if (!search->caption.empty() && TextOf(window) != search->caption)
        return TRUE;
    search->found = window;
    return FALSE;
}
}

void PressKey(HWND window, WPARAM key)
{
    PostMessageA(window, WM_KEYDOWN, key, 1);
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
    Sleep(kKeyPause);
}

void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw StepFailure{what};
}

std::string TextOf(HWND window)
{
    // WM_GETTEXT itself: GetWindowText of another process's window reads only
    // the caption Wine keeps, which an edit control does not update.
    wchar_t wide[2048] = L"";
    DWORD_PTR copied = 0;
    // On a hang or timeout the buffer stays empty, so the result is the same as for a window
    // without text. Texts beyond 2047 characters are cut.
    SendMessageTimeoutW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(wide), SMTO_ABORTIFHUNG, 5000, &copied);
    char text[4096] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const char* className, bool showingOnly)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = "";
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, className) == 0 && (!showingOnly || IsWindowVisible(child)))
            children.push_back(child);
    }
    return children;
}

HWND ChildWithText(HWND parent, const std::string& text)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (TextOf(child) == text)
            return child;
    return nullptr;
}

std::vector<std::string> ListLines(HWND list)
{
    std::vector<std::string> lines;
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t wide[1024] = L"";
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide));
        char text[2048] = "";
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        lines.push_back(text);
    }
    return lines;
}

HWND FindProcessWindow(DWORD processId, const std::string& caption, const char* className)
{
    WindowSearch search{processId, caption, className};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForProcessWindow(DWORD processId, const std::string& caption, const char* className, DWORD timeoutMs)
{
    HWND found = nullptr;
    // The lambda stores each try in found, so after a timeout it holds the null of the last one.
    WaitUntil([&] { return (found = FindProcessWindow(processId, caption, className)) != nullptr; }, timeoutMs);
    return found;
}

Box WaitForBox(DWORD processId, DWORD timeoutMs)
{
    Box box;
    WaitUntil(
        [&] {
            WindowSearch search{processId, "", "#32770"};
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            // A dialog counts as a message box only if it has the control the text is read from;
            // any other keeps the wait going.
            if (search.found && GetDlgItem(search.found, 0xFFFF)) {
                box.window = search.found;
                return true;
            }
            return false;
        },
        timeoutMs);
    if (box.window) {
        box.caption = TextOf(box.window);
        box.text = TextOf(GetDlgItem(box.window, 0xFFFF));
    }
    return box;
}

void Answer(const Box& box, int buttonId)
{
    PostMessageA(box.window, WM_COMMAND, buttonId, 0);
    WaitUntil([&] { return !IsWindow(box.window) || !IsWindowVisible(box.window); }, 5000);
}

void Click(HWND parent, const std::string& caption)
{
    HWND button = ChildWithText(parent, caption);
    Require(button != nullptr, "no button \"" + caption + "\" on \"" + TextOf(parent) + "\"");
    Require(IsWindowEnabled(button) != FALSE, "the button \"" + caption + "\" is disabled");
    // Posted, since a sent click would not return while its handler shows a modal box.
    PostMessageA(button, BM_CLICK, 0, 0);
    Sleep(kKeyPause);
}

void Type(HWND control, const std::string& text)
{
    Require(control != nullptr, "no field to type \"" + text + "\" into");
    // Replaces the whole text instead of adding to it, and is sent, so the control has handled it
    // on return.
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

Program::Program(const std::string& path, const std::string& arguments) : ChildProcess(path, arguments)
{
    Require(started(), "could not start " + path);
}

namespace {
const DWORD kHighlightWait = 3000;

// Moves the highlight with `key` until it reads `text`; false when it came
// round to where it started (or after as many items as a menu holds).
bool MoveHighlightTo(HWND window, WPARAM key, const std::function<std::string()>& highlighted, const std::string& text)
{
    const int kMostItems = 20;
    std::string first = highlighted();
    std::string now = first;
    // With items File, Edit, Tools and File highlighted, Tools takes two steps; a missing name
    // comes back to File on the third and gives false. If the first reading already matches, no
    // key is pressed.
    for (int step = 0; now != text && step < kMostItems; ++step) {
        now = PressAndRead(window, key, highlighted, now);
        if (now == first)
            return false;
    }
    return now == text;
}
}

std::string PressAndRead(HWND window, WPARAM key, const std::function<std::string()>& highlighted,
                         const std::string& before)
{
    PressKey(window, key);
    std::string now;
    // When the wait runs out the unchanged text is returned; in a menu of one item MoveHighlightTo
    // takes that as having come round.
    WaitUntil([&] { return (now = highlighted()) != before; }, kHighlightWait);
    return now;
}

void ChooseMenuItem(HWND window, const std::function<std::string()>& highlighted, const std::string& barText,
                    const std::string& itemText)
{
    std::vector<std::string> path = {barText};
    if (!itemText.empty())
        path.push_back(itemText);
    ChooseMenuPath(window, highlighted, path);
}

void ChooseMenuPath(HWND window, const std::function<std::string()>& highlighted, const std::vector<std::string>& path)
{
    std::string idle = highlighted();
    PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, 0);
    WaitUntil([&] { return highlighted() != idle; }, kHighlightWait);
    size_t level = 0;
    bool found = MoveHighlightTo(window, VK_RIGHT, highlighted, path[0]);
    // A bar item's popup opens downwards, a popup item's to the side.
    while (found && ++level < path.size()) {
        // For the path Dev Utilities, Token Watcher, level 1 presses Down to open the popup, then
        // Down again until Token Watcher is read.
        PressAndRead(window, level == 1 ? VK_DOWN : VK_RIGHT, highlighted, path[level - 1]);
        found = MoveHighlightTo(window, VK_DOWN, highlighted, path[level]);
    }
    if (!found) {
        // One Escape more than the path has entries, so a path of two gets three: the popups close
        // and the bar is left before the failure is raised.
        for (size_t open = 0; open <= path.size(); ++open)
            PressKey(window, VK_ESCAPE);
        Require(false, level == 0 || (level == 1 && highlighted().empty())
                           ? "the menu bar has no \"" + path[0] + "\""
                           : "the menu \"" + path[level - 1] + "\" has no \"" + path[level] + "\"");
    }
    // Posted, so the item's handler may still be running when this returns.
    PressKey(window, VK_RETURN);
}

}
