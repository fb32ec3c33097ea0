// Writing one generated file: the bytes as they are, an existing file
// replaced only after Yes, and a file that cannot be written reported.
#include "wizardkit/output/testing/scripted_output.h"

#include "tests/support/file_text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Texts = std::vector<std::string>;

// Starts with a space because the test expects the question to be the file name followed directly
// by this text.
const char kExists[] = " already exists.  Replace file?";

// A refused replacement returns false like a failure, but must leave the old content and report no
// error.
TEST(GeneratedFile, IsWrittenAsItStandsAndReplacedOnlyAfterYes)
{
    const struct
    {
        const char* what;
        const char* existing;  // nullptr: no such file
        bool replace;
        bool written;
        // What the file must hold afterwards, whether it was written or not.
        std::string content;
    } cases[] = {
        {"a new file", nullptr, false, true, "line\r\n\tnext\r\n"},
        {"an existing one, No", "mine", false, false, "mine"},
        {"an existing one, Yes", "mine", true, true, "line\r\n\tnext\r\n"},
    };
    for (const auto& c : cases) {
        // A new folder and new prompts for each case, so no file or recorded question carries
        // over.
        OutputFolder folder;
        ScriptedPrompts user;
        user.replace = c.replace;
        std::string fileName = folder.path() + "out.c";
        if (c.existing != nullptr)
            WriteWholeFile(fileName, c.existing);
        EXPECT_EQ(wizards::WriteGeneratedFile(fileName, "line\r\n\tnext\r\n", kExists, user.prompts), c.written)
            << c.what;
        EXPECT_EQ(ReadWholeFile(fileName), c.content) << c.what;
        // Exactly one question for an existing file, none for a new one.
        EXPECT_EQ(user.questions, c.existing ? Texts{fileName + kExists} : Texts{}) << c.what;
        EXPECT_TRUE(user.errors.empty()) << c.what;
    }
}

TEST(GeneratedFile, OneThatCannotBeWrittenIsReportedAndNotAsked)
{
    OutputFolder folder;
    ScriptedPrompts user;
    std::string fileName = folder.path() + "taken.def";
    // A folder that already has the file's name makes writing impossible.
    std::filesystem::create_directory(fileName);
    // The last character of the folder's path is its separator, reused here to name a file in a
    // subfolder that does not exist.
    std::string missingFolder = folder.path() + "missing" + folder.path().back() + "x.c";
    for (const std::string& name : {fileName, missingFolder}) {
        // Cleared for each name, so that exactly one message is expected per failure. The
        // questions are left to add up and are checked for both names after the loop.
        user.errors.clear();
        EXPECT_FALSE(wizards::WriteGeneratedFile(name, "text", kExists, user.prompts)) << name;
        EXPECT_EQ(user.errors, Texts{"The file " + name + " could not be written."});
    }
    EXPECT_TRUE(user.questions.empty());
}

}
