#include "suitelink/tokens/token_block.h"

#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"

LPTOKENDATA AllocTokenBlock(WORD count)
{
    return static_cast<LPTOKENDATA>(AllocPtr(TOKENDATA_SIZE(count), GMEM_MOVEABLE | GMEM_ZEROINIT));
}

DWORD TokenBlockCapacity(const TOKENDATA* token)
{
    if (!token)
        return 0;
    SIZE_T size = GlobalSize(GlobalHandle(token));
    return size < TOKENDATA_SIZE(0) ? 0 : static_cast<DWORD>((size - TOKENDATA_SIZE(0)) / sizeof(DATABLOCK));
}

BOOL WriteTokenParm(LPTOKENDATA token, WORD index, DWORD type, WORD flags, PARAMETER value)
{
    if (index >= TokenBlockCapacity(token))
        return FALSE;
    DATABLOCK* entry = token->DataBlock + index;
    entry->dwType = type;
    entry->wFlags = flags;
    entry->uData.dwValue = value;
    return TRUE;
}

void FillTokenHeader(LPTOKENDATA token, WORD appAtom, WORD tokenId)
{
    DWORD count = token->dwParmCount;
    ZeroMemory(token, TOKENDATA_HEADER_SIZE);
    token->wSenderAtom = aMyAppAtom;
    token->wAppAtom = appAtom;
    token->wTokenID = tokenId;
    token->dwParmCount = count;
}

LRESULT SendTokenBlock(HWND host, UINT message, LPTOKENDATA token, LPRETVAL* cell)
{
    RETDATA retData = {token, cell};
    *cell = nullptr;
    return SendMessageA(host, message, 0, reinterpret_cast<LPARAM>(&retData));
}
