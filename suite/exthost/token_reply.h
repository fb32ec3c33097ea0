#pragma once
// What the host answers to one token id, as a test or an application
// stand-in scripts it, and what it recorded of each token it was sent.
#include "suite/include/sctypes.h"

#include <optional>
#include <string>
#include <vector>

struct TokenReply
{
    // Returned from TPHM_SENDTOKEN: the low byte is the TKNRESULT; upper
    // bytes are passed as given.
    LRESULT result = 0;
    // Store no RETVAL: the cell stays NULL.
    bool leaveCellNull = false;
    DWORD retType = eRetNone;
    DWORD value = 0;        // Boolean and integer codes, and unknown codes
    double number = 0;      // the floating-point codes
    std::string text;       // 138 and 139
    std::wstring wideText;  // 137
    // The word processor's clipboard side: before answering, take the
    // fragment in the document format from the clipboard (recorded), or put
    // this fragment there.
    bool takeClipboardFragment = false;
    std::optional<std::vector<BYTE>> putClipboardFragment;
};

// The answer to a token nobody scripted: the host does not know the command.
TokenReply UnknownCommandReply();

struct SentToken
{
    // The header, dwParmCount entries and the 16 bytes after them, as far as
    // the block holds them.
    std::vector<BYTE> bytes;
    // GlobalSize of the block; 0 when it is no global block.
    SIZE_T blockSize = 0;
    // The block is too small for the parameters its header counts; the host
    // then runs nothing and answers "Invalid Parameter".
    bool countBeyondBlock = false;
    // The text behind each text entry (16-bit texts in wideTexts), by entry.
    std::vector<std::string> texts;
    std::vector<std::wstring> wideTexts;
    // The cell held a pointer when the token arrived: the sender did not
    // clear it.
    bool cellNotCleared = false;

    const TOKENDATA& token() const { return *reinterpret_cast<const TOKENDATA*>(bytes.data()); }
};
