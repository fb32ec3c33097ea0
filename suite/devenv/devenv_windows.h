#pragma once
// Stand-in windows of the development environments the code inserters type
// into: each layout carries the window classes an inserter looks for, from the
// top window down to the editor. The windows live on a helper thread of their
// own (so typing crosses threads as it does into a real IDE) and record every
// key, character, mouse-button and focus message they receive; a window shows
// the lines typed into it. Their loop never calls TranslateMessage: the log is
// exactly what was sent or posted to them.
#include <windows.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How a message reached a stand-in window.
enum class Delivery
{
    Sent,     // SendMessage from another thread
    Posted,   // through the windows' thread's queue
    Internal  // from that thread itself (DefWindowProc, its own SetFocus)
};

struct KeyMessage
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Delivery delivery;
    bool operator==(const KeyMessage& other) const
    {
        return window == other.window && message == other.message && wParam == other.wParam &&
               lParam == other.lParam && delivery == other.delivery;
    }
};

// One environment's windows: the top-level window and the window that takes
// the typing. `others` holds the further windows a layout has (the Delphi
// application window, the MDI children, the Excel desk), for tests that close
// or rearrange them.
struct DevEnv
{
    HWND top = nullptr;
    HWND editor = nullptr;
    std::vector<HWND> others;
};

class DevEnvWindows
{
public:
    DevEnvWindows();
    ~DevEnvWindows();
    DevEnvWindows(const DevEnvWindows&) = delete;
    DevEnvWindows& operator=(const DevEnvWindows&) = delete;

    // Microsoft Visual C++: frame "Afx:400000:8:10003:0:0" > "MDIClient" >
    // active MDI child > "AfxMDIFrame40" > editor "Afx:400000:8".
    DevEnv openVisualCpp();
    // Borland C++: frame "OWL_CPPFRAME" > "MDIClient" > active MDI child >
    // editor "EditWindClass".
    DevEnv openBorlandCpp();
    // Delphi: the IDE window "TAppBuilder" (others[0]) and the top window
    // "TEditWindow", whose first child is a "TEditTabs" bar and whose second is
    // the editor "TEditControl".
    DevEnv openDelphi();
    // Visual Basic: "VBCodeWin", which is its own editor.
    DevEnv openVisualBasic();
    // Excel: "XLMAIN" > "XLDESK" (others[0]) > "EXCEL9" children in the order
    // of `titles`; the editor is the first whose text is not exactly "Debug - ".
    DevEnv openExcel(const std::vector<std::string>& titles = {"Module1"});
    // Ledgerine: "LDGXWINDESKTOP" > "MDIClient" > active MDI child > its first
    // child, the editor "LDGXEDIT".
    DevEnv openLedgerine();
    // Tabulon: "TBWBaseWdw.7.32" with its input line, dialog item 1.
    DevEnv openTabulon();
    // A top window whose class contains "Afx:400000:8:" but that has no
    // "MDIClient" (only an "Afx:400000:8" child): no editor to find.
    DevEnv openAfxWithoutMdiClient();

    // Destroys a window of the set (and its children) on their thread.
    void close(HWND window);
    // Runs `action` on the windows' thread and returns when it has run.
    void run(const std::function<void()>& action);
    // The focus window as the windows' thread sees it.
    HWND focus();
    DWORD threadId() const { return m_threadId; }

    // Returns once every message posted to the windows before the call has
    // been handled (a marker posted behind them has arrived).
    void sync();

    // Every recorded message, in the order the windows handled them.
    std::vector<KeyMessage> log();
    // The messages one window received.
    std::vector<KeyMessage> log(HWND window);
    // The text typed into a window: WM_CHAR bytes, and a new line at every
    // WM_KEYDOWN VK_RETURN. Finished lines, then the unfinished one if any.
    std::vector<std::string> lines(HWND window);
    void clear();

private:
    friend struct DevEnvAccess;
    void threadMain();
    HWND create(const char* className, const char* title, DWORD style, HWND parent, int id = 0);
    HWND createMdiClient(HWND frame);
    HWND createMdiChild(HWND client);
    // A frame with an MDI client and its active child (returned); `others`
    // starts with the client and the child.
    HWND createMdiFrame(DevEnv& env, const char* className, const char* title);
    void record(const KeyMessage& message);

    std::thread m_thread;
    DWORD m_threadId = 0;
    HWND m_control = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<HWND> m_tops;  // used on the windows' thread only
    int m_syncsPosted = 0;
    int m_syncsDone = 0;
    std::vector<KeyMessage> m_log;
};
