/*
 * Opens a document either as a plain file handle or as a stream inside a compound file, and reads,
 * seeks and closes it the same way for both. The path is converted and tested first; a compound
 * file must then pass the structure check before its storage is opened. Which of the two a record
 * holds is told by pMain alone, and the read, seek and close functions branch on it. A record owns
 * its handle or its three interfaces until CloseDocFile, after which the pointer is dead.
 */
#include "doc_file.h"

#include "inspector/seam/compound_check.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {
constexpr int NAME_UNITS = 260;
// Sharing with writers is accepted for a root opened for reading only in transacted mode; elements
// inside a storage must be opened exclusively, hence the second mode.
constexpr DWORD ROOT_MODE = STGM_READ | STGM_SHARE_DENY_NONE | STGM_TRANSACTED;
constexpr DWORD INNER_MODE = STGM_READ | STGM_SHARE_EXCLUSIVE;

DocFile* NewDocFile()
{
    // Zeroed memory matters: pMain stays null unless OpenCompoundDoc sets it, which is what marks
    // a plain file.
    return static_cast<DocFile*>(std::calloc(1, sizeof(DocFile)));
}

// The ANSI code page's own conversion: a byte-by-byte widening would give
// wrong names for every character outside ASCII and Latin-1's common range.
bool PathToWide(LPCSTR path, WCHAR* out)
{
    // The length -1 converts the terminator too. An invalid byte or a result longer than MAX_PATH
    // gives 0, hence false.
    return MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, out, MAX_PATH) > 0;
}

// The system's own elements (names starting with 0x01, 0x05, ...) do not count.
bool IsUserElementName(const WCHAR* name)
{
    // Only the low byte of the first character is tested, so an empty name is not counted either.
    return name != nullptr && (name[0] & 0xFF) >= 0x20;
}

void FreeTaskMemory(void* block)
{
    IMalloc* malloc = nullptr;
    if (SUCCEEDED(CoGetMalloc(1, &malloc))) {
        malloc->Free(block);
        malloc->Release();
    }
}

// For files whose storage and stream carry other names: exactly one storage
// and one stream (besides the system's own) are taken as the document's.
BOOL FindSoleElements(IStorage* root, WCHAR* storageName, WCHAR* streamName, int cch)
{
    // Both names may be overwritten even when the result is FALSE, so they are usable only after
    // TRUE. Two storages and one stream, for example, leave the last storage's name behind and
    // return FALSE.
    if (root == nullptr)
        return FALSE;
    IEnumSTATSTG* elements = nullptr;
    if (FAILED(root->EnumElements(0, nullptr, 0, &elements)) || elements == nullptr)
        return FALSE;

    int storages = 0;
    int streams = 0;
    STATSTG element;
    while (elements->Next(1, &element, nullptr) == S_OK) {
        if (IsUserElementName(element.pwcsName)) {
            if (element.type == STGTY_STORAGE) {
                ++storages;
                std::wcsncpy(storageName, element.pwcsName, cch);
            } else if (element.type == STGTY_STREAM) {
                ++streams;
                std::wcsncpy(streamName, element.pwcsName, cch);
            }
        }
        // The enumerator allocates each name for its caller, so skipped elements must be freed as
        // well.
        FreeTaskMemory(element.pwcsName);
    }
    elements->Release();
    return storages == 1 && streams == 1;
}

// The file's own bytes, checked before the storage functions read them.
bool StructureIsSound(const WCHAR* widePath)
{
    HANDLE file = CreateFileW(widePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // A read cut short by the file's end succeeds with a smaller count; comparing got with count
    // turns that into the false CompoundReader promises.
    auto read = [file](uint64_t offset, void* buffer, uint32_t count) {
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(offset);
        DWORD got = 0;
        return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) && ReadFile(file, buffer, count, &got, nullptr) &&
               got == count;
    };
    LARGE_INTEGER size;
    bool sound = GetFileSizeEx(file, &size) && CompoundStructureIsSound(static_cast<uint64_t>(size.QuadPart), read);
    CloseHandle(file);
    return sound;
}

