// Dialogs and controls of tracewell; the resource script and the dialog
// procedures share these numbers.
#pragma once

#define IDD_SHOWTOKENS 101
#define IDD_SENDTOKEN 102

// Show Tokens
#define IDC_TOKENLIST 1000
#define IDC_RESET 1001

// Send Token
#define IDC_APPLICATION 1003
#define IDC_RETURNVALUE 1005
#define IDC_STATUS 1006
#define IDC_TOKENTEXT 1007
