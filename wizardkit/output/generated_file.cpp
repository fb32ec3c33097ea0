/*
 * Writes a text to disk in one go, with the file check, the question and the error message
 * supplied by the caller. Answering No returns false without an error message.
 */
#include "wizardkit/output/generated_file.h"

#include <cstdio>

namespace wizards {

bool WriteGeneratedFile(const std::string& fileName, const std::string& text, const std::string& existsText,
                        const TOutputPrompts& prompts)
{
    if (prompts.fileExists(fileName) && !prompts.warningYesNo(fileName + existsText))
        return false;
    // Binary mode keeps the text's "\r\n" as it is; text mode on Windows would write "\r\r\n".
    FILE* file = std::fopen(fileName.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Buffered bytes may reach the disk only at the close, so a failed close counts as a failed
    // write.
    if (file != nullptr && std::fclose(file) != 0)
        written = false;
    if (!written)
        prompts.showError("The file " + fileName + " could not be written.");
    return written;
}

}
