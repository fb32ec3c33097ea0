#include "suite/exthost/message_loop.h"

void RunHostMessageLoop(PFN_DBMIsDialogMessage isDialogMessage)
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (isDialogMessage && isDialogMessage(&message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
