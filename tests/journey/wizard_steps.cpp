// plugwright and the build of what it generated.
#include "day_steps.h"
#include "steps.h"
#include "unix_command.h"

#include "tests/support/file_text.h"

#include <fstream>
#include <sstream>

namespace journey {

namespace {
const char kWizard[] = "Vantrell Third Party DLL Wizard";
const char kItem[] = "Greet";
const char kWatched[] = "FileSave";

// A 16 x 16 picture for the button, as the user draws one.
void WriteButtonPicture(const std::string& path)
{
    const int side = 16;
    // A row is 16 x 3 = 48 bytes, already a multiple of four, so the rows need no padding; the
    // pixels take 768 bytes in all.
    const DWORD pixels = side * side * 3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly: 14 + 40 = 54 bytes, which makes the file 54 +
    // 768 = 822 bytes long.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixels;
    info.biSize = sizeof info;
    info.biWidth = side;
    // A positive height means the rows are stored from the bottom up, so y = 0 in the loop is the
    // lowest row.
    info.biHeight = side;
    info.biPlanes = 1;
    info.biBitCount = 24;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The largest value is 15 * 16 = 240, which fits a byte. A 24-bit bitmap stores blue
            // first and red last, so x varies the blue and y the red.
            unsigned char rgb[3] = {static_cast<unsigned char>(x * 16), 0x80, static_cast<unsigned char>(y * 16)};
            out.write(reinterpret_cast<const char*>(rgb), 3);
        }
}

void Next(HWND wizard)
{
    Click(wizard, "&Next >");
}

// Fills the item editor that Add opens and closes it with OK. The fields are addressed by their
// position among the child windows, so a changed layout must be matched here.
void FillItem(DWORD wizardProcess, const std::string& picture)
{
    HWND options = WaitForProcessWindow(wizardProcess, "Menu and Button Options");
    Require(options != nullptr, "Add opened no \"Menu and Button Options\"");
    Click(options, "Both");
    std::vector<HWND> edits = ChildrenOfClass(options, "Edit");
    // Checked before any field is used, because the indexes below reach up to 6. Fields 2 and 4
    // keep what the editor put there.
    Require(edits.size() == 7, "the item editor shows " + std::to_string(edits.size()) + " text fields, not 7");
    Type(edits[0], kItem);
    Type(edits[1], kItem);
    Type(edits[3], kItem);
    Type(edits[5], picture);
    Type(edits[6], "Says hello from the generated extension");
    std::vector<HWND> parents = ChildrenOfClass(options, "ComboBox");
    Require(parents.size() == 1, "the item editor has no Menu field");
    // Typed in only when the field does not already read Tools, and reported, so the output shows
    // which case occurred.
    if (TextOf(parents[0]) != "Tools") {
        Tell("the Menu field reads \"" + TextOf(parents[0]) + "\"; Tools typed in");
        Type(parents[0], "Tools");
    }
    Click(options, "OK");
    // Hiding or destroying the editor both count as accepted. If it stays visible, the text of the
    // box it raised goes into the failure message.
    if (!WaitUntil([&] { return !IsWindowVisible(options); }, 5000)) {
        Box refused = WaitForBox(wizardProcess, 1000);
        Require(false, "the item editor stays open after OK: " + refused.text);
    }
}

// Moves FileSave from the list of commands to the watch list, as a user would with the ">" button.
void PickWatchedCommand(HWND wizard)
{
    std::vector<HWND> lists;
    // The first list holds the commands and the second the watched ones, so nothing is read until
    // exactly two are found.
    Require(WaitUntil([&] { return (lists = ChildrenOfClass(wizard, "ListBox", true)).size() == 2; }, 5000),
            "the commands page with its two lists did not show");
    HWND commands = lists[0];
    HWND watch = lists[1];
    std::vector<std::string> names = ListLines(commands);
    // Stays -1 when the name is not listed, which the check after the loop reports. LB_SETCURSEL
    // needs the position, not the text.
    int index = -1;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == kWatched)
            index = static_cast<int>(i);
    Require(index >= 0, "the word processor's commands list no FileSave (" + std::to_string(names.size()) +
                            " commands listed)");
    Tell("the commands page lists " + std::to_string(names.size()) + " commands of the word processor");
    SendMessageA(commands, LB_SETCURSEL, index, 0);
    Click(wizard, ">");
    // The whole list is compared, so a second watched command would fail this as well as a missing
    // one.
    Require(WaitUntil([&] { return ListLines(watch) == std::vector<std::string>{kWatched}; }, 5000),
            "FileSave is not on the watch list");
}
}

