#pragma once
// The word processor's answers to an extension's tokens that it knows: token
// 19 takes the document fragment on the clipboard into the document, 0xC025
// names the current document, and a search for a third-party code finds one
// (0x81A1) and copies it to the clipboard (0x8107).
#include "suite/exthost/extension_host.h"

#include <optional>
#include <string>
#include <vector>

constexpr WORD kTakeFragmentTkn = 19;
constexpr WORD kCurrentDocumentTkn = 0xC025;
constexpr WORD kFindCodeTkn = 0x81A1;
constexpr WORD kCopyFoundCodeTkn = 0x8107;

// documentPath: the open document, "" when none is open.
void ScriptWordProcessorReplies(ExtensionHost& host, const std::string& documentPath);
// found: the fragment of the code the search finds, or none: then the search
// answers "Command not found" and copies nothing.
void ScriptCodeSearch(ExtensionHost& host, const std::optional<std::vector<BYTE>>& found);
