/*
 * Writes one generated file for the wizard, asking through message boxes before it replaces an
 * existing one.
 */
#include "wizards/cellwright/generated_file.h"

#include "forms/file_helpers.h"
#include "forms/message_dialogs.h"

#include <cstdio>

namespace cellwright {

bool WriteGeneratedFile(const std::string& fileName, const std::string& text)
{
    // The question comes before the file is opened, because "wb" empties an existing file at once.
    // Answering No returns false, as a failed write does, but shows no error.
    if (forms::FileExists(fileName) && !forms::WarningYesNo(fileName + " already exists.  Replace file?"))
        return false;
    FILE* file = std::fopen(fileName.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The close flushes the last buffered bytes and can fail even when fwrite took them all.
    if (file != nullptr && std::fclose(file) != 0)
        written = false;
    if (!written)
        forms::ShowError("The file " + fileName + " could not be written.");
    return written;
}

}
