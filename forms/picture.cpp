#include "forms/picture.h"

#include "forms/message_dialogs.h"

namespace forms {

TImage::~TImage()
{
    Take(nullptr);
}

void TImage::AddItems(DialogTemplate& dialog, WORD firstId)
{
    dialog.AddItem("STATIC", "", BaseStyle() | SS_OWNERDRAW, 0, m_bounds, firstId);
}

void TImage::Take(HBITMAP bitmap)
{
    if (m_bitmap != nullptr)
        ::DeleteObject(m_bitmap);
    m_bitmap = bitmap;
    if (Handle() != nullptr)
        ::InvalidateRect(Handle(), nullptr, TRUE);
}

bool TImage::TryLoadFromFile(const std::string& path)
{
    Take(path.empty() ? nullptr
                      : static_cast<HBITMAP>(::LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                                          LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
    return m_bitmap != nullptr;
}

bool TImage::LoadFromFile(const std::string& path)
{
    if (TryLoadFromFile(path))
        return true;
    ShowError("\"" + path + "\" could not be loaded as a bitmap.");
    return false;
}

bool TImage::LoadFromResource(int resourceId)
{
    Take(static_cast<HBITMAP>(
        ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId), IMAGE_BITMAP, 0, 0, 0)));
    return m_bitmap != nullptr;
}

void TImage::Clear()
{
    Take(nullptr);
}

SIZE TImage::PictureSize() const
{
    BITMAP info = {};
    if (m_bitmap == nullptr || ::GetObjectA(m_bitmap, sizeof info, &info) == 0)
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

void TImage::DrawItem(const DRAWITEMSTRUCT& item)
{
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
    if (m_bitmap == nullptr)
        return;
    HDC source = ::CreateCompatibleDC(item.hDC);
    HGDIOBJ old = ::SelectObject(source, m_bitmap);
    SIZE size = PictureSize();
    int width = Stretch ? item.rcItem.right - item.rcItem.left : size.cx;
    int height = Stretch ? item.rcItem.bottom - item.rcItem.top : size.cy;
    ::SetStretchBltMode(item.hDC, COLORONCOLOR);
    ::StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, source, 0, 0, size.cx, size.cy,
                 SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

}
