// knobshow's menus and title as its resources hold them.
#include "samples/knobshow/resource.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item
{
    std::string text;
    UINT id;
    bool operator==(const Item& other) const { return text == other.text && id == other.id; }
};

std::vector<Item> ItemsOf(HMENU menu)
{
    std::vector<Item> items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[96] = "";
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        items.push_back({text, GetMenuItemID(menu, position)});
    }
    return items;
}

class Menu : public testing::Test
{
protected:
    HMENU load(const char* name)
    {
        m_menu = LoadMenuA(GetModuleHandleA(nullptr), name);
        return m_menu;
    }
    void TearDown() override { DestroyMenu(m_menu); }

private:
    HMENU m_menu = nullptr;
};

TEST_F(Menu, TheMainMenuOffersEachDialogUnderCustomControls)
{
    HMENU menu = load("CustCtrl");
    ASSERT_NE(menu, nullptr);
    std::vector<Item> bar = ItemsOf(menu);
    ASSERT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar[0].text, "&File");
    EXPECT_EQ(bar[1].text, "&Custom Controls");
    EXPECT_EQ(bar[2].text, "&Help");
    EXPECT_EQ(ItemsOf(GetSubMenu(menu, 0)), (std::vector<Item>{{"E&xit", IDM_EXIT}}));
    std::vector<Item> controls = {{"&Color Wheel/Counter...", 105},
                                  {"Combo &Boxes...", 107},
                                  {"&Date Entry/Popdown Button/Status Bar...", 101},
                                  {"&Name Search/LX Editor/Bitmap Display...", 108},
                                  {"&Popup Button/Counter/Progress...", 106},
                                  {"&Static Path/Filename Entry...", 103},
                                  {"&Message Box...", 104},
                                  {"M&odeless Dialog...", 109}};
    EXPECT_EQ(ItemsOf(GetSubMenu(menu, 1)), controls);
    EXPECT_EQ(ItemsOf(GetSubMenu(menu, 2)), (std::vector<Item>{{"&About Custom Control Sample...", 102}}));
}

TEST_F(Menu, TheUnitsAndCodesMenusCarryTheirCommands)
{
    HMENU units = load("CntMenu");
    ASSERT_NE(units, nullptr);
    std::vector<Item> unitItems = {{"Integer", 120},     {"&LXUs", 121},    {"&Points", 122},
                                   {"&Centimeters", 124}, {"&Inches", 123},  {"Percent", 126},
                                   {"Inches (i)", 125},   {"Fixed Point", 127}, {"Millimeters", 128}};
    EXPECT_EQ(ItemsOf(GetSubMenu(units, 0)), unitItems);
    DestroyMenu(units);
    HMENU codes = load("Codes");
    ASSERT_NE(codes, nullptr);
    std::vector<Item> codeItems = {{"Bold", 130}, {"Underline", 131}, {"Italics", 132}, {"Shadow", 133},
                                   {"Outline", 134}};
    EXPECT_EQ(ItemsOf(GetSubMenu(codes, 0)), codeItems);
}

TEST(Title, IsStringSix)
{
    char title[128] = "";
    LoadStringA(GetModuleHandleA(nullptr), IDS_TITLE, title, sizeof title);
    EXPECT_STREQ(title, "Kindrel Custom Control Sample Application");
}
}
