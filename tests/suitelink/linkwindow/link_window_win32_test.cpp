/*
 * Tests the making of a link window by looking at what reaches the shared code in kdcore70.dll.
 * The task functions placed in a LinkWindowRequest are recorders that note their arguments and
 * then call the real entries. KdTestLinkRecord gives back the record the window was created with,
 * which the tests read by byte offset. The notes sit in globals because the callbacks receive no
 * context pointer, and the lists of calls are cleared before use.
 */
#include "suitelink/linkwindow/link_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

LRESULT CALLBACK Answers1234(HWND, UINT, WPARAM, LPARAM)
{
    return 0x1234;
}

TEST(ForwardLinkMessage, GoesToTheSavedProcedureOrToTheDefaultWhileTheCellIsEmpty)
{
    // The default procedure answers WM_GETTEXTLENGTH with the title's length, 14, and Answers1234
    // answers any message with 0x1234, so the result tells which of the two was reached.
    HWND window = CreateWindowA("STATIC", "MF_LINK_WINDOW", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ForwardLinkMessage(Answers1234, window, WM_GETTEXTLENGTH, 0, 0), 0x1234);
    EXPECT_EQ(ForwardLinkMessage(nullptr, window, WM_GETTEXTLENGTH, 0, 0), lstrlenA("MF_LINK_WINDOW"));
    DestroyWindow(window);
}

// What the program handed the shared code's task functions.
PFN_KutlAllocTaskParam g_allocTaskParam;
// The real entry, looked up in SetUp, to which RecordFindParams passes its call on.
PFN_KutlFindParams g_findParams;
DWORD g_allocatedTask;
// One call as it arrived. The names are copied, because their array belongs to the caller, while
// the other pointers are kept as they came so that a test can compare addresses.
struct FindParamsCall
{
    LPSTR commandLine;
    std::vector<std::string> names;
    LPSTR extra;
    DWORD task;
};
std::vector<FindParamsCall> g_findParamsCalls;

DWORD WINAPI RecordAllocTaskParam()
{
    // Kept so that a test can find this same value in the window's record and in the FindParams
    // call.
    g_allocatedTask = g_allocTaskParam();
    return g_allocatedTask;
}

DWORD WINAPI RecordFindParams(LPSTR commandLine, const LPCSTR* names, LPSTR extra, DWORD task, DWORD reserved)
{
    FindParamsCall call = {commandLine, {}, extra, task};
    // The list has no count; a null pointer ends it.
    for (const LPCSTR* name = names; *name != nullptr; ++name)
        call.names.push_back(*name);
    g_findParamsCalls.push_back(call);
    return g_findParams(commandLine, names, extra, task, reserved);
}

// A request carries the address of this cell, and the shared code stores its own window procedure
// there. TestForwarder reads it for each message, so a message that arrives while it is still null
// goes to the default procedure.
WNDPROC g_savedCell;
std::vector<UINT> g_forwarded;

LRESULT CALLBACK TestForwarder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_forwarded.push_back(message);
    return ForwardLinkMessage(g_savedCell, window, message, wParam, lParam);
}

constexpr char kAtom[] = "SuitelinkLinkTest";

class LinkWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_kdcore = LoadLibraryA("kdcore70.dll");
        ASSERT_NE(m_kdcore, nullptr);
        g_allocTaskParam = Entry<PFN_KutlAllocTaskParam>("KutlAllocTaskParam");
        g_findParams = Entry<PFN_KutlFindParams>("KutlFindParams");
        m_linkRecord = Entry<PFN_KdTestLinkRecord>("KdTestLinkRecord");
        ASSERT_TRUE(g_allocTaskParam && g_findParams && m_linkRecord);
        g_findParamsCalls.clear();
        g_forwarded.clear();
        // A procedure left from an earlier test would point into a library that has been freed
        // since.
        g_savedCell = nullptr;
    }
    void TearDown() override { FreeLibrary(m_kdcore); }

    template <typename Pointer>
    Pointer Entry(const char* name)
    {
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(m_kdcore, name)));
    }

    // The record as the shared code was given it, as bytes.
    std::vector<BYTE> Record(HWND link)
    {
        LINKWNDPARAM record;
        // With 0xCC in every byte beforehand, a zero found in the record was written by the shared
        // code and is not left over from here.
        std::memset(&record, 0xCC, sizeof record);
        EXPECT_TRUE(m_linkRecord(link, &record));
        const BYTE* bytes = reinterpret_cast<const BYTE*>(&record);
        return std::vector<BYTE>(bytes, bytes + sizeof record);
    }

    HINSTANCE m_kdcore = nullptr;
    PFN_KdTestLinkRecord m_linkRecord = nullptr;
    char m_commandLine[16] = "-x";
};

