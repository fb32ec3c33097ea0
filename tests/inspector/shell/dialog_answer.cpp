/*
 * Posts the button's command, so activation finishes before the dialog is answered.
 */
#include "dialog_answer.h"

DialogAnswer::DialogAnswer(HWND window, int button)
    : m_watch(window, [button](HWND dialog) { PostMessageA(dialog, WM_COMMAND, button, 0); })
{
}
