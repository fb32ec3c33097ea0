#include "wizards/plugwright/project_files.h"

#include "wizards/plugwright/literal_text.h"
#include "wizards/plugwright/source_blocks.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace plugwright {

namespace {
const char kNl[] = "\r\n";

class FileBuilder
{
public:
    FileBuilder(TProjectFiles& result, const TTemplateReader& readTemplate)
        : m_result(result), m_readTemplate(readTemplate)
    {
    }
    void AppendTemplateFile(std::string& out, const std::string& name)
    {
        // Each template is asked for once, by one file.
        if (std::optional<std::string> text = m_readTemplate(name))
            out += *text;
        else
            m_result.missingTemplates.push_back(name);
    }
    void Add(const std::string& fileName, std::string text) { m_result.files.push_back({fileName, std::move(text)}); }

private:
    TProjectFiles& m_result;
    const TTemplateReader& m_readTemplate;
};

std::string HeaderName(TargetApplication application)
{
    return application == AppLexaro ? "lxlx7us" : "lxvz70us";
}

std::string JoinedIdentifiers(const TThetaList& items)
{
    std::string joined;
    for (const auto& item : items)
        joined += (joined.empty() ? "" : ", ") + item->Identifier;
    return joined;
}

std::string MainSourceHead(const TProjectChoices& choices)
{
    const std::string& project = choices.project;
    const std::string header = HeaderName(choices.application);
    if (choices.platform == PlatformC)
        return std::string("#include <windows.h>\r\n#include <malloc.h>\r\n#include \"scwin32.h\"\r\n") +
               "#include \"sctypes.h\"\r\n#include \"" + header + ".h\"" + kNl + "#include \"" + project + ".h\"" +
               kNl;
    std::string head = "Unit " + project + "tph;" + kNl + kNl + "Interface" + kNl + kNl + "Uses" + kNl + "\t" +
                       "SysUtils, Windows, Dialogs, Scwin32, " + header + ";" + kNl + kNl;
    head += "Const\r\n\tsAppName = '" + project + "';" + kNl + kNl;
    head += "Var\r\n";
    head += "\t";
    if (!choices.items->empty())
        head += JoinedIdentifiers(*choices.items) + ": DTHETAID;" + kNl;
    return head;
}

std::string MainSource(const TProjectChoices& choices, FileBuilder& builder)
{
    const std::string ending = choices.platform == PlatformC ? ".c" : ".pas";
    std::string text = MainSourceHead(choices);
    builder.AppendTemplateFile(text, "temp1" + ending);
    if (choices.addItems)
        WriteCreateThetaBlock(text, choices);
    builder.AppendTemplateFile(text, "temp2" + ending);
    if (choices.identifierCount > 0) {
        WriteMenuLoadBlock(text, choices);
        WriteButtonBarBlock(text, choices);
    }
    if (choices.identifierCount > 0 || !choices.watched.empty())
        WriteCommandHandlers(text, choices);
    builder.AppendTemplateFile(text, "temp3" + ending);
    return text;
}

std::string HeaderFile(const TProjectChoices& choices, FileBuilder& builder)
{
    std::string text = "#include \"scwin32.h\"\r\n\r\nchar szAppName[] = \"" + choices.project + "\";" + kNl +
                       "ATOM aMyAppAtom, aAppAtom;" + kNl;
    if (!choices.items->empty())
        text += "DTHETAID " + JoinedIdentifiers(*choices.items) + ";" + kNl;
    builder.AppendTemplateFile(text, "temp1.h");
    return text;
}

std::string DefFile(const TProjectChoices& choices, FileBuilder& builder)
{
    std::string text = "LIBRARY " + choices.project + kNl;
    builder.AppendTemplateFile(text, "temp1.def");
    return text;
}

std::string ProjectFile(const TProjectChoices& choices, FileBuilder& builder)
{
    const std::string& project = choices.project;
    std::string text = "library " + project + ";" + kNl + kNl;
    text += "{$R " + project + "}" + kNl + kNl;
    text += "uses\r\n\tSysUtils, \r\n\tClasses, \r\n";
    text += "\t" + project + "tph in '" + project + "tph.pas';" + kNl;
    builder.AppendTemplateFile(text, "temp1.dpr");
    return text;
}

std::string ResourceFile(const TProjectChoices& choices)
{
    std::string text;
    for (const auto& item : *choices.items)
        if (item->HasButton && !item->BitmapFile.empty())
            text += "BMP_" + item->Identifier + "\t" + "BITMAP" + "\t" + "\"" + DoubleBackslashes(item->BitmapFile) +
                    "\"" + kNl;
    return text;
}
}

TProjectFiles ProjectFiles(const TProjectChoices& choices, const TTemplateReader& readTemplate)
{
    TProjectFiles result;
    FileBuilder builder(result, readTemplate);
    const std::string basePath = choices.folder + choices.project;
    if (choices.platform == PlatformC) {
        builder.Add(basePath + ".c", MainSource(choices, builder));
        builder.Add(basePath + ".h", HeaderFile(choices, builder));
        builder.Add(basePath + ".def", DefFile(choices, builder));
    } else {
        builder.Add(basePath + "tph.pas", MainSource(choices, builder));
        builder.Add(basePath + ".dpr", ProjectFile(choices, builder));
    }
    bool hasResourceFile = std::any_of(choices.items->begin(), choices.items->end(),
                                       [](const std::unique_ptr<TTheta>& item) { return item->HasButton; });
    if (hasResourceFile)
        builder.Add(basePath + ".rc", ResourceFile(choices));
    return result;
}

TTemplateReader FolderTemplates(const std::string& folder)
{
    return [folder](const std::string& templateName) -> std::optional<std::string> {
        std::ifstream file(folder + templateName, std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    };
}

}
