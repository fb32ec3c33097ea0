#pragma once
// The word processor's answers to an extension's tokens that it knows: 0xC025
// names the current document; token 19 takes the document fragment on the
// clipboard into the document; the search for third-party codes is started
// from the top (0x81EE), given its text and set up (0x225, 0x23D), finds the
// next code (0x81A1, "Command not found" when there is none), copies the code
// it found to the clipboard (0x8107) and ends (5).
#include "suite/exthost/extension_host.h"
#include "suite/wordprocessor/document_codes.h"

#include <string>

constexpr WORD kCurrentDocumentTkn = 0xC025;
constexpr WORD kTakeFragmentTkn = 19;
constexpr WORD kSearchFromStartTkn = 0x81EE;
constexpr WORD kSearchTextTkn = 0x225;
constexpr WORD kSearchSetupTkn = 0x23D;
constexpr WORD kFindCodeTkn = 0x81A1;
constexpr WORD kCopyFoundCodeTkn = 0x8107;
constexpr WORD kSearchDoneTkn = 5;

// documentPath: the open document, "" when none is open; codes: its
// third-party codes, which outlive the host.
void AnswerAsWordProcessor(ExtensionHost& host, const std::string& documentPath, DocumentCodes& codes);
