#include "document_walker.h"

#include "decoder_state.h"
#include "fixed_length_codes.h"
#include "packet_list.h"
#include "single_byte_codes.h"
#include "text_run.h"
#include "variable_functions.h"
#include "../seam/doc_file.h"

#include <cstdio>
#include <cstring>

namespace {
// The walk reads the file once, front to back, through this window. A code
// that straddles the window's end keeps its first bytes, which move to the
// front, and the rest is read behind them: no byte is read twice.
constexpr DWORD WALK_BUFFER_SIZE = 64 * 1024;
static_assert(WALK_BUFFER_SIZE >= WALK_CHUNK_SIZE, "a whole function fits in the window");

BYTE g_walkBuffer[WALK_BUFFER_SIZE];

constexpr DWORD FUNCTION_HEADER = 4;  // group, subfunction, u16 size
constexpr DWORD FUNCTION_TRAILER = 3;

struct Window
{
    DocFile* doc;
    DWORD start;  // file offset of g_walkBuffer[0]
    DWORD count;  // bytes read into the buffer
    DWORD pos;    // the current byte
    bool atEnd;   // nothing more to read: the end of the file, or a failed read
    bool failed;  // a read failed
};

DWORD Available(const Window& window)
{
    return window.count - window.pos;
}

// Reads behind what the window holds until it is full or the file ends.
void ReadMore(Window& window)
{
    while (window.count < WALK_BUFFER_SIZE) {
        int got = DocRead(window.doc, g_walkBuffer + window.count, static_cast<int>(WALK_BUFFER_SIZE - window.count));
        if (got <= 0) {
            window.atEnd = true;
            window.failed = got < 0;
            return;
        }
        window.count += static_cast<DWORD>(got);
    }
}

// Makes at least wanted bytes from the current one available, unless the file
// ends first. False when they are missing because a read failed: that ends the
// walk as the end of the file would, with no message.
bool Ensure(Window& window, DWORD wanted)
{
    if (Available(window) >= wanted)
        return true;
    if (window.atEnd)
        return !window.failed;
    DWORD kept = Available(window);
    std::memmove(g_walkBuffer, g_walkBuffer + window.pos, kept);
    window.start += window.pos;
    window.count = kept;
    window.pos = 0;
    ReadMore(window);
    return Available(window) >= wanted || !window.failed;
}

WORD WordAt(const BYTE* bytes, DWORD at)
{
    return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

enum class Step
{
    next,     // go on with the byte at the window's position
    end,      // nothing more to read: flush an active run, result 0
    done,     // the detail dump is complete: result 0
    corrupt,  // a framing error was reported: result 1
};

// With no list (the recount) a list-mode walk skips the lines of plain codes:
// they would go nowhere. Only the invalid-text markers still pass their line
// to AddCodeLine, which closes the invalid text after an end marker.
struct Walk
{
    Window window;
    HWND list;
    BOOL detail;
    DumpMode mode;
    DWORD mask1;
    DWORD mask2;
    PacketCounts* counts;
    TextRun run;
};

DWORD CurrentOffset(const Walk& walk)
{
    return walk.window.start + walk.window.pos;
}

// Framing errors go to the walk's list, or to the Corruption page in the recount.
void Report(const Walk& walk, const char* format, unsigned long value)
{
    char line[96];
    std::snprintf(line, sizeof line, format, value);
    AddLineOrFallback(walk.list, line);
}

Step ReportFunctionCorrupt(const Walk& walk, DWORD offset)
{
    Report(walk, "\nERROR.  File is corrupt at offset 0x%08lX\n\n", offset);
    return Step::corrupt;
}

Step ReportTrailerMismatch(const Walk& walk, DWORD offset, const BYTE* function, WORD size)
{
    AddLineOrFallback(walk.list, "Document corrupt");
    Report(walk, "\nOFFSET: 0x%4lX   ", offset);
    char line[64];
    std::snprintf(line, sizeof line, "Function: %02X%02X    Size %04x\n", function[0], function[1],
                  static_cast<unsigned>(size));
    AddLineOrFallback(walk.list, line);
    return Step::corrupt;
}

Step VariableLengthFunction(Walk& walk, BYTE group)
{
    Window& window = walk.window;
    DWORD offset = CurrentOffset(walk);
    if (!Ensure(window, FUNCTION_HEADER))
        return Step::end;
    if (Available(window) < FUNCTION_HEADER)
        return ReportFunctionCorrupt(walk, offset);
    WORD size = WordAt(g_walkBuffer + window.pos, 2);
    if (size > WALK_CHUNK_SIZE)
        return ReportFunctionCorrupt(walk, offset);
    if (!Ensure(window, size))
        return Step::end;
    if (Available(window) < size)
        return ReportFunctionCorrupt(walk, offset);

    const BYTE* function = g_walkBuffer + window.pos;
    DumpVariableFunction(function, walk.list, walk.detail, offset, walk.mode, walk.mask1, walk.mask2, walk.counts);
    if (walk.detail)
        return Step::done;
    if (size < FUNCTION_TRAILER || WordAt(function, size - FUNCTION_TRAILER) != size || function[size - 1] != group)
        return ReportTrailerMismatch(walk, offset, function, size);
    window.pos += size;
    return Step::next;
}

Step FixedLengthFunction(Walk& walk, BYTE code)
{
    Window& window = walk.window;
    DWORD offset = CurrentOffset(walk);
    WORD length = FixedLengthCodeSize(code);
    if (!Ensure(window, length))
        return Step::end;
    if (Available(window) < length) {
        Report(walk, "File is Corrupt at offset 0x%lX", offset + length);
        return Step::corrupt;
    }
    const BYTE* bytes = g_walkBuffer + window.pos;
    DumpFixedLengthCode(bytes, walk.list, offset, walk.detail, walk.mask1, walk.mask2);
    if (bytes[length - 1] != code) {
        Report(walk, "File is Corrupt at offset 0x%lX", offset + length);
        return Step::corrupt;
    }
    if (walk.detail)
        return Step::done;
    window.pos += length;
    return Step::next;
}

// The lines of the single-byte codes 0x01-0x20, formatted once: a document
// has one for every space.
struct SingleByteCodeLines
{
    char text[0x21][48];
    SingleByteCodeLines()
    {
        for (unsigned code = 1; code <= 0x20; ++code)
            std::snprintf(text[code], sizeof text[code], "Single byte Code 0x%02X   Mapped at Pos: %u\n", code, code);
    }
};

const char* SingleByteCodeLine(BYTE code)
{
    static const SingleByteCodeLines lines;
    return lines.text[code];
}

Step SingleByteCode(Walk& walk, BYTE code)
{
    if (walk.list != nullptr)
        AddCodeLine(walk.list, SingleByteCodeLine(code), CurrentOffset(walk), walk.detail, walk.mask1, walk.mask2,
                    code);
    if (walk.detail)
        return Step::done;
    ++walk.window.pos;
    return Step::next;
}

Step SingleByteFunction(Walk& walk, BYTE code)
{
    if (walk.detail) {
        char line[32];
        std::snprintf(line, sizeof line, "Single Byte Code: 0x%02X", code);
        EmitLine(walk.list, line);
        return Step::done;
    }
    if (walk.list != nullptr)
        AddCodeLine(walk.list, GetSingleByteName(code), CurrentOffset(walk), FALSE, walk.mask1, walk.mask2, code);
    ++walk.window.pos;
    return Step::next;
}

Step StrayZero(Walk& walk)
{
    if (walk.detail) {
        EmitLine(walk.list, "0x00, (document may be corrupt)");
        return Step::done;
    }
    // A run around the zero goes on: its line follows the zero's.
    if (walk.list != nullptr)
        AddCodeLine(walk.list, "Single Byte function: 0x00, (document may be corrupt)", CurrentOffset(walk), FALSE,
                    walk.mask1, walk.mask2, 0x00);
    ++walk.window.pos;
    return Step::next;
}

// With no list a list-mode walk (the recount) writes nothing for text, codes,
// single-byte functions, stray zeros and 0xFF, and a text run's flush writes
// nothing either: only the functions from 0xD0 to 0xFE count or report. The
// bytes before the next of them are passed over inside what the window holds.
void SkipUnlistedBytes(Window& window)
{
    DWORD pos = window.pos;
    const DWORD count = window.count;
    while (pos != count && (g_walkBuffer[pos] < 0xD0 || g_walkBuffer[pos] == 0xFF))
        ++pos;
    window.pos = pos;
}

Step HandleByte(Walk& walk)
{
    BYTE b = g_walkBuffer[walk.window.pos];
    if (b == 0x00)
        return StrayZero(walk);
    if (b >= 0x21 && b <= 0x80) {
        DWORD offset = CurrentOffset(walk);
        ++walk.window.pos;
        BOOL goOn = AppendToTextRun(walk.run, b, offset, walk.list, walk.detail, walk.mode, walk.mask1, walk.mask2);
        return goOn ? Step::next : Step::done;
    }
    if (b == 0xFF) {
        ++walk.window.pos;
        return Step::next;
    }
    if (walk.run.active && !FlushTextRun(walk.list, walk.detail, walk.mode, walk.run, FALSE, walk.mask1, walk.mask2))
        return Step::done;
    if (b <= 0x20)
        return SingleByteCode(walk, b);
    if (b <= 0xCF)
        return SingleByteFunction(walk, b);
    if (b <= 0xEF)
        return VariableLengthFunction(walk, b);
    return FixedLengthFunction(walk, b);
}

// Reads the index for its types and the prefix header for docOffset; what
// goes wrong there is the Prefix page's to show.
void ReadIndexQuietly(DocFile* doc, DumpMode mode)
{
    constexpr int READ_INDEX_ONLY = -2;
    DumpPacketList(doc, nullptr, READ_INDEX_ONLY, FALSE, mode);
}
}

WORD WalkDocumentArea(DocFile* doc, HWND list, DWORD offset, DumpMode mode, DWORD mask1, DWORD mask2,
                      PacketCounts* counts)
{
    Walk walk = {};
    walk.list = list;
    walk.detail = offset != 0;
    walk.mode = mode;
    walk.mask1 = mask1;
    walk.mask2 = mask2;
    walk.counts = counts;
    g_invalidTextState = 0;
    if (offset == 0)
        offset = g_header.docOffset;

    if (DocSeek(doc, static_cast<LONG>(offset), 0) == -1) {
        AddLineOrFallback(list, "Seek to beginning of Document failed.");
        return 1;
    }
    walk.window = {doc, offset, 0, 0, false, false};
    ReadMore(walk.window);
    if (walk.window.failed && walk.window.count == 0) {
        AddLineOrFallback(list, "Error reading data from file");
        return 1;
    }

    const bool unlisted = list == nullptr && !walk.detail;
    Step step = Step::next;
    while (step == Step::next) {
        if (unlisted)
            SkipUnlistedBytes(walk.window);
        if (Available(walk.window) == 0 && (!Ensure(walk.window, 1) || Available(walk.window) == 0))
            step = Step::end;
        else
            step = HandleByte(walk);
    }
    if (step == Step::corrupt)
        return 1;
    if (step == Step::end && walk.run.active)
        FlushTextRun(list, walk.detail, mode, walk.run, FALSE, mask1, mask2);
    return 0;
}

void ListCodes(DocFile* doc, HWND list, DumpMode mode, DWORD mask1, DWORD mask2)
{
    ReadIndexQuietly(doc, mode);
    WalkDocumentArea(doc, list, 0, mode, mask1, mask2, nullptr);
}

WORD ShowCodeDetails(DocFile* doc, HWND list, DWORD itemData, DumpMode mode)
{
    ReadIndexQuietly(doc, mode);
    return WalkDocumentArea(doc, list, itemData & LINE_TARGET_MASK, mode, FILTER_ALL.mask1, FILTER_ALL.mask2, nullptr);
}
