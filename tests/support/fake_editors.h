#pragma once
// Stand-in windows of the development environments the code inserters type
// into: each layout carries the window classes an inserter looks for, from the
// top window down to the editor. The windows live on a helper thread of their
// own (so typing crosses threads as it does into a real IDE) and record every
// key, character, mouse-button and focus message they receive. Their loop never
// calls TranslateMessage: the log is exactly what was sent or posted to them.
#include <windows.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// How a message reached a fake window.
enum class Delivery
{
    Sent,     // SendMessage from another thread
    Posted,   // through the fake thread's queue
    Internal  // from the fake thread itself (DefWindowProc, its own SetFocus)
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

// A key pressed or released with keybd_event anywhere on the desktop, seen by
// a low-level hook (and swallowed there, so it changes no key state). With
// two FakeEditors alive, the one made last sees the keys.
struct InjectedKey
{
    DWORD vk;
    bool up;
};

// One environment's windows: the top-level window and the window that takes
// the typing. `others` holds the further windows a layout has (the Delphi
// application window, the MDI children, the Excel desk), for tests that close
// or rearrange them.
struct FakeIde
{
    HWND top = nullptr;
    HWND editor = nullptr;
    std::vector<HWND> others;
};

class FakeEditors
{
public:
    FakeEditors();
    ~FakeEditors();
    FakeEditors(const FakeEditors&) = delete;
    FakeEditors& operator=(const FakeEditors&) = delete;

    // Microsoft Visual C++: frame "Afx:400000:8:10003:0:0" > "MDIClient" >
    // active MDI child > "AfxMDIFrame40" > editor "Afx:400000:8".
    FakeIde openVisualCpp();
    // Borland C++: frame "CPPFRAME" > "MDIClient" > active MDI child > editor
    // "EditWindClass".
    FakeIde openBorlandCpp();
    // Delphi: the IDE window "TAppBuilder" (others[0]) and the top window
    // "TEditWindow", whose first child is a "TEditTabs" bar and whose second is
    // the editor "TEditControl".
    FakeIde openDelphi();
    // Visual Basic: "VBCodeWin", which is its own editor.
    FakeIde openVisualBasic();
    // Excel: "XLMAIN" > "XLDESK" (others[0]) > "EXCEL9" children in the order
    // of `titles`; the editor is the first whose text is not exactly "Debug - ".
    FakeIde openExcel(const std::vector<std::string>& titles = {"Module1"});
    // Ledgerine: "LDGXWINDESKTOP" > "MDIClient" > active MDI child > its first
    // child, the editor "LDGXEDIT".
    FakeIde openLedgerine();
    // Tabulon: "TBWBaseWdw.7.32" with its input line, dialog item 1.
    FakeIde openTabulon();
    // A top window whose class contains "Afx:400000:8:" but that has no
    // "MDIClient" (only an "Afx:400000:8" child): no editor to find.
    FakeIde openAfxWithoutMdiClient();

    // Destroys a window of the fakes (and its children) on their thread.
    void close(HWND window);
    // Runs `action` on the fakes' thread and returns when it has run.
    void run(const std::function<void()>& action);
    // The focus window as the fakes' thread sees it.
    HWND focus();
    DWORD threadId() const { return m_threadId; }

    // Returns once every message posted to the fakes before the call has
    // been handled (a marker posted behind them has arrived).
    void sync();

    // Every recorded message, in the order the windows handled them.
    std::vector<KeyMessage> log();
    // The messages one window received.
    std::vector<KeyMessage> log(HWND window);
    // The text typed into a window: WM_CHAR bytes, and a new line at every
    // WM_KEYDOWN VK_RETURN. Finished lines, then the unfinished one if any.
    std::vector<std::string> lines(HWND window);
    std::vector<InjectedKey> injectedKeys();
    void clear();

private:
    friend struct FakeEditorsAccess;
    void threadMain();
    HWND create(const char* className, const char* title, DWORD style, HWND parent, int id = 0);
    HWND createMdiClient(HWND frame);
    HWND createMdiChild(HWND client);
    // A frame with an MDI client and its active child (returned); `others`
    // starts with the client and the child.
    HWND createMdiFrame(FakeIde& ide, const char* className, const char* title);
    void record(const KeyMessage& message);
    void recordKey(const InjectedKey& key);

    std::thread m_thread;
    DWORD m_threadId = 0;
    HWND m_control = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::vector<HWND> m_tops;  // used on the fakes' thread only
    int m_syncsPosted = 0;
    int m_syncsDone = 0;
    std::vector<KeyMessage> m_log;
    std::vector<InjectedKey> m_injected;
};
