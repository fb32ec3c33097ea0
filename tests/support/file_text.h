#pragma once
// A file's bytes as one string, read or written whole.
#include <string>

// Empty when the file cannot be read.
std::string ReadWholeFile(const std::string& path);
// True when the whole text was written (for programs that are not tests).
bool WriteFileBytes(const std::string& path, const std::string& text);
// Fails the test when the file cannot be written.
void WriteWholeFile(const std::string& path, const std::string& text);
