#include "samples/knobshow/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    return RunKnobshow(instance, commandLine, show);
}
