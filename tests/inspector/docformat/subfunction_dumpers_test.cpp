#include "inspector/docformat/subfunction_dumpers.h"

#include "inspector/docformat/dump_cursor.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/docformat/hex_dump.h"
#include "tests/inspector/docformat/function_layout.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/inspector/fixtures/line_capture.h"

#include <cstdio>

namespace {
using Lines = std::vector<std::string>;

Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Lines SizeLine(unsigned size)
{
    char line[64];
    std::snprintf(line, sizeof line, "Size of Non-Deleteable Data: 0x%04X", size);
    return {line, " "};
}

Bytes Reserved()
{
    Bytes reserved(14);
    for (size_t i = 0; i < reserved.size(); ++i)
        reserved[i] = static_cast<BYTE>(i);
    return reserved;
}

class SubfunctionDumpers : public DecoderTest
{
protected:
    // The function as read: only its first `available` bytes exist.
    void AddDispatchLines(WORD group, WORD subfunction, Bytes function, size_t available)
    {
        function.resize(available);
        function.shrink_to_fit();
        g_hDetailList = details.handle();
        DispatchSubfunction(group, subfunction, function.data(), static_cast<DWORD>(available));
        g_hDetailList = nullptr;
    }

    Lines Dispatch(WORD group, WORD subfunction, const Bytes& function)
    {
        details.clear();
        AddDispatchLines(group, subfunction, function, function.size());
        return details.lines();
    }

    Lines Dispatch(const FunctionSpec& layout) { return Dispatch(layout.group, layout.subfunction, BuildFunction(layout)); }

    Lines HexOf(const Bytes& bytes)
    {
        hex.clear();
        DumpHexLines(static_cast<WORD>(bytes.size()), bytes.data(), hex.handle(), nullptr, nullptr);
        return hex.lines();
    }

    Lines TitledHex(const std::string& title, const Bytes& bytes)
    {
        Lines lines = {" ", title};
        for (const std::string& line : HexOf(bytes))
            lines.push_back(line);
        lines.push_back(" ");
        return lines;
    }

    Lines BoxStart(WORD flags)
    {
        char line[64];
        std::snprintf(line, sizeof line, "Box override flags = 0x%04X", flags);
        return Join({TitledHex("reserved data area (14 bytes)", Reserved()),
                     {"Size of wrap data = 0x0010", "Size of override data = 0x0020", line}});
    }

