#include "text_stream.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "read_ahead.h"
#include "text_stream_functions.h"

#include <cstdio>
#include <cstring>

namespace {
enum TextCode : BYTE
{
    END_OF_TEXT = 0x00,
    SPACE = 0x80,
    SOFT_SPACE = 0x81,
    HYPHEN_AT_EOL = 0x83,
    SOFT_HYPHEN_AT_EOL = 0x84,
    END_OF_CENTER = 0x88,
    END_OF_ALIGN = 0x89,
    HARD_RETURN = 0xB9,
    HARD_RETURN_EOP = 0xCC,
    SOFT_RETURN = 0xBC,
    SOFT_RETURN_EOP = 0xCF,
    PARAGRAPH_GROUP = 0xD3,
    CHARACTER_GROUP = 0xD4,
    TAB_GROUP = 0xE0,
    PLATFORM_GROUP = 0xE1,
    EXTENDED_CHARACTER = 0xF0,
    ATTRIBUTE_ON = 0xF2,
    ATTRIBUTE_OFF = 0xF3,
};

// Set while characters are collected into the current text line.
bool g_inText = false;

void WritePending()
{
    EmitTreeLine(g_hGfxList, g_gfxLine);
    g_gfxLine[0] = '\0';
}

// Adds a piece to the pending text line; a line that would outgrow the
// buffer (less room for its closing line feed) is written out first and the
// text goes on in a new one.
void AppendPiece(const char* piece)
{
    if (!g_gfxVerbose)
        return;
    if (std::strlen(g_gfxLine) + std::strlen(piece) > GFX_LINE_SIZE - 2)
        WritePending();
    AppendGfxLine("%s", piece);
}

void Flush()
{
    if (g_inText && g_gfxVerbose) {
        AppendGfxLine("\n");
        WritePending();
    }
    g_inText = false;
}

void AddCharacter(BYTE c)
{
    if (!g_inText)
        EmitStreamLine("%sText", g_gfxIndent);
    char piece[2] = {static_cast<char>(c), '\0'};
    AppendPiece(piece);
    g_inText = true;
}

void AddSpace()
{
    AppendPiece(g_inText ? " " : g_gfxIndent);
    g_inText = true;
}

// A return keeps the decoder in text: the next characters need no new title.
void AddReturn(const char* marker)
{
    if (!g_inText)
        AppendPiece(g_gfxIndent);
    char piece[GFX_INDENT_SIZE + 16];
    std::snprintf(piece, sizeof piece, "%s\n%s", marker, g_gfxIndent);
    AppendPiece(piece);
    if (g_gfxVerbose)
        WritePending();
    g_inText = true;
}

// A function ends the text line before it; the number printers it uses
// leave their last line in the buffer, which must not reach the text.
void RunFunction(void (*decode)(int*), int* remaining)
{
    Flush();
    decode(remaining);
    g_gfxLine[0] = '\0';
}

void DecodeCode(BYTE code, int* remaining)
{
    switch (code) {
    case SPACE:
    case SOFT_SPACE:
        AddSpace();
        return;
    case HYPHEN_AT_EOL:
    case SOFT_HYPHEN_AT_EOL:
        Flush();
        EmitStreamLine("%sHyphen at EOL\n", g_gfxIndent);
        return;
    case END_OF_CENTER:
    case END_OF_ALIGN:
        Flush();
        EmitStreamLine("%sEnd of Center/Align\n", g_gfxIndent);
        return;
    case HARD_RETURN:
    case HARD_RETURN_EOP:
        AddReturn("<HRT>");
        return;
    case SOFT_RETURN:
    case SOFT_RETURN_EOP:
        AddReturn("<SRT>");
        return;
    case PARAGRAPH_GROUP:
        RunFunction(DecodeParagraphFunction, remaining);
        return;
    case CHARACTER_GROUP:
        RunFunction(DecodeCharacterFunction, remaining);
        return;
    case TAB_GROUP:
        RunFunction(DecodeTabFunction, remaining);
        return;
    case PLATFORM_GROUP:
        RunFunction(DecodePlatformFunction, remaining);
        return;
    case EXTENDED_CHARACTER:
        RunFunction(DecodeExtendedCharacter, remaining);
        return;
    case ATTRIBUTE_ON:
        RunFunction(DecodeAttributeOn, remaining);
        return;
    case ATTRIBUTE_OFF:
        RunFunction(DecodeAttributeOff, remaining);
        return;
    default:
        AddCharacter(code);
        return;
    }
}
}

void DecodeTextStream(int* remaining)
{
    Indent(INDENT_PUSH);
    g_gfxLine[0] = '\0';
    g_inText = false;
    // A wrong size inside the stream must not carry the reads past the record.
    while (*remaining > 0 && !g_gfxEndOfData && g_gfxPos < g_gfxRecordEnd) {
        BYTE code = ReadByte();
        --*remaining;
        if (code == END_OF_TEXT)
            break;
        DecodeCode(code, remaining);
    }
    if (g_gfxVerbose) {
        AppendGfxLine("\n");
        WritePending();
    }
    g_inText = false;
    Indent(INDENT_POP);
}
