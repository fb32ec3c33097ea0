/* What an extension library's source needs of the suite beside the token
   protocol (sctypes.h): the suite's 16-bit strings, the handles a host hands
   over with its menu-load and button-bar-load tokens, and the menu and
   button-bar constants. The types of the shared-code calls an extension binds
   at start come with kdcore70.h. Usable from C and C++. */
#ifndef SCWIN32_H
#define SCWIN32_H

#include <windows.h>

#include "kdcore70.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The suite's strings: 16-bit characters, zero-terminated. */
typedef WCHAR FAR *LPWZ;
typedef const WCHAR FAR *LPCWZ;

/* The host's menu object, carried by the menu-load token. */
typedef LPVOID WMEMOBJECT;
/* A temporary command id the host gave a dynamic command. */
typedef WORD DTHETAID;
/* A button bar's drawing surface. */
typedef HANDLE HDS;

/* DataBlock[0] of the button-bar-load token points to one of these. */
typedef struct tagLXBBAR_THIRDPARTY {
    LPWZ lpwzName;      /* the bar's name */
    HWND hwnd;          /* the bar's window */
    HDS hds;
} LXBBAR_THIRDPARTY, FAR *LPLXBBAR_THIRDPARTY;

/* Menu item flags. */
#define LXMF_POPUP      0x0010
#define LXMF_BYPOSITION 0x0400

/* Inserts the button of a dynamic command: wParam the command id, lParam
   MAKELPARAM(where, position). */
#define PIDBBM_BTN_INSERT       (WM_USER + 0x150)
#define BB_INSERTBEFOREPOSITION 0

#ifdef __cplusplus
}
#endif

#endif
