#pragma once
// Shared by the graphics decoder's tests: fresh decoder state per case, a
// graphics file opened as the shell opens one, and direct runs of the readers.
#include "inspector/graphics/fixed_point.h"
#include "inspector/graphics/gfx_state.h"
#include "inspector/graphics/range_checks.h"
#include "inspector/graphics/read_ahead.h"
#include "inspector/graphics/record_handlers.h"
#include "inspector/seam/doc_file.h"

#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/graphics_builder.h"
#include "tests/support/temp_file.h"

#include <memory>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using ItemData = std::vector<DWORD>;

class GfxTest : public DecoderTest
{
protected:
    void SetUp() override
    {
        DecoderTest::SetUp();
        ResetGraphics();
    }
    void TearDown() override
    {
        ResetGraphics();
        DecoderTest::TearDown();
    }

private:
    static void ResetGraphics()
    {
        ResetGfxDecoder();
        ResetCarriedState();
        SetIdentityMatrix(&g_currentMatrix);
    }
};

// OpenDocFile and AttachReadAhead, as the shell does for a graphics file
// (without the open's own header check, so any bytes can be tried).
class OpenGfx
{
public:
    explicit OpenGfx(const Bytes& bytes) : m_file(".lxg")
    {
        m_file.write(bytes);
        m_doc = OpenDocFile(m_file.path().c_str(), DOC_READ);
        if (m_doc != nullptr)
            AttachReadAhead(m_doc);
    }
    ~OpenGfx()
    {
        if (m_doc != nullptr) {
            DetachReadAhead(m_doc);
            CloseDocFile(m_doc);
        }
    }
    OpenGfx(const OpenGfx&) = delete;
    OpenGfx& operator=(const OpenGfx&) = delete;

    DocFile* doc() const { return m_doc; }
    const TempFile& file() const { return m_file; }

private:
    TempFile m_file;
    DocFile* m_doc = nullptr;
};

// Points the readers at the file's start for a direct call, as a detail run
// would (lines go to list through EmitLine).
inline void StartDirectRun(const OpenGfx& gfx, HWND list)
{
    g_pGfxDoc = gfx.doc();
    g_hGfxList = list;
    ReadAheadSeek(gfx.doc(), 0, 0);
    g_gfxPos = 0;
    g_gfxRecordEnd = 0;
}

// Puts a handler of the test's own in a row of the handler table while it lives.
class HandlerOverride
{
public:
    HandlerOverride(BYTE type, RecordHandler handler) : m_type(type), m_previous(g_recordHandlers[type])
    {
        g_recordHandlers[type] = handler;
    }
    ~HandlerOverride() { g_recordHandlers[m_type] = m_previous; }
    HandlerOverride(const HandlerOverride&) = delete;
    HandlerOverride& operator=(const HandlerOverride&) = delete;

private:
    BYTE m_type;
    RecordHandler m_previous;
};

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
