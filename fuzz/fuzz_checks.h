#pragma once
// What the parsers' fuzz targets share: a stop that names the promise an
// input broke, and heap blocks of exactly the size a caller documents, so
// that AddressSanitizer sees a write one byte past it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Prints the promise and what broke it, then aborts: libFuzzer keeps the input.
[[noreturn]] void Broken(const std::string& promise, const std::string& detail = "");

inline void Require(bool kept, const std::string& promise, const std::string& detail = "")
{
    if (!kept)
        Broken(promise, detail);
}

// A block of exactly size bytes on the heap, every byte set to one fill, so
// that a block nothing wrote to can be told.
class ExactBlock
{
public:
    explicit ExactBlock(size_t size);
    ExactBlock(const ExactBlock&) = delete;
    ExactBlock& operator=(const ExactBlock&) = delete;

    char* chars() { return m_bytes.get(); }
    size_t size() const { return m_size; }
    // No byte was written.
    bool untouched() const;
    // The text up to its terminator; Broken when the block holds none.
    std::string text(const std::string& what) const;
    // The text, terminated, in the block; it must fit.
    void put(const std::string& text);

private:
    std::unique_ptr<char[]> m_bytes;
    size_t m_size;
};

// The bytes of an input as a C string: up to the first zero.
std::string InputText(const uint8_t* data, size_t size);
