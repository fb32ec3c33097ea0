#pragma once
// Puts the decoders' module state back to how a fresh program finds it.
#include <gtest/gtest.h>

void ResetDecoderState();

// Base of decoder tests: every case starts from fresh module state.
class DecoderTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetDecoderState(); }
    void TearDown() override { ResetDecoderState(); }
};
