// The word processor's answers to an extension's tokens.
#include "suite/wordprocessor/extension_replies.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Sends a token without parameters as an extension does; returns the result
// and, in text, the 8-bit text of the returned value ("<none>" for another).
LRESULT Send(const ExtensionHost& host, WORD tokenId, std::string* text = nullptr)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, TOKENDATA_SIZE(0));
    LPTOKENDATA token = static_cast<LPTOKENDATA>(GlobalLock(block));
    token->wTokenID = tokenId;
    LPRETVAL cell = nullptr;
    RETDATA retData = {token, &cell};
    LRESULT result = SendMessageA(host.window(), TPHM_SENDTOKEN, 0, reinterpret_cast<LPARAM>(&retData));
    if (text)
        *text = cell && cell->dwRetType == eRetStringAnsi ? cell->szText : "<none>";
    SendMessageA(host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));
    GlobalUnlock(block);
    GlobalFree(block);
    return result;
}

std::string NamedDocument(const std::string& documentPath)
{
    ExtensionHost host("Lexaro");
    ScriptWordProcessorReplies(host, documentPath);
    std::string name;
    Send(host, kCurrentDocumentTkn, &name);
    return name;
}

TEST(WordProcessorReplies, TheCurrentDocumentIsNamedWithoutItsFolder)
{
    EXPECT_EQ(NamedDocument("C:\\docs\\REPORT.LXD"), "REPORT.LXD");
    EXPECT_EQ(NamedDocument("build/win32/examples/EXAMPLE.LXD"), "EXAMPLE.LXD");
    EXPECT_EQ(NamedDocument("PLAIN.LXD"), "PLAIN.LXD");
    EXPECT_EQ(NamedDocument(""), "") << "no document open";
}
}

namespace {
std::vector<BYTE> DocumentClipboard()
{
    std::vector<BYTE> bytes;
    HMODULE sharedCode = LoadLibraryA(KDCORE70_DLL);
    auto format = reinterpret_cast<PFN_KclpCf_lx7doc>(
        reinterpret_cast<void*>(GetProcAddress(sharedCode, "KclpCf_lx7doc")));
    if (format && OpenClipboard(nullptr)) {
        if (HANDLE data = GetClipboardData(format())) {
            const BYTE* locked = static_cast<const BYTE*>(GlobalLock(data));
            bytes.assign(locked, locked + GlobalSize(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    FreeLibrary(sharedCode);
    return bytes;
}

TEST(WordProcessorReplies, ASearchFindsTheScriptedCodeAndCopiesItOrFindsNone)
{
    ExtensionHost host("Lexaro");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();

    ScriptCodeSearch(host, std::nullopt);
    EXPECT_NE(Send(host, kFindCodeTkn) & 0xFF, 0) << "not found";
    Send(host, kCopyFoundCodeTkn);
    EXPECT_TRUE(DocumentClipboard().empty());

    const std::vector<BYTE> fragment = {0xE1, 0x0B, 0x0D, 0x00};
    ScriptCodeSearch(host, fragment);
    EXPECT_EQ(Send(host, kFindCodeTkn) & 0xFF, 0) << "found";
    Send(host, kCopyFoundCodeTkn);
    EXPECT_EQ(DocumentClipboard(), fragment);
}
}
