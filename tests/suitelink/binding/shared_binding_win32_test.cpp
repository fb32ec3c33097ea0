/*
 * Checks that BindLibraryByName fills every slot of a binding list or none, and that
 * FreeBoundLibrary clears the slots and the handle again.
 */
#include "tests/suitelink/binding/core_binding.h"

namespace {
struct Procs
{
    PFN_K6azTowz K6azTowz;
    PFN_kwstrlen kwstrlen;
};

TEST(BindLibraryByName, FillsEverySlotFromTheLibraryFoundByPlainName)
{
    Procs procs = {};
    const ProcBinding bindings[] = {PROC_BINDING(procs, K6azTowz), PROC_BINDING(procs, kwstrlen)};
    HMODULE library = BindLibraryByName(KDCORE70_DLL, bindings);
    ASSERT_TRUE(library);
    // The address shows that the slot holds this library's entry, and the call below that its type
    // fits.
    EXPECT_EQ(reinterpret_cast<void*>(procs.kwstrlen), reinterpret_cast<void*>(GetProcAddress(library, "kwstrlen")));
    EXPECT_EQ(procs.kwstrlen(L"abc"), 3);

    FreeBoundLibrary(library, bindings);
    EXPECT_EQ(library, nullptr);
    EXPECT_EQ(procs.K6azTowz, nullptr);
    EXPECT_EQ(procs.kwstrlen, nullptr);
}

TEST(BindLibraryByName, FailsAndLeavesNothingLoadedWhenTheLibraryOrAnEntryIsMissing)
{
    Procs procs = {};
    // The missing name comes last, so that K6azTowz is already bound when the failure occurs and
    // its clearing can be seen.
    const ProcBinding missingLast[] = {PROC_BINDING(procs, K6azTowz), {"NoSuchEntryPoint", &procs.kwstrlen}};
    EXPECT_EQ(BindLibraryByName(KDCORE70_DLL, missingLast), nullptr);
    EXPECT_EQ(procs.K6azTowz, nullptr) << "the slots bound before the missing name are cleared";
    // Holds only while nothing else in the process keeps the library loaded.
    EXPECT_EQ(GetModuleHandleA(KDCORE70_DLL), nullptr) << "the library is freed again";

    const ProcBinding bindings[] = {PROC_BINDING(procs, K6azTowz)};
    EXPECT_EQ(BindLibraryByName("no_such_library_xt.dll", bindings), nullptr);
}

TEST(FreeBoundLibrary, IgnoresALibraryNeverLoaded)
{
    Procs procs = {};
    const ProcBinding bindings[] = {PROC_BINDING(procs, K6azTowz)};
    // The handle of a failed load may be passed on as it is.
    HMODULE library = nullptr;
    FreeBoundLibrary(library, bindings);
    EXPECT_EQ(library, nullptr);
}
}
