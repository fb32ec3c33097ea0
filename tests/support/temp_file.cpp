/*
 * Builds a path from the process id, a counter and the suffix, such as 41_xt_test_0.lxd for
 * process 41; the file itself first appears with write.
 */
#include "temp_file.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {
// Atomic, so that files made on different threads get different numbers.
std::atomic<int> g_nextFile{0};
}

TempFile::TempFile(const std::string& suffix)
{
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::string name = "xt_test_" + std::to_string(g_nextFile++) + suffix;
#ifdef _WIN32
    name = std::to_string(GetCurrentProcessId()) + "_" + name;
#else
    name = std::to_string(static_cast<long>(getpid())) + "_" + name;
#endif
    m_path = (folder / name).string();
    // Process ids are reused, so an earlier run may have left a file of this name.
    std::remove(m_path.c_str());
}

TempFile::~TempFile()
{
    remove();
}

void TempFile::write(const std::vector<unsigned char>& bytes) const
{
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool TempFile::remove() const
{
    // With an error_code a failed removal is reported, not thrown. A missing file is no error, so
    // a second call also gives true.
    std::error_code error;
    std::filesystem::remove(m_path, error);
    return !error && !std::filesystem::exists(m_path);
}
