#include "suite/wordprocessor/extensions_frame.h"

#include "suite/exthost/command_focus.h"
#include "suite/exthost/dyna_command_info.h"
#include "suite/exthost/message_loop.h"
#include "suite/exthost/owned_windows.h"
#include "suite/exthost/proc_cast.h"
#include "suite/include/scwin32.h"
#include "suite/wordprocessor/button_bar.h"
#include "suite/wordprocessor/extension_replies.h"
#include "suite/wordprocessor/frame_menus.h"

#include <algorithm>

namespace {
const char kFrameClass[] = "LexaroStandInFrame";
const int kStatusHeight = 20;
const int kLabelHeight = 18;
const char kApplicationName[] = "Lexaro";

std::string WithoutAmpersands(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

std::string FileNameOf(const std::string& path)
{
    return path.substr(path.find_last_of("\\/") + 1);
}
}

ExtensionsFrame::ExtensionsFrame(const std::string& title, const std::string& documentPath)
    : m_title(title), m_documentPath(documentPath)
{
    m_appAtom = GlobalAddAtomA(kApplicationName);
    m_sharedCode = LoadLibraryA(KDCORE70_DLL);
    if (m_sharedCode)
        m_isDialogMessage = ProcAs<PFN_DBMIsDialogMessage>(GetProcAddress(m_sharedCode, "DBMIsDialogMessage"));
}

ExtensionsFrame::~ExtensionsFrame()
{
    m_hosts.clear();
    if (m_window)
        DestroyWindow(m_window);
    if (m_sharedCode)
        FreeLibrary(m_sharedCode);
    GlobalDeleteAtom(m_appAtom);
}

bool ExtensionsFrame::Open(const std::vector<ListedExtension>& list)
{
    WNDCLASSA frameClass = {};
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = GetModuleHandleA(nullptr);
    frameClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    frameClass.lpszClassName = kFrameClass;
    RegisterClassA(&frameClass);
    m_window = CreateWindowA(kFrameClass, m_title.c_str(), WS_OVERLAPPEDWINDOW, 20, 20, 640, 360, nullptr, nullptr,
                             frameClass.hInstance, this);
    if (!m_window)
        return false;
    m_buttonBar = CreateButtonBar(m_window, m_appAtom);
    m_report = CreateWindowA("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0,
                             0, 10, 10, m_window, nullptr, frameClass.hInstance, nullptr);
    m_status = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_SUNKEN, 0, 0, 10, 10,
                             m_window, nullptr, frameClass.hInstance, nullptr);
    m_codesLabel = CreateWindowA("STATIC", "Third-party codes in the document:", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                 m_window, nullptr, frameClass.hInstance, nullptr);
    m_codes = CreateWindowA("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0,
                            10, 10, m_window, nullptr, frameClass.hInstance, nullptr);
    for (HWND child : {m_report, m_status, m_codesLabel, m_codes})
        SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    m_document.OnChange([this] { ShowCodes(); });
    LoadListed(list);
    BuildBars();
    LayOut();
    ShowWindow(m_window, SW_SHOW);
    UpdateWindow(m_window);
    return true;
}

