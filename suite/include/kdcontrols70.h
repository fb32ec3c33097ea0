/* kdcontrols70.h - the custom control classes of the shared-code core
 * (kdcore70.dll), their own messages and the notifications they send their
 * parent (WM_COMMAND: the control's id, the code in the high word, the
 * control's window in lParam). kdcore70 registers every class for the whole
 * process while it is loaded. */
#ifndef KDCONTROLS70_H
#define KDCONTROLS70_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define KD_RECESSEDBOX_CLASS "LXrbox70"   /* static text in a recessed box */
#define KD_SHADOWBOX_CLASS "LXsbox70"     /* static text in a shadowed box */
#define KD_SQUASHFILE_CLASS "LXsqf70"     /* a path, shortened in its middle to fit */
#define KD_FILEENTRY_CLASS "LXfne70"      /* file name edit; F4 browses */
#define KD_DATE_CLASS "LXdate70"
#define KD_POPDOWN_CLASS "LXPDown70"      /* button whose popup menu opens below it */
#define KD_POPUPBUTTON_CLASS "LXPUpK70"   /* button whose popup menu opens beside it */
#define KD_COUNTER_CLASS "LXCnt70"
#define KD_PROGRESS_CLASS "LXpro70"
#define KD_COLORWHEEL_CLASS "LXClr70"
#define KD_POPDOWNCOMBO_CLASS "LXPDownCombo70" /* window data: 0 the edit part, 4 the button */
#define KD_COMBO_CLASS "LXcombo70"
#define KD_NAMESEARCH_CLASS "LXNSLB70"    /* list box that selects as a name is typed */
#define KD_LXEDIT_CLASS "WinEd70"
#define KD_BITMAP_CLASS "LXbmp70"

/* LXdate70 */
#define KDATE_SET 1925 /* lParam: const KDATE* */

#pragma pack(push, 1)
typedef struct tagKDATE {
  WORD wYear;
  BYTE bMonth;
  BYTE bDay;
} KDATE;
#pragma pack(pop)

/* LXCnt70: a whole number from 0 to its limit (100 until set), shown in
 * units. */
#define KCNT_GETVALUE 1927 /* result: the value */
#define KCNT_SETLIMIT 1928 /* lParam: the limit; the value is kept within it */
#define KCNT_SETVALUE 1931 /* lParam: the value, kept within 0 and the limit */
#define KCNT_SETUNITS 1932 /* wParam: KCNT_UNIT_* */
#define KCNT_UNIT_INTEGER 0
#define KCNT_UNIT_LXU 1
#define KCNT_UNIT_POINTS 2
#define KCNT_UNIT_CENTIMETERS 3
#define KCNT_UNIT_INCHES 4
#define KCNT_UNIT_PERCENT 5
#define KCNT_UNIT_INCHES_I 7
#define KCNT_UNIT_FIXED 8
#define KCNT_UNIT_MILLIMETERS 9
/* Sent when the user changes the value: first how, then KCNTN_CHANGED. */
#define KCNTN_TYPED 901
#define KCNTN_CHANGED 902
#define KCNTN_STEPPEDUP 907
#define KCNTN_STEPPEDDOWN 908

/* LXpro70 */
#define KPRO_SETVALUE 1924 /* wParam: 0 to 100 */

/* LXClr70: its colour in the HLS form of ClrRGBtoHLS (KHLSCOLOR). */
#define KCLR_GETHLS 5120 /* lParam: KHLSCOLOR* filled */
#define KCLR_SETHLS 5121 /* lParam: const KHLSCOLOR* */
#define KCLRN_CHANGED 5122 /* the user picked a colour */

/* LXfne70 */
#define KFNE_SETFOLDER 1924 /* lParam: LPCSTR folder the browser starts in */
#define KFNE_SETFILTER 1925 /* lParam: LPCSTR "Name (*.ext)" */

/* LXbmp70: also answers STM_GETIMAGE with the bitmap it shows. */
#define KBMP_LOADFILE 1925 /* lParam: LPCSTR path; TRUE when loaded */

/* LXcombo70 */
#define KCOMBO_ADDSTRINGW 2024 /* lParam: LPCWSTR; result: the index */

/* The edit part of LXPDownCombo70 */
#define KPDC_SETTEXTW 2118 /* lParam: LPCWSTR */

/* Test-only: every control keeps the messages of its own it was sent, with
 * the text a pointer argument carried (8-bit, cut to fit). */
#define KCONTROL_LOG_TEXT 128
typedef struct tagKCONTROLMSG {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  char text[KCONTROL_LOG_TEXT];
} KCONTROLMSG;

/* The number of messages logged; entry index filled when there is one. */
typedef int(WINAPI *PFN_KdTestControlLog)(HWND control, int index, KCONTROLMSG *entry);
/* The popup menu a popup button shows, or NULL. */
typedef HMENU(WINAPI *PFN_KdTestPopupMenu)(HWND control);

#ifdef __cplusplus
}
#endif

#endif
