#include "word_processor.h"

namespace journey {

WordProcessor::WordProcessor(const std::string& bin, const std::string& document)
    : m_program(std::make_unique<Program>(bin + "lexaro_standin.exe", "\"" + document + "\""))
{
    m_window = WaitForProcessWindow(m_program->id(), "Lexaro stand-in", "LexaroStandInFrame");
    Require(m_window != nullptr, "the word processor stand-in showed no window with its extensions");
}

std::vector<std::string> WordProcessor::ReportLines() const
{
    std::vector<HWND> lists = ChildrenOfClass(m_window, "ListBox");
    // The first list box is the report on the extensions, the second the codes of the document; a
    // missing list gives no lines.
    return lists.empty() ? std::vector<std::string>() : ListLines(lists[0]);
}

std::vector<std::string> WordProcessor::CodeLines() const
{
    std::vector<HWND> lists = ChildrenOfClass(m_window, "ListBox");
    return lists.size() < 2 ? std::vector<std::string>() : ListLines(lists[1]);
}

std::string WordProcessor::Status() const
{
    std::vector<HWND> statics = ChildrenOfClass(m_window, "Static");
    return statics.empty() ? "" : TextOf(statics[0]);
}

HWND WordProcessor::Button(const std::string& text) const
{
    std::vector<HWND> bars = ChildrenOfClass(m_window, "LexaroButtonBar");
    return bars.empty() ? nullptr : ChildWithText(bars[0], text);
}

std::string WordProcessor::Highlighted() const
{
    std::string status = Status();
    // A status "Save: Writes the file" gives "Save"; without ": " the whole status is returned.
    return status.substr(0, status.find(": "));
}

// Walks the bar with the right arrow key and notes each highlighted item until the first one comes
// round again.
std::vector<std::string> WordProcessor::MenuBar() const
{
    std::vector<std::string> items;
    auto highlighted = [this] { return Highlighted(); };
    std::string idle = Highlighted();
    // Posted because menu mode runs its own message loop, and a sent message would not return
    // until that ended.
    PostMessageA(m_window, WM_SYSCOMMAND, SC_KEYMENU, 0);
    std::string now;
    WaitUntil([&] { return (now = Highlighted()) != idle; }, 3000);
    // The limit of 20 steps ends the walk even if the first item never reappears.
    for (int step = 0; step < 20; ++step) {
        if (!items.empty() && now == items.front())
            break;
        // The window's own system menu lies between the last item and the first.
        if (!now.empty())
            items.push_back(now);
        now = PressAndRead(m_window, VK_RIGHT, highlighted, now);
    }
    PressKey(m_window, VK_ESCAPE);
    PressKey(m_window, VK_ESCAPE);
    return items;
}

void WordProcessor::Choose(const std::string& barText, const std::string& itemText)
{
    ChooseMenuItem(m_window, [this] { return Highlighted(); }, barText, itemText);
}

void WordProcessor::Choose(const std::vector<std::string>& path)
{
    ChooseMenuPath(m_window, [this] { return Highlighted(); }, path);
}

void WordProcessor::Close()
{
    PostMessageA(m_window, WM_CLOSE, 0, 0);
    Require(m_program->waitForExit(20000), "the word processor stand-in did not end when closed");
}

}
