// The word processor's answers to an extension's tokens.
#include "suite/wordprocessor/extension_replies.h"

#include <gtest/gtest.h>

namespace {
std::string NamedDocument(const std::string& documentPath)
{
    ExtensionHost host("Lexaro");
    ScriptWordProcessorReplies(host, documentPath);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, TOKENDATA_SIZE(0));
    LPTOKENDATA token = static_cast<LPTOKENDATA>(GlobalLock(block));
    token->wTokenID = kCurrentDocumentTkn;
    LPRETVAL cell = nullptr;
    RETDATA retData = {token, &cell};
    SendMessageA(host.window(), TPHM_SENDTOKEN, 0, reinterpret_cast<LPARAM>(&retData));
    std::string name = cell && cell->dwRetType == eRetStringAnsi ? cell->szText : "<none>";
    SendMessageA(host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));
    GlobalUnlock(block);
    GlobalFree(block);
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
