#include "extensions/tagsmith/tpc_tokens.h"

#include "suitelink/tokens/copying_tokens.h"
#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"

using namespace copying_tokens;

namespace {
LRESULT SendAndRelease(WORD tokenId)
{
    LRESULT result = SendTkn(tokenId);
    FreeTkn();
    return result;
}

void* CopyRetVal(const RETVAL* value)
{
    switch (value->dwRetType) {
    case eRetBoolean:
    case eRetInteger:
    case eRetInteger140:
        return AllocCopy(&value->dwValue, sizeof value->dwValue);
    case eRetStringWord:
        return AllocCopy(value->wzText, (size_t(value->wRetLength) + 1) * sizeof(WCHAR));
    case eRetStringAnsi:
    case eRetStringOem:
        return AllocCopy(value->szText, size_t(value->wRetLength) + 1);
    }
    return nullptr;
}
}

LRESULT SendTPCToken(HWND host, WORD tokenId)
{
    g_hostWindow = host;
    if (!InitTkn(0))
        return kTknNotSent;
    return SendAndRelease(tokenId);
}

LRESULT SendTPCToken(HWND host, WORD tokenId, DWORD type, PARAMETER value)
{
    g_hostWindow = host;
    if (!InitTkn(1))
        return kTknNotSent;
    AddTknParm(0, type, 0, value);
    return SendAndRelease(tokenId);
}

void* QueryTknValue(HWND host, WORD, WORD tokenId, DWORD* retType)
{
    g_hostWindow = host;
    if (retType)
        *retType = eRetNone;
    if (!InitTkn(0))
        return nullptr;
    SendTkn(tokenId);
    void* copy = nullptr;
    if (g_retVal) {
        copy = CopyRetVal(g_retVal);
        if (retType)
            *retType = g_retVal->dwRetType;
    }
    FreeTkn();
    return copy;
}
