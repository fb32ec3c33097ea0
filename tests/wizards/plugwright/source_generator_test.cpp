// Finish's writing of the project: a declined or unwritable file is left out
// while the others are written, and missing templates are named in one
// error at the end.
#include "tests/wizards/plugwright/item_fixture.h"
#include "wizardkit/output/testing/scripted_output.h"
#include "wizards/plugwright/source_generator.h"

#include "tests/support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace plugwright {
namespace {

using Texts = std::vector<std::string>;

class SourceGeneratorTest : public ::testing::Test
{
protected:
    TProjectChoices Choices() const
    {
        TProjectChoices choices;
        choices.project = "Demo";
        choices.folder = project.path();
        choices.addItems = true;
        choices.items = &items;
        choices.identifierCount = 1;
        return choices;
    }

    TThetaList items = Items({WithButton(MenuItem("Run", "Run", "LX_ToolsMenu", 0), "Run", "C:\\run.bmp")});
    OutputFolder project;
    OutputFolder templates;
    ScriptedPrompts user;
};

TEST_F(SourceGeneratorTest, ADeclinedAndAnUnwritableFileAreLeftOutAndTheRestWritten)
{
    for (const char* name : {"temp1.c", "temp2.c", "temp3.c", "temp1.h", "temp1.def"})
        WriteWholeFile(templates.path() + name, std::string("<") + name + ">\r\n");
    std::string base = project.path() + "Demo";
    WriteWholeFile(base + ".h", "mine");
    std::filesystem::create_directory(base + ".def");

    Texts written = GenerateSourceFiles(Choices(), templates.path(), user.prompts);

    EXPECT_EQ(written, (Texts{base + ".c", base + ".rc"}));
    EXPECT_EQ(user.questions, Texts{base + ".h alread exists.  Replace file?"});
    EXPECT_EQ(user.errors, Texts{"The file " + base + ".def could not be written."});
    EXPECT_EQ(ReadWholeFile(base + ".h"), "mine");
    TProjectFiles expected = ProjectFiles(Choices(), FolderTemplates(templates.path()));
    EXPECT_EQ(ReadWholeFile(base + ".c"), expected.files.at(0).text);
    EXPECT_EQ(ReadWholeFile(base + ".rc"), "BMP_Run\tBITMAP\t\"C:\\\\run.bmp\"\r\n");
}

TEST_F(SourceGeneratorTest, MissingTemplatesAreNamedInOneErrorAfterTheFilesAreWritten)
{
    Texts written = GenerateSourceFiles(Choices(), templates.path(), user.prompts);

    std::string base = project.path() + "Demo";
    EXPECT_EQ(written, (Texts{base + ".c", base + ".h", base + ".def", base + ".rc"}));
    std::string folder = templates.path();
    EXPECT_EQ(user.errors, Texts{"These template files could not be read, so the generated source is incomplete:"
                                 "\r\n" + folder + "temp1.c\r\n" + folder + "temp2.c\r\n" + folder + "temp3.c\r\n" +
                                 folder + "temp1.h\r\n" + folder + "temp1.def"});
    EXPECT_EQ(ReadWholeFile(base + ".def"), "LIBRARY Demo\r\n");
}

}
}
