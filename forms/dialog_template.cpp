#include "forms/dialog_template.h"

namespace forms {

namespace {
const char* const kFontName = "MS Shell Dlg";
const WORD kFontPoints = 8;
const size_t kItemCountWord = 4;
}

DialogTemplate::DialogTemplate(DWORD style, DWORD exStyle, const std::string& caption, int width, int height)
{
    AddDword(style | DS_SETFONT);
    AddDword(exStyle);
    m_words.push_back(0);
    m_words.push_back(0);
    m_words.push_back(0);
    m_words.push_back(static_cast<WORD>(width));
    m_words.push_back(static_cast<WORD>(height));
    m_words.push_back(0);  // no menu
    m_words.push_back(0);  // the standard dialog class
    AddText(caption);
    m_words.push_back(kFontPoints);
    AddText(kFontName);
}

void DialogTemplate::AddItem(const std::string& className, const std::string& text, DWORD style, DWORD exStyle,
                             const Bounds& bounds, WORD id)
{
    AlignToDword();
    AddDword(style);
    AddDword(exStyle);
    m_words.push_back(static_cast<WORD>(bounds.left));
    m_words.push_back(static_cast<WORD>(bounds.top));
    m_words.push_back(static_cast<WORD>(bounds.width));
    m_words.push_back(static_cast<WORD>(bounds.height));
    m_words.push_back(id);
    AddText(className);
    AddText(text);
    m_words.push_back(0);  // no creation data
    ++m_words[kItemCountWord];
}

void DialogTemplate::AlignToDword()
{
    if (m_words.size() % 2 != 0)
        m_words.push_back(0);
}

void DialogTemplate::AddDword(DWORD value)
{
    m_words.push_back(LOWORD(value));
    m_words.push_back(HIWORD(value));
}

void DialogTemplate::AddText(const std::string& text)
{
    int length = ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::vector<wchar_t> wide(static_cast<size_t>(length));
    if (length > 0)
        ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), wide.data(), length);
    for (wchar_t c : wide)
        m_words.push_back(static_cast<WORD>(c));
    m_words.push_back(0);
}

}
