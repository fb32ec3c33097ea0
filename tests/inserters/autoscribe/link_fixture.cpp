/*
 * Keeps kdcore70.dll loaded for the whole life of the link window: the window is created after the
 * library is loaded and destroyed before it is freed.
 */
#include "link_fixture.h"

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
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    // Adding 1 keeps the last backslash in the folder; a path without one gives npos + 1, which is
    // 0, and so an empty folder.
    return folder.substr(0, folder.find_last_of('\\') + 1) + relative;
}
