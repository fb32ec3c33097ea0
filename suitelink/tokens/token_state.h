#pragma once
// The sender's side of every token: the library's own atom, which goes into
// each token as wSenderAtom, and the atom of the application named in the
// most recent compatibility call. The extension sets both.
#include "platform/platform_types.h"

extern ATOM aMyAppAtom;
extern ATOM aAppAtom;

// What SendTkn returns when it sent nothing (no block, no host window, or
// more parameters than the block holds): its low byte reads "Undefined Error".
constexpr LRESULT kTknNotSent = 1;
