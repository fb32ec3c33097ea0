#pragma once
// The Info page's class-id label and the tree of a compound file's storages
// and streams, each stream with a hex preview. Windows only: it reads the
// storages themselves.
#include "decoder_types.h"
#include "hex_dump.h"

// Plain file: a label by file type and no tree. Compound file: the root's
// class id on the label and every element of the file in the tree.
void ShowStorageInfo(DocFile* doc, HWND label, CTreeCtrl* tree, const PrefixHeader* header);

void ListStorageTree(DocFile* doc, CTreeCtrl* tree, IStorage* storage, HTREEITEM parent);
HTREEITEM AddElementItem(CTreeCtrl* tree, HTREEITEM parent, const STATSTG& element);
// Keeps the low byte of each character up to the first whose low byte is 0;
// at most size - 1 characters.
void NarrowElementName(const WCHAR* name, char* narrow, size_t size);
// At most 512 bytes of the stream as hex lines under its item.
void PreviewStream(DocFile* doc, CTreeCtrl* tree, const STATSTG& element, HTREEITEM item, IStorage* holder);
