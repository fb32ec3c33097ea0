#pragma once
// What the stand-in program saves: the text its file held at start, then
// every line typed into the environment's editor.
#include "suite/devenv/devenv_windows.h"

#include <string>

struct TypedDocument
{
    DevEnvWindows* windows = nullptr;
    HWND editor = nullptr;
    std::string path;    // empty until one is named or chosen
    std::string opened;  // the file's text at start
};

// The file's text, or nothing for a file that is not there yet.
std::string ReadOpenedText(const std::string& path);
// Writes the document to its path; false when the file cannot be written.
bool SaveTypedDocument(TypedDocument& document);
