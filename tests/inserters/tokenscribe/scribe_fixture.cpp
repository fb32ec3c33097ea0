#include "scribe_fixture.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/token_code.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> g_recorded;
LineWriter g_writerBefore = nullptr;

BOOL RecordLine(LPCSTR line)
{
    g_recorded.push_back(line);
    return TRUE;
}

}

LineRecorder::LineRecorder()
{
    g_recorded.clear();
    g_writerBefore = g_writeLine;
    g_writeLine = RecordLine;
}

LineRecorder::~LineRecorder()
{
    g_writeLine = g_writerBefore;
}

const std::vector<std::string>& LineRecorder::lines() const
{
    return g_recorded;
}

std::vector<std::string> Generated(const char* text, int compiler)
{
    g_compiler = compiler;
    std::string buffer = text;
    LineRecorder recorder;
    EXPECT_EQ(InsertTknCode(&buffer[0]), kTknCodeDone) << text;
    return recorder.lines();
}
