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

size_t AppendReturnedBytes(char* out, size_t size, const BYTE* bytes, size_t total)
{
    size_t length = strlen(out);
    size_t space = size - 1 - length;
    size_t read = total < space ? total : space;
    if (read > 0)
        memcpy(out + length, bytes, read);
    size_t text = strnlen(out + length, read);
    out[length + text] = '\0';
    // Cut when the text goes on past what fits; an unterminated datum that
    // fits whole is shown whole.
    bool cut = text == read && total > read;
    if (cut && space >= sizeof CUT_MARK - 1)
        memcpy(out + length + text - (sizeof CUT_MARK - 1), CUT_MARK, sizeof CUT_MARK - 1);
    return length + text;
}
