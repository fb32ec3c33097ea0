#pragma once
// The test program's application object, with its profile under
// HKEY_CURRENT_USER\Software\QDV\FrameworkTests.
#include "framework/win_app.h"

CWinApp& FrameworkApp();
void ClearFrameworkProfile();
