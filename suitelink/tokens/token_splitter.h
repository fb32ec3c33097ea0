#pragma once
// Cutting a command's text, such as "TableCreate(3,3)" or
// "Font(\"Script Regular\",28928)", into its name and its argument text. The
// parameter readers (GetTknParm) belong to each program.
#include "platform/platform_types.h"

// Removes in place every `c` (not the quote itself) that does not lie inside
// a complete pair of double quotes (pairs are matched from the left; after a
// lone opening quote every further `c` goes too). Returns text.
LPSTR StripUnquotedChar(LPSTR text, char c);

// The characters before the first '(' (all of text without one). FALSE when
// they do not fit outSize bytes: out then holds what fitted.
BOOL GetTknCommand(LPCSTR text, LPSTR out, DWORD outSize);

// Everything after the first '(', closing parenthesis included; "" without
// one. FALSE when it does not fit outSize bytes: out then holds what fitted.
BOOL GetTknArgs(LPCSTR text, LPSTR out, DWORD outSize);
