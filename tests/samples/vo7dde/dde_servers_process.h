#pragma once
// The stand-in DDE servers as a program of their own, started with the given
// options and logging to a file of the test's own; closed at the end.
#include "tests/support/temp_file.h"

#include <windows.h>

#include <string>
#include <vector>

class DdeServersProcess
{
public:
    // arguments: the program's options, e.g. "--refuse-transactions".
    explicit DdeServersProcess(const std::string& arguments = "");
    ~DdeServersProcess();
    DdeServersProcess(const DdeServersProcess&) = delete;
    DdeServersProcess& operator=(const DdeServersProcess&) = delete;

    // True once the services are registered and a first connection went through.
    bool serving() const { return m_serving; }
    // The transactions logged so far, one line each.
    std::vector<std::string> log() const;

private:
    TempFile m_log{".log"};
    HANDLE m_process = nullptr;
    HWND m_window = nullptr;
    bool m_serving = false;
};
