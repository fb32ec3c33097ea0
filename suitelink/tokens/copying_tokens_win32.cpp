#include "suitelink/tokens/copying_tokens.h"

#include "suitelink/tokens/token_block.h"
#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"

#include <cstring>
#include <cwchar>

namespace copying_tokens {
HWND g_hostWindow = nullptr;
LPRETVAL g_retVal = nullptr;

namespace {
LPTOKENDATA g_token = nullptr;

bool HoldsTextCopy(const DATABLOCK& entry)
{
    return (PARMTYPE_IS_ANSI_TEXT(entry.dwType) || PARMTYPE_IS_WORD_TEXT(entry.dwType)) && entry.uData.lpvPtr;
}

void ReleaseToken()
{
    if (!g_token)
        return;
    for (DWORD i = 0; i < g_token->dwParmCount; ++i)
        if (HoldsTextCopy(g_token->DataBlock[i]))
            FreePtr(g_token->DataBlock[i].uData.lpvPtr);
    FreePtr(g_token);
    g_token = nullptr;
}
}

LPTOKENDATA InitTkn(WORD count)
{
    FreeTkn();
    g_token = AllocTokenBlock(count);
    if (g_token)
        g_token->dwParmCount = count;
    return g_token;
}

BOOL AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value)
{
    if (index >= TokenBlockCapacity(g_token) || index >= g_token->dwParmCount)
        return FALSE;
    DATABLOCK& entry = g_token->DataBlock[index];
    if (HoldsTextCopy(entry))
        FreePtr(entry.uData.lpvPtr);
    const void* text = reinterpret_cast<const void*>(value);
    if (text && PARMTYPE_IS_ANSI_TEXT(type)) {
        void* copy = AllocCopy(text, std::strlen(static_cast<const char*>(text)) + 1);
        WriteTokenParm(g_token, index, type, flags, reinterpret_cast<PARAMETER>(copy));
        return copy != nullptr;
    }
    if (text && PARMTYPE_IS_WORD_TEXT(type)) {
        SIZE_T length = std::wcslen(static_cast<const WCHAR*>(text));
        void* copy = AllocCopy(text, (length + 1) * sizeof(WCHAR));
        WriteTokenParm(g_token, index, type, flags, reinterpret_cast<PARAMETER>(copy));
        return copy != nullptr;
    }
    return WriteTokenParm(g_token, index, type, flags, value);
}

LRESULT SendTkn(WORD tokenId)
{
    g_retVal = nullptr;
    if (!g_token || !g_hostWindow)
        return kTknNotSent;
    FillTokenHeader(g_token, aAppAtom, tokenId);
    return SendTokenBlock(g_hostWindow, TPHM_SENDTOKEN, g_token, &g_retVal);
}

void FreeTkn()
{
    ReleaseToken();
    if (g_retVal)
        SendMessageA(g_hostWindow, TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(g_retVal));
    g_retVal = nullptr;
}
}