    // One list for every run, and one for the expected hex: a Windows list
    // box is slow to create.
    LineCapture details;
    LineCapture hex;
};

struct DispatchCase
{
    const char* what;
    FunctionSpec function;
    Lines lines;
};

TEST_F(SubfunctionDumpers, EachDumperNamesItsFields)
{
    const DispatchCase cases[] = {
        {"widow/orphan on, with deletable data", {0xD1, 6, {0x01}, {0x77, 0x78}, {}},
         Join({SizeLine(1), {"Widow/Orphan state = ON"}, TitledHex("Deletable data.", {0x77, 0x78})})},
        {"widow/orphan off", {0xD1, 6, {0xFE}, {}, {}}, Join({SizeLine(1), {"Widow/Orphan state = OFF"}})},
        {"widow/orphan behind prefix ids", {0xD1, 6, {0x01}, {}, {0x0003, 0x0104}},
         Join({SizeLine(1), {"Widow/Orphan state = ON"}})},
        {"lines to display", {0xD4, 9, {0x03, 0x00}, {0x01}, {}},
         Join({SizeLine(2), {"Lines of text to display 0x0003"}, TitledHex("Deletable data.", {0x01})})},
        {"style hash", {0xDD, 10, {0xEF, 0xBE, 0x07}, {}, {}},
         Join({SizeLine(3), {"Hash value: 0xBEEF", "System Style #: 0x07"}})},
        {"style without deletable data", {0xDD, 3, {}, {}, {}}, Join({SizeLine(0), {"No Deletable data."}})},
        {"style with deletable data", {0xDD, 11, {}, {0x10, 0x20, 0x30}, {}},
         Join({SizeLine(0), TitledHex("Deletable data.", {0x10, 0x20, 0x30})})},
        {"formatter flags, already formatted", {0xE2, 0, {0x41, 0x01, 0x02, 0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00}, {}, {}},
         Join({SizeLine(11),
               {"LF5_ flags 0x41", "Initial format flags 0x02", "   (Already formatted)", "New left margin 0x0010 (lxu's)",
                "New right margin 0x0020 (lxu's)", "New temp left margin 0x0030 (lxu's)",
                "New temp right margin 0x0040 (lxu's)"}})},
        {"formatter flags, initial formatting", {0xE2, 0, {0x00, 0x02, 0x00}, {}, {}},
         Join({SizeLine(3),
               {"LF5_ flags 0x00", "Initial format flags 0x00", "   (Initial formatting)",
                "New left margin 0x000D (lxu's)", "New right margin 0x0000 (lxu's)",
                "New temp left margin 0x0000 (lxu's)", "New temp right margin 0x0000 (lxu's)"}})},
        {"delay codes", {0xE2, 10, {0x05, 0x00, 0x06, 0x00}, {}, {}},
         Join({SizeLine(4), {"Previous delay codes prefix ID 0x0005", "Next delay codes prefix ID 0x0006"}})},
    };
    for (const DispatchCase& c : cases)
        EXPECT_EQ(Dispatch(c.function), c.lines) << c.what;
}

TEST_F(SubfunctionDumpers, StyleFunctionsOfSizeNineShowOnlyTheSize)
{
    const Bytes nine = {0xDD, 0x03, 0x09, 0x00, 0x00, 0x00, 0x00, 0x09, 0xDD};
    EXPECT_EQ(Dispatch(0xDD, 3, nine), SizeLine(0));
}

TEST_F(SubfunctionDumpers, PairsWithoutADumperShowTheWholeFunctionAsHex)
{
    const FunctionSpec functions[] = {
        {0xE5, 1, {0x41, 0x42}, {}, {}},  // a group beyond the table
        {0xE2, 5, {0x01}, {}, {}},        // an empty slot
        {0xD1, 7, {0x01}, {}, {}},        // beyond the group's list
        {0xDD, 12, {}, {}, {}},
        {0xD0, 0, {0x02}, {}, {}},        // a group with no dumpers
        {0xEF, 0, {}, {}, {}},
    };
    for (const FunctionSpec& layout : functions) {
        Bytes bytes = BuildFunction(layout);
        EXPECT_EQ(Dispatch(layout), Join({SizeLine(static_cast<unsigned>(layout.nonDeletable.size())), HexOf(bytes)}))
            << std::hex << unsigned(layout.group) << "/" << unsigned(layout.subfunction);
    }
}

TEST_F(SubfunctionDumpers, GroupD0NeverSkipsPrefixIds)
{
    Bytes function = BuildFunction({0xD0, 6, {0x01}, {}, {0x0203}});
    // The size line reads the id count (1) and the low byte of the id (3).
    EXPECT_EQ(Dispatch(0xD0, 6, function), Join({SizeLine(0x0301), HexOf(function)}));
}

TEST_F(SubfunctionDumpers, HostilePrefixIdCountsStopAtTheFunctionsEnd)
{
    Bytes function = BuildFunction({0xD1, 6, {0x01}, {}, {}});
    function[4] = 0x80;  // 255 prefix ids claimed in an 11-byte function
    function[5] = 0xFF;
    EXPECT_EQ(Dispatch(0xD1, 6, function), Join({SizeLine(0), {"Widow/Orphan state = OFF"}}));
}

ByteWriter BoxData(WORD flags)
{
    ByteWriter data;
    data.raw(Reserved()).u16(0x10).u16(0x20).u16(flags);
    return data;
}

TEST_F(SubfunctionDumpers, BoxWithoutOverridesShowsTheReservedAreaAndTheRectangles)
{
    ByteWriter data = BoxData(0);
    data.u16(0);
    EXPECT_EQ(Dispatch({0xDF, 2, data.bytes, {0x99}, {}}),
              Join({SizeLine(static_cast<unsigned>(data.size())), BoxStart(0), {" ", "Platform rectangles = 0x0000"},
                    TitledHex("Deletable data.", {0x99})}));
}

TEST_F(SubfunctionDumpers, BoxWithEveryOverrideSectionInOrder)
{
    ByteWriter data = BoxData(0xFF00);
    data.u16(4).u16(0x8000).u8(0x01).u8(0x02);
    data.u16(0x12).u16(0xFC00).u8(0x03).u8(0x04).u8(0x05).u8(0x06).u8(0x07).u16(0x0708).u8(0x09).u8(0x0A);
    data.u8(0x0B).u16(0x0B0C).u8(0x0D).u16(0x0D0E).u8(0x0F).u16(0x0F10);
    data.u16(0x30).u16(0xF000).u8(0x11).u8(0x12).u8(3).u16(0x28).u16(0xFFE0).u8(0x13).u8(0x14);
    data.u16(0x1516).u16(0x1718).u8(0x19).u8(0x1A).u32(0x10000).u32(0x20000).u32(0x30000).u32(0x40000);
    data.u32(0x5A0000).u8(0x80).u32(0x8000).u32(0x9000).u32(0x55).u32(0x0F).u32(0x4B).u32(0).u32(0x2D);
    data.u8(0x1B).u8(0x1C).u8(0x1D).u8(0x1E);
    data.u16(0x0A).u16(0xE000).u8(0x21).u8(0x22).u8(0x23).u16(0x2425).u8(0x26).u16(0x2728);
    data.u16(4).u16(1).u8(0xAA).u8(0xBB);
    data.u16(3).u16(2).u8(0xCC);
    data.u16(5).u16(3).u8(0xDD).u8(0xDD).u8(0xDD);
    data.u16(2).u16(4);
    data.u16(1).u16(1).u16(2).u16(3).u16(4);
    FunctionSpec layout = {0xDF, 0, data.bytes, {0xEE, 0xFF}, {}};

    Lines expected = Join({
        SizeLine(static_cast<unsigned>(data.size())),
        BoxStart(0xFF00),
        {" ", "BOX COUNTER DATA", "Size of override data = 0x0004", "Override flags = 0x8000",
         "Prefix ID flag mask = 0x01", "Prefix ID flag data = 0x02"},
        {" ", "BOX POSITIONING DATA", "Size of override data = 0x0012", "Override flags = 0xFC00",
         "Prefix ID flag mask = 0x03", "Prefix ID flag data = 0x04", "general flag mask = 0x05",
         "general flag data = 0x06", "Horz Pos flags = 0x07", "Horz Offset  = 0x0708", "Left Column  = 0x09",
         "Right Column = 0x0A", "Vert Pos flags = 0x0B", "Vert Offset  = 0x0B0C", "Width flags  = 0x0D",
         "Box Width    = 0x0D0E", "Height flags = 0x0F", "Box Height   = 0x0F10"},
        {" ", "BOX CONTENT DATA", "Size of Content data = 0x0030", "Content flags = 0xF000", "Content mask - 0x11",
         "Content data - 0x12", "Type: IMAGE", "Size of IMAGE data = 0x0028", "IMAGE override flags = 0xFFE0",
         "Prefix ID flag override mask - 0x13", "Prefix ID flag override data - 0x14",
         "Image native width  (LXU's) - 0x1516", "Image native height (LXU's) - 0x1718",
         "Content render flag override mask - 0x19", "Content render flag override data - 0x1A",
         "X scaling (Fixed pt) - 0x00010000", "Y scaling (Fixed pt) - 0x00020000",
         "X translation (Fixed pt) - 0x00030000", "Y translation (Fixed pt) - 0x00040000",
         "Rotation (Fixed pt) - 0x005A0000", "Black & White threshold - 0x80",
         "Lightness value (Fixed pt) - 0x00008000", "Contrast value (Fixed pt) - 0x00009000",
         "Halftone screen LPI - 0x00000055", "Plane 0 halftone angle - 0x0000000F",
         "Plane 1 halftone angle - 0x0000004B", "Plane 2 halftone angle - 0x00000000",
         "Plane 3 halftone angle - 0x0000002D", "Image dither flag override mask - 0x1B",
         "Image dither flag override data - 0x1C", "Content Alignment info mask - 0x1D",
         "Content Alignment info data - 0x1E"},
        {" ", "BOX CAPTION DATA", "Size of Caption data = 0x000A", "Caption flags = 0xE000",
         "Caption ID flag mask = 0x21", "Caption ID flag data = 0x22", "Caption Pos flags = 0x23",
         "Caption alignment Offset  = 0x2425", "Caption formatting flags = 0x26",
         "Caption formatting data  = 0x2728"},
        {"BOX BORDER DATA", "Size of Border data = 0x0004", "Border flags = 0x0001"},
        TitledHex("HEX data", {0xAA, 0xBB}),
        {" ", "BOX FILL DATA", "Size of Fill data = 0x0003", "Fill flags = 0x0002"},
        TitledHex("HEX data", {0xCC}),
        {" ", "BOX WRAPPING DATA", "Size of Wrapping data = 0x0005", "Wrapping flags = 0x0003"},
        {" ", "BOX HYPERTEXT WRAP DATA", "Size of hypertext wrap data = 0x0002", "hypertext wrap flags = 0x0004"},
        TitledHex("HEX data", {}),
        {" ", "Platform rectangles = 0x0001", "Left   offset from rect to box = 0x0001",
         "Right  offset from rect to box = 0x0002", "Top    offset from rect to box = 0x0003",
         "Bottom offset from rect to box = 0x0004"},
        TitledHex("Deletable data.", {0xEE, 0xFF}),
    });
    EXPECT_EQ(Dispatch(layout), expected);
}

struct ContentCase
{
    const char* what;
    Bytes content;
    Lines lines;
};

TEST_F(SubfunctionDumpers, BoxContentOverridesOfTextBoxesAndEquations)
{
    const ContentCase cases[] = {
        {"text box",
         ByteWriter().u16(0x0C).u16(0x6000).u8(1).u16(6).u16(0xC000).u8(1).u8(2).u8(3).u8(4).bytes,
         {"Type: TEXT BOX", "Size of TEXT BOX data = 0x0006", "TEXT BOX override flags = 0xC000",
          "Prefix ID flag override mask - 0x01", "Prefix ID flag override data - 0x02",
          "Content render flag override mask - 0x03", "Content render flag override data - 0x04"}},
        {"equation",
         ByteWriter().u16(0x16).u16(0x6000).u8(4).u16(0x10).u16(0xF800).u8(1).u8(2).u8(3).u8(4).u16(0x0C00)
             .u32(0xFF0000).u32(0x2D0000).bytes,
         {"Type: EQUATION", "Size of EQUATION data = 0x0010", "EQUATION override flags = 0xF800",
          "Prefix ID flag override mask - 0x01", "Prefix ID flag override data - 0x02",
          "Content render flag override mask - 0x03", "Content render flag override data - 0x04",
          "Equation base font size - 0x0C00", "Equation color (RGBS) - 0x00FF0000",
          "Equation Rotation (Fixed pt) - 0x002D0000"}},
        {"override block without a content type", ByteWriter().u16(4).u16(0x2000).bytes, {}},
        {"type without its override block", ByteWriter().u16(5).u16(0x4000).u8(3).bytes, {"Type: IMAGE"}},
    };
    for (const ContentCase& c : cases) {
        ByteWriter data = BoxData(0x2000);
        data.raw(c.content).u16(0);
        Lines lines = Dispatch({0xDF, 1, data.bytes, {}, {}});
        Lines content(lines.begin() + static_cast<long>(SizeLine(0).size() + BoxStart(0).size()), lines.end());
        ASSERT_GE(content.size(), 6u) << c.what;
        EXPECT_EQ(Lines(content.begin() + 4, content.end() - 2), c.lines) << c.what;
        EXPECT_EQ(content.back(), "Platform rectangles = 0x0000") << c.what;
    }
}

TEST_F(SubfunctionDumpers, AnUnknownContentTypeEndsTheBoxDump)
{
    // Content alignment, the caption, the rectangles and the deletable data all follow, unseen.
    ByteWriter data = BoxData(0x3000);
    data.u16(5).u16(0x5000).u8(2).u8(0x01).u8(0x02).u16(4).u16(0xE000).u16(0);
    Lines lines = Dispatch({0xDF, 0, data.bytes, {0x55}, {}});
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Lines(lines.end() - 6, lines.end()),
              (Lines{"Box override flags = 0x3000", " ", "BOX CONTENT DATA", "Size of Content data = 0x0005",
                     "Content flags = 0x5000", "Type: Unknown"}));
}

