#pragma once
// A printer context whose text output the test reads back: under Windows an
// enhanced-metafile context (there is no printer under Wine), natively a recorder.
#include "platform/platform_types.h"

#include <memory>
#include <string>
#include <vector>

struct PrintedLine
{
    int y;
    std::string text;
};

class PrintCapture
{
public:
    PrintCapture();
    ~PrintCapture();
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    HDC dc() const;
    int pageHeight() const;
    // Ends the recording; the texts drawn, in order.
    std::vector<PrintedLine> finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