void ExtensionsFrame::LoadListed(const std::vector<ListedExtension>& list)
{
    std::string failed;
    for (const ListedExtension& listed : list) {
        auto host = std::make_unique<ExtensionHost>(kApplicationName);
        LoadStatus status = host->Load(listed.path);
        std::string line = (listed.valueName.empty() ? "" : listed.valueName + "  ") + listed.path + ": ";
        if (status == LoadStatus::Loaded) {
            line += "loaded";
            AnswerAsWordProcessor(*host, m_documentPath, m_document);
            m_hosts.push_back(std::move(host));
        } else {
            line += std::string("could not be loaded: ") + LoadStatusText(status);
            failed += (failed.empty() ? "" : ", ") + FileNameOf(listed.path);
        }
        SendMessageA(m_report, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    m_idleStatus = failed.empty() ? "Ready" : "Could not load " + failed;
    SetWindowTextA(m_status, m_idleStatus.c_str());
}

void ExtensionsFrame::BuildBars()
{
    std::vector<const KMENUOBJECT*> menus;
    for (auto& host : m_hosts) {
        m_menus.push_back(std::make_unique<KMENUOBJECT>());
        host->DeliverMenuLoad(m_menus.back().get());
        menus.push_back(m_menus.back().get());
    }
    WORD atom = m_appAtom;
    SetMenu(m_window, BuildWordProcessorMenuBar(menus, [atom](WORD id) { return DynaCommandMenuText(atom, id); }));

    LXBBAR_THIRDPARTY bar = {const_cast<LPWZ>(kButtonBarName), m_buttonBar, nullptr};
    DATABLOCK entry = {};
    entry.dwType = eParmAny;
    entry.uData.lpvPtr = &bar;
    for (auto& host : m_hosts)
        host->DeliverToken(BBARLOAD_TKN, {entry});
}

void ExtensionsFrame::HandToExtensions(WORD commandId)
{
    FocusFrameForCommand(m_window);
    for (size_t i = 0; i < m_hosts.size(); ++i)
        m_hosts[i]->DeliverToken(commandId);
}

void ExtensionsFrame::ShowMenuSelection(WPARAM wParam, HMENU menu)
{
    UINT flags = HIWORD(wParam);
    if (flags == 0xFFFF && !menu) {
        SetWindowTextA(m_status, m_idleStatus.c_str());
        return;
    }
    std::string text;
    if (flags & MF_POPUP) {
        char item[256] = "";
        GetMenuStringA(menu, LOWORD(wParam), item, sizeof item, MF_BYPOSITION);
        text = WithoutAmpersands(item);
    } else if (const OwnMenuCommand* own = FindOwnMenuCommand(LOWORD(wParam))) {
        text = WithoutAmpersands(own->text) + ": " + own->hint;
    } else {
        DynaCommandTexts texts;
        if (FindDynaCommandTexts(m_appAtom, LOWORD(wParam), texts))
            text = texts.menuText + (texts.hint.empty() ? "" : ": " + texts.hint);
    }
    SetWindowTextA(m_status, text.c_str());
}

void ExtensionsFrame::ShowCodes()
{
    SendMessageA(m_codes, LB_RESETCONTENT, 0, 0);
    for (const DocumentFunction& code : m_document.codes()) {
        std::string line = "\"" + ThirdPartyCodeText(code) + "\"";
        SendMessageA(m_codes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    WPARAM found = m_document.found() ? static_cast<WPARAM>(*m_document.found()) : static_cast<WPARAM>(-1);
    SendMessageA(m_codes, LB_SETCURSEL, found, 0);
}

// The report on the left, the document's codes under their label on the right.
void ExtensionsFrame::LayOut()
{
    RECT client = {};
    GetClientRect(m_window, &client);
    int width = client.right;
    int reportWidth = width / 2;
    int height = std::max(0, static_cast<int>(client.bottom) - kButtonBarHeight - kStatusHeight);
    MoveWindow(m_buttonBar, 0, 0, width, kButtonBarHeight, TRUE);
    MoveWindow(m_report, 0, kButtonBarHeight, reportWidth, height, TRUE);
    MoveWindow(m_codesLabel, reportWidth + 4, kButtonBarHeight + 2, width - reportWidth - 4, kLabelHeight - 2, TRUE);
    MoveWindow(m_codes, reportWidth, kButtonBarHeight + kLabelHeight, width - reportWidth,
               std::max(0, height - kLabelHeight), TRUE);
    MoveWindow(m_status, 0, client.bottom - kStatusHeight, width, kStatusHeight, TRUE);
}

int ExtensionsFrame::Run()
{
    RunHostMessageLoop(m_isDialogMessage);
    m_hosts.clear();
    return 0;
}

LRESULT CALLBACK ExtensionsFrame::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
    ExtensionsFrame* frame = reinterpret_cast<ExtensionsFrame*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!frame)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && lParam == 0) {
            frame->HandToExtensions(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_MENUSELECT:
        frame->ShowMenuSelection(wParam, reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_ACTIVATE:
    case WM_TIMER:
        if (KeepOwnedWindowsAbove(window, message, wParam))
            return 0;
        break;
    case WM_SIZE:
        if (frame->m_codes)
            frame->LayOut();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        frame->m_window = nullptr;
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
