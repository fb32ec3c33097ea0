// VO7DDE.exe: a DDE client for the suite's applications.
#include "samples/vo7dde/main_window.h"
#include "samples/vo7dde/resource.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show)
{
    HWND window = CreateMainWindow(instance, previous);
    if (window == nullptr || !StartDde())
        return 0;
    ShowWindow(window, show);
    UpdateWindow(window);

    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDA_MAIN_ACCELERATORS));
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!TranslateAcceleratorA(window, accelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
