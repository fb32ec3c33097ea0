/*
 * Converts a LOGFONT's thirteen numeric fields to comma-separated text and back, both ways in the
 * same order: the five LONG fields, then the eight BYTE fields.
 */
#include "font_fields.h"

#include <cstdio>

CString FormatFontFields(const LOGFONTA& logFont)
{
    // Five signed 32-bit numbers of up to 11 characters, eight byte values of up to 3 and 12
    // commas make at most 91 characters.
    char text[200];
    std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", logFont.lfHeight,
                  logFont.lfWidth, logFont.lfEscapement, logFont.lfOrientation, logFont.lfWeight,
                  static_cast<long>(logFont.lfItalic), static_cast<long>(logFont.lfUnderline),
                  static_cast<long>(logFont.lfStrikeOut), static_cast<long>(logFont.lfCharSet),
                  static_cast<long>(logFont.lfOutPrecision), static_cast<long>(logFont.lfClipPrecision),
                  static_cast<long>(logFont.lfQuality), static_cast<long>(logFont.lfPitchAndFamily));
    return CString(text);
}

void ParseFontFields(LPCSTR text, LOGFONTA* logFont)
{
    // Zeroed because sscanf stops at the first number it cannot read: "-13,0,0,0,400" gives height
    // -13, weight 400 and eight zero bytes.
    long fields[13] = {};
    std::sscanf(text, "%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", &fields[0], &fields[1], &fields[2],
                &fields[3], &fields[4], &fields[5], &fields[6], &fields[7], &fields[8], &fields[9], &fields[10],
                &fields[11], &fields[12]);
    logFont->lfHeight = fields[0];
    logFont->lfWidth = fields[1];
    logFont->lfEscapement = fields[2];
    logFont->lfOrientation = fields[3];
    logFont->lfWeight = fields[4];
    BYTE* bytes[] = {&logFont->lfItalic, &logFont->lfUnderline, &logFont->lfStrikeOut, &logFont->lfCharSet,
                     &logFont->lfOutPrecision, &logFont->lfClipPrecision, &logFont->lfQuality,
                     &logFont->lfPitchAndFamily};
    // Fields 5 to 12 fill the byte members in order; the cast keeps the low eight bits, so 256
    // becomes 0.
    for (int i = 0; i < 8; i++)
        *bytes[i] = static_cast<BYTE>(fields[5 + i]);
}
