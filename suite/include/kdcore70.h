/* kdcore70.h - the suite's shared-code core: the operations the toolkit binds
 * from kdcore70.dll by name, the link window's creation record and the
 * shared message.  Every operation uses the standard Win32 calling convention;
 * the pointer types below are what GetProcAddress results are cast to. */
#ifndef KDCORE70_H
#define KDCORE70_H

#include <stddef.h>
#include <windows.h>

#ifdef __cplusplus
extern "C" {
#define KD_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define KD_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#define KDCORE70_DLL "kdcore70.dll"
#define KD_LANG_US "US"

/* Window classes registered by the library for every module of the process. */
#define KD_LINKWND_CLASS "LXLinkWnd70"
#define KD_LINKWND_TITLE "MF_LINK_WINDOW"
#define KD_STATUSBAR_CLASS "LXSbar70"

/* wParam of the shared message (KshSharedMsg) sent to a code inserter. */
#define KMAC_INSERTTEXT 4132     /* lParam: LPCSTR text of the inserted command */
#define KMAC_INSERTERCLOSED 4148 /* the command inserter has been closed */

/* The temporary command id that stands for "no command". */
#define KD_NO_TEMPID 0xD408

/* Creation data of an "LXLinkWnd70" window (CreateWindowEx's lpParam). */
#pragma pack(push, 1)
typedef struct tagLINKWNDPARAM {
  DWORD dwReserved1;
  WNDPROC lpfnLinkWndProc; /* the program's forwarder, or NULL */
  WNDPROC *lplpfnSaved;    /* cell that receives the procedure the forwarder calls */
  HINSTANCE hInstance;
  char szLang[3];          /* "US" */
  WORD wAtom;              /* the program's own global atom */
  WORD wLinkOut;           /* 0 on entry; the shared code may leave a value */
  BYTE bReserved2[8];
  DWORD dwTaskParam;       /* from KutlAllocTaskParam */
  BYTE bReserved3[16];
} LINKWNDPARAM, *LPLINKWNDPARAM;
#pragma pack(pop)

KD_STATIC_ASSERT(sizeof(LINKWNDPARAM) == 51, "LINKWNDPARAM is 51 bytes");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, lpfnLinkWndProc) == 4, "lpfnLinkWndProc at 4");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, lplpfnSaved) == 8, "lplpfnSaved at 8");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, hInstance) == 12, "hInstance at 12");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, szLang) == 16, "szLang at 16");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, wAtom) == 19, "wAtom at 19");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, wLinkOut) == 21, "wLinkOut at 21");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, bReserved2) == 23, "reserved bytes at 23");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, dwTaskParam) == 31, "dwTaskParam at 31");
KD_STATIC_ASSERT(offsetof(LINKWNDPARAM, bReserved3) == 35, "reserved bytes at 35");

/* A colour in the HLS form of the colour conversions: hue in degrees
 * (0-359), lightness and saturation 0-255. */
typedef struct tagKHLSCOLOR {
  WORD wHue;
  BYTE bLightness;
  BYTE bSaturation;
} KHLSCOLOR;
KD_STATIC_ASSERT(sizeof(KHLSCOLOR) == 4, "KHLSCOLOR is 4 bytes");

/* A dynamic command object made by KpidThetaCreate. */
typedef struct KTHETAOBJ *HTHETA;

/* Dialog manager. */
typedef INT_PTR (WINAPI *PFN_DBMDialogBoxParam)(HINSTANCE, UINT idTemplate, HWND owner, DLGPROC, LPARAM);
typedef HWND (WINAPI *PFN_DBMCreateDialogParam)(HINSTANCE, UINT idTemplate, HWND owner, DLGPROC, LPARAM);
typedef LRESULT (WINAPI *PFN_DBMDefDlgProc)(HWND, WORD message, WPARAM, LPARAM);
typedef BOOL (WINAPI *PFN_DBMEndDialog)(HWND, int result);
typedef BOOL (WINAPI *PFN_DBMIsDialogMessage)(MSG *);
/* code bits: 1 left, 2 right, 4 top, 8 bottom; both bits of a pair centre. */
typedef BOOL (WINAPI *PFN_DBMPositionWindow)(HWND window, HWND reference, UINT code, int reserved);
/* onScreen FALSE centres over the owner (the screen when there is none). */
typedef BOOL (WINAPI *PFN_DBMCenterWindow)(HWND, BOOL onScreen);
typedef BOOL (WINAPI *PFN_DBMSetPopupMenu)(HWND control, HMENU popup);
typedef BOOL (WINAPI *PFN_DBMInsertPopupMenuItem)(HWND control, UINT position, UINT flags, UINT id, LPCSTR text);

/* Strings: the suite's 16-bit strings.  The conversions take no buffer size:
 * the destination must hold the source's length plus the terminator. */
typedef void (WINAPI *PFN_K6azTowz)(LPCSTR source, LPWSTR destination);
typedef void (WINAPI *PFN_K6wzToaz)(LPCWSTR source, LPSTR destination);
typedef int (WINAPI *PFN_kwstrlen)(LPCWSTR);

