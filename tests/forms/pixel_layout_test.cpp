// Pixel layout: bounds scaled with the screen's resolution, a form's client
// area and controls at their pixels on the real window, and the layout
// faults a person would see.
#include "sample_form.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/pixel_layout.h"
#include "forms/testing/layout_faults.h"
#include "forms/text_controls.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

using namespace forms;

namespace {

// left, top, right, bottom
using Edges = std::array<LONG, 4>;

Edges EdgesOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

Edges EdgesIn(HWND parent, HWND child)
{
    RECT rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return EdgesOf(rect);
}

TEST(PixelLayout, BoundsScaleByTheirEdgesSoNeighboursNeitherOverlapNorPartAtAnyResolution)
{
    // Two buttons side by side, as a wizard's Next and Cancel stand.
    const Bounds left = {7, 3, 75, 25};
    const Bounds right = {82, 3, 75, 25};
    struct Case
    {
        int dpi;
        Edges left;
        Edges right;
    };
    const Case cases[] = {
        {96, {7, 3, 82, 28}, {82, 3, 157, 28}},
        {120, {9, 4, 103, 35}, {103, 4, 196, 35}},
        {144, {11, 5, 123, 42}, {123, 5, 236, 42}},
        {192, {14, 6, 164, 56}, {164, 6, 314, 56}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(EdgesOf(ScaledRect(left, c.dpi)), c.left);
        EXPECT_EQ(EdgesOf(ScaledRect(right, c.dpi)), c.right);
    }
}

TEST(PixelLayout, AFormsClientAreaAndControlsStandAtTheirPixels)
{
    ASSERT_EQ(ScreenDpi(), kLayoutDpi) << "the test display runs at 96 dpi";
    TSampleForm form;
    form.Create();
    RECT client;
    ::GetClientRect(form.Handle(), &client);
    EXPECT_EQ(EdgesOf(client), (Edges{0, 0, 350, 244}));
    EXPECT_EQ(EdgesIn(form.Handle(), form.btnOK.Handle()), (Edges{158, 211, 246, 234}));
    EXPECT_EQ(EdgesIn(form.Handle(), form.edName.Handle()), (Edges{88, 8, 263, 28}));

    // Centred on the work area.
    RECT screen;
    RECT window;
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    ::GetWindowRect(form.Handle(), &window);
    EXPECT_LE(std::abs((window.left - screen.left) - (screen.right - window.right)), 1);
    EXPECT_LE(std::abs((window.top - screen.top) - (screen.bottom - window.bottom)), 1);
}

// A form with one fault of each kind, and what may share room without one.
class TFaultyForm : public TForm
{
public:
    TFaultyForm() : TForm("frmFaulty", "Faulty", 300, 200)
    {
        Add(btnOne, {8, 8, 75, 25});
        Add(btnTwo, {80, 8, 75, 25});
        Add(lblNarrow, {8, 40, 30, 16});
        Add(edPast, {200, 40, 120, 21});
        Add(grpKind, {8, 70, 150, 60});
        Add(btnInside, {20, 90, 100, 25});
        Add(btnTouching, {158, 70, 75, 25});
        Add(lblWrapped, {8, 140, 100, 40});
        btnHidden.SetVisible(false);
        Add(btnHidden, {8, 8, 75, 25});
        Create();
    }
    TButton btnOne{"btnOne", "One"};
    TButton btnTwo{"btnTwo", "Two"};
    TLabel lblNarrow{"lblNarrow", "Project Name:"};
    TEdit edPast{"edPast"};
    TGroupBox grpKind{"grpKind", "Kind"};
    TButton btnInside{"btnInside", "Inside"};
    TButton btnTouching{"btnTouching", "Touching"};
    TLabel lblWrapped{"lblWrapped", "a text that wraps onto two lines"};
    TButton btnHidden{"btnHidden", "Hidden"};
};

TEST(PixelLayout, LayoutFaultsNameWhatIsCutOffOverlapsOrReachesPastTheForm)
{
    TFaultyForm form;
    std::vector<std::string> faults = LayoutFaults(form);
    ASSERT_EQ(faults.size(), 3u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0], "btnOne (8,8 75x25) overlaps btnTwo (80,8 75x25)");
    EXPECT_EQ(faults[1].rfind("lblNarrow (8,40 30x16) cuts off its text", 0), 0u) << faults[1];
    EXPECT_EQ(faults[2], "edPast (200,40 120x21) reaches past the client area (0,0 300x200)");

    form.btnTwo.SetVisible(false);
    form.lblNarrow.SetCaption("No");
    form.edPast.SetVisible(false);
    EXPECT_EQ(LayoutFaults(form), std::vector<std::string>());
}

}
