/*
 * Reads and writes files in binary mode, so line ends and zero bytes pass unchanged.
 */
#include "file_text.h"

#include <gtest/gtest.h>

#include <cstdio>

std::string ReadWholeFile(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return text;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

bool WriteFileBytes(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose writes out what is still buffered, so its result counts too. It stands first so that
    // the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

void WriteWholeFile(const std::string& path, const std::string& text)
{
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(WriteFileBytes(path, text)) << path;
}
