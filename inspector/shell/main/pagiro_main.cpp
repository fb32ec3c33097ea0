// The one application object of PAGIRO.exe.
#include "inspector/shell/pagiro_app.h"

CPagiroApp theApp;
