// The host window: runs the tokens the library sends and takes back the
// values it lent.
#include "suite/exthost/extension_host.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {
// Texts behind a token's entries are read up to this many characters.
const size_t kLongestText = 4096;
// Entries recorded of a token that is not in a global block.
const DWORD kMostEntriesOutsideBlock = 64;

template <typename Char>
std::basic_string<Char> BoundedText(const Char* text)
{
    std::basic_string<Char> value;
    for (size_t i = 0; text && i < kLongestText && text[i]; ++i)
        value += text[i];
    return value;
}

size_t RetValSize(const TokenReply& reply)
{
    size_t textBytes = std::max((reply.text.size() + 1) * sizeof(CHAR), (reply.wideText.size() + 1) * sizeof(WCHAR));
    return std::max(sizeof(RETVAL), RETVAL_TEXT_OFFSET + textBytes);
}
}

LRESULT CALLBACK ExtensionHost::HostWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    ExtensionHost* host = reinterpret_cast<ExtensionHost*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!host)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case TPHM_SENDTOKEN:
        return host->RunToken(reinterpret_cast<const RETDATA*>(lParam));
    case TPHM_FREERETVAL:
        host->TakeBack(reinterpret_cast<LPRETVAL>(lParam));
        return 0;
    case WM_NCDESTROY:
        host->m_window = nullptr;
        break;
    }
    LRESULT result = 0;
    if (host->m_messageHandler && host->m_messageHandler(window, message, wParam, lParam, result))
        return result;
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT ExtensionHost::RunToken(const RETDATA* retData)
{
    if (!retData || !retData->lpTokenData) {
        ++m_badSends;
        return static_cast<BYTE>(eTknInvalidParameter);
    }
    RecordToken(*retData->lpTokenData, *retData);
    TokenReply reply;
    if (m_sent.back().countBeyondBlock) {
        reply.result = static_cast<BYTE>(eTknInvalidParameter);
    } else {
        reply = ReplyTo(retData->lpTokenData->wTokenID);
        RunClipboardSide(reply);
    }
    if (retData->lplpRetVal && !reply.leaveCellNull)
        *retData->lplpRetVal = LendRetVal(reply);
    return reply.result;
}

TokenReply ExtensionHost::ReplyTo(WORD tokenId)
{
    auto answer = m_answers.find(tokenId);
    if (answer != m_answers.end())
        return answer->second();
    auto scripted = m_replies.find(tokenId);
    return scripted != m_replies.end() ? scripted->second : UnknownCommandReply();
}

void ExtensionHost::RecordToken(const TOKENDATA& token, const RETDATA& retData)
{
    SentToken sent;
    sent.cellNotCleared = retData.lplpRetVal && *retData.lplpRetVal;
    HGLOBAL block = GlobalHandle(&token);
    sent.blockSize = block ? GlobalSize(block) : 0;
    DWORD count = token.dwParmCount;
    size_t wanted = TOKENDATA_SIZE(0) + static_cast<size_t>(std::min<DWORD>(count, 0x10000)) * sizeof(DATABLOCK);
    size_t held = sent.blockSize ? sent.blockSize : TOKENDATA_SIZE(kMostEntriesOutsideBlock);
    sent.countBeyondBlock = wanted > held;
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&token);
    sent.bytes.assign(bytes, bytes + std::min(wanted, held));

    DWORD recorded = static_cast<DWORD>((sent.bytes.size() - std::min<size_t>(sent.bytes.size(), TOKENDATA_SIZE(0))) /
                                        sizeof(DATABLOCK));
    recorded = std::min(recorded, count);
    sent.texts.resize(recorded);
    sent.wideTexts.resize(recorded);
    for (DWORD i = 0; i < recorded; ++i) {
        const DATABLOCK& entry = token.DataBlock[i];
        if (PARMTYPE_IS_ANSI_TEXT(entry.dwType))
            sent.texts[i] = BoundedText(static_cast<const CHAR*>(entry.uData.lpvPtr));
        else if (PARMTYPE_IS_WORD_TEXT(entry.dwType))
            sent.wideTexts[i] = BoundedText(static_cast<const WCHAR*>(entry.uData.lpvPtr));
    }
    m_sent.push_back(std::move(sent));
}

LPRETVAL ExtensionHost::LendRetVal(const TokenReply& reply)
{
    size_t size = RetValSize(reply);
    LPRETVAL retVal = reinterpret_cast<LPRETVAL>(new BYTE[size]());
    retVal->dwRetType = reply.retType;
    switch (reply.retType) {
    case eRetDouble130:
    case eRetDouble131:
    case eRetDouble132:
    case eRetDouble134:
    case eRetDouble136:
        retVal->dValue = reply.number;
        break;
    case eRetStringWord:
        retVal->wRetLength = static_cast<WORD>(reply.wideText.size());
        std::memcpy(retVal->wzText, reply.wideText.c_str(), (reply.wideText.size() + 1) * sizeof(WCHAR));
        break;
    case eRetStringAnsi:
    case eRetStringOem:
        retVal->wRetLength = static_cast<WORD>(reply.text.size());
        std::memcpy(retVal->szText, reply.text.c_str(), reply.text.size() + 1);
        break;
    default:
        retVal->dwValue = reply.value;
        break;
    }
    m_outstanding.insert(retVal);
    return retVal;
}

void ExtensionHost::TakeBack(LPRETVAL retVal)
{
    if (!retVal) {
        ++m_frees.nullFrees;
    } else if (m_outstanding.erase(retVal)) {
        ++m_frees.freed;
        // A reader of a value handed back sees no value.
        std::memset(retVal, 0xDD, sizeof(RETVAL));
        m_handedBack.insert(retVal);
    } else if (m_handedBack.count(retVal)) {
        ++m_frees.doubleFrees;
    } else {
        ++m_frees.unknownFrees;
    }
}

std::vector<WORD> ExtensionHost::SentTokenIds() const
{
    std::vector<WORD> ids;
    for (const SentToken& sent : m_sent)
        ids.push_back(sent.token().wTokenID);
    return ids;
}
