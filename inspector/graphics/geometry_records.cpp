/*
 * Decodes the records of the basic shapes, from clip regions to groups, and prints their fields. A
 * typical function opens the record, reads the characterization header, reads the geometry and
 * then checks and prints it. The header must come before the points, because ReadTransformedPoint
 * applies the matrix that belongs to it. Reading never depends on the output level, so that
 * g_gfxTerse and g_gfxVerbose change only what is checked and shown. The two axis-parallel lines
 * have no characterization header and so no transform.
 */
#include "geometry_records.h"

#include "characterization.h"
#include "corner_points.h"
#include "field_readers.h"
#include "fixed_point.h"
#include "geometry_points.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "range_checks.h"
#include "record_body.h"
#include "record_codes.h"
#include "record_framing.h"

namespace {
constexpr WORD ENTITY_FILLED = 0x2000;
// A single bit of the closure word; the other bits are ignored.
constexpr WORD CHORD_CLOSURE = 0x0001;

const char* const CHART_TYPE_NAMES[] = {"Data Chart", "Text Chart", "Organizational Chart"};

// Title, length and characterization header: how every record here starts.
void BeginShape(const char* title)
{
    BeginRecordBody(title);
    ReadCharacterization();
}

// One pair appended to g_gfxLine: the value alone under the identity, else
// the value and where the transform takes it.
void AppendPair(const char* label, long value, long transformed)
{
    // Append mode is on only for this one number, so later prints start lines of their own. The
    // caller has to put the start of the line into g_gfxLine first and emit it when its pairs are
    // complete.
    g_gfxAppend = TRUE;
    if (IsIdentityMatrix())
        PrintNumberSigned(label, value, " ");
    else
        AppendTransformedPair(label, value, transformed);
    g_gfxAppend = FALSE;
}

// Three coordinates of an axis-parallel line, untransformed.
void DumpAxisLine(BYTE type, const char* title, const char* const labels[3])
{
    // No ReadCharacterization here: the coordinates follow the record header directly, and the
    // matrix may still be that of an earlier record, so the values are shown as read.
    BeginRecordBody(type, title);
    long values[3];
    // All three are read before the terse test, in the order of the labels.
    for (long& value : values)
        value = ReadCoordValue();
    if (g_gfxTerse)
        return;
    for (int i = 0; i < 3; ++i)
        PrintNumberSigned(labels[i], values[i], " ");
}
}

void DumpClipRegion()
{
    BeginShape("Clip Region");
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    // The region is checked, listed and sized by its corners as read, not where the transform
    // takes them.
    CheckReadRect(lowerLeft, upperRight, "Clip Region");
    if (!g_gfxTerse) {
        PrintRecordTitle("Region Extents");
        PrintReadEdges(lowerLeft, upperRight);
    }
    if (g_gfxVerbose) {
        PrintRecordTitle("Clip Region Size");
        PrintReadSize(lowerLeft, upperRight);
    }
}

// Only the characterization header is decoded; the function reads no geometry of its own.
void DumpClipPath()
{
    BeginShape("Clip Path");
}

void DumpPolyline()
{
    BeginRecordBody("Polyline");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    WORD vertices = ReadWord();
    if (!g_gfxTerse)
        EmitGfxLine("%sNumber of Vertices = %4xh (%5u) ", g_gfxIndent, vertices, vertices);
    PrintTransformHeadings("        Before Transformation         After Transformation ",
                           "       -----------------------       ---------------------- ");
    Indent(INDENT_PUSH);
    // The counter is wider than the WORD it is compared with: with 65535 vertices it has to reach
    // 65536 to end the loop. RecordHolds is asked for one whole x and y pair, so a count larger
    // than the record cannot make the loop read on into the next one.
    for (unsigned i = 1; i <= vertices && RecordHolds(2 * CoordSize()); ++i) {
        TransformedPoint point = ReadTransformedPoint();
        // The point is still read in a terse run, which keeps the loop moving through the record;
        // printing and the point check are left out.
        if (g_gfxTerse)
            continue;
        // Number, X and Y share one line: this starts it in g_gfxLine, AppendPair adds to it
        // twice, and it is emitted once.
        FormatGfxLine("%s%3u:  ", g_gfxIndent, i);
        AppendPair("X: =", point.read.x, point.transformed.x);
        AppendPair("  Y: =", point.read.y, point.transformed.y);
        EmitTreeLine(g_hGfxList, g_gfxLine);
        CheckPoint(point.transformed.x, point.transformed.y, "Point");
    }
    Indent(INDENT_POP);
    Indent(INDENT_POP);
}

