#include "storage_tree.h"

#include "dump_sinks.h"
#include "../../framework/tree_ctrl.h"

#include <cstdio>
#include <cwchar>

namespace {
constexpr DWORD INNER_MODE = STGM_READ | STGM_SHARE_EXCLUSIVE;
constexpr ULONG PREVIEW_BYTES = 512;
// Real files nest two or three levels; a damaged directory must not take
// the recursion down with it.
constexpr int MAX_STORAGE_DEPTH = 32;
constexpr size_t NAME_SIZE = 64;

const char* ElementTypeName(DWORD type)
{
    static const char* const names[] = {"", "Storage", "Stream", "ILockBytes", "Property"};
    return type < sizeof names / sizeof names[0] ? names[type] : "";
}

// Whether element names the storage or stream that the DocFile holds open.
// Only those may stand in for an open that is refused as already open: any
// other refusal would show the wrong data, or recurse without end.
bool IsHeldElement(const DocFile* doc, IStorage* holder, const WCHAR* name, bool storage)
{
    if (holder != doc->pRoot)
        return false;
    STATSTG held = {};
    HRESULT result = storage ? doc->pObjects->Stat(&held, STATFLAG_DEFAULT)
                             : doc->pMain->Stat(&held, STATFLAG_DEFAULT);
    if (FAILED(result))
        return false;
    bool same = held.pwcsName != nullptr && std::wcscmp(held.pwcsName, name) == 0;
    CoTaskMemFree(held.pwcsName);
    return same;
}

void ListStorageLevel(DocFile* doc, CTreeCtrl* tree, IStorage* storage, HTREEITEM parent, int depth);

void ListSubStorage(DocFile* doc, CTreeCtrl* tree, IStorage* holder, const STATSTG& element, HTREEITEM item,
                    int depth)
{
    IStorage* child = nullptr;
    HRESULT result = holder->OpenStorage(element.pwcsName, nullptr, INNER_MODE, nullptr, 0, &child);
    if (SUCCEEDED(result) && child != nullptr) {
        ListStorageLevel(doc, tree, child, item, depth + 1);
        child->Release();
    } else if (result == STG_E_ACCESSDENIED && IsHeldElement(doc, holder, element.pwcsName, true)) {
        ListStorageLevel(doc, tree, doc->pObjects, item, depth + 1);
    }
}

void ListStorageLevel(DocFile* doc, CTreeCtrl* tree, IStorage* storage, HTREEITEM parent, int depth)
{
    if (depth >= MAX_STORAGE_DEPTH)
        return;
    IEnumSTATSTG* elements = nullptr;
    if (FAILED(storage->EnumElements(0, nullptr, 0, &elements)) || elements == nullptr)
        return;
    STATSTG element;
    while (elements->Next(1, &element, nullptr) == S_OK) {
        if (element.pwcsName == nullptr)
            continue;
        HTREEITEM item = AddElementItem(tree, parent, element);
        if (element.type == STGTY_STORAGE)
            ListSubStorage(doc, tree, storage, element, item, depth);
        else
            PreviewStream(doc, tree, element, item, storage);
        CoTaskMemFree(element.pwcsName);
    }
    elements->Release();
}

void ShowClassId(IStorage* root, HWND label)
{
    STATSTG stat = {};
    if (FAILED(root->Stat(&stat, STATFLAG_NONAME))) {
        SetWindowTextA(label, "Error querying Class ID");
        return;
    }
    const CLSID& id = stat.clsid;
    if (id.Data1 == 0) {
        SetWindowTextA(label, "Error, invalid or no Class ID.");
        return;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned long>(id.Data1), id.Data2, id.Data3, id.Data4[0], id.Data4[1],
                  id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
    SetWindowTextA(label, text);
}
}

void ShowStorageInfo(DocFile* doc, HWND label, CTreeCtrl* tree, const PrefixHeader* header)
{
    if (doc->pRoot == nullptr) {
        if (IsDocumentType(header->fileType))
            SetWindowTextA(label, "File is a Lexaro 6.x format.");
        else if (header->fileType == FILETYPE_GRAPHICS)
            SetWindowTextA(label, "File is a LXG 2.x format.");
        return;
    }
    ShowClassId(doc->pRoot, label);
    ListStorageTree(doc, tree, doc->pRoot, nullptr);
}

void ListStorageTree(DocFile* doc, CTreeCtrl* tree, IStorage* storage, HTREEITEM parent)
{
    ListStorageLevel(doc, tree, storage, parent, 0);
}

HTREEITEM AddElementItem(CTreeCtrl* tree, HTREEITEM parent, const STATSTG& element)
{
    char name[NAME_SIZE];
    NarrowElementName(element.pwcsName, name, sizeof name);
    const char* type = ElementTypeName(element.type);
    int size = static_cast<int>(element.cbSize.LowPart);
    char text[NAME_SIZE + 48];
    WCHAR first = element.pwcsName[0];
    if (first != 0 && first < 0x20)
        std::snprintf(text, sizeof text, "(0x%02X)'%s', Type: %s, Size: %d", static_cast<unsigned>(first), name + 1,
                      type, size);
    else
        std::snprintf(text, sizeof text, "'%s', Type: %s, Size: %d", name, type, size);
    // Closed picture, also when selected: the Info page swaps both on expand.
    return tree->InsertItem(text, 0, 0, parent, TVI_LAST);
}

void NarrowElementName(const WCHAR* name, char* narrow, size_t size)
{
    size_t length = 0;
    while (length + 1 < size && (name[length] & 0xFF) != 0) {
        narrow[length] = static_cast<char>(name[length] & 0xFF);
        ++length;
    }
    narrow[length] = '\0';
}

void PreviewStream(DocFile* doc, CTreeCtrl* tree, const STATSTG& element, HTREEITEM item, IStorage* holder)
{
    ULONG wanted = element.cbSize.QuadPart < PREVIEW_BYTES ? element.cbSize.LowPart : PREVIEW_BYTES;
    BYTE bytes[PREVIEW_BYTES];
    ULONG got = 0;
    HRESULT read = E_FAIL;

    IStream* stream = nullptr;
    HRESULT opened = holder->OpenStream(element.pwcsName, nullptr, INNER_MODE, 0, &stream);
    if (SUCCEEDED(opened) && stream != nullptr) {
        read = stream->Read(bytes, wanted, &got);
        stream->Release();
    } else if (opened == STG_E_ACCESSDENIED && IsHeldElement(doc, holder, element.pwcsName, false)) {
        LARGE_INTEGER start = {};
        if (SUCCEEDED(doc->pMain->Seek(start, STREAM_SEEK_SET, nullptr)))
            read = doc->pMain->Read(bytes, wanted, &got);
    } else {
        AddTreeItem(tree, item, "I/O Error, opening stream");
        return;
    }
    if (FAILED(read))
        return;

    DumpHexLines(static_cast<WORD>(got), bytes, nullptr, tree, item);
    if (element.cbSize.QuadPart > PREVIEW_BYTES) {
        DWORD hidden = static_cast<DWORD>(element.cbSize.QuadPart - PREVIEW_BYTES);
        char text[80];
        std::snprintf(text, sizeof text, "  *** %d (0x%X) BYTES OF DATA -NOT- DISPLAYED ***", static_cast<int>(hidden),
                      static_cast<unsigned>(hidden));
        AddTreeItem(tree, item, text);
    }
}