template <typename T>
T At(const std::vector<BYTE>& bytes, size_t offset)
{
    // Copied byte by byte because fields such as the WORD at 19 and the DWORD at 31 are not
    // aligned for their types.
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The end is exclusive: AllZero(record, 0, 12) looks at bytes 0 to 11.
bool AllZero(const std::vector<BYTE>& bytes, size_t from, size_t to)
{
    for (size_t at = from; at < to; ++at)
        if (bytes[at] != 0)
            return false;
    return true;
}

TEST_F(LinkWindowTest, TheSharedCodeGetsTheFilledRecordOfFiftyOneBytes)
{
    LinkWindowRequest request;
    request.instance = GetModuleHandleA(nullptr);
    request.atomName = kAtom;
    request.allocTaskParam = RecordAllocTaskParam;
    request.findParams = RecordFindParams;
    request.commandLine = m_commandLine;

    LinkWindow link = CreateLinkWindow(request);
    ASSERT_NE(link.window, nullptr);

    std::vector<BYTE> record = Record(link.window);
    // The offsets below belong to a packed record with four-byte pointers: forwarder at 4, cell at
    // 8, instance at 12, three text bytes at 16, atom at 19, task at 31. A change of packing or
    // pointer size moves them all.
    ASSERT_EQ(record.size(), 51u);
    EXPECT_TRUE(AllZero(record, 0, 12)) << "reserved, no forwarder, no cell";
    EXPECT_EQ(At<HINSTANCE>(record, 12), GetModuleHandleA(nullptr));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[16]), 3), std::string("US\0", 3));
    EXPECT_EQ(At<WORD>(record, 19), GlobalFindAtomA(kAtom));
    EXPECT_NE(At<WORD>(record, 19), 0);
    EXPECT_EQ(At<WORD>(record, 21), 0) << "nothing left yet on the way in";
    EXPECT_NE(link.linkOut, 0) << "what the shared code left on the way out";
    EXPECT_TRUE(AllZero(record, 23, 31));
    EXPECT_NE(g_allocatedTask, 0u);
    EXPECT_EQ(At<DWORD>(record, 31), g_allocatedTask);
    EXPECT_TRUE(AllZero(record, 35, 51));
    char className[32] = "";
    GetClassNameA(link.window, className, sizeof className);
    EXPECT_STREQ(className, "LXLinkWnd70");

    ASSERT_EQ(g_findParamsCalls.size(), 1u);
    // Compares addresses, not text: the caller's own buffer has to arrive, not a copy.
    EXPECT_EQ(g_findParamsCalls[0].commandLine, m_commandLine);
    EXPECT_EQ(g_findParamsCalls[0].names, (std::vector<std::string>{"LXCWIN", "LXC"}));
    EXPECT_EQ(g_findParamsCalls[0].extra, nullptr);
    EXPECT_EQ(g_findParamsCalls[0].task, g_allocatedTask);

    // Saved first, because DestroyLinkWindow sets link.window to null.
    HWND window = link.window;
    DestroyLinkWindow(link);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GlobalFindAtomA(kAtom), 0) << "the program's atom goes with its link window";
    EXPECT_EQ(link.window, nullptr);
}

TEST_F(LinkWindowTest, WithoutTaskFunctionsTheTaskIsZeroAndNoParametersAreLookedFor)
{
    LinkWindowRequest request;
    request.instance = GetModuleHandleA(nullptr);
    request.atomName = kAtom;
    // The lookup function is present but allocTaskParam is not. Without a task the lookup must not
    // be made.
    request.findParams = RecordFindParams;

    LinkWindow link = CreateLinkWindow(request);
    ASSERT_NE(link.window, nullptr);
    EXPECT_EQ(At<DWORD>(Record(link.window), 31), 0u);
    EXPECT_TRUE(g_findParamsCalls.empty());
    DestroyLinkWindow(link);
}

