/* rtlib70.h - the suite's macro product-ID library: the command and parameter
 * look-ups in an application's command library, and the command inserter.
 * Every operation uses the standard Win32 calling convention.
 * RT_OPERATION(result, name, arguments) gives the function type RFN_name and
 * the pointer type PFN_name that GetProcAddress results are cast to; a module
 * that links to the library itself defines RTLIB70_PROTOTYPES first and gets
 * the functions declared as well.  The shared message's wParam values
 * (KMAC_INSERTTEXT, KMAC_INSERTERCLOSED) and the language "US" (KD_LANG_US)
 * are in kdcore70.h.  Resource scripts may include this header: they see
 * the numbers only. */
#ifndef RTLIB70_H
#define RTLIB70_H

#define RTLIB70_DLL "rtlib70.dll"

/* Where each application's command library stands: a value named after the
 * language (the REG_SZ "US") under this key of HKEY_LOCAL_MACHINE, plus "\\"
 * and the application name ("Lexaro", "Vizmora"). */
#define KPID_PIDS_KEY "Software\\Brindle\\Runetalk\\7\\PIDs"

/* The resource of a command library that lists its command ids: an array of
 * 16-bit ids ended by a zero id, type "#31971", named per application. */
#define KPID_IDLIST_TYPE "#31971"
#define KPID_IDLIST_LEXARO "#32577"
#define KPID_IDLIST_VIZMORA "#2604"

/* Bit of KpidParamGetFlags: the parameter must be given. */
#define KPID_PARAM_REQUIRED 0x100

/* Value of KpidParamEnumGetValue when there is no enumeration. */
#define KPID_NO_ENUM_VALUE 9999

/* Flags the code inserters pass to KmacCommandInserter. */
#define KMAC_FLAGS_TOKENSCRIBE 3751
#define KMAC_FLAGS_AUTOSCRIBE 3239

/* The stand-in inserter's dialog, for tests that drive it as a user would:
 * SetDlgItemText on the edit, then BM_CLICK on a button.  The call's product
 * atom and flags are kept as window properties of the dialog. */
#define KMAC_ID_TEXT 1001
#define KMAC_ID_INSERT 1002
#define KMAC_ID_CLOSE 1003
#define KMAC_ID_BUTTON_A 1004
#define KMAC_ID_BUTTON_B 1005
#define KMAC_PROP_ATOM "KmacProductAtom"
#define KMAC_PROP_FLAGS "KmacFlags"

/* Test-only switch of the stand-ins (rtlib70, CMDINS70), read at each call:
 * an environment variable holding the names of the entries that must fail,
 * separated by ';' or ',' (for instance "CMDINSInitialization;RecorderStart").
 * KmacCommandInserter, CMDINSInitialization, CMDINSObjectCreate,
 * RecorderStart, RecorderPause and RecorderResume heed it.  A launched
 * program inherits it. */
#define SUITE_STANDIN_FAIL_VARIABLE "SUITE_STANDIN_FAIL"

