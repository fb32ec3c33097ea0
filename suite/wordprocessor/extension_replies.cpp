#include "suite/wordprocessor/extension_replies.h"

void ScriptWordProcessorReplies(ExtensionHost& host, const std::string& documentPath)
{
    TokenReply take;
    take.takeClipboardFragment = true;
    host.Script(kTakeFragmentTkn, take);

    TokenReply name;
    name.retType = eRetStringAnsi;
    name.text = documentPath.substr(documentPath.find_last_of("\\/") + 1);
    host.Script(kCurrentDocumentTkn, name);
}

void ScriptCodeSearch(ExtensionHost& host, const std::optional<std::vector<BYTE>>& found)
{
    TokenReply find;
    find.result = found ? 0 : static_cast<BYTE>(eTknCommandNotFound);
    host.Script(kFindCodeTkn, find);

    TokenReply copy;
    copy.putClipboardFragment = found;
    host.Script(kCopyFoundCodeTkn, copy);
}
