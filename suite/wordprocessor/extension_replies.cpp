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
