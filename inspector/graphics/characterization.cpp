/*
 * Reads the header of a drawable record: a flags word, then the optional parts its low bits
 * announce, always in the order edit lock, object ID, rotation, scale, shear, translation, taper.
 * The rotation, scale, shear and translation readers also set their cells of g_currentMatrix. A
 * LinearPart is passed from the rotation to the scale and the shear, because a rotation already
 * carries their four values. The number of bytes read is added up and returned, while the flags
 * and the matrix are left in globals for the code that follows.
 */
#include "characterization.h"

#include "field_readers.h"
#include "fixed_point.h"
#include "flag_lines.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "record_framing.h"

WORD g_charFlags = 0;

namespace {
// These bits sit in the low byte and each one announces bytes in the stream, except that a
// rotation makes scale and shear cost nothing. The drawing flags in the table below are all in the
// high byte and announce no data.
enum CharacterizationPart : WORD
{
    HAS_TAPER = 0x0001,
    HAS_TRANSLATION = 0x0002,
    HAS_SHEAR = 0x0004,
    HAS_SCALE = 0x0008,
    HAS_ROTATION = 0x0010,
    HAS_OBJECT_ID = 0x0020,
    HAS_EDIT_LOCK = 0x0080,
};

const FlagLine DRAWING_FLAG_LINES[] = {
    {0x8000, "%sEntity is to be Framed "},
    {0x4000, "%sEntity is to be Closed "},
    {0x2000, "%sEntity is to be Filled "},
    {0x1000, "%sEntity Path is composed by Winding Rule "},
    {0x0800, "%sEntity Draw Direction is Clockwise "},
    {0x0100, "%sState Changes within entity only apply to entity "},
};

// The byte after "Cos" and "Sin" is 0xE9, an e with an acute accent.
constexpr char ROTATION_ANGLE[] = "Rotation Angle =";
constexpr char ROTATION_SX_COS[] = "SxCos\xE9" "         =";
constexpr char ROTATION_SY_COS[] = "SyCos\xE9" "         =";
constexpr char ROTATION_KX_SIN[] = "-KxSin\xE9" "        =";
constexpr char ROTATION_KY_SIN[] = "KySin\xE9" "         =";
constexpr char SCALE_SX_COS[] = "SxCos\xE9" " =";
constexpr char SCALE_SY_COS[] = "SyCos\xE9" " =";
constexpr char SHEAR_KX_SIN[] = "-KxSin\xE9" " =";
constexpr char SHEAR_KY_SIN[] = "KySin\xE9" "  =";

// The linear part as the file gives it, 16.16 values.
struct LinearPart
{
    // 0x10000 is 1.0 in 16.16, so together with the two zeros the defaults describe the identity.
    DWORD sxCos = 0x10000;
    DWORD syCos = 0x10000;
    DWORD minusKxSin = 0;
    DWORD kySin = 0;
};

void PrintDrawingFlags(WORD flags)
{
    Indent(INDENT_PUSH);
    EmitFlagLines(DRAWING_FLAG_LINES, flags);
    Indent(INDENT_POP);
}

// Opens the lines of one transform part: its "is to be" line and, verbose,
// the title of its elements. Returns whether the elements print.
bool BeginPartLines(const char* line, const char* title)
{
    // Terse mode leaves before the push. In normal mode the indentation is already pushed when
    // false is returned, so the caller has to call EndPartLines whatever the result.
    if (g_gfxTerse)
        return false;
    Indent(INDENT_PUSH);
    EmitGfxLine(line, g_gfxIndent);
    if (!g_gfxVerbose)
        return false;
    PrintRecordTitle(title);
    return true;
}

void EndPartLines()
{
    // Tests the same switch as BeginPartLines, which keeps push and pop paired. Call it exactly
    // once after each BeginPartLines, also when that returned false.
    if (!g_gfxTerse)
        Indent(INDENT_POP);
}

void PrintElements(const char* firstLabel, DWORD first, const char* secondLabel, DWORD second, const char* suffix)
{
    Indent(INDENT_PUSH);
    PrintFixedSigned(firstLabel, first, suffix);
    PrintFixedSigned(secondLabel, second, suffix);
    Indent(INDENT_POP);
}

void ReadEditLock()
{
    // Read before the terse test, because the caller counts these four bytes in either mode.
    DWORD lock = ReadDword();
    if (g_gfxTerse)
        return;
    Indent(INDENT_PUSH);
    EmitGfxLine("%sEdit Locks are defined for entity ", g_gfxIndent);
    EmitGfxLine("%sEdit Lock Flag = %8xh ", g_gfxIndent, static_cast<unsigned>(lock));
    Indent(INDENT_POP);
}

void ReadRotation(LinearPart* linear)
{
    // The angle is only printed. The matrix is built from the four elements after it, not
    // calculated from the angle.
    DWORD angle = ReadDword();
    linear->sxCos = ReadDword();
    linear->syCos = ReadDword();
    linear->minusKxSin = ReadDword();
    linear->kySin = ReadDword();
    // The stream order differs from the cell order: kySin, the last value read, goes to m1, and
    // minusKxSin goes to m2.
    g_currentMatrix.m0 = Fixed16ToFixed32(linear->sxCos);
    g_currentMatrix.m1 = Fixed16ToFixed32(linear->kySin);
    g_currentMatrix.m2 = Fixed16ToFixed32(linear->minusKxSin);
    g_currentMatrix.m3 = Fixed16ToFixed32(linear->syCos);
    if (BeginPartLines("%sEntity is to be Rotated ", "Rotating Elements")) {
        Indent(INDENT_PUSH);
        PrintFixedSigned(ROTATION_ANGLE, angle, "");
        PrintFixedSigned(ROTATION_SX_COS, linear->sxCos, "");
        PrintFixedSigned(ROTATION_SY_COS, linear->syCos, "");
        PrintFixedSigned(ROTATION_KX_SIN, linear->minusKxSin, "");
        PrintFixedSigned(ROTATION_KY_SIN, linear->kySin, "");
        Indent(INDENT_POP);
    }
    EndPartLines();
}

// With a rotation the scale adds nothing to the stream: its lines show the
// rotation's values.
void ReadScale(LinearPart* linear, bool rotated)
{
    if (!rotated) {
        linear->sxCos = ReadDword();
        linear->syCos = ReadDword();
        // Only m0 and m3 are set, which leaves m1 and m2 for a shear part that may follow.
        g_currentMatrix.m0 = Fixed16ToFixed32(linear->sxCos);
        g_currentMatrix.m3 = Fixed16ToFixed32(linear->syCos);
    }
    if (BeginPartLines("%sEntity is to be Scaled ", "Scaling Elements"))
        PrintElements(SCALE_SX_COS, linear->sxCos, SCALE_SY_COS, linear->syCos, " ");
    EndPartLines();
}

// Works like the scale: after a rotation nothing is read and the lines repeat the rotation's
// values. Without one, eight bytes fill m1 and m2 and the scale's cells stay as they are.
void ReadShear(LinearPart* linear, bool rotated)
{
    if (!rotated) {
        linear->minusKxSin = ReadDword();
        linear->kySin = ReadDword();
        g_currentMatrix.m1 = Fixed16ToFixed32(linear->kySin);
        g_currentMatrix.m2 = Fixed16ToFixed32(linear->minusKxSin);
    }
    if (BeginPartLines("%sEntity is to be Sheared ", "Shearing Elements"))
        PrintElements(SHEAR_KX_SIN, linear->minusKxSin, SHEAR_KY_SIN, linear->kySin, " ");
    EndPartLines();
}

// A 32.16 value: the 16-bit fraction is the top of the 32.32 fraction.
Fixed32 TranslationOf(DWORD whole, WORD fraction)
{
    // A whole part of 5 with fraction 0x8000 becomes 5 and 0x80000000, which is 5.5.
    return {static_cast<LONG>(whole), static_cast<DWORD>(fraction) << 16};
}

// Shows both parts in hex and then in decimal, the whole part signed. The fraction stays a raw
// 16-bit count, so one half appears as 8000h and f:32768.
void PrintTranslationLine(const char* format, DWORD whole, WORD fraction)
{
    EmitGfxLine(format, g_gfxIndent, static_cast<unsigned long>(whole), static_cast<unsigned>(fraction),
                static_cast<long>(static_cast<LONG>(whole)), static_cast<unsigned long>(fraction));
}

void ReadTranslation()
{
    // For each axis the fraction word comes before the whole dword, six bytes per axis and twelve
    // in all.
    WORD xFraction = ReadWord();
    DWORD tx = ReadDword();
    WORD yFraction = ReadWord();
    DWORD ty = ReadDword();
    g_currentMatrix.m4 = TranslationOf(tx, xFraction);
    g_currentMatrix.m5 = TranslationOf(ty, yFraction);
    if (BeginPartLines("%sEntity is to be Translated ", "Translation Elements")) {
        Indent(INDENT_PUSH);
        PrintTranslationLine("%sTx = %8lxh.%4xh (i:%10ld f:%lu)", tx, xFraction);
        PrintTranslationLine("%sTy = %8lxh.%4xh (i:%10ld f:%lu)", ty, yFraction);
        Indent(INDENT_POP);
    }
    EndPartLines();
}

void PrintTaperValue(const char* format, DWORD value)
{
    // The same value is shown first as a plain integer and then as a fixed-point number, whose
    // label is empty because this line has already named it.
    EmitGfxLine(format, g_gfxIndent, static_cast<unsigned>(value), static_cast<int>(static_cast<LONG>(value)));
    PrintFixedSigned("", value, " ");
}

// The taper is shown, not applied.
void ReadTaper()
{
    DWORD px = ReadDword();
    DWORD py = ReadDword();
    if (BeginPartLines("%sEntity is to be Tapered ", "Taper Elements")) {
        PrintTaperValue("%sPx = %4xh (%5d)", px);
        PrintTaperValue("%sPy = %4xh (%5d)", py);
    }
    EndPartLines();
}
}

