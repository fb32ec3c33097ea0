// Native only (sanitizers): the compound-file check over damaged copies of a
// small compound file; it finishes on each, and never asks for bytes the
// file does not have.
#include "tests/inspector/fixtures/area_bytes.h"
#include "compound_check_runs.h"
#include "compound_damage.h"
#include "compound_image.h"

namespace {
TEST(CompoundStructureSweep, DamagedCopiesAreCheckedWithoutReadingPastTheirEnd)
{
    DocumentBuilder document;
    document.documentArea = Area("Text ") + ReferringFunction({1}) + Area("more text");
    const Bytes image = CompoundImage(document.build(), Bytes(9000, 0x50));
    std::mt19937 random(2028);
    for (int i = 0; i < 20000; ++i) {
        DamagedCopy copy = DamageCompoundFile(image, random);
        SCOPED_TRACE(copy.what);
        Sound(copy.bytes);
    }
}
}