TEST_F(SubfunctionDumpers, SectionSizesBelowTwoShowNoDataAndNeverMoveBack)
{
    ByteWriter data = BoxData(0x0B00);
    data.u16(0).u16(0x0005).u16(1).u16(0x0006).u16(0).u16(0x0007).u16(2);
    data.u16(1).u16(2).u16(3).u16(4).u16(5).u16(6).u16(7).u16(8);
    Lines lines = Dispatch({0xDF, 0, data.bytes, {}, {}});
    Lines expected = Join({SizeLine(static_cast<unsigned>(data.size())), BoxStart(0x0B00),
                           {"BOX BORDER DATA", "Size of Border data = 0x0000", "Border flags = 0x0005"},
                           TitledHex("HEX data", {}),
                           {" ", "BOX WRAPPING DATA", "Size of Wrapping data = 0x0001", "Wrapping flags = 0x0006"},
                           {" ", "BOX HYPERTEXT WRAP DATA", "Size of hypertext wrap data = 0x0000",
                            "hypertext wrap flags = 0x0007"},
                           TitledHex("HEX data", {}),
                           {" ", "Platform rectangles = 0x0002", "Left   offset from rect to box = 0x0001",
                            "Right  offset from rect to box = 0x0002", "Top    offset from rect to box = 0x0003",
                            "Bottom offset from rect to box = 0x0004", "Left   offset from rect to box = 0x0005",
                            "Right  offset from rect to box = 0x0006", "Top    offset from rect to box = 0x0007",
                            "Bottom offset from rect to box = 0x0008"}});
    EXPECT_EQ(lines, expected);
}

