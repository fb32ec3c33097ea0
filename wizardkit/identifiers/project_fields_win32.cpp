#include "wizardkit/identifiers/project_fields.h"

#include "wizardkit/identifiers/identifier_rules.h"
#include "wizardkit/identifiers/project_path.h"

#include "forms/file_helpers.h"
#include "forms/message_dialogs.h"

namespace wizards {

TProjectNameAndPath::TProjectNameAndPath(forms::TEdit& name, forms::TEdit& path, bool& nameAppended)
    : m_name(name), m_path(path), m_nameAppended(nameAppended)
{
}

void TProjectNameAndPath::NameKeyPress(char& key) const
{
    if (!IsNameKey(key))
        key = 0;
}

void TProjectNameAndPath::NameChange()
{
    // A paste goes around the key filter: what the filter refuses is dropped,
    // and the name rule runs on the text that stays.
    std::string name = m_name.Text();
    if (NameCharacters(name) != name) {
        m_name.SetText(NameCharacters(name));
        return;
    }
    // Set once: an empty path in between would become "\".
    m_path.SetText(PathWithProjectName(m_path.Text(), name, m_nameAppended));
    m_nameAppended = true;
}

void TProjectNameAndPath::PathChange()
{
    m_nameAppended = false;
    if (m_path.Text().empty())
        m_path.SetText("\\");
}

bool TProjectNameAndPath::LeavePage(const TProjectPageTexts& texts)
{
    if (!forms::EnsureFolder(m_path.Text(), texts.folderQuestion, texts.folderFailure)) {
        m_path.SetFocus();
        return false;
    }
    if (!IsIdentifier(m_name.Text())) {
        forms::ShowMessage(texts.invalidName);
        m_name.SetFocus();
        return false;
    }
    return true;
}

}
