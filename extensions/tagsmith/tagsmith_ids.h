#pragma once
// Dialogs and controls of tagsmith's resources.
#define IDD_CREATE_TPC 102
#define IDD_FIND_TPC 103

// In both dialogs: the button that acts (IDOK), Cancel (IDCANCEL), the code's
// text and the status bar.
#define IDC_TPC_TEXT 1000
#define IDC_TPC_STATUS 3
