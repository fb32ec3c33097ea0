// The sheet's settings in the profile's "Settings" section.
#include "font_fields.h"
#include "tab_sheet.h"

#include "framework/win_app.h"

namespace {
const char kSection[] = "Settings";

// Both words zero means "show everything"; one zero word is a real choice.
FilterMasks ReadMasks(LPCSTR first, LPCSTR second)
{
    CWinApp* app = AfxGetApp();
    FilterMasks masks = {app->GetProfileInt(kSection, first, 0), app->GetProfileInt(kSection, second, 0)};
    // The default for a missing value is 0, so a first run shows everything; a pair such as 0 and
    // 0x10 is kept as read.
    if (masks.mask1 == 0 && masks.mask2 == 0)
        return FILTER_ALL;
    return masks;
}

void WriteMasks(LPCSTR first, LPCSTR second, const FilterMasks& masks)
{
    CWinApp* app = AfxGetApp();
    // The cast keeps the bit pattern: 0xFFFFFFFF goes out as -1, the same 32 bits.
    app->WriteProfileInt(kSection, first, static_cast<int>(masks.mask1));
    app->WriteProfileInt(kSection, second, static_cast<int>(masks.mask2));
}
}

// OnCreate calls this before OnInitDialog opens the command-line file, so that file is listed with
// the stored masks and hex mode.
void CTabSheet::LoadSettings()
{
    CWinApp* app = AfxGetApp();
    m_bHex = static_cast<BOOL>(app->GetProfileInt(kSection, "Hex", 1));
    m_nUpdateInterval = static_cast<int>(app->GetProfileInt(kSection, "Update Interval", 60));
    m_codeMasks = ReadMasks("LX Filter Flags 1", "LX Filter Flags 2");
    m_recordMasks = ReadMasks("LXG Filter Flags 1", "LXG Filter Flags 2");
}

// The value names must match those in LoadSettings. The list font is not among the values written
// here.
void CTabSheet::SaveSettings() const
{
    CWinApp* app = AfxGetApp();
    app->WriteProfileInt(kSection, "Hex", m_bHex);
    app->WriteProfileInt(kSection, "Update Interval", m_nUpdateInterval);
    WriteMasks("LX Filter Flags 1", "LX Filter Flags 2", m_codeMasks);
    WriteMasks("LXG Filter Flags 1", "LXG Filter Flags 2", m_recordMasks);
}

// Leaves m_pFont either a created font or null, and null tells the pages to skip their font step.
// Both the numbers and the face name must be present. The sheet owns the font and deletes it in
// OnDestroy.
void CTabSheet::LoadListFont()
{
    m_pFont = new CFont;
    CWinApp* app = AfxGetApp();
    CString fields = app->GetProfileString(kSection, "Font");
    CString faceName = app->GetProfileString(kSection, "FaceName");
    if (!fields.IsEmpty() && !faceName.IsEmpty()) {
        LOGFONTA logFont = {};
        ParseFontFields(fields, &logFont);
        // Copies at most 31 characters and ends them with a null, so a longer stored name is cut
        // to fit.
        lstrcpynA(logFont.lfFaceName, faceName, sizeof logFont.lfFaceName);
        if (m_pFont->CreateFontIndirect(&logFont))
            return;
    }
    delete m_pFont;
    m_pFont = nullptr;
}
