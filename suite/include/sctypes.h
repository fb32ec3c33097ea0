/* The token protocol between an extension library and its host application:
   the token block an extension sends, the returned value the host lends it,
   the two window messages, and the codes of parameters, results and returned
   values. The layouts are a wire format: every offset below binds, and the
   asserts at the end hold the compiler to it. Usable from C and C++. */
#ifndef SCTYPES_H
#define SCTYPES_H

#include <windows.h>
#include <stddef.h>

#include "scwin32.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Sent by the extension with SendMessage; lParam points to a RETDATA. The
   low byte of the result is a TKNRESULT. */
#define TPHM_SENDTOKEN  (WM_USER + 11)
/* Sent by the extension when it is done with a returned value; lParam is the
   RETVAL pointer the host stored. */
#define TPHM_FREERETVAL (WM_USER + 26)

/* Tokens the host delivers while it builds its menu and its button bars;
   DataBlock[0].uData carries the host's menu object (a WMEMOBJECT) or the
   bar's LXBBAR_THIRDPARTY. */
#define MENULOAD_TKN 0xEF0C
#define BBARLOAD_TKN 0xEF0D

/* Results of an extension's token notification (entry point 6). */
#define DLL_HAN_NOT_HANDLED 0
#define DLL_HAN_NO_ERROR    1

/* wFlags of a parameter the caller left out. */
#define TKNPARM_OMITTED 0x8000

typedef enum tagPARMTYPE {
    eValUndefined = 0,
    eParmAny = 64,
    eParmBoolean,
    eParmByteSigned,
    eParmByteUnsigned,
    eParmCentimeters,
    eParmDwordSigned,
    eParmDwordUnsigned,
    eParmDLXUSigned,
    eParmDLXUUnsigned,
    eParmEnumeration,
    eParmFloat,
    eParmInches,
    eParmMillimeters,
    eParmPoints,
    eParmStringAnsi,
    eParmStringLabel,
    eParmStringOem,
    eParmStringWord,
    eParmStringVariable,
    eParmTokenID,
    eParmWordSigned,
    eParmWordUnsigned,
    eParmLXFname,
    eParmLXUSigned,
    eParmLXUUnsigned,
    eParmUserDialog
} PARMTYPE;

/* The low byte of a TPHM_SENDTOKEN result, read as a signed 8-bit number. */
typedef enum tagTKNRESULT {
    eTknSuccess = 0,
    eTknCommandUnknown = -99,
    eTknCommandNotFound = -98,
    eTknCommandCancelled = -97,
    eTknCommandError = -96,
    eTknInvalidParameter = -95,
    eTknInvalidNow = -94,
    eTknNotHandled = -93,
    eTknDelay = -92
} TKNRESULT;

/* What a RETVAL holds (dwRetType). */
typedef enum tagRETTYPE {
    eRetNone = 0,           /* nothing returned */
    eRetBoolean = 129,      /* dwValue */
    eRetDouble130 = 130,    /* dValue, as are 131, 132, 134 and 136 */
    eRetDouble131 = 131,
    eRetDouble132 = 132,
    eRetInteger = 133,      /* lValue */
    eRetDouble134 = 134,
    eRetEmpty = 135,
    eRetDouble136 = 136,
    eRetStringWord = 137,   /* wRetLength, wzText */
    eRetStringAnsi = 138,   /* wRetLength, szText */
    eRetStringOem = 139,    /* wRetLength, szText in the OEM code page */
    eRetInteger140 = 140    /* lValue */
} RETTYPE;

/* The parameter types whose uData points to 8-bit text, and to 16-bit text;
   every other type carries its number in uData. */
#define PARMTYPE_IS_ANSI_TEXT(type) \
    ((type) == eParmStringAnsi || (type) == eParmStringLabel || (type) == eParmStringOem || (type) == eParmLXFname)
#define PARMTYPE_IS_WORD_TEXT(type) ((type) == eParmStringWord || (type) == eParmStringVariable)

/* The value of a parameter: what AddTknParm takes, a number or a pointer. */
typedef DWORD PARAMETER;

typedef struct tagDATABLOCK {
    DWORD dwType;           /* a PARMTYPE */
    WORD wFlags;            /* TKNPARM_OMITTED or 0 */
    WORD wReserved;
    union {
        DWORD dwValue;
        LPVOID lpvPtr;      /* text types: 8-bit or 16-bit text */
    } uData;
    DWORD dwReserved;
} DATABLOCK, FAR *LPDATABLOCK;

