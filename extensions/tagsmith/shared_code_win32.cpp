#include "extensions/tagsmith/shared_code.h"

#include "suitelink/binding/shared_binding.h"

ClipboardFormatProcs g_clipFormats = {};

namespace {
HMODULE g_kdcore = nullptr;

const ProcBinding kClipboardFormatBindings[] = {
    PROC_BINDING(g_clipFormats, KclpCf_lx7doc),
    PROC_BINDING(g_clipFormats, KclpCf_lx7text),
};
}

BOOL BindSharedCode()
{
    g_kdcore = BindCoreProcs();
    if (g_kdcore && !BindLoadedLibrary(g_kdcore, kClipboardFormatBindings))
        FreeSharedCode();
    return g_kdcore != nullptr;
}

void FreeSharedCode()
{
    FreeCoreProcs(g_kdcore);
    // With the library gone this only clears the formats' entries.
    FreeBoundLibrary(g_kdcore, kClipboardFormatBindings);
}