/* Messages and utilities. */
typedef UINT (WINAPI *PFN_KshSharedMsg)(void);
typedef DWORD (WINAPI *PFN_KshSystemTimeStamp)(void); /* stub: returns 0 */
typedef DWORD (WINAPI *PFN_KutlAllocTaskParam)(void);
typedef DWORD (WINAPI *PFN_KutlFindParams)(LPSTR commandLine, LPCSTR *names, LPSTR extra, DWORD taskParam, DWORD reserved);
typedef int (WINAPI *PFN_KmbMsgBox)(HINSTANCE, HINSTANCE, LPCSTR caption, LPCSTR text, UINT style, DWORD reserved, HWND owner);
typedef DWORD (WINAPI *PFN_KfsPathSplit)(void); /* stub: returns 0 */
typedef void (WINAPI *PFN_ClrRGBtoHLS)(BYTE red, BYTE green, BYTE blue, KHLSCOLOR *hls);
typedef void (WINAPI *PFN_ClrHLStoRGB)(const KHLSCOLOR *hls, BYTE *red, BYTE *green, BYTE *blue);
typedef UINT (WINAPI *PFN_KclpCf_lx7doc)(void);
typedef UINT (WINAPI *PFN_KclpCf_lx7text)(void);

/* Dynamic commands and menus of the extensions.  The menu object is the
 * host's; extensions pass it on unchanged. */
typedef HTHETA (WINAPI *PFN_KpidThetaCreate)(LPCWSTR name, DWORD, DWORD, LPCWSTR menuText, LPCWSTR buttonText,
                                             LPCWSTR hint, DWORD, DWORD, WORD type, HBITMAP bitmap, DWORD, DWORD,
                                             DWORD, DWORD, DWORD);
typedef BOOL (WINAPI *PFN_KpidDynaThetaAdd)(WORD appAtom, HTHETA);
typedef WORD (WINAPI *PFN_KpidDynaThetaListGetTempID)(WORD appAtom, LPCWSTR name);
typedef BOOL (WINAPI *PFN_KpidThetaDestroy)(HTHETA);
typedef WORD (WINAPI *PFN_KpidMenuCreatePopup)(LPVOID menu, WORD popupId, DWORD flags);
typedef BOOL (WINAPI *PFN_KpidMenuItemAppend)(LPVOID menu, WORD parentId, DWORD flags, WORD id, DWORD, DWORD, DWORD);
typedef BOOL (WINAPI *PFN_KpidMenuItemInsert)(LPVOID menu, WORD parentId, DWORD flags, WORD position, WORD id, DWORD,
                                              LPVOID, DWORD);

/* The menu object as the stand-in host builds it: what the extensions read
 * (bit 0x20 of byte 11) and what the stand-in library records. */
#define KMENU_STATE_NOITEMS 0x20 /* in bState: the host takes no items */
#define KMENU_LOG_SIZE 16

enum KMENUOP { KMENUOP_CREATEPOPUP = 1, KMENUOP_ITEMAPPEND = 2, KMENUOP_ITEMINSERT = 3 };

typedef struct tagKMENUCALL {
  WORD wOp;       /* KMENUOP */
  WORD wParentId; /* append, insert */
  WORD wId;       /* the popup's id (create) or the item's id */
  WORD wPosition; /* insert */
  DWORD dwFlags;
  DWORD dwTrailing[3]; /* the trailing arguments as passed */
} KMENUCALL;

typedef struct tagKMENUOBJECT {
  BYTE bReserved[11];
  BYTE bState;
  BOOL fFailPopup;    /* KpidMenuCreatePopup returns 0 */
  DWORD dwCallCount;  /* every call, also those beyond the log */
  KMENUCALL calls[KMENU_LOG_SIZE];
} KMENUOBJECT;

KD_STATIC_ASSERT(offsetof(KMENUOBJECT, bState) == 11, "menu state at byte 11");
KD_STATIC_ASSERT(sizeof(KMENUCALL) == 24, "KMENUCALL is 24 bytes");

/* Test-only exports of the stand-in library; the deliverables never bind
 * them.  Tests take them from the loaded module with GetProcAddress. */
#define KDTEST_FAIL_THETACREATE 0x1 /* KpidThetaCreate returns NULL */
#define KDTEST_REFUSE_THETAADD 0x2  /* KpidDynaThetaAdd registers nothing */
#define KTHETA_TEXT_MAX 128

typedef struct tagKTHETAINFO {
  WORD wTempId;
  WORD wType;
  HBITMAP hBitmap;
  WCHAR wzName[KTHETA_TEXT_MAX];
  WCHAR wzMenuText[KTHETA_TEXT_MAX];
  WCHAR wzButtonText[KTHETA_TEXT_MAX];
  WCHAR wzHint[KTHETA_TEXT_MAX];
} KTHETAINFO;

typedef struct tagKPOSITIONCALL {
  HWND hwnd;
  HWND hwndReference;
  UINT code;
  int reserved;
} KPOSITIONCALL;

typedef void (WINAPI *PFN_KdTestSetThetaFailures)(DWORD flags);
/* The index-th command registered for the atom, in the order of adding. */
typedef BOOL (WINAPI *PFN_KdTestGetDynaTheta)(WORD appAtom, int index, KTHETAINFO *info);
/* Command objects made and not yet destroyed. */
typedef int (WINAPI *PFN_KdTestLiveThetaCount)(void);
/* Forgets every registered command and clears the failure switches. */
typedef void (WINAPI *PFN_KdTestResetThetas)(void);
typedef BOOL (WINAPI *PFN_KdTestLastPosition)(KPOSITIONCALL *call);
/* The copy of the creation record a link window keeps. */
typedef BOOL (WINAPI *PFN_KdTestLinkRecord)(HWND link, LINKWNDPARAM *record);
/* Modeless dialogs of the dialog manager that still exist. */
typedef int (WINAPI *PFN_KdTestManagedDialogCount)(void);

#ifdef __cplusplus
}
#endif

#endif
