/*
 * Keeps the list in memory and hands the decoders a handle to it; lines and itemData return
 * copies, so later writes leave earlier results as they were.
 */
#include "line_capture.h"

#include "inspector/seam/host_devices.h"

struct LineCapture::Impl
{
    HostList list;
};

LineCapture::LineCapture() : m_impl(new Impl) {}
LineCapture::~LineCapture() = default;

HWND LineCapture::handle() const
{
    return AsListHandle(m_impl->list);
}

std::vector<std::string> LineCapture::lines() const
{
    return m_impl->list.lines;
}

std::vector<DWORD> LineCapture::itemData() const
{
    return m_impl->list.itemData;
}

void LineCapture::clear()
{
    m_impl->list = HostList();
}
