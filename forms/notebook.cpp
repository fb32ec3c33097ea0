#include "forms/notebook.h"

namespace forms {

TNotebookPage& TNotebook::AddPage(const std::string& name)
{
    m_pages.push_back(std::make_unique<TNotebookPage>(*this, name, PageCount()));
    return *m_pages.back();
}

void TNotebook::Place(TControl& control, TNotebookPage& page)
{
    page.m_controls.push_back(&control);
    control.m_pageShown = page.m_index == m_pageIndex;
}

void TNotebook::SetPageIndex(int index)
{
    if (index < 0 || index >= PageCount() || index == m_pageIndex)
        return;
    // Hide the old page first, so no moment shows two.
    for (TControl* control : Page(m_pageIndex).m_controls) {
        control->m_pageShown = false;
        control->ApplyShowing();
    }
    m_pageIndex = index;
    for (TControl* control : Page(m_pageIndex).m_controls) {
        control->m_pageShown = true;
        control->ApplyShowing();
    }
    if (EventsOn())
        Fire(OnPageChanged);
}

}
