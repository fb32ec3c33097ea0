#pragma once
// Labels, one-line edits (with a change event and a key filter) and
// read-only memos.
#include "forms/control.h"

#include <string>
#include <vector>

namespace forms {

class TLabel : public TControl
{
public:
    TLabel(std::string name, std::string caption) : TControl(std::move(name)) { m_text = std::move(caption); }

    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& caption) { SetText(caption); }

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
};

// key: the character typed; set it to 0 to drop the key.
using TKeyPressEvent = std::function<void(char& key)>;

class TEdit : public TControl
{
public:
    explicit TEdit(std::string name, std::string text = std::string()) : TControl(std::move(name))
    {
        m_text = std::move(text);
    }
    ~TEdit() override;

    // 0: no limit beyond the control's own.
    void SetMaxLength(int length);
    bool ReadOnly = false;

    // Types one character at the end as the user would: through OnKeyPress,
    // then into the edit.
    void TypeKey(char key);

    // Every change of the text, typed or set in code.
    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Attach(HWND dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    static LRESULT CALLBACK KeyFilter(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    int m_maxLength = 0;
};

// A read-only, scrolling text of lines.
class TMemo : public TControl
{
public:
    explicit TMemo(std::string name, std::vector<std::string> lines = {}) : TControl(std::move(name))
    {
        SetLines(std::move(lines));
    }

    const std::vector<std::string>& Lines() const { return m_lines; }
    void SetLines(std::vector<std::string> lines);
    void AddLine(const std::string& line);
    void Clear() { SetLines({}); }

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;

private:
    void ShowLines();
    std::vector<std::string> m_lines;
};

}
