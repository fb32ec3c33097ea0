#pragma once
// Small files for the Corruption page and the jumps, written to disk while
// a test lives.
#include "tests/inspector/fixtures/graphics_builder.h"
#include "tests/support/temp_file.h"

// Two packets, both referred to as often as the index says.
Bytes SoundDocument();
// Packet 1 referred to as stored; packet 2 stored as used 3 times, referred to never.
Bytes MiscountedDocument();
// Packet 1 has the children 2 and 3; packet 3 is stored as used 3 times
// but counted once; packet 4 is referred to by the document area's only function.
Bytes LinkedDocument();

// Records 0 to 6, the bodies of the Pen Size records 2 and 4 two bytes too long.
GfxFileBuilder DamagedGraphics();
// The same records with every length right.
GfxFileBuilder SoundGraphics();

// A file of the test's own, written once.
class SampleFile
{
public:
    SampleFile(const Bytes& bytes, const char* extension = ".lxd") : m_file(extension) { m_file.write(bytes); }
    const char* path() const { return m_file.path().c_str(); }

private:
    TempFile m_file;
};
