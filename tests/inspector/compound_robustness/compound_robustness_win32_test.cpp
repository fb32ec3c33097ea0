// Damaged compound files through the program's own open path, in process:
// each must show its pages, every page's entries walked, or be refused with
// one of the open errors, and never crash or hang the program. A fixed
// count of files from a fixed seed, so each run tries the same files.
#include "inspector/shell/resource.h"
#include "tests/inspector/docformat/compound_damage.h"
#include "tests/inspector/shell/page_driver.h"
#include "tests/support/box_catcher.h"
#include "compound_bases.h"
#include "file_on_trial.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <set>

namespace {
constexpr unsigned SEED = 2028;
constexpr int FILES = 280;
// A file takes well under a second; a file this slow is a hang.
constexpr unsigned HANG_SECONDS = 30;
// Lines of a list clicked, spread over it: every kind of line of a small
// file, without walking a long list line by line.
constexpr int SAMPLED_LINES = 8;

const std::set<std::string> OPEN_ERRORS = {
    "File open failed.",
    "NOT a LX Document, LXG OR Set file",
    "NOT a LX Document, LXG, OR Set file",
    "Not a LX6.0 or LX7.0 type document",
    "Document is encrypted",
};

std::vector<int> SampledLines(int count)
{
    std::vector<int> lines;
    int wanted = std::min(count, SAMPLED_LINES);
    for (int i = 0; i < wanted; ++i)
        lines.push_back(wanted == 1 ? 0 : i * (count - 1) / (wanted - 1));
    return lines;
}

class CompoundRobustness : public PageTest
{
protected:
    void ClickSample(CListBox& list)
    {
        for (int line : SampledLines(list.GetCount()))
            ClickLine(list, line);
        PumpMessages();
    }

    void DoubleClickLinks(CListBox& list, DWORD kinds)
    {
        int jumps = 0;
        for (int line = 0; line < list.GetCount() && jumps < SAMPLED_LINES; ++line) {
            if ((list.GetItemData(line) & kinds) == 0)
                continue;
            DoubleClick(list, line);
            ++jumps;
        }
    }

    void ToggleHex()
    {
        ::SendMessageA(prefix().GetDlgItem(IDC_HEX_DISPLAY), BM_CLICK, 0, 0);
        PumpMessages();
    }

    // What a user reaches on each page, in both modes of the Hex box: the
    // Hex box redraws the selected line's details without listing again.
    void WalkPages()
    {
        for (int pass = 0; pass < 2; ++pass) {
            ShowPage(PAGE_PREFIX);
            ClickSample(prefix().m_lstPackets);
            DoubleClickLinks(prefix().m_lstDetails, LINE_LINK);
            ShowPage(PAGE_CODES);
            ClickSample(codes().m_lstCodes);
            DoubleClickLinks(codes().m_lstDetails, LINE_LINK);
            ShowPage(PAGE_PREFIX);
            ToggleHex();
        }
        ShowPage(PAGE_CORRUPTION);
        DoubleClickLinks(corruption().m_lstSummary, LINE_LINK | LINE_ERROR);
        while (BackEnabled())
            PressBack();
        ShowPage(PAGE_INFO);
    }

    // Opens the file as the program does; shown, its pages are walked and it
    // is closed again. True when it was shown.
    bool TryFile(const std::string& path)
    {
        BoxCatcher boxes;
        sheet().OpenFile(path.c_str());
        PumpMessages();
        if (sheet().m_pDoc == nullptr) {
            EXPECT_EQ(boxes.boxes().size(), 1u);
            for (const CaughtBox& box : boxes.boxes()) {
                EXPECT_EQ(box.caption, "Error");
                EXPECT_EQ(OPEN_ERRORS.count(box.text), 1u) << box.text;
            }
            return false;
        }
        EXPECT_TRUE(boxes.boxes().empty());
        Lines general = ListLines(m_window->infoPage.m_lstGeneral);
        EXPECT_GE(general.size(), 7u);
        if (!general.empty()) {
            EXPECT_EQ(general.front().rfind("Offset to document area = 0x", 0), 0u) << general.front();
        }
        WalkPages();
        sheet().CloseFile();
        EXPECT_TRUE(boxes.boxes().empty());
        return true;
    }
};

TEST_F(CompoundRobustness, DamagedFilesShowTheirPagesOrAreRefused)
{
    const std::vector<BaseFile> bases = CompoundBaseFiles();
    OpenAndVisitPages();
    FileOnTrial trial("compound-on-trial.lxd", HANG_SECONDS);
    std::mt19937 random(SEED);
    int opened = 0;
    const auto start = std::chrono::steady_clock::now();

    for (int i = 0; i < FILES; ++i) {
        const BaseFile& base = bases[static_cast<size_t>(i) % bases.size()];
        // The first round tries each base file intact: each must show.
        const bool intact = i < static_cast<int>(bases.size());
        DamagedCopy copy = intact ? DamagedCopy{base.bytes, "intact"} : DamageCompoundFile(base.bytes, random);
        const std::string name = "file " + std::to_string(i) + ", " + base.name;
        SCOPED_TRACE(name + " (" + copy.what + ")");
        trial.Begin(name, copy);
        bool shown = TryFile(trial.path());
        EXPECT_TRUE(shown || !intact) << "an intact file is refused";
        opened += shown ? 1 : 0;
        EXPECT_TRUE(trial.End()) << "something of the file stayed open";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("compound files tried: %d (%d showed their pages, %d refused) in %.1f s\n", FILES, opened,
                FILES - opened, seconds);
}

// A file the run kept (it names the file when it crashes or hangs), tried
// alone: XT_COMPOUND_FILE=<its path>.
TEST_F(CompoundRobustness, AKeptFileReplays)
{
    const char* path = std::getenv("XT_COMPOUND_FILE");
    if (path == nullptr)
        GTEST_SKIP() << "XT_COMPOUND_FILE names no file";
    OpenAndVisitPages();
    std::printf("%s: %s\n", path, TryFile(path) ? "shown" : "refused");
}
}

