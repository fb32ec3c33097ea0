/* tabuwin.h: the Tabulon spreadsheet's add-in interface. An add-in DLL
   exports TBW32Message, which hands Tabulon its table of custom functions
   on TBWMSG_Info; each function is exported by name in the .def file. */
#ifndef TABUWIN_H
#define TABUWIN_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Entry points of an add-in use the stdcall convention. Exported marks them
   in Borland-style sources, _EXPORT_ in Microsoft-style ones; StdCall names
   the convention in the descriptors and adds nothing in C. */
#define Exported __stdcall
#define _EXPORT_ __stdcall
#define StdCall

/* The interface version an add-in reports in DLLInfo.wVersion. */
#define TabuInterfaceVersion 0x0700

/* The messages TBW32Message receives. */
typedef UINT TBWMsg;
#define TBWMSG_Init 1 /* the add-in was loaded */
#define TBWMSG_Term 2 /* the add-in is about to be unloaded */
#define TBWMSG_Info 3 /* lParam: the LPDLLInfo to fill */

typedef FARPROC FarProc;

/* Parameter and return types of custom functions beyond those of windows.h:
   a pointer to a number, and handles of an automation object and of a cell
   reference. */
typedef double* LPDOUBLE;
typedef DWORD OAHandle;
typedef DWORD RefHandle;

/* One custom function. A table of them ends with an entry whose first two
   members are NULL. */
typedef struct SelfDefStructure
{
    LPCSTR lpszPrototype; /* descriptor, e.g. "PURE StdCall double Sum( double, double )" */
    FarProc lpfnFunction;
    LPCSTR lpszHelp;
    LPCSTR lpszName;
} SelfDefStructure;

typedef struct DLLInfo
{
    WORD wVersion;
    WORD wSDSSize; /* sizeof( SelfDefStructure ) */
    SelfDefStructure* pSDS;
} DLLInfo, *LPDLLInfo;

BOOL Exported StdCall TBW32Message(TBWMsg msg, UINT wParam, DWORD lParam);

#ifdef __cplusplus
}
#endif

#endif
