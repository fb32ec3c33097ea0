/*
 * Checks the main window from outside: its menu tree and title, the list that covers its client
 * area, the keys that open the About box, and the teardown on Exit. Each test builds its own
 * Vo7ddeWindow and compares what Windows reports, partly with the help of the program's globals
 * hwndConvList and idInst. The accelerator test changes the thread's keyboard state, so it saves
 * that state first and puts it back at the end.
 */
#include "tests/samples/vo7dde/vo7dde_window.h"

#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>

namespace {
// The menu as lines: "text id" per item, "-" for a separator, nested items indented.
void MenuLines(HMENU menu, const std::string& indent, std::vector<std::string>& lines)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[64] = "";
        // Set up anew for each item, because GetMenuItemInfoA overwrites cch with the length of
        // the text it returned. Reusing the structure would shrink the room for the next item.
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, position, TRUE, &info);
        if (info.fType & MFT_SEPARATOR) {
            lines.push_back(indent + "-");
        } else if (info.hSubMenu != nullptr) {
            lines.push_back(indent + text);
            // Each level adds two blanks, so an item inside "&Connect", itself inside "&DDE",
            // starts with four.
            MenuLines(info.hSubMenu, indent + "  ", lines);
        } else {
            lines.push_back(indent + text + " " + std::to_string(info.wID));
        }
    }
}

TEST(MainWindow, HasTheMenuOfTheKnownApplicationsAndTransactions)
{
    Vo7ddeWindow client;
    std::vector<std::string> lines;
    MenuLines(GetMenu(client.window()), "", lines);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "&File", "  E&xit 40001",
                         "&DDE", "  &Connect", "    &Lexaro 40101", "    &Tabulon 40102", "    &Vizmora 40104",
                         "    &Vellumark 40105", "    &Contactra 40106", "    &User Defined... 40108",
                         "  &Disconnect 40002", "  Disconnect &All 40011", "  -", "  &Transaction",
                         "    E&xecute... 40003", "    &Request... 40004", "    &Poke... 40005", "  -",
                         "  &Options... 40010",
                         "&Help", "  &About VO7DDE... 40009",
                     }));
    char title[64] = "";
    GetWindowTextA(client.window(), title, sizeof title);
    EXPECT_STREQ(title, "Vantrell Office 7 DDE Sample Application");
}

TEST(MainWindow, TheConversationListFillsTheClientArea)
{
    Vo7ddeWindow client;
    // The second size shows that the list follows a resize and does not merely start out with the
    // right size.
    for (SIZE size : {SIZE{400, 200}, SIZE{640, 480}}) {
        SetWindowPos(client.window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        RECT area = {};
        RECT list = {};
        GetClientRect(client.window(), &area);
        GetWindowRect(hwndConvList, &list);
        // A client rectangle starts at 0, 0, so its right and bottom are already its width and
        // height.
        EXPECT_EQ(list.right - list.left, area.right) << size.cx;
        EXPECT_EQ(list.bottom - list.top, area.bottom) << size.cy;
    }
}

// Alt+/ and Alt+? (Shift and the same key) open the About box; the key alone does not.
TEST(MainWindow, AltSlashAndAltQuestionMarkOpenTheAboutBox)
{
    Vo7ddeWindow client;
    HACCEL accelerators = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDA_MAIN_ACCELERATORS));
    ASSERT_NE(accelerators, nullptr);
    BYTE saved[256] = {};
    GetKeyboardState(saved);
    const struct
    {
        bool alt;
        bool shift;
        bool opens;
    } cases[] = {{true, false, true}, {true, true, true}, {false, false, false}, {false, true, false}};
    for (const auto& test : cases) {
        BYTE keys[256] = {};
        // TranslateAcceleratorA takes Alt and Shift from the thread's keyboard state, not from the
        // message, so they are set there. The high bit, 0x80, means the key is down.
        keys[VK_MENU] = test.alt ? 0x80 : 0;
        keys[VK_SHIFT] = test.shift ? 0x80 : 0;
        SetKeyboardState(keys);
        std::vector<std::string> opened;
        // The watch has to close the About box itself, because TranslateAcceleratorA returns only
        // after the command it sends has been handled.
        DialogWatch watch(nullptr, [&](HWND dialog) {
            opened.push_back(WindowText(dialog));
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        MSG key = {};
        key.hwnd = client.window();
        key.message = test.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        key.wParam = VK_OEM_2;
        // Bit 29 tells that Alt was held, as in a real WM_SYSKEYDOWN; the low 1 is the repeat
        // count.
        key.lParam = test.alt ? (1 << 29) | 1 : 1;
        bool translated = TranslateAcceleratorA(client.window(), accelerators, &key) != 0;
        EXPECT_EQ(translated, test.opens) << test.alt << test.shift;
        EXPECT_EQ(opened, test.opens ? std::vector<std::string>{"About VO7DDE"} : std::vector<std::string>{})
            << test.alt << test.shift;
    }
    SetKeyboardState(saved);
}

TEST(MainWindow, ExitEndsDdeAndTheWindow)
{
    Vo7ddeWindow client;
    // A nonzero idInst is a live DDEML instance. It is checked first, so that the 0 after Exit
    // means something was ended.
    EXPECT_NE(idInst, 0u);
    client.command(IDM_EXIT);
    EXPECT_FALSE(IsWindow(client.window()));
    EXPECT_EQ(idInst, 0u);
    MSG quit;
    // PM_NOREMOVE only looks: a queued WM_QUIT is what would end a message loop on this thread.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}
}
