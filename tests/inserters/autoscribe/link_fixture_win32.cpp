/*
 * Holds kdcore70.dll loaded around the life of the link window, freeing it only once the window is
 * destroyed, and resolves relative names against the test program's folder.
 */
#include "link_fixture.h"

#include "tests/support/program_folder.h"

#include <string>

LinkFixture::LinkFixture() : m_kdcore(LoadLibraryA("kdcore70.dll"))
{
    LinkWindowRequest request;
    request.instance = GetModuleHandleA(nullptr);
    request.atomName = "autoscribe tests";
    m_link = CreateLinkWindow(request);
}

LinkFixture::~LinkFixture()
{
    DestroyLinkWindow(m_link);
    if (m_kdcore != nullptr)
        FreeLibrary(m_kdcore);
}

std::string BesideTests(const std::string& relative)
{
    return TestProgramFolder() + "\\" + relative;
}
