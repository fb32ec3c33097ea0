/*
 * Builds graphics files: a record stream that remembers where each added record starts, and a file
 * builder that puts the headers in front. Lengths and associated values use a variable-length
 * integer, whose form can be forced for the length.
 */
#include "graphics_builder.h"

Bytes VarIntBytes(uint32_t value, VarIntForm form)
{
    // 0xFF introduces the longer forms, and the top bit of the next word marks the long one. So
    // 200 is C8, 300 is FF 2C 01, and 0x12345 is FF 01 80 45 23.
    if (form == VarIntForm::Shortest)
        form = value < 0xFF ? form : value < 0x8000 ? VarIntForm::Word : VarIntForm::Long;
    ByteWriter out;
    if (form == VarIntForm::Shortest)
        out.u8(value);
    else if (form == VarIntForm::Word)
        out.u8(0xFF).u16(value);
    else
        out.u8(0xFF).u16(0x8000 | (value >> 16)).u16(value & 0xFFFF);
    return out.bytes;
}

GfxRecordStream& GfxRecordStream::add(const GfxRecordSpec& record)
{
    // Noted before the bytes are appended, relative to the stream; bytes added through raw get no
    // start of their own.
    m_starts.push_back(static_cast<uint32_t>(m_bytes.size()));
    ByteWriter out;
    out.u8(record.recordClass).u8(record.type).raw(VarIntBytes(record.associated));
    out.raw(VarIntBytes(record.storedLength.value_or(static_cast<uint32_t>(record.body.size())), record.lengthForm));
    out.raw(record.body);
    return raw(out.bytes);
}

GfxRecordStream& GfxRecordStream::rec(BYTE recordClass, BYTE type, uint32_t associated, const Bytes& body)
{
    GfxRecordSpec record;
    record.recordClass = recordClass;
    record.type = type;
    record.associated = associated;
    record.body = body;
    return add(record);
}

GfxRecordStream& GfxRecordStream::raw(const Bytes& more)
{
    m_bytes.insert(m_bytes.end(), more.begin(), more.end());
    return *this;
}

GfxFileBuilder::GfxFileBuilder() : header(StandardHeader(FILETYPE_GRAPHICS))
{
    header.docOffset = 0;
    header.indexOffset = 0;
}

uint32_t GfxFileBuilder::firstRecord() const
{
    // A docOffset of 0 puts the records right after the headers.
    return header.docOffset != 0 ? header.docOffset : GFX_HEADER_SIZE;
}

uint32_t GfxFileBuilder::recordOffset(size_t i) const
{
    return firstRecord() + records.starts().at(i);
}

Bytes GfxFileBuilder::build() const
{
    PrefixHeader laidOut = header;
    laidOut.docOffset = firstRecord();
    ByteWriter file;
    file.raw(HeaderBytes(laidOut));
    file.u8(extension.extensionCount).u8(extension.completeness).u16(extension.encryptionBlockOffset);
    file.u32(extension.fileSize).u16(extension.encryptionVersion);
    // Only a gap is filled; with a docOffset inside the headers the records still follow them.
    if (file.size() < laidOut.docOffset)
        file.fill(laidOut.docOffset - file.size());
    file.raw(records.bytes());
    return file.bytes;
}