void DumpPolyspline()
{
    BeginShape("Polyspline");
    WORD vertices = ReadWord();
    // Reports a count of 0 or 1 but does not stop the decoding. The upper limit is the largest
    // WORD, so only the lower one can matter.
    CheckRange(vertices, 2, 65535, "Number of vertices");
    if (!g_gfxTerse)
        EmitGfxLine("    Number of Vertices = %4xh (%5u) ", vertices, vertices);
    PrintTransformHeadings("                 Before Transformation         After Transformation ",
                           "               -----------------------       ---------------------- ");
    for (unsigned i = 1; i <= vertices && RecordHolds(2 * CoordSize()); ++i) {
        TransformedPoint point = ReadTransformedPoint();
        // Stands before the terse test, so the vertices are checked in a terse run too.
        CheckPoint(point.transformed.x, point.transformed.y, "Point");
        if (g_gfxTerse)
            continue;
        EmitGfxLine("    %u:    ", i);
        PrintTransformedPair("X: =", point.read.x, point.transformed.x);
        PrintTransformedPair("        Y: =", point.read.y, point.transformed.y);
    }
}

void DumpPolycurve()
{
    BeginShape("Polycurve");
    WORD nodes = ReadWord();
    // A node is three points, and the limit applies to points: 21845 nodes give 65535 and pass,
    // 21846 give 65538 and do not. One node gives 3 and passes, 0 is out of range.
    CheckRange(3L * nodes, 2, 65535, "Number of points");
    if (!g_gfxTerse)
        EmitGfxLine("    Number of Nodes = %4xh (%5u) ", nodes, nodes);
    PrintTransformHeadings("                        Before Transformation         After Transformation ",
                           "                      -----------------------       ---------------------- ");
    // A node takes six coordinates, an x and a y for each of its three points.
    for (unsigned i = 1; i <= nodes && RecordHolds(6 * CoordSize()); ++i) {
        // The file has the anchor between its two control points, so the order of these reads
        // matters.
        TransformedPoint control1 = ReadTransformedPoint();
        TransformedPoint anchor = ReadTransformedPoint();
        TransformedPoint control2 = ReadTransformedPoint();
        // Only the anchor is checked; the control points are printed without a check.
        CheckPoint(anchor.transformed.x, anchor.transformed.y, "Anchor Point");
        if (g_gfxTerse)
            continue;
        EmitGfxLine("    Node %u ", i);
        PrintTransformedPair("        Ctrl 1 X: =", control1.read.x, control1.transformed.x);
        PrintTransformedPair("        Ctrl 1 Y: =", control1.read.y, control1.transformed.y);
        PrintTransformedPair("        Anchor X: =", anchor.read.x, anchor.transformed.x);
        PrintTransformedPair("        Anchor Y: =", anchor.read.y, anchor.transformed.y);
        PrintTransformedPair("        Ctrl 2 X: =", control2.read.x, control2.transformed.x);
        PrintTransformedPair("        Ctrl 2 Y: =", control2.read.y, control2.transformed.y);
    }
}

void DumpRectangle()
{
    BeginShape("Rectangle");
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    // The radii are lengths, so they are read as plain coordinates and printed without going
    // through the transform.
    long horizontalRadius = ReadCoordValue();
    long verticalRadius = ReadCoordValue();
    if (g_gfxTerse) {
        // The check is made in both branches: alone in a terse run, and after the title in the
        // others, so that what it writes stands below the title.
        CheckTransformedRect(lowerLeft, upperRight, "Rectangle");
        return;
    }
    PrintRecordTitle("Rectangle");
    CheckTransformedRect(lowerLeft, upperRight, "Rectangle");
    PrintTransformHeadings("                        Before Transformation        After Transformation ",
                           "                      -----------------------      ---------------------- ");
    static const char* const CORNERS[4] = {"        LLeft X:  =", "        LLeft Y:  =", "        URight X: =",
                                           "        URight Y: ="};
    PrintCorners(lowerLeft, upperRight, CORNERS);
    PrintRecordTitle("Corner Radius");
    PrintNumberUnsigned("        Horizontal Corner Radius =", horizontalRadius, " ");
    PrintNumberUnsigned("        Vertical Corner Radius   =", verticalRadius, " ");
    if (g_gfxVerbose) {
        PrintRecordTitle("Rectangle Size");
        // The size is that of the corners as read, while the check above uses the transformed
        // ones.
        PrintReadSize(lowerLeft, upperRight);
    }
}

