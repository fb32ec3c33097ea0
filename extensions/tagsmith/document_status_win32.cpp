#include "extensions/tagsmith/document_status.h"

#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"
#include "extensions/tagsmith/shared_code.h"
#include "extensions/tagsmith/tagsmith_ids.h"
#include "extensions/tagsmith/tpc_tokens.h"

#include <string>
#include <vector>

namespace {
std::string NameOf(const void* value, DWORD retType)
{
    switch (retType) {
    case eRetStringAnsi:
        return static_cast<const char*>(value);
    case eRetStringOem: {
        std::string name = static_cast<const char*>(value);
        OemToCharBuffA(name.c_str(), &name[0], static_cast<DWORD>(name.size()));
        return name;
    }
    case eRetStringWord: {
        const auto* wide = static_cast<const WCHAR*>(value);
        // Two bytes a character leave room for a double-byte code page.
        std::vector<char> name(size_t(g_core.kwstrlen(wide)) * 2 + 1);
        g_core.K6wzToaz(wide, name.data());
        return name.data();
    }
    }
    return "";
}
}

void ShowCurrentDocument(HWND dialog, HWND host)
{
    DWORD retType = eRetNone;
    void* value = QueryTknValue(host, aAppAtom, kTknDocumentName, &retType);
    std::string line = "Current Doc: ";
    if (value)
        line += NameOf(value, retType);
    FreePtr(value);
    SetDlgItemTextA(dialog, IDC_TPC_STATUS, line.c_str());
}
