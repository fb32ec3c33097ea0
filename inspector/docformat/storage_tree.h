#pragma once
// The Info page's class-id label and the tree of a compound file's storages
// and streams, each stream with a hex preview. The seam reads the storages;
// a plain file has none.
#include "decoder_types.h"
#include "hex_dump.h"
#include "../seam/storage_elements.h"

#include <string>
#include <vector>

// Plain file: the label by file type, empty for other types (the label keeps
// its text). Compound file: the root's class id, or why it is not shown.
std::string StorageLabel(const DocFile* doc, const PrefixHeader* header);
// Every element of a compound file into the tree; nothing for a plain file.
void ListStorageTree(const DocFile* doc, HWND tree);
// The elements as items under parent: a storage's own elements below it, a
// stream's first bytes as hex lines below the stream.
void ListStorageElements(HWND tree, HTREEITEM parent, const std::vector<StorageElement>& elements);
// Keeps the low byte of each character up to the first whose low byte is 0;
// at most size - 1 characters.
void NarrowElementName(const WCHAR* name, char* narrow, size_t size);
