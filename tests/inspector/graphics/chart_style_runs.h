#pragma once
// Chart Style records after a Chart record of a given type, and the op
// walk's lines of their detail, for the style op tests.
#include "record_runs.h"

#include <cstring>
#include <initializer_list>

namespace chart_style_runs {
using namespace record_runs;

constexpr BYTE DATA_CHART = 0;
constexpr BYTE TEXT_CHART = 1;
constexpr BYTE ORG_CHART = 2;

inline Bytes ChartBody(BYTE chartType)
{
    return Concat({Words({0, 10, 20, 110, 70}), {chartType, 0, 0}});
}

inline Bytes StyleBody(const Bytes& stream, BYTE styleId = 1)
{
    return Concat({Words({0, 10, 20, 110, 70}), {styleId}, stream});
}

// After a Start record: a Chart record of the type, then the Chart Style
// record (record 2), then a Pen Style.
inline GfxFileBuilder ChartThenStyle(BYTE chartType, const Bytes& stream)
{
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    file.records.rec(BUTTON, RECORD_CHART, 0, ChartBody(chartType))
        .rec(BUTTON, RECORD_CHART_STYLE, 0, StyleBody(stream))
        .rec(BUTTON, RECORD_PEN_STYLE, 0, {1, 0});
    return file;
}

// The lines of the op walk: those after the style ID's name.
inline Lines OpLines(const Lines& detail)
{
    for (size_t i = 0; i < detail.size(); ++i) {
        if (detail[i] == "Version 1")
            return Lines(detail.begin() + static_cast<long>(i) + 1, detail.end());
    }
    return {"(no style ID line)"};
}

inline Lines StyleOpLines(BYTE chartType, const Bytes& stream)
{
    return OpLines(FieldLines(ChartThenStyle(chartType, stream), 2));
}

inline Bytes Op(BYTE number, const Bytes& body)
{
    return Concat({{number, static_cast<BYTE>(body.size())}, body});
}

inline Bytes DoubleBytes(double value)
{
    unsigned char raw[8];
    std::memcpy(raw, &value, sizeof raw);
    return Bytes(raw, raw + 8);
}

inline Lines Join(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}
}  // namespace chart_style_runs
