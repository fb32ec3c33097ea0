#include "suite/exthost/extension_host.h"
#include "suite/exthost/proc_cast.h"

#include "suite/exthost/library_windows.h"

namespace {
using VersionProc = DWORD(WINAPI*)();
using CompatibilityProc = DWORD(WINAPI*)(WORD appAtom, DWORD reserved);
using TimeStampProc = DWORD(WINAPI*)();
// Entry and exit return a 16-bit value: only AX is read.
using EntryProc = DWORD(WINAPI*)(DWORD reserved);
using ExitProc = DWORD(WINAPI*)();

const int kRequiredOrdinals = 7;
const int kOrdinals = 9;

// The names under which the extensions export each ordinal.
const char* const kExportNames[kOrdinals + 1][2] = {
    {nullptr, nullptr},
    {"TPHVersion", nullptr},
    {"Compatibility", "TPHCompatibility"},
    {"TimeStamp", "TPHTimeStamp"},
    {"Entry", "TPHEntry"},
    {"Exit", "TPHExit"},
    {"HandleTokenValReturn", "TPHHandleTokenValReturn"},
    {"ValidateToken", "TPHValidateToken"},
    {"SendTknDlgProc", "CreateTPC_DlgProc"},
    {"ShowTknDlgProc", "FindTPC_DlgProc"},
};

const char kHostClass[] = "XtExtensionHost";

ATOM RegisterHostClass(WNDPROC procedure)
{
    static ATOM registered = 0;
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kHostClass;
        registered = RegisterClassA(&windowClass);
    }
    return registered;
}
}

const char* LoadStatusText(LoadStatus status)
{
    switch (status) {
    case LoadStatus::Loaded: return "loaded";
    case LoadStatus::LibraryMissing: return "the library or a library it needs was not found";
    case LoadStatus::AttachFailed: return "the library refused to attach";
    case LoadStatus::EntryPointMissing: return "the library lacks an entry point of ordinals 1 to 7";
    case LoadStatus::Declined: return "the library declined the application";
    case LoadStatus::NoHostWindow: return "the host window could not be created";
    case LoadStatus::AlreadyLoaded: return "a library is loaded already";
    }
    return "";
}

ExtensionHost::ExtensionHost(const std::string& applicationName) : m_applicationName(applicationName)
{
    m_appAtom = GlobalAddAtomA(applicationName.c_str());
    if (RegisterHostClass(HostWndProc))
        m_window = CreateWindowA(kHostClass, applicationName.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                 CW_USEDEFAULT, 480, 320, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    BindSharedCode();
}

ExtensionHost::~ExtensionHost()
{
    Unload();
    if (m_window)
        DestroyWindow(m_window);
    for (LPRETVAL retVal : m_outstanding)
        delete[] reinterpret_cast<BYTE*>(retVal);
    for (LPRETVAL retVal : m_handedBack)
        delete[] reinterpret_cast<BYTE*>(retVal);
    if (m_sharedCode)
        FreeLibrary(m_sharedCode);
    if (m_appAtom)
        GlobalDeleteAtom(m_appAtom);
}

// The dialog manager and the clipboard format of the suite's shared code,
// when it is at hand; without it the host pumps plainly and has no document
// clipboard.
void ExtensionHost::BindSharedCode()
{
    m_sharedCode = LoadLibraryA(KDCORE70_DLL);
    if (!m_sharedCode)
        return;
    m_isDialogMessage =
        ProcAs<PFN_DBMIsDialogMessage>(GetProcAddress(m_sharedCode, "DBMIsDialogMessage"));
    m_documentFormat = ProcAs<PFN_KclpCf_lx7doc>(GetProcAddress(m_sharedCode, "KclpCf_lx7doc"));
}

LoadStatus ExtensionHost::Load(const std::string& libraryPath)
{
    if (m_library)
        return LoadStatus::AlreadyLoaded;
    if (!m_window)
        return LoadStatus::NoHostWindow;
    SetLastError(NO_ERROR);
    HMODULE library = LoadLibraryA(libraryPath.c_str());
    if (!library)
        return GetLastError() == ERROR_DLL_INIT_FAILED ? LoadStatus::AttachFailed : LoadStatus::LibraryMissing;
    FARPROC entryPoints[kOrdinals + 1] = {};
    for (int ordinal = 1; ordinal <= kOrdinals; ++ordinal)
        entryPoints[ordinal] = GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
    for (int ordinal = 1; ordinal <= kRequiredOrdinals; ++ordinal)
        if (!entryPoints[ordinal]) {
            FreeLibrary(library);
            return LoadStatus::EntryPointMissing;
        }

    m_library = library;
    std::copy(entryPoints, entryPoints + kOrdinals + 1, m_entryPoints);
    m_calls.clear();
    m_entryResults = EntryResults();

    m_calls.push_back(1);
    m_entryResults.version = ProcAs<VersionProc>(m_entryPoints[1])();
    m_calls.push_back(2);
    m_entryResults.compatibility = ProcAs<CompatibilityProc>(m_entryPoints[2])(m_appAtom, 0);
    if (!m_entryResults.compatibility) {
        FreeLibrary(m_library);
        m_library = nullptr;
        return LoadStatus::Declined;
    }
    m_calls.push_back(3);
    m_entryResults.timeStamp = ProcAs<TimeStampProc>(m_entryPoints[3])();
    m_calls.push_back(4);
    m_entryResults.entry = LOWORD(ProcAs<EntryProc>(m_entryPoints[4])(0));
    return LoadStatus::Loaded;
}

UnloadReport ExtensionHost::Unload()
{
    UnloadReport report;
    if (!m_library)
        return report;
    report.wasLoaded = true;
    m_calls.push_back(5);
    report.exitResult = LOWORD(ProcAs<ExitProc>(m_entryPoints[5])());
    m_entryResults.exit = report.exitResult;
    HINSTANCE instance = m_library;
    FreeLibrary(m_library);
    m_library = nullptr;
    std::fill(m_entryPoints, m_entryPoints + kOrdinals + 1, nullptr);
    report.windowsLeftOpen = CloseWindowsOfModule(instance);
    return report;
}

std::string ExtensionHost::ExportName(int ordinal) const
{
    if (!m_library || ordinal < 1 || ordinal > kOrdinals || !m_entryPoints[ordinal])
        return "";
    for (const char* name : kExportNames[ordinal])
        if (name && GetProcAddress(m_library, name) == m_entryPoints[ordinal])
            return name;
    return "";
}

FARPROC ExtensionHost::EntryPoint(int ordinal) const
{
    return ordinal >= 1 && ordinal <= kOrdinals ? m_entryPoints[ordinal] : nullptr;
}
