/*
 * Binds the output prompts to the form layer's functions.
 */
#include "wizardkit/output/generated_file.h"

#include "forms/file_helpers.h"
#include "forms/message_dialogs.h"

namespace wizards {

const TOutputPrompts& FormOutputPrompts()
{
    // Built on the first call and kept, so the returned reference stays valid; the initializers
    // follow the field order of TOutputPrompts.
    static const TOutputPrompts prompts = {forms::FileExists, forms::WarningYesNo, forms::ShowError};
    return prompts;
}

}
