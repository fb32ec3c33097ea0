#pragma once
// Windows and the suite's programs call into the deliverables through window,
// dialog, subclass and hook procedures, DDE and recorder callbacks, the
// command inserter's buttons and the extensions' entry points. No C++
// exception may leave one of them: the unwinder cannot pass the caller's
// frames, and the process would end on the spot. Each is handed over (or
// exported) behind one of these guards, which turn a failure into the result
// that entry gives when it fails.
#include <windows.h>

// The body's result, or the failure's when the body throws.
template <typename Body, typename Failure>
auto CallOrFail(Body&& body, Failure&& failure) noexcept -> decltype(body())
{
    try {
        return body();
    } catch (...) {
        return failure();
    }
}

// The body's result, or the zero of its type when it throws: 0, FALSE or NULL
// is what an entry point, a dialog procedure, a hook or a callback gives for
// "failed" or "not handled".
template <typename Body>
auto ZeroOnFailure(Body&& body) noexcept -> decltype(body())
{
    return CallOrFail(body, [] { return decltype(body())(); });
}

// Guarded<Procedure>: the procedure, with the same calling form, behind
// ZeroOnFailure. For anything the system or the suite calls back.
template <auto Procedure>
struct ProcedureGuard;

template <typename Result, typename... Args, Result(CALLBACK* Procedure)(Args...)>
struct ProcedureGuard<Procedure>
{
    static Result CALLBACK Call(Args... args) noexcept
    {
        return ZeroOnFailure([&] { return Procedure(args...); });
    }
};

template <auto Procedure>
constexpr auto Guarded = &ProcedureGuard<Procedure>::Call;

// A window procedure: a message whose handling fails counts as handled with
// 0, except WM_CREATE, where -1 refuses the window (CreateWindow gives NULL).
template <WNDPROC Procedure>
LRESULT CALLBACK GuardedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return CallOrFail([&] { return Procedure(window, message, wParam, lParam); },
                      [message] { return message == WM_CREATE ? LRESULT(-1) : LRESULT(0); });
}
