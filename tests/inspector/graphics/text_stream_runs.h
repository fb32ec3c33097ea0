#pragma once
// Direct runs of the text-stream decoder over a body of bytes, and the
// function layouts its tests build those bodies from.
#include "record_runs.h"

#include "inspector/graphics/text_stream.h"

namespace text_stream_runs {
// A variable-length function: group, subfunction, size, the rest, then size and group again.
inline Bytes Function(BYTE group, BYTE subfunction, const Bytes& rest)
{
    unsigned size = static_cast<unsigned>(rest.size()) + 7;
    return ByteWriter().u8(group).u8(subfunction).u16(size).raw(rest).u16(size).u8(group).bytes;
}

// A platform function: flags byte, the non-deletable size, its body.
inline Bytes Platform(BYTE subfunction, const Bytes& body)
{
    return Function(0xE1, subfunction, ByteWriter().u8(0).u16(static_cast<unsigned>(body.size())).raw(body).bytes);
}

struct Decoded
{
    Lines lines;
    long consumed;
    int remaining;
};

inline Decoded Decode(const Bytes& body, BOOL verbose, int remaining)
{
    ResetGfxDecoder();
    OpenGfx gfx(body);
    LineCapture list;
    StartDirectRun(gfx, list.handle());
    g_gfxRecordEnd = static_cast<DWORD>(body.size());
    g_gfxVerbose = verbose;
    DecodeTextStream(&remaining);
    EXPECT_STREQ(g_gfxIndent, "");
    return {list.lines(), static_cast<long>(g_gfxPos), remaining};
}
}  // namespace text_stream_runs
