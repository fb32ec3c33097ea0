/*
 * Writes a tree of CompoundElement into a new compound file, going down into storages and writing
 * each stream whole. The first call that fails stops the walk and comes back as false through each
 * level, and every storage or stream opened on the way is released first.
 */
#include "compound_builder.h"

#include <windows.h>
#include <objbase.h>

namespace {
// STGM_CREATE replaces a file already at the path. Elements inside a storage have to be opened
// with STGM_SHARE_EXCLUSIVE, so the root and its children can share this mode.
constexpr DWORD CREATE_MODE = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

bool WriteElements(IStorage* storage, const std::vector<CompoundElement>& elements)
{
    for (const CompoundElement& element : elements) {
        if (element.isStorage) {
            IStorage* child = nullptr;
            if (FAILED(storage->CreateStorage(element.name.c_str(), CREATE_MODE, 0, 0, &child)))
                return false;
            bool written = WriteElements(child, element.children);
            // Released before the result is looked at, so a failure further down leaks no storage.
            child->Release();
            if (!written)
                return false;
        } else {
            IStream* stream = nullptr;
            if (FAILED(storage->CreateStream(element.name.c_str(), CREATE_MODE, 0, 0, &stream)))
                return false;
            ULONG written = 0;
            // An empty stream is still created, but Write is skipped, since an empty vector's
            // data() may be null.
            HRESULT result = element.data.empty()
                ? S_OK
                : stream->Write(element.data.data(), static_cast<ULONG>(element.data.size()), &written);
            stream->Release();
            if (FAILED(result))
                return false;
        }
    }
    return true;
}
}

std::vector<CompoundElement> StandardCompoundLayout(const Bytes& document)
{
    CompoundElement objects{L"Brindle_OBJECTS", true, {}, {}};
    objects.children.push_back({L"Object1", false, Bytes{1, 2, 3, 4}, {}});
    return {objects, {L"Brindle_MAIN", false, document, {}}};
}

bool WriteCompoundFile(const std::string& path, const std::vector<CompoundElement>& root, const void* classId)
{
    WCHAR widePath[MAX_PATH];
    // The result is also 0 when the path and its terminator do not fit in MAX_PATH characters.
    if (MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH) == 0)
        return false;
    IStorage* storage = nullptr;
    if (FAILED(StgCreateDocfile(widePath, CREATE_MODE, 0, &storage)))
        return false;
    bool written = WriteElements(storage, root);
    if (written && classId != nullptr)
        written = SUCCEEDED(storage->SetClass(*static_cast<const CLSID*>(classId)));
    if (written)
        written = SUCCEEDED(storage->Commit(STGC_DEFAULT));
    storage->Release();
    return written;
}
