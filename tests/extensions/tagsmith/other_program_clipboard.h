#pragma once
// The clipboard in another program's hands: a window on a thread of its own
// that puts formats there (some rendered only when asked for) and can hold
// the clipboard open.
#include "tests/extensions/tagsmith/clipboard_contents.h"

#include <thread>

class OtherProgramClipboard
{
public:
    // Puts contents on the clipboard as its owner, and the delayed formats
    // as promises it renders when another program asks for one; a delayed
    // format without bytes is never rendered.
    OtherProgramClipboard(const ClipboardContents& contents, const ClipboardContents& delayed = {});
    ~OtherProgramClipboard();
    OtherProgramClipboard(const OtherProgramClipboard&) = delete;
    OtherProgramClipboard& operator=(const OtherProgramClipboard&) = delete;

    // Opens the clipboard and keeps it open until Close.
    void HoldOpen();
    void Close();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Run();
    void Render(UINT format);

    ClipboardContents m_contents;
    ClipboardContents m_delayed;
    HANDLE m_ready;
    HWND m_window = nullptr;
    std::thread m_thread;
};
