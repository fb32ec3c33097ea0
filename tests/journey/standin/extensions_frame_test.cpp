/*
 * Opens an extensions frame on short library lists and reads back, through plain window messages,
 * what its child windows show. ChildLines collects the rows of the list box and Status the text of
 * the static, so the tests judge the frame by what it displays. The frame must still be alive when
 * they are called, as both search below its window handle.
 */
#include "suite/wordprocessor/extensions_frame.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> ChildLines(HWND frame)
{
    std::vector<std::string> lines;
    HWND list = FindWindowExA(frame, nullptr, "LISTBOX", nullptr);
    // Without a list box the handle is null and the count comes back as 0, so the result is an
    // empty vector.
    for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
        char line[512] = "";
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
        lines.push_back(line);
    }
    return lines;
}

std::string Status(HWND frame)
{
    char text[256] = "";
    GetWindowTextA(FindWindowExA(frame, nullptr, "STATIC", nullptr), text, sizeof text);
    return text;
}

TEST(ExtensionsFrame, ALibraryThatFailsIsNamedAndTheOthersStillLoad)
{
    ExtensionsFrame frame("Lexaro stand-in", "");
    // The loadable library stands last, so its row shows that two failures before it do not end
    // the loading.
    ASSERT_TRUE(frame.Open({{"DLL1", "xtprobe_noval.dll"}, {"DLL2", "no_such_extension.dll"}, {"DLL4", "xtprobe.dll"}}));
    EXPECT_EQ(ChildLines(frame.window()),
              (std::vector<std::string>{
                  "DLL1  xtprobe_noval.dll: could not be loaded: the library lacks an entry point of ordinals 1 to 7",
                  "DLL2  no_such_extension.dll: could not be loaded: the library or a library it needs was not found",
                  "DLL4  xtprobe.dll: loaded"}));
    EXPECT_EQ(Status(frame.window()), "Could not load xtprobe_noval.dll, no_such_extension.dll");
    // The row is only text; the module handle shows that the library is mapped into this process.
    EXPECT_NE(GetModuleHandleA("xtprobe.dll"), nullptr);
}

TEST(ExtensionsFrame, EveryListedLibraryLoadedReadsReady)
{
    ExtensionsFrame frame("Lexaro stand-in", "");
    ASSERT_TRUE(frame.Open({{"DLL1", "xtprobe.dll"}}));
    EXPECT_EQ(ChildLines(frame.window()), std::vector<std::string>{"DLL1  xtprobe.dll: loaded"});
    EXPECT_EQ(Status(frame.window()), "Ready");
}

}
