#pragma once
// The application object of PAGIRO: builds the main sheet and runs it.
#include "framework/win_app.h"

class CPagiroApp : public CWinApp
{
public:
    // appName NULL: the program file's name.
    explicit CPagiroApp(LPCSTR appName = nullptr) : CWinApp(appName) {}

    BOOL InitInstance() override;
};

// Registers the common-control classes the pages use (the tree view).
void InitInspectorControls();
