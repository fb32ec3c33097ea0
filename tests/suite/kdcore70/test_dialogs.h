#pragma once
// Dialog templates of the dialog manager and status bar tests.
#define IDD_TWO_EDITS 100
#define IDD_STATUS_BAR 101
#define IDC_FIRST_EDIT 1000
#define IDC_SECOND_EDIT 1001
#define IDC_STATUS_BAR 3
