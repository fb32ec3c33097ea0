/*
 * Records printed text in memory; finish copies the position and text of each entry and leaves the
 * recorder untouched, so here it can be called again.
 */
#include "print_capture.h"

#include "inspector/seam/host_devices.h"

struct PrintCapture::Impl
{
    HostPrinter printer;
};

PrintCapture::PrintCapture() : m_impl(new Impl) {}
PrintCapture::~PrintCapture() = default;

HDC PrintCapture::dc() const
{
    return AsPrinterHandle(m_impl->printer);
}

int PrintCapture::pageHeight() const
{
    return m_impl->printer.pageHeight;
}

std::vector<PrintedLine> PrintCapture::finish()
{
    std::vector<PrintedLine> lines;
    for (const HostPrintedText& text : m_impl->printer.texts)
        lines.push_back({text.y, text.text});
    return lines;
}
