#include "inserters/tokenscribe/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    return RunTokenscribe(instance, commandLine, show);
}
