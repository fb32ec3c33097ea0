/*
 * Walks an open compound file with the OLE storage calls and copies what it finds into
 * StorageElement trees, which hold no interfaces. ReadLevel lists one storage and hands each
 * element either to ReadSubStorage, which calls ReadLevel again one level deeper, or to
 * ReadStreamHead, which reads the preview. The DocFile's pRoot, pObjects and pMain are borrowed
 * and are not released here.
 */
#include "storage_elements.h"

#include <algorithm>
#include <cwchar>

static_assert(ELEMENT_STORAGE == STGTY_STORAGE, "element types as the storage calls give them");

namespace {
// OLE opens elements inside a storage only with exclusive sharing, so one that the DocFile already
// holds is refused.
constexpr DWORD INNER_MODE = STGM_READ | STGM_SHARE_EXCLUSIVE;
// Real files nest two or three levels; a damaged directory must not take
// the recursion down with it.
constexpr int MAX_STORAGE_DEPTH = 32;

// Whether element names the storage or stream that the DocFile holds open.
// Only those may stand in for an open that is refused as already open: any
// other refusal would show the wrong data, or recurse without end.
bool IsHeldElement(const DocFile* doc, IStorage* holder, const WCHAR* name, bool storage)
{
    // The match below is by name alone, so a like-named element deeper down must not reach it.
    if (holder != doc->pRoot)
        return false;
    STATSTG held = {};
    HRESULT result = storage ? doc->pObjects->Stat(&held, STATFLAG_DEFAULT)
                             : doc->pMain->Stat(&held, STATFLAG_DEFAULT);
    if (FAILED(result))
        return false;
    bool same = held.pwcsName != nullptr && std::wcscmp(held.pwcsName, name) == 0;
    // Stat allocated this name, and it is freed whether it matched or not.
    CoTaskMemFree(held.pwcsName);
    return same;
}

std::vector<StorageElement> ReadLevel(const DocFile* doc, IStorage* storage, int depth);

void ReadSubStorage(const DocFile* doc, IStorage* holder, StorageElement& element, int depth)
{
    IStorage* child = nullptr;
    HRESULT result = holder->OpenStorage(element.name.c_str(), nullptr, INNER_MODE, nullptr, 0, &child);
    if (SUCCEEDED(result) && child != nullptr) {
        element.children = ReadLevel(doc, child, depth + 1);
        child->Release();
    } else if (result == STG_E_ACCESSDENIED && IsHeldElement(doc, holder, element.name.c_str(), true)) {
        // Not released afterwards, unlike child: the DocFile still holds it.
        element.children = ReadLevel(doc, doc->pObjects, depth + 1);
    }
}

void ReadStreamHead(const DocFile* doc, IStorage* holder, StorageElement& element)
{
    // A stream of 100 bytes asks for 100, one of 4096 asks for 512.
    ULONG wanted = element.size < STREAM_PREVIEW_BYTES ? static_cast<ULONG>(element.size) : STREAM_PREVIEW_BYTES;
    BYTE bytes[STREAM_PREVIEW_BYTES];
    ULONG got = 0;
    // Stays a failure when the seek below fails, so that case ends as NotRead.
    HRESULT read = E_FAIL;

    IStream* stream = nullptr;
    HRESULT opened = holder->OpenStream(element.name.c_str(), nullptr, INNER_MODE, 0, &stream);
    if (SUCCEEDED(opened) && stream != nullptr) {
        read = stream->Read(bytes, wanted, &got);
        stream->Release();
    } else if (opened == STG_E_ACCESSDENIED && IsHeldElement(doc, holder, element.name.c_str(), false)) {
        // The held stream may stand at any position, so it is rewound first; the read then leaves
        // it just past the preview.
        LARGE_INTEGER start = {};
        if (SUCCEEDED(doc->pMain->Seek(start, STREAM_SEEK_SET, nullptr)))
            read = doc->pMain->Read(bytes, wanted, &got);
    } else {
        element.preview = StreamPreview::NotOpened;
        return;
    }
    if (FAILED(read)) {
        element.preview = StreamPreview::NotRead;
        return;
    }
    // An empty stream ends here with an empty head and still counts as Read.
    element.head.assign(bytes, bytes + std::min(got, wanted));
}

std::vector<StorageElement> ReadLevel(const DocFile* doc, IStorage* storage, int depth)
{
    std::vector<StorageElement> elements;
    // The starting storage is depth 0, so depths 0 to 31 are listed and a storage deeper than that
    // shows no children.
    if (depth >= MAX_STORAGE_DEPTH)
        return elements;
    IEnumSTATSTG* listed = nullptr;
    if (FAILED(storage->EnumElements(0, nullptr, 0, &listed)) || listed == nullptr)
        return elements;
    STATSTG stat;
    while (listed->Next(1, &stat, nullptr) == S_OK) {
        if (stat.pwcsName == nullptr)
            continue;
        StorageElement element;
        element.name = stat.pwcsName;
        element.type = stat.type;
        element.size = stat.cbSize.QuadPart;
        if (element.type == STGTY_STORAGE)
            ReadSubStorage(doc, storage, element, depth);
        else
            ReadStreamHead(doc, storage, element);
        // The element has its own copy of the name, so the enumerator's can go.
        CoTaskMemFree(stat.pwcsName);
        elements.push_back(std::move(element));
    }
    listed->Release();
    return elements;
}
}

bool ReadRootClassId(const DocFile* doc, StorageClassId* id)
{
    STATSTG stat = {};
    // STATFLAG_NONAME leaves out the name, so there is nothing to free.
    if (FAILED(doc->pRoot->Stat(&stat, STATFLAG_NONAME)))
        return false;
    const CLSID& clsid = stat.clsid;
    id->data1 = clsid.Data1;
    id->data2 = clsid.Data2;
    id->data3 = clsid.Data3;
    std::copy(clsid.Data4, clsid.Data4 + sizeof id->data4, id->data4);
    return true;
}

std::vector<StorageElement> ReadStorageElements(const DocFile* doc, IStorage* storage)
{
    return ReadLevel(doc, storage, 0);
}
