// knobshow by hand: a dialog of the shared code's custom controls.
#include "recipe.h"

#include "samples/knobshow/resource.h"
#include "tests/journey/day_steps.h"
#include "tests/journey/steps.h"

namespace by_hand {

using namespace journey;

int RunKnobshow(const Places& places)
{
    RegistryFixture registry;
    return RunRecipe({
        {"the suite is installed", [&] { InstallSuite(registry, places); }},
        {"Custom Controls > Static Path/Filename Entry shows the shared code's controls", [&] {
             // The program belongs to this one step, which starts it, opens the dialog and ends it
             // again.
             Program knobshow(places.bin + "knobshow.exe", "");
             HWND window = WaitForProcessWindow(knobshow.id(), "Kindrel Custom Control Sample Application");
             Require(window != nullptr, "knobshow showed no window");
             // Posted like a menu choice. A sent command would not return while a modal dialog is
             // open, and the driver could not go on to look for it.
             PostMessageA(window, WM_COMMAND, IDM_STATIC, 0);
             HWND dialog = WaitForProcessWindow(knobshow.id(), "Filename Entry/Static Controls");
             Require(dialog != nullptr, "no \"Filename Entry/Static Controls\"");
             // One control of each window class is enough; the first class without any fails the
             // step by its name.
             for (const char* control : {"LXfne70", "LXsqf70", "LXrbox70", "LXsbox70"})
                 Require(!ChildrenOfClass(dialog, control).empty(), std::string("the dialog has no ") + control);
             Tell("the dialog shows the file name entry, the squashed path and the two boxes");
             Click(dialog, "OK");
             // Exit follows once the dialog has been told to close with OK.
             PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
             Require(knobshow.waitForExit(10000), "knobshow did not end with Exit");
         }},
    });
}

}
