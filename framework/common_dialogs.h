#pragma once
// The file-open, font and print dialogs.
#include "afx_string.h"

#include <commdlg.h>

class CWnd;

class CFileDialog
{
public:
    // filter: pairs of "name|pattern|", ended by "|".
    CFileDialog(DWORD flags, LPCSTR filter, CWnd* parent = nullptr);

    INT_PTR DoModal();
    CString GetPathName() const { return CString(m_fileName); }

    OPENFILENAMEA m_ofn;

private:
    char m_fileName[MAX_PATH] = "";
    std::string m_filter;
};

class CFontDialog
{
public:
    // initial NULL: the dialog starts from its own choice.
    CFontDialog(const LOGFONTA* initial, DWORD flags, CWnd* parent = nullptr);

    INT_PTR DoModal();
    void GetCurrentFont(LOGFONTA* logFont) const { *logFont = m_lf; }

    CHOOSEFONTA m_cf;
    LOGFONTA m_lf;
};

class CPrintDialog
{
public:
    CPrintDialog(DWORD flags, CWnd* parent = nullptr);
    ~CPrintDialog();

    INT_PTR DoModal();
    // The context chosen; the caller owns it from then on.
    HDC GetPrinterDC();

    PRINTDLGA m_pd;
};
