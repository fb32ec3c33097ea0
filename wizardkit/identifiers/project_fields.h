#pragma once
// The project page's two edits as both wizards keep them: the name takes only
// the name keys (what a paste brings that the keys refuse is dropped), the
// path ends in the name as it is typed, and a cleared path is "\".
#include "forms/text_controls.h"

#include <string>

namespace wizards {

// What leaving the page says, in each wizard's own words.
struct TProjectPageTexts
{
    std::string folderQuestion;
    std::string folderFailure;
    std::string invalidName;
};

class TProjectNameAndPath
{
public:
    // nameAppended: set while the path's last part is the name appended by
    // the name rule; other code of the wizard may clear it.
    TProjectNameAndPath(forms::TEdit& name, forms::TEdit& path, bool& nameAppended);

    void NameKeyPress(char& key) const;
    void NameChange();
    void PathChange();
    // A missing folder made on request, then a name that is an identifier;
    // false, with the focus in the edit at fault, when either fails.
    bool LeavePage(const TProjectPageTexts& texts);

private:
    forms::TEdit& m_name;
    forms::TEdit& m_path;
    bool& m_nameAppended;
};

}
