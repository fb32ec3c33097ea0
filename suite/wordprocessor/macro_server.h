#pragma once
// The word processor's macro service: "LXWin7_Macros" (topic "RT7Commands")
// and the older "LXWin60_Macros" (topic "Commands"). FileSave writes the
// configured document to the path it names.
#include <string>
#include <vector>

struct MacroServerOptions
{
    bool serveVersion7 = true;
    bool serveVersion6 = false;
    std::string savedDocument;  // the file FileSave copies to its path
    bool failSaves = false;     // refuse FileSave, as when the save fails
    std::string logFile;        // when set, each execute's text is appended as a line
    bool silentSaves = false;   // acknowledge FileSave but write nothing
};

// Registers the services on the calling thread, which must pump messages.
bool StartMacroServer(const MacroServerOptions& options);
void StopMacroServer();
// Every execute received, as its text, in order.
const std::vector<std::string>& ReceivedMacroCommands();
