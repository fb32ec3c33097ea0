#include "token_code_calls.h"

#include "edit_window.h"
#include "inserter_box.h"
#include "shared_procs.h"
#include "token_code.h"
#include "type_line.h"

namespace {

// The entries are read at each call: they are bound only once the program
// has started.
class ProgramCalls final : public TknCodeCalls
{
public:
    HINSTANCE KpidLibraryLoad(LPCSTR product, LPCSTR language) override
    {
        return g_shared.KpidLibraryLoad(product, language);
    }
    KPIDCOMMAND KpidCommandFindByName(HINSTANCE library, WORD appAtom, LPCWSTR name) override
    {
        return g_shared.KpidCommandFindByName(library, appAtom, name);
    }
    WORD KpidCommandGetID(KPIDCOMMAND command) override { return g_shared.KpidCommandGetID(command); }
    WORD KpidCommandGetType(KPIDCOMMAND command) override { return g_shared.KpidCommandGetType(command); }
    WORD KpidCommandGetParamCount(KPIDCOMMAND command) override { return g_shared.KpidCommandGetParamCount(command); }
    void KpidCommandRelease(KPIDCOMMAND command) override { g_shared.KpidCommandRelease(command); }
    KPIDPARAM KpidParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal) override
    {
        return g_shared.KpidParamFindByOrdinal(command, ordinal);
    }
    WORD KpidParamGetFlags(KPIDPARAM parameter) override { return g_shared.KpidParamGetFlags(parameter); }
    int KpidParamGetType(KPIDPARAM parameter) override { return g_shared.KpidParamGetType(parameter); }
    void K6azTowz(LPCSTR source, LPWSTR destination) override { g_shared.K6azTowz(source, destination); }
    WORD FindProductAtom(LPCSTR product) override { return GlobalFindAtomA(product); }
    void ShowBox(LPCSTR text, LPCSTR caption) override { ShowInserterBox(text, caption); }
    void ShowCompilerNotRunning() override { ::ShowCompilerNotRunning(); }
    void RaiseInserter() override
    {
        HWND inserter = FindWindowA(nullptr, "Insert Token Information");
        if (inserter != nullptr) {
            SetForegroundWindow(inserter);
            SetActiveWindow(inserter);
        }
    }
};

ProgramCalls g_programCalls;

}

TknCodeCalls* g_tknCodeCalls = &g_programCalls;
LineWriter g_writeLine = TypeLine;