DocFile* OpenCompoundDoc(const WCHAR* widePath)
{
    WCHAR storageName[NAME_UNITS] = L"Brindle_OBJECTS";
    WCHAR streamName[NAME_UNITS] = L"Brindle_MAIN";

    IStorage* root = nullptr;
    if (FAILED(StgOpenStorage(widePath, nullptr, ROOT_MODE, nullptr, 0, &root)) || root == nullptr)
        return nullptr;

    IStorage* objects = nullptr;
    // The first attempt uses the preset names. If it fails, the search replaces both names
    // together, and the second attempt and the stream opened below use what it found.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (SUCCEEDED(root->OpenStorage(storageName, nullptr, INNER_MODE, nullptr, 0, &objects)))
            break;
        objects = nullptr;
        if (attempt == 1 || !FindSoleElements(root, storageName, streamName, NAME_UNITS))
            break;
    }
    if (objects == nullptr) {
        root->Release();
        return nullptr;
    }

    // The main stream lives in the root, beside the objects storage.
    IStream* main = nullptr;
    if (FAILED(root->OpenStream(streamName, nullptr, INNER_MODE, 0, &main)) || main == nullptr) {
        objects->Release();
        root->Release();
        return nullptr;
    }

    DocFile* doc = NewDocFile();
    if (doc == nullptr) {
        main->Release();
        objects->Release();
        root->Release();
        return nullptr;
    }
    // The three references pass to the record here and are released by CloseCompoundDoc; each
    // earlier exit had to release its own.
    doc->pRoot = root;
    doc->pObjects = objects;
    doc->pMain = main;
    return doc;
}

DocFile* OpenPlainDoc(LPCSTR path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return nullptr;
    DocFile* doc = NewDocFile();
    if (doc == nullptr) {
        CloseHandle(file);
        return nullptr;
    }
    doc->hFile = file;
    return doc;
}

int StreamRead(DocFile* doc, void* buffer, int count)
{
    ULONG read = 0;
    if (doc->pMain->Read(buffer, static_cast<ULONG>(count), &read) != S_OK)
        return -1;
    return static_cast<int>(read);
}

LONG StreamSeek(DocFile* doc, LONG offset, UINT origin)
{
    LARGE_INTEGER move;
    // The sign is kept in the wider type, so -10 with origin 2 lands ten bytes before the end.
    move.QuadPart = offset;
    ULARGE_INTEGER position;
    if (doc->pMain->Seek(move, origin & 0xFFFF, &position) != S_OK)
        return -1;
    return static_cast<LONG>(position.LowPart);
}

// Every interface is released and the record freed even when a count is
// left: the caller forgets the pointer, so keeping anything would leak it.
int CloseCompoundDoc(DocFile* doc)
{
    int result = 0;
    // Release returns the references left. A count on the stream or the root makes the result -1,
    // while one on the objects storage is ignored.
    if (doc->pMain->Release() != 0)
        result = -1;
    if (doc->pObjects != nullptr)
        doc->pObjects->Release();
    if (doc->pRoot != nullptr && doc->pRoot->Release() != 0)
        result = -1;
    std::free(doc);
    return result;
}
}

DocFile* OpenDocFile(LPCSTR path, UINT flags)
{
    // At most 259 bytes pass, which with the terminator fill widePath exactly.
    if ((flags & DOC_READ) == 0 || std::strlen(path) >= MAX_PATH)
        return nullptr;
    WCHAR widePath[MAX_PATH];
    // A path that cannot be converted, or a file that is no storage, falls through to the plain
    // open. A compound file that fails the check is refused and not retried as a plain one.
    if (PathToWide(path, widePath) && StgIsStorageFile(widePath) == S_OK)
        return StructureIsSound(widePath) ? OpenCompoundDoc(widePath) : nullptr;
    return OpenPlainDoc(path);
}

int DocRead(DocFile* doc, void* buffer, int count)
{
    if (IsCompoundDoc(doc))
        return StreamRead(doc, buffer, count);
    DWORD read = 0;
    // At the end of the file ReadFile succeeds with a count of 0, so the end stays distinct from
    // the error result.
    if (!ReadFile(doc->hFile, buffer, static_cast<DWORD>(count), &read, nullptr))
        return -1;
    return static_cast<int>(read);
}

LONG DocSeek(DocFile* doc, LONG offset, UINT origin)
{
    if (IsCompoundDoc(doc))
        return StreamSeek(doc, offset, origin);
    DWORD position = SetFilePointer(doc->hFile, offset, nullptr, origin & 0xFFFF);
    return position == INVALID_SET_FILE_POINTER ? -1 : static_cast<LONG>(position);
}

int CloseDocFile(DocFile* doc)
{
    if (IsCompoundDoc(doc))
        return CloseCompoundDoc(doc);
    // The record is freed even if closing the handle fails; the failure shows only in the result,
    // 1.
    BOOL closed = CloseHandle(doc->hFile);
    std::free(doc);
    return closed ? 0 : 1;
}
