#include "forms/testing/scripted_ui.h"

#include "forms/form.h"
#include "forms/open_dialog.h"

namespace forms {

std::vector<std::string> ScriptedUi::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const ShownBox& box : m_boxes)
        texts.push_back(box.text);
    return texts;
}

int ScriptedUi::MessageBox(HWND, const std::string& text, const std::string& caption, UINT type)
{
    m_boxes.push_back({caption, text, type});
    if ((type & MB_TYPEMASK) == MB_OK)
        return IDOK;
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    return IDNO;
}

int ScriptedUi::ShowModal(TForm& form)
{
    m_modalForms.push_back(form.Name());
    form.Create();
    form.BeginModal();
    auto action = m_shown.find(form.Name());
    if (action != m_shown.end() && form.ModalResult() == mrNone)
        action->second(form);
    return form.EndModal();
}

bool ScriptedUi::BrowseForFolder(HWND, std::string& folder)
{
    ++m_browses;
    if (m_folders.empty() || !m_folders.front()) {
        if (!m_folders.empty())
            m_folders.pop_front();
        return false;
    }
    folder = *m_folders.front();
    m_folders.pop_front();
    return true;
}

bool ScriptedUi::OpenFile(HWND, TOpenDialog& dialog)
{
    m_openDialogs.push_back(&dialog);
    if (m_files.empty() || !m_files.front()) {
        if (!m_files.empty())
            m_files.pop_front();
        return false;
    }
    dialog.FileName = *m_files.front();
    m_files.pop_front();
    return true;
}

}
