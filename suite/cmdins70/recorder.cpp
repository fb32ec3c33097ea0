#include "recorder.h"

#include "standin_failure.h"

#include <set>
#include <string>

namespace {

struct Recorder
{
    CMDINSRECORDER object; // first, so the object's address is the recorder's
    DWORD state = CMDINS_STATE_STOPPED;
    int error = CMDINS_ERROR_NONE;
    CMDINSTEXTPROC callback = nullptr;
    HWND window = nullptr;
};

HINSTANCE g_module;
std::set<Recorder*> g_recorders;

Recorder* AsRecorder(CMDINSRECORDER* object)
{
    return reinterpret_cast<Recorder*>(object);
}

// The result of an operation: non-zero and no error, or 0 with the error kept.
int Outcome(Recorder* recorder, int error)
{
    recorder->error = error;
    return error == CMDINS_ERROR_NONE ? 1 : 0;
}

void DestroyControlWindow(Recorder* recorder)
{
    if (recorder->window != nullptr)
        DestroyWindow(recorder->window);
    recorder->window = nullptr;
}

LRESULT OnCopyData(Recorder* recorder, const COPYDATASTRUCT* data)
{
    switch (data->dwData) {
    case CMDINS_COPY_TEXT: {
        if (recorder->state != CMDINS_STATE_RECORDING)
            return FALSE;
        const wchar_t* characters = static_cast<const wchar_t*>(data->lpData);
        std::wstring text(characters, characters + data->cbData / sizeof(wchar_t));
        recorder->callback(text.c_str());
        return TRUE;
    }
    case CMDINS_COPY_STATE: {
        if (data->cbData != sizeof(DWORD))
            return FALSE;
        DWORD state = *static_cast<const DWORD*>(data->lpData);
        if (state < CMDINS_STATE_STOPPED || state > CMDINS_STATE_PAUSED)
            return FALSE;
        recorder->state = state;
        return TRUE;
    }
    }
    return FALSE;
}

LRESULT CALLBACK ControlWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case WM_COPYDATA:
        return OnCopyData(reinterpret_cast<Recorder*>(GetWindowLongPtrA(window, GWLP_USERDATA)),
                          reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int __cdecl Unused(CMDINSRECORDER*)
{
    return 0;
}

int __cdecl RecorderGetError(CMDINSRECORDER* object)
{
    return AsRecorder(object)->error;
}

int __cdecl RecorderGetState(CMDINSRECORDER* object, DWORD* state)
{
    Recorder* recorder = AsRecorder(object);
    if (state != nullptr)
        *state = recorder->state;
    return static_cast<int>(recorder->state);
}

int __cdecl RecorderStart(CMDINSRECORDER* object, LPCSTR, LPCSTR, CMDINSTEXTPROC callback, int)
{
    Recorder* recorder = AsRecorder(object);
    if (StandinMustFail("RecorderStart"))
        return Outcome(recorder, CMDINS_ERROR_REFUSED);
    if (recorder->state != CMDINS_STATE_STOPPED)
        return Outcome(recorder, CMDINS_ERROR_STATE);
    if (callback == nullptr)
        return Outcome(recorder, CMDINS_ERROR_CALLBACK);
    // A recording stopped elsewhere leaves its window until now.
    DestroyControlWindow(recorder);
    recorder->window = CreateWindowExA(0, CMDINS_RECORDER_CLASS, CMDINS_RECORDER_TITLE, WS_POPUP, 0, 0, 0, 0,
                                       nullptr, nullptr, g_module, recorder);
    if (recorder->window == nullptr)
        return Outcome(recorder, CMDINS_ERROR_WINDOW);
    recorder->callback = callback;
    recorder->state = CMDINS_STATE_RECORDING;
    return Outcome(recorder, CMDINS_ERROR_NONE);
}

// Pause and Resume: from one state into the other.
int Switch(CMDINSRECORDER* object, const char* operation, DWORD from, DWORD to)
{
    Recorder* recorder = AsRecorder(object);
    if (StandinMustFail(operation))
        return Outcome(recorder, CMDINS_ERROR_REFUSED);
    if (recorder->state != from)
        return Outcome(recorder, CMDINS_ERROR_STATE);
    recorder->state = to;
    return Outcome(recorder, CMDINS_ERROR_NONE);
}

int __cdecl RecorderPause(CMDINSRECORDER* object)
{
    return Switch(object, "RecorderPause", CMDINS_STATE_RECORDING, CMDINS_STATE_PAUSED);
}

int __cdecl RecorderResume(CMDINSRECORDER* object)
{
    return Switch(object, "RecorderResume", CMDINS_STATE_PAUSED, CMDINS_STATE_RECORDING);
}

int __cdecl RecorderStop(CMDINSRECORDER* object)
{
    Recorder* recorder = AsRecorder(object);
    bool wasRecording = recorder->window != nullptr;
    DestroyControlWindow(recorder);
    recorder->state = CMDINS_STATE_STOPPED;
    recorder->callback = nullptr;
    return Outcome(recorder, wasRecording ? CMDINS_ERROR_NONE : CMDINS_ERROR_STATE);
}

const CMDINSRECORDEROPS g_operations = {
    Unused,
    RecorderGetError,
    {Unused, Unused, Unused, Unused, Unused},
    RecorderGetState,
    {Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused, Unused},
    RecorderStart,
    RecorderPause,
    RecorderResume,
    RecorderStop,
};

} // namespace

void RegisterRecorderClass(HINSTANCE module)
{
    g_module = module;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ControlWndProc;
    windowClass.hInstance = module;
    windowClass.lpszClassName = CMDINS_RECORDER_CLASS;
    RegisterClassA(&windowClass);
}

void UnregisterRecorderClass(HINSTANCE module)
{
    UnregisterClassA(CMDINS_RECORDER_CLASS, module);
}

CMDINSRECORDER* CreateRecorderObject()
{
    Recorder* recorder = new Recorder();
    recorder->object.lpOps = &g_operations;
    g_recorders.insert(recorder);
    return &recorder->object;
}

void ReleaseRecorderObject(CMDINSRECORDER* object)
{
    Recorder* recorder = AsRecorder(object);
    if (g_recorders.erase(recorder) == 0)
        return;
    DestroyControlWindow(recorder);
    delete recorder;
}

int LiveRecorderCount()
{
    return static_cast<int>(g_recorders.size());
}
