#pragma once
// A list that the decoders write into and the test reads back: under Windows
// a hidden real list box (unsorted, with strings), natively a recorder.
#include "platform/platform_types.h"

#include <memory>
#include <string>
#include <vector>

class LineCapture
{
public:
    LineCapture();
    ~LineCapture();
    LineCapture(const LineCapture&) = delete;
    LineCapture& operator=(const LineCapture&) = delete;

    HWND handle() const;
    std::vector<std::string> lines() const;
    std::vector<DWORD> itemData() const;
    void clear();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
