#pragma once
// UI services for in-process tests: message boxes are recorded and answered
// from a script, modal forms run a scripted action instead of a loop, and
// the folder browser and open dialog return scripted choices.
#include "forms/ui_services.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace forms {

struct ShownBox
{
    std::string caption;
    std::string text;
    UINT type;
};

class ScriptedUi : public UiServices
{
public:
    // Installed for the life of the object.
    ScriptedUi() { SetUiServices(this); }
    ~ScriptedUi() override { SetUiServices(nullptr); }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    // Answers for the questions to come, in order (OK boxes take none and
    // get IDOK); an unscripted question gets IDNO.
    void Answer(int buttonId) { m_answers.push_back(buttonId); }
    // What happens while the form of that name is shown modally; unscripted
    // forms show and end at once.
    void WhenShown(const std::string& formName, std::function<void(TForm&)> action)
    {
        m_shown[formName] = std::move(action);
    }
    // The folder browser's next choice; std::nullopt cancels.
    void BrowseAnswer(std::optional<std::string> folder) { m_folders.push_back(std::move(folder)); }
    void OpenAnswer(std::optional<std::string> file) { m_files.push_back(std::move(file)); }

    const std::vector<ShownBox>& Boxes() const { return m_boxes; }
    // The texts of the boxes, in order.
    std::vector<std::string> BoxTexts() const;
    const std::vector<std::string>& ModalForms() const { return m_modalForms; }
    int Browses() const { return m_browses; }
    // The open dialogs run so far (the callers' own objects).
    const std::vector<TOpenDialog*>& OpenDialogs() const { return m_openDialogs; }
    void ClearBoxes() { m_boxes.clear(); }

    int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) override;
    int ShowModal(TForm& form) override;
    bool BrowseForFolder(HWND owner, std::string& folder) override;
    bool OpenFile(HWND owner, TOpenDialog& dialog) override;

private:
    std::deque<int> m_answers;
    std::map<std::string, std::function<void(TForm&)>> m_shown;
    std::deque<std::optional<std::string>> m_folders;
    std::deque<std::optional<std::string>> m_files;
    std::vector<ShownBox> m_boxes;
    std::vector<std::string> m_modalForms;
    std::vector<TOpenDialog*> m_openDialogs;
    int m_browses = 0;
};

}
