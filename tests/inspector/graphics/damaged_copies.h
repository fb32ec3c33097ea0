#pragma once
// The sweeps' inputs: a sample file cut short at every length, and copies of
// it with a few bytes overwritten, alike from run to run for a given seed.
#include "tests/inspector/fixtures/graphics_builder.h"

#include <random>
#include <vector>

// The sample's first 0, step, 2 * step, ... bytes, each handed to run.
template <typename Run>
void ForEachCutCopy(const Bytes& sample, size_t step, Run run)
{
    for (size_t size = 0; size <= sample.size(); size += step)
        run(Bytes(sample.begin(), sample.begin() + static_cast<long>(size)));
}

struct Damage
{
    unsigned seed;
    size_t firstByte;  // bytes before it are left alone
    int copies;
    int mostBytes;  // copy i overwrites 1 + i % mostBytes bytes
    // Odd copies take random values, even ones the value at the byte's
    // position modulo the table's size.
    std::vector<unsigned char> chosenValues;
};

template <typename Run>
void ForEachDamagedCopy(const Bytes& sample, const Damage& damage, Run run)
{
    std::mt19937 random(damage.seed);
    std::uniform_int_distribution<size_t> position(damage.firstByte, sample.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int copy = 0; copy < damage.copies; ++copy) {
        Bytes bytes = sample;
        for (int i = 0; i <= copy % damage.mostBytes; ++i) {
            size_t at = position(random);
            bytes[at] = copy % 2 ? static_cast<unsigned char>(value(random))
                                 : damage.chosenValues[at % damage.chosenValues.size()];
        }
        run(bytes);
    }
}
