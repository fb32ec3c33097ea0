#include "window_title.h"

namespace {
// The format part of the title, by file type; NULL for types without one.
LPCSTR FormatOf(BYTE fileType, bool compound)
{
    switch (fileType) {
    case FILETYPE_DOCUMENT:
    case FILETYPE_SET:
        return compound ? " (LX 7.0 format) - " : " (LX 6.0 format) - ";
    case FILETYPE_GRAPHICS:
        return compound ? " (LXG 3.0 format) - " : " (LXG 2.x format) - ";
    default:
        return nullptr;
    }
}
}

CString BuildWindowTitle(const CString& caption, const CString* path, BYTE fileType, bool compound)
{
    if (path == nullptr)
        return caption;
    LPCSTR format = FormatOf(fileType, compound);
    if (format == nullptr)
        return caption;
    int slash = path->ReverseFind('\\');
    CString name = slash >= 0 ? path->Mid(slash + 1) : *path;
    return name + format + caption;
}
