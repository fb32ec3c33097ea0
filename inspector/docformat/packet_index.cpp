#include "packet_index.h"

#include "decoder_state.h"
#include "../seam/doc_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IndexHeader g_indexHeader;
PacketEntry* g_index = nullptr;
WORD g_indexCapacity = 0;
WORD g_indexEntriesRead = 0;

namespace {
struct PacketTypeName
{
    BYTE type;
    const char* name;
};

const PacketTypeName g_packetTypeNames[] = {
    {0x00, "available entry"},
    {0x01, "Document Height"},
    {0x02, "Document Settings"},
    {0x03, "Document Summary"},
    {0x04, "Form Data"},
    {0x05, "Writing Tools"},
    {0x06, "Character Map"},
    {0x07, "Native Filename"},
    {0x08, "General LX Text"},
    {0x09, "Bookmark Data"},
    {0x0A, "Macro Executable"},
    {0x0B, "Generate Definition"},
    {0x0C, "Sub-Document"},
    {0x0D, "TOA Mark"},
    {0x0E, "Index Mark"},
    {0x0F, "Cross Reference Target"},
    {0x10, "NeXT - total page count"},
    {0x11, "Counters Data"},
    {0x12, "Extended Document Summary"},
    {0x13, "Macro Labels"},
    {0x14, "Macro Global Labels"},
    {0x15, "Macro Translation Table"},
    {0x16, "Template File name"},
    {0x17, "Hyper Text Bookmark name"},
    {0x18, "Box Text Filename"},
    {0x19, "Equation text filename"},
    {0x1A, "Envelope Address Document"},
    {0x1B, "Comment/Annotation"},
    {0x1C, "LX Text Hidden Outline"},
    {0x1D, "Doc Needs SpellChk (6.1)"},
    {0x1E, "Prefix Formatter Region (6.1)"},
    {0x1F, "MidEast Doc Flags(6.1)"},
    {0x20, "Font Name List"},
    {0x21, "Font PS Table"},
    {0x22, "Font List (6.0)"},
    {0x23, "Printer Selection"},
    {0x24, "Embedded Printer Command"},
    {0x25, "Initial Font"},
    {0x26, "Print Information for Q-codes"},
    {0x27, "Output Device type or port"},
    {0x28, "Machine Dependant info"},
    {0x29, "PS Table list"},
    {0x2A, "Dictionary info"},
    {0x2B, "Form Name"},
    {0x2C, "Subdoc Summary"},
    {0x2D, "Subdoc Password"},
    {0x2E, "Deletable Packet"},
    {0x30, "Style Data"},
    {0x31, "Outline Style"},
    {0x32, "Personal Style File"},
    {0x33, "Shared Style File"},
    {0x34, "Shared/Personal file dates"},
    {0x35, "MidEast Default Font/Size (6.1)"},
    {0x36, "FarEast English AFC (6.1)"},
    {0x3F, "Native Filename"},
    {0x40, "Graphic Filename"},
    {0x41, "Box Style"},
    {0x42, "Border Line Style"},
    {0x43, "Fill Style"},
    {0x44, "Border Style"},
    {0x45, "Graphic Line Count"},
    {0x53, "Windows data store directory"},
    {0x54, "Windows data store data"},
    {0x55, "Desired Font"},
    {0x56, "Merge File type"},
    {0x57, "Sound clip"},
    {0x58, "Sound clip child"},
    {0x59, "Merge Data"},
    {0x5A, "Merge Address Book"},
    {0x60, "Text/Single Cell Name"},
    {0x61, "Table names"},
    {0x62, "Page Number Format"},
    {0x63, "Math Formulat (Columns)"},
    {0x64, "Equation Compact Box"},
    {0x65, "Format before printing"},
    {0x66, "Unique Table ID"},
    {0x67, "Unique Floating Cell ID (6.1)"},
    {0x68, "Table Database (6.1)"},
    {0x69, "Table Style (6.1)"},
    {0x6D, "World Wide Web"},
    {0x6E, "LX5.x native fonts"},
    {0x6F, "Graphics Data"},
    {0x70, "OLE Object Descriptor"},
    {0x71, "OLE Object Data"},
    {0x72, "File Theta"},
    {0x73, "DDELink Information"},
    {0x74, "DDELink data"},
    {0x75, "Template Data"},
    {0x76, "Mac Specific data"},
    {0x77, "Undo Information (6.1)"},
    {0x78, "Font PS Table LXwin"},
    {0x79, "List of Match fonts in DOC"},
    {0x7A, "PS table IDs"},
    {0x7B, "Undo - Swapped Style (6.1)"},
    {0x7C, "OBEX Data ID (6.1)"},
    {0x7D, "SGML - Tag attributes (6.1)"},
    {0x7E, "SGML - Attribute value (6.1)"},
    {0x7F, "SGML - LGC Filename (6.1)"},
    {0x80, "SGML - External File (6.1)"},
    {0x83, "Serial/Licence number"},
    {0x84, "Monitor attributes"},
    {0x85, "Path names"},
    {0x86, "Selected keyboard"},
    {0x87, "Envelope options"},
    {0x89, "Chained main dictionaries"},
    {0x8A, "Chained supp dictionaries"},
    {0x8B, "Network paths"},
    {0x90, "default network print queue"},
    {0x91, "network user name"},
    {0x93, "SET file prtr sel. 5.1"},
    {0x94, "printer list (p_entry list)"},
    {0x95, "print options"},
    {0x96, "SFT locations"},
    {0x97, "default index name"},
    {0xA0, "MONO"},
    {0xA1, "CGA"},
    {0xA2, "PC3270"},
    {0xA3, "EGA (italics)"},
    {0xA4, "EGA (underline)"},
    {0xA5, "EGA (small caps)"},
    {0xA6, "EGA (512 char font)"},
    {0xAA, "HRF (12 fonts)"},
    {0xAB, "HRF ( 6 fonts)"},
    {0xB1, "graphics mode colors"},
    {0xB2, "NEC PC-9801"},
    {0xB3, "NEC PC-9801 512 char font"},
    {0xD0, "retrieve file list"},
    {0xD1, "form file list"},
    {0xD2, "data file list"},
    {0xD3, "macro file list"},
    {0xD4, "sort input file list"},
    {0xD5, "sort output file list"},
    {0xD6, "Return Mail History List"},
    {0xD7, "Send Mail History List"},};

const char* NameOfType(BYTE type)
{
    if (g_header.fileType == FILETYPE_SET) {
        if (type == 0x81)
            return "Misc. 1 (only in setup)";
        if (type == 0x82)
            return "Misc. 2 ";
    } else {
        if (type == 0x81)
            return "SGML - Notation Attr (6.1)";
        if (type == 0x82)
            return "SGML - DTD Entity Ref";
    }
    for (const PacketTypeName& row : g_packetTypeNames)
        if (row.type == type)
            return row.name;
    return "";
}

// Room for count entries; the array grows when the file's index did (it is
// opened with write sharing, so it may change between two reads).
bool ReserveIndex(WORD count)
{
    WORD capacity = std::max<WORD>(count, 1);
    if (g_index != nullptr && capacity <= g_indexCapacity)
        return true;
    PacketEntry* grown = static_cast<PacketEntry*>(std::calloc(capacity, sizeof(PacketEntry)));
    if (grown == nullptr)
        return false;
    std::free(g_index);
    g_index = grown;
    g_indexCapacity = capacity;
    return true;
}

WORD ReadIndexEntries(DocFile* doc, HWND list)
{
    if (DocSeek(doc, 0, 0) == -1) {
        EmitLine(list, "I/O Error. Failed seek to offset 0");
        return 1;
    }
    // A short file leaves no stale header bytes behind.
    std::memset(&g_header, 0, sizeof g_header);
    DocRead(doc, &g_header, sizeof g_header);

    if (g_header.indexOffset > 16 && DocSeek(doc, g_header.indexOffset, 0) == -1) {
        EmitLine(list, "I/O Error.  Seek to Index area failed\n");
        return 1;
    }

    if (g_header.docOffset > 16)
        DocRead(doc, &g_indexHeader, sizeof g_indexHeader);
    if (g_indexHeader.marker != 2) {
        EmitLine(list, "No Index in this file");
        return 0x10;
    }

    if (g_header.indexOffset <= 16)
        g_header.indexOffset = 16;
    g_indexHeader.indexOffset = g_header.indexOffset;

    if (!ReserveIndex(g_indexHeader.count)) {
        EmitLine(list, "Not enough memory to allocate buffer");
        return 1;
    }
    int wanted = g_indexHeader.count > 0 ? g_indexHeader.count - 1 : 0;
    if (wanted > 0) {
        int got = DocRead(doc, g_index, wanted * static_cast<int>(sizeof(PacketEntry)));
        if (got > 0)
            g_indexEntriesRead = static_cast<WORD>(got / static_cast<int>(sizeof(PacketEntry)));
    }
    return 0;
}
}

