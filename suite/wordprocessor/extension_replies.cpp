#include "suite/wordprocessor/extension_replies.h"

namespace {
TokenReply NotFound()
{
    TokenReply reply;
    reply.result = static_cast<BYTE>(eTknCommandNotFound);
    return reply;
}
}

void AnswerAsWordProcessor(ExtensionHost& host, const std::string& documentPath, DocumentCodes& codes)
{
    TokenReply name;
    name.retType = eRetStringAnsi;
    name.text = documentPath.substr(documentPath.find_last_of("\\/") + 1);
    host.Script(kCurrentDocumentTkn, name);

    for (WORD accepted : {kSearchTextTkn, kSearchSetupTkn, kSearchDoneTkn})
        host.Script(accepted, TokenReply());
    host.Answer(kTakeFragmentTkn, [&host, &codes] {
        codes.TakeIn(host.TakeDocumentFragment());
        return TokenReply();
    });
    host.Answer(kSearchFromStartTkn, [&codes] {
        codes.SearchFromStart();
        return TokenReply();
    });
    host.Answer(kFindCodeTkn, [&codes] { return codes.FindNext() ? TokenReply() : NotFound(); });
    host.Answer(kCopyFoundCodeTkn, [&host, &codes] {
        if (!codes.found())
            return NotFound();
        host.PutDocumentFragment(FragmentOf(codes.codes()[*codes.found()]));
        return TokenReply();
    });
}