WORD ReadCharacterization()
{
    // Each part sets only its own cells, so without this reset a record that has no transform
    // would keep the matrix of the record before it.
    SetIdentityMatrix(&g_currentMatrix);
    // Starts at 2 for the flags word. Flags 0x0018, rotation and scale, give 2 + 20 + 0 = 22,
    // while 0x000C, shear and scale without a rotation, give 2 + 8 + 8 = 18.
    WORD count = 2;
    WORD flags = ReadWord();
    g_charFlags = flags;
    if (!g_gfxTerse) {
        EmitGfxLine("%sCharacterization Flag = %4xh ", g_gfxIndent, static_cast<unsigned>(flags));
        PrintDrawingFlags(flags);
    }
    if (flags & HAS_EDIT_LOCK) {
        ReadEditLock();
        count += 4;
    }
    // The size of this part comes from its reader; the other parts add constants that must match
    // what their readers take.
    if (flags & HAS_OBJECT_ID)
        count += ReadEntityObjectId();
    LinearPart linear;
    // The rotation has to be handled before scale and shear, which rely on linear being filled
    // when this is true.
    bool rotated = (flags & HAS_ROTATION) != 0;
    if (rotated) {
        ReadRotation(&linear);
        count += 20;
    }
    if (flags & HAS_SCALE) {
        ReadScale(&linear, rotated);
        count += rotated ? 0 : 8;
    }
    if (flags & HAS_SHEAR) {
        ReadShear(&linear, rotated);
        count += rotated ? 0 : 8;
    }
    if (flags & HAS_TRANSLATION) {
        ReadTranslation();
        count += 12;
    }
    if (flags & HAS_TAPER) {
        ReadTaper();
        count += 8;
    }
    return count;
}
