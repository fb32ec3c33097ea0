#include "samples/vo7dde/returned_text.h"

#include <cstring>

namespace {
const char CUT_MARK[] = "...";
}

size_t AppendText(char* out, size_t size, const char* text)
{
    size_t length = strlen(out);
    size_t copied = strnlen(text, size - 1 - length);
    memcpy(out + length, text, copied);
    out[length + copied] = '\0';
    return length + copied;
}

size_t AppendData(char* out, size_t size, HDDEDATA data)
{
    size_t length = strlen(out);
    size_t space = size - 1 - length;
    DWORD total = DdeGetData(data, nullptr, 0, 0);
    DWORD read = DdeGetData(data, reinterpret_cast<LPBYTE>(out + length), static_cast<DWORD>(space), 0);
    size_t text = strnlen(out + length, read);
    out[length + text] = '\0';
    // Cut when the text goes on past what was read; an unterminated datum
    // that fits whole is shown whole.
    bool cut = text == read && total > read;
    if (cut && space >= sizeof CUT_MARK - 1)
        memcpy(out + length + text - (sizeof CUT_MARK - 1), CUT_MARK, sizeof CUT_MARK - 1);
    return length + text;
}

void FormatReturnedText(char* out, size_t size, const char* item, HDDEDATA data)
{
    out[0] = '\0';
    AppendText(out, size, item);
    AppendText(out, size, "\nReturned:\n");
    if (data != nullptr)
        AppendData(out, size, data);
}
