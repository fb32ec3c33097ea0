/*
 * Reads colours and gradient positions from the current record and prints them if wanted. Values
 * are read even when no line is shown, so the stream position advances the same way in every mode.
 * The numbered lists end at their count or when the record cannot hold another whole entry,
 * whichever comes first.
 */
#include "colour_list.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "record_body.h"

namespace {
struct Colour
{
    WORD red, green, blue, transparency;
};

Colour ReadColour(BYTE wide)
{
    Colour c;
    c.red = ReadColorComponent(wide);
    c.green = ReadColorComponent(wide);
    c.blue = ReadColorComponent(wide);
    c.transparency = ReadColorComponent(wide);
    return c;
}

long ColourSize(BYTE wide)
{
    // Four components of two bytes or of one, the amount ReadColour takes for one colour.
    return wide == 1 ? 8 : 4;
}
}

void DumpColorListIf(BOOL shown, const char* title, WORD count, BYTE wide)
{
    if (shown) {
        if (title != nullptr)
            EmitGfxLine("%s%s:", g_gfxIndent, title);
        if (count > 1) {
            Indent(INDENT_PUSH);
            EmitGfxLine("%s%u Colors Defined", g_gfxIndent, static_cast<unsigned>(count));
            Indent(INDENT_POP);
        }
    }
    Indent(INDENT_PUSH);
    if (count == 1) {
        Colour c = ReadColour(wide);
        if (shown) {
            PrintWordUnsigned("Red:   ", c.red, " ");
            PrintWordUnsigned("Green: ", c.green, " ");
            PrintWordUnsigned("Blue:  ", c.blue, " ");
            PrintWordUnsigned("Trans: ", c.transparency, " ");
        }
    } else {
        // With 10 bytes left and byte components, a count of 5 yields two colours and leaves 2
        // bytes unread. A count of 0 reads nothing, and i is wider than count, so 65535 still ends
        // the loop.
        for (unsigned i = 1; i <= count && RecordHolds(ColourSize(wide)); ++i) {
            Colour c = ReadColour(wide);
            if (shown) {
                EmitGfxLine("%s%3u. R: %2xh (%3u) G: %2xh (%3u) B: %2xh (%3u) T: %2xh (%3u)", g_gfxIndent, i,
                            unsigned{c.red}, unsigned{c.red}, unsigned{c.green}, unsigned{c.green}, unsigned{c.blue},
                            unsigned{c.blue}, unsigned{c.transparency}, unsigned{c.transparency});
            }
        }
    }
    Indent(INDENT_POP);
}

void DumpColorList(const char* title, WORD count, BYTE wide)
{
    DumpColorListIf(!g_gfxTerse, title, count, wide);
}

void DumpPositionArray(WORD count)
{
    if (g_gfxVerbose)
        EmitGfxLine("%sPosition Array:  ( %u element(s) ) ", g_gfxIndent, static_cast<unsigned>(count));
    Indent(INDENT_PUSH);
    for (unsigned i = 1; i <= count && RecordHolds(2); ++i) {
        WORD position = ReadWord();
        if (g_gfxVerbose)
            EmitGfxLine("%u%s: %u ", i, g_gfxIndent, static_cast<unsigned>(position));
    }
    Indent(INDENT_POP);
}
