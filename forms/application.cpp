#include "forms/application.h"

#include "forms/form.h"

namespace forms {

namespace {
std::string ProgramPath()
{
    char path[MAX_PATH] = "";
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}
}

TApplication& Application()
{
    static TApplication application;
    return application;
}

std::string ProgramFolder()
{
    std::string path = ProgramPath();
    return path.substr(0, path.find_last_of('\\') + 1);
}

std::string TApplication::Title() const
{
    if (!m_title.empty())
        return m_title;
    std::string path = ProgramPath();
    std::string name = path.substr(path.find_last_of('\\') + 1);
    return name.substr(0, name.find_last_of('.'));
}

void TApplication::CreateForm(TForm& form)
{
    form.Create();
    if (m_mainForm == nullptr)
        m_mainForm = &form;
}

void TApplication::Run()
{
    if (m_mainForm == nullptr)
        return;
    m_mainForm->Show();
    MSG message;
    while (!m_terminated && ::GetMessageA(&message, nullptr, 0, 0) > 0) {
        HWND active = ::GetActiveWindow();
        if (active == nullptr || !::IsDialogMessageA(active, &message)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
    }
}

void TApplication::Terminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    ::PostQuitMessage(0);
}

HWND TApplication::Handle()
{
    if (m_handle == nullptr)
        m_handle = ::CreateWindowExA(0, "STATIC", Title().c_str(), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                     ::GetModuleHandleA(nullptr), nullptr);
    return m_handle;
}

}
