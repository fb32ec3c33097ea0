#pragma once
// The word processor's answers to an extension's tokens that it knows: token
// 19 takes the document fragment on the clipboard into the document, and
// 0xC025 names the current document.
#include "suite/exthost/extension_host.h"

#include <string>

constexpr WORD kTakeFragmentTkn = 19;
constexpr WORD kCurrentDocumentTkn = 0xC025;

// documentPath: the open document, "" when none is open.
void ScriptWordProcessorReplies(ExtensionHost& host, const std::string& documentPath);
