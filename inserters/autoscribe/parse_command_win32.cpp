#include "parse_command.h"

#include "autoscribe_state.h"
#include "inserter_messages.h"
#include "settings.h"
#include "shared_procs.h"
#include "translator.h"

#include <vector>

namespace {
const int kEnumNotFound = KPID_NO_ENUM_VALUE;

std::wstring ToWide(const std::string& text)
{
    std::vector<WCHAR> wide(text.size() + 1);
    g_shared.K6azTowz(text.c_str(), wide.data());
    return wide.data();
}

class ProgramSeam : public TranslatorSeam
{
public:
    std::string programString(UINT id) const override
    {
        char text[128] = "";
        LoadStringA(g_hInstance, id, text, sizeof text);
        return text;
    }
    bool enumValue(const std::string& product, const std::string& command, int ordinal, const std::string& enumName,
                   bool inBraces, int* value) const override
    {
        *value = LookupEnumValue(product, ToWide(command), ordinal, ToWide(enumName), inBraces);
        return *value != kEnumNotFound;
    }
};
}

int LookupEnumValue(const std::string& product, const std::wstring& commandName, int ordinal,
                    const std::wstring& enumName, BOOL inBraces)
{
    ATOM atom = GlobalAddAtomA(product.c_str());
    if (atom == 0)
        return kEnumNotFound;
    int value = kEnumNotFound;
    HINSTANCE library = g_shared.KpidLibraryLoad(product.c_str(), szLanguage);
    if (library != nullptr) {
        KPIDCOMMAND command = g_shared.KpidCommandFindByName(library, atom, commandName.c_str());
        if (command != nullptr) {
            int tries = inBraces ? 3 : 1;
            for (int i = 0; i < tries && value == kEnumNotFound; i++) {
                KPIDPARAM parameter = g_shared.KpidParamFindByOrdinal(command, static_cast<WORD>(ordinal + i));
                KPIDENUM enumeration = parameter != nullptr
                                           ? g_shared.KpidParamEnumFindByName(command, parameter, enumName.c_str())
                                           : nullptr;
                if (enumeration != nullptr)
                    value = g_shared.KpidParamEnumGetValue(enumeration);
            }
            g_shared.KpidCommandRelease(command);
        }
        g_shared.KpidLibraryFree(atom, library);
    }
    GlobalDeleteAtom(atom);
    return value;
}

int ParseCommand(char* output, const char* text, char quote)
{
    if (IsDebugMode())
        ShowDebugText(text);
    return TranslateCommand(output, text, quote, CurrentTarget(), bReplaying != FALSE, ProgramSeam());
}
