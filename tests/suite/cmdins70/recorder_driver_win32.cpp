/*
 * Sends text or a state to the recorder's control window from a helper thread while the calling
 * thread pumps messages. Both public senders go through one function, which looks the window up
 * afresh and answers FALSE when there is none. The call returns once the window has answered.
 */
#include "recorder_driver.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

LRESULT SendCopyData(DWORD kind, const void* bytes, DWORD size)
{
    HWND window = RecorderWindow();
    if (window == nullptr)
        return FALSE;
    std::vector<BYTE> data(static_cast<const BYTE*>(bytes), static_cast<const BYTE*>(bytes) + size);
    std::atomic<bool> done{false};
    LRESULT result = FALSE;
    std::thread sender([&] {
        COPYDATASTRUCT copy = {kind, size, data.data()};
        result = SendMessageA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copy));
        done = true;
    });
    // Joining at once would deadlock when this thread owns the window: the sent message is
    // delivered only while its owner retrieves messages.
    while (!done) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    sender.join();
    return result;
}

} // namespace

HWND RecorderWindow()
{
    return FindWindowA(CMDINS_RECORDER_CLASS, CMDINS_RECORDER_TITLE);
}

LRESULT SendRecordedText(const std::wstring& text, bool withTerminator)
{
    DWORD size = static_cast<DWORD>((text.size() + (withTerminator ? 1 : 0)) * sizeof(wchar_t));
    return SendCopyData(CMDINS_COPY_TEXT, text.c_str(), size);
}

LRESULT SendRecorderState(DWORD state)
{
    return SendCopyData(CMDINS_COPY_STATE, &state, sizeof state);
}
