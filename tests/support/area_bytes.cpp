#include "area_bytes.h"

Bytes Function(BYTE group, BYTE subfunction, const Bytes& fields)
{
    unsigned size = 4 + static_cast<unsigned>(fields.size()) + 3;
    ByteWriter writer;
    writer.u8(group).u8(subfunction).u16(size).raw(fields).u16(size).u8(group);
    return writer.bytes;
}

Bytes ReferringFunction(std::initializer_list<unsigned> ids)
{
    ByteWriter fields;
    fields.u8(0x80).u8(static_cast<unsigned>(ids.size()));
    for (unsigned id : ids)
        fields.u16(id);
    fields.u16(0);
    return Function(0xD4, 0x1A, fields.bytes);
}
