#include "suitelink/tokens/passing_tokens.h"

#include "suitelink/tokens/token_block.h"
#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"

namespace passing_tokens {
namespace {
LPTOKENDATA g_token = nullptr;
}

LPTOKENDATA InitTkn(WORD count)
{
    FreePtr(g_token);
    g_token = AllocTokenBlock(count);
    return g_token;
}

BOOL AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value)
{
    return WriteTokenParm(g_token, index, type, flags, value);
}

LRESULT SendTkn(HWND host, WORD appAtom, UINT message, WORD tokenId, WORD count, LPRETVAL* cell)
{
    LRESULT result = kTknNotSent;
    *cell = nullptr;
    if (g_token && host && count <= TokenBlockCapacity(g_token)) {
        g_token->dwParmCount = count;
        FillTokenHeader(g_token, appAtom, tokenId);
        result = SendTokenBlock(host, message, g_token, cell);
    }
    FreePtr(g_token);
    g_token = nullptr;
    return result;
}
}
