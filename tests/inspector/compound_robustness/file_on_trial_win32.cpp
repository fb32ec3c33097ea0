/*
 * Writes a damaged file to one path, prints its name, and ends the process when its trial runs too
 * long. Begin and End bracket a trial on the calling thread, while a second thread wakes about
 * once a second and compares the clock with the shared globals. That state is global, so it serves
 * one FileOnTrial at a time.
 */
#include "file_on_trial.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <fstream>

namespace {
// What the watch thread reports: set before each file.
std::string g_trial;
std::atomic<DWORD> g_startedAt{0};
std::atomic<bool> g_running{false};
unsigned g_limitSeconds = 0;
HANDLE g_stop = nullptr;
HANDLE g_watch = nullptr;

DWORD WINAPI WatchForHangs(void*)
{
    while (WaitForSingleObject(g_stop, 1000) == WAIT_TIMEOUT) {
        // Unsigned subtraction keeps the elapsed time right when the tick count wraps past zero.
        if (g_running && GetTickCount() - g_startedAt > g_limitSeconds * 1000u) {
            std::printf("\nNo end after %u s: %s\n", g_limitSeconds, g_trial.c_str());
            // TerminateProcess does not flush stdio, so the line must go out first.
            std::fflush(stdout);
            TerminateProcess(GetCurrentProcess(), 3);
        }
    }
    return 0;
}
}

FileOnTrial::FileOnTrial(const std::string& path, unsigned limitSeconds) : m_path(path)
{
    g_limitSeconds = limitSeconds;
    g_stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_watch = CreateThread(nullptr, 0, WatchForHangs, nullptr, 0, nullptr);
}

FileOnTrial::~FileOnTrial()
{
    SetEvent(g_stop);
    // The thread waits on g_stop, so it has to end before that handle is closed.
    WaitForSingleObject(g_watch, INFINITE);
    CloseHandle(g_watch);
    CloseHandle(g_stop);
    DeleteFileA(m_path.c_str());
}

void FileOnTrial::Begin(const std::string& name, const DamagedCopy& copy)
{
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(copy.bytes.data()), static_cast<std::streamsize>(copy.bytes.size()));
    out.close();
    g_trial = name + " (" + copy.what + "), kept as " + m_path;
    // The last of these lines names the file a crash ended on.
    std::printf("%s\n", g_trial.c_str());
    std::fflush(stdout);
    g_startedAt = GetTickCount();
    g_running = true;
}

bool FileOnTrial::End()
{
    g_running = false;
    return DeleteFileA(m_path.c_str()) != FALSE;
}
