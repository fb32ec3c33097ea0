#pragma once
// tagsmith's binding of the shared-code core, kdcore70, by plain name at
// attach: the entry points both extensions use (g_core, shared_core.h) and
// the word processor's clipboard formats, which only tagsmith needs.
#include "suitelink/binding/shared_core.h"

struct ClipboardFormatProcs
{
    PFN_KclpCf_lx7doc KclpCf_lx7doc;
    PFN_KclpCf_lx7text KclpCf_lx7text;
};

extern ClipboardFormatProcs g_clipFormats;

// FALSE when kdcore70 does not load (or lacks one of the names): the attach
// then fails.
BOOL BindSharedCode();
// Frees kdcore70 when it is loaded.
void FreeSharedCode();
