#include "tests/extensions/tagsmith/other_program_clipboard.h"

#include <cstring>

namespace {
const UINT kHoldOpen = WM_APP + 1;
const UINT kClose = WM_APP + 2;
const char kClass[] = "TagsmithTestOtherProgram";

HGLOBAL BlockOf(const std::vector<BYTE>& bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    return block;
}
}

OtherProgramClipboard::OtherProgramClipboard(const ClipboardContents& contents, const ClipboardContents& delayed)
    : m_contents(contents), m_delayed(delayed), m_ready(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    m_thread = std::thread([this] { Run(); });
    WaitForSingleObject(m_ready, 5000);
}

OtherProgramClipboard::~OtherProgramClipboard()
{
    if (m_window)
        SendMessageA(m_window, WM_CLOSE, 0, 0);
    m_thread.join();
    CloseHandle(m_ready);
}

void OtherProgramClipboard::HoldOpen()
{
    SendMessageA(m_window, kHoldOpen, 0, 0);
}

void OtherProgramClipboard::Close()
{
    SendMessageA(m_window, kClose, 0, 0);
}

void OtherProgramClipboard::Render(UINT format)
{
    for (const ClipFormat& promised : m_delayed)
        if (promised.format == format && !promised.bytes.empty())
            SetClipboardData(format, BlockOf(promised.bytes));
}

LRESULT CALLBACK OtherProgramClipboard::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<OtherProgramClipboard*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    switch (message) {
    case kHoldOpen:
        return OpenClipboard(window);
    case kClose:
        return CloseClipboard();
    case WM_RENDERFORMAT:
        self->Render(static_cast<UINT>(wParam));
        return 0;
    case WM_RENDERALLFORMATS:
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void OtherProgramClipboard::Run()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassA(&windowClass);
    m_window = CreateWindowA(kClass, "other program", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (OpenClipboard(m_window)) {
        EmptyClipboard();
        for (const ClipFormat& format : m_contents)
            SetClipboardData(format.format, BlockOf(format.bytes));
        for (const ClipFormat& format : m_delayed)
            SetClipboardData(format.format, nullptr);
        CloseClipboard();
    }
    SetEvent(m_ready);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    m_window = nullptr;
}
