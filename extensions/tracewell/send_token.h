#pragma once
// Sending a typed command, such as "TableCreate(3,3)", to an application.
#include <windows.h>

enum SendTknResult
{
    kSendTknSent = 0,
    kSendTknNoApplication = 1,   // not in the table, or its window is not known yet
    kSendTknNotFound = 2,        // the application's command library lacks the command
    kSendTknParameterError = 3,  // a parameter could not be read or is required
};

// The longest command text the dialog passes.
constexpr int kTokenTextMax = 511;
// Commands with more parameters are not sent.
constexpr int kMostParameters = 50;

// Looks the command and its parameters up in the application's command
// library, builds the token, sends it to the application's window and shows
// the result and the returned value on the Send Token dialog; every failure
// but an unknown application shows its status there. The token text loses
// its blanks outside quotes.
int SendTknText(LPCSTR application, LPSTR tokenText);
