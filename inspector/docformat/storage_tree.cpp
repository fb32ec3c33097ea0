#include "storage_tree.h"

#include "dump_sinks.h"

#include <cstdio>

namespace {
constexpr size_t NAME_SIZE = 64;
// The tree's picture of a closed storage or stream.
constexpr int TREE_IMAGE_CLOSED = 0;

const char* ElementTypeName(DWORD type)
{
    static const char* const names[] = {"", "Storage", "Stream", "ILockBytes", "Property"};
    return type < sizeof names / sizeof names[0] ? names[type] : "";
}

std::string ClassIdLabel(const StorageClassId& id)
{
    if (id.data1 == 0)
        return "Error, invalid or no Class ID.";
    char text[40];
    std::snprintf(text, sizeof text, "%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  static_cast<unsigned long>(id.data1), id.data2, id.data3, id.data4[0], id.data4[1],
                  id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
    return text;
}

HTREEITEM AddElementItem(HWND tree, HTREEITEM parent, const StorageElement& element)
{
    char name[NAME_SIZE];
    NarrowElementName(element.name.c_str(), name, sizeof name);
    const char* type = ElementTypeName(element.type);
    int size = static_cast<int>(static_cast<DWORD>(element.size));
    char text[NAME_SIZE + 48];
    WCHAR first = element.name.c_str()[0];
    if (first != 0 && first < 0x20)
        std::snprintf(text, sizeof text, "(0x%02X)'%s', Type: %s, Size: %d", static_cast<unsigned>(first), name + 1,
                      type, size);
    else
        std::snprintf(text, sizeof text, "'%s', Type: %s, Size: %d", name, type, size);
    // Closed picture, also when selected: the Info page swaps both on expand.
    return SeamTreeInsertItem(tree, parent, text, TREE_IMAGE_CLOSED);
}

// At most STREAM_PREVIEW_BYTES of the stream as hex lines under its item.
void PreviewStream(HWND tree, HTREEITEM item, const StorageElement& element)
{
    if (element.preview == StreamPreview::NotOpened) {
        AddTreeItem(tree, item, "I/O Error, opening stream");
        return;
    }
    if (element.preview == StreamPreview::NotRead)
        return;

    DumpHexLines(static_cast<WORD>(element.head.size()), element.head.data(), nullptr, tree, item);
    if (element.size > STREAM_PREVIEW_BYTES) {
        DWORD hidden = static_cast<DWORD>(element.size - STREAM_PREVIEW_BYTES);
        char text[80];
        std::snprintf(text, sizeof text, "  *** %d (0x%X) BYTES OF DATA -NOT- DISPLAYED ***", static_cast<int>(hidden),
                      static_cast<unsigned>(hidden));
        AddTreeItem(tree, item, text);
    }
}
}

std::string StorageLabel(const DocFile* doc, const PrefixHeader* header)
{
    if (doc->pRoot == nullptr) {
        if (IsDocumentType(header->fileType))
            return "File is a Lexaro 6.x format.";
        if (header->fileType == FILETYPE_GRAPHICS)
            return "File is a LXG 2.x format.";
        return "";
    }
    StorageClassId id;
    if (!ReadRootClassId(doc, &id))
        return "Error querying Class ID";
    return ClassIdLabel(id);
}

void ListStorageTree(const DocFile* doc, HWND tree)
{
    if (doc->pRoot != nullptr)
        ListStorageElements(tree, nullptr, ReadStorageElements(doc, doc->pRoot));
}

void ListStorageElements(HWND tree, HTREEITEM parent, const std::vector<StorageElement>& elements)
{
    for (const StorageElement& element : elements) {
        HTREEITEM item = AddElementItem(tree, parent, element);
        if (element.type == ELEMENT_STORAGE)
            ListStorageElements(tree, item, element.children);
        else
            PreviewStream(tree, item, element);
    }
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
