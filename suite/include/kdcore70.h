/* kdcore70.h - the suite's shared-code core: the operations the toolkit binds
 * from kdcore70.dll by name, the link window's creation record and the
 * shared message.  Every operation uses the standard Win32 calling convention.
 * KD_OPERATION(result, name, arguments) gives the function type KFN_name and
 * the pointer type PFN_name that GetProcAddress results are cast to; a module
 * that links to the library itself defines KDCORE70_PROTOTYPES first and gets
 * the functions declared as well. */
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

#ifdef KDCORE70_PROTOTYPES
#define KD_OPERATION(result, name, arguments) \
  typedef result(WINAPI KFN_##name) arguments; \
  typedef KFN_##name *PFN_##name; \
  KFN_##name name;
#else
#define KD_OPERATION(result, name, arguments) \
  typedef result(WINAPI KFN_##name) arguments; \
  typedef KFN_##name *PFN_##name;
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

/* The record holds pointers: its layout binds in the 32-bit Windows build. */
#ifdef _WIN32
#ifndef _WIN64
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
#endif
#endif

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
KD_OPERATION(INT_PTR, DBMDialogBoxParam, (HINSTANCE, UINT idTemplate, HWND owner, DLGPROC, LPARAM))
KD_OPERATION(HWND, DBMCreateDialogParam, (HINSTANCE, UINT idTemplate, HWND owner, DLGPROC, LPARAM))
KD_OPERATION(LRESULT, DBMDefDlgProc, (HWND, WORD message, WPARAM, LPARAM))
KD_OPERATION(BOOL, DBMEndDialog, (HWND, int result))
KD_OPERATION(BOOL, DBMIsDialogMessage, (MSG *))
/* code bits: 1 left, 2 right, 4 top, 8 bottom; both bits of a pair centre. */
KD_OPERATION(BOOL, DBMPositionWindow, (HWND window, HWND reference, UINT code, int reserved))
/* onScreen FALSE centres over the owner (the screen when there is none). */
KD_OPERATION(BOOL, DBMCenterWindow, (HWND, BOOL onScreen))
KD_OPERATION(BOOL, DBMSetPopupMenu, (HWND control, HMENU popup))
KD_OPERATION(BOOL, DBMInsertPopupMenuItem, (HWND control, UINT position, UINT flags, UINT id, LPCSTR text))

/* Strings: the suite's 16-bit strings.  The conversions take no buffer size:
 * the destination must hold the source's length plus the terminator. */
KD_OPERATION(void, K6azTowz, (LPCSTR source, LPWSTR destination))
KD_OPERATION(void, K6wzToaz, (LPCWSTR source, LPSTR destination))
KD_OPERATION(int, kwstrlen, (LPCWSTR))

/* Messages and utilities. */
KD_OPERATION(UINT, KshSharedMsg, (void))
KD_OPERATION(DWORD, KshSystemTimeStamp, (void)) /* stub: returns 0 */
KD_OPERATION(DWORD, KutlAllocTaskParam, (void))
KD_OPERATION(DWORD, KutlFindParams,
             (LPSTR commandLine, const LPCSTR *names, LPSTR extra, DWORD taskParam, DWORD reserved))
KD_OPERATION(int, KmbMsgBox,
             (HINSTANCE, HINSTANCE, LPCSTR caption, LPCSTR text, UINT style, DWORD reserved, HWND owner))
KD_OPERATION(DWORD, KfsPathSplit, (void)) /* stub: returns 0 */
KD_OPERATION(void, ClrRGBtoHLS, (BYTE red, BYTE green, BYTE blue, KHLSCOLOR *hls))
KD_OPERATION(void, ClrHLStoRGB, (const KHLSCOLOR *hls, BYTE *red, BYTE *green, BYTE *blue))
KD_OPERATION(UINT, KclpCf_lx7doc, (void))
KD_OPERATION(UINT, KclpCf_lx7text, (void))

/* Dynamic commands and menus of the extensions.  The menu object is the
 * host's; extensions pass it on unchanged. */
KD_OPERATION(HTHETA, KpidThetaCreate,
             (LPCWSTR name, DWORD, DWORD, LPCWSTR menuText, LPCWSTR buttonText, LPCWSTR hint, DWORD, DWORD,
              WORD type, HBITMAP bitmap, DWORD, DWORD, DWORD, DWORD, DWORD))
KD_OPERATION(BOOL, KpidDynaThetaAdd, (WORD appAtom, HTHETA))
KD_OPERATION(WORD, KpidDynaThetaListGetTempID, (WORD appAtom, LPCWSTR name))
KD_OPERATION(BOOL, KpidThetaDestroy, (HTHETA))
KD_OPERATION(WORD, KpidMenuCreatePopup, (LPVOID menu, WORD popupId, DWORD flags))
KD_OPERATION(BOOL, KpidMenuItemAppend, (LPVOID menu, WORD parentId, DWORD flags, WORD id, DWORD, DWORD, DWORD))
/* Called by the extensions that the project wizard generates. */
KD_OPERATION(BOOL, KpidMenuItemInsert,
             (LPVOID menu, WORD parentId, DWORD flags, WORD position, WORD id, DWORD, LPVOID, DWORD))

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

KD_OPERATION(void, KdTestSetThetaFailures, (DWORD flags))
/* The index-th command registered for the atom, in the order of adding. */
KD_OPERATION(BOOL, KdTestGetDynaTheta, (WORD appAtom, int index, KTHETAINFO *info))
/* Command objects made and not yet destroyed. */
KD_OPERATION(int, KdTestLiveThetaCount, (void))
/* Forgets every registered command and clears the failure switches. */
KD_OPERATION(void, KdTestResetThetas, (void))
KD_OPERATION(BOOL, KdTestLastPosition, (KPOSITIONCALL *call))
/* The copy of the creation record a link window keeps. */
KD_OPERATION(BOOL, KdTestLinkRecord, (HWND link, LINKWNDPARAM *record))
/* Modeless dialogs of the dialog manager that still exist. */
KD_OPERATION(int, KdTestManagedDialogCount, (void))

#ifdef __cplusplus
}
#endif

#endif
