#pragma once
// The stand-in command libraries, built beside the test program, loaded as
// tracewell and plugwright load them (LoadLibrary of the file) for the life
// of one object.
#include <windows.h>

#include <string>

std::string BesideProgram(const std::string& file);

class LoadedLibrary
{
public:
    explicit LoadedLibrary(const std::string& file);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    HINSTANCE handle() const { return m_handle; }

private:
    HINSTANCE m_handle;
};

#define LEXARO_LIBRARY "lxcmds70.dll"
#define VIZMORA_LIBRARY "vzcmds70.dll"
