#pragma once
// Writing a generated file as both wizards do: an existing file is replaced
// only after the user says Yes, and a file that cannot be written is
// reported and left out.
#include <functional>
#include <string>

namespace wizards {

// What writing asks of the disk and of the user.
struct TOutputPrompts
{
    std::function<bool(const std::string& fileName)> fileExists;
    // A Yes/No question captioned "Warning"; true for Yes.
    std::function<bool(const std::string& question)> warningYesNo;
    std::function<void(const std::string& text)> showError;
};

// The programs' prompts: the form layer's file check and message boxes
// (Windows build).
const TOutputPrompts& FormOutputPrompts();

// existsText follows the file name in the question, such as
// " already exists.  Replace file?". The text is written as it is (it holds
// its own "\r\n" line ends). True when all of it was written.
bool WriteGeneratedFile(const std::string& fileName, const std::string& text, const std::string& existsText,
                        const TOutputPrompts& prompts);

}