WORD ReadIndex(DocFile* doc, HWND list)
{
    std::memset(&g_indexHeader, 0, sizeof g_indexHeader);
    g_indexEntriesRead = 0;
    WORD result = ReadIndexEntries(doc, list);
    // A failed read leaves an empty index: no caller may walk the previous
    // document's count over an array that is not there.
    if (result != 0)
        std::memset(&g_indexHeader, 0, sizeof g_indexHeader);
    return result;
}

DWORD ReadPacketBytes(DocFile* doc, DWORD offset, BYTE* buffer, DWORD count)
{
    if (count == 0 || offset > 0x7FFFFFFF || DocSeek(doc, static_cast<LONG>(offset), 0) == -1)
        return 0;
    int got = DocRead(doc, buffer, static_cast<int>(count));
    return got > 0 ? static_cast<DWORD>(got) : 0;
}

void FreeIndex()
{
    std::free(g_index);
    g_index = nullptr;
    g_indexCapacity = 0;
    g_indexEntriesRead = 0;
}

WORD IndexCount()
{
    if (g_index == nullptr || g_indexHeader.marker != 2)
        return 0;
    return std::min<WORD>(g_indexHeader.count, static_cast<WORD>(g_indexEntriesRead + 1));
}

const PacketEntry* FindPacket(unsigned id)
{
    if (id < 1 || id >= IndexCount())
        return nullptr;
    return &g_index[id - 1];
}

void GetPacketTypeName(char* name, BYTE type)
{
    std::strncpy(name, NameOfType(type), PACKET_TYPE_NAME_SIZE - 1);
    name[PACKET_TYPE_NAME_SIZE - 1] = '\0';
}

void GetIndexLineName(char* name, unsigned id, const PacketEntry& entry)
{
    if (id == 0)
        std::strcpy(name, "index information");
    else if (entry.type == 0 && entry.size != 0)
        std::strcpy(name, "deleted packet");
    else
        GetPacketTypeName(name, entry.type);
}
