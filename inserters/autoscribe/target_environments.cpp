#include "target_environments.h"

#include "resource.h"

BOOL bDelphi = FALSE;
BOOL bVisualBasic = FALSE;
BOOL bTabulon = FALSE;
BOOL bExcel = FALSE;
BOOL bLedgerine = FALSE;

const TargetEnvironment kTargetEnvironments[kTargetCount] = {
    // Delphi: the IDE is detected, the editor window typed into.
    {{&bDelphi, "TAppBuilder", IDS_TITLE_DELPHI, IDC_PASTE_DELPHI, IDS_GONE_DELPHI, 0},
     {"TEditWindow", EditorPath::ChildOfClass, nullptr, "TEditControl", nullptr},
     {'\'', ArgumentList::Parenthesised, StringForm::Pascal, TypeCommandName::KeyPrefixed, ";", ObjectCall::Plain},
     {Keystrokes::VirtualKeys, EnterKeyDown::Posted},
     {IDS_DECL_DELPHI, IDS_INIT_DELPHI, IDS_OLEAUTO_REMINDER}},
    // Visual Basic: the code window is the editor.
    {{&bVisualBasic, "VBCodeWin", IDS_TITLE_VISUAL_BASIC, IDC_PASTE_VISUAL_BASIC, IDS_GONE_VISUAL_BASIC, 0},
     {"VBCodeWin", EditorPath::TopWindow, nullptr, nullptr, nullptr},
     {'"', ArgumentList::Spaced, StringForm::AsGiven, TypeCommandName::AsGiven, "", ObjectCall::Plain},
     {Keystrokes::VirtualKeys, EnterKeyDown::Posted},
     {IDS_DECL_BASIC, IDS_INIT_BASIC, 0}},
    // Tabulon: macro statements in the input line; Enter has to move the
    // cell selector down, which the opening warning asks the user to ensure.
    {{&bTabulon, "TBWBaseWdw.7.32", IDS_TITLE_TABULON, IDC_PASTE_TABULON, IDS_GONE_TABULON, IDD_TABULONWARNING},
     {"TBWBaseWdw.7.32", EditorPath::InputLine, nullptr, nullptr, nullptr},
     {'"', ArgumentList::Parenthesised, StringForm::AsGiven, TypeCommandName::AsGiven, "", ObjectCall::ExecAuto},
     {Keystrokes::CharacterKeys, EnterKeyDown::Posted},
     {0, IDS_INIT_TABULON, 0}},
    // Excel: a module sheet of the desk, not the debug window.
    {{&bExcel, "XLMAIN", IDS_TITLE_EXCEL, IDC_PASTE_EXCEL, IDS_GONE_EXCEL, 0},
     {"XLMAIN", EditorPath::ChildOfClass, "XLDESK", "EXCEL9", "Debug - "},
     {'"', ArgumentList::SpacedMarkingEmptySlots, StringForm::AsGiven, TypeCommandName::AsGiven, "",
      ObjectCall::Plain},
     {Keystrokes::VirtualKeys, EnterKeyDown::Posted},
     {IDS_DECL_BASIC, IDS_INIT_BASIC, 0}},
    // Ledgerine: the script window is the active MDI child.
    {{&bLedgerine, "LDGXWINDESKTOP", IDS_TITLE_LEDGERINE, IDC_PASTE_LEDGERINE, IDS_GONE_LEDGERINE, 0},
     {"LDGXWINDESKTOP", EditorPath::ActiveMdiChild, "MDIClient", nullptr, nullptr},
     {'"', ArgumentList::ParenthesisedKeepingEmpty, StringForm::AsGiven, TypeCommandName::AsGiven, "",
      ObjectCall::Plain},
     {Keystrokes::CharactersOnly, EnterKeyDown::Sent},
     {IDS_DECL_LEDGERINE, IDS_INIT_LEDGERINE, 0}},
};

const TargetEnvironment& CurrentTarget()
{
    for (const TargetEnvironment& target : kTargetEnvironments) {
        if (*target.identity.flag)
            return target;
    }
    return kTargetEnvironments[kTargetCount - 1];
}
