#include "forms/dialog_template.h"

namespace forms {

namespace {
const char* const kFontName = "MS Shell Dlg";
const WORD kFontPoints = 8;
}

DialogTemplate::DialogTemplate(DWORD style, DWORD exStyle, const std::string& caption, const Bounds& client)
    : m_client{0, 0, client.width, client.height}
{
    AddDword(style | DS_SETFONT);
    AddDword(exStyle);
    // No items, and no geometry: CreateItems sizes the dialog.
    for (int word = 0; word < 5; ++word)
        m_words.push_back(0);
    m_words.push_back(0);  // no menu
    m_words.push_back(0);  // the standard dialog class
    AddText(caption);
    m_words.push_back(kFontPoints);
    AddText(kFontName);
}

void DialogTemplate::AddItem(const std::string& className, const std::string& text, DWORD style, DWORD exStyle,
                             const Bounds& bounds, WORD id)
{
    m_items.push_back({className, text, style, exStyle, bounds, id});
}

void DialogTemplate::CreateItems(HWND dialog, int dpi) const
{
    // The frame's own thickness, whatever the style gives it.
    RECT window;
    RECT client;
    ::GetWindowRect(dialog, &window);
    ::GetClientRect(dialog, &client);
    RECT wanted = ScaledRect(m_client, dpi);
    ::SetWindowPos(dialog, nullptr, 0, 0, (window.right - window.left) - client.right + wanted.right,
                   (window.bottom - window.top) - client.bottom + wanted.bottom,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    HINSTANCE instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    LPARAM font = ::SendMessageA(dialog, WM_GETFONT, 0, 0);
    for (const Item& item : m_items) {
        RECT place = ScaledRect(item.bounds, dpi);
        // As a dialog's own items: no notice to the parent of their creation.
        HWND child = ::CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(),
                                       item.text.c_str(), item.style, place.left, place.top,
                                       place.right - place.left, place.bottom - place.top, dialog,
                                       reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance, nullptr);
        ::SendMessageA(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    }
}

void DialogTemplate::AddDword(DWORD value)
{
    m_words.push_back(LOWORD(value));
    m_words.push_back(HIWORD(value));
}

void DialogTemplate::AddText(const std::string& text)
{
    int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t> wide(static_cast<size_t>(length));
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), wide.data(), length);
    for (wchar_t c : wide)
        m_words.push_back(static_cast<WORD>(c));
    m_words.push_back(0);
}

}
