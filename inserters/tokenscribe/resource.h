#pragma once
// Resource ids of tokenscribe.
#define IDI_TOKENSCRIBE 103
#define IDD_COMPILERS 104
#define IDD_ABOUT 1000

// Radio buttons of IDD_COMPILERS: the values of "Compiler Type" (compiler_choice.h).
#define IDC_VISUALCPP 100
#define IDC_BORLANDCPP 101
#define IDC_DELPHI 102

// Commands of the main window.
#define IDM_ABOUT 1003
#define IDM_OPEN_INSERTER 40011
