// Every name that a deliverable binds from the suite's libraries resolves in
// the stand-ins by GetProcAddress: a missing or decorated name makes a code
// inserter refuse to start without a word.
#include "suite/include/cmdins70.h"
#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// The names one program binds from one library. A program that uses several libraries has an entry
// for each.
struct BindingList
{
    const char* boundBy;
    const char* library;
    std::vector<const char*> names;
};

// Many names occur in several entries. They are repeated on purpose of the check: a failure then
// names each program that would miss the function. A new binding in a program needs its name added
// here, or it is not checked.
const BindingList kBindingLists[] = {
    {"tokenscribe", KDCORE70_DLL,
     {"KutlFindParams", "KutlAllocTaskParam", "KshSharedMsg", "K6wzToaz", "K6azTowz", "KmbMsgBox", "KfsPathSplit",
      "DBMIsDialogMessage", "DBMDialogBoxParam", "DBMDefDlgProc", "DBMEndDialog"}},
    {"tokenscribe", RTLIB70_DLL,
     {"KpidCommandGetName", "KpidCommandFindByName", "KpidCommandFindByID", "KpidCommandRelease",
      "KpidParamEnumGetValue", "KpidParamEnumGetName", "KpidParamEnumCount", "KpidParamGetName",
      "KpidParamFindByOrdinal", "KpidCommandGetParamCount", "KpidCommandGetType", "KpidParamGetType",
      "KpidParamEnumFindByOrdinal", "KpidLibraryGetName", "KpidCommandGetID", "KmacCommandInserter",
      "KpidLibraryLoad", "KpidParamGetFlags"}},
    {"autoscribe", KDCORE70_DLL, {"KshSharedMsg", "DBMIsDialogMessage", "K6wzToaz", "K6azTowz", "KshSystemTimeStamp"}},
    {"autoscribe", RTLIB70_DLL,
     {"KmacCommandInserter", "KmacCommandInserterClose", "KpidLibraryFree", "KpidCommandRelease",
      "KpidParamEnumGetValue", "KpidParamEnumFindByName", "KpidParamFindByOrdinal", "KpidCommandFindByName",
      "KpidLibraryLoad"}},
    {"autoscribe", CMDINS70_DLL,
     {"CMDINSGetProducts", "CMDINSInitialization", "CMDINSObjectCreate", "CMDINSObjectRelease", "CMDINSShutdown",
      "CMDINSazTowz", "CMDINSwzToaz"}},
    {"tracewell", KDCORE70_DLL,
     {"KpidThetaCreate", "KpidDynaThetaAdd", "KpidDynaThetaListGetTempID", "KpidThetaDestroy", "K6wzToaz",
      "K6azTowz", "DBMEndDialog", "DBMCreateDialogParam", "DBMPositionWindow", "DBMDefDlgProc",
      "KpidMenuCreatePopup", "KpidMenuItemAppend", "kwstrlen"}},
    {"tracewell", RTLIB70_DLL,
     {"KpidCommandFindByID", "KpidCommandFindByName", "KpidCommandGetID", "KpidCommandGetName",
      "KpidCommandGetParamCount", "KpidParamFindByOrdinal", "KpidParamGetType", "KpidParamGetFlags"}},
    {"tagsmith", KDCORE70_DLL,
     {"KpidThetaCreate", "KpidDynaThetaAdd", "KpidDynaThetaListGetTempID", "KpidThetaDestroy", "K6wzToaz",
      "K6azTowz", "KpidMenuCreatePopup", "KpidMenuItemAppend", "DBMEndDialog", "DBMCreateDialogParam",
      "DBMPositionWindow", "DBMDefDlgProc", "KclpCf_lx7doc", "KclpCf_lx7text", "kwstrlen"}},
    {"plugwright", KDCORE70_DLL, {"K6wzToaz"}},
    {"plugwright", RTLIB70_DLL, {"KpidCommandFindByID", "KpidCommandRelease", "KpidCommandGetName"}},
    {"the extensions plugwright generates", KDCORE70_DLL,
     {"K6azTowz", "K6wzToaz", "KpidThetaCreate", "KpidDynaThetaAdd", "KpidDynaThetaListGetTempID", "KpidThetaDestroy",
      "KpidMenuCreatePopup", "KpidMenuItemInsert"}},
    {"knobshow", KDCORE70_DLL,
     {"K6wzToaz", "K6azTowz", "DBMEndDialog", "DBMCreateDialogParam", "DBMDialogBoxParam", "DBMCenterWindow",
      "DBMPositionWindow", "DBMDefDlgProc", "DBMIsDialogMessage", "DBMSetPopupMenu", "DBMInsertPopupMenuItem",
      "KmbMsgBox", "ClrRGBtoHLS", "ClrHLStoRGB", "KutlFindParams", "KutlAllocTaskParam"}},
};

