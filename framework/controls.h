#pragma once
// Thin wrappers of the standard controls: each method sends one message.
// Header-only over a bare handle, so any window layer can bind them.
#include "tree_ctrl.h"

#include <commctrl.h>

#include <string>
#include <vector>

class CListBox : public CWindowHandle
{
public:
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int AddString(LPCSTR text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    DWORD GetItemData(int index) const { return static_cast<DWORD>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(index))); }
    int SetItemData(int index, DWORD data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data))); }
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
    int GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index))); }
    // The whole line, read into a buffer of its own length; empty for a line that does not exist.
    std::string GetText(int index) const
    {
        int length = GetTextLen(index);
        if (length < 0)
            return std::string();
        std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
        int read = static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data())));
        return std::string(buffer.data(), static_cast<size_t>(read > 0 && read <= length ? read : 0));
    }
    int GetItemHeight(int index) const { return static_cast<int>(SendMessage(LB_GETITEMHEIGHT, static_cast<WPARAM>(index))); }
    int SetItemHeight(int index, UINT height) { return static_cast<int>(SendMessage(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(height, 0))); }
    int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
    int SetTopIndex(int index) { return static_cast<int>(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index))); }
    int SetSel(int index, BOOL select = TRUE) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
    int GetSel(int index) const { return static_cast<int>(SendMessage(LB_GETSEL, static_cast<WPARAM>(index))); }
    int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
    int GetSelItems(int maxItems, int* items) const { return static_cast<int>(SendMessage(LB_GETSELITEMS, static_cast<WPARAM>(maxItems), reinterpret_cast<LPARAM>(items))); }
    // first > last clears the range.
    int SelItemRange(int first, int last) { return static_cast<int>(SendMessage(LB_SELITEMRANGEEX, static_cast<WPARAM>(first), last)); }
    int SetCaretIndex(int index, BOOL scroll = TRUE) { return static_cast<int>(SendMessage(LB_SETCARETINDEX, static_cast<WPARAM>(index), scroll)); }
};

class CButton : public CWindowHandle
{
public:
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, HWND parent, UINT id)
    {
        m_hWnd = ::CreateWindowExA(0, "BUTTON", caption, style, rect.left, rect.top, rect.right - rect.left,
                                   rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                   ::GetModuleHandleA(nullptr), nullptr);
        return m_hWnd != nullptr;
    }
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
};

class CEdit : public CWindowHandle
{
public:
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
};

class CStatic : public CWindowHandle
{
};

// An image list made from a bitmap resource.
class CImageList
{
public:
    CImageList() = default;
    ~CImageList() { DeleteImageList(); }
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    HIMAGELIST m_hImageList = nullptr;
    operator HIMAGELIST() const { return m_hImageList; }

    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask)
    {
        DeleteImageList();
        m_hImageList = ImageList_LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(bitmapId), cx, grow, mask,
                                            IMAGE_BITMAP, 0);
        return m_hImageList != nullptr;
    }
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    BOOL DeleteImageList()
    {
        if (m_hImageList == nullptr)
            return FALSE;
        BOOL deleted = ImageList_Destroy(m_hImageList);
        m_hImageList = nullptr;
        return deleted;
    }
};
