#pragma once
// Finding the suite's shared-code folder (HKLM\SOFTWARE\Brindle\KDLegacy,
// value "7") and loading a library from it. The programs differ only in the
// size of their folder buffers: 157 bytes in tokenscribe and knobshow, 261 in
// autoscribe.
#include <windows.h>

constexpr DWORD kSharedFolderSize = 157;

#define SHARED_CODE_KEY "SOFTWARE\\Brindle\\KDLegacy"
#define SHARED_CODE_VALUE "7"

// Reads the folder into buffer (size bytes, terminator included). FALSE, with
// an empty buffer, when the key cannot be opened or created, the value is
// missing, is no string, or does not fit.
BOOL ReadSharedCodeFolder(LPSTR buffer, DWORD size);

// Loads dllName by plain name with the shared-code folder made current for the
// moment, so that the libraries it imports are found there too; the current
// folder is put back. NULL, silently, when there is no folder, it cannot be
// entered, or the current folder does not fit folderSize (it could not be put
// back). folderOut, when given, receives the folder (folderSize bytes).
HINSTANCE LoadFromSharedCodeFolder(LPCSTR dllName, DWORD folderSize = kSharedFolderSize,
                                   LPSTR folderOut = nullptr);

// Loads stem + "70.DLL" by plain name (the system's search order), else from
// the shared-code folder, with the system's file-not-found box suppressed.
// Without it: the box "Unable to locate or load CMDINS70.DLL." (no owner, no
// caption, system-modal, stop icon) and NULL.
HINSTANCE LoadCmdInsDll(LPCSTR stem, DWORD folderSize = kSharedFolderSize);
