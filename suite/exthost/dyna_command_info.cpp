#include "suite/exthost/dyna_command_info.h"

#include "suite/arguments/program_arguments.h"
#include "suite/exthost/proc_cast.h"
#include "suite/include/kdcore70.h"

namespace {
std::string TextOrId(WORD applicationAtom, WORD id, std::string DynaCommandTexts::*which)
{
    DynaCommandTexts texts;
    if (FindDynaCommandTexts(applicationAtom, id, texts) && !(texts.*which).empty())
        return texts.*which;
    char text[16];
    wsprintfA(text, "0x%04X", id);
    return text;
}
}

bool FindDynaCommandTexts(WORD applicationAtom, WORD id, DynaCommandTexts& texts)
{
    HMODULE sharedCode = GetModuleHandleA(KDCORE70_DLL);
    auto dynaTheta = sharedCode ? ProcAs<PFN_KdTestGetDynaTheta>(GetProcAddress(sharedCode, "KdTestGetDynaTheta"))
                                : nullptr;
    KTHETAINFO info = {};
    for (int index = 0; dynaTheta && dynaTheta(applicationAtom, index, &info); ++index)
        if (info.wTempId == id) {
            texts = {AnsiText(info.wzMenuText), AnsiText(info.wzButtonText), AnsiText(info.wzHint)};
            return true;
        }
    return false;
}

std::string DynaCommandMenuText(WORD applicationAtom, WORD id)
{
    return TextOrId(applicationAtom, id, &DynaCommandTexts::menuText);
}

std::string DynaCommandButtonText(WORD applicationAtom, WORD id)
{
    return TextOrId(applicationAtom, id, &DynaCommandTexts::buttonText);
}