TEST_F(LinkWindowTest, AForwarderReceivesTheLinkWindowsMessagesAndPassesThemOn)
{
    LinkWindowRequest request;
    request.instance = GetModuleHandleA(nullptr);
    request.atomName = kAtom;
    // The forwarder and the cell go together, since TestForwarder passes messages on through what
    // the cell holds.
    request.forwarder = TestForwarder;
    request.savedCell = &g_savedCell;

    LinkWindow link = CreateLinkWindow(request);
    ASSERT_NE(link.window, nullptr);
    std::vector<BYTE> record = Record(link.window);
    EXPECT_EQ(At<WNDPROC>(record, 4), TestForwarder);
    EXPECT_EQ(At<WNDPROC*>(record, 8), &g_savedCell);
    ASSERT_NE(g_savedCell, nullptr) << "the shared code leaves its procedure in the cell";

    // Within one process this sends WM_SETTEXT to the window procedure, so the message has to pass
    // the forwarder before the title changes.
    SetWindowTextA(link.window, "renamed");
    EXPECT_NE(std::find(g_forwarded.begin(), g_forwarded.end(), static_cast<UINT>(WM_SETTEXT)), g_forwarded.end());
    char title[32] = "";
    GetWindowTextA(link.window, title, sizeof title);
    EXPECT_STREQ(title, "renamed") << "the shared code's procedure did the work";
    DestroyLinkWindow(link);
}

// One report of a failed atom, with whether a link window could be found at that moment.
struct AtomMissingCall
{
    DWORD error;
    bool windowMade;
};
std::vector<AtomMissingCall> g_atomMissingCalls;

void RecordAtomMissing(DWORD error)
{
    // Searches by class and title during the callback, since afterwards the window exists in
    // either order and the test could no longer tell.
    g_atomMissingCalls.push_back({error, FindWindowA(KD_LINKWND_CLASS, KD_LINKWND_TITLE) != nullptr});
}

TEST_F(LinkWindowTest, AnAtomThatCannotBeAddedIsReportedBeforeTheWindowIsMade)
{
    struct Case
    {
        std::string atomName;
        bool reported;
    };
    // A global atom name holds at most 255 characters, so adding the one of 300 fails.
    const Case cases[] = {
        {kAtom, false},
        {std::string(300, 'a'), true},  // longer than any atom name may be
    };
    for (const Case& c : cases) {
        g_atomMissingCalls.clear();
        LinkWindowRequest request;
        request.instance = GetModuleHandleA(nullptr);
        request.atomName = c.atomName.c_str();
        request.atomMissing = RecordAtomMissing;

        LinkWindow link = CreateLinkWindow(request);
        // A failed atom does not stop the window: it is made all the same, and link.atom is 0.
        EXPECT_NE(link.window, nullptr) << c.atomName.size();
        EXPECT_EQ(link.atom == 0, c.reported) << c.atomName.size();
        // An ASSERT, because the lines below read the first element.
        ASSERT_EQ(g_atomMissingCalls.size(), c.reported ? 1u : 0u) << c.atomName.size();
        if (c.reported) {
            EXPECT_NE(g_atomMissingCalls[0].error, 0u) << "the error of the failed add";
            EXPECT_FALSE(g_atomMissingCalls[0].windowMade) << "told before the window is made";
        }
        DestroyLinkWindow(link);
    }
}

TEST_F(LinkWindowTest, WithoutTheSharedCodesClassNoWindowAndNoAtomRemain)
{
    // Unloading the library also removes the window class it registered, so the window cannot be
    // created. This needs the fixture's reference to be the last one.
    FreeLibrary(m_kdcore);
    LinkWindowRequest request;
    request.instance = GetModuleHandleA(nullptr);
    request.atomName = kAtom;

    LinkWindow link = CreateLinkWindow(request);

    EXPECT_EQ(link.window, nullptr);
    // The atom is added before the window is made, so a failed creation has to take it back.
    EXPECT_EQ(GlobalFindAtomA(kAtom), 0);
    // Loaded again so that TearDown has a reference to free.
    m_kdcore = LoadLibraryA("kdcore70.dll");
}

}
