// The suite installed as its set-up leaves it, and the example document.
#include "day_steps.h"
#include "steps.h"
#include "unix_command.h"

#include "tests/support/registry_fixture.h"

namespace journey {

namespace {
const char kListKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";
const char kPresentationListKey[] = "Software\\Brindle\\Vizmora\\7\\Third Party";
}

// Points the machine-wide entries at places.bin and its command libraries, and leaves both
// per-user third-party lists present but empty.
void InstallSuite(RegistryFixture& registry, const Places& places)
{
    // places.bin ends in a separator, since the file names below are appended to it directly; this
    // value is the folder without it.
    std::string bin = places.bin.substr(0, places.bin.size() - 1);
    registry.setString(HKEY_LOCAL_MACHINE, "Software\\Brindle\\KDLegacy", "7", bin);
    registry.setString(HKEY_LOCAL_MACHINE, "Software\\Brindle\\Runetalk\\7\\PIDs\\Lexaro", "US", places.bin + "lxcmds70.dll");
    registry.setString(HKEY_LOCAL_MACHINE, "Software\\Brindle\\Runetalk\\7\\PIDs\\Vizmora", "US", places.bin + "vzcmds70.dll");
    registry.removeKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brindle\\SDK\\Token Code Generator");
    registry.removeKey(HKEY_CURRENT_USER, "Software\\QDV\\PAGIRO");
    for (const char* key : {kListKey, kPresentationListKey}) {
        registry.removeKey(HKEY_CURRENT_USER, key);
        HKEY created = nullptr;
        // Creating a key that exists would merely open it with its values, so the removal before
        // this is what empties the list.
        RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
        RegCloseKey(created);
    }
}

std::string MakeDocument(const Places& places)
{
    std::string document = WindowsPath(places.work) + "\\Letter.lxd";
    Program maker(places.makeExample, "\"" + document + "\"");
    // Ending in time is not enough: the file itself must be there, as its path is handed back to
    // the caller.
    Require(maker.waitForExit(20000) && FileExists(document), "the example document was not written");
    return document;
}

}
