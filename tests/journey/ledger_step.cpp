// plugledger: the libraries added to the word processor's list through the
// tool's tree and buttons.
#include "day_steps.h"
#include "steps.h"

#include "tests/support/registry_fixture.h"

#include <commctrl.h>

namespace journey {

namespace {
const char kLedger[] = "Third Party Registry Information";
const char kListKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";

HTREEITEM Root(HWND tree)
{
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
}

LRESULT NodeCount(HWND tree)
{
    return SendMessageA(tree, TVM_GETCOUNT, 0, 0);
}

void AddEntry(HWND form, HWND tree, const std::string& path, int number)
{
    SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(Root(tree)));
    LRESULT before = NodeCount(tree);
    Click(form, "&Add");
    Require(WaitUntil([&] { return NodeCount(tree) == before + 2; }, 5000), "Add made no entry with its leaf");
    // A press in the tree's empty lower part, as the user clicks the new
    // entry: the tool enables Edit for the selected entry then. The release
    // is queued first and the press sent, so the press has been handled,
    // drag tracking included, when the next click comes.
    RECT client = {};
    GetClientRect(tree, &client);
    LPARAM below = MAKELPARAM(client.right - 4, client.bottom - 4);
    PostMessageA(tree, WM_LBUTTONUP, 0, below);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(tree, WM_LBUTTONDOWN, MK_LBUTTON, below, SMTO_NORMAL, 5000, &ignored);
    HWND edit = ChildWithText(form, "&Edit");
    Require(WaitUntil([&] { return IsWindowEnabled(edit) != FALSE; }, 5000), "Edit stays disabled on the new entry");
    Click(form, "&Edit");
    HWND editor = nullptr;
    Require(WaitUntil([&] { return (editor = reinterpret_cast<HWND>(SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0))) != nullptr; },
                      5000),
            "Edit opened no label editor");
    Require(TextOf(editor) == "New DLL Entry", "the new entry reads \"" + TextOf(editor) + "\"");
    Type(editor, path);
    Require(TextOf(editor) == path, "the label editor closed before the path was typed");
    SendMessageA(tree, TVM_ENDEDITLABELNOW, FALSE, 0);
    std::string name = "DLL" + std::to_string(number);
    Require(WaitUntil([&] { return RegistryFixture::readString(HKEY_CURRENT_USER, kListKey, name) == path; }, 5000),
            name + " does not hold " + path);
    Tell(name + " = " + path);
}
}

std::vector<std::string> ReadWordProcessorList()
{
    std::vector<std::string> list;
    for (int number = 1; number <= 16; ++number)
        list.push_back(RegistryFixture::readString(HKEY_CURRENT_USER, kListKey, "DLL" + std::to_string(number))
                           .value_or(""));
    return list;
}

void RegisterLibraries(const Places& places, const std::vector<std::string>& paths)
{
    Program ledger(places.bin + "plugledger.exe", "");
    HWND form = WaitForProcessWindow(ledger.id(), kLedger);
    Require(form != nullptr, std::string("plugledger showed no \"") + kLedger + "\"");
    std::vector<HWND> trees = ChildrenOfClass(form, WC_TREEVIEWA);
    Require(trees.size() == 1, "plugledger shows no tree");
    Require(Root(trees[0]) != nullptr, "the tree has no Lexaro root");
    int number = 1;
    for (const std::string& path : paths)
        AddEntry(form, trees[0], path, number++);
    PostMessageA(form, WM_CLOSE, 0, 0);
    Require(ledger.waitForExit(20000), "plugledger did not end when closed");
}

}
