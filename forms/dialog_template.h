#pragma once
// An in-memory dialog template (DLGTEMPLATE and its items), laid out in
// dialog units with the dialog font, for CreateDialogIndirectParam.
#include <windows.h>

#include <string>
#include <vector>

namespace forms {

// Position and size in dialog units.
struct Bounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class DialogTemplate
{
public:
    DialogTemplate(DWORD style, DWORD exStyle, const std::string& caption, int width, int height);

    void AddItem(const std::string& className, const std::string& text, DWORD style, DWORD exStyle,
                 const Bounds& bounds, WORD id);
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    void AlignToDword();
    void AddDword(DWORD value);
    void AddText(const std::string& text);

    std::vector<WORD> m_words;
};

}
