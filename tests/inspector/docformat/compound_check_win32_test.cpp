#include "inspector/seam/compound_check.h"

#include "inspector/seam/doc_file.h"
#include "tests/inspector/fixtures/area_bytes.h"
#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_file.h"
#include "compound_check_runs.h"
#include "compound_image.h"

namespace {
using namespace compound;

// The root entry: the first of the directory, which starts in sector 1.
constexpr size_t ROOT_AT = 0x400;

// As the storage functions write it: the objects storage holds a small
// stream and one past the small streams' limit.
Bytes StoredFile()
{
    DocumentBuilder document;
    document.documentArea = Bytes(48, 'x');
    std::vector<CompoundElement> root = StandardCompoundLayout(document.build());
    root.front().children.push_back({L"Picture", false, Bytes(5000, 0x50), {}});
    TempFile file;
    EXPECT_TRUE(WriteCompoundFile(file.path(), root));
    std::string bytes = ReadWholeFile(file.path());
    return Bytes(bytes.begin(), bytes.end());
}

// The file's main stream as OpenDocFile reads it; empty when it is refused.
Bytes MainStream(const Bytes& bytes)
{
    TempFile file;
    file.write(bytes);
    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    Bytes read;
    if (doc != nullptr) {
        EXPECT_TRUE(IsCompoundDoc(doc));
        read.resize(8192);
        int got = DocRead(doc, read.data(), static_cast<int>(read.size()));
        read.resize(got > 0 ? static_cast<size_t>(got) : 0);
        CloseDocFile(doc);
    }
    EXPECT_TRUE(file.remove()) << "something of the file stayed open";
    return read;
}

TEST(CompoundStructure, TheStorageFunctionsReadTheHandMadeLayoutAsTheirOwn)
{
    DocumentBuilder document;
    document.documentArea = Area("A letter of a few words.");
    const Bytes main = document.build();
    const Bytes image = CompoundImage(main, Bytes(5000, 0x50));
    EXPECT_TRUE(Sound(image));
    EXPECT_EQ(MainStream(image), main);
}

// Damage the storage functions report as a failed read is theirs to report:
// such files still open.
TEST(CompoundStructure, DamageTheStorageFunctionsSurviveIsLeftToThem)
{
    const Damage damages[] = {
        {"none", [](Bytes&, const Layout&) {}},
        {"the small streams' part larger than its chain",
         [](Bytes& f, const Layout&) { PutU32(f, ROOT_AT + SIZE_AT, 0x7FFFFFFF); }},
        {"a stream shorter than its chain",
         [](Bytes& f, const Layout& l) { PutU32(f, Entry(l, "Picture") + SIZE_AT, 4500); }},
        {"a stream of nothing", [](Bytes& f, const Layout& l) { PutU32(f, Entry(l, "Object1") + SIZE_AT, 0); }},
    };
    const Bytes intact = StoredFile();
    for (const Damage& damage : damages) {
        Bytes file = intact;
        damage.apply(file, Layout(intact));
        EXPECT_TRUE(Sound(file)) << damage.what;
        EXPECT_FALSE(MainStream(file).empty()) << damage.what;
    }
}

TEST(CompoundStructure, ARefusedStructureOpensNothingAndLeavesNothingOpen)
{
    const Bytes intact = StoredFile();
    Bytes looped = intact;
    PutU32(looped, Layout(intact).EntryNamed("Brindle_OBJECTS") + CHILD_AT, 0);
    EXPECT_TRUE(MainStream(looped).empty());
}
}
