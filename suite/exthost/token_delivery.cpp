// Tokens the host hands to the library: its notification and validation
// entries, each given a token in a movable global block of its own.
#include "suite/exthost/extension_host.h"
#include "suite/exthost/message_loop.h"
#include "suite/exthost/proc_cast.h"

#include <algorithm>

namespace {
using NotifyProc = DWORD(WINAPI*)(LPRETDATA retData, HWND host, DWORD reserved);
using ValidateProc = DWORD(WINAPI*)(LPTOKENDATA token, DWORD reserved);
}

LPTOKENDATA ExtensionHost::AllocDeliveryBlock(WORD tokenId, const std::vector<DATABLOCK>& parms)
{
    WORD count = static_cast<WORD>(std::min<size_t>(parms.size(), 0xFFFF));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, TOKENDATA_SIZE(count));
    LPTOKENDATA token = block ? static_cast<LPTOKENDATA>(GlobalLock(block)) : nullptr;
    if (!token) {
        if (block)
            GlobalFree(block);
        return nullptr;
    }
    ++m_outstandingBlocks;
    token->wAppAtom = m_appAtom;
    token->wTokenID = tokenId;
    token->dwParmCount = count;
    std::copy(parms.begin(), parms.begin() + count, token->DataBlock);
    return token;
}

void ExtensionHost::FreeDeliveryBlock(LPTOKENDATA token)
{
    HGLOBAL block = GlobalHandle(token);
    GlobalUnlock(block);
    if (!GlobalFree(block))
        --m_outstandingBlocks;
}

DWORD ExtensionHost::Notify(LPTOKENDATA token)
{
    LPRETVAL cell = nullptr;
    RETDATA retData = {token, &cell};
    m_calls.push_back(6);
    return ProcAs<NotifyProc>(m_entryPoints[6])(&retData, m_window, 0);
}

DWORD ExtensionHost::DeliverToken(WORD tokenId, const std::vector<DATABLOCK>& parms)
{
    if (!m_library)
        return 0;
    LPTOKENDATA token = AllocDeliveryBlock(tokenId, parms);
    if (!token)
        return 0;
    DWORD result = Notify(token);
    FreeDeliveryBlock(token);
    return result;
}

DWORD ExtensionHost::DeliverMenuLoad(KMENUOBJECT* menu)
{
    DATABLOCK entry = {};
    entry.dwType = eParmAny;
    entry.uData.lpvPtr = menu;
    return DeliverToken(MENULOAD_TKN, {entry});
}

DWORD ExtensionHost::ValidateToken(WORD tokenId)
{
    if (!m_library)
        return 0;
    LPTOKENDATA token = AllocDeliveryBlock(tokenId, {});
    if (!token)
        return 0;
    m_calls.push_back(7);
    DWORD result = ProcAs<ValidateProc>(m_entryPoints[7])(token, 0);
    FreeDeliveryBlock(token);
    return result;
}

void ExtensionHost::RunMessageLoop()
{
    RunHostMessageLoop(m_isDialogMessage);
}

void ExtensionHost::PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (m_isDialogMessage && m_isDialogMessage(&message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
