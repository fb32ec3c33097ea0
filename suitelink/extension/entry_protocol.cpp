#include "suitelink/extension/entry_protocol.h"

DWORD ExtensionVersion(HINSTANCE module)
{
    return (static_cast<DWORD>(LOWORD(reinterpret_cast<DWORD_PTR>(module))) << 16) + 1;
}

WMEMOBJECT MenuObjectOf(const TOKENDATA* token)
{
    return token && token->dwParmCount > 0 ? token->DataBlock[0].uData.lpvPtr : nullptr;
}
