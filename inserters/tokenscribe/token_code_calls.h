#pragma once
// What the code generator asks of the world around it: the command look-ups
// of the shared code, the product's atom, its boxes and the command
// inserter's window. The program's calls (token_code_calls_win32.cpp) go to
// rtlib70 and kdcore70 as bound at start, and to user32; the native build has
// none, and its tests put their own in.
#include "platform/platform_types.h"
#include "suite/include/rtlib70.h"

class TknCodeCalls
{
public:
    // rtlib70: the product's command library, its commands and their parameters.
    virtual HINSTANCE KpidLibraryLoad(LPCSTR product, LPCSTR language) = 0;
    virtual KPIDCOMMAND KpidCommandFindByName(HINSTANCE library, WORD appAtom, LPCWSTR name) = 0;
    virtual WORD KpidCommandGetID(KPIDCOMMAND command) = 0;
    virtual WORD KpidCommandGetType(KPIDCOMMAND command) = 0;
    virtual WORD KpidCommandGetParamCount(KPIDCOMMAND command) = 0;
    virtual void KpidCommandRelease(KPIDCOMMAND command) = 0;
    virtual KPIDPARAM KpidParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal) = 0;
    virtual WORD KpidParamGetFlags(KPIDPARAM parameter) = 0;
    virtual int KpidParamGetType(KPIDPARAM parameter) = 0;
    // kdcore70: the suite's 16-bit form of a text.
    virtual void K6azTowz(LPCSTR source, LPWSTR destination) = 0;
    // The global atom of the product's name; 0 when there is none.
    virtual WORD FindProductAtom(LPCSTR product) = 0;
    // A box with an OK button, in front.
    virtual void ShowBox(LPCSTR text, LPCSTR caption) = 0;
    // The line writer found no edit window.
    virtual void ShowCompilerNotRunning() = 0;
    // The lines are typed: the command inserter comes to the front again.
    virtual void RaiseInserter() = 0;

protected:
    ~TknCodeCalls() = default;
};

extern TknCodeCalls* g_tknCodeCalls;
