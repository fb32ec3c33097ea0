#pragma once
// A form: a dialog built from its controls' template items, laid out in
// pixels (forms/pixel_layout.h), centred on the screen, with a fixed border. It exists hidden once created, shows modally (through the
// UI seam) or modelessly, and routes each control's notifications to it.
// Tab order is the order controls were added; the button marked Default
// answers Enter, the one marked Cancel answers Esc.
#include "forms/control.h"

#include <functional>
#include <string>
#include <vector>

namespace forms {

class TNotebookPage;

enum class TBorderIcons
{
    None,
    SystemMenu,
    SystemMenuAndHelp,
};

enum TModalResult
{
    mrNone = 0,
    mrOk = IDOK,
    mrCancel = IDCANCEL,
    mrYes = IDYES,
    mrNo = IDNO,
};

class TForm
{
public:
    // width, height: the client area in pixels at 96 dots per inch.
    TForm(std::string name, std::string caption, int width, int height,
          TBorderIcons icons = TBorderIcons::SystemMenu);
    virtual ~TForm();
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    const std::string& Name() const { return m_name; }
    HWND Handle() const { return m_handle; }
    bool Created() const { return m_created; }
    // Builds the hidden window; once only.
    void Create();

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    // Adds a control; page: the notebook page it lives on (NULL: the form).
    void Add(TControl& control, const Bounds& bounds, TNotebookPage* page = nullptr);
    TControl* Find(const std::string& name) const;
    std::vector<TControl*> Controls() const;
    template <typename Control>
    Control* FindAs(const std::string& name) const
    {
        return dynamic_cast<Control*>(Find(name));
    }

    // Shows modelessly (the main form); fires OnShow first.
    void Show();
    void Hide();
    bool Visible() const;

    // Through the UI seam; returns the modal result.
    int ShowModal();
    // The Win32 modal loop: other windows of the thread are disabled until
    // the modal result is set or the form closes.
    int RunModal();
    // The steps around the loop, for scripted showings too.
    void BeginModal();
    int EndModal();
    bool Modal() const { return m_modal; }

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }

    // Modal: ends the showing with mrCancel. Otherwise fires OnClose and
    // hides; closing the main form ends the program.
    void Close();

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    TControl* ControlOfId(int id, int& offset) const;
    TControl* ControlOfWindow(HWND window) const;
    void Escape();
    DWORD Style() const;
    DWORD ExStyle() const;
    void CentreOnScreen();
    // A tooltip for each control with a hint.
    void AddHints();

    struct Placed
    {
        TControl* control;
        WORD firstId;
    };

    std::string m_name;
    std::string m_caption;
    int m_width;
    int m_height;
    TBorderIcons m_icons;
    std::vector<Placed> m_controls;
    WORD m_nextId = 1000;
    // The template of the dialog being created.
    const DialogTemplate* m_template = nullptr;
    HWND m_handle = nullptr;
    HWND m_hints = nullptr;
    bool m_created = false;
    bool m_modal = false;
    bool m_closeRequested = false;
    int m_modalResult = mrNone;
};

}
