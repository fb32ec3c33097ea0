#include "inserter_messages.h"

#include "autoscribe_state.h"
#include "resource.h"
#include "target_environments.h"

#include <cstdio>

namespace {
const char kDebugCaption[] = "BRRT DEBUG";
}

void ShowInserterMessage(int id)
{
    if (id == -1)
        id = static_cast<int>(CurrentTarget().identity.goneMessageId);
    char text[256] = "";
    char caption[256] = "";
    LoadStringA(g_hInstance, id, text, sizeof text);
    LoadStringA(g_hInstance, IDS_INSERTER_CAPTION, caption, sizeof caption);
    MessageBoxA(nullptr, text, caption, MB_ICONWARNING);
}

void ShowDebugErrorValue(long value)
{
    char text[64];
    snprintf(text, sizeof text, "Error value: %li", value);
    MessageBoxA(nullptr, text, kDebugCaption, MB_ICONERROR);
}

void ShowDebugText(const char* text)
{
    MessageBoxA(nullptr, text, kDebugCaption, MB_ICONERROR);
}
