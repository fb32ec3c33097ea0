/*
 * Puts a real but hidden list box behind the handle and reads it back with list box messages. The
 * window is made in the constructor and destroyed in the destructor, so the handle must not be
 * used after the object is gone. Reading leaves the items in place and can be repeated between
 * writes.
 */
#include "line_capture.h"

struct LineCapture::Impl
{
    HWND list;
};

LineCapture::LineCapture()
    : m_impl(new Impl{CreateWindowExA(0, "LISTBOX", "", WS_POPUP | LBS_HASSTRINGS, 0, 0, 400, 300,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)})
{
}

LineCapture::~LineCapture()
{
    DestroyWindow(m_impl->list);
}

HWND LineCapture::handle() const
{
    return m_impl->list;
}

std::vector<std::string> LineCapture::lines() const
{
    std::vector<std::string> result;
    int count = static_cast<int>(SendMessageA(m_impl->list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        int length = static_cast<int>(SendMessageA(m_impl->list, LB_GETTEXTLEN, i, 0));
        // LB_GETTEXTLEN does not count the terminator that LB_GETTEXT also writes: "abc" reports
        // 3, needs 4 bytes here and is cut back to 3 below.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        SendMessageA(m_impl->list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(static_cast<size_t>(length));
        result.push_back(text);
    }
    return result;
}

std::vector<DWORD> LineCapture::itemData() const
{
    std::vector<DWORD> result;
    int count = static_cast<int>(SendMessageA(m_impl->list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        result.push_back(static_cast<DWORD>(SendMessageA(m_impl->list, LB_GETITEMDATA, i, 0)));
    return result;
}

void LineCapture::clear()
{
    SendMessageA(m_impl->list, LB_RESETCONTENT, 0, 0);
}
