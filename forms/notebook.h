#pragma once
// A notebook: named pages of controls, one page showing at a time. It has
// no window of its own; its pages show and hide their controls.
#include "forms/control.h"

#include <memory>
#include <string>
#include <vector>

namespace forms {

class TNotebook;

class TNotebookPage
{
public:
    TNotebookPage(TNotebook& notebook, std::string name, int index)
        : m_notebook(notebook), m_name(std::move(name)), m_index(index)
    {
    }
    const std::string& Name() const { return m_name; }
    int Index() const { return m_index; }
    TNotebook& Notebook() const { return m_notebook; }

private:
    friend class TNotebook;
    TNotebook& m_notebook;
    std::string m_name;
    int m_index;
    std::vector<TControl*> m_controls;
};

class TNotebook : public TControl
{
public:
    explicit TNotebook(std::string name) : TControl(std::move(name)) {}

    TNotebookPage& AddPage(const std::string& name);
    TNotebookPage& Page(int index) const { return *m_pages.at(static_cast<size_t>(index)); }
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    int PageIndex() const { return m_pageIndex; }
    // Shows that page; fires OnPageChanged when the page changes.
    void SetPageIndex(int index);
    const std::string& ActivePage() const { return Page(m_pageIndex).Name(); }

    TNotifyEvent OnPageChanged;

protected:
    void AddItems(DialogTemplate&, WORD) override {}
    int IdCount() const override { return 0; }

private:
    friend class TForm;
    void Place(TControl& control, TNotebookPage& page);

    std::vector<std::unique_ptr<TNotebookPage>> m_pages;
    int m_pageIndex = 0;
};

}