// GetProcAddress compares names exactly, case included. A function exported only in its decorated
// stdcall form, such as _Name@8, is not found under Name.
TEST(StandinExports, EveryBoundNameResolvesByPlainName)
{
    for (const BindingList& list : kBindingLists) {
        HMODULE library = LoadLibraryA(list.library);
        // The names cannot be looked up without the module, so a failed load ends the test, while
        // a missing name is only noted and the rest are still tried.
        ASSERT_NE(library, nullptr) << list.library << " for " << list.boundBy;
        for (const char* name : list.names)
            EXPECT_NE(GetProcAddress(library, name), nullptr) << list.library << " lacks " << name << " for "
                                                              << list.boundBy;
        FreeLibrary(library);
    }
}

std::string Lower(std::string text)
{
    // tolower is defined only for unsigned char values and EOF; the unsigned parameter keeps a
    // negative char from reaching it.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The modules a loaded module names in its import table.
std::vector<std::string> ImportedModules(HMODULE module)
{
    // A module handle is the address the image is mapped at. Addresses inside the image are stored
    // as offsets from it, so base is added to each one.
    const BYTE* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // The 32-bit header layout is assumed, so the module read must be a 32-bit image. Its optional
    // header differs in size from the 64-bit one, which moves the data directory.
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> names;
    // The import table has no count; a descriptor with a zero Name ends it. Name is itself an
    // offset from base to the module's name.
    for (const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         entry->Name != 0; ++entry)
        names.push_back(Lower(reinterpret_cast<const char*>(base + entry->Name)));
    return names;
}

// tokenscribe loads CMDINS70 from the shared-code folder and then kdcore70
// and rtlib70 by plain name: those loads find the two only because they are
// already in the process as imports of CMDINS70.
TEST(StandinExports, TheCommandInserterLibraryBringsInTheSharedCode)
{
    // A library and the modules its import table must name, written in lower case because
    // ImportedModules returns them so.
    struct Dependency
    {
        const char* library;
        std::vector<std::string> imports;
    };
    const Dependency dependencies[] = {
        {CMDINS70_DLL, {"kdcore70.dll", "rtlib70.dll"}},
        {RTLIB70_DLL, {"kdcore70.dll"}},
    };
    for (const Dependency& dependency : dependencies) {
        HMODULE library = LoadLibraryA(dependency.library);
        ASSERT_NE(library, nullptr) << dependency.library;
        // The import table keeps whatever case the linker wrote, hence the lowered names. Reading
        // the table tests the import itself; asking whether kdcore70 is loaded could succeed
        // because something else in the process had loaded it.
        std::vector<std::string> imported = ImportedModules(library);
        for (const std::string& name : dependency.imports)
            EXPECT_NE(std::find(imported.begin(), imported.end(), name), imported.end())
                << dependency.library << " does not import " << name;
        // The names were copied into strings, but the table they came from lies in the module, so
        // it is freed only after the reading.
        FreeLibrary(library);
    }
}

} // namespace
