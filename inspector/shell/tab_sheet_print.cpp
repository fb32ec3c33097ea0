// "&Print...": the Codes page's detail of its selected line, on paper.
#include "tab_sheet.h"

#include "codes_page.h"
#include "framework/common_dialogs.h"
#include "inspector/docformat/dump_sinks.h"

void CTabSheet::OnFilePrint()
{
    CPrintDialog dialog(PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE, this);
    if (dialog.DoModal() != IDOK)
        return;
    CDC printer;
    if (!printer.Attach(dialog.GetPrinterDC()))
        return;
    PrintCodeDetail(printer);
}

void CTabSheet::PrintCodeDetail(CDC& printer)
{
    DOCINFOA info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = "Pagiro";
    if (printer.StartDoc(&info) <= 0)
        return;

    SIZE extent = {};
    printer.GetTextExtentPoint32("XyYx", 4, &extent);
    g_print = {printer.m_hDC, extent.cy, extent.cy};
    printer.StartPage();
    // The sinks print while g_print holds the context; the sinks start
    // further pages themselves.
    m_pCodesPage->Refresh(REFRESH_PRINT);
    if (printer.EndPage() > 0)
        printer.EndDoc();
    else
        printer.AbortDoc();
    g_print.pDC = nullptr;
}