/* A 32-byte header and dwParmCount entries; the block of n parameters is
   TOKENDATA_SIZE(n) bytes, so 16 zero bytes follow the last entry. */
typedef struct tagTOKENDATA {
    DWORD dwReserved0;
    DWORD dwReserved4;
    WORD wSenderAtom;       /* the sending library's own atom */
    WORD wReserved10[2];
    WORD wAppAtom;          /* the application the token is for */
    WORD wReserved16;
    WORD wTokenID;
    DWORD dwParmCount;
    DWORD dwReserved24;
    DWORD dwReserved28;
    DATABLOCK DataBlock[1];
} TOKENDATA, FAR *LPTOKENDATA;

#define TOKENDATA_HEADER_SIZE 32
#define TOKENDATA_SIZE(count) (((DWORD)(count) + 3) * 16)

/* The host's returned value; the extension reads it and never writes it. */
typedef struct tagRETVAL {
    BYTE bReserved0[28];
    DWORD dwRetType;        /* a RETTYPE */
    BYTE bReserved32[104];
    union {
        DWORD dwValue;
        LONG lValue;
        double dValue;
        struct {
            WORD wRetLength;    /* in characters, without the terminator */
            union {
                WCHAR wzText[1];
                CHAR szText[1];
            };
        };
    };
} RETVAL, FAR *LPRETVAL;

#define RETVAL_VALUE_OFFSET 136
#define RETVAL_TEXT_OFFSET  138

/* lParam of TPHM_SENDTOKEN; the sender clears *lplpRetVal before each send. */
typedef struct tagRETDATA {
    LPTOKENDATA lpTokenData;
    LPRETVAL FAR *lplpRetVal;
} RETDATA, FAR *LPRETDATA;

#ifdef __cplusplus
}
#endif

/* No pointer comes before these offsets: they hold in every build. */
KD_STATIC_ASSERT(offsetof(DATABLOCK, wFlags) == 4, "DATABLOCK wFlags at 4");
KD_STATIC_ASSERT(offsetof(DATABLOCK, uData) == 8, "DATABLOCK uData at 8");
KD_STATIC_ASSERT(offsetof(TOKENDATA, wSenderAtom) == 8, "wSenderAtom at 8");
KD_STATIC_ASSERT(offsetof(TOKENDATA, wAppAtom) == 14, "wAppAtom at 14");
KD_STATIC_ASSERT(offsetof(TOKENDATA, wTokenID) == 18, "wTokenID at 18");
KD_STATIC_ASSERT(offsetof(TOKENDATA, dwParmCount) == 20, "dwParmCount at 20");
KD_STATIC_ASSERT(offsetof(TOKENDATA, DataBlock) == TOKENDATA_HEADER_SIZE, "DataBlock at 32");
KD_STATIC_ASSERT(offsetof(RETVAL, dwRetType) == 28, "dwRetType at 28");
KD_STATIC_ASSERT(offsetof(RETVAL, dwValue) == RETVAL_VALUE_OFFSET, "value at 136");
KD_STATIC_ASSERT(offsetof(RETVAL, dValue) == RETVAL_VALUE_OFFSET, "double at 136");
KD_STATIC_ASSERT(offsetof(RETVAL, wRetLength) == RETVAL_VALUE_OFFSET, "wRetLength at 136");
KD_STATIC_ASSERT(offsetof(RETVAL, szText) == RETVAL_TEXT_OFFSET, "text at 138");
KD_STATIC_ASSERT(offsetof(RETVAL, wzText) == RETVAL_TEXT_OFFSET, "16-bit text at 138");
/* The sizes count 32-bit pointers: they bind in the 32-bit Windows build
   (the native test build of the parsers has wider ones). */
#ifdef _WIN32
#ifndef _WIN64
KD_STATIC_ASSERT(sizeof(DATABLOCK) == 16, "DATABLOCK is 16 bytes");
KD_STATIC_ASSERT(sizeof(TOKENDATA) == TOKENDATA_SIZE(0), "a token without parameters is 48 bytes");
KD_STATIC_ASSERT(sizeof(RETDATA) == 8, "RETDATA is two pointers");
#endif
#endif

#endif
