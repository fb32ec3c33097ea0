#pragma once
// The storages and streams of an open compound file, as the Info page's tree
// shows them: each element's name, type and size, a storage's own elements
// and a stream's first bytes. Only the Windows build opens compound files;
// the native build reads every file as a plain file, so it finds none.
#include "inspector/docformat/decoder_types.h"

#include <cstdint>
#include <string>
#include <vector>

// The most of a stream that is read for its preview.
constexpr DWORD STREAM_PREVIEW_BYTES = 512;
// The type of a storage, as the storage calls give it (STGTY_STORAGE).
constexpr DWORD ELEMENT_STORAGE = 1;

enum class StreamPreview
{
    Read,       // head holds the stream's first bytes
    NotOpened,  // the stream could not be opened
    NotRead,    // it opened, but the read failed
};

struct StorageElement
{
    std::basic_string<WCHAR> name;
    DWORD type;     // ELEMENT_STORAGE, or a stream (or other element) type
    uint64_t size;  // as the storage states it
    // Every element but a storage is read as a stream.
    StreamPreview preview = StreamPreview::Read;
    std::vector<BYTE> head;                // at most STREAM_PREVIEW_BYTES
    std::vector<StorageElement> children;  // a storage's own elements
};

// A class id as the storage calls give it.
struct StorageClassId
{
    DWORD data1;
    WORD data2;
    WORD data3;
    BYTE data4[8];
};

// The class id of the compound file's root; false when it cannot be read.
bool ReadRootClassId(const DocFile* doc, StorageClassId* id);
// The elements of storage (doc->pRoot for the whole file) in the order it
// lists them, each storage with its own down to 32 levels. Where an open is
// refused as already open, only the storage or stream the DocFile holds may
// stand in for it.
std::vector<StorageElement> ReadStorageElements(const DocFile* doc, IStorage* storage);
