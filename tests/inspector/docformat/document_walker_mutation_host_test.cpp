/*
 * Damages or cuts the document area of a sample file, then walks each variant as a list, as
 * details and as a recount. Wrong listings are not looked for, only results above 1, offsets
 * outside the file and whatever the sanitizers catch.
 */
#include "inspector/docformat/document_walker.h"

#include "walk_fixture.h"

#include <string>

// Natively only: the sweep is for the sanitizers, and under Wine its
// thousands of list boxes take minutes.
namespace {
class DocumentWalkerMutation : public WalkTest
{
protected:
    // Every walk ends with 0 or 1, and every listed line points inside the file.
    void WalkEveryWay(const Bytes& file, const std::string& what)
    {
        OpenBytes(file);
        Listing listing = List();
        for (DWORD itemData : listing.itemData) {
            // The mask strips the flag bits. What remains is the file offset of the line's code,
            // or 0 for an error line.
            EXPECT_LT(itemData & LINE_TARGET_MASK, file.size()) << what;
            for (DumpMode mode : {DUMP_HEX, DUMP_FORMATTED})
                EXPECT_LE(Detail(itemData, mode).result, 1) << what;
        }
        std::vector<PacketCount> tally;
        EXPECT_LE(Recount(tally).result, 1) << what;
    }
};

TEST_F(DocumentWalkerMutation, EveryByteDamagedEveryWay)
{
    const Bytes area = EveryClass();
    const Bytes intact = EveryClassDocument();
    // The area is the last part of the file, so the difference is its start, and what stands in
    // front of it stays intact.
    const size_t areaStart = intact.size() - area.size();
    for (size_t at = areaStart; at < intact.size(); ++at) {
        const BYTE original = intact[at];
        for (BYTE value : {BYTE(0x00), BYTE(0x03), BYTE(0x7F), BYTE(0xD0), BYTE(0xF1), BYTE(0xFF),
                           BYTE(original ^ 0x01), BYTE(original ^ 0x80)}) {
            Bytes damaged = intact;
            damaged[at] = value;
            WalkEveryWay(damaged, "byte " + std::to_string(at) + " = " + std::to_string(value));
        }
    }
}

TEST_F(DocumentWalkerMutation, CutAtEveryLength)
{
    const Bytes intact = EveryClassDocument();
    // Runs from an empty area up to one byte short of the whole.
    for (size_t length = intact.size() - EveryClass().size(); length < intact.size(); ++length)
        WalkEveryWay(Bytes(intact.begin(), intact.begin() + length), "cut at " + std::to_string(length));
}
}
