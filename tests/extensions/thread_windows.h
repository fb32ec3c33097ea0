#pragma once
// The top-level windows of this thread that match, in the order the system
// lists them: the dialogs an extension opened inside the test's host.
#include <windows.h>

#include <functional>
#include <vector>

namespace thread_windows {
struct Search
{
    const std::function<bool(HWND)>& matches;
    std::vector<HWND> found;
};

inline BOOL CALLBACK Collect(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    if (search->matches(window))
        search->found.push_back(window);
    return TRUE;
}
}

inline std::vector<HWND> ThreadWindows(const std::function<bool(HWND)>& matches)
{
    thread_windows::Search search{matches, {}};
    EnumThreadWindows(GetCurrentThreadId(), thread_windows::Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
