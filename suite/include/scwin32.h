/* What an extension library's source needs of the suite beside the token
   protocol (sctypes.h): the suite's 16-bit strings, the handles a host hands
   over with its menu-load and button-bar-load tokens, the menu and button-bar
   constants, and the types of the shared-code calls an extension makes
   through pointers it binds at start. Usable from C and C++. */
#ifndef SCWIN32_H
#define SCWIN32_H

#include <windows.h>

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

/* No dynamic command: what the host answers when it has no id for a name. */
#define DTHETAID_NONE 0xD408

/* The shared-code calls an extension makes, bound by name from kdcore70. */
typedef void (WINAPI *LPFNK6AZTOWZ)(LPCSTR text, LPWZ wideText);
typedef void (WINAPI *LPFNK6WZTOAZ)(LPCWZ wideText, LPSTR text);
typedef UINT (WINAPI *LPFNKWSTRLEN)(LPCWZ wideText);
typedef WORD (WINAPI *LPFNKPIDMENUCREATEPOPUP)(WMEMOBJECT menu, WORD popupId, UINT flags);
typedef WORD (WINAPI *LPFNKPIDMENUITEMAPPEND)(WMEMOBJECT menu, WORD parentId, DWORD flags,
                                               WORD commandId, DWORD, DWORD, DWORD);
typedef WORD (WINAPI *LPFNKPIDMENUITEMINSERT)(WMEMOBJECT menu, WORD parentId, UINT flags,
                                               WORD position, WORD commandId, DWORD,
                                               LPWZ text, DWORD);

#ifdef __cplusplus
}
#endif

#endif