// Enters the parent folder and the name, then checks that the page has joined them into the wanted
// folder.
void FillProjectPage(HWND wizard, const std::string& folder, const std::string& name)
{
    std::vector<HWND> edits;
    Require(WaitUntil(
                [&] {
                    // Emptied on each try; otherwise the fields of earlier tries would pile up and
                    // the count could pass 2.
                    edits.clear();
                    for (HWND edit : ChildrenOfClass(wizard, "Edit", true))
                        if (!(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY))
                            edits.push_back(edit);
                    return edits.size() == 2;
                },
                5000),
            "the project page with its name and path fields did not show");
    // For a folder "Z:\work\Projects\Greet" this types "Z:\work\Projects". The name follows, and
    // the path field must then read the full folder again.
    Type(edits[1], folder.substr(0, folder.find_last_of('\\')));
    Type(edits[0], name);
    Require(TextOf(edits[1]) == folder, "the project path reads \"" + TextOf(edits[1]) + "\", not \"" + folder + "\"");
}

// Walks through plugwright from its first page to its closing notes and checks the files it
// leaves. The project folder must not exist beforehand, because the wizard's offer to create it is
// one of the expected answers.
void GenerateProject(const Places& places, const Project& project)
{
    std::string projectsFolder = project.folder.substr(0, project.folder.find_last_of('\\'));
    // Makes just the parent. The result is not looked at, so a parent that is already there is
    // fine.
    CreateDirectoryA(projectsFolder.c_str(), nullptr);
    // The button's picture lies in the project folder, so the resource
    // script names it relative to the folder it is built in.
    std::string picture = "greet.bmp";

    Program wizardProgram(places.bin + "plugwright.exe", "");
    HWND wizard = WaitForProcessWindow(wizardProgram.id(), kWizard);
    Require(wizard != nullptr, std::string("plugwright showed no \"") + kWizard + "\"");
    Next(wizard);
    Next(wizard);
    FillProjectPage(wizard, project.folder, project.name);
    Next(wizard);
    Box confirm = WaitForBox(wizardProgram.id());
    // The comparison is exact, including the line break, so another box turning up here is
    // reported with its text instead of being answered.
    Require(confirm.text == project.folder + " does not exist.\r\nCreate Directory?",
            "asked \"" + confirm.text + "\" for the new project folder");
    Answer(confirm, IDYES);
    Next(wizard);  // the word processor is the application already chosen
    Click(wizard, "Yes");
    Next(wizard);
    Click(wizard, "Add");
    FillItem(wizardProgram.id(), picture);
    std::vector<HWND> lists = ChildrenOfClass(wizard, "ListBox", true);
    // Waits until the new item is the list's single line, so the walk goes on only after the page
    // has taken it over.
    Require(lists.size() == 1 && WaitUntil([&] { return ListLines(lists[0]) == std::vector<std::string>{kItem}; }, 5000),
            "Greet is not listed: " + std::to_string(lists.size()) + " lists, the first with " +
                std::to_string(SendMessageW(lists[0], LB_GETCOUNT, 0, 0)) + " lines" +
                (ListLines(lists[0]).empty() ? "" : ", \"" + ListLines(lists[0])[0] + "\""));
    Next(wizard);
    PickWatchedCommand(wizard);
    Next(wizard);
    Click(wizard, "Finish");

    HWND written = WaitForProcessWindow(wizardProgram.id(), "Source Code Files Created:");
    Require(written != nullptr, "Finish showed no list of written files");
    std::vector<HWND> memo = ChildrenOfClass(written, "Edit");
    std::string listed = memo.empty() ? "" : TextOf(memo[0]);
    // Each file must be named in the wizard's list and also be present on disk; either one alone
    // does not pass.
    for (const char* ending : {".c", ".h", ".def", ".rc"}) {
        std::string file = project.folder + "\\" + project.name + ending;
        Require(listed.find(file) != std::string::npos, "the list of written files lacks " + file);
        Require(FileExists(file), file + " was not written");
    }
    // Written now because the wizard has created the project folder only in the meantime; until
    // here the picture was just a name.
    WriteButtonPicture(project.folder + "\\" + picture);
    Tell("written: " + project.name + ".c, .h, .def and .rc in " + project.folder);
    // The notes are waited for after the list is closed, and the program is expected to end after
    // their OK.
    PostMessageA(written, WM_CLOSE, 0, 0);
    HWND notes = WaitForProcessWindow(wizardProgram.id(), "Special Notes");
    Require(notes != nullptr, "no \"Special Notes\" after the list of files");
    Click(notes, "OK");
    Require(wizardProgram.waitForExit(20000), "plugwright did not end after its notes");
    std::string source = ReadWholeFile(project.source());
    // The two spaces before == belong to the generated text and must be kept in the search.
    Require(source.find("wTokenID  == LX_FileSave") != std::string::npos, "the source has no FileSave handler");
}

