/*
 * Stops the process on a failed check and provides the filled heap blocks the checks inspect. A
 * block starts as all fill; put or a parser writes into it, then untouched or text judges the
 * result.
 */
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Whatever a parser writes ends in a terminator, so a block still all fill
// was not written to.
constexpr char kFill = '\xA5';
}

void Broken(const std::string& promise, const std::string& detail)
{
    std::fprintf(stderr, "\n== broken promise: %s\n", promise.c_str());
    if (!detail.empty())
        std::fprintf(stderr, "== %s\n", detail.c_str());
    std::fflush(stderr);
    std::abort();
}

ExactBlock::ExactBlock(size_t size) : m_bytes(new char[size]), m_size(size)
{
    std::memset(m_bytes.get(), kFill, size);
}

bool ExactBlock::untouched() const
{
    for (size_t i = 0; i < m_size; ++i)
        if (m_bytes[i] != kFill)
            return false;
    return true;
}

std::string ExactBlock::text(const std::string& what) const
{
    const char* begin = m_bytes.get();
    // The search is bounded by the block, so a missing terminator is reported rather than read
    // past.
    const char* end = static_cast<const char*>(std::memchr(begin, '\0', m_size));
    Require(end != nullptr, what + " ends within its buffer of " + std::to_string(m_size) + " bytes");
    return std::string(begin, end);
}

void ExactBlock::put(const std::string& text)
{
    // Strictly less, to leave room for the terminator: a 5-byte block takes at most 4 characters.
    Require(text.size() < m_size, "the fuzz target's own text fits its block");
    std::memcpy(m_bytes.get(), text.c_str(), text.size() + 1);
}

// The bytes 'a', 'b', 0, 'c' give "ab"; without a zero all size bytes are kept.
std::string InputText(const uint8_t* data, size_t size)
{
    const void* zero = std::memchr(data, 0, size);
    size_t length = zero != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
    return std::string(reinterpret_cast<const char*>(data), length);
}
