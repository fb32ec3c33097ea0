#pragma once
// The example document's source names the compound file's class id, a type
// the native build lacks; its seed needs only the document bytes, and the
// compound writer that takes the id is left out at link time.
struct GUID
{
    unsigned int data1;
    unsigned short data2;
    unsigned short data3;
    unsigned char data4[8];
};
