#include "common_dialogs.h"

#include "wnd.h"

#include <algorithm>

namespace {
HWND OwnerOf(CWnd* parent)
{
    return parent != nullptr ? parent->m_hWnd : nullptr;
}
}

CFileDialog::CFileDialog(DWORD flags, LPCSTR filter, CWnd* parent) : m_ofn()
{
    // The dialog wants the pairs separated by zeros.
    m_filter = filter != nullptr ? filter : "";
    std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = OwnerOf(parent);
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_fileName;
    m_ofn.nMaxFile = sizeof m_fileName;
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    return GetOpenFileNameA(&m_ofn) ? IDOK : IDCANCEL;
}

CFontDialog::CFontDialog(const LOGFONTA* initial, DWORD flags, CWnd* parent) : m_cf(), m_lf()
{
    if (initial != nullptr) {
        m_lf = *initial;
        flags |= CF_INITTOLOGFONTSTRUCT;
    }
    m_cf.lStructSize = sizeof m_cf;
    m_cf.hwndOwner = OwnerOf(parent);
    m_cf.lpLogFont = &m_lf;
    m_cf.Flags = flags;
}

INT_PTR CFontDialog::DoModal()
{
    return ChooseFontA(&m_cf) ? IDOK : IDCANCEL;
}

CPrintDialog::CPrintDialog(DWORD flags, CWnd* parent) : m_pd()
{
    m_pd.lStructSize = sizeof m_pd;
    m_pd.hwndOwner = OwnerOf(parent);
    m_pd.Flags = flags | PD_RETURNDC;
}

CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDC != nullptr)
        DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode != nullptr)
        GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames != nullptr)
        GlobalFree(m_pd.hDevNames);
}

INT_PTR CPrintDialog::DoModal()
{
    return PrintDlgA(&m_pd) ? IDOK : IDCANCEL;
}

HDC CPrintDialog::GetPrinterDC()
{
    HDC dc = m_pd.hDC;
    m_pd.hDC = nullptr;
    return dc;
}
