#include "recorded_text.h"

#include <vector>

namespace {
struct Mark
{
    size_t position;
    int value;
};

// The mark's value of a special character, -1 for any other.
int MarkValue(WCHAR c)
{
    int low = c & 0xFF;
    switch (c >> 8) {
    case 0xFB: return low;
    case 0xFC: return low + 256;
    case 0xFD: return low + 1024;
    }
    return -1;
}
}

bool EncodeRecordedText(LPCWSTR text, NarrowTextCopy narrow, std::string* encoded)
{
    std::vector<WCHAR> plain;
    std::vector<Mark> marks;
    // Every character up to the terminator is examined, the last one too.
    for (size_t i = 0; text[i] != 0; i++) {
        WCHAR c = text[i];
        int value = MarkValue(c);
        if (value >= 0) {
            marks.push_back({i, value});
            c = '~';
        }
        plain.push_back(c);
    }
    if (plain.size() > kRecordedTextLimit)
        return false;
    plain.push_back(0);
    std::vector<char> narrowed(plain.size());
    narrow(plain.data(), narrowed.data());
    std::string result = narrowed.data();
    // From the last mark to the first, so the earlier positions stay valid;
    // the tilde that replaced the character closes the mark.
    for (auto mark = marks.rbegin(); mark != marks.rend() && mark->position < result.size(); ++mark)
        result.insert(mark->position, "~~" + std::to_string(mark->value) + "~");
    if (result.size() > kRecordedTextLimit)
        return false;
    *encoded = result;
    return true;
}