void DumpArc()
{
    BeginRecordBody("Arc");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    TransformedPoint centre = ReadTransformedPoint();
    // In the file: the radii, then the start and end offsets; printed offsets first.
    long radii[2];
    // The radii must be read first because they come first in the file, though they are printed
    // last.
    for (long& radius : radii)
        radius = ReadCoordValue();
    // Beginning x and y, then end x and y, in the order of OFFSET_LABELS.
    long offsets[4];
    for (long& offset : offsets)
        offset = ReadCoordValue();
    // Read for unfilled arcs too, although only a filled one has its closure printed. Closure 1
    // prints the chord line, 0 the wedge line.
    WORD closure = ReadWord();
    if (!g_gfxTerse) {
        PrintTransformHeadings("                         Before Transformation         After Transformation ",
                               "                       -----------------------       ---------------------- ");
        PrintTransformedPair("Center X:    =", centre.read.x, centre.transformed.x);
        PrintTransformedPair("Center Y:    =", centre.read.y, centre.transformed.y);
        static const char* const OFFSET_LABELS[4] = {"Beg Offset X:=", "Beg Offset Y:=", "End Offset X:=",
                                                     "End Offset Y:="};
        for (int i = 0; i < 4; ++i)
            PrintNumberSigned(OFFSET_LABELS[i], offsets[i], " ");
        PrintNumberSigned("Horz Radius: =", radii[0], " ");
        PrintNumberSigned("Vert Radius: =", radii[1], " ");
        // g_charFlags comes from the characterization header read above.
        if (g_charFlags & ENTITY_FILLED) {
            EmitTreeLine(g_hGfxList, closure & CHORD_CLOSURE ? "    Connect Ends to Each Other (Chord Closure) "
                                                             : "    Connect Ends to Centerpoint (Wedge Closure) ");
        }
    }
    Indent(INDENT_POP);
}

void DumpChart()
{
    BeginRecordBody("Chart");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    // Kept in a global, so the type stays available after this record has been decoded.
    g_chartType = ReadByte();
    // Two bytes are read and dropped to keep the position in step with the file.
    ReadByte();
    ReadByte();
    CheckReadRect(lowerLeft, upperRight, "Chart Area");
    if (g_gfxVerbose) {
        PrintRecordTitle("Chart Area");
        PrintReadEdges(lowerLeft, upperRight);
        EmitGfxLine("%sChart Type = ", g_gfxIndent);
        // The names cover 0 to 2. Any other value, such as the 0xFF read at the end of the data,
        // must not index the table.
        const char* name = g_chartType < 3 ? CHART_TYPE_NAMES[g_chartType] : "Unknown";
        EmitTreeLine(g_hGfxList, name);
        PrintRecordTitle("Chart Area Size");
        PrintReadSize(lowerLeft, upperRight);
    }
    Indent(INDENT_POP);
}

// Groups are checked where the transform takes them but sized as read. The check sits with the
// printing, so a terse run only reads the corners.
void DumpGroup()
{
    BeginRecordBody("Group");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    if (!g_gfxTerse) {
        PrintRecordTitle("Group Area");
        Indent(INDENT_PUSH);
        // Under the identity the two columns would be equal, so their headings are left out.
        if (!IsIdentityMatrix()) {
            EmitGfxLine("%s               Before XForm        After XForm", g_gfxIndent);
            EmitGfxLine("%s              ------------------  -----------------", g_gfxIndent);
        }
        static const char* const CORNERS[4] = {"LLeft X:  =", "LLeft Y:  =", "URight X: =", "URight Y: ="};
        PrintCorners(lowerLeft, upperRight, CORNERS);
        CheckTransformedRect(lowerLeft, upperRight, "Rectangle");
        Indent(INDENT_POP);
        if (g_gfxVerbose) {
            PrintRecordTitle("Group Area Size");
            Indent(INDENT_PUSH);
            PrintReadSize(lowerLeft, upperRight);
            Indent(INDENT_POP);
        }
    }
    Indent(INDENT_POP);
}

void DumpHorizontalLine()
{
    // The shared coordinate comes first, then the two ends; the order has to match the file, as
    // DumpAxisLine pairs labels and values by position.
    static const char* const LABELS[3] = {"        Y:  =", "        X1: =", "        X2: ="};
    DumpAxisLine(RECORD_HORIZONTAL_LINE, "Horizontal Line", LABELS);
}

void DumpVerticalLine()
{
    // Same layout as the horizontal line with the axes exchanged: one x, then two y values.
    static const char* const LABELS[3] = {"        X:  =", "        Y1: =", "        Y2: ="};
    DumpAxisLine(RECORD_VERTICAL_LINE, "Vertical Line", LABELS);
}
