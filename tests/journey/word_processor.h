#pragma once
// The word processor stand-in as the user sees it: its window, the list of
// what became of each listed extension, the status line, the button bar and
// the menu bar walked with the keyboard.
#include "outside.h"

#include <memory>
#include <string>
#include <vector>

namespace journey {

class WordProcessor
{
public:
    // Started on the document, with the libraries of the per-user list.
    WordProcessor(const std::string& bin, const std::string& document);
    DWORD id() const { return m_program->id(); }
    HWND window() const { return m_window; }
    std::vector<std::string> ReportLines() const;
    // The lines of its list of the open document's third-party codes.
    std::vector<std::string> CodeLines() const;
    std::string Status() const;
    HWND Button(const std::string& text) const;
    // The highlighted menu item's text, without its hint.
    std::string Highlighted() const;
    std::vector<std::string> MenuBar() const;
    void Choose(const std::string& barText, const std::string& itemText);
    void Choose(const std::vector<std::string>& path);
    void Close();

private:
    std::unique_ptr<Program> m_program;
    HWND m_window = nullptr;
};

}
