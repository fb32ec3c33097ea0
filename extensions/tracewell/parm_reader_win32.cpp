#include "extensions/tracewell/parm_reader.h"

#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/resource.h"

WORD GetTknParm(LPSTR args, LPSTR value)
{
    WORD read = ReadTknParm(args, value);
    if (read == kTknParmBad)
        SetDlgItemTextA(g_sendTokenDialog, IDC_STATUS, "Missing closing \"");
    return read;
}
