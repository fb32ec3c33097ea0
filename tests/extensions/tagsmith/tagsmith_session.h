#pragma once
// tagsmith loaded by the extension host for one application, with its
// command ids as the host's menu load shows them, its dialogs opened as a
// user opens them, and the boxes it shows recorded and answered.
#include "suite/exthost/extension_host.h"
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"

#include <memory>
#include <string>
#include <vector>

inline const char kTagsmithLibrary[] = "tagsmith.dll";
inline const char kCreateCaption[] = "Create 3rd Party Code";
inline const char kFindCaption[] = "Find 3rd Party Code";
// Controls of both dialogs.
const int kTextEdit = 1000;
const int kStatusBar = 3;

// Records the message boxes shown on this thread and answers each with the
// button given (OK unless set); the tagsmith dialogs are left alone.
class BoxAnswers
{
public:
    BoxAnswers();
    void AnswerWith(int button) { m_button = button; }
    const std::vector<CaughtBox>& boxes() const { return m_boxes; }

private:
    std::vector<CaughtBox> m_boxes;
    int m_button = IDOK;
    std::unique_ptr<DialogWatch> m_watch;
};

struct CommandIds
{
    WORD popup = 0;
    WORD create = 0;
    WORD find = 0;
};

class TagsmithSession
{
public:
    explicit TagsmithSession(const std::string& application = "Lexaro");
    ~TagsmithSession();

    ExtensionHost& host() { return m_host; }
    LoadStatus status() const { return m_status; }
    // Read from the items the menu load appended.
    CommandIds commandIds();
    // Delivers the command's token and returns the dialog it opened.
    HWND OpenCreate();
    HWND OpenFind();
    BoxAnswers& boxes() { return m_boxes; }

private:
    HWND OpenDialog(WORD command, const char* caption);

    ExtensionHost m_host;
    LoadStatus m_status;
    BoxAnswers m_boxes;
};

// Sends a dialog the command a click of its button makes, handled before
// this returns.
void SendClick(HWND dialog, int button);
std::string ControlText(HWND dialog, int control);
