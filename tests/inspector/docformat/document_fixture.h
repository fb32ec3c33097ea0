#pragma once
// A plain document built byte by byte, open for the decoders while the
// fixture lives.
#include "inspector/seam/doc_file.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/temp_file.h"

class OpenedDocument
{
public:
    explicit OpenedDocument(const Bytes& bytes)
    {
        m_file.write(bytes);
        doc = OpenDocFile(m_file.path().c_str(), DOC_READ);
    }
    explicit OpenedDocument(const DocumentBuilder& builder) : OpenedDocument(builder.build()) {}
    ~OpenedDocument()
    {
        if (doc != nullptr)
            CloseDocFile(doc);
    }
    OpenedDocument(const OpenedDocument&) = delete;
    OpenedDocument& operator=(const OpenedDocument&) = delete;

    // Another program writing the file while it is open (it is opened with write sharing).
    void rewrite(const DocumentBuilder& builder) const { rewrite(builder.build()); }
    void rewrite(const Bytes& bytes) const { m_file.write(bytes); }

    DocFile* doc = nullptr;

private:
    TempFile m_file;
};
