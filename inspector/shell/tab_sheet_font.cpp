// "&Font...": the font of every dump list, kept in the registry.
#include "font_fields.h"
#include "tab_sheet.h"

#include "framework/common_dialogs.h"
#include "framework/win_app.h"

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