// Misspells one constant in the generated source, so that a later build has an error with a known
// name in it.
void PlantTypo(const Project& project)
{
    std::string source = ReadWholeFile(project.source());
    size_t handler = source.find("return DLL_HAN_NO_ERROR;");
    Require(handler != std::string::npos, "the item's handler is not in the source");
    // "return DLL_HAN_NO_ERROR;" is 24 characters long, so exactly the first such statement is
    // replaced. The new text has 23, and the rest of the source stays as it was.
    source.replace(handler, 24, "return DLL_HAN_NO_EROR;");
    std::ofstream(project.source(), std::ios::binary) << source;
    Tell("typo planted in the Greet handler: DLL_HAN_NO_EROR");
}

// Compiles the source and the resource script, links both into the library, and checks the outcome
// the caller expects. Returns the tools' output in either case.
std::string BuildProject(const Places& places, const Project& project, bool expectFailure)
{
    std::string folder = UnixPath(project.folder);
    std::string name = project.name;
    // The steps are joined with &&, so the first failure ends the build and gives its status. The
    // old library is deleted first, so one found afterwards comes from this build. The stdcall
    // fixup lets plain names in the .def file match decorated functions. The project name is not
    // quoted and so must be a single plain word for sh.
    std::string command = "cd '" + folder + "' && rm -f " + name + ".dll && i686-w64-mingw32-gcc-posix -std=c99 -Wall -I '" +
                          places.include + "' -c " + name + ".c -o " + name +
                          ".o && i686-w64-mingw32-windres " + name + ".rc -O coff -o " + name +
                          ".res.o && i686-w64-mingw32-gcc-posix -shared -Wl,--enable-stdcall-fixup -o " + name +
                          ".dll " + name + ".o " + name + ".res.o " + name + ".def";
    UnixResult build = RunUnixCommand(command, places.work);
    // Must come before the status checks: an unfinished run has status -1, which would look like
    // the failure expected below.
    Require(build.finished, "the build did not finish");
    if (!expectFailure) {
        Require(build.status == 0, "the build failed:\n" + build.output);
        Require(FileExists(project.dll()), project.dll() + " was not made");
        Tell("built " + project.dll());
        return build.output;
    }
    Require(build.status != 0, "the build with the typo succeeded");
    // A non-zero status could have another cause, so the output must also contain an error and the
    // misspelled name.
    Require(build.output.find("error:") != std::string::npos && build.output.find("DLL_HAN_NO_EROR") != std::string::npos,
            "the compiler did not name the typo:\n" + build.output);
    Require(!FileExists(project.dll()), "a library was made from the failed build");
    std::istringstream lines(build.output);
    for (std::string line; std::getline(lines, line);)
        if (line.find("error:") != std::string::npos)
            Tell("compiler: " + line);
    return build.output;
}

}
