#include "extensions/tracewell/send_token.h"

#include "suitelink/tokens/passing_tokens.h"
#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_splitter.h"
#include "suitelink/tokens/token_text.h"
#include "extensions/tracewell/app_table.h"
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/parm_reader.h"
#include "extensions/tracewell/resource.h"
#include "extensions/tracewell/shared_procs.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const char kNoMemory[] = "Not enough memory";

struct TokenParm
{
    DWORD type;
    WORD flags;
    PARAMETER value;
};

// The parameter texts of one send, released together on every way out.
class ParmBuffers
{
public:
    ~ParmBuffers()
    {
        for (void* buffer : m_buffers)
            FreePtr(buffer);
    }
    char* Text(DWORD bytes)
    {
        void* buffer = AllocPtr(bytes, GMEM_FIXED | GMEM_ZEROINIT);
        if (buffer)
            m_buffers.push_back(buffer);
        return static_cast<char*>(buffer);
    }

private:
    std::vector<void*> m_buffers;
};

void ShowStatus(LPCSTR text)
{
    SetDlgItemTextA(g_sendTokenDialog, IDC_STATUS, text);
}

// The value of a parameter by its type: the text itself, the text in 16 bits,
// or the text read as a signed decimal number (no digits give 0).
bool ParmValue(DWORD type, char* text, ParmBuffers& buffers, PARAMETER& value)
{
    if (PARMTYPE_IS_ANSI_TEXT(type)) {
        value = reinterpret_cast<PARAMETER>(text);
        return true;
    }
    if (PARMTYPE_IS_WORD_TEXT(type)) {
        char* wide = buffers.Text(static_cast<DWORD>(std::strlen(text) * 2 + 2));
        if (!wide)
            return false;
        g_core.K6azTowz(text, reinterpret_cast<LPWSTR>(wide));
        value = reinterpret_cast<PARAMETER>(wide);
        return true;
    }
    value = static_cast<PARAMETER>(std::strtol(text, nullptr, 10));
    return true;
}

// Reads the count parameters of the command off the argument text.
bool ReadParms(KPIDCOMMAND command, WORD count, char* args, ParmBuffers& buffers, TokenParm* parms)
{
    for (WORD i = 0; i < count; ++i) {
        char* text = buffers.Text(kTknParmMax + 1);
        if (!text) {
            ShowStatus(kNoMemory);
            return false;
        }
        WORD read = GetTknParm(args, text);
        if (read == kTknParmBad)
            return false;
        KPIDPARAM param = g_rtlib.KpidParamFindByOrdinal(command, i);
        parms[i].flags = 0;
        if (read == kTknParmLeftOut) {
            if (g_rtlib.KpidParamGetFlags(param) & KPID_PARAM_REQUIRED) {
                char status[40];
                wsprintfA(status, "Parameter %d is required", i + 1);
                ShowStatus(status);
                return false;
            }
            parms[i].flags = TKNPARM_OMITTED;
        }
        parms[i].type = static_cast<DWORD>(g_rtlib.KpidParamGetType(param));
        if (!ParmValue(parms[i].type, text, buffers, parms[i].value)) {
            ShowStatus(kNoMemory);
            return false;
        }
        // The separator after the value; the text may end early.
        if (*args)
            ++args;
    }
    return true;
}

void ShowAnswer(LRESULT result, const RETVAL* retVal)
{
    ShowStatus(TknResultText(result));
    char value[kTokenTextMax + 1];
    FormatRetVal(retVal, value, sizeof value, g_core.K6wzToaz);
    SetDlgItemTextA(g_sendTokenDialog, IDC_RETURNVALUE, value);
}
}

int SendTknText(LPCSTR application, LPSTR tokenText)
{
    int index = FindAppByName(application);
    if (index < 0)
        return kSendTknNoApplication;
    const APPENTRY& entry = g_apps[index];

    StripUnquotedChar(tokenText, ' ');
    size_t size = std::strlen(tokenText) + 1;
    std::vector<char> name(size);
    GetTknCommand(tokenText, name.data(), static_cast<DWORD>(size));
    std::vector<WCHAR> wideName(size);
    g_core.K6azTowz(name.data(), wideName.data());
    KPIDCOMMAND command = g_rtlib.KpidCommandFindByName(entry.hPidLibrary, entry.wAtom, wideName.data());
    if (!command) {
        ShowStatus("Token Not Found");
        return kSendTknNotFound;
    }
    WORD id = g_rtlib.KpidCommandGetID(command);
    WORD count = g_rtlib.KpidCommandGetParamCount(command);
    if (count > kMostParameters) {
        ShowStatus("More than 50 parameters");
        return kSendTknParameterError;
    }
    std::vector<char> args(size);
    GetTknArgs(tokenText, args.data(), static_cast<DWORD>(size));
    ParmBuffers buffers;
    TokenParm parms[kMostParameters];
    if (!ReadParms(command, count, args.data(), buffers, parms))
        return kSendTknParameterError;

    // Before its menu-load token the application's window is not known: a
    // send would reach no window and read no value.
    if (!IsWindow(entry.hAppWindow)) {
        ShowStatus("Application window not known");
        return kSendTknNoApplication;
    }
    passing_tokens::InitTkn(count);
    for (WORD i = 0; i < count; ++i)
        passing_tokens::AddTknParm(i, parms[i].type, parms[i].flags, parms[i].value);
    LPRETVAL retVal = nullptr;
    LRESULT result = passing_tokens::SendTkn(entry.hAppWindow, entry.wAtom, TPHM_SENDTOKEN, id, count, &retVal);
    ShowAnswer(result, retVal);
    // A host that stored no value gets none back.
    if (retVal)
        SendMessageA(entry.hAppWindow, TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(retVal));
    return kSendTknSent;
}
