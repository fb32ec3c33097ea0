// Native build: every file is a plain file, read through POSIX.
#include "doc_file.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The descriptor is kept in hFile, offset by one so that 0 stays "none".
int DescriptorOf(const DocFile* doc)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(doc->hFile)) - 1;
}
}

DocFile* OpenDocFile(LPCSTR path, UINT flags)
{
    // Flags without DOC_READ are refused before anything is opened.
    if ((flags & DOC_READ) == 0)
        return nullptr;
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return nullptr;
    struct stat info;
    // A read-only open also succeeds on a directory, so anything but a regular file is closed
    // again here.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return nullptr;
    }
    // The zeroed record leaves pMain null, so IsCompoundDoc answers false for it.
    DocFile* doc = static_cast<DocFile*>(std::calloc(1, sizeof(DocFile)));
    if (doc == nullptr) {
        close(fd);
        return nullptr;
    }
    // Descriptor 0 is stored as 1, and DescriptorOf takes the one off again.
    doc->hFile = reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd) + 1);
    return doc;
}

int DocRead(DocFile* doc, void* buffer, int count)
{
    ssize_t got = read(DescriptorOf(doc), buffer, static_cast<size_t>(count));
    return got < 0 ? -1 : static_cast<int>(got);
}

LONG DocSeek(DocFile* doc, LONG offset, UINT origin)
{
    static const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // Only the low 16 bits count: 0x10002 seeks from the end, while 3 is refused before it can
    // index past the table.
    if ((origin & 0xFFFF) > 2)
        return -1;
    off_t position = lseek(DescriptorOf(doc), offset, whence[origin & 0xFFFF]);
    return position < 0 ? -1 : static_cast<LONG>(position);
}

int CloseDocFile(DocFile* doc)
{
    int result = close(DescriptorOf(doc)) == 0 ? 0 : 1;
    std::free(doc);
    return result;
}
