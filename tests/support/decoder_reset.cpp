/*
 * Clears the module globals the decoders share, so that nothing one test leaves behind reaches the
 * next; a new global of that kind needs a line here too.
 */
#include "decoder_reset.h"

#include "inspector/docformat/corruption_state.h"
#include "inspector/docformat/decoder_state.h"
#include "inspector/docformat/dump_cursor.h"
#include "inspector/docformat/fixed_length_codes.h"

#include <cstring>

void ResetDecoderState()
{
    FreeIndex();
    std::memset(&g_header, 0, sizeof g_header);
    std::memset(&g_indexHeader, 0, sizeof g_indexHeader);
    g_print = {nullptr, 0, 0};
    g_hCorruptionList = nullptr;
    g_hDetailList = nullptr;
    g_invalidTextState = 0;
    g_cursor = {0, nullptr, 0};
    g_invalidTextLevel = 0;
    g_documentCorrupt = 0;
}