TEST_F(SubfunctionDumpers, HostileRectangleCountsStopAtTheFunctionsEnd)
{
    ByteWriter data = BoxData(0);
    data.u16(0xFFFF).u16(1).u16(2).u16(3).u16(4);
    Lines lines = Dispatch({0xDF, 0, data.bytes, {}, {}});
    // The second rectangle reads the tail (size 0x28, group 0xDF), then zeros.
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(Lines(lines.end() - 10, lines.end()),
              (Lines{" ", "Platform rectangles = 0xFFFF", "Left   offset from rect to box = 0x0001",
                     "Right  offset from rect to box = 0x0002", "Top    offset from rect to box = 0x0003",
                     "Bottom offset from rect to box = 0x0004", "Left   offset from rect to box = 0x0028",
                     "Right  offset from rect to box = 0x0000", "Top    offset from rect to box = 0x0000",
                     "Bottom offset from rect to box = 0x0000"}));
}

TEST_F(SubfunctionDumpers, FunctionsCutShortOrClaimingMoreThanWasReadStayInsideTheirBytes)
{
    std::vector<FunctionSpec> specs = {
        {0xD1, 6, {0x01}, {0x77, 0x78}, {0x0003}}, {0xD4, 9, {0x03, 0x00}, {0x01}, {}},
        {0xDD, 4, {0xEF, 0xBE, 0x07}, {0x01}, {}}, {0xDD, 5, {}, {0x10, 0x20}, {}},
        {0xE2, 0, Bytes(11, 0x01), {}, {}},        {0xE2, 10, Bytes(4, 0x02), {}, {}},
        {0xE7, 3, Bytes(40, 0x03), {}, {}},
    };
    ByteWriter box = BoxData(0xFF00);
    box.u16(4).u16(0x8000).u16(0x0101).u16(0x12).u16(0xFC00).fill(16, 0x01);
    box.u16(0x30).u16(0xF000).u8(0x11).u8(0x12).u8(3).u16(0x28).u16(0xFFE0).fill(52, 0x01);
    box.u16(0x0A).u16(0xE000).fill(8, 0x01).u16(40).u16(1).fill(38, 0xAA).u16(3).u16(2).u8(0xCC);
    box.u16(9).u16(3).fill(7, 0xDD).u16(300).u16(4).fill(20).u16(0x7FFF).fill(16, 0x01);
    specs.push_back({0xDF, 0, box.bytes, {0xEE, 0xFF}, {0x0001, 0x0002}});
    specs.push_back({0xDF, 1, BoxData(0x2000).u16(9).u16(0x6000).u8(4).u16(0x10).u16(0xF800).fill(4).bytes, {}, {}});

    for (const FunctionSpec& layout : specs) {
        Bytes function = BuildFunction(layout);
        for (size_t available = 0; available <= function.size(); ++available) {
            AddDispatchLines(layout.group, layout.subfunction, function, available);
            EXPECT_LE(g_cursor.pos, available) << std::hex << unsigned(layout.group) << "/" << unsigned(layout.subfunction);
        }
        // A stated size beyond what was read.
        Bytes claims = function;
        claims[2] = 0xFF;
        claims[3] = 0xFF;
        AddDispatchLines(layout.group, layout.subfunction, claims, claims.size());
        EXPECT_LE(g_cursor.pos, claims.size());
    }
}
}
