#pragma once
// The program: its title (the caption of ShowMessage boxes; by default the
// program file's name without its extension), its forms in the order they
// were created (the first is the main form), and the message loop that ends
// when the main form closes.
#include <windows.h>

#include <string>

namespace forms {

class TForm;

class TApplication
{
public:
    std::string Title() const;
    void SetTitle(const std::string& title) { m_title = title; }

    // Creates the form's window; the first form created is the main form.
    void CreateForm(TForm& form);
    TForm* MainForm() const { return m_mainForm; }

    // Shows the main form and runs the loop until it closes; a main form
    // closed by its own OnShow ends it at once.
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // A hidden window of the program's own, the owner of shell dialogs.
    HWND Handle();

private:
    std::string m_title;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
    HWND m_handle = nullptr;
};

TApplication& Application();

// The hourglass for the life of the object (the length of a handler).
class TWaitCursor
{
public:
    TWaitCursor() : m_previous(::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)))) {}
    ~TWaitCursor() { ::SetCursor(m_previous); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    HCURSOR m_previous;
};

// The folder of the program file, up to and including its last backslash.
std::string ProgramFolder();

}
