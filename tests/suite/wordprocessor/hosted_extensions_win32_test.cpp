// The extensions in the application stand-ins' windows as a user drives them
// through their menus: tagsmith's codes go into the word processor's document
// and come back, and tracewell's dialogs stay above the frame they belong to.
#include "suite/exthost/application_frame.h"
#include "suite/wordprocessor/extensions_frame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// The id of the menu item of that text, in the menu or any popup under it; 0
// when there is none.
UINT MenuItemId(HMENU menu, const std::string& text)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU popup = GetSubMenu(menu, i)) {
            if (UINT id = MenuItemId(popup, text))
                return id;
            continue;
        }
        char item[64] = "";
        GetMenuStringA(menu, i, item, sizeof item, MF_BYPOSITION);
        if (text == item)
            return GetMenuItemID(menu, i);
    }
    return 0;
}

// The item chosen: the command its menu hands the frame.
void Choose(HWND frame, const std::string& item)
{
    UINT id = MenuItemId(GetMenu(frame), item);
    ASSERT_NE(id, 0u) << "no menu item " << item;
    SendMessageA(frame, WM_COMMAND, id, 0);
}

std::vector<std::string> Lines(HWND list)
{
    std::vector<std::string> lines;
    for (LRESULT i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
        char line[512] = "";
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line));
        lines.push_back(line);
    }
    return lines;
}

std::string Text(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The frame's second list: the document's third-party codes.
HWND CodesList(HWND frame)
{
    return FindWindowExA(frame, FindWindowExA(frame, nullptr, "LISTBOX", nullptr), "LISTBOX", nullptr);
}

TEST(WordProcessorFrame, ACodeCreatedWithTagsmithIsListedAndFoundAgain)
{
    ExtensionsFrame frame("Lexaro stand-in", "C:\\docs\\REPORT.LXD");
    ASSERT_TRUE(frame.Open({{"", "tagsmith.dll"}}));
    EXPECT_EQ(Lines(FindWindowExA(frame.window(), nullptr, "LISTBOX", nullptr)),
              std::vector<std::string>{"tagsmith.dll: loaded"});
    const std::vector<std::string> texts = {"Invoice 42", "second code"};
    for (const std::string& text : texts) {
        Choose(frame.window(), "3rd Party Create");
        HWND create = FindWindowA("#32770", "Create 3rd Party Code");
        ASSERT_TRUE(create);
        SetDlgItemTextA(create, 1000, text.c_str());
        SendMessageA(create, WM_COMMAND, IDOK, 0);
        ASSERT_FALSE(IsWindow(create));
    }
    HWND codes = CodesList(frame.window());
    EXPECT_EQ(Lines(codes), (std::vector<std::string>{"\"Invoice 42\"", "\"second code\""}));

    Choose(frame.window(), "3rd Party Find");
    HWND find = FindWindowA("#32770", "Find 3rd Party Code");
    ASSERT_TRUE(find);
    for (size_t i = 0; i < texts.size(); ++i) {
        SendMessageA(find, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(Text(GetDlgItem(find, 1000)), texts[i]);
        EXPECT_EQ(SendMessageA(codes, LB_GETCURSEL, 0, 0), static_cast<LRESULT>(i)) << "the found code is selected";
    }

}

void PumpFor(DWORD milliseconds)
{
    DWORD end = GetTickCount() + milliseconds;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
}

void ClickAt(POINT point)
{
    SetCursorPos(point.x, point.y);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
    PumpFor(300);
}

bool Above(HWND window, HWND other)
{
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == window)
            return true;
        if (w == other)
            return false;
    }
    return false;
}

int OpenWatchers()
{
    int open = 0;
    for (HWND w = FindWindowA("#32770", "Show Tokens"); w; w = FindWindowExA(nullptr, w, "#32770", "Show Tokens"))
        ++open;
    return open;
}

// tracewell loaded into one of the stand-ins' frames, kept open while the
// holder lives.
struct OpenFrame
{
    std::shared_ptr<void> holder;
    HWND window = nullptr;
};

OpenFrame WordProcessorFrame(const std::string& library)
{
    auto frame = std::make_shared<ExtensionsFrame>("Lexaro stand-in", "");
    return {frame, frame->Open({{"", library}}) ? frame->window() : nullptr};
}

OpenFrame PresentationFrame(const std::string& library)
{
    struct Presentation
    {
        ExtensionHost host{"Vizmora"};
        ApplicationFrame frame{host};
    };
    auto presentation = std::make_shared<Presentation>();
    bool opened = OpenApplicationFrame(presentation->frame, "Vizmora stand-in", library);
    return {presentation, opened ? presentation->host.window() : nullptr};
}

TEST(StandInFrames, TheWatcherStaysAboveTheFrameThoughTheCommandCameWhileAnotherWindowWasActive)
{
    const struct
    {
        const char* name;
        OpenFrame (*open)(const std::string& library);
    } kinds[] = {
        {"the word processor's frame", WordProcessorFrame},
        {"the presentation program's frame", PresentationFrame},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        OpenFrame opened = kind.open("tracewell.dll");
        HWND frame = opened.window;
        ASSERT_TRUE(frame);
        SetWindowPos(frame, nullptr, 0, 0, 480, 320, SWP_NOZORDER);
        HWND other = CreateWindowA("STATIC", "Another window", WS_POPUP | WS_CAPTION | WS_VISIBLE, 700, 600, 200, 100,
                                   nullptr, nullptr, nullptr, nullptr);
        SetForegroundWindow(other);
        PumpFor(100);
        ASSERT_EQ(GetFocus(), other);

        Choose(frame, "Token Watcher");
        HWND watcher = FindWindowA("#32770", "Show Tokens");
        ASSERT_TRUE(watcher);
        EXPECT_EQ(GetWindow(watcher, GW_OWNER), frame);
        POINT inFrame = {8, 8};
        ClientToScreen(frame, &inFrame);
        ClickAt(inFrame);
        EXPECT_EQ(GetForegroundWindow(), frame) << "the click activated the frame";
        EXPECT_TRUE(Above(watcher, frame));
        Choose(frame, "Token Watcher");
        EXPECT_EQ(OpenWatchers(), 1) << "the open watcher is not made again";
        DestroyWindow(other);
    }
}
}
