#pragma once
// A file name of the test's own in the temporary folder, removed at the end.
#include <string>
#include <vector>

class TempFile
{
public:
    explicit TempFile(const std::string& suffix = ".lxd");
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return m_path; }
    // Writes the bytes as a plain file.
    void write(const std::vector<unsigned char>& bytes) const;
    // Removes the file now; false when it is still open somewhere.
    bool remove() const;

private:
    std::string m_path;
};
