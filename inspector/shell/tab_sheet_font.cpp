// "&Font...": the font of every dump list, kept in the registry.
#include "font_fields.h"
#include "tab_sheet.h"

#include "framework/common_dialogs.h"
#include "framework/win_app.h"

#include <cstdio>

CString FormatFontFields(const LOGFONTA& logFont)
{
    char text[200];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", logFont.lfHeight,
                  logFont.lfWidth, logFont.lfEscapement, logFont.lfOrientation, logFont.lfWeight,
                  static_cast<long>(logFont.lfItalic), static_cast<long>(logFont.lfUnderline),
                  static_cast<long>(logFont.lfStrikeOut), static_cast<long>(logFont.lfCharSet),
                  static_cast<long>(logFont.lfOutPrecision), static_cast<long>(logFont.lfClipPrecision),
                  static_cast<long>(logFont.lfQuality), static_cast<long>(logFont.lfPitchAndFamily));
    return CString(text);
}

void CTabSheet::OnViewFont()
{
    LOGFONTA current = {};
    bool haveCurrent = m_pFont != nullptr && m_pFont->GetLogFont(&current);
    CFontDialog dialog(haveCurrent ? &current : nullptr, CF_SCREENFONTS | CF_EFFECTS, this);
    if (dialog.DoModal() != IDOK)
        return;

    LOGFONTA chosen;
    dialog.GetCurrentFont(&chosen);
    // The font object is reused: creating a font deletes the one it held.
    if (m_pFont == nullptr)
        m_pFont = new CFont;
    m_pFont->CreateFontIndirect(&chosen);

    CWinApp* app = AfxGetApp();
    app->WriteProfileString("Settings", "Font", FormatFontFields(chosen));
    app->WriteProfileString("Settings", "FaceName", chosen.lfFaceName);
    RefreshAll(REFRESH_FONT);
}
