#pragma once
// The word processor stand-in as it starts with its list of extension
// libraries: each listed library is loaded through the entry protocol (one
// host per library, so one that fails leaves the others loaded), its menu
// items and popups join the menu bar and its buttons the button bar. The
// window lists every entry of the list with what became of it; the status
// line names the libraries that could not be loaded, and while a menu is
// open it shows the highlighted item and its hint. A chosen command is handed
// to every loaded extension in list order, as the application hands its
// tokens, so a watcher sees the others' commands too. Beside the report, the
// window lists the document's third-party codes, the one the last search
// found selected.
#include "suite/exthost/extension_host.h"
#include "suite/wordprocessor/document_codes.h"
#include "suite/wordprocessor/extension_list.h"

#include <memory>
#include <string>
#include <vector>

class ExtensionsFrame
{
public:
    // documentPath: the open document, "" when none is open.
    ExtensionsFrame(const std::string& title, const std::string& documentPath);
    ~ExtensionsFrame();
    ExtensionsFrame(const ExtensionsFrame&) = delete;
    ExtensionsFrame& operator=(const ExtensionsFrame&) = delete;

    // False when the window could not be made. An entry without a value
    // name is a library named on the command line.
    bool Open(const std::vector<ListedExtension>& list);
    // Until the window is closed; the extensions are unloaded then.
    int Run();

    HWND window() const { return m_window; }

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void LoadListed(const std::vector<ListedExtension>& list);
    void BuildBars();
    void HandToExtensions(WORD commandId);
    void ShowMenuSelection(WPARAM wParam, HMENU menu);
    void ShowCodes();
    void LayOut();

    std::string m_title;
    std::string m_documentPath;
    HWND m_window = nullptr;
    HWND m_buttonBar = nullptr;
    HWND m_report = nullptr;
    HWND m_status = nullptr;
    HWND m_codesLabel = nullptr;
    HWND m_codes = nullptr;
    WORD m_appAtom = 0;
    std::string m_idleStatus;
    // Before the hosts: their answers use it until they are gone.
    DocumentCodes m_document;
    std::vector<std::unique_ptr<ExtensionHost>> m_hosts;
    std::vector<std::unique_ptr<KMENUOBJECT>> m_menus;
    HMODULE m_sharedCode = nullptr;
    PFN_DBMIsDialogMessage m_isDialogMessage = nullptr;
};
