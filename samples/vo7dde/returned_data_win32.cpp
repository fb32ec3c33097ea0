#include "samples/vo7dde/returned_data.h"

#include "samples/vo7dde/returned_text.h"

#include <cstring>

size_t AppendData(char* out, size_t size, HDDEDATA data)
{
    DWORD total = 0;
    const BYTE* bytes = DdeAccessData(data, &total);
    if (bytes == nullptr)
        return strlen(out);
    size_t length = AppendReturnedBytes(out, size, bytes, total);
    DdeUnaccessData(data);
    return length;
}

void FormatReturnedText(char* out, size_t size, const char* item, HDDEDATA data)
{
    out[0] = '\0';
    AppendText(out, size, item);
    AppendText(out, size, "\nReturned:\n");
    if (data != nullptr)
        AppendData(out, size, data);
}
