/*
 * Sums the length of the whole function first, because both its head and its tail state it.
 */
#include "function_layout.h"

Bytes BuildFunction(const FunctionSpec& layout)
{
    // Two prefix ids and one non-deletable byte give 5 + (1 + 4) + 2 + 1 + 0 + 3 = 16.
    size_t size = 5 + (layout.prefixIds.empty() ? 0 : 1 + 2 * layout.prefixIds.size()) + 2 + layout.nonDeletable.size() +
                  layout.deletable.size() + 3;
    ByteWriter function;
    function.u8(layout.group).u8(layout.subfunction).u16(static_cast<unsigned>(size));
    function.u8(layout.prefixIds.empty() ? 0 : 0x80);
    if (!layout.prefixIds.empty()) {
        function.u8(static_cast<unsigned>(layout.prefixIds.size()));
        for (WORD id : layout.prefixIds)
            function.u16(id);
    }
    function.u16(static_cast<unsigned>(layout.nonDeletable.size())).raw(layout.nonDeletable).raw(layout.deletable);
    function.u16(static_cast<unsigned>(size)).u8(layout.group);
    return function.bytes;
}
