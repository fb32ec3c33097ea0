#include "suite/devenv/typed_document.h"

#include <fstream>
#include <sstream>

std::string ReadOpenedText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool SaveTypedDocument(TypedDocument& document)
{
    // Typing posted to the editor before the click counts.
    document.windows->sync();
    std::ofstream file(document.path, std::ios::binary | std::ios::trunc);
    file << document.opened;
    for (const std::string& line : document.windows->lines(document.editor))
        file << line << "\n";
    file.close();
    return !file.fail();
}
