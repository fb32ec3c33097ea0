#pragma once
// Natively, the shared code tokenscribe's generator calls: a product's "US"
// command library is the test command table, read as the stand-in rtlib70
// reads it, and every command handle given out is tracked until released.
// What is shown to the user, and what a handle used when not open means,
// is the user of this class's own.
#include "command_table.h"
#include "inserters/tokenscribe/token_code_calls.h"

#include <set>
#include <string>

class TableCommandCalls : public TknCodeCalls
{
public:
    // The table of the file SCRIBE_COMMANDS_FILE names; empty when it cannot be read.
    TableCommandCalls();

    KPIDCOMMAND KpidCommandFindByName(HINSTANCE library, WORD, LPCWSTR name) override;
    WORD KpidCommandGetID(KPIDCOMMAND command) override;
    WORD KpidCommandGetType(KPIDCOMMAND command) override;
    WORD KpidCommandGetParamCount(KPIDCOMMAND command) override;
    void KpidCommandRelease(KPIDCOMMAND command) override;
    KPIDPARAM KpidParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal) override;
    WORD KpidParamGetFlags(KPIDPARAM parameter) override;
    int KpidParamGetType(KPIDPARAM parameter) override;
    // The tables' texts are ASCII.
    void K6azTowz(LPCSTR source, LPWSTR destination) override;
    WORD FindProductAtom(LPCSTR) override;
    void RaiseInserter() override;

    // The table stands for the library its handle names.
    HINSTANCE Library();

    std::string table;
    std::set<KPIDCOMMAND> open;

protected:
    // A handle that is not open (never given out, or released already) is the
    // generator's fault: the caller reports it and stops before it is used.
    virtual void UsedWhenNotOpen() = 0;

private:
    KPIDCOMMANDOBJ& Open(KPIDCOMMAND command);
};