#ifndef RC_INVOKED

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#ifdef RTLIB70_PROTOTYPES
#define RT_OPERATION(result, name, arguments) \
  typedef result(WINAPI RFN_##name) arguments; \
  typedef RFN_##name *PFN_##name; \
  RFN_##name name;
#else
#define RT_OPERATION(result, name, arguments) \
  typedef result(WINAPI RFN_##name) arguments; \
  typedef RFN_##name *PFN_##name;
#endif

/* Handles of the look-ups.  A command handle lives until KpidCommandRelease;
 * its parameter and enumeration handles live as long as it does.  The
 * library handle is the command library's module handle, as LoadLibrary or
 * KpidLibraryLoad gives it. */
typedef struct KPIDCOMMANDOBJ *KPIDCOMMAND;
typedef struct KPIDPARAMOBJ *KPIDPARAM;
typedef struct KPIDENUMOBJ *KPIDENUM;

/* Command library: KpidLibraryLoad loads the file that the registry names
 * (0 when the value or the file is missing); KpidLibraryFree frees it. */
RT_OPERATION(HINSTANCE, KpidLibraryLoad, (LPCSTR application, LPCSTR language))
RT_OPERATION(void, KpidLibraryFree, (WORD appAtom, HINSTANCE library))
RT_OPERATION(void, KpidLibraryGetName, (HINSTANCE library, LPWSTR buffer, WORD capacity)) /* stub: "" */

/* Commands, by name (without regard to case) or by token id.  Any atom is
 * accepted, 0 included; a NULL library finds nothing. */
RT_OPERATION(KPIDCOMMAND, KpidCommandFindByName, (HINSTANCE library, WORD appAtom, LPCWSTR name))
RT_OPERATION(KPIDCOMMAND, KpidCommandFindByID, (HINSTANCE library, WORD appAtom, WORD tokenId))
/* capacity in characters, terminator included; the name is always terminated. */
RT_OPERATION(void, KpidCommandGetName, (KPIDCOMMAND, LPWSTR buffer, WORD capacity))
RT_OPERATION(WORD, KpidCommandGetID, (KPIDCOMMAND))
RT_OPERATION(WORD, KpidCommandGetParamCount, (KPIDCOMMAND))
RT_OPERATION(WORD, KpidCommandGetType, (KPIDCOMMAND)) /* always 0 */
RT_OPERATION(void, KpidCommandRelease, (KPIDCOMMAND))

/* Parameters, by ordinal from 0; NULL beyond the count. */
RT_OPERATION(KPIDPARAM, KpidParamFindByOrdinal, (KPIDCOMMAND, WORD ordinal))
RT_OPERATION(int, KpidParamGetType, (KPIDPARAM)) /* a PARMTYPE (sctypes.h) */
RT_OPERATION(WORD, KpidParamGetFlags, (KPIDPARAM))
RT_OPERATION(void, KpidParamGetName, (KPIDPARAM, LPWSTR buffer, WORD capacity)) /* stub: "" */

/* Enumerations of a parameter.  The name is compared without regard to case,
 * and one trailing '!' on either side is ignored. */
RT_OPERATION(KPIDENUM, KpidParamEnumFindByName, (KPIDCOMMAND, KPIDPARAM, LPCWSTR name))
RT_OPERATION(int, KpidParamEnumGetValue, (KPIDENUM)) /* KPID_NO_ENUM_VALUE for NULL */
/* Stubs: an empty name, 0, NULL. */
RT_OPERATION(void, KpidParamEnumGetName, (KPIDENUM, LPWSTR buffer, WORD capacity))
RT_OPERATION(WORD, KpidParamEnumCount, (KPIDPARAM))
RT_OPERATION(KPIDENUM, KpidParamEnumFindByOrdinal, (KPIDPARAM, WORD ordinal))

/* The command inserter's two extra buttons.  The library passes the
 * inserter's window and the owner as the first two arguments (the others are
 * 0); the code inserters read none of them. */
typedef int (WINAPI *KMACBUTTONPROC6)(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);
typedef int (WINAPI *KMACBUTTONPROC2)(DWORD, DWORD);

/* Opens the command inserter: a modeless dialog owned by owner and titled
 * with the caption.  Insert sends owner the shared message with
 * KMAC_INSERTTEXT and the edit box's text; Close destroys the dialog, then
 * sends KMAC_INSERTERCLOSED.  A button whose text is empty or NULL, or whose
 * handler is NULL, is hidden.  Returns non-zero when the inserter opened;
 * 0 when the owner is no window, the language is not "US" or an inserter is
 * open already. */
RT_OPERATION(BOOL, KmacCommandInserter,
             (WORD productAtom, LPCSTR language, HWND owner, DWORD flags, LPCSTR caption, LPCSTR buttonTextA,
              LPCSTR buttonTextB, DWORD reserved, KMACBUTTONPROC6 handlerA, KMACBUTTONPROC2 handlerB))
RT_OPERATION(BOOL, KmacCommandInserterClose, (HWND owner)) /* stub: FALSE */

/* Test-only export (the deliverables never bind it): command handles found
 * and not yet released. */
RT_OPERATION(int, RtlibTestOpenCommandCount, (void))

#ifdef __cplusplus
}
#endif

#endif /* RC_INVOKED */

#endif
